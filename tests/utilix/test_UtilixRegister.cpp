// Registration of component libraries through their own entry points, in a child process.
#include "UtilixTestSupport.h"

#include "ComponentList.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cerrno>
#include <csignal>

namespace {

using UtilixRegisterTest = UtilixTest;

QString canonical(const QString& file) { return QFileInfo(file).canonicalFilePath(); }

TEST_F(UtilixRegisterTest, ComponentsRecordThemselvesInTheComponentList)
{
    for (const auto& [name, library] : {std::pair{"Kestrin", UTX_LIB_KESTRIN}, std::pair{"Pictavo", UTX_LIB_PICTAVO},
                                        std::pair{"Utilix", UTX_LIB_UTILIX}}) {
        ASSERT_TRUE(utx.FilDLLRegister(library)) << name;
        EXPECT_EQ(canonical(vq::ComponentRegisteredPath(name)), canonical(library)) << name;
    }
    EXPECT_TRUE(QFile::exists(vq::ComponentListPath()));
    EXPECT_TRUE(utx.FilDLLRegister(UTX_LIB_PICTAVO, true));
    EXPECT_EQ(vq::ComponentRegisteredPath("Pictavo"), "");
    EXPECT_FALSE(vq::ComponentRegisteredPath("Kestrin").isEmpty()) << "the other entry stays";
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(UtilixRegisterTest, FailuresAreReportedAndGiveFalse)
{
    EXPECT_FALSE(utx.FilDLLRegister(path("missing.so")));
    EXPECT_FALSE(QFile::exists(logPath)) << "a missing file is no error";

    ASSERT_TRUE(vqtest::WriteFile(path("text.so"), "not a library"));
    EXPECT_FALSE(utx.FilDLLRegister(path("text.so")));
    EXPECT_FALSE(utx.FilDLLRegister(UTX_LIB_PLATFORM)) << "a library without the entry";
    EXPECT_FALSE(utx.FilDLLRegister(UTX_LIB_REGFAIL)) << "the entry's own failure counts";
    const QStringList log = logTexts();
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[0].startsWith("Utilix: FilDLLRegister: Error in loading DLL: ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith("(48)"));
    EXPECT_EQ(log[1], QStringLiteral("Utilix: FilDLLRegister: Can't find DLL entry point DllRegisterServer in %1 (453)")
                          .arg(QFileInfo(UTX_LIB_PLATFORM).fileName()));
    EXPECT_EQ(log[2], QStringLiteral("Utilix: FilDLLRegister: DllRegisterServer of %1 reported failure (5)")
                          .arg(QFileInfo(UTX_LIB_REGFAIL).fileName()));
}

TEST_F(UtilixRegisterTest, AHangingEntryIsStoppedAfterTenSeconds)
{
    const QString pidFile = path("entry.pid");
    qputenv("UTX_FIXTURE_PIDFILE", pidFile.toLocal8Bit());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(utx.FilDLLRegister(UTX_LIB_REGHANG));
    const qint64 took = clock.elapsed();
    qunsetenv("UTX_FIXTURE_PIDFILE");
    EXPECT_GE(took, 10000);
    EXPECT_LT(took, 14000);
    const pid_t pid = QString::fromLatin1(vqtest::ReadFile(pidFile)).trimmed().toInt();
    ASSERT_GT(pid, 0);
    errno = 0;
    EXPECT_EQ(::kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH) << "the process that ran the entry is gone";
    ASSERT_EQ(logTexts().size(), 1);
    EXPECT_TRUE(logTexts()[0].contains("did not finish within 10000 ms"));
}

} // namespace
