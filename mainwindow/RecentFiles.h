#pragma once
// The recently used session files (setting 91, elements 0..4, newest first) and their captions
// in the File menu.

#include "MainMenuTable.h"

#include <QString>
#include <QStringList>

// The list after `file` was used: file first, then the stored entries in order without an exact
// copy of it, five entries at most. An empty file leaves the list as it is.
QStringList RecentFilesPush(const QStringList& stored, const QString& file);
// "&<n> <path>" for entry i (0-based); "" for an empty path.
QString RecentFileCaption(int i, const QString& path);

// Reads the five entries of setting 91.
QStringList RecentFilesRead();
// Stores the list as setting 91, missing entries as empty text.
bool RecentFilesWrite(const QStringList& files);
