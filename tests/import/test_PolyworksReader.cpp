// The Polyworks reader: columns two blanks apart, the feature name, tolerance-zone size and item
// number from their own columns, and consecutive lines of one feature joined.
#include "ColumnReaderSupport.h"

namespace {

// The number after Axis is the kind that the last part of the test expects in AxisInfo(11):
// Diameter stands under Axis2, so its axis reports 2. The axis names used in the rows below are
// all listed here.
const QByteArray kTemplate = "[Software Interface]\r\nType=22\r\n"
                             "[Axes List]\r\nAxis2=Diameter\r\nAxis3=X,Y\r\nAxis14=Surface Profile\r\n";

const QString kHeader =
    Columns({{1, "Name"}, {15, "AX"}, {35, "NOMINAL"}, {45, "MEAS"}, {55, "TZ Size"}, {65, "Item"}});

// Start columns repeat those of kHeader (1, 15, 35, 45, 55, 65), so each cell stands under its
// title. Move a column in both places or the row no longer fits its header.
QString row(const char* name, const char* axis, const char* nominal, const char* measured, const char* zone,
            const char* item)
{
    return Columns({{1, name}, {15, axis}, {35, nominal}, {45, measured}, {55, zone}, {65, item}});
}

class PolyworksReaderTest : public ColumnReaderTest {};

TEST_F(PolyworksReaderTest, LinesOfOneNameJoinIntoOneFeature)
{
    const QStringList head = {"Project: BRACKET", "", kHeader};
    const QString diameter = row("Hole 1", "Diameter", "10.000", "10.020", "0.2", "7");
    const QString x = row("Hole 1", "X", "5.000", "5.010", "0.1", "8");
    const QString other = row("Hole 2", "X", "6.000", "6.010", "0.1", "9");
    const struct {
        const char* what;
        QStringList lines;
        const char* axisAsFeature;
        // One entry for each expected feature, so the length is the expected feature count: {2} is
        // one feature with two axes, {1, 1} two features with one axis each.
        std::vector<int> axesPerFeature;
    } cases[] = {
        {"one line", {diameter}, "0", {1}},
        {"two lines of one name", {diameter, x}, "0", {2}},
        {"two lines of one name, each axis a feature", {diameter, x}, "1", {1, 1}},
        {"two names", {diameter, other}, "0", {1, 1}},
        // The axis name stands in the middle of the line, after two blanks.
        {"a multi-word axis name", {row("Face 3", "Surface Profile", "0.000", "0.040", "0.5", "10")}, "0", {1}},
    };
    for (const auto& c : cases) {
        // The section can be appended because kTemplate ends with a line break.
        ASSERT_TRUE(read(kTemplate + "[Polyworks]\r\nAxis as Feature=" + c.axisAsFeature + "\r\n", head + c.lines))
            << c.what;
        const auto fs = features();
        // A fatal check, since the loop below indexes axesPerFeature by feature number.
        ASSERT_EQ(fs.size(), c.axesPerFeature.size()) << c.what << reader->Warnings().toStdString();
        for (std::size_t n = 0; n < fs.size(); ++n)
            EXPECT_EQ(fs[n]->AxisCount(false), c.axesPerFeature[n]) << c.what << " feature " << n;
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
    }
    ASSERT_TRUE(read(kTemplate, head + QStringList{diameter}));
    const auto& f = *features().front();
    EXPECT_EQ(f.FeatureInfo(2).ToString(), "Hole 1");
    const auto& a = *axes(f).front();
    EXPECT_EQ(info(a, 2), "Diameter");
    EXPECT_EQ(a.AxisInfo(11).ToDouble(), 2);
    EXPECT_EQ(number(a.AxisInfo(3)), 10);
    EXPECT_EQ(number(a.AxisInfo(4)), 0.2) << "the tolerance-zone size is the plus tolerance";
    // The text under Item stays with the axis, not with the feature.
    EXPECT_EQ(info(a, 30), "7");
    EXPECT_EQ(value(a, 0), "10.020");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
