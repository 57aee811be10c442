/*
 * Checks the Variant value type, its arrays, the number parsers and the keyed VDictionary that
 * stores variants. Conversions either return a value or raise a RuntimeError, and errorOf turns
 * that into a number the tests can compare. The two parsers differ on purpose in the cases given:
 * LeadingNumber takes what it can from the front of a text, while ParseNumber refuses a text with
 * anything left over. The dictionary tests build up one object step by step, so the order of their
 * statements matters.
 */
#include "Dictionary.h"
#include "Variant.h"

#include <gtest/gtest.h>

using namespace vq;

namespace {

// The run-time error number `f` raises, or 0.
template <typename F> long errorOf(F&& f)
{
    // Only RuntimeError is caught. Any other exception passes through and fails the test.
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

} // namespace

TEST(Variant, EmptyTextAndZeroStayApart)
{
    // The text variant is built from a null QString and must still count as a string, not as
    // Empty.
    const Variant empty, text{QString()}, zero{0};
    EXPECT_EQ(empty.VarType(), vbEmpty);
    EXPECT_EQ(text.VarType(), vbString);
    EXPECT_EQ(zero.VarType(), vbLong);
    // SameAs compares the type as well as the value, which keeps these three apart.
    EXPECT_FALSE(empty.SameAs(text));
    EXPECT_FALSE(empty.SameAs(zero));
    EXPECT_FALSE(text.SameAs(zero));
    // The comparison operators still see Empty as "" and as 0.
    EXPECT_TRUE(empty == text);
    EXPECT_TRUE(empty == zero);
    // Null is not equal even to another Null.
    EXPECT_TRUE(Variant::Null() != Variant::Null());
}

TEST(Variant, ArraysKeepTheirLowerBound)
{
    VArray a(1, 3);
    a(1) = Variant(QStringLiteral("first"));
    a(3) = Variant(3.5);
    EXPECT_EQ(a.LBound(), 1);
    EXPECT_EQ(a.UBound(), 3);
    EXPECT_EQ(errorOf([&] { a(0); }), errSubscript);
    // The third argument keeps the elements: 1 and 3 hold their values, and the added 5 starts
    // Empty.
    a.ReDim(1, 5, true);
    EXPECT_EQ(a(1).ToString(), "first");
    EXPECT_EQ(a(3).ToDouble(), 3.5);
    EXPECT_TRUE(a(5).IsEmpty());
    const Variant held(a);
    EXPECT_EQ(held.Array().LBound(), 1);
}

TEST(Variant, CStrOfNumbers)
{
    // As the run time writes them: 15 significant digits, two exponent digits at least.
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},     {-0.25, "-0.25"}, {1e20, "1E+20"},
        {1e-5, "1E-05"},  {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},  {0.0001, "0.0001"}, {2.5e-300, "2.5E-300"}, {100, "100"},
    };
    // 123456789012345 has 15 digits and is written out, while 1e15 would need 16 and changes to
    // exponent form.
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Variant(value).ToString(), text) << value;
    EXPECT_EQ(Variant(0.1f).ToString(), "0.1"); // a Single shows 7 digits
}

TEST(Variant, ConversionsRoundAndRaiseLikeTheRunTime)
{
    // CInt rounds half to even.
    const std::pair<double, int> rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {32767.4, 32767}};
    for (const auto& [value, expected] : rounding)
        EXPECT_EQ(Variant(value).ToInteger(), expected) << value;
    EXPECT_EQ(Variant(QStringLiteral(" 4.5 ")).ToInteger(), 4);
    // The range is checked after rounding: 32767.4 above becomes 32767 and fits, but 32767.5
    // rounds to the even 32768 and overflows.
    EXPECT_EQ(errorOf([] { Variant(32767.5).ToInteger(); }), errOverflow);
    EXPECT_EQ(errorOf([] { Variant(-40000).ToInteger(); }), errOverflow);
    EXPECT_EQ(errorOf([] { Variant(3e9).ToLong(); }), errOverflow);
    EXPECT_EQ(errorOf([] { Variant(QStringLiteral("abc")).ToDouble(); }), errTypeMismatch);
    EXPECT_EQ(errorOf([] { Variant::Null().ToDouble(); }), errInvalidUseOfNull);
    EXPECT_EQ(Variant(QStringLiteral("1.5E3")).ToDouble(), 1500);
    EXPECT_EQ(Variant().ToDouble(), 0);
}

TEST(LeadingNumber, ReadsTheLongestLeadingNumber)
{
    // Spaces are skipped even between digits, so " 1 2 .5x" reads as 12.5. An exponent counts only
    // with digits behind it: "7e" is 7, while "2D1" is 2 times 10, or 20.
    const struct { const char* text; double value; } cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {" 1 2 .5x", 12.5}, {"-3.25e2z", -325}, {".5", 0.5},
        {"1.2.3", 1.2}, {"&H1F", 31}, {"&o17", 15}, {"7e", 7}, {"+4", 4}, {"-", 0}, {"2D1", 20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vq::LeadingNumber(c.text), c.value) << c.text;
}

TEST(Dictionary, KeepsInsertionOrderAndRefusesDuplicates)
{
    VDictionary d;
    // The keys are added out of alphabetical order, so a sorted list could not pass for insertion
    // order.
    for (const char* k : {"ID3", "ID1", "ID2"})
        d.Add(k, Variant(QString::fromLatin1(k)));
    EXPECT_EQ(errorOf([&] { d.Add("ID1", Variant(1)); }), errKeyExists);
    EXPECT_EQ(d.Keys(), QStringList({"ID3", "ID1", "ID2"}));

    d.Remove("ID1");
    // A key that is removed and added again goes to the end and does not get its old place back.
    d.Add("ID1", Variant(1));
    EXPECT_EQ(d.Keys(), QStringList({"ID3", "ID2", "ID1"}));
    // Binary compare: case matters; reading with Find/Value adds nothing, Item does.
    EXPECT_FALSE(d.Exists("id1"));
    EXPECT_TRUE(d.Value("id2").IsEmpty());
    EXPECT_EQ(d.Count(), 3);
    // Asking Item for an unknown key adds it, here as the fourth entry.
    d.Item("ID9");
    EXPECT_EQ(d.Keys().back(), "ID9");

    // Many removals compact the storage without losing the order of what is left.
    for (int i = 0; i < 200; ++i)
        d.Add(QStringLiteral("k%1").arg(i), Variant(i));
    for (int i = 0; i < 200; i += 2)
        d.Remove(QStringLiteral("k%1").arg(i));
    const QStringList keys = d.Keys();
    // Four ID keys plus the 100 odd-numbered ones remain. This is an ASSERT because the next lines
    // index into the list.
    ASSERT_EQ(keys.size(), 4 + 100);
    EXPECT_EQ(keys[4], "k1");
    EXPECT_EQ(keys.back(), "k199");
    // Lookup by key must still reach the right value after entries have moved.
    EXPECT_EQ(d.Find("k199")->ToLong(), 199);
    EXPECT_EQ(errorOf([&] { d.Remove("k0"); }), errInvalidCall);
}

TEST(Dictionary, TextCompareIgnoresCase)
{
    VDictionary d(CompareMode::Text);
    d.Add("Nominal", Variant(1.5));
    EXPECT_TRUE(d.Exists("NOMINAL"));
    EXPECT_EQ(errorOf([&] { d.Add("nominal", Variant(2)); }), errKeyExists);
    EXPECT_EQ(d.Keys(), QStringList({"Nominal"})); // the key keeps the spelling it was added with
    // The other spelling finds the existing entry, so this assigns to it and adds no second key.
    d.Item("NOMINAL") = Variant(2.5);
    EXPECT_EQ(d.Value("nominal").ToDouble(), 2.5);
    // The compare mode can't be changed while the dictionary holds an entry.
    EXPECT_EQ(errorOf([&] { d.setCompareMode(CompareMode::Binary); }), errInvalidCall);
}

TEST(Variant, ParseNumberAcceptsOnlyWholeNumbers)
{
    struct Case { const char* text; bool ok; double value; };
    // "&HFFFF" is read as a signed 16-bit number: 65535 - 65536 = -1. "1E400" is well formed but
    // too large for a double, so it is refused.
    const Case cases[] = {
        {" 12.5 ", true, 12.5}, {"+3", true, 3}, {"-0.25", true, -0.25}, {".5", true, 0.5},
        {"5.", true, 5}, {"1E3", true, 1000}, {"2.5d-1", true, 0.25}, {"&H10", true, 16},
        {"&HFFFF", true, -1}, {"", false, 0}, {"-", false, 0}, {"1,5", false, 0}, {"1.2.3", false, 0},
        {"1e", false, 0}, {"12abc", false, 0}, {"1E400", false, 0}, {"\xd9\xa3", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a success that leaves the value unwritten is noticed.
        double v = -99;
        EXPECT_EQ(vq::ParseNumber(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}
