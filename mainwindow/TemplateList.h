#pragma once
// The software templates a user can choose from: the files of the Templates folder whose
// extension is the template extension, whatever its case, with their sizes and dates as the
// template selection lists them.

#include <QString>
#include <QVector>

struct TemplateListItem {
    QString Name;     // the file name without its extension
    QString Size;     // as clsUtilix FormatFileSizes writes it
    QString Modified; // the last change, in the system's short date and time
};

// The templates of `folder` in the order the folder lists them; none when it holds none.
QVector<TemplateListItem> TemplateListRead(const QString& folder, const QString& extension);
