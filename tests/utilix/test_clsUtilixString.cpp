// Texts, numbers, value checks and the representative value of repeated measurements.
#include "UtilixTestSupport.h"

namespace {

TEST_F(UtilixTest, StrCTLCharactersReplace)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"{[3]{tab}}", "\t\t\t"},
        {"{[3]ab}", "{ababab}"},
        {"{[&H2]ab}", "{abab}"}, // the count is read by the leading-number rule
        {"x{[2]{comma}}rest", "x,,"},
        {"{tab}", "\t"},
        {"{TAB}{Space}", "\t "},
        {"{crlf}{cr}{lf}", "\r\n\r\n"},
        {"{crcrlf}", "\r\r\n"},
        {"a{blankline}b", "ab"},
        {"{lk-lf}", "\f"},
        {"{x}{tab}", "x\t"},
        {"{a}", "{a}"},
        {"ab", "ab"},
        {"{}", "{}"},
        {"{[3]", "{[3]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utx.StrCTLCharactersReplace(c.in), c.out) << c.in;
}

TEST_F(UtilixTest, WordsAndNumbersInTexts)
{
    const struct { const char* in; const char* text; double number; } numbers[] = {
        {"abc-12.5.3x", "-12.5", -12.5},
        {"x 42 y", "42", 42},
        {"v=.5", ".5", 0.5},
        {"end 7.", "7", 7},
        {"minus -", "", 0},
        {"none", "", 0},
        {"12-5", "12-5", 12},
    };
    for (const auto& c : numbers) {
        EXPECT_EQ(utx.StrNumberGet(c.in).ToString(), c.text) << c.in;
        const vq::Variant n = utx.StrNumberGet(c.in, true);
        EXPECT_EQ(n.VarType(), vq::vbDouble) << c.in;
        EXPECT_EQ(n.ToDouble(), c.number) << c.in;
    }

    const struct { const char* in; const char* out; } words[] = {
        {"f(x).", "f(x)"}, {"  abc;", "abc"}, {"(a)", "a)"}, {"a.b,", "a.b"}, {";;", ";;"}, {"x", "x"},
        {"f(x.)", "f(x)"}, {"g(f(x)).", "g(f(x))"}, {"f(x);.)", "f(x))"}, {"x).", "x"},
    };
    for (const auto& w : words)
        EXPECT_EQ(utx.FormatGetWord(w.in), w.out) << w.in;

    EXPECT_EQ(utx.StrGetFirstWord("first second"), "first");
    EXPECT_EQ(utx.StrGetFirstWord("single"), "single");
    for (const char* yes : {"", "12", " -1.5 ", "1E3"})
        EXPECT_TRUE(utx.StrNumeric(yes)) << yes;
    for (const char* no : {"a", "1.2.3", "1,5"})
        EXPECT_FALSE(utx.StrNumeric(no)) << no;
}

TEST_F(UtilixTest, StrLineCurrent)
{
    const QString s = "ab\r\ncd\r\nef\r\n";
    // Positions are 1-based; the CR and LF of a break belong to the line they end.
    const struct { std::int32_t pos; const char* line; std::int32_t start; } cases[] = {
        {1, "ab", 1}, {3, "ab", 1}, {4, "ab", 1}, {5, "cd", 5}, {6, "cd", 5}, {8, "cd", 5},
        {9, "ef", 9}, {12, "ef", 9}, {0, "", 0}, {13, "", 0}, {-4, "", 0},
    };
    for (const auto& c : cases) {
        std::int32_t pos = c.pos;
        EXPECT_EQ(utx.strLineCurrent(s, pos), c.line) << c.pos;
        EXPECT_EQ(pos, c.start) << c.pos;
    }
    std::int32_t last = 4;
    EXPECT_EQ(utx.strLineCurrent("a\r\nbc", last), "bc");
}

TEST_F(UtilixTest, NumberFormatting)
{
    // Halves go to the even neighbour before formatting (0.125 and 0.375 are exact halves).
    const struct { double value; std::int16_t places; const char* text; } cases[] = {
        {2.5, 0, "2"}, {3.5, 0, "4"}, {-2.5, 0, "-2"}, {0.125, 2, "0.12"}, {0.375, 2, "0.38"},
{1, 3, "1.000"}, {-0.4, 0, "0"}, {-0.04, 1, "0.0"}, {1234567.891, 1, "1234567.9"},
        {0.000123, 5, "0.00012"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utx.NumFormat(c.value, c.places), c.text) << c.value << " / " << c.places;
    EXPECT_EQ(utx.NumFormat("1.25", 1), "1.2") << "text read with the point";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(utx.NumFormat(2.25, 1), "2,2");

    EXPECT_EQ(utx.NumFormatString(0), "0");
    EXPECT_EQ(utx.NumFormatString(-2), "0");
    EXPECT_EQ(utx.NumFormatString(3), "0.000");

    const struct { const char* number; std::int16_t after, before, total; } setups[] = {
        {"12.345", 3, 2, 6}, {"1,5", 1, 1, 3}, {"100", 0, 3, 3}, {"1.234,5", 1, 5, 7}, {"", 0, 0, 0},
    };
    for (const auto& s : setups) {
        const tpNumericSetupGroup g = utx.NumSetup(s.number);
        EXPECT_EQ(g.intCharAfter, s.after) << s.number;
        EXPECT_EQ(g.intCharBefore, s.before) << s.number;
        EXPECT_EQ(g.intCharTotal, s.total) << s.number;
    }
}

TEST_F(UtilixTest, ValueVerify)
{
    const struct {
        enValueTypeValue type;
        vq::Variant value, fallback, lower, upper;
        vq::Variant expected;
    } cases[] = {
        {VT_Double, -0.5, 0, {}, {}, -0.5},
        {VT_Integer, "40000", 5, {}, {}, std::int16_t(5)},
        {VT_Integer, "12", 5, {}, {}, std::int16_t(12)},
        {VT_Integer, 2.5, 5, {}, {}, std::int16_t(2)},
        {VT_Long, 3.5, 0, {}, {}, 4},
        {VT_Long, "7", 0, 1, 6, 0},
        {VT_Long, 6, 0, 1, 6, 6},
        {VT_Single, "1.5", 0, {}, {}, 1.5f},
        {VT_Double, "abc", 9, {}, {}, 9.0},
        {VT_Double, vq::Variant(), 9, {}, {}, 9.0},
        {VT_Double, true, 9, {}, {}, 9.0},
        {VT_Boolen, "true", false, {}, {}, true},
        {VT_Boolen, "FALSE", true, {}, {}, false},
        {VT_Boolen, true, false, {}, {}, true},
        {VT_Boolen, "yes", false, {}, {}, false},
        {VT_String, 1.5, "x", {}, {}, "1.5"},
        {VT_None, 3, "x", {}, {}, "3"},
    };
    for (const auto& c : cases) {
        const vq::Variant r = utx.ValueVerify(c.type, c.value, c.fallback, c.lower, c.upper);
        EXPECT_TRUE(r.SameAs(c.expected)) << "type " << c.type << ": " << r.TypeName().toStdString() << " "
                                          << r.ToString().toStdString();
    }
    EXPECT_TRUE(utx.ValueVerify(VT_Integer, "x", "not a number").IsEmpty()) << "a failed conversion";
    EXPECT_EQ(logTexts(), QStringList{"Utilix: ValueVerify: Type mismatch (13)"});
}

TEST_F(UtilixTest, StatValue)
{
    const vq::Variant values = list({"10.1", 9.8, 10.3, 9.7, 10.3}, 1);
    const struct { enMeasGroupValue kind; double nominal; std::int32_t index; } cases[] = {
        {MG_Max, 10, 3}, {MG_Min, 10, 4}, {MG_BestCase, 10, 1}, {MG_BestCase, 9.76, 2},
        {MG_WorstCase, 10.1, 4}, {MG_WorstCase, 9.9, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utx.StatValue(values, c.kind, c.nominal), c.index) << c.kind << " " << c.nominal;
        EXPECT_EQ(utx.StatValue2(values, c.kind, c.nominal), c.index) << c.kind << " " << c.nominal;
    }
    EXPECT_EQ(utx.StatValue(values, MG_WorstCaseOT, 10), 0) << "StatValue has no out-of-tolerance kind";
}

TEST_F(UtilixTest, StatValue2WorstCaseOutOfTolerance)
{
    // Limits 9.9 and 10.1: 9.8 is 0.1 out below, 10.3 0.2 out above, so the second is the worst.
    EXPECT_EQ(utx.StatValue2(list({9.8, 10.3}), MG_WorstCaseOT, 10, 0.1, 0.1), 1);
    // Limits 9.5 and 10.5 around nominal 10 unless the tolerances say otherwise (exact binary values).
    const struct { double low, high; vq::Variant tolMinus, tolPlus; std::int32_t index; const char* why; } cases[] = {
        {9.0, 10.75, 0.5, 0.5, 0, "0.5 out below beats 0.25 above"},
        {9.25, 10.75, 0.5, 0.5, 1, "equal amounts out: the largest"},
        {9.75, 10.125, 0.5, 0.5, 0, "both inside: as worst case (0.25 below vs 0.125 above)"},
        {9.5, 10.25, 0.5, 0.5, 0, "none out: the value on its limit, not the one inside"},
        {9.75, 10.5, 0.5, 0.5, 1, "none out: the value on its upper limit"},
        {9.625, 10.25, 0.5, 0.25, 1, "on its limit beats a larger distance from nominal inside"},
        {9.5, 10.5, 0.5, 0.5, 1, "both on their limits: the largest"},
        {9.5, 10.5, 1, 0, 1, "tolPlus 0: 10.5 is 0.5 out, 9.5 inside"},
        {9.5, 10.5, {}, {}, 1, "no tolerances: both out by 0.5, the largest"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utx.StatValue2(list({c.low, c.high}), MG_WorstCaseOT, 10, c.tolMinus, c.tolPlus), c.index)
            << c.why;
}

} // namespace
