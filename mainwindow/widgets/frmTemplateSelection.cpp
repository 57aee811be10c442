/*
 * Lists the templates found in a settings folder, preselects the remembered one and records the
 * user's choice. TS_FormLoad runs its steps in a fixed order: the pictures give the row icon and
 * TS_STReadWrite gives the remembered name, and TS_FormInitialize needs both to build the list.
 * Select and a double-click then go through TS_FormPeformAction, which writes the name to the
 * stored settings and to the shared program state before closing. Settings kind 2 is the index
 * used throughout for the folder, the extension, the name and the stored value.
 */
#include "frmTemplateSelection.h"

#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "StartupDialogParts.h"
#include "TemplateList.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basTemplate.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmTemplateSelection: ") + QLatin1StringView(procedure); }

constexpr int kWidth = 9915;
constexpr int kHeight = 6765;
const QString kNone = QStringLiteral("[None]");
const QString kNotApplicable = QStringLiteral("N/A");

// Converts a width through TwipsRect, so the column widths are scaled in the same way as the
// geometry of the controls.
int twipsX(int twips) { return DialogProtocol::TwipsRect(0, 0, twips, 0).width(); }

} // namespace

frmTemplateSelection::frmTemplateSelection(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmTemplateSelection"), QStringLiteral("Velquor V5 - Template Selection"))
{
    setFixedDesign(kWidth, kHeight, kStartupBackColour);
    m_imgLogo = new QLabel(this);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_imgLogo->setGeometry(TwipsRect(240, 180, 720, 720));
    StartupLabelAdd(this, QStringLiteral("lblTitle"),
                    QStringLiteral("Welcome to Velquor V5.  Please select a software template:"), 1100, 360, 7900, 400,
                    StartupFont(14.25));
    m_cmdHelp = new QToolButton(this);
    m_cmdHelp->setObjectName(QStringLiteral("cmdAction(1)"));
    m_cmdHelp->setToolTip(QStringLiteral("Help"));
    m_cmdHelp->setAutoRaise(true);
    m_cmdHelp->setGeometry(TwipsRect(9300, 330, 375, 375));

    m_lsvTemplates = new QTreeWidget(this);
    m_lsvTemplates->setObjectName(QStringLiteral("lsvTemplates"));
    m_lsvTemplates->setGeometry(TwipsRect(240, 1080, 9435, 3960));
    m_lsvTemplates->setRootIsDecorated(false);
    m_lsvTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lsvTemplates->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified")});
    // Aligns only the heading of the size column; the cells are aligned row by row in
    // TS_FormInitialize.
    m_lsvTemplates->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // The three widths add up to 9000 of the list's 9435 twips, which leaves 435 for the frame and
    // a vertical scroll bar.
    m_lsvTemplates->setColumnWidth(0, twipsX(5500));
    m_lsvTemplates->setColumnWidth(1, twipsX(1300));
    m_lsvTemplates->setColumnWidth(2, twipsX(2200));

    m_chkTemplateSkipSelection = new QCheckBox(QStringLiteral("Do not show selection next time"), this);
    m_chkTemplateSkipSelection->setObjectName(QStringLiteral("chkTemplateSkipSelection"));
    m_chkTemplateSkipSelection->setGeometry(TwipsRect(240, 5160, 5000, 300));
    GrowToLine(m_chkTemplateSkipSelection);
    QLabel* demo = StartupLabelAdd(this, QStringLiteral("lblDemoFileMsg"),
                                   QStringLiteral("Demo files in App Path[\\Program Files\\Velquor]\\Demo Files"), 240,
                                   5520, 7000, 250, StartupFont(8.25));
    demo->setStyleSheet(QStringLiteral("color: #800080;"));

    m_imgCommandBar = StartupCommandBarAdd(this, kWidth, kHeight);
    m_cmdSelect = StartupCommandButtonAdd(this, 0, QStringLiteral("Select"), QStringLiteral("cmdAction(0)"), kWidth, kHeight);
    m_cmdSelect->setDefault(true);
    // The command bar picture is created after the list and the labels, so it is moved to the
    // bottom of the stacking order to keep it from covering them.
    m_imgCommandBar->lower();

    // Select and a double-click in the list share action 0; the help button is action 1.
    connect(m_cmdSelect, &QPushButton::clicked, this, [this] { TS_FormPeformAction(0); });
    connect(m_cmdHelp, &QToolButton::clicked, this, [this] { TS_FormPeformAction(1); });
    connect(m_lsvTemplates, &QTreeWidget::itemDoubleClicked, this, [this] { TS_FormPeformAction(0); });
}

frmTemplateSelection::~frmTemplateSelection() = default;

bool frmTemplateSelection::TS_FormLoad()
{
    return vq::TrapOk(label("TS_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        TS_FormImagesLoad();
        TS_STReadWrite(false);
        TS_FormInitialize();
    });
}

bool frmTemplateSelection::TS_FormImagesLoad()
{
    return vq::TrapOk(label("TS_FormImagesLoad"), [&] {
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        // The picture is requested at the label's width in pixels, so the geometry set in the
        // constructor has to come first.
        m_imgLogo->setPixmap(vq::ProgramPicture(QStringLiteral("AAA"), m_imgLogo->width()));
        m_cmdHelp->setIcon(QIcon(LoadResPicture(QStringLiteral("Help_S"))));
        // The list's icons are named after the settings kind: "Templates_S" and "TemplatesSelected_S".
        const QString kind = INISettingsDescription(2).remove(QLatin1Char(' '));
        m_templateIcon = QIcon(LoadResPicture(kind + QStringLiteral("_S")));
        // Qt uses this second pixmap for a selected row; without it, Qt would derive the selected
        // look from the normal picture.
        m_templateIcon.addPixmap(LoadResPicture(kind + QStringLiteral("Selected_S")), QIcon::Selected);
    });
}

// Reads the two stored values into m_remembered and the check box. Writing is done in
// TS_FormPeformAction, so a call with true changes nothing here.
bool frmTemplateSelection::TS_STReadWrite(bool write)
{
    return vq::TrapOk(label("TS_STReadWrite"), [&] {
        if (write)
            return;
        m_remembered = INIValueGet(1, 2).ToString();
        // Only a stored 1 ticks the box; any other number leaves it clear. Here 1 means ticked,
        // the reverse of setting 165 in frmStartupWizard.
        m_chkTemplateSkipSelection->setChecked(INIValueGet(164).ToDouble() == 1);
        // With no name stored yet, falls back to the name that TMSITypeInfoNameGet gives for 0, so
        // there is still something to look for in the list.
        if (m_remembered.isEmpty())
            m_remembered = TMSITypeInfoNameGet(0);
    });
}

bool frmTemplateSelection::TS_FormInitialize()
{
    return vq::TrapOk(label("TS_FormInitialize"), [&] {
        const ProgramState& ps = gProgramState();
        // Also removes the current item, which the search below depends on to tell whether a match
        // has been found.
        m_lsvTemplates->clear();
        for (const TemplateListItem& t : TemplateListRead(ps.SettingsFolder[2], ps.SettingsExtension[2])) {
            auto* item = new QTreeWidgetItem(m_lsvTemplates, {t.Name, t.Size, t.Modified});
            item->setData(0, Qt::UserRole, QStringLiteral("ID") + t.Name);
            item->setIcon(0, m_templateIcon);
        }
        // Keeps the list from being blank when no template is found. This row gets neither an icon
        // nor the "ID" data of the real ones.
        if (m_lsvTemplates->topLevelItemCount() == 0)
            new QTreeWidgetItem(m_lsvTemplates, {kNone, kNotApplicable, kNotApplicable});
        // A second pass over the finished list, so that the placeholder row is aligned and
        // compared like the others.
        for (int i = 0; i < m_lsvTemplates->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_lsvTemplates->topLevelItem(i);
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            // The comparison ignores case, and the test for a current item makes the first match
            // win: if "normal" is remembered, a row "Normal" is chosen and later matches are
            // passed over. With no match, this loop selects nothing.
            if (item->text(0).compare(m_remembered, Qt::CaseInsensitive) == 0 && !m_lsvTemplates->currentItem()) {
                m_lsvTemplates->setCurrentItem(item);
                m_lsvTemplates->scrollToItem(item);
            }
        }
    });
}

bool frmTemplateSelection::TS_FormActivate()
{
    return vq::TrapOk(label("TS_FormActivate"), [&] {
        // Centres the window only at the first activation, so a window the user has moved stays
        // put when it is activated again.
        if (!FirstActivation())
            return;
        MCFormPositionCentre(this);
        update();
    });
}

bool frmTemplateSelection::TS_FormPeformAction(int index)
{
    return vq::TrapOk(label("TS_FormPeformAction"), [&] {
        // Help leaves the window open and the result unchanged.
        if (index == 1) {
            MCHelpShow(4);
            return;
        }
        const QTreeWidgetItem* item = m_lsvTemplates->currentItem();
        // Refuses to go on without a selected row, before anything is stored. The lines below use
        // item unchecked and count on Raise not returning.
        if (!item || !item->isSelected())
            vq::Raise(vq::errObjectNotSet);
        // The name goes to two places that must agree: the stored setting, which TS_STReadWrite
        // reads at the next load, and SettingsName[2] in the program state.
        INIValueSet(1, item->text(0), 2);
        gProgramState().SettingsName[2] = item->text(0);
        INIValueSet(164, m_chkTemplateSkipSelection->isChecked() ? 1.0 : 0.0);
        // Set after the values are stored and before close(), so this result is reported only once
        // the choice has been recorded.
        m_actionReturnEvent = arDataChanged;
        close();
    });
}

bool frmTemplateSelection::TS_FormUnload()
{
    return vq::TrapOk(label("TS_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
