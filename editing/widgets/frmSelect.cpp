/*
 * Shows the rows of m_model as a tree and lets the user choose among them by check marks, filters
 * and quick buttons, or pick one axis and a chart type when the form links a chart. The model does
 * the selecting: SL_FormPeformAction copies the tree and filter controls into it, runs one command
 * on it and copies the check marks back with treeShow(). OK writes through okRows() or SL_Write()
 * and closes on success. FormType and RowType must be set before SL_FormLoad, which builds the
 * nodes and decides which controls are visible.
 */
#include "frmSelect.h"

#include "DataMatrixGlobals.h"
#include "PictureBox.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "clsDataMatrix.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmSelect: ") + QLatin1StringView(procedure); }

// Entry i belongs to button 9 + i and to row type i; SL_FormLoad relies on this order when it
// disables the button of the list being edited.
const char* const kQuickPictures[5] = {"ShowRow_S", "MarkRow_S", "ChartSelect_S", "StatSelect_S", "ItemSelect_S"};
const char* const kQuickTips[5] = {"Select Shown Rows", "Select Marked Rows", "Select Chart Rows", "Select Stat Rows",
                                   "Select Item Rows"};
const char* const kStatRows[5] = {"% Tol.", "Ppk", "Cpk", "Range", "Custom:"};
// The position in this list is what Filters.operators stores, so a new operator belongs at the
// end, and the upper limit in filtersShow() must follow.
const char* const kOperators[5] = {"   >", "   <", "   =", "   >=", "   <="};

// The colour number carries red in its lowest byte, the reverse of Qt's usual order: 0x00C0FF
// gives red 255, green 192 and blue 0.
QColor colourOf(long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

// A missing data matrix counts as having no samples. The result enables the filter tabs and
// decides whether a command marks the data as changed.
bool samplesExist() { return gDataMatrix && gDataMatrix->SampleCount(false) > 0; }

} // namespace

frmSelect::frmSelect(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmSelect"), QStringLiteral("Select")),
      m_tvSelection(new QTreeWidget(this)),
      m_sstFilters(new QTabWidget(this)),
      m_chkDividers(new QCheckBox(QStringLiteral("Show Feature Dividers"), this)),
      m_cboChart(new QComboBox(this)),
      m_lblSelect(new QLabel(QStringLiteral("Select"), this)),
      m_lstAxes(new QListWidget(this)),
      m_cboCustom(new QComboBox(this))
{
    build();
}

frmSelect::~frmSelect() = default;

void frmSelect::build()
{
    m_tvSelection->setObjectName(QStringLiteral("tvSelection"));
    m_tvSelection->setHeaderHidden(true);
    m_tvSelection->header()->setStretchLastSection(false);
    m_tvSelection->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setPointSize(8);
    m_tvSelection->setFont(fixed);
    m_tvSelection->setMinimumSize(360, 320);
    connect(m_tvSelection, &QTreeWidget::currentItemChanged, this, [this] { okEnable(); });
    m_chkDividers->setObjectName(QStringLiteral("chkDividers"));
    m_cboChart->setObjectName(QStringLiteral("cboChart"));
    m_lblSelect->setObjectName(QStringLiteral("lblSelect"));
    // These must exist before the tabs are made, because itemTab() and statTab() place buttons 5
    // to 8 in their own grids. The button number is also the index given to SL_FormPeformAction.
    for (int i = 0; i < 14; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { SL_FormPeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = b;
    }
    const char* captions[9] = {"OK", "Cancel", "Select All", "Deselect All", "Collapse", "Select", "Deselect", "Select", "Deselect"};
    for (int i = 0; i < 9; ++i)
        m_cmdAction[static_cast<std::size_t>(i)]->setText(QString::fromLatin1(captions[i]));
    m_cmdAction[4]->setText(QString());
    m_cmdAction[4]->setIcon(vq::ProgramPicture(QStringLiteral("Collapse_S")));
    m_cmdAction[4]->setToolTip(QStringLiteral("Collapse"));
    m_cmdAction[4]->setFixedWidth(32);
    for (int i = 0; i < 5; ++i) {
        QPushButton* b = m_cmdAction[static_cast<std::size_t>(9 + i)];
        b->setIcon(vq::ProgramPicture(QString::fromLatin1(kQuickPictures[i])));
        b->setToolTip(QString::fromLatin1(kQuickTips[i]));
        b->setFixedWidth(32);
    }
    m_sstFilters->setObjectName(QStringLiteral("sstFilters"));
    m_sstFilters->addTab(itemTab(), QStringLiteral("Item Filter"));
    m_sstFilters->addTab(statTab(), QStringLiteral("Stat Filter"));
    m_sstFilters->addTab(settingsTab(), QStringLiteral("Settings"));
    // Connected after the tabs are in: adding the first one changes the current tab, and
    // tabEnable() would then reach for radio buttons that statTab() has not created yet.
    connect(m_sstFilters, &QTabWidget::currentChanged, this, [this](int tab) { tabEnable(tab); });

    auto* quick = new QHBoxLayout;
    quick->addWidget(m_lblSelect);
    for (int i = 9; i <= 13; ++i)
        quick->addWidget(m_cmdAction[static_cast<std::size_t>(i)]);
    quick->addWidget(m_cboChart, 1);
    quick->addStretch();
    auto* treeButtons = new QHBoxLayout;
    treeButtons->addWidget(m_cmdAction[2]);
    treeButtons->addWidget(m_cmdAction[3]);
    treeButtons->addWidget(m_cmdAction[4]);
    treeButtons->addStretch();
    treeButtons->addWidget(m_chkDividers);
    auto* left = new QVBoxLayout;
    left->addLayout(quick);
    left->addWidget(m_tvSelection, 1);
    left->addLayout(treeButtons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(m_sstFilters);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cmdAction[0]);
    bottom->addWidget(m_cmdAction[1]);
    QLabel* commandBar = CommandBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
}

// The radio buttons here are m_optRows[0] and [1]; statTab() uses [2] and [3]. Each pair sits in
// its own button group, so a choice on one tab leaves the other alone.
QWidget* frmSelect::itemTab()
{
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    const char* names[5] = {"Section Title", "Section Note", "Characterist.", "Feature", "Toleranced axes"};
    for (int i = 0; i < 5; ++i) {
        m_chkItem[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromLatin1(names[i]), tab);
        m_chkItem[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("chkItem(%1)").arg(i));
        grid->addWidget(m_chkItem[static_cast<std::size_t>(i)], i, 0);
    }
    grid->addWidget(new QLabel(QStringLiteral("Axes:"), tab), 5, 0);
    m_lstAxes->setObjectName(QStringLiteral("lstAxes"));
    m_lstAxes->setParent(tab);
    grid->addWidget(m_lstAxes, 6, 0, 1, 2);
    auto* group = new QButtonGroup(tab);
    for (int i = 0; i < 2; ++i) {
        m_optRows[static_cast<std::size_t>(i)] = new QRadioButton(i == 0 ? QStringLiteral("All Rows") : QStringLiteral("Selected"), tab);
        m_optRows[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optItem(%1)").arg(i));
        group->addButton(m_optRows[static_cast<std::size_t>(i)], i);
        grid->addWidget(m_optRows[static_cast<std::size_t>(i)], 7 + i, 0);
    }
    grid->addWidget(m_cmdAction[5], 7, 1);
    grid->addWidget(m_cmdAction[6], 8, 1);
    return tab;
}

QWidget* frmSelect::statTab()
{
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    for (int i = 0; i < 2; ++i) {
        m_chkStat[static_cast<std::size_t>(i)] = new QCheckBox(i == 0 ? QStringLiteral("In spec") : QStringLiteral("Out of spec"), tab);
        m_chkStat[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("chkStat(%1)").arg(i));
        grid->addWidget(m_chkStat[static_cast<std::size_t>(i)], 0, i);
    }
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(QString::fromLatin1(kStatRows[r]), tab), 1 + r, 0);
        auto* op = new QComboBox(tab);
        op->setObjectName(QStringLiteral("cboOperator(%1)").arg(r));
        for (const char* o : kOperators)
            op->addItem(QString::fromLatin1(o));
        auto* value = new QComboBox(tab);
        value->setObjectName(QStringLiteral("cboValue(%1)").arg(r));
        // Editable, so the user can type a limit that the list does not offer; filtersRead() takes
        // the text, not the position.
        value->setEditable(true);
        m_cboOperator[static_cast<std::size_t>(r)] = op;
        m_cboValue[static_cast<std::size_t>(r)] = value;
        grid->addWidget(op, 1 + r, 1);
        grid->addWidget(value, 1 + r, 2);
    }
    m_cboCustom->setObjectName(QStringLiteral("cboCustom"));
    m_cboCustom->setParent(tab);
    grid->addWidget(m_cboCustom, 6, 0, 1, 3);
    auto* group = new QButtonGroup(tab);
    for (int i = 2; i < 4; ++i) {
        m_optRows[static_cast<std::size_t>(i)] = new QRadioButton(i == 2 ? QStringLiteral("All Rows") : QStringLiteral("Selected"), tab);
        m_optRows[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optStat(%1)").arg(i - 2));
        group->addButton(m_optRows[static_cast<std::size_t>(i)], i);
        grid->addWidget(m_optRows[static_cast<std::size_t>(i)], 5 + i, 0);
    }
    grid->addWidget(m_cmdAction[7], 7, 2);
    grid->addWidget(m_cmdAction[8], 8, 2);
    grid->setRowStretch(9, 1);
    return tab;
}

QWidget* frmSelect::settingsTab()
{
    auto* tab = new QWidget(this);
    auto* box = new QVBoxLayout(tab);
    box->addWidget(new QLabel(QStringLiteral("Include in axis selection:"), tab));
    const char* names[9] = {"Section Title", "Section Note", "Characterist.", "Feature", "Feature Axes",
                            "Position features - diam. axes", "Position features - linear axes",
                            "Profile features - linear axes", "Count non tol.as in spec"};
    for (int i = 0; i < 9; ++i) {
        auto* c = new QCheckBox(QString::fromLatin1(names[i]), tab);
        c->setObjectName(QStringLiteral("chkSettings(%1)").arg(i));
        m_chkSettings[static_cast<std::size_t>(i)] = c;
        box->addWidget(c);
    }
    // Hidden, but still filled by filtersShow() and read by filtersRead(), so in a row selection
    // their values pass through unchanged.
    m_chkSettings[0]->hide();
    m_chkSettings[1]->hide();
    box->addStretch();
    return tab;
}

// Searches the whole tree from the top and returns null for an unknown key. treeRead() and
// treeShow() call it once per node, so their cost grows with the square of the number of nodes.
QTreeWidgetItem* frmSelect::Node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(m_tvSelection); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key)
            return *it;
    return nullptr;
}

// Rebuilds the tree from the model's nodes. A parent has to come before its children in Nodes: a
// key not met yet gives a null parent, and the node would end up at the top level.
void frmSelect::treeFill()
{
    m_tvSelection->clear();
    // A chart link is a choice of one axis by the current item, so its tree gets no check boxes.
    const bool checks = !(m_model.FormType == 1 && m_model.RowType == slChartLink);
    std::map<QString, QTreeWidgetItem*> byKey;
    for (const SLNode& n : m_model.Nodes) {
        QTreeWidgetItem* parent = n.parent.isEmpty() ? nullptr : byKey[n.parent];
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tvSelection);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        if (n.backColour >= 0)
            item->setBackground(0, colourOf(n.backColour));
        if (checks)
            item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
        byKey[n.key] = item;
    }
    m_tvSelection->expandAll();
}

// Takes the check marks into the model. Items of a chart link have no check state, which Qt
// reports as unchecked, so their flags become false; okRows() goes by the current item in that
// case.
void frmSelect::treeRead()
{
    for (SLNode& n : m_model.Nodes)
        if (QTreeWidgetItem* item = Node(n.key))
            n.checked = item->checkState(0) == Qt::Checked;
}

void frmSelect::treeShow()
{
    // Setting a state on an item without one would give it a check box, so such items are passed
    // over.
    for (const SLNode& n : m_model.Nodes)
        if (QTreeWidgetItem* item = Node(n.key); item && item->data(0, Qt::CheckStateRole).isValid())
            item->setCheckState(0, n.checked ? Qt::Checked : Qt::Unchecked);
}

// Counterpart of filtersRead(), but not an exact mirror: the lists of the value boxes are built
// with savedValues, while filtersRead() stores the text the boxes then hold in values.
void frmSelect::filtersShow()
{
    const SLFilters& f = m_model.Filters;
    for (int i = 0; i < 5; ++i)
        m_chkItem[static_cast<std::size_t>(i)]->setChecked(f.itemChecks[static_cast<std::size_t>(i)]);
    m_lstAxes->clear();
    for (const QString& name : m_model.AxisNames) {
        auto* item = new QListWidgetItem(name, m_lstAxes);
        item->setCheckState(f.axes.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    for (int i = 0; i < 2; ++i) {
        // Any option other than 1 falls back to All Rows, so one button of each pair ends up
        // checked.
        m_optRows[static_cast<std::size_t>(f.options[0] == 1 ? 1 : 0)]->setChecked(true);
        m_optRows[static_cast<std::size_t>(f.options[1] == 1 ? 3 : 2)]->setChecked(true);
        m_chkStat[static_cast<std::size_t>(i)]->setChecked(f.statChecks[static_cast<std::size_t>(i)]);
    }
    const QStringList lists[5] = {{"50", "75", "100"}, {"1.33", "1.67", "2.00"}, {"1.33", "1.67", "2.00"}, {".50", ".25", ".10"}, {}};
    for (int r = 0; r < 5; ++r) {
        QComboBox* value = m_cboValue[static_cast<std::size_t>(r)];
        value->clear();
        QStringList items = lists[r];
        const QString saved = f.savedValues[static_cast<std::size_t>(r)].trimmed();
        bool listed = false;
        // Compares the results of MCEntryNumber(), not the texts, so two spellings of the same
        // number count as one.
        for (const QString& v : items)
            listed = listed || MCEntryNumber(v) == MCEntryNumber(saved);
        // A saved value outside the standard list goes on top: 1.50 for Ppk gives 1.50, 1.33,
        // 1.67, 2.00.
        if (!saved.isEmpty() && !listed)
            items.prepend(saved);
        value->addItems(items);
        // The value boxes open blank, whatever was saved.
        value->setCurrentIndex(-1);
        value->setEditText(QString());
        // The clamp keeps an operator number outside 0 to 4 from leaving the box without a
        // selection.
        m_cboOperator[static_cast<std::size_t>(r)]->setCurrentIndex(
            std::clamp(static_cast<int>(f.operators[static_cast<std::size_t>(r)]), 0, 4));
    }
    m_cboCustom->clear();
    // Stays 0 when the saved statistic is not in the list, so the first one is selected then.
    int custom = 0;
    for (std::size_t i = 0; i < m_model.CustomStats.size(); ++i) {
        m_cboCustom->addItem(m_model.CustomStats[i].second, m_model.CustomStats[i].first);
        if (m_model.CustomStats[i].first == f.customStat)
            custom = static_cast<int>(i);
    }
    m_cboCustom->setCurrentIndex(m_cboCustom->count() > 0 ? custom : -1);
    for (int i = 0; i < 9; ++i)
        m_chkSettings[static_cast<std::size_t>(i)]->setChecked(f.settings[static_cast<std::size_t>(i)]);
}

void frmSelect::filtersRead()
{
    SLFilters& f = m_model.Filters;
    // The Settings tab is not remembered: it is stored as 0, the item filter.
    f.tab = m_sstFilters->currentIndex() == 1 ? 1 : 0;
    for (int i = 0; i < 5; ++i) {
        f.itemChecks[static_cast<std::size_t>(i)] = m_chkItem[static_cast<std::size_t>(i)]->isChecked();
        f.operators[static_cast<std::size_t>(i)] = m_cboOperator[static_cast<std::size_t>(i)]->currentIndex();
        f.values[static_cast<std::size_t>(i)] = m_cboValue[static_cast<std::size_t>(i)]->currentText();
    }
    f.axes.clear();
    for (int i = 0; i < m_lstAxes->count(); ++i)
        if (m_lstAxes->item(i)->checkState() == Qt::Checked)
            f.axes << m_lstAxes->item(i)->text();
    f.options[0] = m_optRows[1]->isChecked() ? 1 : 0;
    f.options[1] = m_optRows[3]->isChecked() ? 1 : 0;
    for (int i = 0; i < 2; ++i)
        f.statChecks[static_cast<std::size_t>(i)] = m_chkStat[static_cast<std::size_t>(i)]->isChecked();
    // The item data holds the key of the statistic, not the name shown; an empty box yields an
    // empty string.
    f.customStat = m_cboCustom->currentData().toString();
    for (int i = 0; i < 9; ++i)
        f.settings[static_cast<std::size_t>(i)] = m_chkSettings[static_cast<std::size_t>(i)]->isChecked();
}

void frmSelect::tabEnable(int tab)
{
    m_optRows[0]->setEnabled(tab == 0);
    m_optRows[1]->setEnabled(tab == 0);
    m_lstAxes->setEnabled(tab == 0);
    m_optRows[2]->setEnabled(tab == 1);
    m_optRows[3]->setEnabled(tab == 1);
}

// Applies to the chart link alone, where OK needs an axis as the current item, told by "~AX" in
// its key. For the other uses OK stays as SL_FormLoad set it.
void frmSelect::okEnable()
{
    if (m_model.FormType == 1 && m_model.RowType == slChartLink) {
        QTreeWidgetItem* current = m_tvSelection->currentItem();
        m_cmdAction[0]->setEnabled(current && current->data(0, Qt::UserRole).toString().contains(QLatin1String("~AX")));
    }
}

bool frmSelect::SL_FormLoad()
{
    return vq::TrapOk(label("SL_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        clsSelect& m = m_model;
        setWindowTitle(m.Caption());
        m_cmdAction[0]->setText(m.OKCaption());
        // Must run before treeFill(), which reads the nodes it builds.
        m.SL_Build();
        treeFill();
        const bool rows = m.FormType == 1;
        const bool link = rows && m.RowType == slChartLink;
        m_cmdAction[0]->setEnabled(m.FormType >= 1 && m.FormType <= 3);
        m_chkDividers->setVisible(rows && m.RowType == slShow);
        m_chkDividers->setChecked(m.ShowDividers);
        m_sstFilters->setVisible(rows && m.RowType >= 0 && m.RowType <= 4);
        m_sstFilters->setEnabled(samplesExist());
        // Comes out true exactly when rows is true, because link already implies rows; the chart
        // link reuses the label with another text.
        m_lblSelect->setVisible(rows && !link ? true : link);
        for (int i = 9; i <= 13; ++i) {
            QPushButton* b = m_cmdAction[static_cast<std::size_t>(i)];
            b->setVisible(rows && !link);
            // Button 9 + RowType is disabled, so a list is not offered as a source for itself: row
            // type 2 turns off button 11. For an export all five stay on.
            b->setEnabled(m.RowType == slExport || i - 9 != m.RowType);
        }
        m_cmdAction[2]->setVisible(!link);
        m_cmdAction[3]->setVisible(!link);
        m_cboChart->setVisible(link);
        if (rows) {
            filtersShow();
            m_sstFilters->setCurrentIndex(static_cast<int>(std::clamp(m.Filters.tab, 0L, 1L)));
            // Called by hand because setCurrentIndex() emits no signal when the tab is already
            // current.
            tabEnable(m_sstFilters->currentIndex());
        }
        if (link) {
            m_lblSelect->setText(QStringLiteral("Chart Type:"));
            // The position in the box equals the chart type number, 0 to 11; okRows() stores the
            // position as the type.
            for (long k = 0; k <= 11; ++k)
                m_cboChart->addItem(CHChartNameGet(k, false));
            m_tvSelection->setSelectionMode(QAbstractItemView::SingleSelection);
            if (m_link) {
                m_cboChart->setCurrentIndex(static_cast<int>(std::clamp(m_link->ChartType, 0L, 11L)));
                if (QTreeWidgetItem* node = Node(clsSelect::AxisKey(m_link->FeatID, m_link->AxisID)))
                    m_tvSelection->setCurrentItem(node);
            }
            // Needed even when no axis was made current above: OK was enabled earlier by the form
            // type alone, and no change of the current item has corrected that.
            okEnable();
        }
    });
}

bool frmSelect::SL_FormActivate()
{
    return vq::TrapOk(label("SL_FormActivate"), [&] {
        if (!FirstActivation())
            return;
        if (QTreeWidgetItem* current = m_tvSelection->currentItem())
            m_tvSelection->scrollToItem(current);
        m_cmdAction[1]->setFocus();
    });
}

bool frmSelect::SL_FormUnload()
{
    return vq::TrapOk(label("SL_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}

// Finishes OK for the row types and returns false when the dialog has to stay open. A chart link
// is stored in m_link, if there is one; the other row types are written through SL_Write().
bool frmSelect::okRows()
{
    clsSelect& m = m_model;
    if (m.RowType == slChartLink) {
        QTreeWidgetItem* current = m_tvSelection->currentItem();
        const QString key = current ? current->data(0, Qt::UserRole).toString() : QString();
        const int n = m.Find(key);
        if (n < 0 || !m.Nodes[static_cast<std::size_t>(n)].IsAxis())
            return false;
        const SLNode& node = m.Nodes[static_cast<std::size_t>(n)];
        const long kind = m_cboChart->currentIndex();
        // A trial drawing on a local picture tells whether this chart type works for the axis
        // before the link is touched, so a refusal leaves the old link as it was.
        vq::PictureBox picture;
        if (!CHChartDraw(&picture, kind, node.featureID, node.axisID, true)) {
            MCMsgBox(QStringLiteral("Chart Not Possible"), QStringLiteral("Can not draw specified chart with axis selected."),
                     mbInformation, this);
            return false;
        }
        if (m_link) {
            m_link->ChartType = kind;
            m_link->FeatID = node.featureID;
            m_link->AxisID = node.axisID;
        }
        return true;
    }
    m.ShowDividers = m_chkDividers->isChecked();
    if (!m.SL_Write()) {
        // An export tells the user why nothing happened; for the other row types the dialog just
        // stays open.
        if (m.RowType == slExport)
            MCMsgBox(QStringLiteral("Axes Selection"), QStringLiteral("No axes have been selected to perform action."),
                     mbInformation, this);
        return false;
    }
    return true;
}

bool frmSelect::SL_FormPeformAction(int index)
{
    return vq::TrapOk(label("SL_FormPeformAction"), [&] {
        // Cancel leaves before the controls are read, so this press takes nothing more into the
        // model. Commands run earlier have already worked on it.
        if (index == 1) {
            m_actionReturnEvent = arCancel;
            close();
            return;
        }
        // The commands work on the model, so marks made by hand must reach it first; otherwise
        // treeShow() at the end would put the old marks back.
        treeRead();
        filtersRead();
        switch (index) {
        case 0: {
            const bool done = m_model.FormType == 1 ? okRows() : m_model.SL_Write();
            if (!done)
                break;
            // Set before close(), so the event is in place when SL_FormUnload calls
            // ActionReturnDefault().
            m_actionReturnEvent = arOK;
            if (samplesExist())
                gProgramState().DataChanged = true;
            close();
            return;
        }
        case 2:
        case 3: m_model.SL_CheckAll(index == 2); break;
        case 4: {
            m_expanded = !m_expanded;
            m_tvSelection->setUpdatesEnabled(false);
            m_expanded ? m_tvSelection->expandAll() : m_tvSelection->collapseAll();
            m_tvSelection->setUpdatesEnabled(true);
            const QString picture = m_expanded ? QStringLiteral("Collapse") : QStringLiteral("Expand");
            m_cmdAction[4]->setToolTip(picture);
            m_cmdAction[4]->setIcon(vq::ProgramPicture(picture + QStringLiteral("_S")));
            // Falls back on the first top-level item when none is current. Qt's scrollToItem()
            // opens the parents of its target, so after a collapse the branch of a nested current
            // item is open again.
            QTreeWidgetItem* keep = m_tvSelection->currentItem() ? m_tvSelection->currentItem() : m_tvSelection->topLevelItem(0);
            if (keep)
                m_tvSelection->scrollToItem(keep);
            m_tvSelection->setFocus();
            break;
        }
        case 5:
        case 6: m_model.SL_ItemFilter(index == 5); break;
        case 7:
        case 8: m_model.SL_StatFilter(index == 7); break;
        default:
            // The model receives the button number itself, 9 to 13, not a position 0 to 4.
            if (index >= 9 && index <= 13)
                m_model.SL_QuickSelect(index);
            break;
        }
        treeShow();
        if (samplesExist())
            gProgramState().DataChanged = true;
    });
}
