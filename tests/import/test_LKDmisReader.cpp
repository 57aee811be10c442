// The LK-DMIS reader: axis lines under the header columns, point lines that add coordinate
// axes, datum lines with a material-condition bonus, and point tables passed over.
#include "ColumnReaderSupport.h"

namespace {

// Bonus Applicable names TP, which is why the datum cases below hang on a TP line and not on the D
// line.
const QByteArray kTemplate = "[Software Interface]\r\nType=12\r\n"
                             "[Axes List]\r\nAxis2=D\r\nAxis3=X,Y,Z\r\nAxis13=TP\r\n"
                             "[Axes]\r\nBonus Applicable=TP\r\n";

// Columns: AX 1-2, NOMINAL 7-13, +TOL 19-22, -TOL 29-32, MEAS 39-42, DEV 49-51.
const QString kHeader = "AX    NOMINAL     +TOL      -TOL      MEAS      DEV";
// Each value starts under its header word, at columns 7, 19, 29, 39 and 49; keep that alignment
// when changing a number.
const QString kDiameter = "D     10.000      0.050     0.050     10.010    0.010";
const QString kPosition = "TP    0.000       0.100     0.000     0.060     0.060";

class LKDmisReaderTest : public ColumnReaderTest {};

TEST_F(LKDmisReaderTest, PointLinesDatumBonusAndPointTables)
{
    const QStringList head = {"PART: BRACKET", "", kHeader};
    // A datum bonus is moved out of the plus tolerance: 0.100 with M=0.05 leaves 0.05 plus and
    // 0.05 bonus, and a further m=0.02 leaves 0.03 and 0.07. A bonus of 0.2 exceeds 0.100, so the
    // tolerance stays whole and no bonus is stored.
    const struct {
        const char* what;
        QStringList lines;
        QStringList names;
        double plus, bonus; // of the last axis; bonus -1: none
    } cases[] = {
        {"a point line in the feature", {"CIR1", "X VALUE IS 10.002 Y VALUE IS 4.998", kDiameter},
         {"X VALUE", "Y VALUE", "D"}, 0.05, -1},
        {"a datum bonus within the plus tolerance", {"POS1", kPosition, "DATUM A (M=0.05)"}, {"TP"}, 0.05, 0.05},
        {"two datum bonuses add up", {"POS1", kPosition, "DATUM A (M=0.05)", "DATUM B (m=0.02)"}, {"TP"}, 0.03, 0.07},
        {"a datum bonus above the plus tolerance", {"POS1", kPosition, "DATUM A (M=0.2)"}, {"TP"}, 0.1, -1},
        {"a point table passed over",
         {"Nom.X     Nom.Y     Nom.Z     Act.X     Act.Y     Act.Z     Dev", "1.0  2.0  3.0  1.0  2.0  3.0  0.0",
          "4.0  5.0  6.0  4.0  5.0  6.0  0.0", "CIR1", kDiameter},
         {"D"}, 0.05, -1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kTemplate, head + c.lines)) << c.what;
        ASSERT_EQ(features().size(), 1u) << c.what;
        const auto& f = *features().front();
        EXPECT_EQ(names(f), c.names) << c.what;
        // The last axis is the one from the column line, because the axes made from a point line
        // come before it.
        const auto& a = *axes(f).back();
        EXPECT_EQ(number(a.AxisInfo(4)), c.plus) << c.what;
        if (c.bonus < 0) {
            EXPECT_EQ(value(a, 3), "") << c.what;
        } else {
            EXPECT_EQ(number(a.Actual(staged()->SampleID())->ActualInfo(3)), c.bonus) << c.what;
            EXPECT_EQ(a.AxisInfo(6).ToDouble(), 1) << c.what;
        }
        if (c.names.front() == "X VALUE") {
            EXPECT_EQ(value(*axes(f)[0], 0), "10.002");
            EXPECT_EQ(value(*axes(f)[1], 0), "4.998");
        }
        // Datum lines and point table rows must be used up silently; a row left over would show
        // here as a warning.
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
    }
    // Point lines alone make no feature: they go with it into the warning text.
    ASSERT_TRUE(read(kTemplate, head + QStringList{"CIR1", kDiameter, "", "CIR2", "X VALUE IS 1.0"}));
    // CIR1 has a column line and counts; CIR2 has just a point line and adds nothing to the count.
    EXPECT_EQ(features().size(), 1u);
    EXPECT_EQ(reader->Warnings(), "report.txt:\r\n\r\nCIR2\r\nX VALUE IS 1.0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
