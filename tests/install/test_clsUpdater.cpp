// The update run on the package the build made: it puts the whole package in place or leaves
// the program folder exactly as it was.
#include "UpdateKitSupport.h"
#include "InstanceLock.h"
#include "basUpdateFiles.h"
#include "clsUpdater.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using Lines = QVector<QPair<QString, long>>;

class UpdaterTest : public updatekit::KitTest {
protected:
    bool run(clsUpdater& updater)
    {
        // Cleared on each run, so a test that runs several times judges only the lines of the
        // latest one.
        lines.clear();
        updater.SetProgramFolder(program);
        return updater.Run([this](const QString& text, long colour) { lines.append({text, colour}); });
    }
    bool run()
    {
        // The updater is made anew from the current `kit`, so a test may assign another package
        // folder and call run() again.
        clsUpdater updater(kit);
        return run(updater);
    }
    bool hasLine(const QString& text, long colour) const { return lines.contains({text, colour}); }
    QString allLines() const
    {
        QStringList out;
        for (const auto& l : lines)
            out << QString::number(l.second) + " " + l.first;
        return out.join("\n");
    }
    Lines lines;
};

TEST_F(UpdaterTest, TheBuiltPackageUpdatesAnOlderProgramFolder)
{
    clsUpdater updater(kit);
    ASSERT_TRUE(updater.PackageFound());
    updater.SetProgramFolder(program);
    EXPECT_EQ(updater.InstalledCompared(), -1);

    ASSERT_TRUE(run(updater)) << allLines().toStdString();
    EXPECT_EQ(lines.last(), qMakePair(QString("Update performed successfully."), 49152L));
    EXPECT_TRUE(hasLine("Copying file: Velquor", 0));
    EXPECT_TRUE(hasLine("Copying file: libvqcore.so", 0));

    // Every package file is in its place, byte for byte, with its mode.
    const auto installed = [&](const QString& rel) {
        // "Libraries/" is ten characters long, so Libraries/libvqcore.so is expected as
        // libvqcore.so directly in the program folder.
        if (rel.startsWith("Libraries/"))
            return inProgram(rel.mid(10));
        if (rel.startsWith("Form Designs/") || rel.startsWith("Templates/"))
            return inProgram("Data/Default/" + rel);
        // Single files with a row in the updater's own table go to that row's target. The first
        // character of Target is dropped to make the path relative to the program folder; a file
        // without a row keeps its package path.
        for (const UpdateFileRow& row : UPUpdateFiles())
            if (!UPRowIsFolder(row) && UPRowPackagePath(row) == rel)
                return inProgram(row.Target.mid(1) + rel);
        return inProgram(rel);
    };
    clsUpdateManifest manifest;
    ASSERT_TRUE(manifest.Read(updatekit::Package(kit)));
    // These lookups guard the loop below, which would pass without checking a thing if the
    // manifest had no entries.
    ASSERT_TRUE(manifest.Find("Velquor"));
    ASSERT_TRUE(manifest.Find("libUtilix.so"));
    ASSERT_TRUE(manifest.Find("Libraries/libvqcore.so"));
    for (const UpdateManifestEntry& e : manifest.Entries()) {
        EXPECT_EQ(vqtest::ReadFile(installed(e.Path)), vqtest::ReadFile(pkg(e.Path))) << e.Path.toStdString();
        // Qt keeps the rights of owner, current user, group and others in one hex digit each, so
        // 0x7777 compares read, write and execute for all four.
        EXPECT_EQ(int(QFileInfo(installed(e.Path)).permissions() & 0x7777), int(QFileInfo(pkg(e.Path)).permissions() & 0x7777))
            << e.Path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(inProgram("Data/Default/Form Designs")).isDir()) << "missing target folders are made";
    EXPECT_EQ(vqtest::ReadFile(inProgram("Data/Velquor.ini")), "[Main]\nVersion ID=4.9.3\n")
        << "files the package does not hold stay";
    updater.SetProgramFolder(program);
    EXPECT_EQ(updater.InstalledCompared(), 0);
    // The stage folder's name begins with a dot, so the listing has to include hidden entries or
    // this check could not fail.
    for (const QString& name : QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_FALSE(name.startsWith(".Velquor Update")) << "stage folder left behind: " << name.toStdString();
}

TEST_F(UpdaterTest, PageLayoutsTheUserMayHaveEditedAreKeptBeforeTheyAreReplaced)
{
    // The old program folder has a PPVL.ini but no PPVP.ini, so the two files cover replacing with
    // a backup and plain adding.
    ASSERT_TRUE(updatekit::AddToPackage(kit, "PPVL.ini", "[Layout]\nfactory=1\n"));
    ASSERT_TRUE(updatekit::AddToPackage(kit, "PPVP.ini", "[Layout]\nportrait=1\n"));
    ASSERT_TRUE(run()) << allLines().toStdString();
    EXPECT_EQ(vqtest::ReadFile(inProgram("Data/PPVL.ini")), "[Layout]\nfactory=1\n");
    EXPECT_EQ(vqtest::ReadFile(inProgram("Data/PPVL.ini.bak")), "[Layout]\nedited=by the user\n");
    EXPECT_EQ(vqtest::ReadFile(inProgram("Data/PPVP.ini")), "[Layout]\nportrait=1\n");
    EXPECT_FALSE(QFileInfo::exists(inProgram("Data/PPVP.ini.bak"))) << "nothing was there to keep";
    EXPECT_TRUE(hasLine("Backing up file: PPVL.ini", 0));
}

TEST_F(UpdaterTest, ADamagedOrUnsafePackageIsRefusedBeforeAnythingChanges)
{
    struct Case {
        const char* name;
        std::function<bool(const QString& kit)> spoil;
        const char* line;
    };
    const auto pkgOf = [](const QString& k, const char* rel) { return QDir(updatekit::Package(k)).filePath(rel); };
    const Case cases[] = {
        {"tampered file",
         [&](const QString& k) {
             // One byte is overwritten in place at offset 100. The size stays the same, so the
             // size in the manifest cannot give the change away; the hash has to.
             QFile f(pkgOf(k, "Libraries/libvqcore.so"));
             if (!f.open(QIODevice::ReadWrite) || !f.seek(100))
                 return false;
             return f.write("X") == 1;
         },
         "Update refused, changed file: Libraries/libvqcore.so"},
        {"parent entry", [](const QString& k) { return updatekit::AddToPackage(k, "../x", "escape"); },
         "Update refused, unsafe path in manifest: ../x"},
        {"absolute entry",
         [](const QString& k) {
             // The line is appended by hand because AddToPackage would join the path with
             // QDir::filePath, which returns an absolute path unchanged, and would then try to
             // write to /etc/passwd itself. Mode, size and a 64-digit hash are well formed, which
             // leaves the path as the reason to refuse.
             QFile m(QDir(updatekit::Package(k)).filePath("MANIFEST"));
             return m.open(QIODevice::Append) &&
                    m.write("0644\t1\t" + QByteArray(64, 'a') + "\t/etc/passwd\n") > 0;
         },
         "Update refused, unsafe path in manifest: /etc/passwd"},
        {"symbolic link",
         [&](const QString& k) {
             // This link is not in the manifest either, yet the expected line names the link and
             // not the unlisted file.
             return ::symlink("/etc/passwd", QFile::encodeName(pkgOf(k, "Libraries/libvqextra.so")).constData()) == 0;
         },
         "Update refused, symbolic link: Libraries/libvqextra.so"},
        {"listed file made a link",
         [&](const QString& k) {
             // Here the name is listed, but a link has taken the place of the regular file. It
             // must be reported as a link, not as a changed file.
             const QByteArray path = QFile::encodeName(pkgOf(k, "libUtilix.so"));
             return ::unlink(path.constData()) == 0 && ::symlink("/etc/passwd", path.constData()) == 0;
         },
         "Update refused, symbolic link: libUtilix.so"},
        {"extra file", [&](const QString& k) { return vqtest::WriteFile(pkgOf(k, "Templates/extra.VQT"), "x"); },
         "Update refused, file not in manifest: Templates/extra.VQT"},
        {"missing file", [&](const QString& k) { return QFile::remove(pkgOf(k, "libPictavo.so")); },
         "Update refused, missing file: libPictavo.so"},
        {"changed mode", [&](const QString& k) { return ::chmod(QFile::encodeName(pkgOf(k, "Velquor")).constData(), 04755) == 0; },
         "Update refused, changed file mode: Velquor"},
    };
    // One snapshot serves all cases, since none of them may change the program folder.
    const auto before = updatekit::Snapshot(program);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own copy (kit1, kit2 and so on), so the damage of one cannot cause
        // the refusal of the next. The copy goes into the fixture's `kit` because run() reads it
        // from there.
        kit = updatekit::Kit(QDir(vqtest::SandboxFolder()).filePath(QString("kit%1").arg(++n)));
        ASSERT_TRUE(c.spoil(kit));
        EXPECT_FALSE(run());
        EXPECT_TRUE(hasLine(c.line, 255)) << allLines().toStdString();
        EXPECT_EQ(lines.last(), qMakePair(QString("Errors occurred during update."), 255L));
        EXPECT_FALSE(hasLine("Copying file: Velquor", 0));
        EXPECT_EQ(updatekit::Snapshot(program), before);
    }
}

TEST_F(UpdaterTest, AMissingPackageFolderIsNamedAndNothingChanges)
{
    // The folder goes and so do its lines in the manifest: the package is consistent, only short.
    ASSERT_TRUE(QDir(pkg("Templates")).removeRecursively());
    QByteArray manifest;
    // The tab in front ties the match to the start of the path field, so only entries inside the
    // Templates folder are dropped.
    for (const QByteArray& line : vqtest::ReadFile(pkg("MANIFEST")).split('\n'))
        if (!line.isEmpty() && !line.contains("\tTemplates/"))
            manifest += line + '\n';
    ASSERT_TRUE(vqtest::WriteFile(pkg("MANIFEST"), manifest));
    const auto before = updatekit::Snapshot(program);
    EXPECT_FALSE(run());
    EXPECT_TRUE(hasLine("Folder Not Found: " + pkg("Templates"), 255)) << allLines().toStdString();
    EXPECT_EQ(lines.last(), qMakePair(QString("Errors occurred during update."), 255L));
    EXPECT_EQ(updatekit::Snapshot(program), before);
}

// Fails the n-th rename: the update stops there and undoes what it did.
class FailingUpdater : public clsUpdater {
public:
    // With `failAt` 0 no rename fails, because the count is already 1 at the first comparison; the
    // object then only counts.
    FailingUpdater(const QString& kit, int failAt) : clsUpdater(kit), m_failAt(failAt) {}
    int Renames = 0;

protected:
    bool renameFile(const QString& from, const QString& to) override
    {
        // Only the one call whose number matches fails. Later calls go through again, including
        // any made while undoing.
        if (++Renames == m_failAt)
            return false;
        return clsUpdater::renameFile(from, to);
    }

private:
    int m_failAt;
};

TEST_F(UpdaterTest, AFailureHalfWayLeavesTheOldProgramFolderByteIdentical)
{
    // The added layout replaces the one the user edited, so the steps to be undone include its
    // backup.
    ASSERT_TRUE(updatekit::AddToPackage(kit, "PPVL.ini", "[Layout]\nfactory=1\n"));
    // This run really updates the folder; its count tells the loop below where the middle and the
    // last rename are.
    FailingUpdater counting(kit, 0);
    ASSERT_TRUE(run(counting));
    const int renames = counting.Renames;
    // More than ten renames keep the first, middle and last apart: 24, for example, would give 1,
    // 12 and 24.
    ASSERT_GT(renames, 10);

    for (int failAt : {1, renames / 2, renames}) {
        SCOPED_TRACE(failAt);
        // The counting run has left an updated folder here, so every round starts from a newly
        // built old one.
        ASSERT_TRUE(QDir(program).removeRecursively());
        updatekit::OldProgram(program);
        const auto before = updatekit::Snapshot(program);
        FailingUpdater failing(kit, failAt);
        EXPECT_FALSE(run(failing));
        EXPECT_TRUE(hasLine("Action failed.", 255)) << allLines().toStdString();
        EXPECT_EQ(lines.last(), qMakePair(QString("Errors occurred during update."), 255L));
        // The snapshot holds paths, modes and file bytes, so a leftover file or a changed mode
        // fails as well as changed contents. File times are not compared.
        EXPECT_EQ(updatekit::Snapshot(program), before);
    }
}

TEST_F(UpdaterTest, TheProgramFolderIsTheArgumentOrInstallsOwnFolderWhenItHoldsTheProgram)
{
    const QString other = QDir(vqtest::SandboxFolder()).filePath("not a program");
    QDir().mkpath(other);
    clsUpdater fromKit(kit);
    EXPECT_EQ(fromKit.ProgramFolderLocate(program), program);
    EXPECT_EQ(fromKit.ProgramFolderLocate(other), "");
    EXPECT_EQ(fromKit.ProgramFolderLocate(""), "");

    // An updater made on the program folder falls back to that folder when the argument is empty
    // or holds no program. The one made on the kit has no such fallback and gives an empty string.
    clsUpdater besideProgram(program); // Install inside the program folder
    EXPECT_EQ(besideProgram.ProgramFolderLocate(""), program);
    EXPECT_EQ(besideProgram.ProgramFolderLocate(other), program);
    EXPECT_FALSE(besideProgram.PackageFound());
}

TEST(UpdaterProgramCheck, SeesARunningProgramThroughItsLock)
{
    EXPECT_FALSE(clsUpdater::ProgramRunning());
    {
        vq::InstanceLock running;
        ASSERT_TRUE(running.Hold());
        EXPECT_TRUE(clsUpdater::ProgramRunning());
        // Both locks are held at the same time, so the lock does not keep a second copy of the
        // program from starting; it only shows that one is there.
        vq::InstanceLock second; // another copy of the program
        EXPECT_TRUE(second.Hold());
    }
    // Both locks ended with the block, and the answer must go back to false.
    EXPECT_FALSE(clsUpdater::ProgramRunning());
}

} // namespace
