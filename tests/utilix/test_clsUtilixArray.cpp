// Arrays held in Variants.
#include "UtilixTestSupport.h"

#include <random>

namespace {

std::vector<QString> texts(const vq::Variant& v)
{
    std::vector<QString> out;
    for (const vq::Variant& e : v.Array().Data())
        out.push_back(e.ToString());
    return out;
}

TEST_F(UtilixTest, CountFindAndBounds)
{
    const vq::Variant from5 = list({"x", "y"}, 5);
    EXPECT_EQ(utx.EnumRange(from5), 6);
    EXPECT_EQ(utx.AryDimCount(from5), 2);
    EXPECT_EQ(utx.AryDimCount(vq::Variant(3)), 0);
    EXPECT_EQ(utx.AryDimCount(vq::VArray()), 0) << "no bounds";
    EXPECT_EQ(utx.EnumRange(vq::VArray()), -1);

    const struct { vq::Variant value; double index; } finds[] = {
        {"B", 1}, {"a", 0}, {"c", -1}, {2.0, 2}, {"2", -1},
    };
    const vq::Variant ab = list({"a", "b", 2});
    for (const auto& f : finds)
        EXPECT_EQ(utx.AryFindValue(ab, f.value), f.index) << f.value.ToString().toStdString();
    EXPECT_EQ(utx.AryFindValue(from5, "Y"), 6);
    EXPECT_EQ(utx.AryFindValue(vq::Variant(), "a"), -1);
}

TEST_F(UtilixTest, RemoveInvertAndTransfer)
{
    vq::Variant words = list({"a", "", "B", "", "c"}, 1);
    EXPECT_TRUE(utx.AryValuesRemove(words, ""));
    EXPECT_EQ(texts(words), (std::vector<QString>{"a", "B", "c"}));
    EXPECT_EQ(words.Array().LBound(), 1);
    EXPECT_TRUE(utx.AryValuesRemove(words, "b")) << "texts compare ignoring case";
    EXPECT_EQ(texts(words), (std::vector<QString>{"a", "c"}));
    vq::Variant same = list({"x", "X"});
    EXPECT_TRUE(utx.AryValuesRemove(same, "x"));
    EXPECT_EQ(utx.EnumRange(same), -1) << "nothing left";
    EXPECT_FALSE(utx.AryValuesRemove(same, "x"));
    vq::Variant text = "a";
    EXPECT_FALSE(utx.AryValuesRemove(text, "a"));
    EXPECT_EQ(text.ToString(), "a");

    vq::Variant inv = list({1, 2, 3, 4}, 3);
    EXPECT_TRUE(utx.AryInvert(inv));
    EXPECT_EQ(texts(inv), (std::vector<QString>{"4", "3", "2", "1"}));
    EXPECT_EQ(inv.Array().LBound(), 3);
    vq::Variant none;
    EXPECT_FALSE(utx.AryInvert(none));

    vq::Variant target = list({"t"});
    EXPECT_TRUE(utx.AryTransfer(list({"s1", "s2"}, 2), target, true));
    EXPECT_EQ(texts(target), (std::vector<QString>{"t", "s1", "s2"}));
    EXPECT_TRUE(utx.AryTransfer(target, target, true)) << "a target added to itself";
    EXPECT_EQ(utx.AryDimCount(target), 6);
    EXPECT_TRUE(utx.AryTransfer(list({"s"}, 4), target));
    EXPECT_EQ(texts(target), std::vector<QString>{"s"});
    EXPECT_EQ(target.Array().LBound(), 4);
    EXPECT_TRUE(utx.AryTransfer(vq::Variant(), target, true));
    EXPECT_EQ(utx.AryDimCount(target), 1) << "an empty source added changes nothing";
    EXPECT_TRUE(utx.AryTransfer(vq::Variant(), target));
    EXPECT_EQ(utx.AryDimCount(target), 0) << "an empty source erases the target";
}

TEST_F(UtilixTest, ArySortRangesAndSync)
{
    vq::Variant a = list({"pear", 10, "Apple", 2, "apple", "fig"});
    vq::Variant sync = list({"p", "10", "A", "2", "a", "f"}, 1);
    EXPECT_TRUE(utx.ArySort(a, {}, {}, &sync));
    // Numbers sort before texts; "Apple" and "apple" are equal and keep their partners in order.
    EXPECT_EQ(texts(a), (std::vector<QString>{"2", "10", "Apple", "apple", "fig", "pear"}));
    EXPECT_EQ(texts(sync), (std::vector<QString>{"2", "10", "A", "a", "f", "p"}));

    vq::Variant part = list({5, 4, 3, 2, 1});
    EXPECT_TRUE(utx.ArySort(part, 1, 3));
    EXPECT_EQ(texts(part), (std::vector<QString>{"5", "2", "3", "4", "1"}));

    vq::Variant shortSync = list({"x"});
    vq::Variant b = list({2, 1});
    EXPECT_TRUE(utx.ArySort(b, {}, {}, &shortSync));
    EXPECT_EQ(texts(shortSync), std::vector<QString>{"x"}) << "a sync array of another size is left alone";

    EXPECT_FALSE(utx.ArySort(b, 0, 5));
    EXPECT_EQ(logTexts(), QStringList{"Utilix: ArySort: Subscript out of range (9)"});
}

TEST_F(UtilixTest, ArySortBeyond32767ElementsKeepsPartners)
{
    const long n = 70000;
    std::mt19937 random(7);
    std::vector<vq::Variant> values, partners;
    for (long i = 0; i < n; ++i) {
        const int v = static_cast<int>(random() % 1000); // many equal values
        values.emplace_back(v);
        partners.emplace_back(QString::number(v) + "#" + QString::number(i));
    }
    vq::Variant a = list(values), sync = list(partners);
    ASSERT_TRUE(utx.ArySort(a, {}, {}, &sync));
    for (long i = 0; i < n; ++i) {
        const QStringList partner = sync.Array()(i).ToString().split('#');
        ASSERT_EQ(partner[0].toInt(), a.Array()(i).ToLong()) << i;
        if (i > 0) {
            ASSERT_LE(a.Array()(i - 1).ToLong(), a.Array()(i).ToLong()) << i;
            if (a.Array()(i - 1).ToLong() == a.Array()(i).ToLong()) { // equal values: partners in order
                ASSERT_LT(sync.Array()(i - 1).ToString().split('#')[1].toLong(), partner[1].toLong()) << i;
            }
        }
    }
}

} // namespace
