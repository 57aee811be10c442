#pragma once
// The start of every import: the report files are picked in the object browser (or, when the
// user prefers it, the desktop's open-file dialog) and handed, with the samples to remove, to
// the import window. The same road loads a specification file and edits the sample list.

#include <QString>
#include <QStringList>

class QWidget;

// Picks report files (the specification file in specification mode), or with editSampleList
// marks samples for removal and files for adding, optionally asks "Import Advanced" for the
// template and where the data goes, and imports; true when the import window changed the data.
bool MCBrowseAddFiles(const QString& initialFolder, bool editSampleList, QWidget* owner, bool advanced);
// Asks before samples are removed ("File Delete Warning"), runs the import window over the two
// lists and clears every sample's removal mark afterwards; true when the data changed.
bool MCFilesAddRemove(const QStringList& addList, const QStringList& removeList, QWidget* owner);
