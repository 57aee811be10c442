// The Metrosoft Quartis reader: the feature-type and item columns from the title line above the
// header, a type line that gives the next value line its kind and item.
#include "ColumnReaderSupport.h"

namespace {

// The axis names are in capitals while the type line prints "Durchmesser". The features must come
// out with the spelling given here, so the match cannot depend on case.
const QByteArray kTemplate = "[Software Interface]\r\nType=24\r\n"
                             "[Axes List]\r\nAxis2=DURCHMESSER\r\nAxis3=ABSTAND\r\n";

// The type title is a parameter so that one case can replace "Merkmalstyp" by "Typ", which must
// leave the reader without features and with a warning.
QString title(const char* typeTitle) { return Columns({{1, "Merkmal"}, {21, typeTitle}, {41, "Beschreibung"}}); }
const QString kHeader = Columns({{21, "NOMINAL"}, {31, "+TOL"}, {41, "-TOL"}, {51, "MEAS"}});
// Column 21 has two uses: the feature type in this line, the nominal in kValues. Neither line is
// complete alone, as the kind and item come from here and the numbers from the line after it.
const QString kType = Columns({{1, "CIR1"}, {21, "Durchmesser"}, {41, "Item 12"}});
const QString kValues = Columns({{21, "10.000"}, {31, "0.05"}, {41, "0.05"}, {51, "10.02"}});

class QuartisReaderTest : public ColumnReaderTest {};

TEST_F(QuartisReaderTest, TypeLineGivesTheNextValueLineItsKind)
{
    const struct {
        const char* what;
        const char* typeTitle;
        QStringList lines;
        int features;
        bool warning;
    } cases[] = {
        {"a type line and its value line", "Merkmalstyp", {kType, kValues}, 1, false},
        {"a value line whose first word is text", "Merkmalstyp",
         {kType, Columns({{1, "D1"}, {21, "10.000"}, {31, "0.05"}, {41, "0.05"}, {51, "10.02"}})}, 1, false},
        {"two type and value pairs", "Merkmalstyp", {kType, kValues, kType, kValues}, 2, false},
        // Only the first value line after a type line is read; the second lacks a kind.
        {"two value lines after one type line", "Merkmalstyp", {kType, kValues, kValues}, 1, true},
        {"no feature-type title", "Typ", {kType, kValues}, 0, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(read(kTemplate, QStringList{"Messprotokoll", title(c.typeTitle), kHeader} + c.lines)) << c.what;
        ASSERT_EQ(static_cast<int>(features().size()), c.features) << c.what;
        EXPECT_EQ(reader->Warnings().isEmpty(), !c.warning) << c.what << reader->Warnings().toStdString();
        // Runs no times for the case without features, which therefore rests on the count and the
        // warning alone.
        for (const auto& f : features()) {
            ASSERT_EQ(names(*f), QStringList{"DURCHMESSER"}) << c.what;
            const auto& a = *axes(*f).front();
            EXPECT_EQ(a.AxisInfo(11).ToDouble(), 2) << c.what;
            EXPECT_EQ(number(a.AxisInfo(3)), 10) << c.what;
            // The minus tolerance is printed without a sign and is expected back the same way, as
            // 0.05 and not -0.05.
            EXPECT_EQ(number(a.AxisInfo(5)), 0.05) << c.what;
            EXPECT_EQ(value(a, 0), "10.02") << c.what;
            const vq::Variant items = f->BPInfoEnum();
            // Fatal, because the next line takes the first element of the array.
            ASSERT_TRUE(items.IsArray()) << c.what;
            EXPECT_TRUE(items.Array().Data().front().ToString().startsWith("Item 12")) << c.what;
        }
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
