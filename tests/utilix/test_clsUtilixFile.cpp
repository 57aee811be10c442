// Files, folders, drives and paths.
#include "UtilixTestSupport.h"

#include "RichTextBox.h"
#include "frmErrorControl.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

TEST_F(UtilixTest, FormatFileSizes)
{
    // KB = n / 1024, MB = n / 1048576, GB = n / 1073741824, each rounded to 2 places:
    // 1001 / 1024 = 0.9775, 1e6 / 1048576 = 0.9537, 1e9 / 1073741824 = 0.9313.
    const struct { double bytes; bool original; const char* text; } cases[] = {
        {0, false, "0 bytes"},
        {1000, false, "1000 bytes"},
        {1000, true, "1000 bytes"},
        {1001, false, "0.98 KB"},
        {1536, true, "1.5 KB  (1,536 bytes)"},
        {-1, false, "Undetermined"},
        {-1, true, "Undetermined  (-1 bytes)"},
        {1000000, false, "0.95 MB"},
        {1572864, true, "1.5 MB  (1,572,864 bytes)"},
        {1000000000, false, "0.93 GB"},
        {5368709120.0, true, "5 GB  (5,368,709,120 bytes)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utx.FormatFileSizes(c.bytes, c.original), c.text) << c.bytes;

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(utx.FormatFileSizes(1536, true), "1,5 KB  (1.536 bytes)");
}

TEST_F(UtilixTest, PathParts)
{
    const struct { const char* folder; const char* name; const char* joined; } joins[] = {
        {"/a", "b", "/a/b"}, {"/a/", "b", "/a/b"}, {"/a//", "/b", "/a/b"}, {"/", "b", "/b"}, {"", "b", "b"},
    };
    for (const auto& j : joins)
        EXPECT_EQ(utx.PathBuild(j.folder, j.name), j.joined) << j.folder << " + " << j.name;

    const struct { const char* path; const char* name; const char* bare; const char* type; } parts[] = {
        {"/a/b.txt", "b.txt", "b", "txt"},
        {"/a/b.", "b.", "b", ""},
        {"/a/b.tar.gz", "b.tar.gz", "b.tar", "gz"},
        {"/a.d/b", "b", "b", ""},
        {"b.TXT", "b.TXT", "b", "TXT"},
    };
    for (const auto& p : parts) {
        EXPECT_EQ(utx.FilName(p.path), p.name) << p.path;
        EXPECT_EQ(utx.FilName(p.path, true), p.bare) << p.path;
        EXPECT_EQ(utx.FilType(p.path), p.type) << p.path;
    }

    EXPECT_EQ(utx.FilFolder("/nowhere/x/y.txt"), "/nowhere/x");
    EXPECT_EQ(utx.FilFolder("/y.txt"), "/");
    EXPECT_EQ(utx.FilFolder("y.txt"), "");
    ASSERT_TRUE(vqtest::WriteFile(path("f.txt"), "x"));
    EXPECT_EQ(utx.FilFolder(path("f.txt")), QFileInfo(work).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(logPath)) << "a missing file is no error for FilFolder";
}

TEST_F(UtilixTest, InvalidFileNameCharacters)
{
    EXPECT_EQ(utx.FilInValidChars(), "\\/:*?<>|\"");
    EXPECT_EQ(utx.FilInValidChars(true), "\\ / : * ? < > | \"");
    for (const char* bad : {"a\\b", "a/b", "c:", "a*", "a?", "<a", "a>", "a|b", "\"a\""})
        EXPECT_FALSE(utx.FilValidName(bad)) << bad;
    EXPECT_TRUE(utx.FilValidName("report 1.txt"));
}

TEST_F(UtilixTest, FilCreateCSV)
{
    const QString crlf = "\r\n";
    const struct { std::vector<vq::Variant> fields; const char* delimiter; QByteArray written; } cases[] = {
        {{"a", "b,c", "d"}, ",", "a,\"b,c\",d"},
        {{"a", "b\tc", "d"}, "\t", "a\tb c\td"},
        {{"x\"y", "z"}, ",", "\"x\"\"y\",z"},
        {{"a", "b", crlf, "c", 1.5}, ",", "a,b\r\nc,1.5"},
        {{"a\r\nb"}, ";", "a b"},
        {{"a", "b"}, "", "a,b"},
    };
    for (const auto& c : cases) {
        QString delimiter = c.delimiter;
        const QString file = path("out.csv");
        EXPECT_TRUE(utx.FilCreateCSV(file, list(c.fields), true, &delimiter));
        EXPECT_EQ(vqtest::ReadFile(file), c.written);
        EXPECT_FALSE(delimiter.isEmpty()) << "an empty delimiter is handed back as \",\"";
    }
    EXPECT_FALSE(utx.FilCreateCSV(path("out.csv"), list({"new"}))) << "no overwrite without bolOverwrite";
    EXPECT_EQ(vqtest::ReadFile(path("out.csv")), "a,b");
    EXPECT_FALSE(utx.FilCreateCSV(path("none.csv"), "a,b", true)) << "fields must be an array";
    EXPECT_FALSE(utx.FilCreateCSV(path("none.csv"), vq::VArray(), true));
    EXPECT_FALSE(QFile::exists(path("none.csv")));
    EXPECT_EQ(logTexts(), (QStringList{"Utilix: FilCreateCSV: Type mismatch (13)",
                                       "Utilix: FilCreateCSV: Subscript out of range (9)"}));
}

TEST_F(UtilixTest, FilCreateWritesAnsiAndReplacesReadOnlyFiles)
{
    const QString file = path("c.txt");
    EXPECT_TRUE(utx.FilCreate(file, QString::fromUtf8("10 °")));
    EXPECT_EQ(vqtest::ReadFile(file), QByteArray("10 \xB0"));
    EXPECT_FALSE(utx.FilCreate(file, "other"));
    ASSERT_TRUE(utx.FilAttributesSet(file, vbReadOnly));
    EXPECT_TRUE(utx.FilCreate(file, "other", true));
    EXPECT_EQ(vqtest::ReadFile(file), "other");
    EXPECT_TRUE(utx.FilCreate(path("empty.txt")));
    EXPECT_EQ(QFileInfo(path("empty.txt")).size(), 0);
    EXPECT_FALSE(utx.FilCreate(path("no/such/folder.txt"), "x"));
    EXPECT_EQ(logTexts(), QStringList{"Utilix: FilCreate: Path not found (76)"});
}

TEST_F(UtilixTest, CopyRenameAndDelete)
{
    const QString a = path("a.txt"), b = path("b.txt"), c = path("c.txt");
    ASSERT_TRUE(vqtest::WriteFile(a, "alpha"));
    ASSERT_TRUE(vqtest::WriteFile(b, "beta"));
    ASSERT_TRUE(utx.FilAttributesSet(b, vbReadOnly));

    EXPECT_FALSE(utx.FilCopy(path("missing"), c));
    EXPECT_TRUE(utx.FilCopy(a, b)) << "a read-only target is replaced";
    EXPECT_EQ(vqtest::ReadFile(b), "alpha");

    EXPECT_FALSE(utx.FilRename(a, b)) << "an existing target is never replaced";
    EXPECT_EQ(vqtest::ReadFile(a), "alpha");
    EXPECT_TRUE(utx.FilRename(a, c));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(vqtest::ReadFile(c), "alpha");
    EXPECT_FALSE(utx.FilRename(a, path("d.txt")));

    ASSERT_TRUE(utx.FilAttributesSet(c, vbReadOnly));
    EXPECT_TRUE(utx.FilDelete(c, true)) << "read-only or not";
    EXPECT_FALSE(QFile::exists(c));
    EXPECT_FALSE(utx.FilDelete(c, true));
    EXPECT_EQ(logTexts(), QStringList{"Utilix: FilDelete: File not found (53)"});

    EXPECT_TRUE(utx.FilDelete(b)) << "to the trash";
    EXPECT_FALSE(QFile::exists(b));
    EXPECT_FALSE(utx.FilDelete(b));
}

TEST_F(UtilixTest, SizeDateAndAttributes)
{
    const QString a = path("a.txt"), b = path("b.txt");
    ASSERT_TRUE(vqtest::WriteFile(a, "abc"));
    ASSERT_TRUE(vqtest::WriteFile(b, "abc"));
    EXPECT_EQ(utx.FilGetSize(a), 3);
    EXPECT_EQ(utx.FilGetSize(path("missing")), -1);
    EXPECT_EQ(utx.FilGetModified(path("missing")), "Undetermined");
    EXPECT_EQ(utx.FilGet(a)->Size(), 3);

    QFile fb(b);
    ASSERT_TRUE(fb.open(QIODevice::ReadWrite));
    const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 25, 9));
    ASSERT_TRUE(fb.setFileTime(stamp, QFileDevice::FileModificationTime));
    fb.close();
    EXPECT_EQ(utx.FilGetModified(b), "2024-03-05 14:25:09");
    EXPECT_TRUE(utx.FilChanged(a, b));
    EXPECT_FALSE(utx.FilChanged(b, b));
    EXPECT_FALSE(utx.FilChanged(path("x"), path("y"))) << "both undetermined";

    EXPECT_FALSE(utx.FilAttributesGet(a, vbReadOnly));
    EXPECT_TRUE(utx.FilAttributesSet(a, vbReadOnly));
    EXPECT_TRUE(utx.FilAttributesGet(a, vbReadOnly | vbHidden));
    EXPECT_TRUE(utx.FilAttributesSet(a, vbNormal));
    EXPECT_FALSE(utx.FilAttributesGet(a, vbReadOnly));
    EXPECT_TRUE(utx.FilAttributesGet(work, vbDirectory));
    EXPECT_FALSE(utx.FilAttributesSet(path("missing"), vbReadOnly));
}

TEST_F(UtilixTest, FolderListingAndTemporaryFiles)
{
    for (const char* name : {"c.txt", "B.txt", "a.txt"})
        ASSERT_TRUE(vqtest::WriteFile(path(name), "x"));
    QDir().mkpath(path("sub"));
    const UtxFilesRef files = utx.FilList(work);
    ASSERT_NE(files, nullptr);
    QStringList names;
    for (const UtxFileRef& f : *files)
        names << f->Name();
    EXPECT_EQ(names, (QStringList{"a.txt", "B.txt", "c.txt"}));
    EXPECT_EQ(files->Item("b.TXT")->Path(), QFileInfo(path("B.txt")).absoluteFilePath());
    EXPECT_EQ(utx.FilList(path("missing")), nullptr);
    EXPECT_TRUE(utx.FolExists(work));
    EXPECT_FALSE(utx.FolExists(path("a.txt")));
    EXPECT_FALSE(utx.FilExists(work));

    const QString temp = utx.FolGetTemp(true);
    EXPECT_TRUE(temp.endsWith("/Velquor"));
    EXPECT_FALSE(QFileInfo::exists(temp)) << "bolDoNotCreate";
    EXPECT_EQ(utx.FolGetTemp(), temp);
    EXPECT_TRUE(QFileInfo(temp).isDir());

    const QString t1 = utx.FilGetTemp(work), t2 = utx.FilGetTemp(work);
    EXPECT_NE(t1, t2);
    for (const QString& t : {t1, t2}) {
        EXPECT_TRUE(QFileInfo(t).fileName().startsWith("tmp")) << t.toStdString();
        EXPECT_EQ(QFileInfo(t).size(), 0);
    }
    EXPECT_TRUE(utx.FilGetTemp("").startsWith(temp + "/"));
    EXPECT_EQ(utx.FilGetTemp(path("missing")), "");
}

TEST_F(UtilixTest, DrivesAreMountedVolumes)
{
    const QString drive = utx.DrvGetName(work);
    EXPECT_TRUE(drive.startsWith("/"));
    EXPECT_TRUE(utx.DrvExists(drive));
    EXPECT_TRUE(utx.DrvIsReady(drive));
    EXPECT_GT(utx.DrvFreeSpace(work), 0);
    EXPECT_EQ(utx.DrvGetName("relative/path"), "");
    EXPECT_FALSE(utx.DrvExists(""));
    EXPECT_FALSE(utx.DrvIsReady("relative"));
    EXPECT_EQ(utx.DrvFreeSpace("relative"), -1);
    EXPECT_FALSE(utx.DrvRemoveableMedia("relative"));
    EXPECT_FALSE(utx.FolSystem(SF_User_Documents).isEmpty());
}

TEST_F(UtilixTest, MissingItemsWarnWithTheErrorDialogWithoutALogLine)
{
    struct Shown { QString title, msg, info; };
    std::vector<Shown> shown;
    frmErrorControl::SetModalHook([&](frmErrorControl& dialog) {
        shown.push_back({dialog.windowTitle(), dialog.lblMsg()->text(), dialog.lblAdditionalInfo()->text()});
        dialog.cmdAction(1)->click();
    });
    const QString file = path("missing.vqd"), folder = path("gone");
    EXPECT_FALSE(utx.FilExists(file, true));
    EXPECT_FALSE(utx.FolExists(folder, true));
    EXPECT_FALSE(utx.DrvExists("Z:", true)) << "a relative name is on no volume";
    EXPECT_FALSE(utx.FilExists(file) || utx.FolExists(folder) || utx.DrvExists("Z:")) << "no warning unless asked";
    frmErrorControl::SetModalHook({});

    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].msg, "Selected file not found:");
    EXPECT_EQ(shown[0].info, file);
    EXPECT_EQ(shown[1].title, folder) << "the folder is the dialog's caption";
    EXPECT_EQ(shown[1].msg, "Selected path no longer exists or can not be accessed.");
    EXPECT_EQ(shown[2].msg, "Selected drive does not exist:");
    EXPECT_EQ(shown[2].info, "Z:");
    EXPECT_FALSE(QFile::exists(logPath)) << "warnings are shown, not logged";
}

TEST_F(UtilixTest, FilLoadtoRTF)
{
    const QString rtf = path("pack.rtf"), text = path("plain.txt"), utf8 = path("bom.txt");
    ASSERT_TRUE(vqtest::WriteFile(rtf, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\u8960?10\\'b0\\par x}"));
    ASSERT_TRUE(vqtest::WriteFile(text, "a\xB0\r\nb"));
    ASSERT_TRUE(vqtest::WriteFile(utf8, "\xEF\xBB\xBF\xE2\x8C\x80"));
    vq::RichTextBox box;
    EXPECT_TRUE(utx.FilLoadtoRTF(rtf, &box));
    EXPECT_EQ(box.Text(), QString::fromUtf8("⌀10°\r\nx"));
    EXPECT_TRUE(utx.FilLoadtoRTF(text, &box));
    EXPECT_EQ(box.Text(), QString::fromUtf8("a°\r\nb"));
    EXPECT_TRUE(utx.FilLoadtoRTF(utf8, &box));
    EXPECT_EQ(box.Text(), QString::fromUtf8("⌀"));

    class Other : public vq::Object {} other;
    EXPECT_FALSE(utx.FilLoadtoRTF(text, &other));
    EXPECT_FALSE(utx.FilLoadtoRTF(text, nullptr));
    EXPECT_FALSE(utx.FilLoadtoRTF(path("missing.rtf"), &box));
    EXPECT_EQ(box.Text(), QString::fromUtf8("⌀")) << "the box keeps its text";
    EXPECT_TRUE(utx.FilIsTextRTFDoc(text));
}

} // namespace
