// The built program run as a user starts it: an installed copy in its own folder, closed
// through the test aid VQ_CLOSE_AFTER_START, must write its main settings and exit with 0.
#include "SessionFileRecords.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// Copies the built program and its data folders into `folder` (the libraries are found
// through the program's run path).
bool installCopy(const QString& folder)
{
    // QStringLiteral needs a literal at compile time, so VQ_VELQUOR_EXE has to expand to a quoted
    // path.
    const QString exe = QStringLiteral(VQ_VELQUOR_EXE);
    const QString bin = QFileInfo(exe).absolutePath();
    QDir().mkpath(folder);
    // QFile::copy refuses to overwrite an existing file, so each test needs a folder of its own; a
    // second copy into the same folder returns false here.
    if (!QFile::copy(exe, QDir(folder).filePath("Velquor")))
        return false;
    for (const char* sub : {"Data", "Demo Files"}) {
        const QDir source(QDir(bin).filePath(sub));
        const QDir target(QDir(folder).filePath(sub));
        // The iterator yields folders as well as files, so empty folders are copied too and nested
        // ones are created by mkpath before files go into them.
        QDirIterator it(source.path(), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QDir().mkpath(target.path());
        while (it.hasNext()) {
            const QString from = it.next();
            // The path below the source folder is kept: bin/Data/Default/x.ini is relative
            // "Default/x.ini" and lands in folder/Data/Default/x.ini.
            const QString to = target.filePath(source.relativeFilePath(from));
            if (it.fileInfo().isDir())
                QDir().mkpath(to);
            else if (!QFile::copy(from, to))
                return false;
        }
    }
    return true;
}

// The defaults describe a failed run, so a result that was never filled in cannot pass for exit
// code 0.
struct ProgramRun {
    int exitCode = -1;
    bool finished = false;
    QString err;
};

// Starts the installed copy and waits for its end. The two test variables go in first, then the
// names in `unset` are removed, then the "NAME=value" pairs in `set` are added, so a caller can
// take away even the offscreen platform and `set` has the last word.
ProgramRun runProgram(const QString& folder, const QStringList& unset = {}, const QStringList& set = {},
                      const QStringList& arguments = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VQ_CLOSE_AFTER_START", "1");
    for (const QString& name : unset)
        env.remove(name);
    // Only the first '=' separates: "A=b=c" gives the name A and the value "b=c".
    for (const QString& pair : set)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(QDir(folder).filePath("Velquor"), arguments);
    ProgramRun run;
    // waitForFinished also returns false when the program could not be started at all, not only
    // after 60 seconds.
    run.finished = process.waitForFinished(60000);
    if (!run.finished)
        process.kill();
    // A crash has no usable exit code and is reported as -1. The tests assert `finished` before
    // they look at this value.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(VelquorProgram, StartsAndClosingTheMainWindowWritesTheSettingsAndExitsZero)
{
    const QString folder = QDir(vqtest::SandboxFolder()).filePath("installed");
    ASSERT_TRUE(installCopy(folder));
    const QString ini = QDir(folder).filePath("Data/Velquor.ini");
    // The second round starts in the folder as the first one left it, so settings the program
    // wrote itself must be readable again.
    for (int run = 1; run <= 2; ++run) {
        const ProgramRun r = runProgram(folder);
        ASSERT_TRUE(r.finished) << "run " << run;
        EXPECT_EQ(r.exitCode, 0) << "run " << run << ": " << r.err.toStdString();
        ASSERT_TRUE(QFileInfo::exists(ini)) << "run " << run;
        const QString text = QString::fromLatin1(vqtest::ReadFile(ini));
        EXPECT_TRUE(text.contains("Version ID=")) << text.toStdString();
        // The demo folder must lie in the copy, not in the build folder the program was copied
        // from.
        EXPECT_TRUE(text.contains("Folder0=" + QDir(folder).filePath("Demo Files/PC-Dmis"))) << text.toStdString();
        // The factory form design and project are in place from the first start on.
        if (run == 1) {
            EXPECT_TRUE(r.err.contains("Velquor: closing \"Velquor V5 - Template Selection\"")) << r.err.toStdString();
        }
        EXPECT_FALSE(r.err.contains("Form Designs -- Not Found")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Projects -- Not Found")) << r.err.toStdString();
    }
}

// Statistics are not stored in the session file: the mean the program shows for a freshly
// opened file can only have come from the statistics engine.
TEST(VelquorProgram, ShowsStatisticsOfAnOpenedSessionFileFromTheStatisticsEngine)
{
    const QString folder = QDir(vqtest::SandboxFolder()).filePath("session");
    ASSERT_TRUE(installCopy(folder));
    // The header's 3 and 1 match the three measured samples and the one feature written below; the
    // SMMasterID record is not counted among the 3.
    QByteArray file = SessionRecord({"V2.2", "3", "0", "1", "0", "", "0"}, "HD:") + SessionRecord({}, "DM:", 118);
    for (const char* id : {"SMMasterID", "ID1", "ID2", "ID3"})
        file += SessionRecord({id, "a.txt", "/data"}, "SM:", 6) + SessionRecord({}, "SMR:", 28);
    file += SessionRecord({"HOLE", "1", "Hole"}, "FT:", 31) + SessionRecord({"", "1", "D", "10", "0.1", "0.1"}, "AX:", 51);
    // The mean is (10.01 + 10.02 + 10.06) / 3 = 30.09 / 3 = 10.03, which equals neither the
    // nominal 10 nor a single reading.
    for (const auto& [id, value] : {std::pair{"ID1", "10.01"}, {"ID2", "10.02"}, {"ID3", "10.06"}})
        file += SessionRecord({id, value, "~", "~", "~", "0", "~", "~"}, "AC:");
    const QString session = QDir(folder).filePath("holes.vqm");
    ASSERT_TRUE(vqtest::WriteFile(session, file));

    const ProgramRun r = runProgram(folder, {}, {}, {session});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const qsizetype at = r.err.indexOf("Velquor: Mean D=");
    ASSERT_GE(at, 0) << r.err.toStdString();
    // 16 is the length of "Velquor: Mean D=", so the text starts right at the number and ends at
    // the line break.
    const QString shown = r.err.mid(at + 16).section('\n', 0, 0).trimmed();
    bool numeric = false;
    EXPECT_NEAR(shown.toDouble(&numeric), 10.03, 1e-9) << shown.toStdString();
    EXPECT_TRUE(numeric) << shown.toStdString();
}

TEST(VelquorProgram, WithoutADisplayItSaysSoAndExitsNonZero)
{
    const QString folder = QDir(vqtest::SandboxFolder()).filePath("nodisplay");
    ASSERT_TRUE(installCopy(folder));
    // Removing QT_QPA_PLATFORM drops the offscreen setting that runProgram has just put in;
    // without it and both display variables Qt has no screen to open.
    const ProgramRun r = runProgram(folder, {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("could not be started")) << r.err.toStdString();
    // The start has to fail before any settings are written.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath("Data/Velquor.ini")));
}

} // namespace
