// Merging one sample into another: which information and values the target takes by option,
// and that a merge that cannot be made changes nothing.
#include "EditingTestSupport.h"

#include "basSampleMerge.h"

namespace {

class SampleMergeTest : public EditingTest {
protected:
    void SetUp() override
    {
        EditingTest::SetUp();
        ids = samples(2);
        source = gDataMatrix->Sample(ids[0]);
        target = gDataMatrix->Sample(ids[1]);
        source->setReportInfo(2, "Op A");
        source->setReportInfo(3, QString());
        target->setReportInfo(3, "Night");
        source->setFileInfo(1, "a.txt");
        target->setFileInfo(1, "b.txt");
        feature = addFeature("Bore", {"X", "Y"}, {}, "");
        x = feature->Axis("ID1");
        y = feature->Axis("ID2");
        auto put = [](const std::shared_ptr<clsAxis>& axis, const QString& id, const QString& value) {
            auto a = std::make_shared<clsActual>();
            a->setActualInfo(0, value);
            axis->ActualAdd(a, id, false);
        };
        put(x, ids[0], "1.5");
        put(y, ids[0], "2.5");
        put(x, ids[1], "1.7");
        put(y, ids[1], "");
        x->setColumnStat(27, 1.6);
    }
    QString value(const std::shared_ptr<clsAxis>& axis) { return axis->Actual(ids[1])->ActualInfo(0).ToString(); }

    QStringList ids;
    std::shared_ptr<clsSample> source, target;
    std::shared_ptr<clsFeature> feature;
    std::shared_ptr<clsAxis> x, y;
};

TEST_F(SampleMergeTest, OptionsDecideWhatTheTargetTakes)
{
    const struct {
        std::array<bool, 4> options;
        const char* x;         // the target's X afterwards
        const char* name;      // report item 1
        const char* shift;     // report item 3
        const char* file;      // file item 1
        bool sourceKept;
    } cases[] = {
        // Without overwriting only the gaps are filled: the empty Y and the empty report item 2.
        {{false, false, false, false}, "1.7", "S2", "Night", "b.txt", true},
        // Overwriting report info takes the source's also where it is empty.
        {{false, false, true, false}, "1.7", "S1", "", "b.txt", true},
        {{true, true, false, true}, "1.5", "S2", "Night", "a.txt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        TearDown();
        SetUp();
        ASSERT_TRUE(SM_SampleMerge(ids[0], ids[1], c.options));
        EXPECT_EQ(value(x), c.x);
        EXPECT_EQ(value(y), "2.5");
        EXPECT_EQ(target->ReportInfo(1).ToString(), c.name);
        EXPECT_EQ(target->ReportInfo(2).ToString(), "Op A");
        EXPECT_EQ(target->ReportInfo(3).ToString(), c.shift);
        EXPECT_EQ(target->FileInfo(1), c.file);
        EXPECT_EQ(gDataMatrix->SampleExists(ids[0]), c.sourceKept);
        EXPECT_TRUE(gProgramState().DataChanged);
    }
    EXPECT_TRUE(x->ColumnStat(27).IsEmpty() || x->ColumnStat(27).ToString().isEmpty());
}

TEST_F(SampleMergeTest, AMergeThatCannotBeMadeLeavesBothSamples)
{
    EXPECT_FALSE(SM_SampleMerge(ids[0], "ID99", {true, true, true, true}));
    EXPECT_FALSE(SM_SampleMerge(ids[0], ids[0], {true, true, true, true}));
    EXPECT_TRUE(gDataMatrix->SampleExists(ids[0]));
    EXPECT_EQ(value(x), "1.7");
    EXPECT_EQ(target->ReportInfo(3).ToString(), "Night");
    EXPECT_FALSE(gProgramState().DataChanged);
    EXPECT_EQ(errors.size(), 2);
    errors.clear();
}

} // namespace
