#pragma once
// The captions the main window builds from the program's state: its own title and the title
// of the PPAP tab.

#include <QString>

// "<session name>" when a session file is set, " [Spec: <name>] " when a specification is
// loaded, " - " when either gave text, then "Velquor Dovrane".
QString MainFormTitle(const QString& sessionFile, const QString& specName);
// Tab 1's caption: " PPAP Specification " with a specification loaded, else " PPAP ".
QString MainTabOneCaption(bool specLoaded);
