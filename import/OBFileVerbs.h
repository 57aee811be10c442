#pragma once
// The object browser's Cut, Copy and Paste on files: the files travel on the desktop clipboard
// as the desktop's file managers put them there (a list of file URLs, with the cut mark the
// file managers read), and a paste copies or moves them into a folder without replacing
// anything there.

#include <QString>
#include <QStringList>

#include <memory>

class QMimeData;

// The clipboard content for these files or folders; with cut a paste moves them.
std::unique_ptr<QMimeData> OB_ClipboardFilesMake(const QStringList& paths, bool cut);
// The local files and folders of a clipboard content (none for anything else); *cut tells
// whether they were cut.
QStringList OB_ClipboardFiles(const QMimeData* data, bool* cut = nullptr);

// Copies, or with move moves, each file or folder (a folder with everything in it) into the
// folder. A name already there becomes "name (2).ext", "name (3).ext" ...; a folder is never
// pasted into itself. Returns the new paths; the sources that could not be pasted go to *failed.
QStringList OB_FilesPaste(const QStringList& sources, const QString& folder, bool move, QStringList* failed = nullptr);
