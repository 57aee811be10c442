/*
 * Holds the table that the package maker and the updater both walk, so packing and installing
 * agree on which files belong to an update and where they go. It is built on first use and then
 * shared by reference. Two helpers tell whether a row means one file or a whole folder, and give
 * its path inside the package.
 */
#include "basUpdateFiles.h"

QString UPPackageFolderName() { return QStringLiteral("Velquor Update"); }
QString UPProgramFileName() { return QStringLiteral("Velquor"); }

const QVector<UpdateFileRow>& UPUpdateFiles()
{
    static const QVector<UpdateFileRow> rows = [] {
        // Must stay equal to "/" + UPPackageFolderName() + "/", because UPRowPackagePath cuts this
        // prefix off by its length alone.
        const QString p = QStringLiteral("/Velquor Update/");
        QVector<UpdateFileRow> r;
        r.append({p + QStringLiteral("Velquor"), QString()});
        r.append({p + QStringLiteral("License Agreement.rtf"), QStringLiteral("/")});
        r.append({p + QStringLiteral("Velquor.chm"), QStringLiteral("/")});
        r.append({p + QStringLiteral("libKestrin.so"), QStringLiteral("/")});
        r.append({p + QStringLiteral("libUtilix.so"), QStringLiteral("/")});
        r.append({p + QStringLiteral("libPictavo.so"), QStringLiteral("/")});
        r.append({p + QStringLiteral("Form Designs/*"), QStringLiteral("/Data/Default/Form Designs/")});
        r.append({p + QStringLiteral("Templates/*"), QStringLiteral("/Data/Default/Templates/")});
        for (const char* name : {"OK.jpg", "Reject.jpg", "Unknown.jpg"})
            r.append({p + QLatin1String(name), QStringLiteral("/Data/")});
        for (const char* name : {"PPVL.ini", "PPVP.ini"})
            r.append({p + QLatin1String(name), QStringLiteral("/Data/"), QStringLiteral("*"), true});
        // The program's own libraries and the registration helper of Utilix sit beside the program.
        r.append({p + QStringLiteral("Libraries/*"), QStringLiteral("/"), QStringLiteral("lib*.so")});
        r.append({p + QStringLiteral("utxregister"), QStringLiteral("/")});
        return r;
    }();
    return rows;
}

bool UPRowIsFolder(const UpdateFileRow& row) { return row.Source.endsWith(QLatin1String("/*")); }

QString UPRowPackagePath(const UpdateFileRow& row)
{
    QString path = row.Source.mid(UPPackageFolderName().size() + 2);
    if (UPRowIsFolder(row))
        path.chop(2);
    return path;
}
