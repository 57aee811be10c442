// The control-chart and gauge-study factors against the published table.
#include "basStatistics.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <cmath>
#include <map>

namespace {

double constant(long kind, long n)
{
    const vq::Variant v = STConstant(kind, n);
    EXPECT_FALSE(v.IsEmpty()) << "kind " << kind << " n " << n;
    return v.IsEmpty() ? 0 : v.ToDouble();
}

TEST(STConstant, SpotValuesOfThePublishedTable)
{
    struct Case { long kind; long n; double value; };
    const Case cases[] = {
        {STC_d2, 5, 2.326}, {STC_A2, 5, 0.577}, {STC_D4, 2, 3.267}, {STC_D3, 7, 0.076},
        {STC_B3, 6, 0.030}, {STC_E2, 2, 2.660}, {STC_MedianA2, 5, 0.691}, {STC_K1, 3, 0.5908},
        {STC_K2, 2, 0.7071}, {STC_K3, 10, 0.3146}, {STC_A3, 25, 0.606}, {STC_B4, 2, 3.267},
        {STC_D4, 3, 2.574}, {STC_K1, 2, 0.8862}, {STC_K2, 3, 0.5231}, {STC_K3, 2, 0.7071},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(constant(c.kind, c.n), c.value) << "kind " << c.kind << " n " << c.n;
}

TEST(STConstant, NothingWhereTheTableHasNoValue)
{
    struct Case { long kind; long n; };
    const Case cases[] = {
        {STC_D3, 2}, {STC_D3, 6}, {STC_B3, 2}, {STC_B3, 5}, {6, 5}, {0, 5}, {14, 5},
        {STC_d2, 1}, {STC_A2, 1}, {STC_d2, 26}, {STC_d2, 0}, {STC_d2, -3},
        {STC_E2, 11}, {STC_MedianA2, 11}, {STC_K1, 4}, {STC_K2, 4}, {STC_K3, 11}, {STC_K3, 1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(STConstant(c.kind, c.n).IsEmpty()) << "kind " << c.kind << " n " << c.n;
}

// The published table as printed, one row per subgroup size (columns A2, median A2, A3, B3,
// B4, d2, D3, D4, E2; "-" where the table has no entry), and the gauge study factors.
constexpr const char* kPublished = R"(
 2 1.880 1.880 2.659 0     3.267 1.128 0     3.267 2.660
 3 1.023 1.187 1.954 0     2.568 1.693 0     2.574 1.772
 4 0.729 0.796 1.628 0     2.266 2.059 0     2.282 1.457
 5 0.577 0.691 1.427 0     2.089 2.326 0     2.114 1.290
 6 0.483 0.548 1.287 0.030 1.970 2.534 0     2.004 1.184
 7 0.419 0.508 1.182 0.118 1.882 2.704 0.076 1.924 1.109
 8 0.373 0.433 1.099 0.185 1.815 2.847 0.136 1.864 1.054
 9 0.337 0.412 1.032 0.239 1.761 2.970 0.184 1.816 1.010
10 0.308 0.362 0.975 0.284 1.716 3.078 0.223 1.777 0.975
11 0.285 -     0.927 0.321 1.679 3.173 0.256 1.744 -
12 0.266 -     0.886 0.354 1.646 3.258 0.283 1.717 -
13 0.249 -     0.850 0.382 1.618 3.336 0.307 1.693 -
14 0.235 -     0.817 0.406 1.594 3.407 0.328 1.672 -
15 0.223 -     0.789 0.428 1.572 3.472 0.347 1.653 -
16 0.212 -     0.763 0.448 1.552 3.532 0.363 1.637 -
17 0.203 -     0.739 0.466 1.534 3.588 0.378 1.622 -
18 0.194 -     0.718 0.482 1.518 3.640 0.391 1.608 -
19 0.187 -     0.698 0.497 1.503 3.689 0.403 1.597 -
20 0.180 -     0.680 0.510 1.490 3.735 0.415 1.585 -
21 0.173 -     0.663 0.523 1.477 3.778 0.425 1.575 -
22 0.167 -     0.647 0.534 1.466 3.819 0.434 1.566 -
23 0.162 -     0.633 0.545 1.455 3.858 0.443 1.557 -
24 0.157 -     0.619 0.555 1.445 3.895 0.451 1.548 -
25 0.153 -     0.606 0.565 1.435 3.931 0.459 1.541 -
)";
constexpr long kColumns[] = {STC_A2, STC_MedianA2, STC_A3, STC_B3, STC_B4, STC_d2, STC_D3, STC_D4, STC_E2};

// kind -> n -> factor, as published; a 0 or "-" is no entry.
std::map<long, std::map<long, double>> publishedTable()
{
    std::map<long, std::map<long, double>> table;
    for (const QString& line : QString::fromLatin1(kPublished).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        EXPECT_EQ(cells.size(), 10) << line.toStdString();
        for (int c = 1; c < cells.size() && c <= 9; ++c)
            if (cells[c] != QLatin1String("-") && cells[c].toDouble() != 0)
                table[kColumns[c - 1]][cells[0].toLong()] = cells[c].toDouble();
    }
    table[STC_K1] = {{2, 0.8862}, {3, 0.5908}};
    table[STC_K2] = {{2, 0.7071}, {3, 0.5231}};
    table[STC_K3] = {{2, 0.7071}, {3, 0.5231}, {4, 0.4467}, {5, 0.4030}, {6, 0.3742},
                     {7, 0.3534}, {8, 0.3375}, {9, 0.3249}, {10, 0.3146}};
    return table;
}

// Every kind (unknown ones and 6 included) over n = 0..26 against the published table: the
// factor where it has one, nothing everywhere else.
TEST(STConstant, TableOverAllKindsAndSizes)
{
    const auto table = publishedTable();
    ASSERT_EQ(table.size(), 12u);
    for (long kind = -1; kind <= 15; ++kind) {
        const auto row = table.find(kind);
        for (long n = 0; n <= 26; ++n) {
            const vq::Variant v = STConstant(kind, n);
            const bool published = row != table.end() && row->second.count(n);
            ASSERT_EQ(!v.IsEmpty(), published) << "kind " << kind << " n " << n;
            if (published) {
                EXPECT_DOUBLE_EQ(v.ToDouble(), row->second.at(n)) << "kind " << kind << " n " << n;
            }
        }
    }
}

// The factors agree with the relations they come from, to the table's three decimals:
// A2 = 3/(d2 sqrt n), E2 = 3/d2, D3 + D4 = 2 and B3 + B4 = 2 where the lower factor is not 0.
TEST(STConstant, FactorsAgreeWithTheirRelations)
{
    for (long n = 2; n <= 25; ++n) {
        const double d2 = constant(STC_d2, n);
        EXPECT_NEAR(constant(STC_A2, n), 3 / (d2 * std::sqrt(double(n))), 0.0015) << n;
        if (n <= 10) {
            EXPECT_NEAR(constant(STC_E2, n), 3 / d2, 0.0015) << n;
        }
        if (n >= 7) {
            EXPECT_NEAR(constant(STC_D3, n) + constant(STC_D4, n), 2, 0.0015) << n;
        }
        if (n >= 6) {
            EXPECT_NEAR(constant(STC_B3, n) + constant(STC_B4, n), 2, 0.0015) << n;
        }
        if (n > 2) {
            EXPECT_GT(d2, constant(STC_d2, n - 1)) << n;
        }
    }
}

} // namespace
