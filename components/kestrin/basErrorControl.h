#pragma once
// The error log shared by every clsErrorControl object and the error dialog: where it lives,
// its rotation and the writing of one line.

#include <QString>

namespace kestrin {

// Largest log kept when an object is created; a larger one becomes "ErrorLog.old".
inline constexpr qint64 kLogLimit = 256000;

// Folder of the Kestrin library itself (the folder of the loaded shared object).
QString EC_LibraryFolder();

// The log folder: the program's public documents folder, or the library's folder when that
// is missing.
QString EC_PublicDataFolder();

// Called on every object creation: sets the log path and rotates an oversized log.
void EC_Initialize();

// Full path of "ErrorLog.txt" as set by the last EC_Initialize.
QString EC_LogPath();

// Appends "<date>  <time>  <text>" CR LF in Windows-1252 to the log; false when that failed
// (the failure is not reported anywhere else).
bool EC_LogWrite(const QString& text);

// Date and time as the log writes them: the user's short date and long time (seconds, no
// time zone), two blanks apart.
QString EC_LogTimeStamp();

} // namespace kestrin
