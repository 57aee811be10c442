// Matrix operations: clearing, sample numbering and removal, the sample master, notes,
// selections, display names, values in use and the small questions about axes.

#include "DataMatrixTestSupport.h"
#include "basSettings.h"

using vq::Variant;

namespace {

// Answers every message box with `answer` and records the boxes.
struct Answering {
    // The presenter keeps a pointer to this object, so the object must stay alive and in place for
    // as long as the presenter is installed. Tests therefore create it in a short inner scope.
    explicit Answering(long answer)
    {
        MsgBoxPresenter p;
        p.windowsLoaded = [] { return true; };
        p.show = [this, answer](MsgBoxRequest& r) {
            // A box becomes one string of title, message and style joined by bars, so a test can
            // compare all three parts, and the number of boxes, in one expectation.
            boxes << r.title + "|" + r.message + "|" + QString::number(r.style);
            return answer;
        };
        MCMsgBoxPresenterSet(p);
    }
    // Puts in an empty presenter and not the one that was there before, so nested objects of this
    // type would not give the outer one back its role.
    ~Answering() { MCMsgBoxPresenterSet({}); }
    QStringList boxes;
};

} // namespace

TEST_F(DataMatrixTest, ClearAsksFirstAndCancelKeepsTheMatrix)
{
    addSamples({"ID1"});
    addFeature("F", {"X"}, {"ID1"});
    // Kept to tell by identity whether clearing swapped in another matrix: still equal after the
    // cancel, different after the clear further down.
    const auto before = gDataMatrix;
    {
        Answering cancel(4);
        EXPECT_FALSE(DIMXClear(true));
        EXPECT_EQ(cancel.boxes, QStringList{"Save Data|Do you want to save the current data?|3"});
    }
    EXPECT_EQ(gDataMatrix, before);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 1);
    EXPECT_TRUE(gProgramState().DataExists);

    // The matrix file's own save question, when installed, decides instead.
    int asked = 0;
    // The Answering scope has ended, so the answer now comes from this hook. False stops the clear
    // just as cancel did, and one clear asks once.
    DIServices().SaveQuery = [&] { ++asked; return false; };
    EXPECT_FALSE(DISXClear(true));
    EXPECT_EQ(asked, 1);
    DIServices().SaveQuery = [&] { ++asked; return true; };
    int cleared = 0;
    DIServices().FormClear = [&] { ++cleared; };
    gProgramState().SessionFile = "/tmp/session.vqm";
    gProgramState().DataChanged = true;
    // Moves the sample counter off its start. Without this, the ID1 expected after clearing could
    // also come from a counter that had never been used.
    DISMIDGetNext(false);
    EXPECT_TRUE(DIMXClear(true));
    EXPECT_NE(gDataMatrix, before);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 0);
    EXPECT_EQ(cleared, 1);
    EXPECT_TRUE(gProgramState().SessionFile.isEmpty());
    EXPECT_FALSE(gProgramState().DataExists || gProgramState().DataChanged);
    EXPECT_EQ(DISMIDGetNext(false), "ID1"); // the sample counter starts again

    gSpecState().SpecName = "spec.xml";
    gSpecMatrix->FeatureIDGetNext();
    // The specification side drops its file name in the same way as the data side dropped its
    // session file.
    EXPECT_TRUE(DISXClear(false));
    EXPECT_TRUE(gSpecState().SpecName.isEmpty());
}

TEST_F(DataMatrixTest, SampleIdentifiersCountFromOneAfterAReset)
{
    DISMIDGetNext(false);
    // A reset hands out no identifier: it returns an empty text, and the next call with false
    // gives ID1.
    EXPECT_EQ(DISMIDGetNext(true), "");
    EXPECT_EQ(DISMIDGetNext(false), "ID1");
    EXPECT_EQ(DISMIDGetNext(false), "ID2");
}

// A sample's values sit in the axes, keyed by sample ID, so removal has to reach the ordinary axes
// and the worst-case axis as well as the sample list.
TEST_F(DataMatrixTest, RemovingASampleRemovesItsValuesAlsoForTheLastSample)
{
    addSamples({"ID1", "ID2"});
    const auto feature = addFeature("F", {"X", "Y"}, {"ID1", "ID2"});
    auto worst = std::make_shared<clsAxis>();
    // The worst-case axis gets a value for ID2 alone, so its count can fall to zero only through
    // the second removal.
    worst->ActualAdd(std::make_shared<clsActual>(), "ID2", false);
    feature->AxisAdd(worst, kProfileWorstCaseAxisID);
    // ID1 is an axis key here, the one for X. The same text is also a sample ID, used as the key
    // of the values inside the axis.
    const auto x = feature->Axis("ID1");
    // A statistic worked out over both samples is stale once one is gone, so the removal has to
    // empty it.
    x->setColumnStat(27, 1.5);
    int resets = 0;
    DIServices().ColumnStatResetData = [&] { ++resets; };

    ASSERT_TRUE(DISMRemove("ID1"));
    EXPECT_FALSE(gDataMatrix->SampleExists("ID1"));
    EXPECT_EQ(Ids(x->ActualEnum(false)), QStringList{"ID2"});
    EXPECT_TRUE(x->ColumnStat(27).IsEmpty());
    EXPECT_EQ(resets, 1);

    // Taking out the last sample leaves the feature and its axes in place, with no values in them.
    ASSERT_TRUE(DISMRemove("ID2"));
    EXPECT_EQ(gDataMatrix->SampleCount(true), 0);
    EXPECT_EQ(x->ActualCount(), 0);
    EXPECT_EQ(feature->Axis("ID2")->ActualCount(), 0);
    EXPECT_EQ(worst->ActualCount(), 0);

    gProgramState().DataExists = false;
    EXPECT_FALSE(DISMRemove("ID3"));
}

TEST_F(DataMatrixTest, SampleMasterCopiesTheFirstSampleAndMarksDifferences)
{
    addSamples({"ID1", "ID2"});
    gDataMatrix->Sample("ID1")->setFileInfo(1, "run1.txt");
    gDataMatrix->Sample("ID1")->setReportInfo(1, "Part A");
    gDataMatrix->Sample("ID2")->setReportInfo(1, "Part B");
    gDataMatrix->Sample("ID1")->setReportInfo(2, "Same");
    gDataMatrix->Sample("ID2")->setReportInfo(2, "Same");
    ASSERT_TRUE(INIValueSet(205, 1));
    // Only item 1 gets a name, and item 1 is the one that differs between the samples (Part A
    // against Part B), so the name shows up in the master's text. Item 2 is equal in both and is
    // copied as it is.
    DIServices().ReportItemName = [](long item) { return item == 1 ? QString("Part Number") : QString(); };

    ASSERT_TRUE(DISMMasterInitialize());
    const auto master = gDataMatrix->Sample(kSampleMasterID);
    ASSERT_NE(master, nullptr);
    // ID2 has no file information, so this text can only have come from the first sample.
    EXPECT_EQ(master->FileInfo(1), "run1.txt");
    EXPECT_EQ(master->ReportInfo(1).ToString(), "Mulitple Part Number(s)");
    EXPECT_EQ(master->ReportInfo(2).ToString(), "Same");
    // With true the enumeration includes the master and puts it ahead of the ordinary samples,
    // though it was added last.
    EXPECT_EQ(Ids(gDataMatrix->SampleEnum(true)).first(), "SMMasterID");
    // A master already there is kept.
    ASSERT_TRUE(DISMMasterInitialize());
    EXPECT_EQ(gDataMatrix->Sample(kSampleMasterID), master);
}

TEST_F(DataMatrixTest, NotesAppendOnlyWhatIsNotThere)
{
    struct Case {
        long index;
        const char* note;
        const char* add;
        bool noDuplicates;
        const char* expected;
        bool changed;
    };
    // Letter case and spaces do not count in the comparison: "A B C" already holds "abc", so
    // nothing is added and no change is flagged. A line break goes in only between two texts, so
    // an empty note becomes "abc" without a leading break.
    const std::vector<Case> cases = {
        {3, "A B C", "abc", false, "A B C", false},
        {3, "x", "abc", false, "x\r\nabc", true},
        {3, "", "abc", false, "abc", true},
        {3, "abc\r\nx", "ABC", false, "abc\r\nx", false},
        {3, "x\r\nabc", "abc", false, "x\r\nabc", false}, // the last line counts too
        {1, "abc", "abc", false, "abc\r\nabc", true},     // notes 1 and 2 only with setting 57
        {1, "abc", "a bc", true, "abc", false},
        {2, "x", "y", true, "x\r\ny", true},
    };
    for (const Case& c : cases) {
        // A new matrix for each case, so the change flag of one case cannot show up in the next.
        clsDataMatrix m;
        m.setNoteInfo(c.index, c.note);
        // Written in both directions, because a 1 from an earlier case would otherwise still
        // apply.
        ASSERT_TRUE(INIValueSet(57, c.noDuplicates ? 1 : 0));
        // The result is true even when the note was already there; whether the text changed is
        // told by item -1 alone.
        EXPECT_TRUE(DIMXNoteAdd(m, c.index, c.add));
        EXPECT_EQ(m.NoteInfo(c.index).ToString(), QString(c.expected)) << c.note << " + " << c.add;
        // Item -1 is still empty when nothing was added, so empty is read as unchanged.
        EXPECT_EQ(m.NoteInfo(-1).IsEmpty() ? false : m.NoteInfo(-1).ToBool(), c.changed) << c.note;
    }
    clsDataMatrix m;
    // False means there was nothing to add, for an empty text and for an empty variant alike.
    EXPECT_FALSE(DIMXNoteAdd(m, 3, ""));
    EXPECT_FALSE(DIMXNoteAdd(m, 3, Variant()));
}

TEST_F(DataMatrixTest, SelectionsAndDisplayNames)
{
    addSamples({"ID1"});
    const auto a = addFeature("", {"X", "Y"}, {"ID1"});
    const auto b = addFeature("Hole 2", {"D"}, {"ID1"});
    const auto c = addFeature("", {"D"}, {"ID1"});
    // The features get the keys ID1, ID2 and ID3. The first two share a characteristic name and
    // the third has none, which the lookups below depend on.
    a->setFeatureInfo(11, "Position");
    b->setFeatureInfo(11, "Position");
    c->setFeatureInfo(11, "");
    auto worst = std::make_shared<clsAxis>();
    b->AxisAdd(worst, kProfileWorstCaseAxisID);

    QString first;
    // The worst-case axis decides the title before the feature name is looked at, so "Hole 2" does
    // not appear.
    EXPECT_EQ(DIMXFeatGetCHFTName("ID2", true, kProfileWorstCaseAxisID, first), "Total Profile (Worst Case)");
    EXPECT_EQ(DIMXFeatGetCHFTName("ID1", true, "ID1", first), "Feature: 1");
    EXPECT_EQ(DIMXFeatGetCHFTName("ID2", true, "ID1", first), "Hole 2");
    // With false the characteristic name is wanted, and the last argument receives the first
    // feature that carries it: asked for ID2, it reports ID1.
    EXPECT_EQ(DIMXFeatGetCHFTName("ID2", false, "", first), "Position");
    EXPECT_EQ(first, "ID1");
    // The number counts characteristics and not features: ID1 and ID2 together are the first, so
    // the third feature gets 2.
    EXPECT_EQ(DIMXFeatGetCHFTName("ID3", false, "", first), "Characteristic: 2");
    EXPECT_EQ(first, "ID3");
    // Renaming through ID2 also reaches ID1, which had the same name, and puts the last argument
    // in item 12. The unnamed ID3 stays as it was.
    ASSERT_TRUE(DIMXFeatCHNameUpdate("ID2", "True Position", 2));
    EXPECT_EQ(a->FeatureInfo(11).ToString(), "True Position");
    EXPECT_EQ(a->FeatureInfo(12).ToLong(), 2);
    EXPECT_EQ(c->FeatureInfo(11).ToString(), "");

    {
        Answering ok(3);
        EXPECT_FALSE(DIAXSelectionExists(true));
        EXPECT_EQ(ok.boxes, QStringList{"Axes Selection|No axes have been selected to perform action.|64"});
    }
    b->Axis("ID1")->setAxisInfo(29, true);
    b->setFeatureInfo(30, true);
    // The test marked axis ID1 and its feature but not the worst-case axis; this call extends the
    // selection to it.
    ASSERT_TRUE(DIAXSelectionSet());
    EXPECT_TRUE(worst->AxisInfo(29).ToBool());
    long count = 0;
    vq::VArray features, axes;
    // The two arrays run in parallel, one entry per selected axis, and count is their number and
    // not the last index. The worst-case axis comes first although it was added after ID1.
    EXPECT_TRUE(DIMXSelection(count, &features, &axes));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(features(0).ToString(), "ID2");
    EXPECT_EQ(axes(0).ToString(), "AXPofileWC");
    EXPECT_EQ(axes(1).ToString(), "ID1");
    EXPECT_TRUE(DIAXSelectionExists(false));

    // Without data even the worst-case title, which came out above, is empty.
    gProgramState().DataExists = false;
    EXPECT_EQ(DIMXFeatGetCHFTName("ID2", true, kProfileWorstCaseAxisID, first), "");
}

TEST_F(DataMatrixTest, ValueInUseAndValueLists)
{
    addSamples({"ID1", "ID2", "ID3"});
    const auto feature = addFeature("F", {"X"}, {"ID1", "ID2"});
    const auto axis = feature->Axis("ID1");
    const auto v1 = axis->Actual("ID1");
    // Items 1 and 2 differ from the measured 1.5 that addFeature supplied, so each expected value
    // below shows which source was used.
    v1->setActualInfo(1, "2.0");
    v1->setActualInfo(2, "1.0");
    v1->setActualInfo(5, 1);
    axis->Actual("ID2")->setActualInfo(0, "PASS");

    std::shared_ptr<clsActual> fetched;
    EXPECT_EQ(DIACTGet(fetched, axis, "ID1").ToString(), "1.5");
    EXPECT_EQ(fetched, v1);
    // Reporting minimum and maximum moves the value in use from 1.5 to item 2, which is 1.0.
    gProgramState().ReportMinMaxMeas = true;
    EXPECT_EQ(DIACTGetType(v1.get()), 2);
    EXPECT_EQ(DIACTGet(v1).ToString(), "1.0");
    gProgramState().CPUCalcPosition = 1;
    // With position calculation on, line statistic 6 goes ahead of the stored items. Passing true
    // skips it, and an empty statistic falls back to item 2.
    v1->setLineStat(6, 0.75);
    EXPECT_EQ(DIACTGet(v1).ToDouble(), 0.75);
    EXPECT_EQ(DIACTGet(v1, true).ToString(), "1.0");
    v1->setLineStat(6, "");
    EXPECT_EQ(DIACTGet(v1).ToString(), "1.0");
    // Drops both switches at once, so the lists below work with the plain measured values again.
    gProgramState() = ProgramState{};
    gProgramState().DataExists = true;

    std::shared_ptr<clsActual> none;
    EXPECT_TRUE(DIACTGet(none, axis, "ID3").IsEmpty());
    const vq::Variant ids = gDataMatrix->SampleEnum(false);
    // One entry per sample, also for ID3, which has no value. Asking for numbers drops that gap
    // and the text PASS, leaving 1.5.
    EXPECT_EQ(DISMActualsList(axis, ids, false).Array().Count(), 3);
    const vq::Variant numbers = DISMActualsList(axis, ids, true);
    ASSERT_EQ(numbers.Array().Count(), 1);
    EXPECT_EQ(numbers.Array()(0).ToString(), "1.5");
    // Without sample identifiers the result is an empty variant and not an array of length zero,
    // so test it before calling Array.
    EXPECT_TRUE(DISMActualsList(axis, Variant(), false).IsEmpty());

    EXPECT_FALSE(DIAXTolExists(axis, false));
    gProgramState().OKKeywords = {{"PASS", "PASS", 4}};
    // This count is the index of the last keyword, so 0 stands for one entry.
    gProgramState().OKKeywordCount = 0;
    // The axis still has no tolerance. With true its values are looked at too, and the PASS of ID2
    // is a listed keyword.
    EXPECT_TRUE(DIAXTolExists(axis, true));
    axis->setAxisInfo(5, "0.1");
    EXPECT_TRUE(DIAXTolExists(axis, false));

    double bonus = 0;
    // Item 6 alone gives no bonus. It is found once the axis has its flag in item 27 and the value
    // has a number in item 3.
    axis->setAxisInfo(6, 2);
    EXPECT_FALSE(DIAXBonusExists(axis, v1, bonus));
    axis->setAxisInfo(27, true);
    v1->setActualInfo(3, "0.02");
    EXPECT_TRUE(DIAXBonusExists(axis, v1, bonus));
    EXPECT_DOUBLE_EQ(bonus, 0.02);
}

TEST_F(DataMatrixTest, ExportListsPicksSamplesByPosition)
{
    addSamples({"ID1", "ID2", "ID3", "ID4", "ID5"});
    struct Case {
        long direction, mode, start, end, perDocument, offset;
        QStringList expected;
    };
    // Positions count from zero. In mode 1 the offset moves the start and perDocument limits the
    // length: offset 4 leaves just ID5. With direction 0 the list runs from start to end,
    // downwards when start is larger, so start 4 with offset 1 gives ID4, ID3. An end of 9 past
    // the last sample does no harm.
    const std::vector<Case> cases = {
        {1, 0, 0, 4, -1, 0, {"ID1", "ID2", "ID3", "ID4", "ID5"}},
        {1, 1, 0, 4, 2, 2, {"ID3", "ID4"}},
        {1, 1, 0, 4, 2, 4, {"ID5"}},
        {0, 0, 1, 3, -1, 0, {"ID2", "ID3", "ID4"}},
        {0, 0, 3, 1, -1, 0, {"ID4", "ID3", "ID2"}},
        {0, 1, 4, 0, 2, 1, {"ID4", "ID3"}},
        {0, 1, 0, 9, 2, 1, {"ID2", "ID3"}},
    };
    for (const Case& c : cases) {
        vq::VArray ids;
        long count = 0;
        ASSERT_TRUE(DISMExportList(ids, count, c.direction, c.mode, c.start, c.end, c.perDocument, c.offset));
        QStringList got;
        for (const Variant& v : ids.Data())
            got << v.ToString();
        EXPECT_EQ(got, c.expected) << c.direction << c.mode << c.start << c.end;
        // The count is the last index, so an empty list reports -1, as the check after the clear
        // shows.
        EXPECT_EQ(count, c.expected.size() - 1);
    }
    DIMXClear(false);
    vq::VArray ids;
    long count = 0;
    EXPECT_FALSE(DISMExportList(ids, count, 1, 0, 0, 0, -1, 0));
    EXPECT_EQ(count, -1);
}

TEST_F(DataMatrixTest, SampleInformationTexts)
{
    addSamples({"ID1"});
    const auto s = gDataMatrix->Sample("ID1");
    s->setFileInfo(1, "run 4.txt");
    s->setFileInfo(2, "/data/cmm/reports");
    s->setReportInfo(3, "Part 123");
    DIServices().ReportItemName = [](long item) { return item == 3 ? QString("Part Number") : QString(); };
    ProgramState& ps = gProgramState();
    ps.FNRemoveExt = 1;
    EXPECT_EQ(DISMInfo("ID1", -1, 1, 0).ToString(), "run 4");
    ps.InfoChars = 7;
    ps.InfoLastChars = 1;
    // The last 7 characters of the path are "reports"; with InfoLastChars at 0 the same limit cuts
    // from the front.
    EXPECT_EQ(DISMInfo("ID1", -1, 2, 0).ToString(), "reports");
    ps.InfoLastChars = 0;
    // The 4 takes "Part" from the item name as a prefix, and the 7 cuts the value "Part 123" to
    // "Part 12".
    EXPECT_EQ(DISMInfo("ID1", 3, -1, 4).ToString(), "Part: Part 12");
    ps.InfoChars = 0;
    EXPECT_EQ(DISMInfo("ID1", 3, -1, 0).ToString(), "Part 123");
    // A value passed in goes ahead of the stored one.
    EXPECT_EQ(DISMInfo("ID1", 3, -1, 0, "given").ToString(), "given");
    DIMXClear(false);
    EXPECT_TRUE(DISMInfo("ID1", 3, -1, 0).IsEmpty());

    // The local pointer s still holds its sample after the matrix was cleared and serves as the
    // source of the copies.
    auto target = std::make_shared<clsSample>();
    target->setReportInfo(3, "keep");
    target->setReportInfo(4, "keep");
    s->setReportInfo(4, "");
    s->setFileInfo(4, "2026-03-01 08:00");
    s->setReportInfo(17, "2026-02-27");
    ps.FIUseInspectionDate = true; // shows the inspection date, but the copy keeps the file date
    ASSERT_TRUE(DIFileInfoTransfer(*s, *target));
    ASSERT_TRUE(DIReportInfoTransfer(*s, *target));
    // Must be off before the check, since item 4 would otherwise show the inspection date from
    // report item 17.
    ps.FIUseInspectionDate = false;
    EXPECT_EQ(target->FileInfo(4), "2026-03-01 08:00");
    EXPECT_EQ(target->FileInfo(1), "run 4.txt");
    EXPECT_EQ(target->ReportInfo(3).ToString(), "Part 123");
    EXPECT_EQ(target->ReportInfo(4).ToString(), "keep"); // empty items are not copied
}

TEST_F(DataMatrixTest, KeywordListsAndSmallQuestions)
{
    std::vector<KeywordEntry> list;
    long last = 0;
    // Entries are trimmed, and the empty one between the two commas keeps its place, so four
    // entries give a last index of 3.
    ASSERT_TRUE(DICDListEnum(-1, list, last, "Bonus, TP ,,pos"));
    ASSERT_EQ(last, 3);
    EXPECT_EQ(list[1].Text, "TP");
    EXPECT_EQ(list[2].Text, "");
    EXPECT_EQ(list[3].TextUpper, "POS");
    EXPECT_EQ(list[3].Length, 3);
    QString text = "tp";
    // Letter case is ignored, and on a match the text is rewritten to the spelling in the list.
    EXPECT_TRUE(DIAXIsListed(text, list, last));
    EXPECT_EQ(text, "TP");
    text = "pos";
    EXPECT_FALSE(DIAXIsListed(text, list, 2)); // only entries up to the last index given
    text = "";
    // An empty text is not found even though entry 2 is empty.
    EXPECT_FALSE(DIAXIsListed(text, list, last));
    ASSERT_TRUE(DICDListEnum(-1, list, last, ""));
    EXPECT_EQ(last, -1);

    // The axis name Position is in this list, which turns on item 27, the flag that
    // DIAXBonusExists needs.
    ASSERT_TRUE(INIValueSet(39, "TP,Position"));
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(2, "Position");
    ASSERT_TRUE(AR_ParseAxisBonusApplicable(axis, ""));
    EXPECT_TRUE(axis->AxisInfo(27).ToBool());

    for (long code = 0; code <= 20; ++code) {
        const bool gdt = (code >= 7 && code <= 13) || (code >= 15 && code <= 18);
        EXPECT_EQ(DIAXIsGDT(code, false), gdt) << code;
        EXPECT_EQ(DIAXIsGDT(code, true), gdt || code == 14) << code;
    }
    // The literal is split because the c would otherwise be read as another hex digit of the
    // escape. The tab, the control character and 0xE9 go, while 0x80 stays.
    EXPECT_EQ(DITextClean(QString("a\tb\x01" "c") + QChar(0x80) + QChar(0xE9)), QString("abc") + QChar(0x80));
    // What follows the last bar is kept: nothing when the text ends in a bar, the whole text when
    // there is no bar.
    EXPECT_EQ(DIFTBPSpecClean("Item|12|Spec A"), "Spec A");
    EXPECT_EQ(DIFTBPSpecClean("Spec|"), "");
    EXPECT_EQ(DIFTBPSpecClean("Spec"), "Spec");
    EXPECT_EQ(DIAXGetTypeName(14, true), QString(QChar(0x2313)));
    EXPECT_EQ(DIAXGetTypeName(13, false), "Position");
    EXPECT_EQ(DIAXGetTypeName(3, true), "");

    addSamples({"ID1"});
    // A sample without any feature is enough for data to exist.
    EXPECT_TRUE(DIDTMUpdateExists());
    EXPECT_TRUE(gProgramState().DataExists);
    EXPECT_FALSE(gProgramState().SpecExists);
}
