/*
 * Builds the main window's menus and toolbar and takes the window through load, first activation,
 * use and unload. VQ_FormLoad restores the stored settings and form designs before the window is
 * shown, and VQ_FormActivate then opens a session file or runs the start-up wizard. A click goes
 * to MainCommands with the table's indexes or key, while VQ_MNUTBStatus sets the enabling of the
 * same actions from one snapshot of the program's state. closeEvent lets the window go once
 * VQ_FormUnload agrees. The Closing flag in ProgramState is shared by these steps and turns late
 * activation, resize and enabling calls into no-ops.
 */
#include "frmVelquor.h"

#include "FlexGridView.h"
#include "GridCommands.h"
#include "GridEditor.h"
#include "GridEvents.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainMenuTable.h"
#include "MainSettingsCache.h"
#include "MainStatusPanel.h"
#include "MainTitles.h"
#include "MainToolbarIcons.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "Units.h"
#include "ChartClipboard.h"
#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basStatistics.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "basDataInterfaceFile.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basSystemMessagesWindows.h"
#include "basVelquor.h"
#include "clsMouseStyle.h"
#include "clsUtilix.h"
#include "frmVelquorCanvas.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

// Test aid: the mean of the first characteristic of the opened file, read as the grid reads a
// column statistic (through the statistics engine, else from the axis's cache), on stderr, so a
// run of the built program shows whether the engine is wired in.
void statisticDiagnosticWrite()
{
    // An unset variable counts as empty, so an ordinary run prints nothing. The feature count is
    // tested here because front() below needs at least one key.
    if (qEnvironmentVariableIsEmpty("VQ_CLOSE_AFTER_START") || !gDataMatrix || gDataMatrix->FeatureCount() == 0)
        return;
    const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(gDataMatrix->FeatureKeys().front());
    const QStringList axes = feature->AxisKeys();
    if (axes.isEmpty())
        return;
    const std::shared_ptr<clsAxis> axis = feature->Axis(axes.front());
    // The statistics service is optional; when it is not set, the value comes from the axis
    // itself.
    const auto& columnStat = DIServices().ColumnStat;
    const vq::Variant mean = columnStat ? columnStat(axis, CS_Mean, vq::Variant(true)) : axis->ColumnStat(CS_Mean);
    std::fprintf(stderr, "Velquor: Mean %s=%s\n", qPrintable(axis->AxisInfo(2).ToString()), qPrintable(mean.ToString()));
}

// A grid viewport's vertical wheel turns, routed as the window-message hook routes the window's
// own; while a cell is edited over the grid, the edit's hook of the grid sees them first.
class GridWheelRoute : public QObject {
public:
    // The parent is the viewport being watched, so Qt deletes the filter together with it.
    GridWheelRoute(frmVelquor& window, QObject* parent) : QObject(parent), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return QObject::eventFilter(watched, event);
        const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // A purely horizontal turn has no vertical delta; returning false leaves it to the grid.
        if (turn == 0)
            return false;
        // The turn is put in the upper 16 bits, as in the Windows wheel message: one notch of 120
        // becomes 120 * 65536 = 7864320. Returning true afterwards keeps the grid from scrolling
        // by itself as well.
        m_window.Form_Events(&m_window, smMouseWheel, turn * 65536L);
        return true;
    }

private:
    frmVelquor& m_window;
};

} // namespace

frmVelquor::frmVelquor(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmVelquor"));
    // Qt deletes the window once a close is accepted, so it must be created with new, as
    // frmVelquorShow does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velquor Dovrane"));
    MainToolbarIconThemeSet();
    m_commands = std::make_unique<MainCommands>(*this);
    m_canvas = new frmVelquorCanvas(this);
    buildMenus();
    buildToolbar();
    buildTabs();
    m_status = std::make_unique<MainStatusPanel>(*this);
    m_editor = new GridEditor(*this);
    GridEventsConnect(*this);
}

// Defined here because the header only forward-declares MainCommands and MainStatusPanel, and
// unique_ptr needs their full types to delete them.
frmVelquor::~frmVelquor() = default;

// ---- building -----------------------------------------------------------------------------

void frmVelquor::buildMenus()
{
    // m_menus has eight slots and is indexed without a check, so the menu table must not grow
    // beyond eight entries without enlarging the array and the limit in MainMenu.
    const std::vector<MenuDef>& menus = MainMenus();
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const MenuDef& def = menus[m];
        QMenu* menu = menuBar()->addMenu(def.caption);
        menu->setObjectName(QStringLiteral("mnuMain_%1").arg(m));
        menu->menuAction()->setObjectName(menu->objectName());
        menu->menuAction()->setVisible(!def.hidden);
        m_menus[m] = menu;
        for (const MenuItemDef& item : def.items) {
            QAction* action = item.IsSeparator() ? menu->addSeparator() : menu->addAction(item.caption);
            action->setObjectName(QStringLiteral("%1_%2").arg(def.name).arg(item.index));
            action->setVisible(!item.hidden);
            // The key is the item's own index from the table, not its position in the menu.
            // Separators are stored too, which is why VQ_MNUTBStatus has to skip them.
            m_menuItems[static_cast<int>(m)][item.index] = action;
            if (!item.IsSeparator()) {
                const int menuIndex = static_cast<int>(m);
                const int index = item.index;
                // The indexes are captured by value because the loop variables are gone when the
                // click arrives; m_commands is read at the time of the click.
                connect(action, &QAction::triggered, this, [this, menuIndex, index] {
                    m_commands->MenuClick(menuIndex, index);
                });
            }
        }
    }
}

void frmVelquor::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("tlbTB"));
    m_toolbar->setObjectName(QStringLiteral("tlbTB"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    for (const ToolbarButtonDef& def : MainToolbarButtons()) {
        if (def.separatorBefore)
            m_toolbar->addSeparator();
        QAction* action = m_toolbar->addAction(MainToolbarIcon(def), def.tooltip);
        action->setObjectName(QStringLiteral("tlbTB_") + def.key);
        action->setToolTip(def.tooltip);
        action->setProperty("Key", def.key);
        action->setProperty("ImageKey", def.picture);
        action->setVisible(!def.hidden);
        // The handler gets its own copy of the key and does not depend on the table entry.
        const QString key = def.key;
        connect(action, &QAction::triggered, this, [this, key] { m_commands->VQ_TBAction(key); });
        if (!def.menu.empty()) {
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("tlbTB_") + def.key + QStringLiteral("_Menu"));
            for (const ButtonMenuItemDef& item : def.menu) {
                QAction* sub = menu->addAction(item.caption);
                sub->setObjectName(QStringLiteral("tlbTB_") + item.key);
                const QString subKey = item.key;
                connect(sub, &QAction::triggered, this, [this, subKey] { m_commands->ButtonMenuClick(subKey); });
            }
            action->setMenu(menu);
            // With this mode a click on the button still runs its own action, and only the arrow
            // beside it opens the menu.
            if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        m_buttons[def.key] = action;
    }
}

// ---- controls -----------------------------------------------------------------------------

QAction* frmVelquor::MenuItem(int menu, int index) const
{
    // find is used rather than the index operator, so asking for an unknown menu or item gives
    // nullptr and adds no empty entry.
    const auto m = m_menuItems.find(menu);
    if (m == m_menuItems.end())
        return nullptr;
    const auto i = m->second.find(index);
    return i == m->second.end() ? nullptr : i->second;
}

QMenu* frmVelquor::MainMenu(int menu) const
{
    // A number within range whose menu was not built also gives nullptr, as the array starts out
    // zeroed.
    return menu >= 0 && menu < 8 ? m_menus[static_cast<std::size_t>(menu)] : nullptr;
}

QAction* frmVelquor::ToolbarButton(const QString& key) const
{
    const auto it = m_buttons.find(key);
    return it == m_buttons.end() ? nullptr : it->second;
}

int frmVelquor::SelectedTab() const { return m_tabs->currentIndex(); }

void frmVelquor::SelectTab(int tab)
{
    // A request for a missing or hidden tab is ignored and the current tab stays. If setting 299
    // holds 6 while tab 6 is hidden, the activation leaves the window on the tab chosen by the
    // load.
    if (tab >= 0 && tab < m_tabs->count() && m_tabs->isTabVisible(tab))
        m_tabs->setCurrentIndex(tab);
}

// ---- load, activation, unload --------------------------------------------------------------

bool frmVelquor::VQ_FormLoad()
{
    // The order matters: the regions and grids are registered with the canvas before the form
    // designs are loaded, because loading looks up each region's entry to store its size and to
    // check its controls against it.
    return vq::TrapOk(label("VQ_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        ProgramState& ps = gProgramState();
        // This leaves the lambda only, so a load during closing ends early without raising an
        // error.
        if (ps.Closing)
            return;
        VQ_TabTitleSet();
        m_canvas->VQ_CTInitialize();
        m_canvas->VQ_CTFGInitialize(m_grids[0], m_grids[1]);
        MCFormPositionSet(this, INIValueGet(0).ToString(), true);
        m_canvas->VQ_FormLoadFormDesign(false, -1);
        SelectTab(0);
        m_canvas->VQ_TabCNStatus(0, false);
        m_canvas->VQ_ScrollSet();
        // Read after VQ_ScrollSet, which works the increment out from setting 11.
        m_wheelStep = m_canvas->WheelIncrement();
        VQ_STReadWrite(false);
        m_canvas->VQ_HFHideShow(true);
        VQ_FormClear();
        m_loaded = true;
        // From now on the canvas scrolls a page to follow the focused control; during the load,
        // focus changes do not move it.
        m_canvas->setLoaded(true);
        if (ps.Compiled) {
            SMWindowHook(this);
            // The grids' wheel turns reach the window's own wheel scrolling; the grids are not
            // hooked themselves, as a hooked grid stands for a cell edited over it, whose scroll
            // bars do nothing.
            for (vq::FlexGridView* grid : m_grids)
                grid->viewport()->installEventFilter(new GridWheelRoute(*this, grid->viewport()));
        }
        VQ_FormTitleSet();
        MWGridServices().DataLoad(false, false);
        for (int t = 5; t <= 7; ++t)
            m_tabs->setTabVisible(t, false);
        // The button is used without a null check, so the toolbar table must keep this key.
        if (!ps.Compiled)
            ToolbarButton(QStringLiteral("WorkinProgress"))->setVisible(true);
        VQ_MNUTBStatus();
        m_commands->VQ_MNUFormDesignsFill();
        m_commands->VQ_MNUFileRecentlyUsed(QString());
        VQ_MNUGridJump(*this, true);
        VQ_MNUGRRMode(*this, true);
        m_status->VQ_SBUpdate(false);
    });
}

bool frmVelquor::VQ_FormActivate()
{
    return vq::TrapOk(label("VQ_FormActivate"), [&] {
        ProgramState& ps = gProgramState();
        // The "Tag" property marks the first activation as done. event() queues this method for
        // show as well as for each activation, so repeated calls are normal and must end here.
        if (ps.Closing || property("Tag").toString() == QLatin1String("Initialized"))
            return;
        SelectTab(static_cast<int>(INIValueGet(299).ToDouble()));
        // Set before anything below can run an event loop: a message box takes the activation away
        // and gives it back, which would otherwise start the whole sequence again inside itself.
        setProperty("Tag", QStringLiteral("Initialized"));
        repaint();
        if (!ps.PendingMessages.isEmpty()) {
            MCMsgBox(QStringLiteral("Load Errors"), ps.PendingMessages, mbInformation);
            // Emptied after being shown, so the same messages are not reported a second time.
            ps.PendingMessages.clear();
            m_status->VQ_SBUpdate(true);
        }
        if (gVQPRFlags().VersionChanged)
            MWDialogServices().VersionChange(true);
        // A session file takes precedence over the wizard, which runs only when there is no file
        // and setting 165 is 1.
        if (!ps.SessionFile.isEmpty()) {
            m_commands->VQ_MNUOpen(ps.SessionFile, false);
            statisticDiagnosticWrite();
        } else if (INIValueGet(165).ToDouble() == 1)
            m_commands->StartupWizardRun();
        VQ_MNUTBStatus();
    });
}

bool frmVelquor::VQ_FormUnload()
{
    // An error is reported and the unload goes on; only a cancel at the save question stops it.
    return vq::Trap(label("VQ_FormUnload"), true, [&] {
        // Done before the position is stored further down, so that it is not taken from a
        // minimized window.
        if (isMinimized())
            setWindowState(Qt::WindowMaximized);
        // Comes before the change flags are read, so that a change recorded by ending a cell edit
        // still leads to the save question.
        MWGridServices().EditCheck();
        ProgramState& ps = gProgramState();
        if (ps.DataChanged || ps.SpecChanged) {
            // A cancel returns before Closing is set, which leaves the window fully usable; the
            // enabling is refreshed because the state may have moved on.
            if (!DIMXSaveQuery()) {
                VQ_MNUTBStatus();
                return false;
            }
            if (!ps.SessionFile.isEmpty())
                VQ_MNUFileRecentlyUsed(ps.SessionFile);
        }
        // Must stay after the save question. Set earlier, a cancelled close would leave a window
        // whose enabling and resizing no longer respond.
        ps.Closing = true;
        // An event number that was already set is kept; 0 means that none was, and the close then
        // counts as a cancel.
        if (m_actionReturnEvent == 0)
            m_actionReturnEvent = arCancel;
        clsMouseStyle mouse;
        mouse.setStyle(vbHourglass);
        // The position is stored and the message hook removed before the shutdown call, while the
        // settings and the window are still in use.
        if (gUtilix) {
            INIValueSet(0, MCFormPositionGet(this));
            if (ps.Compiled)
                SMWindowUnhook(this);
            VQPRShutdown();
        }
        // Activations still queued are delivered here and return at once because Closing is set.
        QApplication::processEvents();
        return true;
    });
}

bool frmVelquor::VQ_FormClear()
{
    return vq::TrapOk(label("VQ_FormClear"), [] { VQ_CHCBClear(); });
}

// ---- titles -------------------------------------------------------------------------------

bool frmVelquor::VQ_FormTitleSet()
{
    return vq::TrapOk(label("VQ_FormTitleSet"), [&] {
        setWindowTitle(MainFormTitle(gProgramState().SessionFile, gSpecState().SpecName));
    });
}

bool frmVelquor::VQ_TabTitleSet()
{
    return vq::TrapOk(label("VQ_TabTitleSet"), [&] {
        // Either sign of a specification, its name or the existence flag, selects the
        // specification's caption and picture.
        const bool spec = !gSpecState().SpecName.isEmpty() || gProgramState().SpecExists;
        m_tabs->setTabEnabled(1, true);
        m_tabs->setTabText(1, MainTabOneCaption(spec));
        m_tabs->setTabIcon(1, QIcon(LoadResPicture(MainTabPicture(1, spec), true)));
    });
}

// ---- resize, tabs, wheel --------------------------------------------------------------------

bool frmVelquor::VQ_FormResize()
{
    return vq::TrapOk(label("VQ_FormResize"), [&] {
        if (isMinimized())
            return;
        m_status->VQ_SBResize();
    });
}

void frmVelquor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resize events can still arrive while the program shuts down, and the status panel is then
    // left alone.
    if (!gProgramState().Closing)
        VQ_FormResize();
}

// ---- enabling -------------------------------------------------------------------------------

EnablingState frmVelquor::EnablingStateGet() const
{
    // Gathers the input for the enabling rules in one pass, so that menus and toolbar are judged
    // by the same state.
    const ProgramState& ps = gProgramState();
    EnablingState s;
    s.dataExists = ps.DataExists;
    s.specExists = ps.SpecExists;
    s.tab = SelectedTab();
    for (int g = 0; g < 2; ++g)
        s.cell[static_cast<std::size_t>(g)] = MWGridServices().CurrentCell(g);
    QWidget* focus = QApplication::focusWidget();
    // The focus is looked up for the whole application, so a text field in another window counts
    // too. The cast gives nullptr for no focus, and the grid test below checks for that itself.
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
        s.focus = EnablingState::focusText;
    else if (focus && (focus == m_grids[0] || focus == m_grids[1]))
        s.focus = EnablingState::focusGrid;
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    s.clipboardHasText = clip && clip->hasText() && !clip->text().isEmpty();
    // The marked-axis query runs only on tab 0 with data present, as the conditions before it
    // short-circuit.
    s.anyAxisMarked = s.tab == 0 && s.dataExists && VQ_MNUCopyAxisMKPBL();
    s.sampleCount = ps.DataExists ? m_status->SampleCount() : 0;
    s.noGDTFont = INIValueGet(106).ToDouble() != 0;
    return s;
}

bool frmVelquor::VQ_MNUTBStatus()
{
    return vq::TrapOk(label("VQ_MNUTBStatus"), [&] {
        if (gProgramState().Closing)
            return;
        // Worked out once and used for both the menus and the toolbar, so the two cannot disagree.
        const EnablingConditions c = MainEnablingConditions(EnablingStateGet());
        for (auto& [menu, items] : m_menuItems)
            for (auto& [index, action] : items)
                if (!action->isSeparator())
                    action->setEnabled(MainMenuItemEnabled(menu, index, c));
        m_toolbarState = MainToolbarStateTable(c);
        // Repeated at each run, so a button on this list disappears again even if other code has
        // shown it.
        for (const auto& [key, action] : m_buttons)
            if (MainToolbarButtonAlwaysHidden(key))
                action->setVisible(false);
        // Each row's key must belong to a button made by buildToolbar, since the lookup result is
        // used directly. The table is kept as a member for ToolbarState().
        for (const ToolbarStateRow& row : m_toolbarState) {
            QAction* button = ToolbarButton(row.key);
            button->setEnabled(row.enabled);
            button->setProperty("ImageKey", row.image);
        }
    });
}

bool frmVelquor::VQ_MNUFileRecentlyUsed(const QString& strMXFile) { return m_commands->VQ_MNUFileRecentlyUsed(strMXFile); }

bool frmVelquor::VQ_MNUEmailSend(bool bolAttachErrorLog) { return m_commands->VQ_MNUEmailSend(bolAttachErrorLog); }

// ---- events ---------------------------------------------------------------------------------

bool frmVelquor::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The first activation runs once the window is on screen, outside its show handling.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { VQ_FormActivate(); });
    return handled;
}

void frmVelquor::closeEvent(QCloseEvent* event)
{
    // m_unloaded makes the unload run once: a further close event after an accepted one is
    // accepted without a second save question. A refused unload ignores the event, and the window
    // stays open.
    if (!m_unloaded && !VQ_FormUnload()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    event->accept();
}

frmVelquor* frmVelquorFind()
{
    // Hidden top-level widgets are listed as well, so a window still being loaded is already
    // found.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmVelquor*>(w))
            return window;
    return nullptr;
}

bool frmVelquorShow()
{
    return vq::Trap(QStringLiteral("frmVelquor: Show"), false, [] {
        auto* window = new frmVelquor();
        // A window that was never shown gets no close that would delete it, so it is deleted by
        // hand here; after show() the delete-on-close attribute takes over.
        if (!window->VQ_FormLoad()) {
            delete window;
            return false;
        }
        window->show();
        return true;
    });
}
