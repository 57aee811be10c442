// The Geomeasure reader: a header line starts the feature and its axis, value lines fill it by
// header prefixes, the nominal-plus-bonus word and variable-axis lines.
#include "ColumnReaderSupport.h"

namespace {

// Header0 to Header6 are the prefixes looked for in the lines; the cases below exercise all but
// AX=. The axis names DIA and POS sit at fixed indexes of the axes list, while DEPTH is no list
// entry and is known only through Variable Axis.
const QByteArray kTemplate = "[Software Interface]\r\nType=1\r\n"
                             "[Main]\r\nMeas Head Markers=TOLA:\r\n"
                             "[Measurement Headers]\r\nHeader0=AX=\r\nHeader1=NOM=\r\nHeader2=+TOL=\r\nHeader3=-TOL=\r\n"
                             "Header4=MEAS=\r\nHeader5=BONUS=\r\nHeader6=DEV=\r\n"
                             "[Axes List]\r\nAxis2=DIA\r\nAxis13=POS\r\n"
                             "[Geomeasure]\r\nFeature Include0=0\r\nFeature Include3=0\r\nVariable Axis=DEPTH\r\n";

class GeomeasureReaderTest : public ColumnReaderTest {};

TEST_F(GeomeasureReaderTest, HeaderAndValueLinesMakeOneAxisPerFeature)
{
    // These two lines stand before any TOLA: marker, so they must not give a feature; the count of
    // one below would show it.
    const QStringList head = {"Part: BRACKET", ""};
    const struct {
        const char* what;
        QStringList lines;
        QStringList names;
        // Expected texts for the first axis, where "" means the field must stay empty. The minus
        // tolerance is expected without its sign: -TOL=-0.02 is stored as 0.02. In the
        // nominal-plus-bonus cases NOM=0.25 ends up as the plus tolerance and the nominal is left
        // empty.
        const char *nominal, *plus, *minus, *measured, *bonus;
    } cases[] = {
        {"values by header prefix", {"TOLA: DIA CIR1 A", "NOM=10.000 +TOL=0.05 -TOL=-0.02 MEAS=10.01"}, {"DIA"},
         "10.000", "0.05", "0.02", "10.01", ""},
        {"nominal plus bonus above the nominal", {"TOLA: POS CIR2 B", "NOM=0.25 MEAS=0.20", "NOM+BONUS=0.35 PCT=40"}, {"POS"},
         "", "0.25", "", "0.20", "0.1"},
        {"nominal plus bonus not above it", {"TOLA: POS CIR2 B", "NOM=0.25 MEAS=0.20", "NOM+BONUS=0.25 PCT=100"}, {"POS"}, "",
         "0.25", "", "0.20", ""},
        {"a second value line adds to the same value", {"TOLA: DIA CIR1 A", "NOM=10.000 MEAS=10.01", "DEV=0.01"}, {"DIA"},
         "10.000", "", "", "10.01", ""},
        {"a variable line", {"TOLA: DIA CIR1 A", "NOM=10.000 MEAS=10.01", "DEPTH 12.5 = 12.47"}, {"DIA", "DEPTH"},
         "10.000", "", "", "10.01", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kTemplate, head + c.lines)) << c.what;
        // One feature on every pass also shows that a read does not keep the feature of the case
        // before it.
        ASSERT_EQ(features().size(), 1u) << c.what << reader->Warnings().toStdString();
        const auto& f = *features().front();
        // The name keeps the axis and element words with two spaces between them; the marker TOLA:
        // and the trailing A or B are left out.
        EXPECT_EQ(f.FeatureInfo(2).ToString().toStdString(), (c.names.front() == "DIA" ? "DIA  CIR1" : "POS  CIR2")) << c.what;
        EXPECT_EQ(names(f), c.names) << c.what;
        const auto& a = *axes(f).front();
        EXPECT_EQ(info(a, 3), c.nominal) << c.what;
        EXPECT_EQ(info(a, 4), c.plus) << c.what;
        EXPECT_EQ(info(a, 5), c.minus) << c.what;
        EXPECT_EQ(value(a, 0), c.measured) << c.what;
        // The bonus is the sum less the nominal: 0.35 - 0.25 = 0.1, while 0.25 - 0.25 leaves none
        // and the field stays empty. The comparison is exact, and plain double subtraction gives
        // 0.09999999999999998, so rounding on the way to this check matters.
        if (*c.bonus) {
            EXPECT_EQ(number(a.Actual(staged()->SampleID())->ActualInfo(3)), QString(c.bonus).toDouble()) << c.what;
            EXPECT_EQ(a.AxisInfo(6).ToDouble(), 1) << c.what;
        } else {
            EXPECT_EQ(value(a, 3), "") << c.what;
        }
        // The variable line adds a second axis to the same feature: the number before the equals
        // sign is its nominal, the one after it the measured value.
        if (c.names.size() > 1) {
            const auto& depth = *axes(f).back();
            EXPECT_EQ(info(depth, 3), "12.5");
            EXPECT_EQ(value(depth, 0), "12.47");
        }
    }
    // Two header lines: two features.
    ASSERT_TRUE(read(kTemplate, head + QStringList{"TOLA: DIA CIR1 A", "NOM=10 MEAS=10.01", "TOLA: DIA CIR2 A",
                                                   "NOM=12 MEAS=12.02"}));
    EXPECT_EQ(features().size(), 2u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
