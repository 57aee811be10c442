// Page-region files: the control line written and read back, the "Controls" section saved
// per region, the height, and where the files may lie.
#include "FormDesignTestSupport.h"
#include "basMiscCTFile.h"

#include <QLocale>

namespace {

// These tests drive the region-file functions through real files in a test folder and compare the
// bytes, controls and error lists that result. A control line goes through MCCNSettingsLineRead
// into gControls, MCCNSettingsINISave writes a region's controls to the file its CT name selects,
// and MCCTControlsRead brings them back. CT name, folder and extension come from shared program
// state, so a test names a region before it saves. Control lines have 33 tab-separated fields, and
// missing or unusable ones take defaults. Refused names fail without an entry in errors, while
// failed writes add one.
class CTFileTest : public FormDesignTest {
protected:
    void SetUp() override
    {
        // The base set-up must run first: it fills in the folder and extensions and creates
        // gControls, and loadDesign then relies on that folder.
        FormDesignTest::SetUp();
        loadDesign();
    }
    // Setting 4 is held per region. The extension comes from the region number, so "Std" on region
    // 0 means Std.VQH, while "Notes" on region 4 means Notes.VQN.
    void name(long region, const QString& ctName) { ASSERT_TRUE(INIValueSet(4, ctName, region)); }
    QByteArray bytes(const QString& file) const { return vqtest::ReadFile(path(file)); }
    // A control as the reader makes it from a line.
    std::shared_ptr<clsControl> read(const QString& line, long region = 0)
    {
        // An error text fails the test but does not stop it, so the returned pointer may still be
        // null; callers that expect trouble check it themselves.
        QString error;
        auto c = MCCNSettingsLineRead(line, region, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return c;
    }
    std::shared_ptr<clsControl> addRead(const QString& line, long region)
    {
        auto c = read(line, region);
        gControls->ControlAdd(c);
        return c;
    }
};

TEST_F(CTFileTest, DefaultLabelLine)
{
    // No Std.VQH exists yet, so the save below has to create the file, and the byte comparison
    // covers its whole content.
    name(0, "Std");
    auto label = addRead("CT0=12", 0);
    label->SetName("Label1");
    label->SetDataField("[None]");
    label->SetCaption("Caption text");
    ASSERT_TRUE(MCCNSettingsINISave(0));
    EXPECT_EQ(bytes("Std.VQH"), "[Controls]\r\n"
                                "CT0=12\tLabel1\t100\t100\t500\t200\t1\t1\t[None]\t0\t16777215\t1\t1\t1\t1\tMS Sans Serif\t8\t"
                                "False\tFalse\tFalse\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\tCaption text\r\n");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CTFileTest, FontSizeKeepsItsPointUnderADecimalCommaLocale)
{
    // A default-constructed QLocale takes the current default, so it has to be made before
    // setDefault to be of use for restoring it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    gProgramState().DecimalCommaLocale = true;
    // The line stops after 17 fields, at the font size; written back it has all 33.
    auto c = read("CT0=16\tT\t1\t2\t3\t4\t1\t1\t\t0\t0\t1\t1\t1\t1\tArial\t8.25");
    EXPECT_DOUBLE_EQ(c->FontSize(), 8.25);
    const QStringList fields = MCCNSettingsLineGet(*c).split('\t');
    ASSERT_EQ(fields.size(), 33);
    EXPECT_EQ(fields[cnFontSize], "8.25");
    EXPECT_EQ(fields[cnFontName], "Arial");
    QLocale::setDefault(saved);
}

TEST_F(CTFileTest, ALineWithOnlyItsTypeIsTheDefaultControl)
{
    auto text = read("CT5=16");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ControlType(), ctText);
    EXPECT_EQ(text->Container(), 0);
    // The text starts at the type: the "CT0=" key belongs to the file and is added when a region
    // is saved. The final tab stands before an empty caption.
    EXPECT_EQ(MCCNSettingsLineGet(*text), "16\t\t100\t100\t500\t200\t1\t1\t\t0\t16777215\t1\t1\t1\t1\tMS Sans Serif\t8\t"
                                          "False\tFalse\tFalse\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t");
    // The back colour of a line defaults to black.
    EXPECT_EQ(read("CT0=13")->BackColor(), 0);
}

TEST_F(CTFileTest, FieldsOutsideTheirRangeOrTypeTakeTheirDefaults)
{
    // The expected values carry a type as well as a number: int16_t, int, double, bool or QString,
    // depending on the position.
    const struct { long position; const char* stored; vq::Variant expected; } cases[] = {
        {cnVisible, "2", std::int16_t(1)},          // a default, not a value clamped into range
        {cnPrintable, "0", std::int16_t(0)},
        {cnVisible, "0.6", std::int16_t(1)},        // Integer positions are rounded
        {cnLeft, "abc", 100},
        {cnLeft, "-10", -10},
        {cnWidth, "3000000000", 500},                // beyond the Long range
        {cnAlignment, "3", std::int16_t(0)},
        {cnBorderStyleCX, "5", std::int16_t(5)},
        {cnBorderWidth, "0", std::int16_t(1)},
        {cnFontName, "", QString("MS Sans Serif")},
        {cnFontSize, "0.5", 8.0},
        {cnFontSize, "40", 8.0},
        {cnFontSize, "32", 32.0},
        {cnFontBold, "TRUE", true},
        {cnFontItalic, "yes", false},
        {cnMaxLength, "1000000", 0},
        {cnFillStyle, "7", std::int16_t(7)},
        {cnShape, "6", std::int16_t(0)},
        {cnTabOrder, "0", 1},
        {cnTabOrder, "999999", 999999},
        {cnValue, "1", std::int16_t(1)},
        {cnCaption, "a~b", QString("a~b")},
    };
    for (const auto& c : cases) {
        // The other 32 fields start empty and one of them is filled per case. For cnWidth,
        // "3000000000" exceeds 2147483647, so the control gets the default 500.
        QStringList fields(33, QString());
        fields[0] = "CT0=10";
        fields[c.position] = c.stored;
        auto control = read(fields.join('\t'));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->InfoGet(c.position).SameAs(c.expected))
            << c.position << " " << c.stored << " -> " << control->InfoGet(c.position).ToString().toStdString();
    }
}

TEST_F(CTFileTest, LoadErrorsOfARegion)
{
    // Two good lines surround two bad ones, which shows that reading goes on after an error. The
    // run of tabs in CT3 leaves the fields between empty, so the text lands in the caption.
    ASSERT_TRUE(write("Std.VQH", "[Main]\r\nHeight=900\r\n[Controls]\r\n"
                                 "CT0=12\tKept\t10\r\n"
                                 "no type here\r\n"
                                 "CT2=20\tOdd\r\n"
                                 "CT3=16\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tends with blanks  \r\n"));
    const CTFileControls read = MCCTControlsRead(2, path("Std.VQH"));
    ASSERT_EQ(read.Controls.size(), 2u);
    EXPECT_EQ(read.Controls[0]->Name(), "Kept");
    EXPECT_EQ(read.Controls[0]->Left(), 10);
    // The container is the region passed to the reader; nothing in the file states it.
    EXPECT_EQ(read.Controls[0]->Container(), 2);
    EXPECT_EQ(read.Controls[1]->Caption(), "ends with blanks  ");
    // Bad lines are reported in file order through LoadErrors, and the program's own error list
    // stays empty.
    EXPECT_EQ(read.LoadErrors, QStringList({"Invalid Control Type", "Unrecognized control: Odd(20)"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CTFileTest, SavingRenumbersAndKeepsEachRegionToItsOwnFile)
{
    name(4, "Notes");
    name(5, "Title");
    ASSERT_TRUE(write("Notes.VQN", "[Main]\r\nHeight=1500\r\n[Controls]\r\nCT0=12\tOld\r\nCT7=12\tOlder\r\n"));
    for (const char* n : {"A", "B", "C"})
        addRead(QString("CT0=12\t") + n, 4);
    addRead("CT0=12\tA", 5); // the same name on another region
    // Keys follow the order of adding, so ID2 is B. A and C remain on region 4.
    ASSERT_TRUE(gControls->ControlRemove("ID2"));
    ASSERT_TRUE(MCCNSettingsINISave(4));
    ASSERT_TRUE(MCCNSettingsINISave(5));

    const CTFileControls notes = MCCTControlsRead(4, path("Notes.VQN"));
    ASSERT_EQ(notes.Controls.size(), 2u);
    EXPECT_EQ(notes.Controls[0]->Name(), "A");
    EXPECT_EQ(notes.Controls[1]->Name(), "C");
    const QString text = QString::fromLatin1(bytes("Notes.VQN"));
    // The old section is replaced whole, not merged: CT0 is now A, and C, added third, moves up to
    // CT1. The Main section before it is kept.
    EXPECT_TRUE(text.startsWith("[Main]\r\nHeight=1500\r\n[Controls]\r\nCT0=12\tA\t")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nCT1=12\tC\t"));
    EXPECT_FALSE(text.contains("CT2") || text.contains("Old"));
    ASSERT_EQ(MCCTControlsRead(5, path("Title.VQT")).Controls.size(), 1u);

    // No designed control left on the region: no "Controls" section, the height stays.
    for (const QString& key : gControls->ControlKeys(0))
        gControls->ControlRemove(key);
    ASSERT_TRUE(MCCNSettingsINISave(4));
    EXPECT_EQ(bytes("Notes.VQN"), "[Main]\r\nHeight=1500\r\n");

    // Before start-up made the collection (or after shutdown) a save must not empty the file.
    ASSERT_TRUE(write("Notes.VQN", "[Controls]\r\nCT0=12\tKeep\r\n"));
    gControls.reset();
    EXPECT_FALSE(MCCNSettingsINISave(4));
    EXPECT_EQ(bytes("Notes.VQN"), "[Controls]\r\nCT0=12\tKeep\r\n");
    // The size is asserted before errors[0] is read, since indexing an empty list is not allowed.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("basMisc: MCCNSettingsINISave|91|"));
}

TEST_F(CTFileTest, ALargeRegionIsWrittenAndReadWhole)
{
    name(4, "Notes");
    const QString caption = QString(120, QChar('x'));
    for (int i = 0; i < 300; ++i)
        addRead(QString("CT0=12\tL%1\t").arg(i), 4)->SetCaption(caption + QString::number(i));
    ASSERT_TRUE(MCCNSettingsINISave(4));
    // The captions alone come to 300 x 120 characters plus 790 digits, 36790 in all; the other
    // fields carry the file past 40000.
    ASSERT_GT(bytes("Notes.VQN").size(), 40000);
    const CTFileControls read = MCCTControlsRead(4, path("Notes.VQN"));
    ASSERT_EQ(read.Controls.size(), 300u);
    // The last control shows that file order is kept: sorted as text, CT99 would come after CT299.
    EXPECT_EQ(read.Controls.back()->Name(), "L299");
    EXPECT_EQ(read.Controls.back()->Caption(), caption + "299");
}

TEST_F(CTFileTest, FileNamesMatchIgnoringCase)
{
    ASSERT_TRUE(write("std.vqh", "[Main]\r\nHeight=700\r\n"));
    name(1, "STD");
    QString found;
    // The path handed back has the spelling found on disk, not the one made from the setting.
    ASSERT_TRUE(MCCTExists(1, QString(), found));
    EXPECT_EQ(found, path("std.vqh"));
    QString given = path("Std.VQH");
    EXPECT_TRUE(MCCTExists(1, QString(), given));
    EXPECT_EQ(given, path("std.vqh"));

    addRead("CT0=15\tBox", 1);
    ASSERT_TRUE(MCCNSettingsINISave(1));
    ASSERT_TRUE(MCCTHeightSave(1, 800));
    // Both saves must write to the existing file; a second entry such as STD.VQH would mean that
    // they had created their own.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"std.vqh"}));
    // The height went from 700 to 800 and the control is still there, so each save leaves the
    // other's section alone.
    EXPECT_EQ(MCCTRegionHeight(1, found), 800);
    EXPECT_EQ(MCCTControlsRead(1, found).Controls.size(), 1u);
}

TEST_F(CTFileTest, ANameThatIsNotAPlainFileNameGivesNoFile)
{
    // This file really exists where "../outside" would lead, so a false result cannot come from a
    // missing file.
    const QString outside = QDir(folder).filePath("../outside.VQH");
    ASSERT_TRUE(vqtest::WriteFile(outside, "[Main]\r\nHeight=700\r\n"));
    addRead("CT0=12\tX", 0);
    for (const char* bad : {"", "[None]", "../outside", "sub/inner", "sub\\inner", ".."}) {
        // The setting itself accepts these names; the refusal has to come from the file functions.
        name(0, bad);
        QString p;
        EXPECT_FALSE(MCCTExists(0, QString(), p)) << bad;
        // The same name is also passed directly, which must be refused just as when it comes from
        // the setting.
        EXPECT_FALSE(MCCTExists(0, bad, p)) << bad;
        EXPECT_FALSE(MCCTHeightSave(0, 10)) << bad;
        EXPECT_FALSE(MCCNSettingsINISave(0)) << bad;
    }
    EXPECT_EQ(vqtest::ReadFile(outside), "[Main]\r\nHeight=700\r\n");
    // Folders are listed too, so a "sub" created on the way to a refused file would show up.
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CTFileTest, WritesThatFailAreReportedAndLeaveTheFile)
{
    name(0, "Std");
    const QByteArray before = "[Main]\r\nHeight=700\r\n[Controls]\r\nCT0=12\tOld\r\n";
    ASSERT_TRUE(write("Std.VQH", before));
    addRead("CT0=12\tNew", 0);
    // The lock comes after Std.VQH is written, because the folder cannot be written to from here
    // on.
    vqtest::FolderLock lock(folder);
    if (!lock.Locked())
        GTEST_SKIP() << "this system cannot make a folder unwritable";
    EXPECT_FALSE(MCCNSettingsINISave(0));
    EXPECT_FALSE(MCCTHeightSave(0, 900));
    EXPECT_EQ(bytes("Std.VQH"), before);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("basMisc: MCCNSettingsINISave|75|"));
    EXPECT_TRUE(errors[1].startsWith("basMisc: MCCTHeightSave|75|"));
}

TEST_F(CTFileTest, RegionSizes)
{
    // A height that is too large, negative or not a number gives 1000, whereas a missing key gives
    // 0.
    const struct { const char* height; long expected; } heights[] = {
        {"2160", 2160}, {"6000", 1000}, {"letters", 1000}, {"-1", 1000}, {nullptr, 0}};
    for (const auto& h : heights) {
        ASSERT_TRUE(write("H.VQH", h.height ? QByteArray("[Main]\r\nHeight=") + h.height + "\r\n" : QByteArray("[Main]\r\n")));
        EXPECT_EQ(MCCTRegionHeight(0, path("H.VQH")), h.expected) << (h.height ? h.height : "missing");
    }
    // Region 4 takes its height from the page, not from the file, which has no Height at this
    // point. Portrait is 11320 wide and 14720 high; orientation 2 swaps the two.
    EXPECT_EQ(MCCTRegionHeight(4, path("H.VQH")), 14720);
    EXPECT_EQ(MCCTRegionWidth(), 11320);
    gProgramState().FormOrientation = 2;
    EXPECT_EQ(MCCTRegionHeight(9, QString()), 11320);
    EXPECT_EQ(MCCTRegionWidth(), 14720);
}

} // namespace
