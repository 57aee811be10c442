#pragma once
// The windows behind the data matrix's file procedures: the program's wiring calls
// DIMXWindowsInstall once at start-up, so DIMXOpenSaveDialog shows frmLoadSave.

void DIMXWindowsInstall();
