#pragma once
// The Form Designs menu: up to 20 form designs of the folder in use, the current one checked,
// then "-" and "&More..." when the folder holds more than 20.

#include <QString>
#include <QStringList>

#include <vector>

struct FormDesignMenuEntry {
    QString caption;
    QString tag;      // the file's path
    bool visible = false;
    bool checked = false;
};

inline const QString kNoFormDesigns = QStringLiteral("No Form Designs");

// The form-design files of the folder (extension, upper-cased, equal to `extension`), sorted by
// name as the folder lists them.
QStringList FormDesignFiles(const QString& folder, const QString& extension);
// The 22 menu entries (0..19 designs, 20 the separator, 21 "&More...") for those files.
std::vector<FormDesignMenuEntry> FormDesignsMenuEntries(const QStringList& files, const QString& current);
