#pragma once
// The start of every import: the report files are picked and handed, with the samples to
// remove, to the import window. Until the object browser is there, files are picked in the
// desktop's open-file dialog.

#include <QString>
#include <QStringList>

class QWidget;

// Picks report files (the specification file in specification mode) and imports them; true
// when the import window changed the data.
bool MCBrowseAddFiles(const QString& initialFolder, bool editSampleList, QWidget* owner, bool advanced);
// Asks before samples are removed ("File Delete Warning"), runs the import window over the two
// lists and clears every sample's removal mark afterwards; true when the data changed.
bool MCFilesAddRemove(const QStringList& addList, const QStringList& removeList, QWidget* owner);
