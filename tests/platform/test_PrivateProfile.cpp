#include "PrivateProfile.h"
#include "RuntimeError.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace vq;

namespace {

// File bytes as text, so a failure shows the lines.
std::string bytesOf(const QString& path) { return vqtest::ReadFile(path).toStdString(); }

QString freshPath(const QString& name)
{
    const QString dir = vqtest::SandboxFolder() + QStringLiteral("/ini");
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name;
    QFile::remove(path);
    return path;
}

// A settings file as people leave them: odd spacing, comments, blank separator lines.
const QByteArray kSample = "; Velquor settings\r\n"
                           "[Main Settings]\r\n"
                           "  Scroll Change =  75  \r\n"
                           "Quoted=\"  a b \"\r\n"
                           "; Flag=1\r\n"
                           "NoEquals\r\n"
                           "Nbsp=\xA0x\xA0\r\n"
                           "Twice=first\r\n"
                           "twice=second\r\n"
                           "\r\n"
                           "[Exporting]\r\n"
                           "File Path=/tmp/out\r\n"
                           "\r\n"
                           "[Main Settings]\r\n"
                           "Hidden=1\r\n";


} // namespace

TEST(PrivateProfile, ReadsKeysLikeWindows)
{
    const QString path = freshPath(QStringLiteral("read.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, kSample));
    struct Case {
        const char* section;
        const char* key;
        QString expected;
    };
    const Case cases[] = {
        {"main settings", "SCROLL CHANGE", QStringLiteral("75")},        // case and blanks ignored
        {" Main Settings ", " Scroll Change ", QStringLiteral("75")},    // blanks around names too
        {"Main Settings", "Quoted", QStringLiteral("  a b ")},           // one pair of quotes stripped
        {"Main Settings", "; Flag", QStringLiteral("<def>")},            // comments are never keys
        {"Main Settings", "NoEquals", QString()},                        // present, empty
        {"Main Settings", "Nbsp", QStringLiteral("\u00A0x\u00A0")},      // only ASCII blanks trimmed
        {"Main Settings", "TWICE", QStringLiteral("first")},             // first duplicate wins
        {"Main Settings", "Hidden", QStringLiteral("<def>")},            // only the first section counts
        {"Exporting", "file path", QStringLiteral("/tmp/out")},
        {"Exporting", "Missing", QStringLiteral("<def>")},
        {"No Such Section", "File Path", QStringLiteral("<def>")},
    };
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, QStringLiteral("<def>"), path), c.expected);
        EXPECT_EQ(ini.Value(c.section, c.key, QStringLiteral("<def>")), c.expected);
    }
    EXPECT_EQ(GetPrivateProfileString("A", "B", "<def>", freshPath(QStringLiteral("missing.ini"))), "<def>");
    EXPECT_EQ(ini.SectionNames(), QStringList({"Main Settings", "Exporting"}));
    EXPECT_EQ(GetPrivateProfileSection("MAIN SETTINGS", path),
              QStringList({"Scroll Change=75", "Quoted=\"  a b \"", "NoEquals", "Nbsp=\u00A0x\u00A0",
                           "Twice=first", "twice=second"}));
}

TEST(PrivateProfile, WritesKeepEverythingElseByteForByte)
{
    const QString path = freshPath(QStringLiteral("write.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, kSample));
    QByteArray expected = kSample;

    // A changed key keeps its spelling and place; only its line changes.
    ASSERT_TRUE(WritePrivateProfileString("MAIN SETTINGS", "scroll change", "5", path));
    expected.replace("  Scroll Change =  75  \r\n", "Scroll Change=5\r\n");
    EXPECT_EQ(bytesOf(path), expected.toStdString());

    // A new key goes after the last key of the first such section, before its blank line.
    ASSERT_TRUE(WritePrivateProfileString("Main Settings", "New Key", "v", path));
    expected.replace("twice=second\r\n", "twice=second\r\nNew Key=v\r\n");
    EXPECT_EQ(bytesOf(path), expected.toStdString());

    // A new section goes at the end of the file.
    ASSERT_TRUE(WritePrivateProfileString("Added", "K", "1", path));
    expected += "[Added]\r\nK=1\r\n";
    EXPECT_EQ(bytesOf(path), expected.toStdString());

    // Writing the value already there leaves the file alone and succeeds.
    ASSERT_TRUE(WritePrivateProfileString("added", "k", "1", path));
    EXPECT_EQ(bytesOf(path), expected.toStdString());

    // The same through IniFile, loaded once and saved once.
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    ini.SetValue("Exporting", "File Path", "/srv");
    ASSERT_TRUE(ini.Save());
    expected.replace("File Path=/tmp/out", "File Path=/srv");
    EXPECT_EQ(bytesOf(path), expected.toStdString());
}

TEST(PrivateProfile, EmptyKeyRemovesTheSection)
{
    const QString path = freshPath(QStringLiteral("remove.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; note\r\n[C]\r\nz=3\r\n[b]\r\nw=4\r\n"));
    ASSERT_TRUE(WritePrivateProfileString("b", QString(), QString(), path));
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("[A]\r\nx=1\r\n[C]\r\nz=3\r\n"));
    EXPECT_EQ(GetPrivateProfileString("B", "y", "<def>", path), "<def>");

    ASSERT_TRUE(DeletePrivateProfileKey("C", "Z", path));
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("[A]\r\nx=1\r\n[C]\r\n"));
    // Nothing to remove from a file that does not exist: success, and no file appears.
    const QString none = freshPath(QStringLiteral("none.ini"));
    EXPECT_TRUE(DeletePrivateProfileSection("A", none));
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST(PrivateProfile, LongValuesAndAnsiTextRoundTrip)
{
    const QString path = freshPath(QStringLiteral("long.ini"));
    QString longValue;
    for (int i = 0; i < 100000; ++i)
        longValue += QChar(u'a' + i % 26);
    const QString accented = QStringLiteral("Température 25 °C, café");
    ASSERT_TRUE(WritePrivateProfileString("Data", "Long", longValue, path));
    ASSERT_TRUE(WritePrivateProfileString("Data", "Text", accented, path));

    const QByteArray bytes = vqtest::ReadFile(path);
    EXPECT_TRUE(bytes.contains("Text=Temp\xE9rature 25 \xB0" "C, caf\xE9\r\n")); // Windows-1252 on disk
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.Value("Data", "Long"), longValue);
    EXPECT_EQ(ini.Value("Data", "Text"), accented);
    EXPECT_EQ(GetPrivateProfileString("Data", "Long", {}, path).size(), 100000);
}

TEST(PrivateProfile, ByteOrderMarksAreHonouredAndKept)
{
    // UTF-8 with a mark: read as UTF-8 and written back as UTF-8, so "Ω" (not in
    // Windows-1252) survives a write to another key.
    const QString utf8 = freshPath(QStringLiteral("utf8.ini"));
    ASSERT_TRUE(vqtest::WriteFile(utf8, "\xEF\xBB\xBF[S]\r\nk=\xCE\xA9 \xC3\xA9\r\n"));
    EXPECT_EQ(GetPrivateProfileString("S", "k", {}, utf8), QStringLiteral("Ω é"));
    ASSERT_TRUE(WritePrivateProfileString("S", "n", "1", utf8));
    EXPECT_EQ(vqtest::ReadFile(utf8), QByteArray("\xEF\xBB\xBF[S]\r\nk=\xCE\xA9 \xC3\xA9\r\nn=1\r\n"));

    const QString utf16 = freshPath(QStringLiteral("utf16.ini"));
    QByteArray le("\xFF\xFE", 2);
    for (const char16_t c : u"[S]\r\nk=\u03A9\r\n")
        if (c)
            le.append(static_cast<char>(c & 0xFF)).append(static_cast<char>(c >> 8));
    ASSERT_TRUE(vqtest::WriteFile(utf16, le));
    EXPECT_EQ(GetPrivateProfileString("s", "K", {}, utf16), QStringLiteral("Ω"));
}

// UTF-16 little-endian bytes of ASCII text.
QByteArray utf16le(const char* text)
{
    QByteArray out;
    for (const char* c = text; *c; ++c)
        out.append(*c).append('\0');
    return out;
}

TEST(PrivateProfile, ARewriteKeepsTheBytesOfTheLinesItDoesNotChange)
{
    const struct {
        const char* what;
        QByteArray before;
        const char* key;
        const char* value;
        QByteArray after;
    } cases[] = {
        {"a stray Latin-1 byte in a UTF-8 file", "\xEF\xBB\xBF[S]\r\nname=caf\xE9\r\nk=1\r\n", "k", "2",
         "\xEF\xBB\xBF[S]\r\nname=caf\xE9\r\nk=2\r\n"},
        {"a UTF-16 file of odd length", QByteArray("\xFF\xFE", 2) + utf16le("[S]\r\nk=1\r\n") + "\x41",  "k", "2",
         QByteArray("\xFF\xFE", 2) + utf16le("[S]\r\nk=2\r\n") + "\x41"},
        {"line ends of every kind and no last one", "[S]\nk=1\ra=x \r\nb=y", "k", "2", "[S]\nk=2\r\na=x \r\nb=y"},
        {"a key added after a last line without its end", "[S]\nb=y", "n", "1", "[S]\nb=y\r\nn=1\r\n"},
    };
    for (const auto& c : cases) {
        const QString path = freshPath(QStringLiteral("bytes.ini"));
        ASSERT_TRUE(vqtest::WriteFile(path, c.before));
        ASSERT_TRUE(WritePrivateProfileString("S", c.key, c.value, path)) << c.what;
        EXPECT_EQ(vqtest::ReadFile(path).toHex(' ').toStdString(), c.after.toHex(' ').toStdString()) << c.what;
    }
}

TEST(PrivateProfile, TextTheCodePageLacksTurnsTheFileIntoUtf8)
{
    const QString path = freshPath(QStringLiteral("unicode.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, "[S]\r\nplace=caf\xE9\r\n"));
    const QString part = QString::fromUtf8("\u90E8\u54C1 \u2300 \u2192");
    ASSERT_TRUE(WritePrivateProfileString("S", "part", part, path));
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("\xEF\xBB\xBF[S]\r\nplace=caf\xC3\xA9\r\npart=") + part.toUtf8() + "\r\n");
    // And stays so: a later plain write keeps the mark and the text.
    ASSERT_TRUE(WritePrivateProfileString("S", "n", "1", path));
    IniFile ini(path);
    ASSERT_TRUE(ini.Load());
    EXPECT_EQ(ini.Encoding(), TextEncoding::Utf8Bom);
    EXPECT_EQ(ini.Value("S", "part"), part);
    EXPECT_EQ(ini.Value("S", "place"), QString::fromUtf8("caf\u00E9"));
}

TEST(PrivateProfile, FailedWritesAreReportedAndLeaveTheFile)
{
    // A folder that cannot exist: its parent is a regular file.
    const QString blocker = freshPath(QStringLiteral("plainfile"));
    ASSERT_TRUE(vqtest::WriteFile(blocker, "x"));
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", blocker + QStringLiteral("/sub.ini")));
    IniFile ini(blocker + QStringLiteral("/sub.ini"));
    ini.SetValue("S", "k", "v");
    EXPECT_FALSE(ini.Save());

    // A missing folder is not made.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", freshPath(QStringLiteral("nofolder/x.ini"))));

    // A folder nobody may write to; for root, whom permission bits do not stop, the
    // immutable flag does the same where the file system and the container allow it.
    const QString dir = vqtest::SandboxFolder() + QStringLiteral("/readonly");
    const QString path = dir + QStringLiteral("/ro.ini");
    ASSERT_TRUE(vqtest::WriteFile(path, "[S]\r\nk=old\r\n"));
    EXPECT_EQ(GetPrivateProfileString("S", "k", {}, path), "old");
    {
        vqtest::FolderLock lock(dir);
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make a folder unwritable here (root without the immutable flag)";
        EXPECT_FALSE(WritePrivateProfileString("S", "k", "new", path));
        EXPECT_FALSE(WritePrivateProfileString("S", "added", "new", path));
        EXPECT_FALSE(WritePrivateProfileString("S", QString(), QString(), path));
        EXPECT_EQ(GetPrivateProfileString("S", "k", {}, path), "old");
        EXPECT_EQ(bytesOf(path), "[S]\r\nk=old\r\n");
    }
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "new", path)); // writable again

    // A read-only file in a writable folder is not replaced behind its back (root may).
    if (::geteuid() != 0) {
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        EXPECT_FALSE(WritePrivateProfileString("S", "k", "newer", path));
        EXPECT_EQ(bytesOf(path), "[S]\r\nk=new\r\n");
    }
}

TEST(PrivateProfile, CacheSeesChangesMadeByOthers)
{
    const QString path = freshPath(QStringLiteral("cache.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, "[S]\r\nk=aaa\r\n"));
    EXPECT_EQ(GetPrivateProfileString("S", "k", {}, path), "aaa");
    // Same size, rewritten in place (the modification time may well be the same tick).
    ASSERT_TRUE(vqtest::WriteFile(path, "[S]\r\nk=bbb\r\n"));
    EXPECT_EQ(GetPrivateProfileString("S", "k", {}, path), "bbb");
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(GetPrivateProfileString("S", "k", "<def>", path), "<def>");
}

TEST(PrivateProfile, TextThatWouldBreakTheFileIsNotWritten)
{
    const QString path = freshPath(QStringLiteral("inject.ini"));
    // A line break in a value must not start a new section or key.
    ASSERT_TRUE(WritePrivateProfileString("S", "Name", "x\r\n[Evil]\r\nk=1", path));
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("[S]\r\nName=x [Evil] k=1\r\n"));
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "v", path));
    EXPECT_FALSE(WritePrivateProfileString("S", ";k", "v", path));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "v", path));
    EXPECT_FALSE(WritePrivateProfileSection("S", {"[Evil]"}, path));
    EXPECT_EQ(GetPrivateProfileSectionNames(path), QStringList({"S"}));

    IniFile ini(path);
    try {
        ini.SetValue("S", "a=b", "v");
        ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), errInvalidCall);
    }
}

TEST(PrivateProfile, SectionLinesReplaceTheSection)
{
    const QString path = freshPath(QStringLiteral("lines.ini"));
    ASSERT_TRUE(vqtest::WriteFile(path, "[Main]\r\nHeight=900\r\n[Controls]\r\nCT0=10\tA\r\nCT1=11\tB\r\n[End]\r\n"));
    EXPECT_EQ(GetPrivateProfileSection("controls", path), QStringList({"CT0=10\tA", "CT1=11\tB"}));
    ASSERT_TRUE(WritePrivateProfileSection("Controls", {"CT0=12\tC"}, path));
    EXPECT_EQ(vqtest::ReadFile(path), QByteArray("[Main]\r\nHeight=900\r\n[Controls]\r\nCT0=12\tC\r\n[End]\r\n"));
    EXPECT_TRUE(GetPrivateProfileSection("Nothing", path).isEmpty());
}
