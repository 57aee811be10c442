/*
 * Builds a kit by running the update table backwards: for each row it takes the file or folder
 * from the installed program and lays it down at the row's package path. The manifest is written
 * after these copies because it lists what it finds on disk. Install goes beside the package and
 * so is not in the manifest. The first failure ends the work and leaves what was already copied.
 */
#include "basUpdatePackage.h"

#include "basUpdateFiles.h"
#include "clsUpdateManifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

bool copyInto(const QString& from, const QString& folder, QString& error)
{
    const QString to = QDir(folder).filePath(QFileInfo(from).fileName());
    // QFile::copy does not overwrite, so an earlier file of that name has to go first.
    QFile::remove(to);
    if (QFile::copy(from, to))
        return true;
    error = QStringLiteral("cannot copy ") + from + QStringLiteral(" to ") + folder;
    return false;
}

// The installed folder a row's files come from.
QString installedFolder(const QString& programFolder, const UpdateFileRow& row)
{
    return row.Target.isEmpty() ? programFolder : QDir::cleanPath(programFolder + row.Target);
}

} // namespace

bool UPPackageMake(const QString& programFolder, const QString& kitFolder, const QString& installProgram,
                   QString& error)
{
    const QDir kit(kitFolder);
    const QString package = kit.filePath(UPPackageFolderName());
    // Checked before the old package is deleted, so a wrong program folder leaves that package as
    // it was.
    if (!QFileInfo(QDir(programFolder).filePath(UPProgramFileName())).isFile()) {
        error = QStringLiteral("no program in ") + programFolder;
        return false;
    }
    QDir(package).removeRecursively();
    if (!QDir().mkpath(package)) {
        error = QStringLiteral("cannot make ") + package;
        return false;
    }
    // Names that single-file rows take from a folder, so a folder row beside them leaves them.
    QSet<QString> single;
    // Example: libKestrin.so matches the Libraries pattern "lib*.so" but has a row of its own, so
    // its path in this set keeps it from being packed twice.
    for (const UpdateFileRow& row : UPUpdateFiles())
        if (!UPRowIsFolder(row))
            single.insert(QDir(installedFolder(programFolder, row)).filePath(QFileInfo(UPRowPackagePath(row)).fileName()));
    for (const UpdateFileRow& row : UPUpdateFiles()) {
        const QString from = installedFolder(programFolder, row);
        const QString path = UPRowPackagePath(row);
        if (!UPRowIsFolder(row)) {
            const QString file = QDir(from).filePath(QFileInfo(path).fileName());
            // A listed file that is not installed is left out without an error.
            if (QFileInfo(file).isFile() && !copyInto(file, package, error))
                return false;
            continue;
        }
        const QString to = QDir(package).filePath(path);
        // Made even when nothing matches, since clsUpdater::plan refuses a package that lacks a
        // folder row's folder.
        QDir().mkpath(to);
        for (const QFileInfo& file : QDir(from).entryInfoList({row.PackPattern}, QDir::Files | QDir::Hidden, QDir::Name))
            if (!single.contains(file.filePath()) && !copyInto(file.filePath(), to, error))
                return false;
    }
    clsUpdateManifest manifest;
    if (!manifest.Write(package)) {
        error = manifest.ErrorText();
        return false;
    }
    const QString install = kit.filePath(QStringLiteral("Install"));
    QFile::remove(install);
    if (!QFile::copy(installProgram, install)) {
        error = QStringLiteral("cannot copy ") + installProgram;
        return false;
    }
    return true;
}
