#pragma once
// The main window's grid hooks that need only the window: the grid load, the current cell and
// the last row's text; and the end of the grid-command chain, where a command nothing else
// handles (the PPAP item check apart) says in the program's message box that it is not available.

void MWStandInsInstall();
