// `cmake --install` lays out a program folder that runs on its own: the program finds its
// libraries beside it, and a read-only installation works in the user's copy of its data.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Installs the build into a sandbox prefix, then starts the installed program once; both steps go
// through one helper that runs a child process and reduces its outcome to an int. The installation
// must come first, because the second step locks the Data folder it made. A process that does not
// start, runs past two minutes or crashes gives -1, so comparing with 0 covers those outcomes too.
// `output` is filled only when the process ended in time.
int runToEnd(const QString& program, const QStringList& args, const QString& folder, QString* output = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VQ_CLOSE_AFTER_START", "1");
    // With an inherited search path the program could load libraries from elsewhere, and one
    // absent from the installed folder would go unnoticed.
    env.remove("LD_LIBRARY_PATH");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000)) {
        process.kill();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

TEST(InstallRules, TheInstalledFolderStartsAndWorksInThePerUserDataCopy)
{
    const QString sandbox = vqtest::SandboxFolder();
    const QString prefix = QDir(sandbox).filePath("opt/Velquor");
    QString out;
    ASSERT_EQ(runToEnd(VQ_CMAKE_COMMAND, {"--install", VQ_BUILD_DIR, "--prefix", prefix}, sandbox, &out), 0)
        << out.toStdString();

    const QDir program(prefix);
    for (const char* file : {"Velquor", "Install", "libUtilix.so", "libKestrin.so", "libPictavo.so", "utxregister"})
        EXPECT_TRUE(QFileInfo(program.filePath(file)).isFile()) << file;
    EXPECT_TRUE(QFileInfo(program.filePath("Velquor")).isExecutable());
    for (const char* folder : {"Data/Default", "Data/Form Designs", "Data/Projects", "Data/Templates", "Demo Files"})
        EXPECT_TRUE(QFileInfo(program.filePath(folder)).isDir()) << folder;
    EXPECT_FALSE(QFileInfo::exists(program.filePath("Data/Default/.gitkeep")));

    const QString userData = QDir(sandbox).filePath("home/.local/share/Velquor/Data");
    {
        // The lock lives only for this block. Where Data cannot be made unwritable the start would
        // prove nothing, so the test is skipped.
        vqtest::FolderLock lock(program.filePath("Data"));
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        ASSERT_EQ(runToEnd(program.filePath("Velquor"), {}, sandbox, &out), 0) << out.toStdString();
    }
    EXPECT_TRUE(QFileInfo(QDir(userData).filePath("Velquor.ini")).isFile()) << "settings saved in the user's copy";
    EXPECT_TRUE(QFileInfo(QDir(userData).filePath("Templates")).isDir());
    EXPECT_FALSE(QFileInfo::exists(program.filePath("Data/Velquor.ini")));
}

} // namespace
