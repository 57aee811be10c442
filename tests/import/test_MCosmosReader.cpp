// The MCosmos readers: the one-line layout under the template's column ranges (with its second
// data line, skipped PT_COMP lines and measurement IDs) and the element layouts.
#include "ColumnReaderSupport.h"

namespace {

// AX 9-12, NOMINAL 15-24, +TOL 25-34, -TOL 35-44, MEAS 45-54.
const QByteArray kRanges = "[CM Header Range]\r\nUse Range=1\r\nRange0=9\r\nRange1=12\r\nRange2=15\r\nRange3=24\r\n"
                           "Range4=25\r\nRange5=34\r\nRange6=35\r\nRange7=44\r\nRange10=45\r\nRange11=54\r\n";
// The text ends inside the [Axes] section, so anything a case appends must open with a section
// heading of its own. No [MCosmos] section is given here; the cases add one to change how features
// are formed.
const QByteArray kMode1 = "[Software Interface]\r\nType=3\r\n[Main]\r\nMS BOM Markers=MEASUREMENT RESULTS\r\n"
                          "[Axes List]\r\nAxis3=X,Y,Z\r\nAxis6=PT_COMP.\r\n[Axes]\r\nBonus Applicable=X\r\n";

// The start columns must agree with kRanges: the axis at 9, the nominal at 15, the tolerances at
// 25 and 35, the measured value at 45. The number and the ID stand before column 9, outside the
// ranges, and together make the measurement ID, such as "12 N3".
QString oneLine(const char* number, const char* id, const char* axis, const char* measured = "10.020")
{
    return Columns({{1, number}, {5, id}, {9, axis}, {15, "10.000"}, {25, "0.050"}, {35, "-0.050"}, {45, measured}});
}

class MCosmosReaderTest : public ColumnReaderTest {};

TEST_F(MCosmosReaderTest, OneLineLayout)
{
    const QStringList head = {"PART BRACKET", ""};
    // PT_COMP. is in the axes list, so this is a recognised line that must be dropped without a
    // feature and without a warning.
    const QString ptComp = Columns({{1, "13"}, {9, "PT_COMP."}, {25, "1.0"}});
    // By default each axis line makes a feature with an empty name. Meas ID in Feat=1 puts the ID
    // into the name, and with Axis as Feat=0 lines of one ID share a feature: 12 N3, 12 N3, 13 N1
    // give {X, Y} and {Z}. Without ranges there are no columns to read by, so no feature results.
    const struct {
        const char* what;
        QByteArray options;
        QStringList lines;
        std::vector<QStringList> features; // axis names per feature
        const char* firstName;
    } cases[] = {
        {"without column ranges", {}, {"MEASUREMENT RESULTS", oneLine("12", "N3", "X"), oneLine("13", "N1", "Y")}, {}, ""},
        {"each axis a feature", kRanges, {oneLine("12", "N3", "X"), oneLine("13", "N1", "Y")}, {{"X"}, {"Y"}}, ""},
        {"a PT_COMP line is skipped", kRanges,
         {oneLine("12", "N3", "X"), ptComp, oneLine("14", "N1", "Y")}, {{"X"}, {"Y"}}, ""},
        {"one measurement ID joins its axes", kRanges + "[MCosmos]\r\nMeas ID in Feat=1\r\nAxis as Feat=0\r\n",
         {oneLine("12", "N3", "X"), oneLine("12", "N3", "Y"), oneLine("13", "N1", "Z")}, {{"X", "Y"}, {"Z"}}, "12 N3"},
        {"one measurement ID, each axis a feature", kRanges + "[MCosmos]\r\nMeas ID in Feat=1\r\n",
         {oneLine("12", "N3", "X"), oneLine("12", "N3", "Y")}, {{"X"}, {"Y"}}, "12 N3"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kMode1 + c.options, head + c.lines)) << c.what;
        const auto fs = features();
        // This has to stop the test on a mismatch, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(fs.size(), c.features.size()) << c.what;
        for (std::size_t n = 0; n < fs.size(); ++n)
            EXPECT_EQ(names(*fs[n]), c.features[n]) << c.what << " feature " << n;
        // The case without features must leave here, as front() needs at least one feature.
        if (fs.empty()) {
            // Lines of no axis are reported, each characteristic with them.
            EXPECT_TRUE(reader->Warnings().contains(c.lines.front())) << c.what;
            EXPECT_TRUE(reader->Warnings().contains(c.lines.back())) << c.what;
            continue;
        }
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
        EXPECT_EQ(fs.front()->FeatureInfo(2).ToString().toStdString(), c.firstName) << c.what;
        // Each remaining case begins with the same X line, so one nominal and one measured value
        // serve them all.
        const auto& a = *axes(*fs.front()).front();
        EXPECT_EQ(number(a.AxisInfo(3)), 10) << c.what;
        EXPECT_EQ(value(a, 0), "10.020") << c.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MCosmosReaderTest, SecondDataLineWithASmallerToleranceGivesABonus)
{
    // The third line holds a single number, 0.030, below the line's own plus tolerance of 0.050.
    // It becomes the tolerance and the difference, 0.050 - 0.030 = 0.02, becomes the bonus. The
    // minus tolerance is emptied although the line gave -0.050.
    ASSERT_TRUE(read(kMode1 + kRanges, {"MEASUREMENT RESULTS", oneLine("12", "N3", "X"), "0.030"}));
    ASSERT_EQ(features().size(), 1u);
    const auto& a = *axes(*features().front()).front();
    EXPECT_EQ(number(a.AxisInfo(4)), 0.03);
    EXPECT_EQ(info(a, 5), "");
    EXPECT_EQ(number(a.Actual(staged()->SampleID())->ActualInfo(3)), 0.02);
    EXPECT_EQ(a.AxisInfo(6).ToDouble(), 1);
    EXPECT_TRUE(reader->Warnings().isEmpty()) << reader->Warnings().toStdString();
}

// There are no column ranges here: the element layouts take their columns from a header line in
// the report. The text ends inside [Axes List], so more axes can be appended directly.
const QByteArray kElements = "[Software Interface]\r\nType=3\r\n[Axes List]\r\nAxis2=D\r\nAxis3=X,Y,Z\r\n";
const QString kElementHeader = Columns({{30, "NOMINAL"}, {40, "+TOL"}, {50, "-TOL"}, {60, "MEAS"}});

// The minus tolerance is 0.040 on purpose different from the 0.050 of kValueLine, so a test can
// tell which of the two lines it was taken from.
QString element(const char* item)
{
    return Columns({{1, item}, {4, "2"}, {7, "1"}, {10, "CIR1 Circle"}, {30, "10.000"}, {40, "0.050"}, {50, "0.040"},
                    {60, "10.020"}});
}
// An element takes two lines: the one above brings name, nominal and measured value, this one the
// axis letter and the tolerances.
const QString kValueLine = "D      0.050     -0.050     0.000";

TEST_F(MCosmosReaderTest, ElementLayouts)
{
    const QByteArray mode3 = kElements + "[MCosmos]\r\nOutput Format=2\r\nAxis as Feat=0\r\n";
    const QStringList head = {"PART BRACKET", kElementHeader, ""};
    // With Axis as Feat=0, elements directly below each other become axes of one feature, and a
    // blank line starts a new one. Q isn't in the axes list, so its element disappears without a
    // warning.
    const struct {
        const char* what;
        QStringList lines;
        std::vector<int> axesPerFeature;
    } cases[] = {
        {"one element", {element("7"), kValueLine}, {1}},
        {"two elements in a row", {element("7"), kValueLine, element("8"), kValueLine}, {2}},
        {"two elements apart", {element("7"), kValueLine, "", element("8"), kValueLine}, {1, 1}},
        {"an element of no known axis is passed over", {element("7"), "Q      1.0     2.0"}, {}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(mode3, head + c.lines)) << c.what;
        const auto fs = features();
        ASSERT_EQ(fs.size(), c.axesPerFeature.size()) << c.what << reader->Warnings().toStdString();
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
        for (std::size_t n = 0; n < fs.size(); ++n)
            EXPECT_EQ(fs[n]->AxisCount(false), c.axesPerFeature[n]) << c.what << " feature " << n;
        if (fs.empty())
            continue;
        // The leading numbers leave the feature name; the first is the item number.
        EXPECT_EQ(fs.front()->FeatureInfo(2).ToString().split("\r\n").front(), "CIR1 Circle") << c.what;
        const auto& a = *axes(*fs.front()).front();
        EXPECT_EQ(info(a, 2), "D") << c.what;
        // Field 30 keeps the item number, the first of the three leading numbers 7, 2 and 1.
        EXPECT_EQ(info(a, 30), "7") << c.what;
        EXPECT_EQ(number(a.AxisInfo(3)), 10) << c.what;
        // The sign is dropped on the way: -0.050 is stored as 0.05, and the element line's 0.040
        // is overruled.
        EXPECT_EQ(number(a.AxisInfo(5)), 0.05) << c.what << ": the value line's minus tolerance";
        EXPECT_EQ(value(a, 0), "10.020") << c.what;
    }

    // A NOMINAL column within the first 8 columns: the name is looked for from the first column.
    const QByteArray mode4 = kElements + "[MCosmos]\r\nOutput Format=3\r\n";
    // The nominal starts at column 3, which leaves no room for a name before it; CIR1 stands
    // behind the measured value, at column 25.
    ASSERT_TRUE(read(mode4, {"PART BRACKET", Columns({{3, "NOMINAL"}, {15, "MEAS"}}), "",
                             Columns({{1, "1"}, {3, "10.000"}, {15, "10.020"}, {25, "CIR1"}, {31, "X"}}),
                             "X      1.0     2.0     3.0"}));
    ASSERT_EQ(features().size(), 1u);
    const auto& x = *axes(*features().front()).front();
    EXPECT_EQ(info(x, 2), "X");
    EXPECT_EQ(number(x.AxisInfo(3)), 10);
    EXPECT_EQ(value(x, 0), "10.020");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

TEST_F(MCosmosReaderTest, ElementAxisNameWordsAndBasicDimensions)
{
    // The added line must come straight after kElements, before the [MCosmos] heading, or it would
    // fall into the wrong section.
    const QByteArray elements = kElements + "Axis13=TP\r\n"; // one more entry of the axes list
    const QStringList head = {"PART BRACKET", kElementHeader, ""};
    const QString position = Columns({{1, "7"}, {4, "2"}, {7, "1"}, {10, "POS1"}, {30, "5.000"}, {40, "0.100"},
                                      {60, "5.020"}});
    const QString values = "TP      20.000     20.030     0.036";
    // A position is spread over its lines: the element line gives Basic1 (5.000, 5.020), the TP
    // line Basic2 (20.000, 20.030) and a Z line Basic3 (3.000, 3.004). TP comes last and keeps no
    // nominal.
    const struct {
        const char* what;
        QByteArray format;
        QStringList lines;
        QStringList names;
    } cases[] = {
        // The position keeps no nominal or value of its own: they go to its basic dimensions.
        {"a position without a Z line", "2", {position, values}, {"Basic1", "Basic2", "TP"}},
        {"a position with a Z line", "2", {position, values, "Z      3.000      3.004     0.000"},
         {"Basic1", "Basic2", "Basic3", "TP"}},
        // The last layout names the axis by the element line's third word; its second is the item.
        {"the axis name in the element line", "4",
         {Columns({{1, "3"}, {4, "12"}, {8, "X"}, {12, "CIR1"}, {30, "10.000"}, {40, "0.050"}, {50, "0.040"},
                   {60, "10.020"}}),
          "X      0.030     -0.060     0.000"},
         {"X"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(elements + "[MCosmos]\r\nOutput Format=" + c.format + "\r\n", head + c.lines))
            << c.what << reader->Warnings().toStdString();
        ASSERT_EQ(features().size(), 1u) << c.what << reader->Warnings().toStdString();
        const auto& f = *features().front();
        EXPECT_EQ(names(f), c.names) << c.what;
        const auto a = axes(f);
        // The two position cases end in TP and share these checks; the fourth name is there just
        // when the report had a Z line.
        if (c.names.back() == "TP") {
            EXPECT_EQ(number(a[0]->AxisInfo(3)), 5) << c.what;
            EXPECT_EQ(value(*a[0], 0), "5.020") << c.what;
            EXPECT_EQ(number(a[1]->AxisInfo(3)), 20) << c.what;
            EXPECT_EQ(value(*a[1], 0), "20.030") << c.what;
            EXPECT_EQ(info(*a.back(), 3), "") << c.what;
            if (c.names.size() == 4) {
                EXPECT_EQ(number(a[2]->AxisInfo(3)), 3) << c.what;
                EXPECT_EQ(value(*a[2], 0), "3.004") << c.what;
            }
        } else {
            // The element line starts with 3 and 12, and in this layout the second is the item
            // number. As before, the minus tolerance is the value line's, 0.060 and not 0.040.
            EXPECT_EQ(info(*a.front(), 30), "12") << c.what;
            EXPECT_EQ(number(a.front()->AxisInfo(5)), 0.06) << c.what;
            EXPECT_EQ(value(*a.front(), 0), "10.020") << c.what;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
