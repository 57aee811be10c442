#pragma once
// Until the grids, report output and editing dialogs are built, the main window's commands
// for them say so in the program's message box; what runs by itself (the grid load at start, the start-up wizard, the welcome after an update)
// does the least quietly.

void MWStandInsInstall();

