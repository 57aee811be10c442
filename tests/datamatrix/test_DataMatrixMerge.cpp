// Match IDs, merging result files into the data matrix, and the derived axes and values.

#include "DataMatrixFileTestSupport.h"

namespace {

using MergeTest = DataMatrixFileTest;

// The match ID joins the upper-cased name, nominal and both tolerances with commas. A nominal that
// is no number, such as MMC or an empty one, counts as 0.000000, so such axes differ only by name
// and tolerances.
TEST_F(MergeTest, AxisMatchIDUsesEveryPartWithSixDecimals)
{
    // Minus tolerances are kept as magnitudes (0.1 for a limit 0.1 below nominal).
    struct Case {
        QString nominal, expected;
    } cases[] = {
        {"10", "X,10.000000,0.100000,0.100000"},
        {"MMC", "X,0.000000,0.100000,0.100000"},
        {"rfs", "X,0.000000,0.100000,0.100000"},
        {"", "X,0.000000,0.100000,0.100000"},
    };
    // Also with the display option of decimal places on or off: the match ID does not change.
    for (bool places : {false, true}) {
        // If the display option reached the match ID, files imported under different settings
        // would stop lining up.
        gProgramState().DecimalPlacesFormat = places;
        for (const Case& c : cases) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, "x");
            axis->setAxisInfo(3, c.nominal);
            axis->setAxisInfo(4, "0.1");
            axis->setAxisInfo(5, "0.1");
            EXPECT_EQ(DIAXMatchIDCreate(axis).toStdString(), c.expected.toStdString());
        }
    }
}

// Two axes with the same name, nominal and tolerances share a match ID, so only their occurrence
// number tells them apart. The first X of the second file must join the first X of the matrix, and
// the second the second.
TEST_F(MergeTest, EqualAxesOfOneFeatureLineUpByOccurrenceAcrossFiles)
{
    const QString first = importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.01"}, {"X", "1", "0.1", "0.1", "1.02"}}}});
    const QString second = importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.11"}, {"X", "1", "0.1", "0.1", "1.12"}}}});
    ASSERT_EQ(gDataMatrix->FeatureCount(), 1);
    const auto one = axisOf("Hole", "X", 1);
    const auto two = axisOf("Hole", "X", 2);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(valueOf(one, first), "1.01");
    EXPECT_EQ(valueOf(one, second), "1.11");
    EXPECT_EQ(valueOf(two, first), "1.02");
    EXPECT_EQ(valueOf(two, second), "1.12");
    // Two imports give two samples; the master sample exists as well but is left out of this
    // count.
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_TRUE(gDataMatrix->SampleExists(kSampleMasterID));
}

// The second file lacks Y and brings D. X joins ID1, Y keeps ID2 without a new value, and D
// becomes a new axis of the same feature.
TEST_F(MergeTest, AxisNewToAnExistingFeatureTakesTheNextFreeID)
{
    for (long part : {2L, 3L, 4L, 5L}) // the feature lines up by characteristic and name only
        INIValueSet(52, 0, part);
    // The match parts are set before the first import, so that both files get their feature keys
    // by the same rule.
    importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1"}, {"Y", "2", "0.1", "0.1", "2"}}}});
    // D is the second axis in its own file, yet it must not take ID2, which Y holds here. It gets
    // ID3.
    const QString second = importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.5"}, {"D", "5", "0.1", "0.1", "5.01"}}}});
    ASSERT_EQ(gDataMatrix->FeatureCount(), 1);
    const auto feature = gDataMatrix->Feature(gDataMatrix->FeatureKeys().first());
    EXPECT_EQ(feature->AxisKeys(), QStringList({"ID1", "ID2", "ID3"}));
    EXPECT_EQ(feature->Axis("ID3")->AxisInfo(2).ToString(), "D");
    EXPECT_EQ(valueOf(feature->Axis("ID3"), second), "5.01");
    EXPECT_EQ(valueOf(feature->Axis("ID1"), second), "1.5");
}

// Merges a value for a sample the axis already has, first without overwriting and then with it.
// The cached statistics must survive the first merge and be dropped by the second, since they
// would otherwise describe the replaced value.
TEST_F(MergeTest, OverwriteDecidesWhetherAValueOfAKnownSampleIsReplaced)
{
    const QString id = importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.01"}}}});
    const auto axis = axisOf("Hole", "X");
    // These two cache entries are markers: they are not computed from the value, they only show
    // whether the merge cleared the caches.
    axis->setColumnStat(10, 7);
    axis->Actual(id)->setLineStat(1, 0.01);

    // A second private matrix that carries a value for the same sample.
    const auto mergeAgain = [&](bool overwrite) {
        // The staged sample has an ID of its own, but the value below is filed under the known
        // sample's ID. That is what makes the merge meet an existing value.
        auto staged = std::make_shared<clsSampleNew>();
        staged->setSampleID("ID99");
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(2, "Hole");
        feature->setFeatureInfo(11, "Hole");
        auto incoming = std::make_shared<clsAxis>();
        for (long i : {2L, 3L, 4L, 5L})
            incoming->setAxisInfo(i, axis->AxisInfo(i));
        // Each slot gets its own text, 9.0 to 9.7, so a slot that is skipped or copied to the
        // wrong place shows up.
        auto actual = std::make_shared<clsActual>();
        for (long i = 0; i <= 7; ++i)
            actual->setActualInfo(i, QString("9.%1").arg(i));
        incoming->ActualAdd(actual, id, false);
        feature->AxisAdd(incoming, "ID1");
        staged->FeatureAdd(feature, "ID1");
        auto matrix = std::make_shared<clsDataMatrix>();
        matrix->SampleNewAdd(staged, false);
        // The flag is captured by value because the service keeps this function after the lambda's
        // own parameter is gone.
        DIDerivedServices().ImportOverwrite = [overwrite] { return overwrite; };
        bool noSelection = false;
        DIMXMerge(*gDataMatrix, *matrix, noSelection);
    };
    // This must run before the overwriting merge, which replaces the 1.01 and clears the markers
    // checked here.
    mergeAgain(false);
    EXPECT_EQ(valueOf(axis, id), "1.01");
    EXPECT_EQ(axis->ColumnStat(10).ToLong(), 7);

    mergeAgain(true);
    const auto own = axis->Actual(id);
    for (long i = 0; i <= 4; ++i)
        EXPECT_EQ(own->ActualInfo(i).ToString(), QString("9.%1").arg(i)) << i;
    // Entry 5 (the value in use) is chosen afresh by the merge; 6 and 7 are copied.
    EXPECT_EQ(own->ActualInfo(6).ToString(), "9.6");
    EXPECT_EQ(own->ActualInfo(7).ToString(), "9.7");
    // Both levels go: the column statistics of the axis and the line statistics of the replaced
    // value.
    EXPECT_TRUE(axis->ColumnStat(10).IsEmpty());
    EXPECT_TRUE(own->LineStat(1).IsEmpty());
}

// Changes the matching rules while the matrix already holds data. The stored keys were made under
// the old rules, so they have to be rebuilt before another file can line up with them.
TEST_F(MergeTest, RebuiltMatchIDsAreNumberedPerContainerSoLaterFilesLineUp)
{
    // Two features named alike but of different characteristics, and two equal axes.
    importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.01"}, {"X", "2", "0.1", "0.1", "2.01"}}, "CH1"},
                {"Hole", {{"X", "3", "0.1", "0.1", "3.01"}}, "CH2"}});
    ASSERT_EQ(gDataMatrix->FeatureCount(), 2);
    // The template now matches features by name only and axes by name only.
    for (long part : {0L, 2L, 3L, 4L, 5L})
        INIValueSet(52, 0, part);
    // With nominal and tolerances out of the axis key, the two X axes with nominals 1 and 2 now
    // share one key and need occurrence numbers.
    for (long part : {1L, 2L, 3L})
        INIValueSet(54, 0, part);
    // Without this step the features would keep keys that still include the characteristic, and
    // the next file's keys, made from the name alone, would not match them.
    ASSERT_TRUE(DIMXMatchIDsSet(*gDataMatrix));

    const QStringList ids = gDataMatrix->FeatureKeys();
    const auto f1 = gDataMatrix->Feature(ids[0]);
    const auto f2 = gDataMatrix->Feature(ids[1]);
    EXPECT_EQ(f1->FeatureInfo(0).ToString(), "HOLE");
    // Both features now have the key HOLE, so they are numbered 1 and 2 in matrix order. Axes are
    // numbered within their own feature.
    EXPECT_EQ(f1->FeatureInfo(1).ToLong(), 1);
    EXPECT_EQ(f2->FeatureInfo(1).ToLong(), 2);
    EXPECT_EQ(f1->Axis("ID1")->AxisInfo(1).ToLong(), 1);
    EXPECT_EQ(f1->Axis("ID2")->AxisInfo(1).ToLong(), 2);

    // A file measured under the new template: values go to the axis of equal occurrence.
    const QString next = importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1.02"}, {"X", "2", "0.1", "0.1", "2.02"}}},
                                     {"Hole", {{"X", "3", "0.1", "0.1", "3.02"}}}});
    // Still two: the file's second Hole joined the second feature instead of creating a third.
    EXPECT_EQ(gDataMatrix->FeatureCount(), 2);
    EXPECT_EQ(valueOf(f1->Axis("ID1"), next), "1.02");
    EXPECT_EQ(valueOf(f1->Axis("ID2"), next), "2.02");
    EXPECT_EQ(valueOf(f2->Axis("ID1"), next), "3.02");
}

// Slot 1 is taken on both sides and keeps the matrix's own picture; slot 2 is empty in the matrix
// and takes the incoming one.
TEST_F(MergeTest, MergeAddsNotesAndFillsOnlyEmptyImageSlots)
{
    importFile({{"Hole", {{"X", "1", "0.1", "0.1", "1"}}}});
    gDataMatrix->setImageInfo(1, "/pics/a.jpg");
    auto source = std::make_shared<clsDataMatrix>();
    source->setNoteInfo(3, "checked");
    source->setImageInfo(1, "/pics/b.jpg");
    source->setImageInfo(2, "/pics/c.jpg");
    bool noSelection = false;
    ASSERT_TRUE(DIMXMerge(*gDataMatrix, *source, noSelection));
    EXPECT_EQ(gDataMatrix->NoteInfo(3).ToString(), "checked");
    EXPECT_EQ(gDataMatrix->ImageInfo(1).ToString(), "/pics/a.jpg");
    EXPECT_EQ(gDataMatrix->ImageInfo(2).ToString(), "/pics/c.jpg");
}

// Setting 53 chooses what happens when both features carry a note: 0 appends, 1 keeps the own
// note, 2 takes the incoming one. Slot 9 must follow as the line count of the text in slot 8.
TEST_F(MergeTest, SectionNotesMergeByTheTemplateAction)
{
    // Appending skips a note that is already there, and the comparison ignores spaces: " Fir st"
    // counts as First, so the text stays at one line. An empty own note takes the incoming text
    // without a leading line break.
    struct Case {
        int action;
        QString own, incoming, expected;
        long lines;
    } cases[] = {
        {0, "First", "Second", "First\r\nSecond", 2},
        {0, "First", " Fir st", "First", 1},
        {0, "", "Second", "Second", 1},
        {2, "First", "Second", "Second", 1},
        {1, "First", "Second", "First", 1},
    };
    for (const Case& c : cases) {
        INIValueSet(53, c.action);
        clsFeature existing, incoming;
        // For an empty own note the slots are left unset, so that row covers a feature that never
        // had a note.
        if (!c.own.isEmpty()) {
            existing.setFeatureInfo(8, c.own);
            existing.setFeatureInfo(9, 1);
        }
        incoming.setFeatureInfo(8, c.incoming);
        incoming.setFeatureInfo(9, 1);
        ASSERT_TRUE(DISNTAction(existing, incoming));
        EXPECT_EQ(existing.FeatureInfo(8).ToString(), c.expected) << c.action;
        EXPECT_EQ(existing.FeatureInfo(9).ToLong(), c.lines) << c.action;
    }
}

// ---- derived axes and values ---------------------------------------------------------------

class ProfileTest : public DataMatrixFileTest {
protected:
    // Two profile features of one characteristic (kind 2, nominal 0, +/-0.1) and a third feature.
    void build(const QStringList& first, const QStringList& second)
    {
        gProgramState().ProfilesShowWorstCase = true;
        // Each entry becomes one imported file and so one sample. Both lists must have the same
        // length, because second is indexed by the length of first.
        for (int s = 0; s < first.size(); ++s)
            importFile({{"P1", {{"Profile", "0", "0.1", "0.1", first[s]}}, "SURF"},
                        {"P2", {{"Profile", "0", "0.1", "0.1", second[s]}}, "SURF"},
                        {"Other", {{"Profile", "0", "0.1", "0.1", "0"}}, "OTHER"}});
        // The kind is written by hand on both levels, feature slot 18 and axis slot 14, the same
        // pair of slots that DIAXParseProfile fills.
        for (const QString& fid : gDataMatrix->FeatureKeys()) {
            const auto f = gDataMatrix->Feature(fid);
            f->setFeatureInfo(18, 2);
            f->Axis("ID1")->setAxisInfo(14, 2);
        }
    }
};

// The worse value is the one further from the nominal 0, and it keeps its sign: -0.15 beats -0.02,
// and 0.2 beats 0.05. A reject word beats a number, so the third sample gives FAIL although the
// other feature has 0.01.
TEST_F(ProfileTest, OneWorstCaseAxisHoldsTheWorseValuePerSampleAndARejectWordWins)
{
    gProgramState().RejectKeywords = {{"FAIL", "FAIL", 4}};
    gProgramState().RejectKeywordCount = 0;
    build({"0.05", "-0.02", "0.01"}, {"0.2", "-0.15", "FAIL"});
    const QString p1 = gDataMatrix->FeatureKeys()[0];
    const QString p2 = gDataMatrix->FeatureKeys()[1];
    ASSERT_TRUE(DIAXProfileTotalCreate(p1));
    const auto worst = gDataMatrix->Feature(p1)->Axis(kProfileWorstCaseAxisID);
    ASSERT_TRUE(worst);
    // The worst-case axis has a kind of its own, 5, not the 2 of the axes it was built from.
    EXPECT_EQ(worst->AxisInfo(14).ToLong(), 5);
    EXPECT_EQ(valueOf(worst, "ID1"), "0.2");
    EXPECT_EQ(valueOf(worst, "ID2"), "-0.15");
    EXPECT_EQ(valueOf(worst, "ID3"), "FAIL");
    // Only the feature named in the call gets the axis. P2 supplies values but stays without one,
    // and Other has a different characteristic.
    EXPECT_FALSE(gDataMatrix->Feature(p2)->AxisExists(kProfileWorstCaseAxisID));
    EXPECT_FALSE(gDataMatrix->Feature(gDataMatrix->FeatureKeys()[2])->AxisExists(kProfileWorstCaseAxisID));

    // Building it on the other feature of the run moves it there.
    ASSERT_TRUE(DIAXProfileTotalCreate(p2));
    EXPECT_FALSE(gDataMatrix->Feature(p1)->AxisExists(kProfileWorstCaseAxisID));
    EXPECT_TRUE(gDataMatrix->Feature(p2)->AxisExists(kProfileWorstCaseAxisID));
    // Clearing works on the whole matrix, so the caller need not know which feature holds the axis
    // at the moment.
    ASSERT_TRUE(DIAXProfileClear(*gDataMatrix));
    EXPECT_FALSE(gDataMatrix->Feature(p2)->AxisExists(kProfileWorstCaseAxisID));
}

// Building is refused for either of two reasons, and each is tried alone.
TEST_F(ProfileTest, NoWorstCaseWithoutTheOptionOrAProfileKind)
{
    build({"0.05"}, {"0.2"});
    gProgramState().ProfilesShowWorstCase = false;
    EXPECT_FALSE(DIAXProfileTotalCreate(gDataMatrix->FeatureKeys()[0]));
    // The option is switched back on, so the next refusal can come only from the kind being 0.
    gProgramState().ProfilesShowWorstCase = true;
    gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0])->setFeatureInfo(18, 0);
    EXPECT_FALSE(DIAXProfileTotalCreate(gDataMatrix->FeatureKeys()[0]));
}

// Slot 5 of a value records which of the three readings is in use. With nominal 10 and tolerances
// of 0.1 the limits are 9.9 and 10.1, so a maximum of 10.2 or a minimum of 9.8 is out by 0.1.
TEST_F(MergeTest, TheValueInUseIsTheWorstOfMeasuredMaximumAndMinimum)
{
    gProgramState().ReportMinMaxMeas = true;
    gProgramState().RejectKeywords = {{"NG", "NG", 2}};
    gProgramState().RejectKeywordCount = 0;
    importFile({{"Hole", {{"D", "10", "0.1", "0.1", "10.01"}}}});
    const auto axis = axisOf("Hole", "D");
    const auto actual = axis->Actual("ID1");
    struct Case {
        long element;
        QString measured, maximum, minimum;
        long code;
    } cases[] = {
        {1, "10.01", "10.2", "9.95", 2},  // the maximum is out by 0.1
        {1, "10.01", "10.05", "9.8", 1},  // the minimum is out by 0.1
        {1, "10.3", "10.05", "9.95", 0},  // the measured value is worst
        {0, "10.3", "10.05", "9.95", 2},  // element 0 looks at the alternates only
        {1, "NG", "10.05", "9.95", 0},    // a reject word wins
        {2, "10.01", "10.2", "9.95", 0},  // element 2: always the measured value
        {1, "10.01", "", "", 0},          // no alternates
    };
    for (const Case& c : cases) {
        // All entries get the same element, so it does not matter which of them applies to axis D.
        gProgramState().UseMinMaxMeas = {c.element, c.element, c.element};
        actual->setActualInfo(0, c.measured);
        actual->setActualInfo(1, c.maximum);
        actual->setActualInfo(2, c.minimum);
        ASSERT_TRUE(DIACTSetMMMeasWC(axis, "ID1"));
        // The code is not a slot number: 2 means the maximum, which is stored in slot 1, and 1
        // means the minimum, stored in slot 2. When both lie 0.05 from the nominal, as in the
        // fourth row, the maximum is chosen.
        EXPECT_EQ(actual->ActualInfo(5).ToLong(), c.code) << c.measured.toStdString() << " " << c.element;
    }
    // A sample for which the axis has no value is refused.
    EXPECT_FALSE(DIACTSetMMMeasWC(axis, "ID7"));
}

// The function returns how many lines the axis takes and reports through its argument whether the
// measured line is among them. Settings are added step by step, so each expectation depends on the
// ones before it.
TEST_F(MergeTest, MinMaxLinesFollowTheGroupSettings)
{
    importFile({{"Hole", {{"D", "10", "0.1", "0.1", "10.01"}}}});
    const auto axis = axisOf("Hole", "D");
    ProgramState& ps = gProgramState();
    // Starts as true to prove that a result of 0 lines also writes false.
    bool measured = true;
    EXPECT_EQ(DIAXMinMaxLines(axis, measured), 0);
    EXPECT_FALSE(measured);
    ps.ShowMinMaxMeas = true;
    ps.ShowMinMaxAxes = {1, 1, 1};
    ps.ShowMeasAxes = {1, 1, 1};
    EXPECT_EQ(DIAXMinMaxLines(axis, measured), 0); // no value has an alternate
    // One alternate in one sample is enough: maximum, minimum and measured line make 3.
    axis->Actual("ID1")->setActualInfo(1, "10.02");
    EXPECT_EQ(DIAXMinMaxLines(axis, measured), 3);
    EXPECT_TRUE(measured);
    ps.ShowMeasAxes = {0, 0, 0};
    EXPECT_EQ(DIAXMinMaxLines(axis, measured), 2);
    EXPECT_FALSE(measured);
    // True position with bonus: the measured line without alternates.
    axis->Actual("ID1")->setActualInfo(1, "");
    ps.CPUCalcPosition = 1;
    ps.CPUCalcPositionShowMeas = 1;
    axis->setAxisInfo(6, 1);
    axis->setAxisInfo(27, true);
    // The measured line appears here although ShowMeasAxes is still 0, because the bonus settings
    // ask for it on their own.
    EXPECT_EQ(DIAXMinMaxLines(axis, measured), 1);
    EXPECT_TRUE(measured);
}

// The bonus flag in slot 27 comes from the axis name being in the list of setting 39. The
// statistics flag in slot 28 comes from the defaults of setting 248.
TEST_F(MergeTest, BonusFlagsAndSelectionDefaults)
{
    // The list is compared without regard to case: the axis named tp matches TP.
    INIValueSet(39, "POS,TP");
    importFile({{"Hole", {{"tp", "0", "0.2", "", "0.1"}, {"x", "1", "", "", "1"}, {"Y", "1", "0.1", "0.1", "1"}}}});
    ASSERT_TRUE(DIMXBonusApplicableAXSet(*gDataMatrix));
    EXPECT_TRUE(axisOf("Hole", "tp")->AxisInfo(27).ToBool());
    EXPECT_FALSE(axisOf("Hole", "x")->AxisInfo(27).ToBool());

    // Statistics default: on, tolerance needed, X/Y/Z skipped.
    INIValueSet(248, 1, 0);
    INIValueSet(248, 1, 1);
    INIValueSet(248, 1, 3);
    ASSERT_TRUE(DIMXSTSetDefault());
    // The axis tp has only a plus tolerance, and that is enough. Y has both tolerances but is
    // skipped for its name; x has none and is skipped for its name as well.
    EXPECT_TRUE(axisOf("Hole", "tp")->AxisInfo(28).ToBool());
    EXPECT_FALSE(axisOf("Hole", "x")->AxisInfo(28).ToBool());
    EXPECT_FALSE(axisOf("Hole", "Y")->AxisInfo(28).ToBool());
    // Chart default off: nothing is set.
    INIValueSet(212, 0, 0);
    EXPECT_FALSE(DIMXCHSetDefault());
    EXPECT_FALSE(axisOf("Hole", "tp")->AxisInfo(16).ToBool());
}

// A flag clears only its group, while a call with every flag false clears all the groups checked
// here, not none.
TEST_F(MergeTest, ClearingCachedStatisticsByGroup)
{
    importFile({{"Hole", {{"D", "10", "0.1", "0.1", "10.01"}}}});
    const auto axis = axisOf("Hole", "D");
    const auto actual = axis->Actual("ID1");
    for (long id : {10L, 12L, 19L, 38L})
        axis->setColumnStat(id, 1);
    actual->setLineStat(1, 0.01);
    // A stored 0.0 is not empty, so the checks below can tell a cleared entry from a zero.
    actual->setLineStat(3, 0.0);
    ASSERT_TRUE(DIMXCSClear(false, false, true, false, false));
    EXPECT_TRUE(axis->ColumnStat(12).IsEmpty());
    EXPECT_FALSE(axis->ColumnStat(10).IsEmpty());
    ASSERT_TRUE(DIMXCSClear(false, false, false, false, false));
    EXPECT_TRUE(axis->ColumnStat(38).IsEmpty());
    // With true, entry 3 goes and entry 1 stays; with false, entry 1 goes too.
    ASSERT_TRUE(DIMXLSClear(true));
    EXPECT_TRUE(actual->LineStat(3).IsEmpty());
    EXPECT_FALSE(actual->LineStat(1).IsEmpty());
    ASSERT_TRUE(DIMXLSClear(false));
    EXPECT_TRUE(actual->LineStat(1).IsEmpty());
}

// Finds an item's name in a line and returns the value behind it, without the separator, the
// leading mark or anything after the end mark. A line without the name gives an empty text.
TEST_F(MergeTest, ReportInformationIsCutOutOfAReportLine)
{
    INIValueSet(46, "/");
    INIValueSet(44, ":,=");
    INIValueSet(45, "#");
    INIValueSet(48, ";");
    DIDerivedServices().ReportItemKeywords = [](long) { return QStringList{"PART", "PART NO"}; };
    EXPECT_EQ(DIRIExtractResult(7, "Part: #12-345 ; rev B", -1, ""), "12-345");
    // The "part" inside Counterpart does not count as the name, so the result is 77 and not 9.
    EXPECT_EQ(DIRIExtractResult(7, "Counterpart: 9 /Part=77", -1, ""), "77");
    EXPECT_EQ(DIRIExtractResult(7, "Nothing here", -1, ""), "");
    // A name that starts a longer name of the same item gives way to it.
    INIValueSet(44, "{SPACE},:,=,{TAB}");
    DIDerivedServices().ReportItemKeywords = [](long) { return QStringList{"PROGRAM", "PROGRAM NAME"}; };
    // With a space as separator, PROGRAM alone would also fit this line and give a value starting
    // with "Name". The longer name has to win.
    EXPECT_EQ(DIRIExtractResult(12, "Program Name: BRACKET-100_OP20", -1, ""), "BRACKET-100_OP20");
    EXPECT_EQ(DIRIExtractResult(12, "Program OP20", -1, ""), "OP20");
}

} // namespace
