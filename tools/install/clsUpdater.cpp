/*
 * Installs a package in steps: the manifest is verified, files get their targets from the table,
 * copies are staged in a temporary folder inside the program folder, and only then are they
 * renamed into place. Run drives this and hands one RunState along, which collects the planned
 * files, finished steps and new folders. On failure restore undoes what RunState records, and it
 * must do so before the stage folder is dropped, because the replaced files wait there. Run works
 * on m_programFolder and does not itself call ProgramRunning.
 */
#include "clsUpdater.h"

#include "InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

namespace {

// lstat also sees a link whose target is gone, which QFileInfo::exists reports as absent; such a
// link has to be moved aside like a file.
bool pathPresent(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

// One package file and where it goes.
struct clsUpdater::Planned {
    UpdateManifestEntry Entry;
    QString Target;
    bool KeepOld = false;
    QString Staged;
    QString OldCopy; // staged copy of the installed file, for KeepOld
};

// One step done in the program folder, undone in reverse order on failure.
struct clsUpdater::Placed {
    QString Target;
    QString MovedAside; // where the file it replaced went; empty when there was none
};

struct clsUpdater::RunState {
    LineSink Sink;
    std::function<void()> Yield;
    clsUpdateManifest Manifest;
    QVector<Planned> Files;
    QStringList Folders; // the rows' target folders, made even for a row without files
    std::unique_ptr<QTemporaryDir> Stage;
    QVector<Placed> Done;
    QStringList MadeFolders;
    // Only counts up, so replaced files of equal name from different folders get different names
    // in "aside".
    int AsideCount = 0;
    void line(const QString& text, long colour = ColourStep) const
    {
        if (Sink)
            Sink(text, colour);
    }
};

clsUpdater::clsUpdater(const QString& installFolder) : m_installFolder(QDir::cleanPath(installFolder)) {}

QString clsUpdater::PackageFolder() const { return QDir(m_installFolder).filePath(UPPackageFolderName()); }

UpdateVersion clsUpdater::PackageVersion() const
{
    return vq::ProgramFileVersionRead(QDir(PackageFolder()).filePath(UPProgramFileName()));
}

// Shows only that the package's program file has a readable version; the manifest is not checked
// until Run.
bool clsUpdater::PackageFound() const { return PackageVersion().Valid; }

bool clsUpdater::ProgramFolderConfirmed(const QString& folder)
{
    return !folder.isEmpty() && vq::ProgramFileVersionRead(QDir(folder).filePath(UPProgramFileName())).Valid;
}

QString clsUpdater::ProgramFolderLocate(const QString& argument) const
{
    // The given folder wins over Install's own, and an empty argument is passed over. An empty
    // result means that neither holds the program.
    for (const QString& folder : {argument, m_installFolder})
        if (ProgramFolderConfirmed(folder))
            return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return {};
}

UpdateVersion clsUpdater::InstalledVersion() const
{
    return vq::ProgramFileVersionRead(QDir(m_programFolder).filePath(UPProgramFileName()));
}

// Installed 5.1.07 against package 5.2.00 gives -1, an upgrade.
int clsUpdater::InstalledCompared() const { return UPVersionCompare(InstalledVersion(), PackageVersion()); }

bool clsUpdater::ProgramRunning() { return vq::InstanceRunning(); }

// rename(2) does not fall back to copying, so it fails across file systems; staging inside the
// program folder normally keeps both paths on the same one.
bool clsUpdater::renameFile(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool clsUpdater::Run(const LineSink& sink, const std::function<void()>& yield)
{
    RunState run;
    run.Sink = sink;
    run.Yield = yield;
    bool ok = false;
    if (!run.Manifest.Verify(PackageFolder()))
        run.line(run.Manifest.ErrorText(), ColourFailure);
    else if (plan(run) && stage(run))
        ok = apply(run);
    // After a refused manifest or plan nothing is recorded, and restore returns without a message.
    if (!ok)
        restore(run);
    // After a success this deletes the replaced files for good; those of KeepOld rows survive as
    // .bak.
    run.Stage.reset();
    if (ok)
        run.line(QStringLiteral("Update performed successfully."), ColourSuccess);
    else
        run.line(QStringLiteral("Errors occurred during update."), ColourFailure);
    return ok;
}

// Every file of every row with its target; a missing package folder fails the run here,
// before the program folder changes.
bool clsUpdater::plan(RunState& run)
{
    const QDir program(m_programFolder);
    if (m_programFolder.isEmpty() || !QFileInfo(m_programFolder).isDir()) {
        run.line(QStringLiteral("Folder Not Found: ") + m_programFolder, ColourFailure);
        return false;
    }
    bool ok = true;
    for (const UpdateFileRow& row : UPUpdateFiles()) {
        const QString targetFolder =
            row.Target.isEmpty() ? m_programFolder : QDir::cleanPath(m_programFolder + row.Target);
        const QString source = UPRowPackagePath(row);
        if (!run.Folders.contains(targetFolder))
            run.Folders.append(targetFolder);
        QVector<const UpdateManifestEntry*> files;
        if (UPRowIsFolder(row)) {
            const QString folder = QDir(PackageFolder()).filePath(source);
            if (!QFileInfo(folder).isDir()) {
                run.line(QStringLiteral("Folder Not Found: ") + folder, ColourFailure);
                // Goes on with the other rows, so one run reports every missing folder.
                ok = false;
                continue;
            }
            // Takes only files directly in the folder: "Form Designs/a.txt" has the path "Form
            // Designs", while "Form Designs/Old/a.txt" has "Form Designs/Old" and is not planned.
            for (const UpdateManifestEntry& e : run.Manifest.Entries())
                if (QFileInfo(e.Path).path() == source)
                    files.append(&e);
        } else if (const UpdateManifestEntry* e = run.Manifest.Find(source)) {
            files.append(e);
        }
        // A single-file row without a manifest entry leaves `files` empty and installs nothing,
        // without an error.
        for (const UpdateManifestEntry* e : files)
            run.Files.append({*e, QDir(targetFolder).filePath(QFileInfo(e->Path).fileName()), row.KeepOld, {}, {}});
    }
    return ok;
}

// Copies every file into the stage folder and checks the copy again, so what is put in place
// is exactly what was verified.
bool clsUpdater::stage(RunState& run)
{
    // Making this folder doubles as the test for write access. As full copies are staged here, a
    // full disk shows up before an installed file is moved.
    run.Stage = std::make_unique<QTemporaryDir>(QDir(m_programFolder).filePath(QStringLiteral(".Velquor Update-XXXXXX")));
    if (!run.Stage->isValid()) {
        run.line(QStringLiteral("Program folder is not writable: ") + m_programFolder, ColourFailure);
        return false;
    }
    const QDir stage(run.Stage->path());
    for (int n = 0; n < run.Files.size(); ++n) {
        Planned& file = run.Files[n];
        // Numbers keep files of equal name from different package folders apart: file 3 is staged
        // as "3" and its old copy as "3.old".
        file.Staged = stage.filePath(QString::number(n));
        const QString source = QDir(PackageFolder()).filePath(file.Entry.Path);
        // Only the nine permission bits are applied; setuid, setgid and sticky bits from the
        // manifest are dropped.
        if (!QFile::copy(source, file.Staged) ||
            ::chmod(QFile::encodeName(file.Staged).constData(), mode_t(file.Entry.Mode & 0777)) != 0) {
            run.line(QStringLiteral("Copying file: ") + QFileInfo(source).fileName(), ColourStep);
            run.line(QStringLiteral("Action failed."), ColourFailure);
            return false;
        }
        if (clsUpdateManifest::FileSha256(file.Staged) != file.Entry.Sha256) {
            run.line(QStringLiteral("Update refused, changed file: ") + file.Entry.Path, ColourFailure);
            return false;
        }
        // Copied rather than moved, so the installed file stays in place until apply replaces it.
        if (file.KeepOld && QFileInfo(file.Target).isFile()) {
            file.OldCopy = stage.filePath(QString::number(n) + QStringLiteral(".old"));
            if (!QFile::copy(file.Target, file.OldCopy)) {
                run.line(QStringLiteral("Backing up file: ") + QFileInfo(file.Target).fileName(), ColourStep);
                run.line(QStringLiteral("Action failed."), ColourFailure);
                return false;
            }
        }
    }
    // rename does not create folders, so place needs this one to exist.
    return QDir().mkpath(stage.filePath(QStringLiteral("aside")));
}

bool clsUpdater::apply(RunState& run)
{
    // The result is not used: a folder that could not be made matters only if a file goes there,
    // and the check below then reports it.
    for (const QString& folder : run.Folders)
        targetFolderMake(run, folder);
    for (const Planned& file : run.Files) {
        if (run.Yield)
            run.Yield();
        const QString name = QFileInfo(file.Target).fileName();
        if (!QFileInfo(QFileInfo(file.Target).path()).isDir()) {
            run.line(QStringLiteral("Copying file: ") + name);
            run.line(QStringLiteral("Action failed (Target Folder Not Found)."), ColourFailure);
            return false;
        }
        // The .bak is placed as a step of its own, so an older .bak is moved aside first and comes
        // back if the run is undone.
        if (!file.OldCopy.isEmpty()) {
            run.line(QStringLiteral("Backing up file: ") + name);
            if (!place(run, file.OldCopy, file.Target + QStringLiteral(".bak"))) {
                run.line(QStringLiteral("Action failed."), ColourFailure);
                return false;
            }
        }
        run.line(QStringLiteral("Copying file: ") + name);
        if (!place(run, file.Staged, file.Target)) {
            run.line(QStringLiteral("Action failed."), ColourFailure);
            return false;
        }
        run.line(QStringLiteral("Action complete."));
    }
    return true;
}

// Creates the target folder when it is missing and its parent exists.
bool clsUpdater::targetFolderMake(RunState& run, const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    // mkdir makes one level only: "Data/Default/Templates" is not made when "Data/Default" is
    // missing.
    if (!QFileInfo(QFileInfo(folder).path()).isDir() || !QDir().mkdir(folder))
        return false;
    run.MadeFolders.append(folder);
    return true;
}

bool clsUpdater::place(RunState& run, const QString& staged, const QString& target)
{
    Placed step{target, {}};
    if (pathPresent(target)) {
        // A real folder in the way is refused, while a link to a folder is moved aside as a link.
        if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
            return false;
        step.MovedAside = QDir(run.Stage->path()).filePath(QStringLiteral("aside/%1").arg(run.AsideCount++));
        if (!renameFile(target, step.MovedAside))
            return false;
    }
    if (!renameFile(staged, target)) {
        // This step is not in Done yet, so restore would not know of it; the old file has to be
        // put back here.
        if (!step.MovedAside.isEmpty() && !renameFile(step.MovedAside, target))
            run.line(QStringLiteral("Could not restore file: ") + target, ColourFailure);
        return false;
    }
    run.Done.append(step);
    return true;
}

// Undoes every step in reverse: new files go, files moved aside come back, new folders go.
void clsUpdater::restore(RunState& run)
{
    if (run.Done.isEmpty() && run.MadeFolders.isEmpty())
        return;
    run.line(QStringLiteral("Restoring the previous program files."));
    bool whole = true;
    for (auto it = run.Done.crbegin(); it != run.Done.crend(); ++it) {
        const bool removed = QFile::remove(it->Target);
        // When the new file cannot be removed, the rename is skipped and the old file stays in the
        // stage folder.
        if (!removed || (!it->MovedAside.isEmpty() && !renameFile(it->MovedAside, it->Target))) {
            run.line(QStringLiteral("Could not restore file: ") + it->Target, ColourFailure);
            whole = false;
        }
    }
    if (!whole && run.Stage) {
        // The files moved aside are the only copies left: keep them for the user.
        run.Stage->setAutoRemove(false);
        run.line(QStringLiteral("The previous files are kept in: ") + run.Stage->path(), ColourFailure);
    }
    // Comes after the files because rmdir removes empty folders only; a folder that still holds
    // something stays.
    for (auto it = run.MadeFolders.crbegin(); it != run.MadeFolders.crend(); ++it)
        QDir().rmdir(*it);
    run.Done.clear();
    run.MadeFolders.clear();
}
