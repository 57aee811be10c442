/*
 * Lists a folder's files of one extension and turns such a list into a fixed-size set of menu
 * entries, in which unused places are hidden rather than left out.
 */
#include "FormDesignsMenu.h"

#include "MainMenuTable.h"

#include <QDir>
#include <QFileInfo>

QStringList FormDesignFiles(const QString& folder, const QString& extension)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : entries)
        if (info.suffix().toUpper() == extension.toUpper())
            files << info.filePath();
    return files;
}

std::vector<FormDesignMenuEntry> FormDesignsMenuEntries(const QStringList& files, const QString& current)
{
    std::vector<FormDesignMenuEntry> entries(kFormDesignMore + 1);
    entries[kFormDesignSeparator] = {QStringLiteral("-"), QString(), true, false};
    entries[kFormDesignMore] = {QStringLiteral("&More..."), QString(), true, false};
    int filled = 0;
    for (const QString& file : files) {
        if (filled == kFormDesignSlots)
            return entries; // a 21st design: "&More..." stays
        FormDesignMenuEntry& e = entries[static_cast<std::size_t>(filled++)];
        e.tag = file;
        e.caption = QFileInfo(file).completeBaseName();
        e.visible = true;
        // The caption has no folder and no last suffix, so `current` must be given the same way;
        // case counts here.
        e.checked = e.caption == current;
    }
    int firstEmpty = filled;
    if (filled == 0) {
        entries[0] = {kNoFormDesigns, QString(), true, false};
        firstEmpty = 1;
    }
    // Hides what follows the last used entry, separator and "&More..." included: 3 files hide
    // entries 3 to 21, exactly 20 files hide only 20 and 21.
    for (int i = firstEmpty; i <= kFormDesignMore; ++i) {
        entries[static_cast<std::size_t>(i)].visible = false;
        entries[static_cast<std::size_t>(i)].tag.clear();
    }
    return entries;
}
