#pragma once
// The main window "Velquor Dovrane": menus, toolbar, the tab strip with the two grids and the
// report pages, the status bar and the selection panels. The window only builds its controls
// and routes events; the command layer (MainCommands), the status panel (MainStatusPanel) and
// the headless rules (MainEnablingTable, MainTitles, RecentFiles, FormDesignsMenu) do the work.
// Closing it ends the program.

#include "MainEnablingTable.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <memory>

class GridEditor;
class MainCommands;
class frmVelquorCanvas;
class MainStatusPanel;
class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace vq {
class FlexGridView;
}

class frmVelquor : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVelquor(QWidget* parent = nullptr);
    ~frmVelquor() override;

    long ActionReturnEvent() const { return m_actionReturnEvent; }
    void setActionSendEvent(long value) { m_actionSendEvent = value; }

    bool VQ_FormLoad();
    bool VQ_FormActivate();
    bool VQ_FormUnload();
    bool VQ_FormResize();
    // Lays out the tab pages in twips: grids between their headers and footers, whole pages
    // beside their scroll bars, the side panels right of the page width.
    bool VQ_TabResize();
    bool VQ_FormTitleSet();
    bool VQ_TabTitleSet();
    bool VQ_FormClear();
    // The window-message hook's entry: the mouse wheel (522) scrolls the selected tab.
    Q_INVOKABLE void Form_Events(QObject* lngHandle, long lngMsg, long lngParam);

    // Menu and toolbar enabling; nothing while the program closes.
    bool VQ_MNUTBStatus();
    bool VQ_MNUFileRecentlyUsed(const QString& strMXFile);
    bool VQ_MNUEmailSend(bool bolAttachErrorLog);

    // Controls, for the command layer and the status panel.
    QAction* MenuItem(int menu, int index) const;
    QMenu* MainMenu(int menu) const;
    QAction* ToolbarButton(const QString& key) const;
    QTabWidget* Tabs() const { return m_tabs; }
    int SelectedTab() const;
    void SelectTab(int tab);
    vq::FlexGridView* Grid(int index) const { return m_grids[static_cast<std::size_t>(index)]; }
    QLabel* SelectionLabel(int index) const { return m_selInfo[static_cast<std::size_t>(index)]; }
    QWidget* SidePanel(int index) const { return m_sidePanels[static_cast<std::size_t>(index)]; }
    QWidget* Divider(int index) const { return m_dividers[static_cast<std::size_t>(index)]; }
    MainCommands& Commands() const { return *m_commands; }
    GridEditor& Editor() const { return *m_editor; }
    MainStatusPanel& StatusPanel() const { return *m_status; }
    frmVelquorCanvas& Canvas() const { return *m_canvas; }
    long WheelStep() const { return m_wheelStep; }
    // A change made elsewhere asks grid 0 (All Data) or 1 (PPAP) to be reloaded when its tab is
    // next selected; a grid load clears both requests.
    void GridRefreshRequest(int grid);
    void GridRefreshClear();
    // The toolbar state table as last applied.
    const ToolbarStateTable& ToolbarState() const { return m_toolbarState; }
    // What the enabling saw at its last run (for the selection panel and the row commands).
    EnablingState EnablingStateGet() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildTabs();
    QWidget* buildGridTab(int tab);
    QWidget* buildPageTab(int tab);
    void tabClicked(int tab);
    void wheelScroll(long lngParam);

    long m_actionReturnEvent = 0;
    long m_actionSendEvent = 0;
    bool m_unloaded = false;
    bool m_loaded = false;
    long m_wheelStep = 10;
    int m_previousTab = 0;

    std::map<int, std::map<int, QAction*>> m_menuItems; // menu -> index -> item
    std::array<QMenu*, 8> m_menus{};
    std::map<QString, QAction*> m_buttons;
    QToolBar* m_toolbar = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<vq::FlexGridView*, 2> m_grids{};
    std::array<QLabel*, 2> m_selInfo{};
    std::array<QWidget*, 8> m_sidePanels{};
    std::array<QWidget*, 4> m_dividers{}; // picDivider(0..3)
    ToolbarStateTable m_toolbarState{};

    std::unique_ptr<MainCommands> m_commands;
    std::unique_ptr<MainStatusPanel> m_status;
    GridEditor* m_editor = nullptr; // child of the window
    frmVelquorCanvas* m_canvas = nullptr; // child of the window
};

// Creates, loads and shows the main window (modeless); false when its load failed.
bool frmVelquorShow();
// The program's main window among the top-level windows; nullptr before it is shown.
frmVelquor* frmVelquorFind();
