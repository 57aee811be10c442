#pragma once
// The pictures of the toolbar buttons: the desktop theme's icon of the button's freedesktop
// name where the theme has one, else the program's own drawn picture; the disabled look is the
// picture's greyed "_DB" form.

#include "MainMenuTable.h"

#include <QIcon>

// Without a desktop theme (a plain X server, the offscreen platform) the installed Adwaita
// theme is used, so the named icons are found.
void MainToolbarIconThemeSet();
QIcon MainToolbarIcon(const ToolbarButtonDef& button);
