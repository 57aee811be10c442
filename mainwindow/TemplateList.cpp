/*
 * Lists a folder's files that have a given extension, with name, size and date already formatted
 * for display.
 */
#include "TemplateList.h"

#include "basVelquor.h"
#include "clsUtilix.h"

#include <QLocale>

QVector<TemplateListItem> TemplateListRead(const QString& folder, const QString& extension)
{
    QVector<TemplateListItem> items;
    clsUtilix& utx = Utilix();
    const UtxFilesRef files = utx.FilList(folder);
    // A null listing gives an empty result, the same as a folder without matching files.
    if (!files)
        return items;
    for (const UtxFileRef& file : *files) {
        if (utx.FilType(file->Name()).toUpper() != extension.toUpper())
            continue;
        items.append({utx.FilName(file->Name(), true), utx.FormatFileSizes(file->Size()),
                      QLocale::system().toString(file->DateLastModified(), QLocale::ShortFormat)});
    }
    return items;
}
