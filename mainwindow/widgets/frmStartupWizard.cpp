/*
 * Offers ways to begin work and turns the user's pick into a number in m_actionReturnEvent, with a
 * file path in m_selection when a recent file is chosen. The constructor creates the controls;
 * SW_FormLoad then resets the result, loads the pictures and refills the file list. Every button,
 * and a double-click in the list, ends in SW_FormPeformAction, which sets the result, stores the
 * check box unless cancelled, and closes. The row order made by SW_FormInitialize matters there,
 * because the first row is recognised by its position alone.
 */
#include "frmStartupWizard.h"

#include "ProgramPictures.h"
#include "RecentFiles.h"
#include "RuntimeError.h"
#include "StartupDialogParts.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmStartupWizard: ") + QLatin1StringView(procedure); }

constexpr int kWidth = 9915;
constexpr int kHeight = 6765;
constexpr int kBannerHeight = 1600;
constexpr int kActionIconSize = 40;

// The large picture buttons: index, caption, left edge in twips and picture.
struct ActionButton {
    // The index is at once the slot in m_cmdAction, the number in the object name and the argument
    // of SW_FormPeformAction, so a change has to be made in all three places. It does not follow
    // the order on screen: the second button from the left is 5.
    int index;
    const char* caption;
    int left;
    const char* picture;
};
// Each button is 2000 twips wide, so the first ends at 2350 and the next starts at 2766. The last
// ends at 9600, level with the right edge of the list below (350 + 9250).
constexpr ActionButton kActionButtons[] = {{2, "New Project", 350, "New_S"},
                                           {5, "Load Specification", 2766, "OpenSpec_S"},
                                           {3, "Import Data", 5182, "Import_S"},
                                           {4, "Manual Entry", 7600, "ManualEntry_S"}};

const QString kMoreFiles = QStringLiteral("More Files...");

} // namespace

frmStartupWizard::frmStartupWizard(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmStartupWizard"), QStringLiteral("Welcome to Velquor Dovrane"))
{
    setFixedDesign(kWidth, kHeight, kStartupBackColour);
    m_imgBanner = new QLabel(this);
    m_imgBanner->setObjectName(QStringLiteral("imgBanner"));
    m_imgBanner->setGeometry(TwipsRect(0, 0, kWidth, kBannerHeight));
    m_imgBanner->setScaledContents(true);
    m_lblTitle = StartupLabelAdd(this, QStringLiteral("lblTitle"), QStringLiteral("Velquor Dovrane"), 0, 350, kWidth,
                                 900, StartupFont(30, true, QStringLiteral("Arial Black")));
    m_lblTitle->setAlignment(Qt::AlignCenter);
    m_lblTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    // Fills slots 2 to 5 of m_cmdAction; slots 0 and 1 are filled further down by OK and Cancel.
    for (const ActionButton& b : kActionButtons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdAction(%1)").arg(b.index));
        button->setText(QString::fromLatin1(b.caption));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(StartupFont(10.5));
        button->setIconSize(QSize(kActionIconSize, kActionIconSize));
        button->setGeometry(TwipsRect(b.left, 1900, 2000, 1200));
        m_cmdAction[std::size_t(b.index)] = button;
    }

    m_lsvMatrixes = new QTreeWidget(this);
    m_lsvMatrixes->setObjectName(QStringLiteral("lsvMatrixes"));
    m_lsvMatrixes->setGeometry(TwipsRect(350, 3350, 9250, 1950));
    m_lsvMatrixes->setRootIsDecorated(false);
    m_lsvMatrixes->setIconSize(QSize(16, 16));
    m_lsvMatrixes->setSelectionMode(QAbstractItemView::SingleSelection);

    m_chkDoNotShow = new QCheckBox(QStringLiteral("Do not show selection window next time"), this);
    m_chkDoNotShow->setObjectName(QStringLiteral("chkDoNotShow"));
    m_chkDoNotShow->setFont(StartupFont(7.5));
    m_chkDoNotShow->setGeometry(TwipsRect(350, 5420, 5000, 300));
    GrowToLine(m_chkDoNotShow);

    m_imgCommandBar = StartupCommandBarAdd(this, kWidth, kHeight);
    // The number passed second is not the action index: OK passes 1 but is action 0, and Cancel
    // passes 0 but is action 1. The object name and the array slot carry the action index.
    m_cmdAction[0] = StartupCommandButtonAdd(this, 1, QStringLiteral("OK"), QStringLiteral("cmdAction(0)"), kWidth, kHeight);
    m_cmdAction[1] = StartupCommandButtonAdd(this, 0, QStringLiteral("Cancel"), QStringLiteral("cmdAction(1)"), kWidth, kHeight);
    // The array holds QAbstractButton pointers because it mixes tool buttons and push buttons;
    // setDefault exists only on QPushButton, hence the cast.
    static_cast<QPushButton*>(m_cmdAction[0])->setDefault(true);
    m_imgBanner->lower();
    m_imgCommandBar->lower();

    // Runs after all six slots are filled, since a slot left null would have no sender to connect.
    // The index is captured by value, so each button keeps its own number.
    for (int i = 0; i < int(m_cmdAction.size()); ++i)
        connect(m_cmdAction[std::size_t(i)], &QAbstractButton::clicked, this, [this, i] { SW_FormPeformAction(i); });
    // A double-click acts as OK on the current row.
    connect(m_lsvMatrixes, &QTreeWidget::itemDoubleClicked, this, [this] { SW_FormPeformAction(0); });
}

frmStartupWizard::~frmStartupWizard() = default;

bool frmStartupWizard::SW_FormLoad()
{
    return vq::TrapOk(label("SW_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // Clears the path of an earlier showing, so that Selection() is non-empty only after a
        // recent file is picked.
        m_selection.clear();
        SW_FormImagesLoad();
        SW_FormInitialize();
    });
}

bool frmStartupWizard::SW_FormImagesLoad()
{
    return vq::TrapOk(label("SW_FormImagesLoad"), [&] {
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        m_imgBanner->setPixmap(LoadResPicture(QStringLiteral("Banner")));
        // Uses the same table as the constructor, so each picture lands on the button created from
        // that entry.
        for (const ActionButton& b : kActionButtons)
            m_cmdAction[std::size_t(b.index)]->setIcon(QIcon(vq::ProgramPicture(QString::fromLatin1(b.picture), kActionIconSize)));
    });
}

bool frmStartupWizard::SW_FormInitialize()
{
    return vq::TrapOk(label("SW_FormInitialize"), [&] {
        m_lsvMatrixes->clear();
        m_lsvMatrixes->setHeaderLabels({QStringLiteral("Files")});
        // Makes the single column slightly narrower than the list: 100 twips at 15 to the pixel is
        // 6.67, rounded to 7 pixels.
        m_lsvMatrixes->setColumnWidth(0, m_lsvMatrixes->width() - qRound(100 / 15.0));
        // Has to be added first: SW_FormPeformAction takes row 0 to mean this entry and any later
        // row to be a path.
        auto* more = new QTreeWidgetItem(m_lsvMatrixes, {kMoreFiles});
        more->setIcon(0, QIcon(LoadResPicture(QStringLiteral("Open_S"))));
        const QIcon document(LoadResPicture(QStringLiteral("VelquorDoc_S")));
        // Empty entries and files that no longer exist are dropped, and the others keep the order
        // they were read in. With three paths of which one is gone, the list has three rows,
        // counting the first.
        for (const QString& path : RecentFilesRead())
            if (!path.isEmpty() && Utilix().FilExists(path))
                (new QTreeWidgetItem(m_lsvMatrixes, {path}))->setIcon(0, document);
        // Preselects the first recent file if there is one, otherwise the row for more files, so
        // OK has a row to work on at once.
        m_lsvMatrixes->setCurrentItem(m_lsvMatrixes->topLevelItem(m_lsvMatrixes->topLevelItemCount() > 1 ? 1 : 0));
        m_chkDoNotShow->setChecked(false);
    });
}

bool frmStartupWizard::SW_FormActivate()
{
    return vq::TrapOk(label("SW_FormActivate"), [&] {
        if (FirstActivation())
            update();
    });
}

// The result is set before close(), so that it is in place when the window goes. Index 1 matches
// no case and leaves the 0 from SW_FormLoad.
bool frmStartupWizard::SW_FormPeformAction(int index)
{
    return vq::TrapOk(label("SW_FormPeformAction"), [&] {
        switch (index) {
        case 0: {
            QTreeWidgetItem* item = m_lsvMatrixes->currentItem();
            // A current item can exist without being selected, so both are checked. The code below
            // uses item without another test and relies on Raise not returning.
            if (!item || !item->isSelected())
                vq::Raise(vq::errObjectNotSet);
            if (m_lsvMatrixes->indexOfTopLevelItem(item) == 0) {
                m_actionReturnEvent = 16;
            } else {
                m_actionReturnEvent = 17;
                m_selection = item->text(0);
            }
            break;
        }
        case 2: m_actionReturnEvent = 1; break;
        case 3: m_actionReturnEvent = 14; break;
        case 4: m_actionReturnEvent = 15; break;
        case 5: m_actionReturnEvent = 21; break;
        default: break;
        }
        // Cancel must not alter the stored setting. The result of the write is not checked, so a
        // failed one does not keep the window open.
        if (index != 1)
            SW_STReadWrite(true);
        close();
    });
}

bool frmStartupWizard::SW_STReadWrite(bool write)
{
    return vq::TrapOk(label("SW_STReadWrite"), [&] {
        // The value is inverted: a ticked box stores 0. SW_FormInitialize unticks the box at each
        // load, so leaving it alone stores 1.
        if (write)
            INIValueSet(165, m_chkDoNotShow->isChecked() ? 0.0 : 1.0);
    });
}

bool frmStartupWizard::SW_FormUnload()
{
    return vq::TrapOk(label("SW_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
