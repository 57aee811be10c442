// The error log: line format, encoding, lock, rotation and appending.
#include "clsErrorControl.h"
#include "basErrorControl.h"

#include "SpecialFolders.h"
#include "TestSupport.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Each test starts without ErrorLog.txt and ErrorLog.old, so it can compare the whole content of
// the log and not just its tail. The files are real ones in the public documents folder.
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString folder = vq::PublicDocumentsFolder();
        // A fatal failure here keeps the test body from running. With an empty folder QDir would
        // stand for the current directory, and the two remove calls below would act there.
        ASSERT_FALSE(folder.isEmpty());
        logPath = QDir(folder).filePath("ErrorLog.txt");
        oldPath = QDir(folder).filePath("ErrorLog.old");
        QFile::remove(logPath);
        QFile::remove(oldPath);
    }
    // The default locale belongs to the whole process. The stamp test changes it, and later tests
    // would inherit the change without this reset.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QByteArray log() const { return vqtest::ReadFile(logPath); }

    // The text of each line after "<date>  <time>  ".
    QStringList texts() const
    {
        // Works on "23.12.2026  14:25:09  basX: Y:  (0)" by finding the first two double spaces,
        // after the date and after the time. What follows is kept whole, so the double space
        // before "(0)" survives.
        QStringList out;
        const QList<QByteArray> lines = log().split('\n');
        for (const QByteArray& line : lines) {
            // The split leaves an empty piece after the final line feed, which is no log line.
            if (line.isEmpty())
                continue;
            const QString text = QString::fromLatin1(line.chopped(line.endsWith('\r') ? 1 : 0));
            const qsizetype first = text.indexOf("  ");
            const qsizetype second = text.indexOf("  ", first + 2);
            // A line without both separators gives an empty entry rather than none, so a malformed
            // line makes the comparison fail instead of going unnoticed.
            out << (second < 0 ? QString() : text.mid(second + 2));
        }
        return out;
    }

    // Unlocks a fresh object for each call, so no state passes from one report to the next except
    // through the log file. The false in the call stands where the dialog tests pass true to have
    // the error shown.
    static bool report(long number, const QString& description, const QString& label, bool doNotLog = false,
                       const QString& msg = {})
    {
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        return control.ErrorMsg(number, description, label, false, doNotLog, msg);
    }

    QString logPath;
    QString oldPath;
};

TEST_F(ErrorLogTest, LineTextByNumberMessageAndDescription)
{
    struct Case {
        long number;
        QString description, label, msg, expected;
    };
    // A line is the label, a colon, a space, the text, a space and the number in brackets. An
    // empty text therefore leaves two spaces before "(0)". A message takes the place of the
    // description, as "Report missing" does in the fourth case.
    const Case cases[] = {
        {0, "", "basMisc: FilCopy", "", "basMisc: FilCopy:  (0)"},
        // number 0 without a message logs no description
        {0, "ignored", "basMisc: FilCopy", "", "basMisc: FilCopy:  (0)"},
        {53, "File not found", "Utilix: FilExists", "", "Utilix: FilExists: File not found (53)"},
        {53, "File not found", "Utilix: FilExists", "Report missing", "Utilix: FilExists: Report missing (53)"},
        {0, "", "frmImport: AR_Load", "Stopped", "frmImport: AR_Load: Stopped (0)"},
        // texts that look like format place holders stay as they are
        {-2147217900, "100%1 %2", "cls%1: Get %2", "", "cls%1: Get %2: 100%1 %2 (-2147217900)"},
    };
    // The calls all append to one log, so the single comparison after the loop also checks the
    // order and the number of lines.
    QStringList expected;
    for (const Case& c : cases) {
        EXPECT_TRUE(report(c.number, c.description, c.label, false, c.msg)) << c.expected.toStdString();
        expected << c.expected;
    }
    // A report that is not to be logged still succeeds. Nothing is added to the expected list, so
    // a line written here would show as a surplus one.
    EXPECT_TRUE(report(5, "not written", "basMisc: FilCopy", true));
    EXPECT_EQ(texts(), expected);
}

TEST_F(ErrorLogTest, LinesAreAnsiWithCrLf)
{
    ASSERT_TRUE(report(5, QString::fromUtf8("Maß über 5 €"), "basMisc: FilCopy"));
    ASSERT_TRUE(report(6, "Overflow", "basMisc: FilCopy"));
    const QByteArray bytes = log();
    // In Windows-1252 the three special characters take one byte each: DF, FC and 80. The literal
    // is split after \xFC because the "be" of "ber" would otherwise be read as further hex digits
    // of the escape.
    EXPECT_TRUE(bytes.contains("basMisc: FilCopy: Ma\xDF \xFC" "ber 5 \x80 (5)\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 2);
    // As many line feeds as CR LF pairs means that no line ends in a bare line feed.
    EXPECT_EQ(bytes.count('\n'), 2);
    EXPECT_TRUE(bytes.endsWith("Overflow (6)\r\n"));
}

// The stamp is the locale's short date with a four-digit year and its long time without the
// time-zone name, e.g. "23.12.2026  14:25:09" for German.
TEST_F(ErrorLogTest, StampIsShortDateAndLongTime)
{
    const struct {
        QLocale locale;
        const char* pattern;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), R"(^\d\d\.\d\d\.\d{4}  \d\d:\d\d:\d\d  basX: Y:  \(0\)\r\n$)"},
        {QLocale(QLocale::English, QLocale::UnitedStates),
         R"(^\d{1,2}/\d{1,2}/\d{4}  \d{1,2}:\d\d:\d\d\s[AP]M  basX: Y:  \(0\)\r\n$)"},
    };
    for (const auto& c : cases) {
        // The patterns are anchored at the start of the text, so the line of the previous locale
        // must be gone before the next match.
        QFile::remove(logPath);
        QLocale::setDefault(c.locale);
        ASSERT_TRUE(report(0, "", "basX: Y"));
        const QString line = QString::fromLatin1(log());
        EXPECT_TRUE(QRegularExpression(c.pattern).match(line).hasMatch()) << line.toStdString();
    }
}

TEST_F(ErrorLogTest, LockedObjectLogsNothing)
{
    clsErrorControl control;
    EXPECT_FALSE(control.ErrorMsg(53, "File not found", "basMisc: FilCopy"));
    // A locked object does not even create the file; an empty log would fail here too.
    EXPECT_FALSE(QFileInfo::exists(logPath));
}

TEST_F(ErrorLogTest, WrongPasswordIsLoggedAndKeepsTheLock)
{
    clsErrorControl control;
    // One more than the right value is sure to differ from it, whatever the configured lock is.
    control.setPassword(VQ_KESTRIN_LOCK + 1);
    EXPECT_FALSE(control.ErrorMsg(53, "File not found", "basMisc: FilCopy"));
    // Only the password complaint is in the log, without error 53. It has no number in brackets,
    // unlike the lines of ErrorMsg.
    EXPECT_EQ(texts(), QStringList{"ErrorControlPassword: Invalid Password"});

    // once unlocked, a wrong value is logged but does not lock the object again
    control.setPassword(VQ_KESTRIN_LOCK);
    control.setPassword(0);
    EXPECT_TRUE(control.ErrorMsg(0, "", "basX: Y"));
    EXPECT_EQ(texts(), (QStringList{"ErrorControlPassword: Invalid Password", "ErrorControlPassword: Invalid Password",
                                    "basX: Y:  (0)"}));
}

TEST_F(ErrorLogTest, RotationAboveTheLimitWhenAnObjectIsCreated)
{
    // The limit itself is still allowed: 256000 bytes stay in place, and one byte more moves the
    // log to ErrorLog.old.
    const struct {
        qint64 size;
        bool rotates;
    } cases[] = {{256000, false}, {256001, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        QFile::remove(logPath);
        // An old log is present in both rounds, which shows that rotation replaces it and that it
        // stays untouched otherwise.
        ASSERT_TRUE(vqtest::WriteFile(oldPath, "previous old log\r\n"));
        const QByteArray content(c.size, 'x');
        ASSERT_TRUE(vqtest::WriteFile(logPath, content));

        clsErrorControl control;
        // Checked before the password is set, so rotation belongs to construction and happens for
        // a locked object too.
        EXPECT_EQ(QFileInfo::exists(logPath), !c.rotates);
        EXPECT_EQ(vqtest::ReadFile(oldPath), c.rotates ? content : QByteArray("previous old log\r\n"));

        control.setPassword(VQ_KESTRIN_LOCK);
        ASSERT_TRUE(control.ErrorMsg(0, "", "basX: Y"));
        const QByteArray now = log();
        EXPECT_EQ(now.startsWith(content), !c.rotates);
        EXPECT_TRUE(now.endsWith("basX: Y:  (0)\r\n"));
        // The filler has no line break, so the new line is the only one in both rounds, whether it
        // follows 256000 x's or starts a fresh file.
        EXPECT_EQ(now.count('\n'), 1);
    }
}

// Objects made while no log existed must not overwrite each other's lines.
TEST_F(ErrorLogTest, ObjectsCreatedBeforeTheLogExistsAllAppend)
{
    // Both objects must exist before the first write. The one created last writes first, so the
    // log has to follow the order of the calls and not that of construction.
    clsErrorControl first, second;
    first.setPassword(VQ_KESTRIN_LOCK);
    second.setPassword(VQ_KESTRIN_LOCK);
    ASSERT_TRUE(second.ErrorMsg(0, "", "basX: Second"));
    ASSERT_TRUE(first.ErrorMsg(0, "", "basX: First"));
    EXPECT_EQ(texts(), (QStringList{"basX: Second:  (0)", "basX: First:  (0)"}));
}

TEST(KestrinFolders, LibraryFolderHoldsTheLoadedLibrary)
{
    EXPECT_TRUE(QFileInfo::exists(QDir(kestrin::EC_LibraryFolder()).filePath("libKestrin.so")))
        << kestrin::EC_LibraryFolder().toStdString();
}

// Without a public documents folder the log goes beside the library. The folder is blocked by
// a file of its name; a log already in the library folder is put back afterwards.
TEST(KestrinFolders, LogFallsBackToTheLibraryFolder)
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir(docs + "/Velquor 5").removeRecursively();
    // A plain file of that name keeps the folder from being created, which the next line confirms
    // before anything is logged.
    ASSERT_TRUE(vqtest::WriteFile(docs + "/Velquor 5", "not a folder"));
    ASSERT_TRUE(vq::PublicDocumentsFolder().isEmpty());

    const QString log = QDir(kestrin::EC_LibraryFolder()).filePath("ErrorLog.txt");
    const bool existed = QFileInfo::exists(log);
    const QByteArray before = vqtest::ReadFile(log);
    if (before.size() > kestrin::kLogLimit)
        GTEST_SKIP() << "a large log in the library folder would be rotated";
    {
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        ASSERT_TRUE(control.ErrorMsg(0, "", "basX: Fallback"));
    }
    // The result is read into memory and the files are put back before the checks at the end, so a
    // failing check there leaves no test line behind.
    const QByteArray after = vqtest::ReadFile(log);
    if (existed)
        vqtest::WriteFile(log, before);
    else
        QFile::remove(log);
    QFile::remove(docs + "/Velquor 5");

    EXPECT_TRUE(after.startsWith(before));
    EXPECT_TRUE(after.endsWith("  basX: Fallback:  (0)\r\n"));
}

} // namespace
