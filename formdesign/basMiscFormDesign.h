#pragma once
// basMisc procedures of the form designs that serve other windows.

// Fills ProgramState DCDataFields 1..15 from project setting 124: the title before the first
// comma, the text after it with each TAB turned into CR LF. False after an error (error 70 is
// not reported).
bool MCDataFieldsDCInitialize();
