// The settings store: loading with validation and defaults, the grid-definition rewrites,
// decimal-comma files, saving into existing files, failed writes and the raw INI access.
#include "basSettings.h"
#include "basSettingsTable.h"
#include "ProgramState.h"

#include "PrivateProfile.h"
#include "RuntimeError.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

namespace {

// Each test gets a fresh ProgramState, an empty setting table and a folder of its own, so
// INISettingsPath(kind) leads to files the test writes itself. The usual round is raw INI text on
// disk through writeKind, INISettingsLoad, reads and changes by INIValueGet and INIValueSet,
// INISettingsSave, then fileText to see what reached the disk. Kinds 0 to 2 are the named files
// and 3 is the main INI.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        // One folder per test, so tests run in one process see none of each other's files.
        data = QDir(vqtest::TestFolder()).filePath("Data");
        QDir().mkpath(data);
        ProgramState& ps = gProgramState();
        ps.MainSettingsFolder = data;
        // The three arrays run in parallel and their index is the settings kind: kind 1 gives
        // Projects/Default Project.VQP. Reordering one of them alone would pair a folder with
        // another kind's file name.
        const char* names[] = {"Form Designs", "Projects", "Templates"};
        const char* files[] = {"Portrait", "Default Project", "PC-DMIS"};
        const char* ext[] = {"VQF", "VQP", "VQT"};
        for (int k = 0; k < 3; ++k) {
            ps.SettingsFolder[k] = QDir(data).filePath(names[k]);
            QDir().mkpath(ps.SettingsFolder[k]);
            ps.SettingsName[k] = files[k];
            ps.SettingsExtension[k] = ext[k];
        }
        vqtest::ErrorSinkRecord(errors);
    }
    void TearDown() override
    {
        // The sink records into this fixture's errors list, so it has to be detached before the
        // fixture is destroyed.
        vq::SetErrorSink({});
        INISettingsTableClear();
        gProgramState() = ProgramState{};
    }

    // A failed ASSERT in here leaves only this helper, not the calling test. The target follows
    // the current ProgramState, so a changed SettingsFolder redirects the write.
    void writeKind(long kind, const QByteArray& text) { ASSERT_TRUE(vqtest::WriteFile(INISettingsPath(kind), text)); }
    // Latin-1 maps each byte to one character, so the line ends stay visible as \r\n and the tests
    // can check them.
    QString fileText(long kind) const { return QString::fromLatin1(vqtest::ReadFile(INISettingsPath(kind))); }

    QString data;
    QStringList errors;
};

// Three roads lead to the default 5: 75 is out of bounds, "abc" is no number and the third file
// lacks the key. The load still returns true, because its result speaks of the file and not of
// single values. Taking the default does not mark the kind as changed.
TEST_F(SettingsStoreTest, ScrollChangeOutOfBoundsGarbageOrMissingLoadsTheDefault)
{
    for (const char* file : {"[Main]\r\nScroll Change=75\r\n", "[Main]\r\nScroll Change=abc\r\n", "[Main]\r\nOther=1\r\n"}) {
        writeKind(3, file);
        ASSERT_TRUE(INISettingsLoad(3, true)) << file;
        EXPECT_EQ(INIValueGet(11).ToDouble(), 5.0) << file;
        EXPECT_FALSE(INISettingsChanged(3)) << file;
    }
    writeKind(3, "[Main]\r\nScroll Change=12\r\n");
    ASSERT_TRUE(INISettingsLoad(3, true));
    EXPECT_EQ(INIValueGet(11).ToDouble(), 12.0);
}

// The file holds 75 while the record holds the default 5. Refusing 60 leaves the 5 in place but
// still marks the record, and that mark is what makes the next save replace the 75 in the file
// with 5.
TEST_F(SettingsStoreTest, RefusedValidatedSetMarksChangedAndTheSaveWritesTheOldValue)
{
    writeKind(3, "[Main]\r\nScroll Change=75\r\n");
    ASSERT_TRUE(INISettingsLoad(3, true));
    // The arguments are id, value, element, section and the switch for the checks. Element -1
    // addresses a setting that is no array.
    EXPECT_FALSE(INIValueSet(11, 60, -1, "", true));
    EXPECT_EQ(INIValueGet(11).ToDouble(), 5.0);
    EXPECT_TRUE(INISettingsChanged(3));
    ASSERT_TRUE(INISettingsSave(3, false));
    EXPECT_TRUE(fileText(3).contains("Scroll Change=5\r\n")) << fileText(3).toStdString();
    EXPECT_FALSE(INISettingsChanged(3));

    // A different value marks the record changed, setting it back unmarks it.
    EXPECT_TRUE(INIValueSet(11, 20, -1, "", true));
    EXPECT_TRUE(INISettingsChanged(3));
    // The save above put 5 into the file, so after 20 this brings the record back to its stored
    // value and the mark goes away.
    EXPECT_TRUE(INIValueSet(11, 5));
    EXPECT_FALSE(INISettingsChanged(3));
}

// Only the leading number of a stored definition is taken over, the other fields come from the
// declaration. Column7=0,999,1,My Tol,7,7 therefore loads as 0,1250,4,+ Tol,7,7: the 0 survives,
// while 999, 1 and the caption are replaced.
TEST_F(SettingsStoreTest, GridDefinitionsKeepOnlyTheShowFlagFromTheFile)
{
    writeKind(3, "[AD Columns]\r\nColumn7=0,999,1,My Tol,7,7\r\nColumn42=1,900,4,Weight,42,11\r\n"
                 "Column12=x\r\nColumn13=1e30,1\r\n[Line Stats]\r\nStat4=2,9,Anything\r\nStat1=1,3,Mine\r\n");
    ASSERT_TRUE(INISettingsLoad(3, true));
    EXPECT_EQ(INIValueGet(59, 7).ToString(), "0,1250,4,+ Tol,7,7");
    EXPECT_EQ(INIValueGet(59, 42).ToString(), "1,900,4,Weight,42,11");
    EXPECT_EQ(INIValueGet(59, 12).ToString(), "0,1250,4,Out By,12,9"); // no leading number: hidden
    EXPECT_EQ(INIValueGet(59, 13).ToString(), "1,1250,4,Ppk,13,9"); // a flag past the integer range is still read, not overflowed
    EXPECT_EQ(INIValueGet(61, 4).ToString(), "0,7,% Tol. Used");
    EXPECT_EQ(INIValueGet(61, 1).ToString(), "1,7,Deviation");
    // Missing keys keep their declared show flags, and the unused element 0 stays as declared.
    EXPECT_EQ(INIValueGet(59, 6).ToString(), "1,2000,4,Nominal,6,6");
    EXPECT_EQ(INIValueGet(59, 68).ToString(), "3,1500,4,Drawing Sheet,68,21");
    EXPECT_EQ(INIValueGet(59, 0).ToString(), "Line");
    EXPECT_EQ(INIValueGet(61, 0).ToString(), "0,7,Note");
    // The records now differ from the text in the file, but a rewrite made by the load itself does
    // not count as a change.
    EXPECT_FALSE(INISettingsChanged(3));
}

TEST_F(SettingsStoreTest, DecimalCommaSystemReadsAndWritesNumbersWithAPoint)
{
    // The system's own locale writes "1,5"; the files must not follow it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale belongs to the whole process. Restoring it in a destructor also covers
    // the early return of a failed ASSERT, which would otherwise leave later tests running with
    // German number formats.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};
    // This has to be set before the load, which already needs it to read "1,25" as 1.25.
    gProgramState().DecimalCommaLocale = true;
    writeKind(1, "[Stats]\r\nCpk Warning=1.5\r\nPpk Warning=1,25\r\nRange Warning=abc\r\n");
    ASSERT_TRUE(INISettingsLoad(1, true));
    EXPECT_EQ(INIValueGet(87).ToDouble(), 1.5);
    EXPECT_EQ(INIValueGet(88).ToDouble(), 1.25);
    EXPECT_EQ(INIValueGet(86).ToDouble(), 0.25); // garbage takes the default here too
    // A typed-in "2,5" is a number on such a system; an unchecked text is written with ".".
    EXPECT_TRUE(INIValueSet(89, "2,5", -1, "", true));
    EXPECT_EQ(INIValueGet(89).ToDouble(), 2.5);
    EXPECT_TRUE(INIValueSet(90, "0,75"));
    // Ppk Warning was loaded but never set, yet the file's 1,25 has to come back as 1.25. The save
    // therefore passes true here, where saves limited to changed records pass false.
    ASSERT_TRUE(INISettingsSave(1, true));
    const QString text = fileText(1);
    EXPECT_TRUE(text.contains("Cpk Warning=1.5\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ppk Warning=1.25\r\n"));
    EXPECT_TRUE(text.contains("Kurtosis Warning=2.5\r\n"));
    EXPECT_TRUE(text.contains("Skewness Warning=0.75\r\n"));
}

// Without DecimalCommaLocale "1,5" counts as garbage. The result is the default 1.67, not a 1 cut
// off at the comma and not 15.
TEST_F(SettingsStoreTest, PointSystemRefusesACommaNumber)
{
    writeKind(1, "[Stats]\r\nCpk Warning=1,5\r\n");
    ASSERT_TRUE(INISettingsLoad(1, true));
    EXPECT_EQ(INIValueGet(87).ToDouble(), 1.67);
}

// id, element, value, accepted, value afterwards (as text)
struct ValidationCase {
    long id;
    long element;
    // A Variant lets one table mix numbers, texts and doubles, since the checks have to treat the
    // number 32769 and the text "-32769" alike.
    vq::Variant value;
    bool accepted;
    // For a refused case this is the value from before the call, which here is the default.
    const char* after;
};

TEST_F(SettingsStoreTest, ValidatedSetChecksTypeAndBounds)
{
    // Neither file exists, so both loads return false and fill the records with defaults. The
    // refused cases below rely on those defaults.
    INISettingsLoad(3, true);
    INISettingsLoad(0, true);
    // The numeric limits include 32768 and 2147483648, and the next whole number is refused. Text
    // is converted where the type allows it: "7 px" becomes 7 and "3abc" becomes 3, but "abc" is
    // refused for id 11 and keeps the 5.
    const ValidationCase cases[] = {
        {14, 0, 32768, true, "32768"},          // type 2 without bounds: 32768 passes
        {14, 0, 32769, false, "3"},
        {14, 0, -32768, true, "-32768"},
        {14, 0, "-32769", false, "3"},
        {111, 0, 40000, false, "1"},            // declared maximum 99999, still a type 2
        {111, 0, "250", true, "250"},
        {11, -1, "abc", false, "5"},
        {119, -1, 2147483648.0, true, "2147483648"}, // type 12
        {119, -1, 2147483649.0, false, "0"},
        {16, 0, 40, false, "4500"},             // type 12 below its minimum 50
        {176, 0, "1E+300", true, "1E+300"},     // type 11
        {151, -1, "tRUe", true, "True"},        // type 3
        {151, -1, "yes", false, "False"},
        {5, -1, "0", true, "0"},                // type 5 flag
        {5, -1, 2, false, "1"},
        {6, -1, "7 px", true, "7"},             // type 4 converts, bounds not checked
        {175, 0, "3abc", true, "3"},            // type 9 within 0..4
        {175, 0, 5, false, "0"},
        {0, -1, 12, true, "12"},                // type 1 takes anything
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " element " << c.element << " value "
                                        << c.value.ToString().toStdString());
        // Id 14 element 0 appears four times and its refused cases expect the default 3. An
        // accepted 32768 left in the record would make the next case fail, so the old value is
        // kept for putting back.
        const vq::Variant before = INIValueGet(c.id, c.element);
        EXPECT_EQ(INIValueSet(c.id, c.value, c.element, "", true), c.accepted);
        EXPECT_EQ(INIValueGet(c.id, c.element).ToString(), c.after);
        ASSERT_TRUE(INIValueSet(c.id, before, c.element)); // back for the next case
    }
}

// The load draws the same line as a validated set: 32768 is kept, 32769 gives way to the default.
// That default belongs to the element, 4 for element 1 where element 0 has 3.
TEST_F(SettingsStoreTest, TypeTwoBoundsApplyOnLoadToo)
{
    writeKind(3, "[Browser]\r\nView Style0=32768\r\nView Style1=32769\r\n");
    ASSERT_TRUE(INISettingsLoad(3, true));
    EXPECT_EQ(INIValueGet(14, 0).ToDouble(), 32768.0);
    EXPECT_EQ(INIValueGet(14, 1).ToDouble(), 4.0);
}

// The default of this setting is "_", so an emptied text needs a key in the file. Without one the
// next load would bring the "_" back.
TEST_F(SettingsStoreTest, EmptyTextIsWrittenAsOneBlankAndReloadsEmpty)
{
    EXPECT_FALSE(INISettingsLoad(3, true));
    EXPECT_EQ(INIValueGet(117).ToString(), "_");
    ASSERT_TRUE(INIValueSet(117, ""));
    ASSERT_TRUE(INISettingsSave(3, false));
    EXPECT_TRUE(fileText(3).contains("File Sufix= \r\n"));
    ASSERT_TRUE(INISettingsLoad(3, true));
    const vq::Variant v = INIValueGet(117);
    EXPECT_TRUE(v.IsString());
    EXPECT_EQ(v.ToString(), "");
}

TEST_F(SettingsStoreTest, SaveKeepsTheFilesOtherSectionsKeysAndOrder)
{
    writeKind(3, "; kept\r\n[Zeta]\r\nz=1\r\n[Main]\r\nCustom Key=x\r\nScroll Change=7\r\nAfter=y\r\n[Alpha]\r\na=2\r\n");
    ASSERT_TRUE(INISettingsLoad(3, true));
    ASSERT_TRUE(INIValueSet(11, 9));
    ASSERT_TRUE(INIValueSet(62, 4));       // [Main] key not yet in the file
    ASSERT_TRUE(INIValueSet(13, "/x", 1)); // a section not yet in the file
    ASSERT_TRUE(INISettingsSave(3, false));
    const QStringList lines = fileText(3).split("\r\n");
    // The list ends with After=y, so a new [Main] key has to land behind the keys already there
    // and not between them.
    const QStringList expectedStart = {"; kept", "[Zeta]", "z=1", "[Main]", "Custom Key=x", "Scroll Change=9", "After=y"};
    EXPECT_EQ(lines.mid(0, expectedStart.size()), expectedStart) << fileText(3).toStdString();
    EXPECT_TRUE(lines.contains("Decimal Places=4"));
    // indexOf gives -1 for a missing line, so a lost [Alpha] would pass this comparison. The check
    // after it then looks at the first line, "; kept", and fails.
    EXPECT_TRUE(lines.indexOf("[Alpha]") < lines.indexOf("[Browser]"));
    EXPECT_EQ(lines[lines.indexOf("[Alpha]") + 1], "a=2");
    EXPECT_EQ(lines[lines.indexOf("[Browser]") + 1], "Folder1=/x");
    // Only the changed records were written.
    EXPECT_FALSE(lines.contains("Form Position=0,0,15000,10000,2"));
}

// With the file gone both loads return false, but they treat the records differently. Passing
// false leaves the 2 from the earlier load in place, passing true resets it to the default 1
// without marking the kind as changed.
TEST_F(SettingsStoreTest, MissingNamedFileWithAndWithoutForce)
{
    writeKind(0, "[Main]\r\nForm Orientation=2\r\n");
    ASSERT_TRUE(INISettingsLoad(0, true));
    EXPECT_EQ(INIValueGet(6).ToDouble(), 2.0);
    QFile::remove(INISettingsPath(0));
    EXPECT_FALSE(INISettingsLoad(0, false));
    EXPECT_EQ(INIValueGet(6).ToDouble(), 2.0);
    EXPECT_FALSE(INISettingsLoad(0, true));
    EXPECT_EQ(INIValueGet(6).ToDouble(), 1.0);
    EXPECT_FALSE(INISettingsChanged(0));
}

TEST_F(SettingsStoreTest, SaveOfANamedKindMarksItSaved)
{
    EXPECT_FALSE(INISettingsLoad(2, true)); // no file yet: all defaults
    ASSERT_TRUE(INIValueSet(25, 3));
    ASSERT_TRUE(INISettingsSave(2, false));
    EXPECT_TRUE(gProgramState().SettingsKindSaved[2]);
    EXPECT_TRUE(QFileInfo(QDir(data).filePath("Templates/PC-DMIS.VQT")).isFile());
    // The file is new and only the changed record goes into it, so Type=3 can be expected directly
    // below its section line.
    EXPECT_TRUE(fileText(2).contains("[Software Interface]\r\nType=3\r\n"));
}

TEST_F(SettingsStoreTest, FailedSaveReportsFalseAndKeepsTheChanges)
{
    INISettingsLoad(2, true);
    ASSERT_TRUE(INIValueSet(25, 3));
    // A folder nobody can create files in (not even root), and a folder that does not exist.
    QStringList folders = {QDir(data).filePath("missing/Templates")};
    // The folder is absent on systems without a proc file system, so it joins the list only where
    // it exists.
    if (QFileInfo("/proc").isDir())
        folders << "/proc";
    QString locked = QDir(data).filePath("Locked");
    QDir().mkpath(locked);
    // Root is not held back by permission bits, so the locked folder would accept the file and the
    // expected failure would not happen.
    if (geteuid() != 0) {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        folders << locked;
    }
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        gProgramState().SettingsFolder[2] = folder;
        // Clearing inside the loop ties the reported error to the folder being tried, not to an
        // earlier one.
        errors.clear();
        EXPECT_FALSE(INISettingsSave(2, false));
        EXPECT_TRUE(INISettingsChanged(2));
        EXPECT_FALSE(gProgramState().SettingsKindSaved[2]);
        EXPECT_FALSE(errors.isEmpty());
        EXPECT_FALSE(INICTValueWrite(INISettingsPath(2), "Section", "Key", "v"));
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    gProgramState().SettingsFolder[2] = QDir(data).filePath("Templates");
    // The failed attempts lost nothing: with the folder corrected, the same change reaches the
    // disk and only then is the mark removed.
    EXPECT_TRUE(INISettingsSave(2, false));
    EXPECT_FALSE(INISettingsChanged(2));
    EXPECT_TRUE(fileText(2).contains("Type=3\r\n"));
}

TEST_F(SettingsStoreTest, UnknownIdOrElementFailsAndIsReported)
{
    EXPECT_TRUE(INIValueGet(11).IsEmpty()); // before the first load
    INISettingsLoad(3, true);
    // The count below covers four failures from here on: the array read without an element, the
    // unknown id 360, an element asked of the scalar 11, and id 11 looked up in a section it does
    // not belong to. The two successful reads between them must add nothing.
    errors.clear();
    EXPECT_TRUE(INIValueGet(1).IsEmpty()); // an array read as a scalar
    EXPECT_EQ(INIValueGet(1, 2).ToString(), "PC-DMIS");
    EXPECT_FALSE(INIValueSet(360, 1));
    EXPECT_TRUE(INIValueDefault(11, 0).IsEmpty());
    EXPECT_TRUE(INIValueGet(11, -1, "Other").IsEmpty());
    EXPECT_EQ(INIValueGet(11, -1, "Main").ToDouble(), 5.0);
    ASSERT_EQ(errors.size(), 4);
    EXPECT_TRUE(errors[0].startsWith("basSettings: INIValueGet|9|")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("basSettings: INIValueSet|9|"));
}

// Both arguments can be changed by the call. Kind 5 names no kind, so the text is searched, and
// its case matters: "Templates" gives 2, "templates" gives -2 although the call returns true. Kind
// -1 works the other way and overwrites the text.
TEST_F(SettingsStoreTest, DescriptionsByKindAndByText)
{
    long kind = 5;
    QString text = "templates";
    EXPECT_TRUE(INISettingsDescription(kind, text));
    EXPECT_EQ(kind, -2);
    kind = 5;
    text = "Templates";
    INISettingsDescription(kind, text);
    EXPECT_EQ(kind, 2);
    kind = -1;
    INISettingsDescription(kind, text);
    EXPECT_EQ(text, "All Settings");
    EXPECT_EQ(INISettingsDescription(0), "Form Designs");
    EXPECT_EQ(INISettingsDescription(3), "Main Settings");
}

TEST_F(SettingsStoreTest, PathsOfTheFourKinds)
{
    EXPECT_EQ(INISettingsPath(3), data + "/Velquor.ini");
    EXPECT_EQ(INISettingsPath(1), data + "/Projects/Default Project.VQP");
    // A trailing slash on the folder must not end up doubled in the path.
    gProgramState().MainSettingsFolder = data + "/";
    EXPECT_EQ(INISettingsPath(3), data + "/Velquor.ini");
    EXPECT_EQ(INISettingsPath(4), "");
}

// These calls take a path instead of a kind. The inherited set-up still matters: it provides the
// folder for the files, and the last test goes through the settings load and save.
class RawIniTest : public SettingsStoreTest {};

TEST_F(RawIniTest, SectionsAndKeysOfOtherFiles)
{
    const QString path = QDir(data).filePath("Region.VQH");
    ASSERT_TRUE(vqtest::WriteFile(path, "[Control1]\r\nType=10\r\nName=Logo\r\n[Control2]\r\nType=11\r\n"));
    // A missing section gives an Empty Variant and not an array without elements, so callers have
    // to check before using Array().
    EXPECT_TRUE(INISectionGet(path, "Missing").IsEmpty());
    const vq::Variant lines = INISectionGet(path, "control1");
    ASSERT_TRUE(lines.IsArray());
    EXPECT_EQ(lines.Array().LBound(), 0);
    ASSERT_EQ(lines.Array().UBound(), 1);
    EXPECT_EQ(lines.Array()(0).ToString(), "Type=10");
    EXPECT_EQ(lines.Array()(1).ToString(), "Name=Logo");
    // INISectionRead ends each line with a NUL. It is appended as a QChar because a string built
    // from a C literal stops at the first NUL.
    EXPECT_EQ(INISectionRead(path, "Control2"), QString("Type=11") + QChar(0));

    EXPECT_EQ(INICTValueRead(path, "Control1", "Name", "d"), "Logo");
    EXPECT_EQ(INICTValueRead(path, "Control1", "Nothing", "d"), "d");
    EXPECT_TRUE(INIKeyWrite(path, "Control2", "Left", "120"));
    EXPECT_EQ(INIKeyRead(path, "Control2", "Left"), "120");

    EXPECT_TRUE(INISectionDelete(path, "Control1"));
    EXPECT_TRUE(INISectionGet(path, "Control1").IsEmpty());
    EXPECT_EQ(INIKeyRead(path, "Control2", "Type"), "11");
}

// The default "d" makes the difference visible: a lost key would read as "d", while the written
// blank reads as an empty text.
TEST_F(RawIniTest, EmptyValueIsWrittenAsOneBlankAndReadsBackEmpty)
{
    const QString path = QDir(data).filePath("Region.VQH");
    ASSERT_TRUE(vqtest::WriteFile(path, "[Control1]\r\nType=10\r\n"));
    ASSERT_TRUE(INICTValueWrite(path, "Control1", "Caption", ""));
    EXPECT_TRUE(QString::fromLatin1(vqtest::ReadFile(path)).contains("Caption= \r\n"));
    // Read in the same run (the reader may hold the file it just wrote) and after a fresh load.
    EXPECT_EQ(INICTValueRead(path, "Control1", "Caption", "d").toStdString(), "");
    vq::IniFile fresh(path);
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(fresh.Value("Control1", "Caption", "d").toStdString(), "");
}

TEST_F(RawIniTest, LongValuesAndSectionsAreNotCut)
{
    const QString path = QDir(data).filePath("Long.VQN");
    const QString value(5000, QChar('x'));
    ASSERT_TRUE(INICTValueWrite(path, "Notes", "Text", value));
    EXPECT_EQ(INICTValueRead(path, "Notes", "Text"), value);
    // Twenty values of 2000 characters make 40000 before keys and separators are added, hence the
    // size check at the end. Each value has its own letter, from a to t, so a mixed-up line would
    // show.
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(INIKeyWrite(path, "Big", QString("Key%1").arg(i), QString(2000, QChar('a' + i))));
    const vq::Variant lines = INISectionGet(path, "Big");
    ASSERT_TRUE(lines.IsArray());
    ASSERT_EQ(lines.Array().Count(), 20);
    EXPECT_EQ(lines.Array()(19).ToString(), "Key19=" + QString(2000, QChar('a' + 19)));
    EXPECT_GT(INISectionRead(path, "Big").size(), 40000);
}

// The 3000 characters take the whole road through record, file and validated load, so a length
// limit in one of these steps would show up here.
TEST_F(RawIniTest, LongSettingValueSurvivesSaveAndLoad)
{
    EXPECT_FALSE(INISettingsLoad(1, true));
    const QString longText(3000, QChar('d'));
    ASSERT_TRUE(INIValueSet(95, longText));
    ASSERT_TRUE(INISettingsSave(1, false));
    ASSERT_TRUE(INISettingsLoad(1, true));
    EXPECT_EQ(INIValueGet(95).ToString(), longText);
}

} // namespace
