/*
 * Shows the specification rows of m_model beside the result items and lets the user link one to
 * the other. The model holds the links and statuses; the trees are views that itemsFill and
 * dataFill rebuild after a change to the links, followed by PW_RowSelect to bring the current
 * assignment, the counts and the buttons up to date. Tree positions double as model indexes: the
 * top-level index in m_lsvItems is the model's row, and m_resultNodes[i] is the tree node of
 * result i. PW_FormLoad must open the model before the trees are filled. The links change in the
 * model while the user works, so closing without Accept has to restore them.
 */
#include "frmPPAPWizard.h"

#include "DataMatrixGlobals.h"
#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "Units.h"
#include "basDataInterfacePPAP.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// label("PW_FormLoad") gives "frmPPAPWizard: PW_FormLoad", the text handed to vq::TrapOk.
QString label(const char* procedure) { return QStringLiteral("frmPPAPWizard: ") + QLatin1StringView(procedure); }

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);
// Grey marks the sibling results in the current assignment tree that are not the linked one.
const QColor kGrey(0xE0, 0xE0, 0xE0);

// Resolved shares the green of Matched, and a status outside the four cases falls back to black.
// Used for the result nodes and the status label; rowShow picks the colours of the specification
// rows by its own rule.
QColor statusColour(long status)
{
    switch (status) {
    case PPAPMatchMatched:
    case PPAPMatchResolved: return kGreen;
    case PPAPMatchMismatched: return kRed;
    case PPAPMatchUnassigned: return kBlue;
    default: return Qt::black;
    }
}

// Full status names for the result tree and the status label. The ST column of the specification
// list takes its text from clsPPAPWizard::StatusText instead.
QString statusName(long status)
{
    switch (status) {
    case PPAPMatchMatched: return QStringLiteral("Matched");
    case PPAPMatchMismatched: return QStringLiteral("Mismatched");
    case PPAPMatchUnassigned: return QStringLiteral("Unassigned");
    case PPAPMatchResolved: return QStringLiteral("Resolved");
    default: return QStringLiteral("None");
    }
}

// Puts a multi-line value on one line, so "A\r\nB" becomes "A B", and turns an empty Variant into
// an empty string. The CR LF pair is replaced before the lone LF; the other way round the CR would
// be left in the text.
QString flat(const vq::Variant& v)
{
    QString t = v.IsEmpty() ? QString() : v.ToString();
    return t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
}

// One column of the specification list, with its width in twips. The position in kColumns is the
// column's logical index.
struct Column {
    const char* key;
    const char* header;
    int width;
    Qt::Alignment align;
};
// The order is fixed by use: itemsFill writes the status, feature and axis to columns 0 to 2, and
// RowCells supplies the columns from 3 on. FeatID and AxisID have width 0 because build() hides
// them.
const Column kColumns[] = {
    {"Status", "ST", 700, Qt::AlignLeft},     {"FeatID", "Feat", 0, Qt::AlignLeft},
    {"AxisID", "Axis", 0, Qt::AlignLeft},     {"Item", "Item", 650, Qt::AlignHCenter},
    {"Place", "Plc", 650, Qt::AlignRight},    {"Type", "Type", 750, Qt::AlignLeft},
    {"Nominal", "Nominal", 1250, Qt::AlignRight}, {"+Tol", "+ Tol", 1000, Qt::AlignRight},
    {"-Tol", "- Tol", 1000, Qt::AlignRight},  {"Note", "Note", 2500, Qt::AlignLeft},
};

// Makes a small icon button with no caption. Auto default is off because a QDialog otherwise lets
// Enter press a push button.
QPushButton* pictureButton(QWidget* parent, const QString& picture, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setIcon(vq::ProgramPicture(picture));
    b->setToolTip(tip);
    b->setFixedSize(24, 24);
    b->setAutoDefault(false);
    return b;
}

// Item data role for a node's index in m_model.Results(). It sits one above Qt::UserRole, which
// holds the node's key text.
constexpr int kResultRole = Qt::UserRole + 1;

} // namespace

frmPPAPWizard::frmPPAPWizard(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmPPAPWizard"), QStringLiteral("PPAP Wizard")),
      m_lsvItems(new QTreeWidget(this)),
      m_tvSelection(new QTreeWidget(this)),
      m_tvData(new QTreeWidget(this)),
      m_lblItemsTitle(new QLabel(QStringLiteral("Specification Items"), this)),
      m_lblStatus(new QLabel(QStringLiteral("Matched"), this)),
      m_filter(new QGroupBox(QStringLiteral("Filter"), this))
{
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    // The fixed size hint is cleared so that the window can be resized; resizeEvent then decides
    // which controls fit.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    build();
}

frmPPAPWizard::~frmPPAPWizard() = default;

// Creates the remaining widgets, connects them and lays them out. Runs once from the constructor,
// before the model is opened, so it puts no model data into the trees.
void frmPPAPWizard::build()
{
    m_lsvItems->setObjectName(QStringLiteral("lsvItems"));
    m_lsvItems->setRootIsDecorated(false);
    m_lsvItems->setAllColumnsShowFocus(true);
    m_lsvItems->setUniformRowHeights(true);
    m_lsvItems->setColumnCount(10);
    QStringList headers;
    for (const Column& c : kColumns)
        headers << QString::fromLatin1(c.header);
    m_lsvItems->setHeaderLabels(headers);
    // The 10 here, in setColumnCount and in the loops of itemsFill and rowShow must match the
    // length of kColumns.
    for (int i = 0; i < 10; ++i) {
        m_lsvItems->setColumnWidth(i, qRound(vq::TwipsToPixelsX(kColumns[i].width)));
        m_lsvItems->headerItem()->setTextAlignment(i, kColumns[i].align | Qt::AlignVCenter);
    }
    // The two hidden key columns go to the end of the display order.
    m_lsvItems->header()->moveSection(1, 9);
    // moveSection takes display positions. The first move sends FeatID to the end and lets AxisID
    // slide into position 1, so the same call now moves AxisID behind it. Logical indexes do not
    // change, which is why columns 1 and 2 are still the ones to hide.
    m_lsvItems->header()->moveSection(1, 9);
    m_lsvItems->setColumnHidden(1, true);
    m_lsvItems->setColumnHidden(2, true);
    // While the window is hidden a change of row is ignored here; PW_FormLoad finishes with its
    // own PW_RowSelect.
    connect(m_lsvItems, &QTreeWidget::currentItemChanged, this, [this] {
        if (isVisible())
            PW_RowSelect(selectedRow());
    });

    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPointSize(8);
    for (QTreeWidget* tree : {m_tvSelection, m_tvData}) {
        tree->setHeaderHidden(true);
        // With stretching off and the column sized to its contents, long result lines get a
        // horizontal scroll bar instead of being cut off.
        tree->header()->setStretchLastSection(false);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->setFont(fixed);
        tree->setUniformRowHeights(true);
    }
    m_tvSelection->setObjectName(QStringLiteral("tvSelection"));
    m_tvData->setObjectName(QStringLiteral("tvData"));
    connect(m_tvData, &QTreeWidget::itemClicked, this, [this] { buttonsSet(); });
    // itemChanged reports ticks in places mode, currentItemChanged a move of the current result
    // outside it. Both alter what chosenResults returns, and with it whether "< Assign" is
    // enabled.
    connect(m_tvData, &QTreeWidget::itemChanged, this, [this] { buttonsSet(); });
    connect(m_tvData, &QTreeWidget::currentItemChanged, this, [this] { buttonsSet(); });

    // The position in this table is the action code that PW_FormPeformAction switches on and the
    // index used in buttonsSet, so a new button belongs at the end.
    const struct {
        const char* caption;
        const char* tip;
    } actions[9] = {{"Discard", ""},
                    {"Accept", ""},
                    {"Clear >", "Clear Specification Assignments"},
                    {"Auto Assign", "Assign Result Items to Specification Items"},
                    {"< Assign", "Assign Current Result Items to Current Specification Item"},
                    {"Places Mode", "Turn On Places Mode"},
                    {"Filter On", "Turn On Filter"},
                    {"Reset", ""},
                    {"Resolve", ""}};
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(actions[i].caption), this);
        b->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        b->setToolTip(QString::fromLatin1(actions[i].tip));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { PW_FormPeformAction(i); });
        m_cmdAction[static_cast<std::size_t>(i)] = b;
    }
    // The position is the code for PW_FDAction. The "Collapse" tips of 3 and 4 are more than help
    // text: PW_FDAction compares them to learn what the next press should do.
    const struct {
        const char* picture;
        const char* tip;
    } pictures[6] = {{"AssignmentsClear_S", "Clear All Specification Assignments"},
                     {"ShowInList_S", "Show Current in Available Results"},
                     {"ShowInList_S", "Show Assignment in Available Results"},
                     {"Collapse_S", "Collapse"},
                     {"Collapse_S", "Collapse"},
                     {"AssignmentsClear_S", "Clear All Results Item Numbers"}};
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = pictureButton(this, QString::fromLatin1(pictures[i].picture), QString::fromLatin1(pictures[i].tip));
        b->setObjectName(QStringLiteral("cmdFDAction(%1)").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { PW_FDAction(i); });
        m_cmdFDAction[static_cast<std::size_t>(i)] = b;
    }

    // The filter has no behaviour of its own: it stays disabled.
    auto* filterLayout = new QVBoxLayout(m_filter);
    filterLayout->addWidget(m_cmdAction[6]);
    for (const char* c : {"Type", "Nom", "+Tol", "-Tol"})
        filterLayout->addWidget(new QCheckBox(QString::fromLatin1(c), m_filter));
    m_filter->setEnabled(false);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("picBand"));
    // Without auto fill the widget would not paint the background colour set in its palette.
    band->setAutoFillBackground(true);
    QPalette pal = band->palette();
    pal.setColor(QPalette::Window, QColor(0xDD, 0xE7, 0xEE));
    band->setPalette(pal);
    auto* middle = new QVBoxLayout(band);
    middle->addStretch();
    // Clear, Auto Assign, Assign and Resolve stand at the top of the band. Accept and Discard,
    // codes 1 and 0, go to the bottom row of the window.
    for (int i : {2, 3, 4, 8})
        middle->addWidget(m_cmdAction[static_cast<std::size_t>(i)]);
    middle->addSpacing(8);
    middle->addWidget(m_filter);
    middle->addWidget(m_cmdAction[5]);
    middle->addWidget(m_cmdAction[7]);
    middle->addStretch();
    band->setFixedWidth(120);

    QFont bold = m_lblItemsTitle->font();
    bold.setBold(true);
    m_lblItemsTitle->setObjectName(QStringLiteral("lblTitle(0)"));
    m_lblItemsTitle->setFont(bold);
    auto* left = new QVBoxLayout;
    auto* leftTitle = new QHBoxLayout;
    leftTitle->addWidget(m_lblItemsTitle);
    leftTitle->addStretch();
    leftTitle->addWidget(m_cmdFDAction[0]);
    leftTitle->addWidget(m_cmdFDAction[1]);
    left->addLayout(leftTitle);
    left->addWidget(m_lsvItems, 1);
    auto* counts = new QHBoxLayout;
    const char* countNames[] = {"lblCount(0)", "lblCount(1)", "lblCount(2)", "lblCount(3)"};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(countNames[i]));
        m_lblCounts[static_cast<std::size_t>(i)] = l;
        counts->addWidget(l);
    }
    // The same green and red as kGreen and kRed; a change of those constants has to be repeated
    // here.
    m_lblCounts[2]->setStyleSheet(QStringLiteral("color: #008000;"));
    m_lblCounts[3]->setStyleSheet(QStringLiteral("color: #FF0000;"));
    counts->addStretch();
    left->addLayout(counts);

    auto* right = new QVBoxLayout;
    auto* selectionTitle = new QHBoxLayout;
    auto* current = new QLabel(QStringLiteral("Current Assignment:"), this);
    current->setObjectName(QStringLiteral("lblTitle(1)"));
    current->setFont(bold);
    m_lblStatus->setObjectName(QStringLiteral("lblTitle(3)"));
    m_lblStatus->setFont(bold);
    selectionTitle->addWidget(current);
    selectionTitle->addWidget(m_lblStatus);
    selectionTitle->addStretch();
    selectionTitle->addWidget(m_cmdFDAction[2]);
    selectionTitle->addWidget(m_cmdFDAction[3]);
    right->addLayout(selectionTitle);
    right->addWidget(m_tvSelection, 1);
    auto* dataTitle = new QHBoxLayout;
    auto* available = new QLabel(QStringLiteral("Available Results"), this);
    available->setObjectName(QStringLiteral("lblTitle(2)"));
    available->setFont(bold);
    dataTitle->addWidget(available);
    dataTitle->addStretch();
    dataTitle->addWidget(m_cmdFDAction[5]);
    dataTitle->addWidget(m_cmdFDAction[4]);
    right->addLayout(dataTitle);
    // Stretch 2 against 1 for the current assignment gives the available results about two thirds
    // of the spare height.
    right->addWidget(m_tvData, 2);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 5);
    columns->addWidget(band);
    columns->addLayout(right, 5);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cmdAction[1]);
    bottom->addWidget(m_cmdAction[0]);
    QLabel* commandBar = CommandBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addLayout(columns, 1);
    layout->addLayout(bottom);
}

QString frmPPAPWizard::Title() const { return m_lblItemsTitle->text(); }
// at() checks the index, so a value outside the four labels throws; a negative one becomes a huge
// unsigned number and throws too.
QString frmPPAPWizard::CountText(int index) const { return m_lblCounts.at(static_cast<std::size_t>(index))->text(); }

// Opens the model, fills both trees and selects the first row. The order matters: dataFill sizes
// m_resultNodes from the opened model, and PW_RowSelect reads both trees.
bool frmPPAPWizard::PW_FormLoad()
{
    return vq::TrapOk(label("PW_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        const QString spec = gSpecState().SpecName;
        setWindowTitle(spec.isEmpty() ? QStringLiteral("PPAP Wizard") : QStringLiteral("PPAP Wizard - ") + spec);
        MCFormPositionSet(this, INIValueGet(298).ToString());
        m_model.PW_Open();
        itemsFill();
        dataFill();
        m_tvData->expandAll();
        if (m_tvData->topLevelItemCount() > 0)
            m_tvData->setCurrentItem(m_tvData->topLevelItem(0));
        // With no rows, -1 leaves nothing selected but still refreshes the counts, the status
        // label and the buttons.
        PW_RowSelect(m_lsvItems->topLevelItemCount() > 0 ? 0 : -1);
    });
}

bool frmPPAPWizard::PW_FormActivate()
{
    // Focus goes to Discard on the first activation; later ones leave it where the user put it.
    return vq::TrapOk(label("PW_FormActivate"), [&] {
        if (FirstActivation())
            m_cmdAction[0]->setFocus();
    });
}

bool frmPPAPWizard::PW_FormUnload()
{
    return vq::TrapOk(label("PW_FormUnload"), [&] {
        // Position setting 298 is the one PW_FormLoad reads, and it is saved whether the user
        // accepted or not.
        INIValueSet(298, MCFormPositionGet(this));
        // Anything but Accept leaves every link as it was at opening.
        if (!m_accepted)
            m_model.PW_Restore();
        ActionReturnDefault();
        hide();
    });
}

// Hides controls that no longer fit. The limits are in twips: at 15 twips per pixel the four small
// buttons on the right need a width of about 267 pixels, and the filter box a height of about 587.
void frmPPAPWizard::resizeEvent(QResizeEvent* event)
{
    DialogProtocol::resizeEvent(event);
    const double w = vq::PixelsToTwipsX(width()), h = vq::PixelsToTwipsY(height());
    for (int i = 2; i <= 5; ++i)
        m_cmdFDAction[static_cast<std::size_t>(i)]->setVisible(w >= 4000);
    m_cmdAction[5]->setVisible(h >= 6200);
    m_cmdAction[7]->setVisible(h >= 5500);
    m_filter->setVisible(h >= 8800);
    for (QLabel* l : m_lblCounts)
        l->setVisible(w >= 8450);
}

// Rebuilds the specification list with one node per model row, in model order; selectedRow relies
// on that order. The current row is lost, so callers note it beforehand and pass it to
// PW_RowSelect afterwards.
void frmPPAPWizard::itemsFill()
{
    PWMirrorScope mirror;
    // Blocked so that clearing and filling cannot start PW_RowSelect on a half-built list.
    const QSignalBlocker quiet(m_lsvItems);
    m_lsvItems->clear();
    QStringList items;
    for (int r = 0; r < static_cast<int>(m_model.Rows().size()); ++r) {
        const PWRow& row = m_model.Rows()[static_cast<std::size_t>(r)];
        const QStringList cells = m_model.RowCells(r);
        auto* node = new QTreeWidgetItem(m_lsvItems);
        node->setText(0, QStringLiteral("  "));
        node->setText(1, row.featureID);
        node->setText(2, row.axisID);
        for (int c = 0; c < cells.size(); ++c)
            node->setText(3 + c, cells[c]);
        for (int c = 0; c < 10; ++c)
            node->setTextAlignment(c, kColumns[c].align | Qt::AlignVCenter);
        // Several rows can carry the same item, so the title counts distinct values: rows with
        // items 1, 1 and 2 give "(2 items)".
        if (!items.contains(row.item))
            items << row.item;
        rowShow(r);
    }
    m_lblItemsTitle->setText(items.isEmpty() ? QStringLiteral("Specification Items")
                                             : QStringLiteral("Specification Items (%1 items)").arg(items.size()));
}

// Brings one existing row in line with the model. A row without a node is ignored, since
// topLevelItem returns null for an index out of range.
void frmPPAPWizard::rowShow(int row)
{
    QTreeWidgetItem* node = m_lsvItems->topLevelItem(row);
    if (!node)
        return;
    const QStringList cells = m_model.RowCells(row);
    for (int c = 0; c < cells.size(); ++c)
        node->setText(3 + c, cells[c]);
    const long status = m_model.PW_RowStatus(row);
    const QString text = clsPPAPWizard::StatusText(status);
    node->setText(0, text.isEmpty() ? QStringLiteral("  ") : text);
    node->setIcon(0, vq::ProgramPicture(status == PPAPMatchMatched || status == PPAPMatchResolved ? QStringLiteral("BPItemMatched_S")
                                        : status == PPAPMatchMismatched ? QStringLiteral("BPItemMismatched_S")
                                                                        : QStringLiteral("BPItemNone_S")));
    // Mismatched is tested first. Of the other statuses, those without a status text stay black
    // and those with one turn green.
    const QColor colour = status == PPAPMatchMismatched ? kRed : text.isEmpty() ? QColor(Qt::black) : kGreen;
    for (int c = 0; c < 10; ++c)
        node->setForeground(c, colour);
}

// Rebuilds the result tree in one pass over the results, adding heading nodes whenever the feature
// changes. This expects the results of a feature to be adjacent; a feature that came up again
// later would get its headings a second time.
void frmPPAPWizard::dataFill()
{
    PWMirrorScope mirror;
    // Needed for more than speed: clear() deletes the nodes while m_resultNodes still points to
    // them, and a signal now would run buttonsSet, which reads those pointers in chosenResults.
    const QSignalBlocker quiet(m_tvData);
    m_tvData->clear();
    // Drops the pointers to the deleted nodes and makes one slot per result, so the index matches
    // m_model.Results().
    m_resultNodes.assign(m_model.Results().size(), nullptr);
    QString previousFeature, previousCharacteristic;
    QTreeWidgetItem* featureNode = nullptr;
    long characteristics = 0, position = 0;
    auto root = [this](const QString& key, const QString& text) {
        auto* node = new QTreeWidgetItem(m_tvData);
        node->setText(0, text);
        node->setData(0, Qt::UserRole, key);
        return node;
    };
    const auto& results = m_model.Results();
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        const PWResult& r = results[static_cast<std::size_t>(i)];
        const std::shared_ptr<clsFeature> feature = m_model.DM->Feature(r.featureID);
        if (r.featureID != previousFeature) {
            previousFeature = r.featureID;
            ++position;
            // Reset so that the first ordinary result of the new feature creates its own heading
            // below. A feature with nothing but worst case results gets no feature heading.
            featureNode = nullptr;
            const QString title = flat(feature->FeatureInfo(5)), note = flat(feature->FeatureInfo(8));
            if (!title.isEmpty())
                root(QStringLiteral("~ST") + r.featureID, title);
            if (!note.isEmpty())
                root(QStringLiteral("~SN") + r.featureID, note);
            const QString characteristic = flat(feature->FeatureInfo(11));
            // A characteristic heading appears when the text differs from the previous feature's:
            // A, A, B gives headings at the first and third features. The test for position 1 is
            // needed because previousCharacteristic starts empty, and a first feature with no
            // characteristic would otherwise get no "Characteristic: 1".
            if (position == 1 || characteristic != previousCharacteristic) {
                ++characteristics;
                root(QStringLiteral("~CH") + r.featureID,
                     characteristic.isEmpty() ? QStringLiteral("Characteristic: %1").arg(characteristics) : characteristic);
            }
            previousCharacteristic = characteristic;
        }
        QTreeWidgetItem* parent = nullptr;
        QString key;
        // A worst case result gets a top-level heading of its own; the other results of the
        // feature share featureNode, which is made on first use. An unnamed feature is shown by
        // its running position, such as "Feature: 3".
        if (r.worstCase) {
            parent = root(QStringLiteral("~WC") + r.featureID, QStringLiteral("Total Profile (Worst Case)"));
            key = QStringLiteral("~AX") + kProfileWorstCaseAxisID + QStringLiteral("~WC") + r.featureID;
        } else {
            if (!featureNode) {
                const QString name = flat(feature->FeatureInfo(2));
                featureNode = root(QStringLiteral("~FT") + r.featureID,
                                   name.isEmpty() ? QStringLiteral("Feature: %1").arg(position) : name);
            }
            parent = featureNode;
            key = QStringLiteral("~AX") + r.axisID + QStringLiteral("~FT") + r.featureID;
        }
        auto* node = new QTreeWidgetItem(parent);
        node->setData(0, Qt::UserRole, key);
        node->setData(0, kResultRole, i);
        m_resultNodes[static_cast<std::size_t>(i)] = node;
        resultNodeShow(i);
    }
    // New nodes have no check box yet, so the present mode is applied again. Earlier ticks are not
    // kept.
    placesMode(m_placesMode);
}

// Shows one result's text, colour and tooltip. The status name joins the text when places is above
// 0, and the number shown is one higher: places = 2 ends in "Matched (3 Places)" for a matched
// result.
void frmPPAPWizard::resultNodeShow(int result)
{
    QTreeWidgetItem* node = m_resultNodes.at(static_cast<std::size_t>(result));
    if (!node)
        return;
    long places = 0;
    const long status = m_model.ResultStatus(result, &places);
    QString text = m_model.ResultText(result);
    if (places > 0)
        text += statusName(status) + QStringLiteral(" (%1 Places)").arg(places + 1);
    node->setText(0, text);
    node->setForeground(0, statusColour(status));
    node->setToolTip(0, statusName(status));
}

// Fills the current assignment tree for the selected row. Every result linked to the row gets a
// heading with all results of the same feature and the same worst case flag below it; the linked
// one has its status colour, the rest are grey. Two linked results of one feature therefore give
// two headings, each with a different line coloured.
void frmPPAPWizard::selectionFill()
{
    m_tvSelection->clear();
    const int row = selectedRow();
    long rowStatus = 0;
    if (row >= 0) {
        rowStatus = m_model.PW_RowStatus(row);
        const auto& results = m_model.Results();
        for (int i = 0; i < static_cast<int>(results.size()); ++i) {
            if (m_model.ResultRow(i) != row)
                continue;
            const PWResult& r = results[static_cast<std::size_t>(i)];
            const std::shared_ptr<clsFeature> feature = m_model.DM->Feature(r.featureID);
            auto* head = new QTreeWidgetItem(m_tvSelection);
            head->setText(0, r.worstCase ? QStringLiteral("Total Profile (Worst Case)") : flat(feature->FeatureInfo(2)));
            for (int j = 0; j < static_cast<int>(results.size()); ++j) {
                const PWResult& other = results[static_cast<std::size_t>(j)];
                if (other.featureID != r.featureID || other.worstCase != r.worstCase)
                    continue;
                auto* node = new QTreeWidgetItem(head);
                node->setText(0, m_model.ResultText(j));
                node->setForeground(0, j == i ? statusColour(m_model.ResultStatus(j)) : kGrey);
            }
            head->setExpanded(true);
        }
    }
    // With no row selected, rowStatus is still 0 and the label shows the name and colour for that
    // value.
    m_lblStatus->setText(statusName(rowStatus));
    QPalette pal = m_lblStatus->palette();
    pal.setColor(QPalette::WindowText, statusColour(rowStatus));
    m_lblStatus->setPalette(pal);
}

void frmPPAPWizard::countsShow()
{
    const PWCounts c = m_model.Counts();
    m_lblCounts[0]->setText(QStringLiteral("Total Items: %1").arg(c.total));
    m_lblCounts[1]->setText(QStringLiteral("Unassigned: %1").arg(c.unassigned));
    m_lblCounts[2]->setText(QStringLiteral("Matched(OK): %1").arg(c.matched));
    m_lblCounts[3]->setText(QStringLiteral("Mismatched(MM): %1").arg(c.mismatched));
}

// Returns the model row of the current node, or -1 when there is none. This holds as long as the
// list stays in the order itemsFill gave it; sorting the widget would break the link to the model.
int frmPPAPWizard::selectedRow() const
{
    QTreeWidgetItem* current = m_lsvItems->currentItem();
    return current ? m_lsvItems->indexOfTopLevelItem(current) : -1;
}

// Returns the result indexes to assign, in ascending order. In places mode these are all ticked
// nodes, otherwise at most the current one. Headings are not in m_resultNodes, so a current
// heading yields an empty list.
std::vector<int> frmPPAPWizard::chosenResults() const
{
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(m_resultNodes.size()); ++i) {
        QTreeWidgetItem* node = m_resultNodes[static_cast<std::size_t>(i)];
        if (!node)
            continue;
        if (m_placesMode ? node->checkState(0) == Qt::Checked : node == m_tvData->currentItem())
            out.push_back(i);
    }
    return out;
}

// Derives the enabled state of the action buttons from the trees and the model. Clear depends on
// the contents of m_tvSelection, so selectionFill has to run first when the row or its links have
// changed.
void frmPPAPWizard::buttonsSet()
{
    const int row = selectedRow();
    const bool results = m_tvData->topLevelItemCount() > 0;
    m_cmdAction[2]->setEnabled(m_tvSelection->topLevelItemCount() > 0);
    // m_autoUsed is set by Auto Assign and also by a manual assignment; Reset makes the button
    // available again.
    m_cmdAction[3]->setEnabled(results && !m_autoUsed);
    m_cmdAction[4]->setEnabled(row >= 0 && !chosenResults().empty());
    m_cmdAction[5]->setEnabled(results);
    m_cmdAction[5]->setText(m_placesMode ? QStringLiteral("Places Off") : QStringLiteral("Places Mode"));
    m_cmdAction[6]->setEnabled(false);
    m_cmdAction[7]->setEnabled(true);
    m_cmdAction[8]->setEnabled(row >= 0 && m_model.PW_RowStatus(row) == PPAPMatchMismatched);
}

// Gives the result nodes empty check boxes or takes the boxes away. Signals are blocked, so the
// callers see to it that buttonsSet runs afterwards. Called from dataFill, it leaves the signals
// blocked, because QSignalBlocker restores the state it found.
void frmPPAPWizard::placesMode(bool on)
{
    m_placesMode = on;
    const QSignalBlocker quiet(m_tvData);
    for (QTreeWidgetItem* node : m_resultNodes) {
        if (!node)
            continue;
        if (on) {
            node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
            node->setCheckState(0, Qt::Unchecked);
        } else {
            // An invalid value removes the box altogether; Qt::Unchecked would leave an empty box
            // in place.
            node->setData(0, Qt::CheckStateRole, QVariant());
        }
    }
}

// Selects a row and refreshes what depends on it. A row out of range, or one already current,
// leaves the selection alone but still refreshes, which is how the views catch up after a refill.
bool frmPPAPWizard::PW_RowSelect(int row)
{
    return vq::TrapOk(label("PW_RowSelect"), [&] {
        if (row >= 0 && row < m_lsvItems->topLevelItemCount() && selectedRow() != row) {
            // Setting the current item would otherwise call this method again through
            // currentItemChanged.
            const QSignalBlocker quiet(m_lsvItems);
            m_lsvItems->setCurrentItem(m_lsvItems->topLevelItem(row));
        }
        selectionFill();
        countsShow();
        buttonsSet();
    });
}

// Chooses results from code the way the user would. In places mode the ticks add to those already
// set; outside it each index replaces the one before, so the last in the list stays current.
bool frmPPAPWizard::PW_ResultsChoose(const std::vector<int>& results)
{
    return vq::TrapOk(label("PW_ResultsChoose"), [&] {
        for (int i : results) {
            QTreeWidgetItem* node = m_resultNodes.at(static_cast<std::size_t>(i));
            if (m_placesMode)
                node->setCheckState(0, Qt::Checked);
            else
                m_tvData->setCurrentItem(node);
        }
        buttonsSet();
    });
}

// Runs the action of a main button by its code. Code 6, the filter button, has no case and does
// nothing.
bool frmPPAPWizard::PW_FormPeformAction(int index)
{
    return vq::TrapOk(label("PW_FormPeformAction"), [&] {
        // Taken before any action, because refresh clears the list and with it the current row.
        const int row = selectedRow();
        // Call after a change to the links. PW_RowSelect comes last because its buttonsSet reads
        // the new m_resultNodes.
        auto refresh = [&] {
            itemsFill();
            dataFill();
            m_tvData->expandAll();
            PW_RowSelect(row);
        };
        switch (index) {
        case 0:
            m_actionReturnEvent = arCancel;
            close();
            break;
        case 1:
            m_actionReturnEvent = arOK;
            // Set before close(), since PW_FormUnload restores the opening links while this is
            // false.
            m_accepted = true;
            // The links and item numbers live in the matrices: they are unsaved data now.
            gProgramState().DataChanged = true;
            close();
            break;
        case 2:
            if (row >= 0) {
                m_model.PW_Clear(row);
                refresh();
            }
            break;
        case 3: {
            // Checked before the question, so the user is not asked to overwrite links when there
            // is nothing to assign.
            if (m_model.AutoCandidates().empty()) {
                MCMsgBox(QStringLiteral("Items Not Found"), QStringLiteral("No items were assigned."), mbInformation, this);
                break;
            }
            if (MCMsgBox(QStringLiteral("Overwrite Items"),
                         QStringLiteral("Any current item assignments will be overwriten.\r\n\r\nDo you wish to continue?"),
                         mbYesNo, this) != arYes)
                break;
            const PWAutoResult r = m_model.PW_AutoAssign();
            m_autoUsed = true;
            refresh();
            MCMsgBox(QStringLiteral("Operation Complete"),
                     QStringLiteral("%1 item(s) assigned.\r\n%2 item(s) not found.\r\n\r\n%3 item(s) found in results that do not "
                                    "exist in Specification Items.")
                         .arg(r.assigned)
                         .arg(r.notFound)
                         .arg(r.notInSpecification),
                     mbInformation, this);
            break;
        }
        case 4:
            // When PW_Assign returns false nothing is refreshed, and the ticks and places mode
            // stay as they are for another try.
            if (row >= 0 && m_model.PW_Assign(row, chosenResults())) {
                m_autoUsed = true;
                // Must come before refresh: dataFill applies this flag to the new nodes, so they
                // come up without check boxes.
                m_placesMode = false;
                refresh();
            }
            break;
        case 5:
            placesMode(!m_placesMode);
            buttonsSet();
            break;
        case 7:
            // The opening links are put back first, so that the rebuild and the refresh after it
            // work from them.
            m_model.PW_Restore();
            m_model.PW_Rebuild();
            m_autoUsed = false;
            refresh();
            break;
        case 8:
            // The same condition that enables the button in buttonsSet, repeated so that a direct
            // call with another status changes nothing.
            if (row >= 0 && m_model.PW_RowStatus(row) == PPAPMatchMismatched) {
                m_model.PW_Resolve(row);
                refresh();
            }
            break;
        default: break;
        }
    });
}

// Runs the action of a small picture button by its code. The cases leave the switch with break, so
// buttonsSet at the end runs for them as well.
bool frmPPAPWizard::PW_FDAction(int index)
{
    return vq::TrapOk(label("PW_FDAction"), [&] {
        const int row = selectedRow();
        switch (index) {
        case 0:
        case 5: {
            const bool items = index == 5;
            const long answer =
                items ? MCMsgBox(QStringLiteral("Clear Results Item Numbers"),
                                 QStringLiteral("Do you want to clear Results Item numbers?\r\n\r\nWarning: Specification "
                                                "assignments will also be cleared."),
                                 mbYesNo, this)
                      : MCMsgBox(QStringLiteral("Clear Specification Assignments"),
                                 QStringLiteral("Do you want to clear Specification assignments?"), mbYesNo, this);
            if (answer != arYes)
                break;
            // Row -1 stands for all rows, where the Clear button passes a single one. The second
            // argument is true for code 5, which clears the item numbers along with the
            // assignments.
            m_model.PW_Clear(-1, items);
            itemsFill();
            dataFill();
            m_tvData->expandAll();
            PW_RowSelect(row);
            break;
        }
        case 1:
        case 2:
            // Makes the first result linked to the selected row current and stops there; with no
            // row or no link nothing moves. Codes 1 and 2 do the same.
            for (int i = 0; i < static_cast<int>(m_resultNodes.size()); ++i)
                if (row >= 0 && m_model.ResultRow(i) == row && m_resultNodes[static_cast<std::size_t>(i)]) {
                    QTreeWidgetItem* node = m_resultNodes[static_cast<std::size_t>(i)];
                    m_tvData->setCurrentItem(node);
                    QTreeWidgetItem* above = node;
                    for (int k = 0; k < 5 && m_tvData->itemAbove(above); ++k)
                        above = m_tvData->itemAbove(above);
                    m_tvData->scrollToItem(above, QAbstractItemView::PositionAtTop);
                    break;
                }
            break;
        case 3:
        case 4: {
            QTreeWidget* tree = index == 3 ? m_tvSelection : m_tvData;
            QPushButton* button = m_cmdFDAction[static_cast<std::size_t>(index)];
            // The tooltip is the button's state: "Collapse" means this press collapses the tree,
            // after which tip and icon switch to "Expand". Rewording or translating the tip must
            // be done in build() and here together.
            const bool collapse = button->toolTip() == QLatin1String("Collapse");
            collapse ? tree->collapseAll() : tree->expandAll();
            button->setToolTip(collapse ? QStringLiteral("Expand") : QStringLiteral("Collapse"));
            button->setIcon(vq::ProgramPicture(collapse ? QStringLiteral("Expand_S") : QStringLiteral("Collapse_S")));
            // Keeps the current item in view after the change of height, or the first one if none
            // is current. An empty tree gives null, hence the test.
            QTreeWidgetItem* keep = tree->currentItem() ? tree->currentItem() : tree->topLevelItem(0);
            if (keep)
                tree->scrollToItem(keep);
            break;
        }
        default: break;
        }
        buttonsSet();
    });
}
