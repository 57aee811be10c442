#pragma once
// The main window's settings read: copies of the main settings into the program state record,
// read at load and after every settings reload.

// With write true does nothing; with false reads the settings into ProgramState. False after
// an error (reported as "frmVelquor: VQ_STReadWrite").
bool VQ_STReadWrite(bool write);
