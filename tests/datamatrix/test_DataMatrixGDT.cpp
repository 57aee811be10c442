// GD&T text: annotation lines, tolerance zones and the tolerance kind of profile axes.
#include "DataMatrixTestSupport.h"

#include "basDataInterfaceGDT.h"

namespace {

// Runs annotation text and profile axes through three readers, each driven by a table of cases:
// one splits a line into frame, type number and keyword, one takes the tolerance zone, one stores
// a kind number. The readers hand results back through reference arguments or numbered slots, so
// the return value is only part of what is checked. The symbols are built from code points, which
// keeps the source file free of encoding trouble.
const QString kPosition = QString(QChar(0x2316));
const QString kProfile = QString(QChar(0x2313));

TEST_F(DataMatrixTest, GDTLineParseFindsFramesKeywordsAndBasicWords)
{
    // An open frame gets its closing bracket, and text before the symbol is dropped. BASIC with
    // the value 25 becomes [25] and type 3; without a value it stays BASIC and type 0.
    const struct {
        QString text;
        const char* basicValue;
        QString gdt;
        long type;
        bool keyword;
        const char* basicWord;
    } cases[] = {
        {kPosition + "|0.2|A|B|C]", "", kPosition + "|0.2|A|B|C]", 13, false, ""},
        {"HOLE 1 " + kPosition + "|0.2|A|B|C", "", kPosition + "|0.2|A|B|C]", 13, false, ""},
        {"TRUE POSITION OF CIR1", "", kPosition, 13, true, ""},
        {"Flatness of plane", "", QString(QChar(0x23E5)), 10, true, ""},
        {"BASIC", "", "BASIC", 0, false, "BASIC"},
        {"BASIC", "25", "[25]", 3, false, "BASIC"},
        {"BASICDIA", "10.5", QString("[") + QChar(0x2300) + "10.5]", 2, false, "BASICDIA"},
        {"slot basicangle", "30", QString("[30") + QChar(0x00B0) + "]", 1, false, "BASICANGLE"},
        {"CIR1 - CIRCLE", "", "", 0, false, ""},
        {"PROFILED EDGE", "", "", 0, false, ""}, // a keyword counts only as a whole word
    };
    for (const auto& c : cases) {
        long type = 0;
        // Starts as true so that the rows expecting false prove the parser writes the flag.
        bool keyword = true;
        QString item, basicWord;
        EXPECT_EQ(DIGDTLineParse(c.text, type, keyword, item, c.basicValue, basicWord), c.gdt) << c.text.toStdString();
        EXPECT_EQ(type, c.type) << c.text.toStdString();
        EXPECT_EQ(keyword, c.keyword) << c.text.toStdString();
        EXPECT_EQ(basicWord, QString(c.basicWord)) << c.text.toStdString();
    }
    long type = 0;
    bool keyword = false;
    QString item, basicWord;
    // The item number is what follows the label in the bracket up to the comma.
    DIGDTLineParse("[Item 12, spec] Bore", type, keyword, item, QString(), basicWord);
    EXPECT_EQ(item, "12");
    EXPECT_EQ(DIGDTAXTypeParse(13), kPosition);
    EXPECT_EQ(DIGDTAXTypeParse(3), "");
}

TEST_F(DataMatrixTest, GDTTolerancesReadTheZoneAfterTheFirstBar)
{
    // The number after u is the plus share of the zone: 0.3u0.2 gives plus 0.2 and minus 0.3 - 0.2
    // = 0.1. Without u the zone is halved, so 0.4 gives 0.2 and 0.2. With total false the whole
    // zone goes to plus and minus is 0.
    const struct { QString text; bool total; bool found; const char* minus; const char* plus; double zone; } cases[] = {
        {kProfile + "|0.3u0.2|A]", true, true, "0.1", "0.2", 0.3},
        {kProfile + "|0.3u0.2|A]", false, true, "0", "0.3", 0.3},
        {kProfile + "|0.4|A]", true, true, "0.2", "0.2", 0.4},
        {kPosition + "|" + QChar(0x2300) + "0.25" + QChar(0x24C2) + "|A]", false, true, "0", "0.25", 0.25},
        {"0.3u0.2", true, false, "", "", 0},
        {kPosition + "|A|B]", false, false, "", "", 0},
    };
    for (const auto& c : cases) {
        QString minus, plus;
        double zone = 0;
        EXPECT_EQ(DIDTGDTTolsGet(c.text, minus, plus, c.total, &zone), c.found) << c.text.toStdString();
        EXPECT_EQ(minus, QString(c.minus)) << c.text.toStdString();
        EXPECT_EQ(plus, QString(c.plus)) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(zone, c.zone) << c.text.toStdString();
    }
}

TEST_F(DataMatrixTest, ProfileToleranceKind)
{
    // Type 14 gives 2 for equal tolerances, 3 for unequal ones, 1 when one is empty and 0 when
    // both are. Equality is numeric, as 0.2 and 0.20 show.
    const struct { long type; const char* plus; const char* minus; long kind; } cases[] = {
        {14, "0.2", "0.20", 2}, {14, "0.2", "0.1", 3}, {14, "0.2", "", 1}, {14, "", "0.1", 1}, {14, "", "", 0},
        {13, "0.2", "0.1", -1},
    };
    for (const auto& c : cases) {
        clsFeature feature;
        clsAxis axis;
        axis.setAxisInfo(11, c.type);
        axis.setAxisInfo(4, c.plus);
        axis.setAxisInfo(5, c.minus);
        ASSERT_TRUE(DIAXParseProfile(feature, axis, "ID1", QString()));
        // A negative kind marks a row whose axis is no profile: the call still succeeds but leaves
        // slot 14 empty.
        if (c.kind < 0) {
            EXPECT_TRUE(axis.AxisInfo(14).IsEmpty());
            continue;
        }
        EXPECT_EQ(axis.AxisInfo(14).ToDouble(), c.kind) << c.plus << "/" << c.minus;
        EXPECT_EQ(feature.FeatureInfo(18).ToDouble(), c.kind) << c.plus << "/" << c.minus;
    }
}

} // namespace
