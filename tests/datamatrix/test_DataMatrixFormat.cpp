// Value typing and formatting with a decimal point or comma, and the statistic cell colours.

#include "DataMatrixTestSupport.h"

using vq::Variant;

namespace {

// Runs tables of values through the typing, formatting and colouring functions under settings
// written to the global ProgramState. The settings decide the result, so they are written before
// the call, in several tests anew for each row. The colour functions answer through reference
// arguments, while the formatters return a value or rewrite the text in place. setKeywords stores
// each word beside its upper-case form and sets count to the last index and not the size, so two
// words give 1 and an empty list gives -1.
void setKeywords(std::vector<KeywordEntry>& list, long& count, const QStringList& words)
{
    list.clear();
    for (const QString& w : words)
        list.push_back({w, w.toUpper(), static_cast<std::int16_t>(w.size())});
    count = static_cast<long>(list.size()) - 1;
}

} // namespace

TEST_F(DataMatrixTest, ValueFormatFollowsTheDecimalCommaRules)
{
    // In each row mismatch is true exactly when euro and commaSystem differ, the relation
    // EuroSettingAgainstTheSystem checks. It is set by hand here, so a new row has to keep the
    // three in step.
    struct Case {
        bool euro, commaSystem, mismatch;
        Variant value;
        const char* format;
        bool unsignedValue;
        Variant expected;
    };
    // Worked out from the rules: the point form reads the value with "." and undoes a system
    // comma; the comma form formats, then turns the point into a comma. Halves round away from
    // zero on the 15-digit decimal form, so 2.675 gives 2.68 although its double is 2.67499...
    const std::vector<Case> cases = {
        {false, true, true, Variant(1.5), "0.00", false, Variant("1.50")},
        {false, true, true, Variant("1.5"), "0.00", false, Variant("1.50")},
        {false, false, false, Variant("1.5"), "0.00", false, Variant("1.50")},
        {true, false, true, Variant("1.5"), "0.00", false, Variant("1,50")},
        {true, true, false, Variant("1.5"), "0.00", false, Variant("1,50")},
        {false, false, false, Variant(2.675), "0.00", false, Variant("2.68")},
        {false, false, false, Variant("-2.675"), "0.00", false, Variant("-2.68")},
        {false, false, false, Variant("-1.25"), "0.0", true, Variant("1.3")},
        {false, false, false, Variant("+4"), "0.000", true, Variant("4.000")},
        {false, false, false, Variant("0.000049"), "0.0000", false, Variant("0.0000")},
        {false, false, false, Variant(1234567.891), "0.00", false, Variant("1234567.89")},
        {false, false, false, Variant("12.5"), "0", false, Variant("13")},
        {false, false, false, Variant("9.9995"), "0.000", false, Variant("10.000")}, // the carry runs through every 9
        {false, false, false, Variant("-0.0004"), "0.000", false, Variant("0.000")}, // no sign on a zero shown
        {false, false, false, Variant(1e-300), "0.00", false, Variant("0.00")},
        {false, false, false, Variant("PASS"), "0.00", false, Variant()},
        {false, false, false, Variant(" "), "0.00", false, Variant()},
        {false, false, false, Variant(), "0.00", false, Variant()},
        {false, false, false, Variant(" 12:30:15 "), "0.00", false, Variant("12:30:15")},
        {true, false, true, Variant("-12:30:15"), "0.00", true, Variant("12:30:15")},
    };
    // Worked through for "-1.25" with "0.0" and unsignedValue on: the sign is dropped, the half
    // rounds away from zero, and "1.3" is expected. Text that is no number, such as "PASS" or a
    // blank, gives Empty, but a value like " 12:30:15 " is only trimmed, and a minus before it
    // goes when unsignedValue is on.
    for (const Case& c : cases) {
        ProgramState& ps = gProgramState();
        ps.EuroZoneFormat = c.euro;
        ps.DecimalCommaLocale = c.commaSystem;
        ps.EuroFormatMismatch = c.mismatch;
        const Variant got = DIDTValueFormat(c.value, true, c.unsignedValue, c.format, true, false);
        EXPECT_TRUE(got.SameAs(c.expected)) << (c.value.IsEmpty() ? "Empty" : c.value.ToString().toStdString())
                                            << " euro " << c.euro << " comma " << c.commaSystem << ": got "
                                            << (got.IsEmpty() ? "Empty" : got.ToString().toStdString());
    }
}

TEST_F(DataMatrixTest, ValueFormatWithoutFormattingOnlyConvertsTheSeparator)
{
    ProgramState& ps = gProgramState();
    // With this off no digits are added or rounded: " 1.25 " is only trimmed and, as the comma
    // form is on, becomes "1,25".
    ps.DecimalPlacesFormat = false;
    ps.EuroZoneFormat = true;
    EXPECT_EQ(DIDTValueFormat(" 1.25 ", true).ToString(), "1,25");
    EXPECT_EQ(DIDTValueFormat("1.25", false).ToString(), "1.25");
    ps.EuroZoneFormat = false;
    EXPECT_EQ(DIDTValueFormat("1.25", true).ToString(), "1.25");
    // Setting 223 on: the data's own format (setting 62) is used for an empty format text.
    ps.DecimalPlacesFormat = true;
    ps.DecimalFormat = "0.000";
    EXPECT_EQ(DIDTValueFormat("1.25", true).ToString(), "1.250");
    // The point-only form ignores the comma choice.
    ps.EuroZoneFormat = true;
    EXPECT_EQ(DIDTValueFormat("1.25", true, false, "0.0", false, true).ToString(), "1.3");
}

TEST_F(DataMatrixTest, NumberTextIsNormalisedAndClassified)
{
    struct Case {
        bool euro, commaSystem;
        const char* in;
        const char* out;
    };
    // A comma counts as the decimal separator when either flag is on, so ",5" becomes "0.5" with
    // euro on but stays ",5" with both off. A number starting with its point gets a leading 0, a
    // blank before it goes, and text such as ".x" is left alone.
    const std::vector<Case> normalise = {
        {false, false, ".5", "0.5"},  {true, false, ",5", "0.5"},    {true, true, ",5", "0.5"},
        {false, false, ",5", ",5"},   {false, true, "1,25", "1.25"}, {true, false, "-1,25", "-1.25"},
        {false, false, "MMC", "MMC"}, {true, false, ".x", ".x"},     {false, false, " .25", "0.25"},
    };
    for (const Case& c : normalise) {
        gProgramState().EuroZoneFormat = c.euro;
        gProgramState().DecimalCommaLocale = c.commaSystem;
        QString text = c.in;
        // The text is rewritten through the reference. True comes back even for "MMC" and ".x", so
        // the result does not tell whether the text is a number.
        EXPECT_TRUE(DIDTValueFormatNA(text));
        EXPECT_EQ(text, QString(c.out)) << c.in;
    }
    gProgramState() = ProgramState{};
    setKeywords(gProgramState().OKKeywords, gProgramState().OKKeywordCount, {"Pass", "OK"});
    setKeywords(gProgramState().RejectKeywords, gProgramState().RejectKeywordCount, {"Fail"});
    // The codes are 1 for a number, 2 for a pass word, 3 for a reject word and 0 for the rest,
    // including blank and Empty. Case is ignored: "PASS" and "ok" match "Pass" and "OK".
    const std::vector<std::pair<Variant, long>> types = {
        {Variant("PASS"), 2}, {Variant("ok"), 2}, {Variant("FAIL"), 3}, {Variant(" "), 0}, {Variant(), 0},
        {Variant("12.5"), 1}, {Variant(-3), 1},   {Variant("xyz"), 0},  {Variant(""), 0},
    };
    for (const auto& [value, type] : types)
        EXPECT_EQ(DIDTValueType(value), type) << value.ToString().toStdString();

    // One part or three parts pass, two or four do not: "5" and "12:30:15" are accepted, "12:30"
    // is refused. The parts must be numeric, as "ab:cd:ef" shows.
    const std::vector<std::pair<const char*, bool>> degrees = {
        {"12:30:15", true}, {"12:30", false}, {"5", true}, {"ab:cd:ef", false}, {"1:2:3:4", false}, {"", false},
    };
    for (const auto& [text, expected] : degrees)
        EXPECT_EQ(DIDTValueNumericDegress(Variant(text)), expected) << text;
}

TEST_F(DataMatrixTest, StatisticFormats)
{
    ProgramState& ps = gProgramState();
    ps.StatDecimalFormat = "0.0000";
    ps.SigmaDecimalFormat = "0.00000";
    struct Case {
        long id;
        bool percent, matchGD;
        Variant value;
        const char* expected;
    };
    // The ID picks the format. 10 and 25 show whole values as they are, 62 gets two places, 17
    // becomes a percentage when CRPRAsPercentage is on, 18 uses SigmaDecimalFormat, or six places
    // with MatchGDDecimalPlaces on, and 27 uses StatDecimalFormat. So 0.123456789 under ID 18
    // gives "0.12346" or "0.123457". An empty text stays empty.
    const std::vector<Case> cases = {
        {10, false, false, Variant(12.0), "12"},     {25, false, false, Variant("7"), "7"},
        {62, false, false, Variant(66.666666), "66.67"}, {17, true, false, Variant(0.5), "50.00%"},
        {17, false, false, Variant(0.5), "0.5000"},  {18, false, false, Variant(0.123456789), "0.12346"},
        {18, false, true, Variant(0.123456789), "0.123457"}, {27, false, false, Variant(10.123456), "10.1235"},
        {27, false, false, Variant(""), ""},
    };
    for (const Case& c : cases) {
        ps.CRPRAsPercentage = c.percent;
        ps.MatchGDDecimalPlaces = c.matchGD;
        EXPECT_EQ(DIDTCSFormat(c.value, c.id).ToString(), QString(c.expected)) << c.id;
    }
    ps.MatchGDDecimalPlaces = false;
    EXPECT_EQ(DIDTLSFormat(Variant(45.678), 4).ToString(), "45.68");
    EXPECT_EQ(DIDTLSFormat(Variant(0.01234567), 1).ToString(), "0.0123");
    EXPECT_EQ(DIDTLSFormat(Variant("Reject"), 2).ToString(), "Reject");

    auto axis = std::make_shared<clsAxis>();
    ps.MEDecimalFormat = "0.00";
    // Setting the format is not enough: the axis is new and holds nothing in info 13, so the
    // result is "" until a 2 is stored there.
    EXPECT_EQ(DIDTValueDPString(axis.get()), "");
    axis->setAxisInfo(13, 2);
    EXPECT_EQ(DIDTValueDPString(axis.get()), "0.00");
}

TEST_F(DataMatrixTest, LineStatisticColours)
{
    ProgramState& ps = gProgramState();
    // These limits lie behind the cases: 90 % is over the cutoff of 80, and an excess of 0.005 is
    // within 0.01 and so just out, while 0.5 is far out.
    ps.TolWarningCutoff = 80;
    ps.JustOutByWarning = 0.01;
    setKeywords(ps.RejectKeywords, ps.RejectKeywordCount, {"Fail"});
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(4, "0.1");
    axis->setAxisInfo(5, "0.1");
    // Each call builds its own clsActual, so the rows share only the axis. Line stat 1 is 0.05
    // throughout; the text, the excess and the percentage vary.
    auto value = [&](const char* v, Variant outBy, Variant percent) {
        auto a = std::make_shared<clsActual>();
        a->setActualInfo(0, v);
        a->setLineStat(3, outBy);
        a->setLineStat(4, percent);
        a->setLineStat(1, 0.05);
        return a;
    };
    struct Case {
        const char* what;
        std::shared_ptr<clsActual> actual;
        bool reject;
        long id;
        long back, fore;
    };
    // 15987699 with 0 is the answer when nothing is to be marked. The row with the reject flag on
    // a number gets it too, although its 10 % is below the cutoff, where an unflagged 50 % gets
    // 8519553.
    const std::vector<Case> cases = {
        {"tolerance used above 100", value("1", 0.02, 120.0), false, 4, 546046, 0},
        {"tolerance used above the cutoff", value("1", 0.0, 90.0), false, 4, 9043967, 0},
        {"tolerance used fine", value("1", 0.0, 50.0), false, 4, 8519553, 0},
        {"out by just over", value("1", 0.005, 100.0), false, 3, 5234175, 0},
        {"out by far over", value("1", 0.5, 100.0), false, 3, 15987699, 192},
        {"out by none", value("1", 0.0, 10.0), false, 3, 15987699, 0},
        {"value out of tolerance", value("1", 0.5, 10.0), false, 0, 15987699, 192},
        {"reject flag on a number", value("1", 0.0, 10.0), true, 4, 15987699, 0},
        {"reject word", value("FAIL", Variant(""), Variant("")), true, 0, 15987699, 192},
        {"pass word", value("OK", Variant(""), Variant("")), false, 4, 15987699, 0},
        {"no value", nullptr, false, 4, 15987699, 0},
    };
    for (const Case& c : cases) {
        // No expected colour is negative, so -1 exposes an argument the function left unwritten.
        long back = -1, fore = -1;
        ASSERT_TRUE(DIDTLSColour(axis, c.actual, back, fore, c.reject, c.id)) << c.what;
        EXPECT_EQ(back, c.back) << c.what;
        EXPECT_EQ(fore, c.fore) << c.what;
    }
    // Exactly 100 % on a side without tolerance counts as far out.
    auto oneSided = std::make_shared<clsAxis>();
    oneSided->setAxisInfo(4, "0");
    oneSided->setAxisInfo(5, "0.1");
    long back = 0, fore = 0;
    DIDTLSColour(oneSided, value("1", 0.0, 100.0), back, fore, false, 4);
    EXPECT_EQ(back, 546046);
}

TEST_F(DataMatrixTest, ColumnStatisticColours)
{
    ProgramState& ps = gProgramState();
    ps.CpkWarning = 1.33;
    ps.PpkWarning = 1.67;
    ps.JustOutByWarning = 0.01;
    ps.RangeWarning = 0.5;
    ps.KurtosisUpper = 4;
    ps.KurtosisLower = 2;
    ps.SkewnessWarning = 1;
    auto axis = std::make_shared<clsAxis>();
    struct Case {
        long id;
        Variant stat;
        long back, defaultBack;
    };
    // The values are chosen around the limits: 1.5 for ID 13 lies between CpkWarning 1.33 and
    // PpkWarning 1.67, so its warning follows the second. ID 38 is marked above 4 and below 2,
    // with a colour for each side. ID 39 ignores the sign, as -1.5 is marked against a limit of 1.
    const std::vector<Case> cases = {
        {19, Variant(1.0), 12632319, 15987699}, {19, Variant(2.0), 15987699, 15987699},
        {19, Variant(""), 15987699, 15987699},  {13, Variant(1.5), 12632319, 15132390},
        {16, Variant(0.1), 15132390, 15132390}, {18, Variant(0.1), 15132390, 15132390},
        {11, Variant(2), 546046, 16777215},     {63, Variant(0.0), 16777215, 16777215},
        {12, Variant(-0.005), 5234175, 16777215}, {12, Variant(0.2), 546046, 16777215},
        {32, Variant(0.6), 16764903, 16777215}, {38, Variant(5.0), 12640511, 16777215},
        {38, Variant(1.0), 12648447, 16777215}, {39, Variant(-1.5), 12648447, 16777215},
        {27, Variant(100.0), 16777215, 16777215},
    };
    for (const Case& c : cases) {
        axis->setColumnStat(c.id, c.stat);
        long back = -1, fore = -1, shade = -1;
        ASSERT_TRUE(DIDTCSColour(axis, back, fore, c.id, shade));
        EXPECT_EQ(back, c.back) << c.id << " " << c.stat.ToString().toStdString();
        // shade reports the background without a warning, so for ID 19 it stays 15987699 even when
        // back is the warning colour.
        EXPECT_EQ(shade, c.defaultBack) << c.id;
        EXPECT_EQ(fore, 0);
    }

    // With the statistics engine installed the colour follows its answer, not a cache it would
    // drop as filled under another context; a list of samples goes to it as given.
    axis->setColumnStat(19, 2.0);
    // The axis holds 2.0, which earns no warning, while the function installed below answers 1.0,
    // which does; so the warning colour can only come from that answer. asked notes each call and
    // whether a list was passed.
    std::vector<std::pair<long, bool>> asked;
    DIServices().ColumnStat = [&](const std::shared_ptr<clsAxis>&, long id, const Variant& ids) {
        asked.emplace_back(id, ids.IsArray());
        return Variant(1.0);
    };
    long back = -1, fore = -1, shade = -1;
    ASSERT_TRUE(DIDTCSColour(axis, back, fore, 19, shade));
    EXPECT_EQ(back, 12632319);
    vq::VArray list(0, 0);
    list(0) = "ID1";
    ASSERT_TRUE(DIDTCSColour(axis, back, fore, 19, shade, Variant(list)));
    EXPECT_EQ(back, 12632319);
    // A statistic whose colour never depends on its value is not asked for.
    ASSERT_TRUE(DIDTCSColour(axis, back, fore, 27, shade));
    EXPECT_EQ(asked, (std::vector<std::pair<long, bool>>{{19, false}, {19, true}}));
}

TEST_F(DataMatrixTest, EuroSettingAgainstTheSystem)
{
    for (const auto& [euro, comma, mismatch] :
         std::vector<std::tuple<bool, bool, bool>>{{true, false, true}, {false, true, true}, {true, true, false},
                                                   {false, false, false}}) {
        gProgramState().EuroZoneFormat = euro;
        gProgramState().DecimalCommaLocale = comma;
        EXPECT_EQ(DIDTFormatEuroNAMismatch(), mismatch);
    }
    gProgramState().EuroZoneFormat = true;
    QString gdt = "[0.05|A]";
    // True goes with a text rewritten in place; with the setting off the answer is false and the
    // text keeps its point.
    EXPECT_TRUE(DIDTValueFormatEuropeanGDT(gdt));
    EXPECT_EQ(gdt, "[0,05|A]");
    gProgramState().EuroZoneFormat = false;
    gdt = "[0.05|A]";
    EXPECT_FALSE(DIDTValueFormatEuropeanGDT(gdt));
    EXPECT_EQ(gdt, "[0.05|A]");
}
