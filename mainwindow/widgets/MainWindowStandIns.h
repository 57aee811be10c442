#pragma once
// Until the grids, report output, editing dialogs and the import's file browser
// are built, the main window's commands for them say so in the program's message box; what
// runs by itself (the grid load at start, the start-up wizard, the welcome after an update)
// does the least quietly.

#include <QStringList>

class QWidget;

void MWStandInsInstall();

// Reads the reports into the data matrix through the import window; true when it changed.
bool MainImportFiles(QWidget* owner, const QStringList& files);
