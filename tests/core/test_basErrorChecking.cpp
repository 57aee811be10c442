// The error sink: one versioned log line per error, the diagnostic box only in debug mode.
#include "basErrorChecking.h"
#include "ProgramState.h"

#include "RuntimeError.h"
#include "SpecialFolders.h"
#include "TestSupport.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Reports errors directly through ECErrorReport, or through vq::Trap once the sink is installed,
// and reads the log file back to check the lines written. Boxes go to a presenter that gathers
// them in shown as "title|text", so no window is needed. The log lies in the public documents
// folder and not in a folder of the test's own, so it is removed before each test; otherwise the
// line counts would include earlier errors.
class ErrorSinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logPath = QDir(vq::PublicDocumentsFolder()).filePath("ErrorLog.txt");
        QFile::remove(logPath);
        // The fresh state has debug mode off, which the tests that expect no box rely on.
        gProgramState() = ProgramState{};
        ECSetMessagePresenter([this](const QString& title, const QString& text) { shown << title + "|" + text; });
    }
    void TearDown() override
    {
        // The presenter captures this fixture, so it must be taken out before the fixture is
        // destroyed.
        ECSetMessagePresenter({});
        vq::SetErrorSink({});
        gProgramState() = ProgramState{};
    }
    QStringList lines() const
    {
        // Skipping empty parts drops the piece after a closing line break, so the size of the list
        // is the number of logged errors.
        return QString::fromLatin1(vqtest::ReadFile(logPath)).split("\r\n", Qt::SkipEmptyParts);
    }

    QString logPath;
    QStringList shown;
    // "5.0.0" for a program of version 5.0.0
    const QString version =
        QStringLiteral("%1.%2.%3").arg(VQ_VERSION_MAJOR).arg(VQ_VERSION_MINOR).arg(VQ_VERSION_PATCH);
};

TEST_F(ErrorSinkTest, OneVersionedLineAndNoBoxOutsideDebugMode)
{
    // The date is written in the default locale. A German one gives a fixed form such as
    // 31.12.2024 that the pattern can check on any machine.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(ECErrorReport(53, "File not found", "basMisc: FilCopy"));
    // Put back before the first assertion, so that a failure cannot leave the German locale to
    // later tests.
    QLocale::setDefault(QLocale::system());
    const QStringList log = lines();
    ASSERT_EQ(log.size(), 1);
    // "<date>  <time>  5.0.0 - basMisc: FilCopy: File not found (53)"
    const QRegularExpression line("^\\d\\d\\.\\d\\d\\.\\d{4}  \\d\\d:\\d\\d:\\d\\d  " + QRegularExpression::escape(version)
                                  + " - basMisc: FilCopy: File not found \\(53\\)$");
    EXPECT_TRUE(line.match(log[0]).hasMatch()) << log[0].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ECVersionText()).hasMatch());
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ErrorSinkTest, DebugModeAlsoShowsErrorOccurred)
{
    gProgramState().DebugMode = true;
    ECErrorReport(13, "Type mismatch", "clsAxis: Get Value");
    ASSERT_EQ(shown.size(), 1);
    // The box gives the error first and the place after a line break, while the log line gives the
    // place first.
    EXPECT_EQ(shown[0], "Error Occurred|Type mismatch (13) in \r\n" + version + " - clsAxis: Get Value");
    EXPECT_EQ(lines().size(), 1);
}

// The message box reports its own failure to the sink; that report is logged, not shown again.
TEST_F(ErrorSinkTest, FailingPresenterDoesNotRecurse)
{
    gProgramState().DebugMode = true;
    int calls = 0;
    ECSetMessagePresenter([&](const QString&, const QString&) {
        ++calls;
        // This report comes in while the first one is still being shown. If it were shown too, it
        // would call this presenter again without end.
        ECErrorReport(5, "Invalid procedure call or argument", "basMisc: MCMsgBox");
    });
    ECErrorReport(11, "Division by zero", "basStatistics: STColumnStat");
    EXPECT_EQ(calls, 1);
    const QStringList log = lines();
    ASSERT_EQ(log.size(), 2);
    // the error is logged before it is shown
    EXPECT_TRUE(log[0].endsWith(version + " - basStatistics: STColumnStat: Division by zero (11)"));
    EXPECT_TRUE(log[1].endsWith(version + " - basMisc: MCMsgBox: Invalid procedure call or argument (5)"));
}

TEST_F(ErrorSinkTest, InstalledSinkReceivesTrappedErrors)
{
    ECInstallErrorSink();
    // Raise leaves the lambda before its return 1, so Trap gives back the fallback 0 and passes
    // the error on to the sink.
    EXPECT_EQ(vq::Trap(QStringLiteral("clsAxis: Get Value"), 0, [] { vq::Raise(vq::errTypeMismatch); return 1; }), 0);
    const QStringList log = lines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith("  " + version + " - clsAxis: Get Value: Type mismatch (13)"));
}

} // namespace
