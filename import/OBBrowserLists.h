#pragma once
// The object browser's own lists: the files chosen for adding and the folder history menu.

#include <QString>
#include <QStringList>

#include <array>

// Appends the paths not yet in the add list (compared as the file system does); a report added
// twice would otherwise be imported twice and weigh double in every statistic. Returns how many
// were appended.
int OB_AddListAppend(QStringList& addList, const QStringList& paths);

// The history menu: entries 1..10 (index 0..9), empty texts for unused entries. `previous` is the
// folder of the last update; it goes to the front (moved up when already listed, otherwise the
// tenth entry drops out) and then becomes `current`.
void OB_HistoryUpdate(std::array<QString, 10>& entries, QString& previous, const QString& current);
