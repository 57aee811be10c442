#pragma once
// The program's version as the welcome window and the about box write it: major, minor and the
// revision with at least two digits ("5.0.03"). The numbers are the build's project version.

#include <QString>

QString ProgramVersionText(int major, int minor, int revision);
// The running program's version.
QString ProgramVersionText();
