/*
 * Keeps the recent session files as a short list: one function reorders it in memory, two others
 * move it to and from the settings.
 */
#include "RecentFiles.h"

#include "basSettings.h"

namespace {
constexpr long kSettingRecentFiles = 91;
}

QStringList RecentFilesPush(const QStringList& stored, const QString& file)
{
    if (file.isEmpty())
        return stored.mid(0, kRecentFileCount);
    QStringList out{file};
    for (const QString& entry : stored) {
        if (out.size() >= kRecentFileCount)
            break;
        // The comparison is exact, so a path that differs only in letter case stays as a separate
        // entry.
        if (!entry.isEmpty() && entry != file)
            out << entry;
    }
    return out;
}

QString RecentFileCaption(int i, const QString& path)
{
    return path.isEmpty() ? QString() : QStringLiteral("&%1 %2").arg(i + 1).arg(path);
}

QStringList RecentFilesRead()
{
    QStringList files;
    for (long i = 0; i < kRecentFileCount; ++i)
        files << INIValueGet(kSettingRecentFiles, i).ToString();
    return files;
}

bool RecentFilesWrite(const QStringList& files)
{
    bool ok = true;
    // The write stands left of "&& ok" so that the remaining elements are still written after one
    // fails.
    for (long i = 0; i < kRecentFileCount; ++i)
        ok = INIValueSet(kSettingRecentFiles, i < files.size() ? files[static_cast<int>(i)] : QString(), i) && ok;
    return ok;
}
