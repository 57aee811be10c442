// The PPAP wizard's assignments without its window: rows and statuses, automatic assignment by
// item number, moving a result between rows, and the snapshot that Discard puts back.
#include "PPAPWizardTestSupport.h"

#include "basDataInterfacePPAP.h"
#include "clsPPAPWizard.h"
#include "clsPrintJobAxis.h"

namespace {

// Each test fills the specification and data matrices first and then calls open(). Rows and
// results are looked up by their text, so no test depends on the order in which the wizard lists
// them.
class PPAPWizardTest : public EditingTest, protected PPAPFixture {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        samples(1);
        INIValueSet(305, 1);
        INIValueSet(93, 1);
    }
    // The matrices are handed over on each call, so a test may change them and open again; the
    // second opening is then the state that PW_Restore returns to. A failed PW_Open ends this
    // helper but not the test that called it.
    void open()
    {
        wizard.DM = gDataMatrix;
        wizard.SM = gSpecMatrix;
        ASSERT_TRUE(wizard.PW_Open());
    }
    // Gives the first row whose item is exactly this text, case included, so "4a" would not find
    // "4A". Returns -1 when no row has it.
    int rowOf(const QString& item)
    {
        for (int r = 0; r < static_cast<int>(wizard.Rows().size()); ++r)
            if (wizard.Rows()[static_cast<std::size_t>(r)].item == item)
                return r;
        return -1;
    }
    // Compares axis names only, not features, so two results with the same axis name would both
    // give the first one's index. The tests therefore use distinct letters.
    int resultOf(const QString& axisName)
    {
        for (int i = 0; i < static_cast<int>(wizard.Results().size()); ++i)
            if (wizard.ResultAxis(i)->AxisInfo(2).ToString() == axisName)
                return i;
        return -1;
    }
    // Every link, place and item number of both matrices as text, to compare states.
    QStringList state()
    {
        QStringList out;
        for (const QString& f : gSpecMatrix->FeatureKeys())
            for (const QString& a : gSpecMatrix->Feature(f)->AxisKeys()) {
                const auto axis = gSpecMatrix->Feature(f)->Axis(a);
                QString line = f + "/" + a + ":";
                // The type name stands beside the text, so a value that comes back with the same
                // text but another type, such as 1 as text instead of a number, still counts as a
                // change.
                for (long i = 41; i <= 45; ++i)
                    line += axis->AxisInfoStored(i).TypeName() + "=" + axis->AxisInfoStored(i).ToString() + ";";
                // A place's ID is not written. A lost or added place shows as six fields fewer or
                // more, and the order of the places counts.
                for (const QString& p : Ids(axis->AxisPlaceEnum()))
                    for (long i = 3; i <= 8; ++i)
                        line += "p" + QString::number(i) + "=" + axis->AxisPlace(p)->AxisInfo(i).ToString() + ";";
                out << line;
            }
        for (const QString& f : gDataMatrix->FeatureKeys())
            for (const QString& a : gDataMatrix->Feature(f)->AxisKeys())
                out << f + "/" + a + " item=" + gDataMatrix->Feature(f)->Axis(a)->AxisInfoStored(30).ToString();
        return out;
    }
    clsPPAPWizard wizard;
};

TEST_F(PPAPWizardTest, AnEmptySpecificationHasNoRowsAndCountsZero)
{
    resultAdd("Bore", {{"X", "1"}});
    open();
    EXPECT_TRUE(wizard.Rows().empty());
    const PWCounts c = wizard.Counts();
    // The four counts are added up so that one comparison covers them.
    EXPECT_EQ(c.total + c.unassigned + c.matched + c.mismatched, 0);
    EXPECT_EQ(wizard.Results().size(), 1u);
}

TEST_F(PPAPWizardTest, AutoAssignMatchesItemNumbersInAnyCaseAndASecondResultBecomesAPlace)
{
    specAdd("Drawing", {"4A", "7"});
    resultAdd("Bore", {{"X", "4a"}, {"Y", "4A"}, {"Z", "9"}});
    open();
    ASSERT_EQ(wizard.Rows().size(), 2u);
    EXPECT_EQ(wizard.AutoCandidates().size(), 3u);
    // Assigned counts rows, not results: X and Y both go to row 4A and yet it is 1. Item 7 has no
    // result (not found), and Z's 9 has no row (not in the specification).
    const PWAutoResult r = wizard.PW_AutoAssign();
    EXPECT_EQ(r.assigned, 1);
    EXPECT_EQ(r.notFound, 1);
    EXPECT_EQ(r.notInSpecification, 1);
    EXPECT_FALSE(gMirrorNegNominal);
    const int row = rowOf("4A");
    // The second cell shows how many results the row holds, the link and its places together.
    EXPECT_EQ(wizard.RowCells(row)[1], "(2)");
    EXPECT_EQ(wizard.PW_RowStatus(row), PPAPMatchMatched);
    EXPECT_EQ(wizard.ResultRow(resultOf("X")), row);
    EXPECT_EQ(wizard.ResultRow(resultOf("Y")), row);
    EXPECT_EQ(wizard.ResultStatus(resultOf("Z")), PPAPMatchUnassigned);
    const PWCounts c = wizard.Counts();
    EXPECT_EQ(c.matched, 1);
    EXPECT_EQ(c.unassigned, 1);
}

TEST_F(PPAPWizardTest, AssigningAResultElsewhereTakesItFromItsFirstRowAndMismatchesCanBeResolved)
{
    specAdd("Drawing", {"1", "2"}, "Dim.", "10");
    resultAdd("Bore", {{"X", ""}});
    resultAdd("Slot", {{"W", ""}}, "12");
    open();
    const int one = rowOf("1"), two = rowOf("2");
    ASSERT_TRUE(wizard.PW_Assign(one, {resultOf("X")}));
    EXPECT_EQ(wizard.PW_RowStatus(one), PPAPMatchMatched);
    EXPECT_EQ(wizard.ResultAxis(resultOf("X"))->AxisInfo(30).ToString(), "1");
    // A result belongs to one row at a time. Giving X to the second row empties the first and
    // rewrites X's item number from 1 to 2.
    ASSERT_TRUE(wizard.PW_Assign(two, {resultOf("X")}));
    EXPECT_EQ(wizard.PW_RowStatus(one), PPAPMatchNone);
    EXPECT_EQ(wizard.ResultRow(resultOf("X")), two);
    EXPECT_EQ(wizard.ResultAxis(resultOf("X"))->AxisInfo(30).ToString(), "2");

    // A differing value does not stop an assignment: W's 12 against the row's 10 is accepted and
    // only the status tells. Resolving then changes MM to RS.
    ASSERT_TRUE(wizard.PW_Assign(one, {resultOf("W")}));
    EXPECT_EQ(wizard.PW_RowStatus(one), PPAPMatchMismatched);
    EXPECT_EQ(clsPPAPWizard::StatusText(wizard.PW_RowStatus(one)), "MM");
    ASSERT_TRUE(wizard.PW_Resolve(one));
    EXPECT_EQ(clsPPAPWizard::StatusText(wizard.PW_RowStatus(one)), "RS");
}

TEST_F(PPAPWizardTest, RestoreAfterAssignClearAndResolvePutsEverythingBack)
{
    specAdd("Drawing", {"1", "2"});
    resultAdd("Bore", {{"X", "1"}, {"Y", "1"}, {"Z", ""}}, "11");
    open();
    // A link and a specification place that exist at opening.
    ASSERT_TRUE(wizard.PW_Assign(rowOf("2"), {resultOf("Z")}));
    const auto spec = wizard.SpecAxis(rowOf("2"));
    const QString place = spec->AxisPlaceIDGetNext();
    auto specPlace = std::make_shared<clsPrintJobAxis>();
    // Info 8 marks a place as belonging to the specification; clearing a row keeps such a place.
    specPlace->setAxisInfo(8, true);
    spec->AxisPlaceAdd(specPlace, place);
    // Opened again so that the link to Z and the new place are part of the snapshot.
    open();
    const QStringList before = state();

    wizard.PW_AutoAssign();
    wizard.PW_Resolve(rowOf("1"));
    wizard.PW_Clear(rowOf("2"));
    wizard.PW_Assign(rowOf("2"), {resultOf("X"), resultOf("Z")});
    // Shows that the steps above changed something; otherwise the comparison after the restore
    // would prove nothing.
    ASSERT_NE(state(), before);
    ASSERT_TRUE(wizard.PW_Restore());
    EXPECT_EQ(state(), before);
}

TEST_F(PPAPWizardTest, AMatchedLinkStaysMatchedWhenAPlaceLosesItsResult)
{
    specAdd("Drawing", {"1"});
    const auto bore = resultAdd("Bore", {{"X", ""}, {"Y", ""}});
    open();
    ASSERT_TRUE(wizard.PW_Assign(0, {resultOf("X"), resultOf("Y")}));
    ASSERT_EQ(wizard.PW_RowStatus(0), PPAPMatchMatched);
    // ID2 is Y, which sits in a place because X took the link. It is removed from the feature
    // directly, so the wizard is not told.
    bore->AxisRemove("ID2");
    EXPECT_EQ(wizard.PW_RowStatus(0), PPAPMatchMatched);
    EXPECT_EQ(clsPPAPWizard::StatusText(wizard.PW_RowStatus(0)), "OK");
}

TEST_F(PPAPWizardTest, ClearingKeepsSpecificationPlacesEmptyAndDropsTheOthers)
{
    specAdd("Drawing", {"1"});
    resultAdd("Bore", {{"X", ""}, {"Y", ""}, {"Z", ""}});
    open();
    const auto spec = wizard.SpecAxis(0);
    auto specPlace = std::make_shared<clsPrintJobAxis>();
    specPlace->setAxisInfo(8, true);
    spec->AxisPlaceAdd(specPlace, spec->AxisPlaceIDGetNext());
    ASSERT_TRUE(wizard.PW_Assign(0, {resultOf("X"), resultOf("Y"), resultOf("Z")}));
    // X takes the link, Y and Z need a place each. One place was already there and is filled, so
    // only one is added: 1 + 1 = 2.
    EXPECT_EQ(spec->AxisPlaceCount(), 2);
    EXPECT_EQ(wizard.RowCells(0)[1], "(3)");
    ASSERT_TRUE(wizard.PW_Clear(0));
    ASSERT_EQ(spec->AxisPlaceCount(), 1);
    const auto kept = spec->AxisPlace(Ids(spec->AxisPlaceEnum())[0]);
    // The place left is the specification's own, now without a result; the one added for the
    // assignment is gone.
    EXPECT_TRUE(kept->AxisInfo(8).ToBool());
    EXPECT_TRUE(kept->AxisInfo(5).ToString().isEmpty());
    EXPECT_TRUE(wizard.ResultAxis(resultOf("Y"))->AxisInfo(30).IsEmpty());
}

} // namespace
