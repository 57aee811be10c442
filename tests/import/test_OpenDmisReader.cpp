// The Open DMIS reader: the bonus after the BONUS text up to "]", a bonus carried from a text
// line, "Eval Feat" lines with numeric continuation lines, and features of one name appended.
#include "ColumnReaderSupport.h"

namespace {

const QByteArray kTemplate = "[Software Interface]\r\nType=14\r\n"
                             "[Axes List]\r\nAxis2=D\r\nAxis13=TP\r\n";

// Columns: AX 1-2, NOMINAL 7-13, +TOL 19-22, -TOL 29-32, MEAS 39-42, DEV 49-51.
const QString kHeader = "AX    NOMINAL     +TOL      -TOL      MEAS      DEV";
const QString kPosition = "TP    0.000       0.100     0.000     0.080";

class OpenDmisReaderTest : public ColumnReaderTest {};

TEST_F(OpenDmisReaderTest, BonusTextsEvaluatedFeaturesAndAppendedFeatures)
{
    const QStringList head = {"PART: BRACKET", "", kHeader};
    const struct {
        const char* what;
        QStringList lines;
        std::vector<int> axesPerFeature;
        const char* name;  // of the first feature
        const char* bonus; // of its first axis
    } cases[] = {
        {"a bonus before more text", {"CIR1", kPosition + "     [BONUS 0.02] tail"}, {1}, "CIR1", "0.02"},
        {"a bonus carried from a text line", {"CIR1 [BONUS 0.03]", kPosition}, {1}, "CIR1", "0.03"},
        {"no bonus", {"CIR1", kPosition}, {1}, "CIR1", ""},
        {"an evaluated feature and its continuation line",
         {"Eval Feat = CIR9", Columns({{7, "0.000"}, {19, "0.100"}, {29, "0.000"}, {39, "0.080"}})}, {1}, "CIR9", ""},
        {"one name twice", {"CIR1", kPosition, "CIR1", kPosition}, {2}, "CIR1", ""},
        {"one name and characteristic twice", {".Bore A", "CIR1", kPosition, ".Bore A", "CIR1", kPosition}, {2}, "CIR1", ""},
        // Another characteristic under the same name is a feature of its own, with its axis.
        {"one name, two characteristics", {".Bore A", "CIR1", kPosition, ".Bore B", "CIR1", kPosition}, {1, 1}, "CIR1", ""},
        {"two names", {"CIR1", kPosition, "CIR2", kPosition}, {1, 1}, "CIR1", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kTemplate, head + c.lines)) << c.what;
        const auto fs = features();
        ASSERT_EQ(fs.size(), c.axesPerFeature.size()) << c.what;
        for (std::size_t n = 0; n < fs.size(); ++n)
            EXPECT_EQ(fs[n]->AxisCount(false), c.axesPerFeature[n]) << c.what << " feature " << n;
        EXPECT_EQ(fs.front()->FeatureInfo(2).ToString().toStdString(), c.name) << c.what;
        const auto& a = *axes(*fs.front()).front();
        EXPECT_EQ(value(a, 0), "0.080") << c.what;
        EXPECT_EQ(value(a, 3).toStdString(), c.bonus) << c.what;
        EXPECT_EQ(a.AxisInfo(6).ToDouble(), *c.bonus ? 1 : 0) << c.what;
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(OpenDmisReaderTest, DateAndTimeStampsLeaveFeatureNames)
{
    ASSERT_TRUE(read(kTemplate, {"PART: BRACKET", "", kHeader, "CIR1  10:42:17 12,2026", kPosition}));
    EXPECT_EQ(features().front()->FeatureInfo(2).ToString(), "CIR1");
}

} // namespace
