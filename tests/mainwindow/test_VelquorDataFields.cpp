// The report data fields: what each binding resolves to, the notes filled on reading, the
// comparison over the samples of one report document, and the way back into the matrices.
#include "DataFieldTestSupport.h"

#include "VelquorDataFields.h"
#include "clsControl.h"

#include <QDate>
#include <QLocale>

namespace {

const QStringList kThree{"ID1", "ID2", "ID3"};

struct Case {
    long type;
    const char* field;
    const char* caption;
    const char* expected;
};

TEST_F(DataFieldTest, BindingsResolveByTheirCode)
{
    gProgramState().SessionFile = "/data/runs/Bracket 7.vqm";
    INIValueSet(10, vq::Variant(QString("Velquor Works Ltd")), 0);
    INIValueSet(17, vq::Variant(QString("Works Logo.png")));
    INIValueSet(69, vq::Variant(6));
    addSample(*gDataMatrix, "ID1", {{7, "PN-100"}});
    ASSERT_TRUE(DISMMasterInitialize());
    gDataMatrix->setNoteInfo(1, vq::Variant(QString("General words")));
    gDataMatrix->setNoteInfo(2, vq::Variant(QString("Trace words")));
    gDataMatrix->setImageInfo(3, vq::Variant(QString("Part.png")));

    const Case cases[] = {
        {ctLabel, "MC07 - Matrix File Name", "", "Bracket 7.vqm"},
        {ctLabel, "MC07", "", "Bracket 7.vqm"},
        {ctLabel, "MC7", "", "MC7"},                  // one digit: a word
        {ctLabel, "Inspection", "", "Inspection"},
        {ctLabel, "", "Line one~Line two", "Line one\r\nLine two"},
        {ctMultiLineText, "[None]", "A~B", "A\r\nB"},
        {ctText, "", "A~B", "A~B"},                   // a one-line text keeps its "~"
        {ctLabel, "MC01", "", "[Page #]"},
        {ctLabel, "MC02 - Page # of ##", "", "[Page # of ##]"},
        {ctLabel, "MC13", "", "Report OK Count"},
        {ctLabel, "MC24", "", "Page Total Percent"},
        {ctLabel, "MC25", "", ""},
        {ctLabel, "MC09", "", "6"},
        {ctLabel, "MC10", "", ""},                    // no specification
        {ctLabel, "CI01", "", "Velquor Works Ltd"},
        {ctLabel, "FI07", "", "PN-100"},
        {ctText, "FI07 - Part Number", "", "PN-100"},
        {ctLabel, "FI29", "", ""},
        {ctMultiLineText, "[Notes General]", "", "General words"},
        {ctMultiLineText, "[Notes Traceability]", "", "Trace words"},
        // Document and user fields outside their range are words, never other notes.
        {ctLabel, "DC00", "", "DC00"},
        {ctLabel, "DC16", "", "DC16"},
        {ctText, "UR00", "Caption", "UR00"},
        {ctImage, "IM03", "", "Part.png"},
        {ctImage, "IM03 - Image 3", "", "IM03 - Image 3"}, // images take the bare code only
        {ctImage, "[Logo]", "", "Works Logo.png"},
        {ctImage, "[Page Items OK Reject Icon]", "", "Unknown.jpg"},
        {ctImage, "", "Caption", ""},
        {ctImage, "Drawing.bmp", "", "Drawing.bmp"},
        {ctCheckBox, "MC07", "Caption", ""},
        {ctShape, "", "Caption", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VQ_CNDataFieldGet(c.type, c.field, c.caption).toStdString(), c.expected) << c.type << " " << c.field;
    // The traceability notes and the created time are untouched by the out-of-range codes.
    EXPECT_EQ(gDataMatrix->NoteInfo(2).ToString(), "Trace words");
    EXPECT_TRUE(gDataMatrix->NoteInfo(19).IsEmpty());

    bool isPath = false;
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC08 - Matrix File Path", "", nullptr, &isPath), "/data/runs/Bracket 7.vqm");
    EXPECT_TRUE(isPath);
    VQ_CNDataFieldGet(ctLabel, "MC07", "", nullptr, &isPath);
    EXPECT_FALSE(isPath);
    gProgramState().SessionFile.clear();
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC07", ""), "");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC08", "", nullptr, &isPath), "");
    EXPECT_TRUE(isPath);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DataFieldTest, ReportDocumentSamplesCompareTheirValues)
{
    addSample(*gDataMatrix, "ID1", {{4, "A"}}, "one.txt");
    addSample(*gDataMatrix, "ID2", {{4, "A"}}, "one.txt");
    addSample(*gDataMatrix, "ID3", {{4, "B"}}, "two.txt");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", "", &kThree), "Multiple Part Number(s)");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FL01", "", &kThree), "Multiple File Name(s)");
    const QStringList same{"ID1", "ID2"};
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", "", &same), "A");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FL01", "", &same), "one.txt");
    // A sample that is not in the matrix gives "" without an error.
    const QStringList missing{"ID9"};
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", "", &missing), "");
    // Without a sample master the combined value is "".
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", ""), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(DataFieldTest, SpecificationAnswersAllButTheFirstThreeReportItems)
{
    addSample(*gDataMatrix, "ID1", {{2, "data 2"}, {4, "data 4"}}, "data.txt");
    addSample(*gSpecMatrix, "ID1", {{2, "spec 2"}, {4, "spec 4"}}, "spec.txt");
    gSpecState().SpecName = "Bracket.vqs";
    ASSERT_TRUE(DISMMasterInitialize());
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI02", ""), "data 2");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", ""), "spec 4");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FL01", ""), "spec.txt");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC10", ""), "Bracket.vqs");
    const QStringList ids{"ID1"};
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI02", "", &ids), "data 2");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI04", "", &ids), "spec 4");
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FL01", "", &ids), "spec.txt");
}

TEST_F(DataFieldTest, EmptyNotesShowTheirDefaultAndKeepItOnlyWithSamples)
{
    gProgramState().DCDataFields[3] = {"Disclaimer 3", "All sizes in mm"};
    // Without samples the default shows and nothing is kept.
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "UR05", "Operator"), "Operator");
    EXPECT_EQ(VQ_CNDataFieldGet(ctText, "DC03 - Disclaimer 3", ""), "All sizes in mm");
    EXPECT_TRUE(gDataMatrix->NoteInfo(24).IsEmpty());
    EXPECT_TRUE(gDataMatrix->NoteInfo(5).IsEmpty());

    addSample(*gDataMatrix, "ID1", {});
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "UR05", "Operator"), "Operator");
    EXPECT_EQ(VQ_CNDataFieldGet(ctText, "DC03 - Disclaimer 3", ""), "All sizes in mm");
    EXPECT_EQ(gDataMatrix->NoteInfo(24).ToString(), "Operator");
    EXPECT_EQ(gDataMatrix->NoteInfo(5).ToString(), "All sizes in mm");
    // Once kept, the note answers, whatever the caption is now.
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "UR05", "Inspector"), "Operator");
    EXPECT_FALSE(gProgramState().DataChanged);
}

TEST_F(DataFieldTest, CreatedDateIsKeptFromItsFirstShowing)
{
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // Kept without samples too: the date is the session's.
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC05 - Created Date", ""), today);
    EXPECT_EQ(gDataMatrix->NoteInfo(18).ToString(), today);
    gDataMatrix->setNoteInfo(18, vq::Variant(QString("1/2/03")));
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "MC05", ""), "1/2/03");
    const QString time = VQ_CNDataFieldGet(ctText, "MC06", "");
    EXPECT_FALSE(time.isEmpty());
    EXPECT_EQ(gDataMatrix->NoteInfo(19).ToString(), time);
}

TEST_F(DataFieldTest, TypedTextGoesToItsSlot)
{
    addSample(*gDataMatrix, "ID1", {{2, "data 2"}});
    addSample(*gSpecMatrix, "ID1", {{4, "spec 4"}});
    gSpecState().SpecName = "Bracket.vqs";
    ASSERT_TRUE(DISMMasterInitialize());
    ProgramState& ps = gProgramState();

    // Read-only and unbound fields take nothing and change no flag.
    for (const char* field : {"CI01", "MC07", "Words", "DC00", "UR00", ""})
        EXPECT_FALSE(VQ_CNDataFieldStore(ctText, field, "typed")) << field;
    EXPECT_FALSE(VQ_CNDataFieldStore(ctLabel, "DC03", "typed"));
    EXPECT_FALSE(ps.DataChanged || ps.SpecChanged);

    EXPECT_TRUE(VQ_CNDataFieldStore(ctText, "DC03 - Disclaimer 3", "dc text"));
    EXPECT_TRUE(VQ_CNDataFieldStore(ctMultiLineText, "UR99", "ur text"));
    EXPECT_TRUE(VQ_CNDataFieldStore(ctText, "MC05", "1/2/03"));
    EXPECT_TRUE(VQ_CNDataFieldStore(ctMultiLineText, "[Notes Traceability]", "trace"));
    EXPECT_EQ(gDataMatrix->NoteInfo(5).ToString(), "dc text");
    EXPECT_EQ(gDataMatrix->NoteInfo(118).ToString(), "ur text");
    EXPECT_EQ(gDataMatrix->NoteInfo(18).ToString(), "1/2/03");
    EXPECT_EQ(gDataMatrix->NoteInfo(2).ToString(), "trace");
    EXPECT_TRUE(ps.DataChanged);
    EXPECT_FALSE(ps.SpecChanged);

    ps.DataChanged = false;
    EXPECT_TRUE(VQ_CNDataFieldStore(ctText, "FI04", "spec typed"));
    EXPECT_EQ(gSpecMatrix->Sample(kSampleMasterID)->ReportInfo(4).ToString(), "spec typed");
    EXPECT_TRUE(ps.SpecChanged);
    EXPECT_FALSE(ps.DataChanged);
    EXPECT_TRUE(VQ_CNDataFieldStore(ctText, "FI02", "data typed"));
    EXPECT_EQ(gDataMatrix->Sample(kSampleMasterID)->ReportInfo(2).ToString(), "data typed");
    EXPECT_TRUE(ps.DataChanged);
    EXPECT_EQ(VQ_CNDataFieldGet(ctLabel, "FI02", ""), "data typed");

    // A picture goes into its image slot only while there are samples.
    EXPECT_TRUE(VQ_CNDataFieldStore(ctImage, "IM02", "[CB]/tmp/saved.png"));
    EXPECT_EQ(gDataMatrix->ImageInfo(2).ToString(), "[CB]/tmp/saved.png");
    EXPECT_FALSE(VQ_CNDataFieldStore(ctImage, "[Logo]", "other.png"));
    DIMXClear(false);
    EXPECT_FALSE(VQ_CNDataFieldStore(ctImage, "IM02", "x.png"));
    EXPECT_EQ(VQ_CNDataFieldGet(ctImage, "IM02", ""), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
