// Manual entry without its window: where typed rows go, the names and subgroups they get, the
// feature an Add makes and what the edit of an existing axis writes back.
#include "EditingTestSupport.h"

#include "basDataInterfaceMerge.h"
#include "basStatistics.h"
#include "basTemplate.h"
#include "clsManualEntry.h"

#include <QDate>
#include <QLocale>

namespace {

// Drives clsManualEntry as its window would: set the fields, call ME_Load, add rows, then commit
// with ME_FeatureAddNew or ME_FeatureAddAxisExisting and look at gDataMatrix. Rows stay in the
// entry's own list until that commit.
class ManualEntryTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        // This name is expected back in file info 5 of samples that manual entry creates.
        TemplateSettings().TemplateName = "Shop Floor";
        // The hook passes three arguments while STColumnStat takes a string before the ids, so the
        // lambda fills that place with an empty one.
        DIServices().ColumnStat = [](const std::shared_ptr<clsAxis>& axis, long id, const vq::Variant& ids) {
            return STColumnStat(axis, id, QString(), ids);
        };
        DIServices().LineStat = &STLineStat;
    }
    void TearDown() override
    {
        // The settings are global, so they go back to their defaults and the template name does
        // not reach later tests.
        TemplateSettings() = TemplateSettingsRecord{};
        EditingTest::TearDown();
    }
    // A new-feature entry over the data matrix, the sample name "ME " counting up.
    void load(clsManualEntry& me)
    {
        // Set before ME_Load, so that the entry is loaded with counting names: new samples become
        // "ME 1" and so on.
        me.Checks[meSMAutoIncrement] = true;
        me.ME_Load();
    }
    QStringList column(const clsManualEntry& me, int col)
    {
        QStringList out;
        for (int r = 0; r < me.List().Count(); ++r)
            out << me.List().Row(r).SubItem(col);
        return out;
    }
};

TEST_F(ManualEntryTest, AddedFeatureIsNamedFromItsTextsAndTheManualEntryCount)
{
    // A feature text of blanks counts as empty. The line counts follow the texts: "Bore\r\nME 7"
    // is two lines, "ME 7" alone is one.
    struct Case {
        QString feature, characteristic, name, title;
        long nameLines, titleLines;
    } cases[] = {
        {"Bore", "", "Bore\r\nME 7", "Manual Entry", 2, 1},
        {"", "", "ME 7", "Manual Entry", 1, 1},
        {"  ", "Flange", "ME 7", "Flange\r\nManual Entry", 1, 2},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty matrix, so the one feature found afterwards is the one
        // just added.
        DIMXClear(false);
        samples(1);
        // The counter holds the last number used, so 6 here makes the next feature "ME 7".
        gDataMatrix->FeatureIDMECurrentSet(6);
        clsManualEntry me;
        load(me);
        me.Info[meFeature] = c.feature;
        me.Info[meCharacteristic] = c.characteristic;
        me.ME_DataListAdd("1.5");
        ASSERT_TRUE(me.ME_FeatureAddNew()) << c.feature.toStdString();
        // 11 reports a completed add; after a failed one the value stays 0.
        EXPECT_EQ(me.ActionReturnEvent, 11);
        const QStringList features = Ids(gDataMatrix->FeatureEnum());
        ASSERT_EQ(features.size(), 1);
        const auto feature = gDataMatrix->Feature(features[0]);
        EXPECT_EQ(feature->FeatureInfo(2).ToString(), c.name);
        EXPECT_EQ(feature->FeatureInfo(3).ToDouble(), c.nameLines);
        EXPECT_EQ(feature->FeatureInfo(11).ToString(), c.title);
        EXPECT_EQ(feature->FeatureInfo(12).ToDouble(), c.titleLines);
        EXPECT_EQ(feature->Axis("ID1")->AxisInfo(2).ToString(), "M.E.");
    }
    EXPECT_TRUE(gProgramState().DataChanged);
    EXPECT_TRUE(gProgramState().GridReloadRequested);
}

TEST_F(ManualEntryTest, RowsFromTheSecondFileFillTheRestAndThenMakeNewSamples)
{
    const QStringList ids = samples(3);
    clsManualEntry me;
    load(me);
    // One entry per sample, then "New" for rows beyond them.
    ASSERT_EQ(me.StartFiles, (QStringList{"File: 1", "File: 2", "File: 3", "New"}));
    // The index counts from 0, so 1 is the second file and two samples are left for three values.
    me.StartIndex = 1;
    for (const char* v : {"10.1", "10.2", "10.3"})
        me.ME_DataListAdd(v);
    QStringList keys;
    for (int r = 0; r < 3; ++r)
        keys << me.List().Row(r).key;
    // The third row finds no sample left and gets the provisional key "NW1". The commit turns it
    // into a real sample id.
    EXPECT_EQ(keys, (QStringList{ids[1], ids[2], "NW1"}));
    EXPECT_EQ(column(me, meColFile), (QStringList{"File: 2", "File: 3", "New"}));
    EXPECT_EQ(column(me, meColSample), (QStringList{"S2", "S3", "ME 1"}));
    // The list shows two decimals from the manual-entry format, while the matrix receives "10.1"
    // as typed.
    EXPECT_EQ(column(me, meColActual), (QStringList{"10.10", "10.20", "10.30"}));

    // Built with the system locale's short format, as file info 4 is expected to be. Only the date
    // in front is compared, since the time that follows can't be known here.
    const QString day = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    ASSERT_TRUE(me.ME_FeatureAddNew());
    const QStringList after = Ids(gDataMatrix->SampleEnum(false));
    ASSERT_EQ(after.size(), 4);
    const auto made = gDataMatrix->Sample(after[3]);
    EXPECT_EQ(made->FileInfo(1), "ME");
    EXPECT_TRUE(made->FileInfo(4).startsWith(day + " ")) << made->FileInfo(4).toStdString();
    EXPECT_EQ(made->FileInfo(5), "Shop Floor");
    EXPECT_EQ(made->ReportInfo(1).ToString(), "ME 1");
    const auto axis = gDataMatrix->Feature(Ids(gDataMatrix->FeatureEnum())[0])->Axis("ID1");
    // The first sample lies before the start file and gets no value at all, not an empty one.
    EXPECT_FALSE(axis->ActualExists(ids[0]));
    EXPECT_EQ(axis->Actual(ids[1])->ActualInfo(0).ToString(), "10.1");
    EXPECT_EQ(axis->Actual(after[3])->ActualInfo(0).ToString(), "10.3");
    // The list starts over and the start files now reach the new sample.
    EXPECT_EQ(me.List().Count(), 0);
    // Four samples now exist, plus "New".
    EXPECT_EQ(me.StartFiles.size(), 5);
}

TEST_F(ManualEntryTest, SubgroupsCountRowsBySizeAndOutOfRangeSizesGiveOneRowEach)
{
    // For a size in range the group is the row index divided by the size, plus 1: with size 5, row
    // index 5 gives group 2; with size 2, index 3 gives 2. The size 30 is out of range and acts
    // like 1.
    const struct {
        const char* size;
        QStringList groups;
    } cases[] = {
        {"5", {"1", "1", "1", "1", "1", "2"}},
        {"1", {"1", "2", "3", "4", "5", "6"}},
        {"30", {"1", "2", "3", "4", "5", "6"}},
        {"2", {"1", "1", "2", "2", "3", "3"}},
    };
    for (const auto& c : cases) {
        clsManualEntry me;
        load(me);
        // Set before the rows are added, because they get their subgroup from it.
        me.Info[meSubgroupSize] = c.size;
        for (int i = 0; i < 6; ++i)
            me.ME_DataListAdd(QString::number(i));
        EXPECT_EQ(column(me, meColSubGroup), c.groups) << c.size;
    }
}

TEST_F(ManualEntryTest, RowStatisticsNeedANumberAndTheFooterSummarisesTheNumbers)
{
    clsManualEntry me;
    load(me);
    // The limits become 9.9 and 10.1, so 10.05 passes and 10.3 is rejected.
    me.Info[meNominal] = "10";
    me.Info[mePlusTol] = "0.1";
    me.Info[meMinusTol] = "0.1";
    for (const char* v : {"10.05", "10.3", "OK"})
        me.ME_DataListAdd(v);
    EXPECT_EQ(column(me, meColActual), (QStringList{"10.05", "10.30", "OK"}));
    // The tag keeps the entry as typed, whereas the actual column shows it formatted. A text such
    // as "OK" is the same in both.
    EXPECT_EQ(me.List().Row(2).tag, "OK");
    EXPECT_EQ(me.List().Row(2).deviation.trimmed(), "");
    EXPECT_FALSE(me.List().Row(0).reject);
    EXPECT_TRUE(me.List().Row(1).reject);
    // The count includes the text row, while mean and range come from the two numbers.
    EXPECT_EQ(me.Footer.count, "3");
    // Mean of 10.05 and 10.3, range 0.25 in the statistics format.
    EXPECT_EQ(me.Footer.mean, "10.175");
    EXPECT_EQ(me.Footer.range, "0.250");
}

TEST_F(ManualEntryTest, AFailedAddLeavesTheMatrixTheSamplesAndTheCounterAsTheyWere)
{
    // Two samples for three values: the third row needs a new sample, so there is something to
    // take back when the merge fails.
    const QStringList ids = samples(2);
    gDataMatrix->FeatureIDMECurrentSet(3);
    clsManualEntry me;
    load(me);
    for (const char* v : {"1", "2", "3"})
        me.ME_DataListAdd(v);
    // Row 0 is copied, changed and written back. The new name would rename sample S1, a change to
    // existing data that must be undone as well.
    MERow renamed = me.List().Row(0);
    renamed.sample = "Renamed";
    me.List().setRow(0, renamed);
    // The merge stops after it took the new sample.
    DIDerivedServices().ImportOverwrite = []() -> bool { vq::Raise(vq::errInvalidCall, "merge stopped"); };
    EXPECT_FALSE(me.ME_FeatureAddNew());
    // The hook is global and is cleared at once so that it stops no later merge.
    DIDerivedServices().ImportOverwrite = nullptr;
    EXPECT_EQ(me.ActionReturnEvent, 0);
    // Taking the number back means the next successful add is not left with a gap.
    EXPECT_EQ(gDataMatrix->FeatureIDMECurrentGet(), 3);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 0);
    EXPECT_EQ(Ids(gDataMatrix->SampleEnum(false)), ids);
    EXPECT_EQ(gDataMatrix->Sample(ids[0])->ReportInfo(1).ToString(), "S1");
    // The typed rows survive the failure, so the user could try again.
    EXPECT_EQ(me.List().Count(), 3);
    EXPECT_FALSE(gProgramState().DataChanged);
    EXPECT_FALSE(errors.isEmpty());
    errors.clear();
}

// Opens an existing axis for editing. Three samples exist but only the first two have values, and
// those values carry more decimals than the list shows, so writing displayed text back by mistake
// would be noticed.
class AxisEditTest : public ManualEntryTest {
protected:
    void SetUp() override
    {
        ManualEntryTest::SetUp();
        ids = samples(3);
        feature = addFeature("Hole", {"X"}, {ids[0], ids[1]}, "10.12345");
        axis = feature->Axis("ID1");
        axis->setAxisInfo(3, "10.12345");
        axis->setAxisInfo(4, "0.05");
        axis->setAxisInfo(5, "0.05");
        axis->setAxisInfo(15, "[|0.1]");
        axis->setAxisInfo(30, "4a");
        // The program shows no GD&T frames: the box shows the nominal.
        INIValueSet(106, 1);
        // Cleared after the data is built, so that a set flag in a test comes from the edit
        // itself.
        gProgramState().DataChanged = false;
        gProgramState().GridReloadRequested = false;
        // Form type, feature and axis tell ME_Load what to read, so they are set before it.
        me.FormType = 2;
        me.FeatID = Ids(gDataMatrix->FeatureEnum())[0];
        me.AxisID = "ID1";
        me.ME_Load();
    }
    QStringList ids;
    std::shared_ptr<clsFeature> feature;
    std::shared_ptr<clsAxis> axis;
    clsManualEntry me;
};

TEST_F(AxisEditTest, OKWithoutAnEditChangesNothing)
{
    EXPECT_FALSE(me.GDTNominal);
    // The box shows 10.123 for a stored 10.12345. The checks after OK make sure the rounded text
    // does not replace the stored value.
    EXPECT_EQ(me.Info[meNominal], "10.123");
    EXPECT_EQ(me.List().Count(), 3);
    EXPECT_EQ(column(me, meColActual), (QStringList{"10.123", "10.123", " "}));
    ASSERT_TRUE(me.ME_FeatureAddAxisExisting());
    EXPECT_EQ(axis->AxisInfo(3).ToString(), "10.12345");
    EXPECT_EQ(axis->AxisInfo(15).ToString(), "[|0.1]");
    EXPECT_EQ(axis->AxisInfo(30).ToString(), "4a");
    EXPECT_EQ(axis->Actual(ids[0])->ActualInfo(0).ToString(), "10.12345");
    // The third row was shown blank and stayed so; OK must not create an empty value for it.
    EXPECT_FALSE(axis->ActualExists(ids[2]));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_FALSE(gProgramState().DataChanged);
}

TEST_F(AxisEditTest, EditedValuesAndFieldsAreWrittenFromTheFirstChangedField)
{
    me.Info[mePlusTol] = "0.08";
    // Clearing the tag stands for deleting the value in the grid. The result is an existing actual
    // with empty text, not a removed one.
    MERow blanked = me.List().Row(1);
    blanked.tag.clear();
    me.List().setRow(1, blanked);
    MERow typed = me.List().Row(2);
    typed.tag = "10.2";
    me.List().setRow(2, typed);
    // The pasted value lands in row 3, past the three existing samples, and so gets a provisional
    // key like a typed row would.
    me.ME_ListPaste({"9.9"}, 27, 2);
    ASSERT_EQ(me.List().Row(3).key, "NW1");
    ASSERT_TRUE(me.ME_FeatureAddAxisExisting());
    EXPECT_EQ(axis->AxisInfo(4).ToString(), "0.08");
    // The nominal comes before the changed plus tolerance and keeps its full digits instead of the
    // rounded 10.123 from the box.
    EXPECT_EQ(axis->AxisInfo(3).ToString(), "10.12345");
    EXPECT_EQ(axis->Actual(ids[1])->ActualInfo(0).ToString(), "");
    EXPECT_EQ(axis->Actual(ids[2])->ActualInfo(0).ToString(), "10.2");
    const QStringList after = Ids(gDataMatrix->SampleEnum(false));
    ASSERT_EQ(after.size(), 4);
    // The provisional row has become the fourth sample and holds the pasted value.
    EXPECT_EQ(axis->Actual(after[3])->ActualInfo(0).ToString(), "9.9");
    EXPECT_TRUE(gProgramState().DataChanged);
    EXPECT_TRUE(gProgramState().GridReloadRequested);
}

} // namespace
