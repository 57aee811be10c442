#pragma once
// The menu tree and the toolbar of the main window as data: every menu item with its index in
// its menu (separators counted), its caption and whether it starts hidden; every toolbar button
// with its key, tooltip, pictures and drop-down items. The window builds its menus and bar from
// these tables, and the command layer dispatches by the same indexes and keys.

#include <QString>
#include <QStringList>

#include <vector>

// Menus in their order on the menu bar; the value is the index of mnuMain(n).
enum MainMenu : int {
    mmFile = 0, mmEdit = 1, mmView = 2, mmSpecification = 3, mmFormDesigns = 4, mmTools = 5, mmData = 6, mmHelp = 7
};

struct MenuItemDef {
    int index = 0;
    QString caption;   // "-" for a separator
    bool hidden = false;
    bool IsSeparator() const { return caption == QLatin1String("-"); }
};

struct MenuDef {
    QString name;      // control-array name of the items: "mnuFile", "mnuEdit" ...
    QString caption;   // "&File" ...
    bool hidden = false;
    std::vector<MenuItemDef> items; // indexes 0..n-1 without gaps
};

struct ButtonMenuItemDef {
    QString key;
    QString caption;
};

struct ToolbarButtonDef {
    QString key;
    QString tooltip;
    QString picture;    // the program's picture key ("New_S"); "" for none
    QString themeIcon;  // freedesktop icon name used when the desktop theme has it; "" for none
    bool hidden = false;
    bool separatorBefore = false;
    std::vector<ButtonMenuItemDef> menu;
};

// The eight menus, index = MainMenu.
const std::vector<MenuDef>& MainMenus();
// The toolbar buttons in their order on the bar.
const std::vector<ToolbarButtonDef>& MainToolbarButtons();
// The button of that key; nullptr for a key not on the bar.
const ToolbarButtonDef* MainToolbarButton(const QString& key);

// Items of the File menu that hold the recently used files, and of the Form Designs menu.
constexpr int kRecentFileSeparator = 23;
constexpr int kRecentFileFirst = 24;
constexpr int kRecentFileCount = 5;
constexpr int kFormDesignSlots = 20;
constexpr int kFormDesignSeparator = 20;
constexpr int kFormDesignMore = 21;

// Captions of the tab strip's eight tabs (blanks as stored); tab 1 as without a specification.
QStringList MainTabCaptions();
// The tab picture of tab 0..7 ("AllData_S" ...).
QString MainTabPicture(int tab, bool specLoaded);
