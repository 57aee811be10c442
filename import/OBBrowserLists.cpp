/*
 * Keeps the browser's add list free of repeated files, however their paths are written, and shifts
 * the ten-entry folder history in place.
 */
#include "OBBrowserLists.h"

#include <QFileInfo>

namespace {

QString pathKey(const QString& path)
{
    // A path that does not exist has no canonical form, so its absolute path serves as the key.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}

} // namespace

int OB_AddListAppend(QStringList& addList, const QStringList& paths)
{
    QStringList keys;
    keys.reserve(addList.size());
    for (const QString& p : addList)
        keys << pathKey(p);
    int added = 0;
    for (const QString& p : paths) {
        const QString key = pathKey(p);
        if (p.isEmpty() || keys.contains(key))
            continue;
        addList << p;
        // The new key joins at once, so a path repeated within paths is added once.
        keys << key;
        ++added;
    }
    return added;
}

void OB_HistoryUpdate(std::array<QString, 10>& entries, QString& previous, const QString& current)
{
    if (current.isEmpty())
        return;
    if (!previous.isEmpty()) {
        const auto found = std::find(entries.begin(), entries.end(), previous);
        const std::size_t k = found == entries.end() ? entries.size() - 1 : static_cast<std::size_t>(found - entries.begin());
        // Going down copies each entry before it is overwritten: with previous at index 2, entries
        // 1 and 0 move to 2 and 1.
        for (std::size_t j = k; j > 0; --j)
            if (!entries[j - 1].isEmpty() || found == entries.end())
                entries[j] = entries[j - 1];
        entries[0] = previous;
    }
    previous = current;
}
