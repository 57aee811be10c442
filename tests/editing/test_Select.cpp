// The grid selection's tree and write-back without its window: captions and flags per row
// kind, the column table it writes, the filters and the quoted list of axis names.
#include "EditingTestSupport.h"

#include "clsSelect.h"

namespace {

// Two features with two samples each stand ready: an unnamed one with X and Y, and Slot with W. W
// alone is given tolerances here, which is what lets the filter tests tell it from the others.
class SelectTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        ids = samples(2);
        first = addFeature("", {"X", "Y"}, ids, "10.0");
        second = addFeature("Slot", {"W"}, ids, "5.0");
        // Both characteristics are empty and the features are neighbours, so they share a single
        // numbered characteristic row.
        first->setFeatureInfo(11, "");
        second->setFeatureInfo(11, "");
        second->Axis("ID1")->setAxisInfo(4, "0.1");
        second->Axis("ID1")->setAxisInfo(5, "0.1");
        second->Axis("ID1")->setAxisInfo(3, "5");
    }
    // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A failed
    // build is reported and the selection is returned all the same.
    clsSelect rows(long kind)
    {
        clsSelect s;
        s.FormType = 1;
        s.RowType = kind;
        EXPECT_TRUE(s.SL_Build());
        return s;
    }
    // Sets the flag of this one node and leaves its feature's node alone, so a test that wants the
    // feature checked must do that itself.
    void check(clsSelect& s, const QString& featureID, const QString& axisID, bool on)
    {
        const int n = s.Find(clsSelect::AxisKey(featureID, axisID));
        ASSERT_GE(n, 0);
        s.Nodes[static_cast<std::size_t>(n)].checked = on;
    }
    // The key must be in the tree, since the index from Find is used without a test for a missing
    // node.
    bool checked(const clsSelect& s, const QString& key) { return s.Nodes[static_cast<std::size_t>(s.Find(key))].checked; }
    QString f1() { return gDataMatrix->FeatureKeys()[0]; }
    QString f2() { return gDataMatrix->FeatureKeys()[1]; }
    QStringList ids;
    std::shared_ptr<clsFeature> first, second;
};

TEST_F(SelectTest, EachRowKindHasItsCaptionsAndWritesItsOwnFlags)
{
    const struct {
        long kind;
        const char* caption;
        const char* ok;
        long featureFlag, axisFlag;
        // What a checked row stores. Show is the reverse of the others: its flags hold true for
        // the rows that were left unchecked.
        bool checkedStores;
    } kinds[] = {
        {slShow, "Select Rows to Show", "Show", 4, 7, false},
        {slMark, "Select Rows to Mark", "Mark", 14, 9, true},
        {slChart, "Select Rows to Chart", "Chart", 19, 16, true},
        {slStats, "Select Rows to Perform Statistics", "Show Stats", 23, 28, true},
        {slExport, "Select Axes to Export or Print", "Select", 27, 29, true},
        {slChartLink, "Select Chart for Link", "Select", -1, -1, true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.caption);
        clsSelect s = rows(k.kind);
        EXPECT_EQ(s.Caption(), k.caption);
        EXPECT_EQ(s.OKCaption(), k.ok);
        // The chart link has captions to compare but no flags in this table.
        if (k.featureFlag < 0)
            continue;
        s.SL_CheckAll(false);
        check(s, f1(), "ID2", true);
        // With one axis and one feature checked, both outcomes appear in a single write. For Mark,
        // ID2 gets true in info 9 and ID1 false; for Show, ID2 gets false in info 7 and ID1 true.
        s.Nodes[static_cast<std::size_t>(s.Find(clsSelect::FeatureKey(f1())))].checked = true;
        ASSERT_TRUE(s.SL_Write());
        EXPECT_EQ(first->Axis("ID2")->AxisInfo(k.axisFlag).ToBool(), k.checkedStores);
        EXPECT_EQ(first->Axis("ID1")->AxisInfo(k.axisFlag).ToBool(), !k.checkedStores);
        EXPECT_EQ(first->FeatureInfo(k.featureFlag).ToBool(), k.checkedStores);
        EXPECT_EQ(second->FeatureInfo(k.featureFlag).ToBool(), !k.checkedStores);
    }
}

TEST_F(SelectTest, EmptyTextsAreNumberedAndASharedCharacteristicIsOneRow)
{
    clsSelect s = rows(slMark);
    QStringList roots;
    for (const SLNode& n : s.Nodes)
        if (n.parent.isEmpty())
            roots << n.text;
    EXPECT_EQ(roots, (QStringList{"Characteristic: 1", "Feature: 1", "Slot"}));
    EXPECT_EQ(s.AxisNames, (QStringList{"X", "Y", "W"}));
    const SLNode& axis = s.Nodes[static_cast<std::size_t>(s.Find(clsSelect::AxisKey(f2(), "ID1")))];
    // Each column is padded to 16 characters: the name, then info 3, 4 and 5 in the three-decimal
    // format, so 5 reads 5.000 and 0.1 reads 0.100.
    EXPECT_EQ(axis.text, QString("W").leftJustified(16) + QString("5.000").leftJustified(16) +
                             QString("0.100").leftJustified(16) + QString("0.100").leftJustified(16));
}

TEST_F(SelectTest, ExportWithNothingCheckedWritesNothing)
{
    first->Axis("ID1")->setAxisInfo(29, true);
    clsSelect s = rows(slExport);
    s.SL_CheckAll(false);
    // An empty export choice is refused before anything is stored, so the flag set above stays
    // true.
    EXPECT_FALSE(s.SL_Write());
    EXPECT_TRUE(first->Axis("ID1")->AxisInfo(29).ToBool());
}

TEST_F(SelectTest, ColumnsWriteCodeWidthAlignmentAndCaptionForBothGrids)
{
    INIValueSet(59, "1,900,7,Nominal", 6);
    INIValueSet(59, "2,1000,1,Samples", 9);
    INIValueSet(59, "3,800,1,Note", 40);
    clsSelect s;
    s.FormType = 2;
    s.Grid = 0;
    ASSERT_TRUE(s.SL_Build());
    // Column nodes are keyed by "ID" and the element number, the same number that serves as the
    // last argument of INIValueSet.
    auto node = [&](long element) -> SLNode& { return s.Nodes[static_cast<std::size_t>(s.Find(QStringLiteral("ID%1").arg(element)))]; };
    EXPECT_TRUE(node(6).checked);
    EXPECT_EQ(node(9).text, "Samples");
    EXPECT_FALSE(node(40).checked);
    node(6).checked = false; // still in the PPAP grid
    node(40).checked = true; // now in both
    ASSERT_TRUE(s.SL_Write());
    // The first field says which grids show the column. Unchecking takes element 6 from 1 (both)
    // to 3 (PPAP only), checking takes 40 from 3 to 1, and the untouched 9 keeps its 2. Width,
    // alignment and caption pass through unchanged.
    EXPECT_EQ(INIValueGet(59, 6).ToString(), "3,900,7,Nominal");
    EXPECT_EQ(INIValueGet(59, 40).ToString(), "1,800,1,Note");
    EXPECT_EQ(INIValueGet(59, 9).ToString(), "2,1000,1,Samples");
}

TEST_F(SelectTest, ItemFilterByNameAndTolerancesAndDeselectKeepsToTheSelected)
{
    clsSelect s = rows(slMark);
    s.SL_CheckAll(false);
    s.Filters.axes = {"Y"};
    s.Filters.itemChecks[4] = true; // toleranced axes
    // The conditions add up rather than narrow each other: Y comes in by name, W by its
    // tolerances, and X meets neither.
    ASSERT_TRUE(s.SL_ItemFilter(true));
    EXPECT_FALSE(checked(s, clsSelect::AxisKey(f1(), "ID1")));
    EXPECT_TRUE(checked(s, clsSelect::AxisKey(f1(), "ID2")));
    EXPECT_TRUE(checked(s, clsSelect::AxisKey(f2(), "ID1")));
    EXPECT_EQ(INIValueGet(172).ToString(), "Y");
    // Deselect with "Selected" passes over the unchecked axes only: the checked ones go.
    s.Filters.options[0] = 1;
    // With the tolerance condition off and only X and Y named, W no longer matches and so keeps
    // its check.
    s.Filters.itemChecks[4] = false;
    s.Filters.axes = {"X", "Y"};
    ASSERT_TRUE(s.SL_ItemFilter(false));
    EXPECT_FALSE(checked(s, clsSelect::AxisKey(f1(), "ID2")));
    EXPECT_TRUE(checked(s, clsSelect::AxisKey(f2(), "ID1")));
}

TEST_F(SelectTest, StatisticFilterTestsTheRangeAndTheRejects)
{
    // Changed before the tree is built. W now holds 5.0 and 5.3, a range of 0.3, while X and Y
    // have equal values in both samples.
    second->Axis("ID1")->Actual(ids[1])->setActualInfo(0, "5.3");
    clsSelect s = rows(slMark);
    s.SL_CheckAll(false);
    s.Filters.values[3] = "0.25"; // Range > 0.25: W ranges 0.3, X and Y 0
    s.Filters.operators[3] = 0;
    ASSERT_TRUE(s.SL_StatFilter(true));
    EXPECT_TRUE(checked(s, clsSelect::AxisKey(f2(), "ID1")));
    EXPECT_FALSE(checked(s, clsSelect::AxisKey(f1(), "ID1")));
    // Emptied between the two filters, so W can only be checked again by the reject test.
    s.SL_CheckAll(false);
    s.Filters.values[3].clear();
    s.Filters.statChecks[1] = true; // out of spec: 5.3 is past 5 + 0.1
    ASSERT_TRUE(s.SL_StatFilter(true));
    EXPECT_TRUE(checked(s, clsSelect::AxisKey(f2(), "ID1")));
    EXPECT_FALSE(checked(s, clsSelect::AxisKey(f1(), "ID2")));
}

TEST(SelectAxisList, NamesWithCommasSurviveTheStoredList)
{
    const QStringList names{"Dia, top", "X", "say \"hi\"", ""};
    const QString stored = clsSelect::ListJoin(names);
    // A name with a comma or a quote is put in quotes, and quotes inside it are doubled. The empty
    // last name leaves just the closing comma, and splitting must give it back as a fourth entry.
    EXPECT_EQ(stored, "\"Dia, top\",X,\"say \"\"hi\"\"\",");
    EXPECT_EQ(clsSelect::ListSplit(stored), names);
    EXPECT_EQ(clsSelect::ListSplit("A,B"), (QStringList{"A", "B"}));
}

} // namespace
