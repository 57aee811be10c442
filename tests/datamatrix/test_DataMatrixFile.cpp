// The session file: byte layout, round trip, older versions, merging, the lock, the template
// switch while reading, failed saves and the ".vdm" road.

#include "DataMatrixFileTestSupport.h"

#include "SpecState.h"
#include "clsPrintJobAxis.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Makes both sides of a comparison std::string, which GoogleTest prints as readable text.
std::string s(const QString& text)
{
    return text.toStdString();
}

// A record line: each value followed by a TAB, then the tag and CR LF.
QByteArray rec(const QStringList& values, const char* tag)
{
    QByteArray out;
    // An empty value still gets its TAB, so later values keep their position: {"ID1", "", "5"}
    // with "AC:" gives ID1, TAB, TAB, 5, TAB, AC:.
    for (const QString& v : values)
        out += v.toLatin1() + '\t';
    return out + tag + "\r\n";
}

// "~" is how a record writes an unset value. It is read back as Empty, which is not the same as an
// empty text.
QStringList tildes(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << "~";
    return out;
}

// An axis record with name, nominal and tolerances; the rest unset.
QByteArray axisRecord(const QString& name, const QString& nominal)
{
    // The position in the record is the index used with AxisInfo: 0 the match ID, 1 the
    // occurrence, 2 the name, 3 the nominal, 4 and 5 the tolerances. The match ID is left empty
    // here.
    QStringList v = tildes(51);
    v[0] = "";
    v[1] = "1";
    v[2] = name;
    v[3] = nominal;
    v[4] = "0.1";
    v[5] = "0.1";
    return rec(v, "AX:");
}

// Without a match ID the upper-case name is used, so "Hole" gives "HOLE". Pass the ID of an
// existing feature to have the record merged into it.
QByteArray featureRecord(const QString& name, const QString& matchID = QString())
{
    QStringList v = tildes(31);
    v[0] = matchID.isEmpty() ? name.toUpper() : matchID;
    v[1] = "1";
    v[2] = name;
    return rec(v, "FT:");
}

// Makes two lines of the file for one sample, which matters where a test expects a line number in
// a message.
QByteArray sampleRecords(const QString& id, const QString& file, const QString& templateName = "~")
{
    return rec({id, file, "/data", "~", "~", templateName}, "SM:") + rec(tildes(28), "SMR:");
}

// The sample ID comes first and ties the value to a sample record; the axis is the one whose
// record was read before it.
QByteArray valueRecord(const QString& id, const QString& value)
{
    return rec({id, value, "~", "~", "~", "0", "~", "~"}, "AC:");
}

// The 30 picture records that close every data part the program writes.
QByteArray imageRecords()
{
    QByteArray out;
    // The number is padded to two digits, from IM01 to IM30.
    for (int n = 1; n <= 30; ++n)
        out += rec({QString("IM%1").arg(n, 2, 10, QChar('0')), "~"}, "IM:");
    return out;
}

class FileTest : public DataMatrixFileTest {
protected:
    void SetUp() override
    {
        DataMatrixFileTest::SetUp();
        // Set after the base SetUp, which clears the file services. It notes the kind of dialog
        // asked for and answers with dialogAnswer; while that is empty the dialog counts as
        // cancelled.
        DIFileServices().LoadSaveDialog = [this](const QString&, const QString&, long formType, QString& file) {
            dialogs.push_back(formType);
            file = dialogAnswer;
            return dialogAnswer.isEmpty() ? static_cast<long>(arCancel) : static_cast<long>(arDataChanged);
        };
    }

    // Three samples, two features, a TAB in an axis name, a multi-line note with a TAB, an
    // unset alternate value, report information and a specification part with a place.
    void buildSession()
    {
        // Three passes give ID1 to ID3, with X at 1.00, 1.01 and 1.02. The features match from
        // pass to pass, so there are two of them in the end and not six.
        for (int s = 0; s < 3; ++s)
            importFile({{"Hole", {{"X", "1", "0.1", "0.1", QString("1.0%1").arg(s)}, {"Di\tam", "5", "0.05", "0.05", "5.01"}}},
                        {"Slot", {{"W", "2", "0.2", "0.1", QString("2.1%1").arg(s)}}}},
                       QString("run%1.txt").arg(s));
        gDataMatrix->setNoteInfo(4, "first line\r\nsecond\tline");
        gDataMatrix->setNoteInfo(6, "typed\nin a text box"); // a bare LF, as Qt's text boxes give
        gDataMatrix->Sample("ID2")->setReportInfo(7, "PN-7");
        gDataMatrix->setImageInfo(5, "[CHI]1,ID1,ID1");
        gDataMatrix->Feature("ID2")->setFeatureInfo(2, QString::fromUtf8("Slot \u00D85"));

        auto specFeature = std::make_shared<clsFeature>();
        specFeature->setFeatureInfo(0, "SPEC");
        specFeature->setFeatureInfo(1, 1);
        specFeature->setFeatureInfo(2, "Spec feature");
        bool noSelection = false;
        const QString fid = gSpecMatrix->FeatureAdd(specFeature, false, false, false, noSelection);
        auto specAxis = std::make_shared<clsAxis>();
        specAxis->setAxisInfo(2, "D");
        specAxis->setAxisInfo(30, "12");
        gSpecMatrix->Feature(fid)->AxisAdd(specAxis, "ID1");
        auto place = std::make_shared<clsPrintJobAxis>();
        place->setAxisInfo(0, fid);
        place->setAxisInfo(8, true);
        specAxis->AxisPlaceAdd(place, specAxis->AxisPlaceIDGetNext());
        DIDTMUpdateExists();
    }

    // Empty means that the user cancels the file dialog.
    QString dialogAnswer;
    std::vector<long> dialogs;
};

TEST_F(FileTest, ASessionRoundTripIsByteIdenticalAndKeepsWhatWasSaved)
{
    buildSession();
    const QString first = path("first.vqm");
    ASSERT_TRUE(DIMXSave(first, false));
    const QByteArray bytes = vqtest::ReadFile(first);

    // Header: version, 3 samples, 0 items, 2 features, manual-entry number, spec name, 1 spec feature.
    EXPECT_TRUE(bytes.startsWith("V2.2\t3\t0\t2\t0\t\t1\tHD:\r\n")) << bytes.left(60).toStdString();
    // A TAB inside a text is written as [TAB], because a bare one would end the value and shift
    // the rest of the record.
    EXPECT_TRUE(bytes.contains("\tfirst line\r\nsecond[TAB]line\t")); // the note spans two lines
    // Every line of the file ends in CR LF, also a line break that was a bare LF in memory.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.contains("\ttyped\r\nin a text box\t"));
    EXPECT_TRUE(bytes.contains("\tDi[TAB]am\t5\t0.05\t0.05\t~\t"));
    EXPECT_TRUE(bytes.contains("ID2\t1.01\t~\t~\t~\t0\t~\t~\tAC:\r\n"));
    EXPECT_TRUE(bytes.contains("IM05\t[CHI]1,ID1,ID1\tIM:\r\n"));
    // The literal is split because a hex escape takes in as many hex digits as follow; "\xD85"
    // would be read as one number.
    EXPECT_TRUE(bytes.contains("\tSlot \xD8" "5\t")); // Windows-1252
    EXPECT_TRUE(bytes.contains("\tSPL:\r\n"));
    EXPECT_FALSE(bytes.contains("AXPofileWC"));
    // A successful save makes the file the session's own and clears the changed mark.
    EXPECT_EQ(gProgramState().SessionFile, first);
    EXPECT_FALSE(gProgramState().DataChanged);

    // Opening without merging replaces the matrix: the count below is 3, not 6.
    ASSERT_TRUE(DIMXOpen(first, false, false));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_EQ(s(gDataMatrix->NoteInfo(4).ToString()), "first line\r\nsecond\tline");
    // The bare LF comes back as CR LF. The line break is settled by the first save, so the second
    // one can write the same bytes.
    EXPECT_EQ(s(gDataMatrix->NoteInfo(6).ToString()), "typed\r\nin a text box");
    EXPECT_EQ(s(gDataMatrix->Sample("ID2")->ReportInfo(7).ToString()), "PN-7");
    EXPECT_EQ(gDataMatrix->Feature("ID2")->FeatureInfo(2).ToString(), QString::fromUtf8("Slot \u00D85"));
    const auto diameter = axisOf("Hole", "Di\tam");
    ASSERT_TRUE(diameter);
    // An unset alternate value must come back as Empty and not as the text "~".
    EXPECT_TRUE(diameter->Actual("ID1")->ActualInfo(1).IsEmpty());
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 1);
    EXPECT_TRUE(gProgramState().SpecExists);

    const QString second = path("second.vqm");
    ASSERT_TRUE(DIMXSave(second, false));
    // Equal bytes under another file name also show that the name does not enter the contents.
    EXPECT_EQ(vqtest::ReadFile(second), bytes);
    EXPECT_TRUE(errors.isEmpty()) << s(errors.join("\n"));
}

TEST_F(FileTest, SpecificationLinksFollowTheDataAxesWhenTheirMatchIDsAreBuiltAnew)
{
    importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.01"}}}});
    const auto data = axisOf("Hole", "X");
    const QString featureMatch = gDataMatrix->Feature("ID1")->FeatureInfo(0).ToString();
    const QString axisMatch = data->AxisInfo(0).ToString();
    // Name, nominal and both tolerances with six decimals. Later only the name remains, so this
    // long form is what the saved links hold.
    ASSERT_EQ(s(axisMatch), "X,1.000000,0.100000,0.100000");

    // A specification axis and one of its places linked to the data axis.
    auto specFeature = std::make_shared<clsFeature>();
    specFeature->setFeatureInfo(2, "Spec");
    bool noSelection = false;
    const QString fid = gSpecMatrix->FeatureAdd(specFeature, false, false, false, noSelection);
    auto specAxis = std::make_shared<clsAxis>();
    specAxis->setAxisInfo(2, "D");
    // A link has four parts: match ID and occurrence of the feature, then match ID and occurrence
    // of the axis. An axis keeps them at 41 to 44, a place at 3 to 6.
    const QStringList link = {featureMatch, "1", axisMatch, "1"};
    for (long i = 0; i < 4; ++i)
        specAxis->setAxisInfo(41 + i, link[i]);
    gSpecMatrix->Feature(fid)->AxisAdd(specAxis, "ID1");
    auto place = std::make_shared<clsPrintJobAxis>();
    for (long i = 0; i < 4; ++i)
        place->setAxisInfo(3 + i, link[i]);
    specAxis->AxisPlaceAdd(place, specAxis->AxisPlaceIDGetNext());
    DIDTMUpdateExists();
    const QString file = path("linked.vqm");
    ASSERT_TRUE(DIMXSave(file, false));

    // The template now lines axes up by name only: the data axis's match ID is built anew while
    // reading, and the links of the specification follow it.
    for (long part : {1L, 2L, 3L})
        INIValueSet(54, 0, part);
    // The settings were changed after saving, so the file still holds the long match ID and the
    // reader has to translate it.
    ASSERT_TRUE(DIMXOpen(file, false, false));
    EXPECT_EQ(s(axisOf("Hole", "X")->AxisInfo(0).ToString()), "X");
    const auto specRead = gSpecMatrix->Feature(gSpecMatrix->FeatureKeys().first())->Axis("ID1");
    ASSERT_TRUE(specRead);
    // Just the axis settings were changed, so the feature half of the link stays as it was.
    EXPECT_EQ(s(specRead->AxisInfo(41).ToString()), s(featureMatch));
    EXPECT_EQ(s(specRead->AxisInfo(43).ToString()), "X");
    EXPECT_EQ(specRead->AxisInfo(44).ToLong(), 1);
    const auto placeRead = specRead->AxisPlace("ID1");
    ASSERT_TRUE(placeRead);
    // Index 5 is 3 + 2, the axis match ID within the place's four link values.
    EXPECT_EQ(s(placeRead->AxisInfo(5).ToString()), "X");
    EXPECT_EQ(s(placeRead->AxisInfo(3).ToString()), s(featureMatch));
    EXPECT_TRUE(errors.isEmpty()) << s(errors.join("\n"));
}

TEST_F(FileTest, OlderVersionsAndInvalidFiles)
{
    const QString invalid = "Invalid Data|Can not open file.  No valid data found in file:\r\n\r\n";
    const QString newer = "Newer Version|Can not open file.  It was written by a newer version of the program:\r\n\r\n";
    // What a header leads to: whether the file is read, the expected AxisInfo(28) and AxisInfo(27)
    // after reading, and the message text when it is refused. V1.7 is the oldest version taken and
    // V2.3 the newest, one step above the V2.2 that is written; a small "v" is accepted, text
    // after the number is not.
    struct Case {
        QByteArray header;
        bool valid;
        bool statisticsDefaults;
        bool bonusFlags;
        QString refusal = QString();
    } cases[] = {
        {rec({"V1.6", "1", "0", "1"}, "HD:"), false, false, false, invalid},
        {rec({"v1.8", "1", "0", "1"}, "HD:"), true, true, false},
        {rec({"V1.7", "1", "0", "1"}, "HD:"), true, true, true},
        {rec({"V1.9", "1", "0", "1"}, "HD:"), true, false, false},
        {rec({"V2.2", "1", "0", "1", "0", "", "0"}, "HD:"), true, false, false},
        {rec({"V2.3", "1", "0", "1", "0", "", "0"}, "HD:"), true, false, false},
        {rec({"V99.9", "1", "0", "1", "0", "", "0"}, "HD:"), false, false, false, newer},
        {rec({"V2.4", "1", "0", "1", "0", "", "0"}, "HD:"), false, false, false, newer},
        {rec({"V2.2junk", "1", "0", "1", "0", "", "0"}, "HD:"), false, false, false, invalid},
        {QByteArray(), false, false, false, invalid},
    };
    INIValueSet(39, "X");
    for (const Case& c : cases) {
        // Both matrices start empty, so a sample count of 0 after a refusal cannot hide data of
        // the case before.
        DIMXClear(false);
        DISXClear(false);
        shown.clear();
        const QString file = path("old.vqm");
        // The body is the same for each case, so a difference in the result comes from the header
        // alone. With an empty header the file begins at the DM: record.
        const QByteArray body = c.header + rec(tildes(118), "DM:") + sampleRecords("ID1", "a.txt") +
                                featureRecord("F") + axisRecord("X", "1") + valueRecord("ID1", "1.01") + imageRecords();
        ASSERT_TRUE(vqtest::WriteFile(file, body));
        // True also for a refused file; the refusal shows in the message and in the matrix staying
        // empty, not in the result.
        EXPECT_TRUE(DIMXOpen(file, false, false));
        const auto x = axisOf("F", "X");
        if (!c.valid) {
            // Stops the test here when no message came, since the next line reads the first entry.
            ASSERT_EQ(shown.size(), 1) << c.header.toStdString();
            EXPECT_EQ(s(shown[0]), s(c.refusal + file));
            EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
            EXPECT_TRUE(gProgramState().SessionFile.isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.isEmpty()) << s(shown.join("\n"));
        ASSERT_TRUE(x) << c.header.toStdString();
        EXPECT_EQ(s(valueOf(x, "ID1")), "1.01");
        EXPECT_EQ(x->AxisInfo(28).ToBool(), c.statisticsDefaults) << c.header.toStdString();
        EXPECT_EQ(x->AxisInfo(27).ToBool(), c.bonusFlags) << c.header.toStdString();
    }
}

TEST_F(FileTest, MergeNumbersTheFileSamplesAfterTheExistingOnesAndReportsUnknownSamples)
{
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.01"}}}});
    const QString session = path("session.vqm");
    ASSERT_TRUE(DIMXSave(session, false));

    const QString other = path("other.vqm");
    // Taken from the loaded session, so that the feature in the other file matches it and the
    // merge adds values instead of a second feature.
    const QString matchID = gDataMatrix->Feature("ID1")->FeatureInfo(0).ToString();
    // Samples ID1 and ID5 exist in this file, ID9 does not. The session already has ID1 and ID2,
    // so the file's ID1 becomes ID3 and its ID5 becomes ID4, and their values must move with them.
    ASSERT_TRUE(vqtest::WriteFile(other, rec({"V2.2", "2", "0", "1", "0", "", "0"}, "HD:") + rec(tildes(118), "DM:") +
                                              sampleRecords("ID1", "c.txt") + sampleRecords("ID5", "d.txt") +
                                              featureRecord("F", matchID) + axisRecord("X", "1") + valueRecord("ID1", "1.02") +
                                              valueRecord("ID5", "1.03") + valueRecord("ID9", "9.99") + imageRecords()));
    gSpecState().SpecName = "drawing.xml";
    // The last argument asks for a merge into the loaded data.
    ASSERT_TRUE(DIMXOpen(other, false, true));
    ASSERT_EQ(shown.size(), 1);
    // The line is counted from 1: header, DM:, two lines for each of two samples, feature and axis
    // make 8, so the three values stand on 9, 10 and 11.
    EXPECT_EQ(s(shown[0]), s("Damaged File|The file is damaged: measured values name a sample the file does not hold "
                             "(line 11); 1 of 3 measured values could not be kept.\r\n\r\nKept: 2 samples, 1 feature, "
                             "2 measured values, 0 specification features.\r\n\r\n" + other));
    EXPECT_EQ(s(gSpecState().SpecName), "drawing.xml"); // a file without specification keeps the loaded one
    EXPECT_EQ(Ids(gDataMatrix->SampleEnum(false)), QStringList({"ID1", "ID2", "ID3", "ID4"}));
    EXPECT_EQ(gDataMatrix->FeatureCount(), 1);
    const auto x = axisOf("F", "X");
    EXPECT_EQ(s(valueOf(x, "ID1")), "1.00");
    EXPECT_EQ(s(valueOf(x, "ID3")), "1.02");
    EXPECT_EQ(s(valueOf(x, "ID4")), "1.03");
    // Two values from the session and two from the file.
    EXPECT_EQ(x->ActualCount(), 4); // the value of sample ID9 had no sample record
    EXPECT_EQ(s(gDataMatrix->Sample("ID4")->FileInfo(1)), "d.txt");
    EXPECT_TRUE(gProgramState().DataChanged);
    // The session goes on in the file that was open, which stays locked.
    EXPECT_EQ(gProgramState().SessionFile, session);
    EXPECT_EQ(DIMXFileLocked(), session);
}

TEST_F(FileTest, TheOpenSessionFileIsLockedUntilTheMatrixIsCleared)
{
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
    const QString session = path("locked.vqm");
    ASSERT_TRUE(DIMXSave(session, false));
    ASSERT_TRUE(DIMXOpen(session, false, false));

    // Tries the lock as another program would. A flock lock belongs to the opened file, not to the
    // process, so a second open within this test conflicts with the program's own. LOCK_NB makes
    // the attempt return at once instead of waiting, and closing the descriptor drops a lock it
    // did get.
    const auto lockedByOther = [&] {
        const int fd = ::open(QFile::encodeName(session).constData(), O_RDONLY);
        const bool blocked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return blocked;
    };
    EXPECT_TRUE(lockedByOther());
    ASSERT_TRUE(DIMXClear(false));
    EXPECT_FALSE(lockedByOther());
    EXPECT_TRUE(DIMXFileLocked().isEmpty());
}

TEST_F(FileTest, AFileLockedByAnotherProgramIsNeitherReadNorReplaced)
{
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
    const QString file = path("theirs.vqm");
    ASSERT_TRUE(DIMXSave(file, false));
    // The save has left the file locked by the session; without this the test's own lock below
    // would fail.
    DIMXFileClose();
    const QByteArray before = vqtest::ReadFile(file);
    // Plays the other program. The lock lasts until the descriptor is closed at the end, so it
    // covers both the save and the open.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    // A second sample makes the data differ from the file, so an overwrite would be seen in the
    // bytes.
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.01"}}}});
    EXPECT_FALSE(DIMXSave(file, false));
    EXPECT_EQ(vqtest::ReadFile(file), before);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(s(shown[0]), s("File in Use|Can not save file.  Selected file is already in use:\r\n\r\n" + file));

    shown.clear();
    // Unsaved data should play no part in the open that follows.
    gProgramState().DataChanged = false;
    // As with an invalid file, the result is true although nothing was read.
    EXPECT_TRUE(DIMXOpen(file, false, false));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(s(shown[0]), s("File in Use|Can not open file.  Selected file is already in use:\r\n\r\n" + file));
    ::close(fd);
}

TEST_F(FileTest, AReadOnlyFileStaysReadOnlyAfterYes)
{
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
    const QString file = path("readonly.vqm");
    ASSERT_TRUE(DIMXSave(file, false));
    ASSERT_TRUE(gUtilix->FilAttributesSet(file, vbReadOnly));
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.01"}}}});

    // Answers the question whether to overwrite the read-only file.
    answers = {arYes};
    ASSERT_TRUE(DIMXSave(file, false));
    EXPECT_EQ(s(shown.value(0)), "Save Data|File is read only.\r\n\r\nDo you wish to overwrite?");
    // The new contents are in place and the attribute is still set, so a save that lifts it for
    // writing has to put it back.
    EXPECT_TRUE(gUtilix->FilAttributesGet(file, vbReadOnly));
    EXPECT_TRUE(vqtest::ReadFile(file).startsWith("V2.2\t2\t"));

    // No: the file dialog is asked for another file; cancelling saves nothing.
    answers = {arNo};
    EXPECT_FALSE(DIMXSave(file, false));
    // One dialog in the whole test: the save after Yes did not ask for a file.
    EXPECT_EQ(dialogs, std::vector<long>({1}));
    EXPECT_TRUE(gUtilix->FilAttributesGet(file, vbReadOnly));
}

// A saved session with a pasted picture in slot 3, then a new picture pasted into the slot and
// more data: what a failed save must leave as it was.
class FailedSaveTest : public FileTest {
protected:
    void SetUp() override
    {
        FileTest::SetUp();
        importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
        // The save stores the pasted picture beside the session file, under the session's name
        // with the slot in brackets.
        gDataMatrix->setImageInfo(3, "[CB]" + picture("first.png", Qt::red));
        file = path("session.vqm");
        ASSERT_TRUE(DIMXSave(file, false));
        before = vqtest::ReadFile(file);
        pictureBefore = vqtest::ReadFile(path("session(IM03).jpg"));
        ASSERT_FALSE(pictureBefore.isEmpty());
        // The slot now names another picture while the file on disk still belongs to the first
        // one, so a save that replaced pictures too early would be noticed.
        gDataMatrix->setImageInfo(3, "[CB]" + picture("second.png", Qt::blue));
        // Makes the next file much larger than the saved one. The disk test allows 4096 bytes more
        // than the old size, which 400 samples exceed at as little as 11 bytes each.
        for (int i = 0; i < 400; ++i)
            importFile({{"F", {{"X", "1", "0.1", "0.1", "1.01"}}}, {"G", {{"Y", "1", "0.1", "0.1", "1.02"}}}});
        // Both marks are set to true, so a failed save that resets one of them is found out.
        gProgramState().DataChanged = true;
        gProgramState().ProfilesNoXYZTol = true;
        // Listed after the pictures are made, so a leftover file of the failed save would lengthen
        // the list.
        files = QDir(folder).entryList(QDir::Files);
        shown.clear();
    }
    // Uses EXPECT_TRUE because the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    QString picture(const QString& name, Qt::GlobalColor colour)
    {
        QImage image(8, 6, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path(name), "PNG"));
        return path(name);
    }
    // The old file, its picture and the folder as they were; the session as it was in memory.
    void expectNothingLost()
    {
        EXPECT_EQ(vqtest::ReadFile(file), before);
        EXPECT_EQ(vqtest::ReadFile(path("session(IM03).jpg")), pictureBefore);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);
        // The slot must still name the pasted source, not a picture file of the save that failed.
        EXPECT_EQ(s(gDataMatrix->ImageInfo(3).ToString()), s("[CB]" + path("second.png")));
        EXPECT_TRUE(gProgramState().DataChanged);
        EXPECT_TRUE(gProgramState().ProfilesNoXYZTol);
        EXPECT_EQ(DIMXFileLocked(), file); // the lock on the open file is taken again
    }
    QString file;
    QByteArray before, pictureBefore;
    QStringList files;
};

TEST_F(FailedSaveTest, OntoAFullDiskKeepsTheOldFileAndItsPictures)
{
    // The disk is full after a few kilobytes of the new file.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing past the limit normally ends the process by SIGXFSZ; with the signal ignored the
    // write fails with an error that the program can handle.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Just the soft limit is lowered. The hard one stays, so an unprivileged process can raise it
    // again.
    small.rlim_cur = static_cast<rlim_t>(before.size() + 4096);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool result = DIMXSave(file, false);
    // Restored before the checks, because the limit holds for the whole process, including a log
    // or report file of the test run.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(result);
    EXPECT_EQ(s(shown.join("\n")), s("Save Data|Can not save file.  Disk is full:\r\n\r\n" + file));
    expectNothingLost();
}

TEST_F(FailedSaveTest, IntoAReadOnlyFolderKeepsTheOldFileAndSaysPermissionIsDenied)
{
    vqtest::FolderLock lock(folder);
    // Permission bits do not hold back a user such as root, and then the save would succeed.
    if (!lock.Locked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    const bool result = DIMXSave(file, false);
    EXPECT_FALSE(result);
    EXPECT_EQ(s(shown.join("\n")),
              s("Permission Denied|Permission to use the selected file or object was denied:\r\n\r\n" + file +
                "\r\n\r\nPlease check your security settings and privileges."));
    expectNothingLost();
}

TEST_F(FileTest, TheFileTemplateIsUsedWhileReadingOnlyWhenItIsAPlainExistingName)
{
    for (const char* name : {"Default.VQT", "Other.VQT"})
        ASSERT_TRUE(vqtest::WriteFile(path(name), "[Main]\r\n"));
    QStringList made;
    // Notes the template in force at each initialisation, so made shows the switches in their
    // order.
    gVQPRServices().TMInitialize = [&] { made << gProgramState().SettingsName[2]; return true; };
    // "Other" is switched in for reading and "Default" put back afterwards, which makes two
    // entries. A name with a path, one without a file and the template already in use cause no
    // switch.
    struct Case {
        QString templateName;
        QStringList expected;
    } cases[] = {
        {"Other", {"Other", "Default"}},
        {"../Other", {}},
        {"Missing", {}},
        {"Default", {}},
    };
    for (const Case& c : cases) {
        made.clear();
        const QString file = path("template.vqm");
        // The template name stands in the records of the master sample and of ID1 alike.
        ASSERT_TRUE(vqtest::WriteFile(file, rec({"V2.2", "1", "0", "1", "0", "", "0"}, "HD:") + rec(tildes(118), "DM:") +
                                                sampleRecords("SMMasterID", "a.txt", c.templateName) +
                                                sampleRecords("ID1", "a.txt", c.templateName) + featureRecord("F") +
                                                axisRecord("X", "1") + valueRecord("ID1", "1.01") + imageRecords()));
        ASSERT_TRUE(DIMXOpen(file, false, false));
        EXPECT_EQ(made, c.expected) << s(c.templateName);
        EXPECT_EQ(s(gProgramState().SettingsName[2]), "Default");
    }
}

TEST_F(FileTest, AnOlderVdmFileSavedAsVqmAsksBeforeReplacingAnExistingFile)
{
    // Stands in for the reader of the older format and delivers one sample.
    DIFileServices().OpenPPAP = [](const QString&, clsDataMatrix& matrix) {
        auto staged = std::make_shared<clsSampleNew>();
        staged->setSampleID("ID1");
        staged->Sample()->setFileInfo(1, "old.txt");
        matrix.SampleNewAdd(staged, false);
        return true;
    };
    const QString vdm = path("job.VDM");
    const QString vqm = path("job.vqm");
    ASSERT_TRUE(vqtest::WriteFile(vdm, "old"));
    ASSERT_TRUE(vqtest::WriteFile(vqm, "keep me"));
    ASSERT_TRUE(DIMXOpen(vdm, false, false));
    // The session takes the name with the new extension although that file was not written by it.
    // The data therefore count as changed, and the first save has to ask.
    EXPECT_EQ(gProgramState().SessionFile, vqm);
    EXPECT_TRUE(gProgramState().DataChanged);

    answers = {arNo};
    // After No the file dialog is offered; it is cancelled here, so the save reports false and the
    // existing file is untouched.
    EXPECT_FALSE(DIMXSave(gProgramState().SessionFile, false));
    EXPECT_EQ(s(shown.value(0)), "Save As|File already exists.\r\n\r\nDo you wish to overwrite?");
    EXPECT_EQ(dialogs, std::vector<long>({1}));
    EXPECT_EQ(vqtest::ReadFile(vqm), "keep me");

    answers = {arYes};
    EXPECT_TRUE(DIMXSave(gProgramState().SessionFile, false));
    EXPECT_TRUE(vqtest::ReadFile(vqm).startsWith("V2.2\t1\t"));
    // Once saved it is the session's own file: no more question.
    shown.clear();
    EXPECT_TRUE(DIMXSave(gProgramState().SessionFile, false));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(FileTest, SaveQuestionAndTheFileDialog)
{
    importFile({{"F", {{"X", "1", "0.1", "0.1", "1.00"}}}});
    // With a file name already set, a Yes can save without the file dialog.
    gProgramState().SessionFile = path("query.vqm");
    struct Case {
        long answer;
        // No returns true without saving, so the caller may go on; Cancel returns false and must
        // stop it.
        bool result, saved;
    } cases[] = {{arYes, true, true}, {arNo, true, false}, {arCancel, false, false}};
    for (const Case& c : cases) {
        // Removes what an earlier case saved, so the existence check speaks for this case.
        QFile::remove(path("query.vqm"));
        answers = {c.answer};
        EXPECT_EQ(DIMXSaveQuery(), c.result) << c.answer;
        EXPECT_EQ(QFileInfo::exists(path("query.vqm")), c.saved) << c.answer;
    }
    EXPECT_EQ(s(shown.value(0)), "Save Data|Do you want to save the current data?");

    // The dialog is asked with the proposed folder and name; a close after it counts as cancel.
    QString askedFolder, askedName;
    // Fills in a file name even when it answers with cancel, so the checks below show that the
    // answer decides and not the name.
    DIFileServices().LoadSaveDialog = [&](const QString& f, const QString& n, long type, QString& file) {
        askedFolder = f;
        askedName = n;
        file = path("chosen.vqm");
        return type == 3 ? static_cast<long>(arDataChanged) : static_cast<long>(arCancel);
    };
    // The proposal is split for the dialog into the folder and the name without its extension.
    // These arguments ask for dialog type 3, the one that is confirmed here.
    EXPECT_EQ(DIMXOpenSaveDialog(path("proposal.vqm"), false, true), path("chosen.vqm"));
    EXPECT_EQ(askedFolder, folder);
    EXPECT_EQ(s(askedName), "proposal");
    EXPECT_TRUE(DIMXOpenSaveDialog(QString(), true, false).isEmpty());
    // The same kind of call as the first, confirmed with a file, now gives an empty name because
    // the program is closing.
    gProgramState().Closing = true;
    EXPECT_TRUE(DIMXOpenSaveDialog(QString(), false, true).isEmpty());
}

TEST_F(FileTest, AFileWithOnlyASpecificationPartOpens)
{
    const QString file = path("spec.vqm");
    QStringList sax = tildes(51);
    sax[2] = "D";
    // Records of the specification part carry an S before the tag. The header announces no samples
    // and no features but one specification feature, and the file has no picture records. The
    // ninth value of SPL: is index 8 of the place.
    ASSERT_TRUE(vqtest::WriteFile(file, rec({"V2.2", "0", "0", "0", "0", "drawing.xml", "1"}, "HD:") +
                                            rec(tildes(118), "SDM:") + rec({"ID1", "s.xml", "~", "~", "~", "~"}, "SSM:") +
                                            rec(tildes(28), "SSMR:") + featureRecord("S").replace("FT:", "SFT:") +
                                            rec(sax, "SAX:") + rec({"~", "~", "~", "~", "~", "~", "~", "~", "True"}, "SPL:")));
    ASSERT_TRUE(DIMXOpen(file, false, false));
    EXPECT_TRUE(shown.isEmpty()) << s(shown.join("\n"));
    EXPECT_EQ(gSpecMatrix->FeatureCount(), 1);
    EXPECT_EQ(s(gSpecState().SpecName), "drawing.xml");
    EXPECT_EQ(gDataMatrix->SampleCount(true), 0);
    const auto feature = gSpecMatrix->Feature(gSpecMatrix->FeatureKeys().first());
    // The axis record holds no ID; the first axis read is found under "ID1".
    EXPECT_EQ(feature->Axis("ID1")->AxisPlaceCount(), 1);
    // The two marks are independent: a specification alone must not make the program believe that
    // it has measured data.
    EXPECT_TRUE(gProgramState().SpecExists);
    EXPECT_FALSE(gProgramState().DataExists);
}

} // namespace
