#pragma once
// The update-file table: what Install copies from its package folder "Velquor Update" into
// the program folder, in order. Sources are relative to Install's own folder; targets are
// relative to the program folder, "/" meaning the folder itself. A source ending in "/*"
// stands for every file directly in that package folder.

#include <QString>
#include <QVector>

struct UpdateFileRow {
    QString Source;
    QString Target;
    // For a folder source whose target holds other files too: the names the package takes
    // from an installed folder (the program's own libraries beside the program).
    QString PackPattern = QStringLiteral("*");
    // The installed file is kept as <name>.bak before it is replaced (files a user edits).
    bool KeepOld = false;
};

// The package folder's name beside Install.
QString UPPackageFolderName();
// The program file's name (row 0, installed into the program folder itself).
QString UPProgramFileName();

const QVector<UpdateFileRow>& UPUpdateFiles();

// True when the row's source is a whole package folder.
bool UPRowIsFolder(const UpdateFileRow& row);
// The row's source relative to the package folder: "Velquor", "Form Designs".
QString UPRowPackagePath(const UpdateFileRow& row);
