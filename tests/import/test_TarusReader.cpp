// The Tarus reader: one feature per characteristic line, its X, Y and Z values from the column
// ranges, the vector deviation of an unnamed axis, and the end-of-file character.
#include "ColumnReaderSupport.h"

namespace {

const QByteArray kTemplate = "[Software Interface]\r\nType=10\r\n"
                             "[Axes List]\r\nAxis2=DIA\r\nAxis3=X,Y,Z\r\nAxis14=PROFILE\r\n"
                             "[CM Header Range]\r\nRange0=1\r\nRange1=29\r\nRange2=40\r\nRange3=69\r\n"
                             "Range4=120\r\nRange5=129\r\nRange10=70\r\nRange11=99\r\n";

struct Values {
    const char *nx, *ny, *nz, *mx, *my, *mz, *sign;
};

// Name in columns 1 to 29, the zero that marks a characteristic line at column 30, nominals from
// column 40, measured values from column 70, the sign column at 103 and the plus tolerance at 120.
QString line(const char* name, const Values& v)
{
    return Columns({{1, name}, {30, "0.000"}, {40, v.nx}, {50, v.ny}, {60, v.nz}, {70, v.mx}, {80, v.my},
                    {90, v.mz}, {103, v.sign}, {120, "0.05"}});
}

class TarusReaderTest : public ColumnReaderTest {};

TEST_F(TarusReaderTest, CharacteristicLinesBecomeFeaturesOfTheirAxes)
{
    const Values offset{"10.000", "20.000", "5.000", "10.003", "19.996", "5.000", ""};
    Values negative = offset;
    negative.sign = "-1";
    const struct {
        const char* what;
        QStringList lines;
        int features;
        QStringList names;            // axes of the first feature
        const char* firstMeasured;    // measured value of its first axis
        double vector;                // the vector deviation, when there is one
    } cases[] = {
        {"no known axis name", {line("HOLE 1", offset)}, 1, {"X", "Y", "Z", "Vector Dev"}, "10.003", 0.005},
        {"a negative sign column", {line("HOLE 1", negative)}, 1, {"X", "Y", "Z", "Vector Dev"}, "10.003", -0.005},
        {"a known axis name, X measured 0", {line("HOLE 2 DIA", {"0.000", "0.000", "", "0", "0.012", "", ""})}, 1,
         {"DIA"}, "0.012", 0},
        // Three nominals but two measured values: Z gets no measured value of the nominals'.
        {"fewer measured values than nominals", {line("HOLE 3", {"1.000", "2.000", "3.000", "1.001", "2.002", "", ""})},
         1, {"X", "Y"}, "1.001", 0},
        {"every line its own feature", {line("HOLE 1", offset), line("HOLE 4", offset)}, 2,
         {"X", "Y", "Z", "Vector Dev"}, "10.003", 0.005},
        {"the end-of-file character", {line("HOLE 1", offset), QString(QChar(26)), line("HOLE 4", offset)}, 1,
         {"X", "Y", "Z", "Vector Dev"}, "10.003", 0.005},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kTemplate, c.lines)) << c.what;
        const auto fs = features();
        ASSERT_EQ(static_cast<int>(fs.size()), c.features) << c.what;
        const auto& f = *fs.front();
        EXPECT_EQ(names(f), c.names) << c.what;
        const auto a = axes(f);
        EXPECT_EQ(value(*a.front(), 0), c.firstMeasured) << c.what;
        EXPECT_EQ(info(*a.front(), 4), "0.05") << c.what;
        if (c.names.last() == "Vector Dev") {
            const auto& vector = *a.back();
            EXPECT_EQ(number(vector.Actual(staged()->SampleID())->ActualInfo(0)), c.vector) << c.what;
            EXPECT_EQ(vector.AxisInfo(11).ToDouble(), 14) << c.what;
            EXPECT_EQ(info(vector, 4), "0.05") << c.what;
        }
        EXPECT_TRUE(reader->Warnings().isEmpty()) << c.what << reader->Warnings().toStdString();
    }
    // A known axis name takes that axis's kind; unnamed directions are linear.
    ASSERT_TRUE(read(kTemplate, {line("HOLE 2 DIA", {"0.000", "0.000", "", "0", "0.012", "", ""})}));
    EXPECT_EQ(axes(*features().front()).front()->AxisInfo(11).ToDouble(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
