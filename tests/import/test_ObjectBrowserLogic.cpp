// The browser's headless parts: shell list procedures, the add list and history, the line
// cursor and the software template detection of the report preview, the files on the
// clipboard and their paste.

#include "ImportTestSupport.h"
#include "OBBrowserLists.h"
#include "OBFileVerbs.h"
#include "OBReportPreview.h"
#include "basShellList.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <unistd.h>

namespace {

// The defaults describe an unselected file; a folder has to set file to false, and the tests give
// it attributes 16 where the number matters.
struct Item {
    QString name;
    bool file = true;
    bool selected = false;
    std::uint32_t attributes = 32;
};

// An in-memory list that lets the shell list procedures run without a window. Selection is written
// back into items and the current index into current, both public so that a test can look at them
// afterwards. Indexes aren't checked, so callers must stay within count().
class VectorShellList : public ShellList {
public:
    explicit VectorShellList(std::vector<Item> list) : items(std::move(list)) {}
    int count() const override { return static_cast<int>(items.size()); }
    QString name(int i) const override { return items[i].name; }
    QString path(int i) const override { return "/data/" + items[i].name; }
    std::uint32_t attributes(int i) const override { return items[i].attributes; }
    bool isFile(int i) const override { return items[i].file; }
    bool isSelected(int i) const override { return items[i].selected; }
    void setSelected(int i, bool s) override { items[i].selected = s; }
    void makeCurrent(int i) override { current = i; }
    std::vector<Item> items;
    // Stays -1 until a procedure makes an item current.
    int current = -1;
};

} // namespace

class ObjectBrowserLogic : public ImportTest {};

TEST_F(ObjectBrowserLogic, ShellListSelectionAndSearch)
{
    // The last argument picks the scope: 0 counts folders and files, 1 files alone, so the
    // selected folder makes the difference between 2 and 1. The argument before it picks what is
    // returned: 1 the name, 2 the attributes as text, 3 the path.
    VectorShellList list({{"Reports", false, true, 16}, {"a.TXT", true, false}, {"b.txt", true, true}});
    EXPECT_EQ(MCshlListSelectedCount(list, 1), 1);
    EXPECT_EQ(MCshlListSelectedCount(list, 0), 2);
    EXPECT_EQ(MCshlListSelected(list, 3, 1), QStringList{"/data/b.txt"});
    EXPECT_EQ(MCshlListSelected(list, 2, 0), (QStringList{"16", "32"}));

    // The existence check ignores case, while the search for an index doesn't: "A.txt" exists but
    // isn't found, "a.TXT" is found at 1. The search among selected items fails for it because it
    // isn't selected yet.
    EXPECT_TRUE(MCshlItemNameExists(list, "A.txt"));
    EXPECT_FALSE(MCshlListSearchName(list, "A.txt").has_value());
    EXPECT_EQ(MCshlListSearchName(list, "a.TXT"), 1);
    EXPECT_FALSE(MCshlListSearchSelectedName(list, "a.TXT").has_value());

    // An empty name must select nothing. A successful selection also makes the item current, and
    // it adds to the items already selected.
    EXPECT_FALSE(MCshlItemSelect(list, QString()));
    EXPECT_TRUE(MCshlItemSelect(list, "a.TXT"));
    EXPECT_TRUE(list.items[1].selected);
    EXPECT_EQ(list.current, 1);

    // Deselecting the files leaves the folder selected.
    MCshlListDeselectAll(list, 1);
    EXPECT_EQ(MCshlListSelected(list, 1, 0), QStringList{"Reports"});
    EXPECT_TRUE(MCshlListSelected(list, 3, 1).isEmpty());
    MCshlListSelectAll(list, 1);
    // Both files are selected at this point; the final true limits the answer to the first.
    EXPECT_EQ(MCshlListSelected(list, 1, 1, true), QStringList{"a.TXT"});
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ObjectBrowserLogic, ShellListItemsGivesMinusOneWhenNothingFits)
{
    VectorShellList empty({});
    // The result is never an empty list here: the single text "-1" stands for nothing found, so
    // callers must test for it before using the entries.
    EXPECT_EQ(MCshlListItems(empty, 1, 0), QStringList{"-1"});
    VectorShellList folders({{"Reports", false}});
    EXPECT_EQ(MCshlListItems(folders, 3, 1), QStringList{"-1"});
    EXPECT_EQ(MCshlListItems(folders, 1, 0), QStringList{"Reports"});
    EXPECT_TRUE(errors.isEmpty());
    // 7 is no known kind of result. The answer is the same "-1", but this time an error naming the
    // procedure is raised, which a list without fitting items doesn't do.
    EXPECT_EQ(MCshlListItems(folders, 7, 0), QStringList{"-1"});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("MCshlListItems"));
}

TEST_F(ObjectBrowserLogic, AddListSkipsPathsAlreadyListed)
{
    const QString a = QDir(folder).filePath("a.txt"), b = QDir(folder).filePath("b.txt");
    ASSERT_TRUE(vqtest::WriteFile(a, "x") && vqtest::WriteFile(b, "y"));
    QStringList list;
    EXPECT_EQ(OB_AddListAppend(list, {a, b}), 2);
    // The second path is b.txt spelled with "/./", so comparing the plain strings would list it
    // twice. The return value counts the paths added, here 0.
    EXPECT_EQ(OB_AddListAppend(list, {a, folder + "/./b.txt"}), 0);
    EXPECT_EQ(list, (QStringList{a, b}));
}

TEST_F(ObjectBrowserLogic, HistoryMovesPreviousFolderToTheFront)
{
    // The menu shows folders left behind, not the open one: each update puts previous in front and
    // then remembers the new folder. After /a, /b, /c the menu is /b, /a and previous is /c.
    std::array<QString, 10> menu{};
    QString previous;
    OB_HistoryUpdate(menu, previous, "/a"); // first update only remembers the folder
    EXPECT_TRUE(menu[0].isEmpty());
    OB_HistoryUpdate(menu, previous, "/b");
    OB_HistoryUpdate(menu, previous, "/c");
    EXPECT_EQ(menu[0], "/b");
    EXPECT_EQ(menu[1], "/a");
    OB_HistoryUpdate(menu, previous, "/a"); // "/c" goes in front
    OB_HistoryUpdate(menu, previous, "/x"); // "/a" moves up, no duplicate
    EXPECT_EQ(menu[0], "/a");
    EXPECT_EQ(menu[1], "/c");
    EXPECT_EQ(menu[2], "/b");
    EXPECT_TRUE(menu[3].isEmpty());
    // Twelve updates push /x and then /f0 to /f10 into the menu, while /f11 is just remembered.
    // Ten places keep /f10 to /f1; /f0 and the older folders fall off the end.
    for (int i = 0; i < 12; ++i)
        OB_HistoryUpdate(menu, previous, QString("/f%1").arg(i));
    EXPECT_EQ(menu[0], "/f10");
    EXPECT_EQ(menu[9], "/f1");
}

TEST_F(ObjectBrowserLogic, LineCursorWalksCRLFLines)
{
    // Positions are 1-based: "ab" starts at 1, its CR LF are 3 and 4, "cd" starts at 5, the blank
    // line is at 9 and "ef" at 11.
    const QString text = "ab\r\ncd\r\n\r\nef";
    long p = 1;
    EXPECT_EQ(OB_LineCurrent(text, p), "ab");
    EXPECT_EQ(p, 1);
    p = 6; // inside "cd"
    EXPECT_EQ(OB_LineCurrent(text, p), "cd");
    EXPECT_EQ(p, 5);
    p = 4; // the line feed ending "ab"
    EXPECT_EQ(OB_LineCurrent(text, p), "ab");
    QStringList lines;
    p = 1;
    // The loop has to test the cursor and not the text, since the third line is empty; moving down
    // from the last line sets p to 0.
    for (QString line = OB_LineCurrent(text, p); p > 0; line = OB_LineDown(text, p))
        lines << line;
    EXPECT_EQ(lines, (QStringList{"ab", "cd", "", "ef"}));
    p = 99;
    EXPECT_EQ(OB_LineDown(text, p), "");
    EXPECT_EQ(p, 0);
}

namespace {

OBTemplateHeaders headers(const QString& name, long type)
{
    // Places in this list matter to the tests: 1 is NOMINAL and 4 is MEAS.
    OBTemplateHeaders t{name, {"AX", "NOMINAL", "+TOL", "-TOL", "MEAS", "BONUS", "DEV", "MAX", "MIN"}, type};
    return t;
}

} // namespace

TEST_F(ObjectBrowserLogic, TemplateDetection)
{
    // The blank after DEV is needed, because with blank-separated templates a header word counts
    // when its separator follows it.
    const QString header = "AX NOMINAL +TOL -TOL MEAS DEV ";
    const QString report = "PART NAME : BRACKET\r\n" + header + "\r\nX 1.0 0.1 -0.1 1.02 0.02 \r\n";
    OBReportPreview preview;
    // Both templates have the same words, so both fit the report. The answer then says "Multiple"
    // with the first name, or with true gives the first name alone.
    preview.setTemplates({headers("PC-DMIS", 0), headers("PC-DMIS Copy", 0)});
    EXPECT_EQ(preview.OB_SBSoftwareTypeGet(report, false), "Multiple; PC-DMIS");
    EXPECT_EQ(preview.OB_SBSoftwareTypeGet(report, true), "PC-DMIS");

    struct Case {
        const char* line;
        OBTemplateHeaders tmpl;
        bool fits;
    };
    OBTemplateHeaders noMeas = headers("NoMeas", 0);
    // A blank measured-value word makes the template unusable, even for a line in which the other
    // words fit.
    noMeas.Header[4] = " ";
    // The type decides the separator: blanks for 0, tabs for 4, none for 1. BONUS, MAX and MIN are
    // missing from each fitting line, so not every word is required, and case is ignored. A blank
    // line fits nothing.
    const std::vector<Case> cases = {
        {"AX NOMINAL +TOL -TOL MEAS DEV", headers("T", 0), false}, // DEV ends the line
        {"ax nominal +tol -tol meas dev ", headers("T", 0), true},
        {"AX NOMINAL +TOL -TOL MEAS DEV ", noMeas, false},
        {"AX\tNOMINAL\t+TOL\t-TOL\tMEAS\tDEV\t", headers("T", 4), true},
        {"AX NOMINAL +TOL -TOL MEAS DEV ", headers("T", 4), false},
        {"AXNOMINAL+TOL-TOLMEASDEV", headers("T", 1), true},
        {"NOMINAL\t\tMEAS\tDEV\t", headers("T", 13), true},
        {"   ", headers("T", 0), false},
    };
    for (const Case& c : cases) {
        OBReportPreview one;
        one.setTemplates({c.tmpl});
        EXPECT_EQ(one.OB_LineIsMeasHeader(c.line, c.tmpl.Name), c.fits) << c.line << " type " << c.tmpl.Type;
    }
    EXPECT_FALSE(preview.OB_LineIsMeasHeader(header, "Missing")); // no separator and no words

    OBReportPreview none;
    // This template expects tabs and the report has blanks, so nothing fits: the text for display
    // is "Unknown", the plain name is empty.
    none.setTemplates({headers("T", 4)});
    EXPECT_EQ(none.OB_SBSoftwareTypeGet(report, false), "Unknown");
    EXPECT_EQ(none.OB_SBSoftwareTypeGet(report, true), "");
}

TEST_F(ObjectBrowserLogic, TemplatesReadFromTheFolder)
{
    // A template file needs to give just what differs: Header4 replaces MEAS, while Header1 keeps
    // its default NOMINAL. The type 31 is turned into -1, whereas the 4 of the next file is kept.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("A.VQT"),
                                  "[Measurement Headers]\r\nHeader4=MESS\r\nHeader9=X\r\n[Software Interface]\r\nType=31\r\n"));
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("B.VQT"), "[Software Interface]\r\nType=4\r\n"));
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("C.txt"), "not a template"));
    OBReportPreview preview;
    ASSERT_TRUE(preview.OB_SBSoftwareTypeIN());
    const auto& t = preview.templates();
    // C.txt is passed over for its extension, and the names are the file names without theirs, in
    // the order A, B.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Name, "A");
    EXPECT_EQ(t[0].Type, -1);
    EXPECT_EQ(t[0].Header[4], "MESS");
    EXPECT_EQ(t[0].Header[1], "NOMINAL");
    EXPECT_EQ(t[1].Type, 4);
    // A template of type -1 still recognises a blank-separated line, with its own word MESS in
    // place of MEAS and without AX.
    EXPECT_TRUE(preview.OB_LineIsMeasHeader("NOMINAL +TOL -TOL MESS DEV ", "A"));
}

TEST_F(ObjectBrowserLogic, PreviewRows)
{
    // The caption is cut to 17 characters and three dots fill it up to the width of 20; the colon
    // comes on top of that. A caption that already has its colon is returned as it is, trailing
    // blanks included.
    EXPECT_EQ(OBReportPreview::OB_CaptionFormat("Equipment Used / Traceability", 20), "Equipment Used / ...:");
    EXPECT_EQ(OBReportPreview::OB_CaptionFormat("Lot:  ", 20), "Lot:  ");
    EXPECT_EQ(OBReportPreview::OB_CaptionFormat("Lot", 20), "Lot:");

    const QString header = "AX NOMINAL +TOL -TOL MEAS DEV \r\n";
    // The three files hold the same header line. In far.txt it stands behind 3000 characters,
    // beyond the part that is searched, and near.pdf is ruled out by its extension, giving an
    // empty value and not "Unknown".
    const QString near = QDir(folder).filePath("near.txt"), far = QDir(folder).filePath("far.txt");
    const QString pdf = QDir(folder).filePath("near.pdf");
    ASSERT_TRUE(vqtest::WriteFile(near, header.toLatin1()));
    ASSERT_TRUE(vqtest::WriteFile(pdf, header.toLatin1()));
    ASSERT_TRUE(vqtest::WriteFile(far, QByteArray(3000, 'x') + "\r\n" + header.toLatin1()));
    OBReportPreview preview;
    preview.setTemplates({headers("PC-DMIS", 0)});
    QString caption, value;
    // Index -1 asks for the software type row. The caption is optional, so the later calls pass a
    // null pointer.
    ASSERT_TRUE(preview.OB_SBReportGetInfo(near, -1, &caption, value, 20, 20, false));
    EXPECT_EQ(caption, "Software Type:");
    EXPECT_EQ(value, "PC-DMIS");
    preview.OB_SBReportGetInfo(far, -1, nullptr, value, 20, 20, false);
    EXPECT_EQ(value, "Unknown");
    preview.OB_SBReportGetInfo(pdf, -1, nullptr, value, 20, 20, false);
    EXPECT_EQ(value, "");
    preview.OB_SBReportGetInfo(near, -1, nullptr, value, 20, 20, false, false);
    EXPECT_EQ(value, "N/A");

    QFile::setPermissions(near, QFileDevice::Permissions());
    if (geteuid() != 0) { // root reads any file
        OBReportPreview locked;
        locked.OB_SBReportGetInfo(near, -1, nullptr, value, 20, 20, false);
        EXPECT_EQ(value, "File Locked");
    }
    // Gives the owner access again, so that the test leaves no unreadable file behind.
    QFile::setPermissions(near, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ObjectBrowserLogic, ClipboardCarriesFilesWithTheCutMark)
{
    // The blank in the name shows that the URLs are encoded when written and decoded when read.
    const QString a = QDir(folder).filePath("a b.txt");
    for (bool cut : {false, true}) {
        const std::unique_ptr<QMimeData> data = OB_ClipboardFilesMake({a, folder}, cut);
        // Starts as the opposite of the expected answer, so a call that never sets it fails the
        // check below.
        bool wasCut = !cut;
        EXPECT_EQ(OB_ClipboardFiles(data.get(), &wasCut), (QStringList{a, folder}));
        EXPECT_EQ(wasCut, cut);
        // The desktop file managers' form: the verb, then one encoded URL a line.
        EXPECT_EQ(QString::fromUtf8(data->data("x-special/gnome-copied-files")),
                  QString(cut ? "cut" : "copy") + "\nfile://" + QString(a).replace(" ", "%20") + "\nfile://" + folder);
    }
    // Text or web addresses on the clipboard are no files.
    QMimeData other;
    // The text is the path of a real kind of file name, yet just URLs count, and of those just
    // local ones. A null pointer, meaning no clipboard data, gives an empty list as well.
    other.setText(a);
    EXPECT_TRUE(OB_ClipboardFiles(&other).isEmpty());
    other.setUrls({QUrl("https://example.org/a.txt")});
    EXPECT_TRUE(OB_ClipboardFiles(&other).isEmpty());
    EXPECT_TRUE(OB_ClipboardFiles(nullptr).isEmpty());
}

TEST_F(ObjectBrowserLogic, PasteReplacesNothingAndNeverPastesAFolderIntoItself)
{
    const QString src = QDir(folder).filePath("src"), dst = QDir(folder).filePath("dst");
    ASSERT_TRUE(vqtest::WriteFile(src + "/r.txt", "report"));
    // The dot in the folder name is deliberate: a folder has no extension, so its number must
    // follow the whole name, "v1.2 (2)", while a file's goes before the extension, "r (2).txt".
    ASSERT_TRUE(vqtest::WriteFile(src + "/v1.2/deep/x.txt", "x"));
    ASSERT_TRUE(vqtest::WriteFile(dst + "/r.txt", "kept"));
    // Even an empty folder of that name counts as taken; the pasted one is put beside it and not
    // merged into it.
    QDir().mkpath(dst + "/v1.2");

    QStringList failed;
    // One bad source doesn't stop the rest: the missing file goes to failed, the other two are
    // pasted, and the result lists the names they really got.
    const QStringList pasted = OB_FilesPaste({src + "/r.txt", src + "/v1.2", src + "/missing.txt"}, dst, false, &failed);
    EXPECT_EQ(pasted, (QStringList{dst + "/r (2).txt", dst + "/v1.2 (2)"}));
    EXPECT_EQ(failed, QStringList{src + "/missing.txt"});
    EXPECT_EQ(vqtest::ReadFile(dst + "/r.txt"), "kept");
    EXPECT_EQ(vqtest::ReadFile(dst + "/r (2).txt"), "report");
    EXPECT_EQ(vqtest::ReadFile(dst + "/v1.2 (2)/deep/x.txt"), "x");
    EXPECT_TRUE(QFileInfo::exists(src + "/r.txt")) << "a copy leaves the source";

    // A copy into its own folder is a second file beside it.
    EXPECT_EQ(OB_FilesPaste({src + "/r.txt"}, src, false), QStringList{src + "/r (2).txt"});

    // Into itself or below: refused, nothing made.
    failed.clear();
    // Copying a folder below itself would keep finding its own copy to copy. The check therefore
    // has to look at the whole path, not just the direct parent, and it holds for a cut too.
    EXPECT_TRUE(OB_FilesPaste({src}, src + "/v1.2/deep", false, &failed).isEmpty());
    EXPECT_TRUE(OB_FilesPaste({src}, src, true, &failed).isEmpty());
    EXPECT_EQ(failed, (QStringList{src, src}));
    EXPECT_FALSE(QFileInfo::exists(src + "/v1.2/deep/src"));

    // A cut moves: the source is gone, a name taken gets the next number; cut and pasted where
    // it is, it stays.
    EXPECT_EQ(OB_FilesPaste({src + "/r (2).txt", src + "/v1.2"}, dst, true).join("|").toStdString(),
              dst.toStdString() + "/r (2) (2).txt|" + dst.toStdString() + "/v1.2 (3)");
    // The number is added to the full name and not counted up within it: "r (2).txt" is taken in
    // dst, so it becomes "r (2) (2).txt". For v1.2 both the plain name and (2) are taken, hence
    // (3).
    EXPECT_FALSE(QFileInfo::exists(src + "/r (2).txt"));
    EXPECT_FALSE(QFileInfo::exists(src + "/v1.2"));
    EXPECT_EQ(vqtest::ReadFile(dst + "/v1.2 (3)/deep/x.txt"), "x");
    // Unlike a copy into its own folder, this must give neither a new number nor a loss: the
    // returned path is the source itself and its content is still there.
    EXPECT_EQ(OB_FilesPaste({src + "/r.txt"}, src, true), QStringList{src + "/r.txt"});
    EXPECT_EQ(vqtest::ReadFile(src + "/r.txt"), "report");
}
