// The study figures against the average-and-range example of the measurement systems analysis
// manual (3 appraisers x 10 parts x 3 trials), worked out here step by step, and the cases
// where the method's quotients have nothing to divide by.
#include "GRRManualExample.h"
#include "GRRStudy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::vector<double>>>; // [appraiser][trial][part]

// The manual's table in the form the study takes.
const Table kManualExample = [] {
    Table t(3, std::vector<std::vector<double>>(3));
    for (int a = 0; a < 3; ++a)
        for (int r = 0; r < 3; ++r)
            t[a][r].assign(std::begin(kGRRManualExample[a][r]), std::end(kGRRManualExample[a][r]));
    return t;
}();

GRRStudyValues valuesOf(const Table& table, double upper = 0, double lower = 0)
{
    GRRStudyValues v;
    v.appraisers = int(table.size());
    v.trials = int(table[0].size());
    v.parts = int(table[0][0].size());
    for (std::size_t a = 0; a < table.size(); ++a)
        for (std::size_t t = 0; t < table[a].size(); ++t)
            for (std::size_t p = 0; p < table[a][t].size(); ++p)
                v.value[a][t][p] = table[a][t][p];
    v.upperTolerance = upper;
    v.lowerTolerance = lower;
    return v;
}

// The manual's worksheet, line by line, with its constants for 3 trials, 3 appraisers, 10 parts.
struct Worksheet {
    double rBar[3], xBar[3], rDoubleBar, xDiff, rp, ev, av, grr, pv, tv;
};
Worksheet workedByHand(const Table& t)
{
    Worksheet w{};
    std::vector<double> partSums(10, 0.0);
    for (int a = 0; a < 3; ++a) {
        double ranges = 0, all = 0;
        for (int p = 0; p < 10; ++p) {
            const double x1 = t[a][0][p], x2 = t[a][1][p], x3 = t[a][2][p];
            ranges += std::max({x1, x2, x3}) - std::min({x1, x2, x3});
            all += x1 + x2 + x3;
            partSums[std::size_t(p)] += x1 + x2 + x3;
        }
        w.rBar[a] = ranges / 10;
        w.xBar[a] = all / 30;
    }
    w.rDoubleBar = (w.rBar[0] + w.rBar[1] + w.rBar[2]) / 3;
    w.xDiff = *std::max_element(w.xBar, w.xBar + 3) - *std::min_element(w.xBar, w.xBar + 3);
    w.rp = (*std::max_element(partSums.begin(), partSums.end()) - *std::min_element(partSums.begin(), partSums.end())) / 9;
    w.ev = w.rDoubleBar * 0.5908;
    w.av = std::sqrt(std::pow(w.xDiff * 0.5231, 2) - w.ev * w.ev / (10 * 3));
    w.grr = std::sqrt(w.ev * w.ev + w.av * w.av);
    w.pv = w.rp * 0.3146;
    w.tv = std::sqrt(w.grr * w.grr + w.pv * w.pv);
    return w;
}

} // namespace

TEST(GRRStudy, ManualExampleGivesTheManualsFigures)
{
    // A tolerance of 6 makes a sixth of it 1, so the % of tolerance is the component x 100.
    const GRRStudyFigures f = GRRStudyCompute(valuesOf(kManualExample, 3.0, 3.0));
    const Worksheet w = workedByHand(kManualExample);
    constexpr double tol = 5e-4;

    // The manual's printed results (rounded intermediates) and the worksheet.
    struct Row {
        const char* what;
        double got, printed, worked;
    };
    const Row rows[] = {
        {"R-bar A", *f.rBar[0], 0.184, w.rBar[0]},     {"R-bar B", *f.rBar[1], 0.513, w.rBar[1]},
        {"R-bar C", *f.rBar[2], 0.328, w.rBar[2]},     {"X-bar A", *f.xBar[0], 0.1903, w.xBar[0]},
        {"X-bar B", *f.xBar[1], 0.0683, w.xBar[1]},    {"X-bar C", *f.xBar[2], -0.2543, w.xBar[2]},
        {"R double bar", f.rDoubleBar, 0.3417, w.rDoubleBar}, {"X-bar diff", f.xBarDiff, 0.4446, w.xDiff},
        {"Rp", f.rp, 3.511, w.rp},                     {"EV", f.ev, 0.20188, w.ev},
        {"AV", f.av, 0.22963, w.av},                   {"GRR", f.grr, 0.30575, w.grr},
        {"PV", f.pv, 1.10456, w.pv},                   {"TV", f.tv, 1.14610, w.tv},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(r.got, r.printed, tol) << r.what;
        EXPECT_NEAR(r.got, r.worked, 1e-9) << r.what;
    }
    const double components[] = {w.ev, w.av, w.pv, w.grr};
    const double printedPercent[] = {17.6, 20.0, 96.4, 26.7};
    for (int c = 0; c < 4; ++c) {
        ASSERT_TRUE(f.percentOfTV[std::size_t(c)]);
        EXPECT_NEAR(*f.percentOfTV[std::size_t(c)], 100 * components[c] / w.tv, tol) << c;
        EXPECT_NEAR(*f.percentOfTV[std::size_t(c)], printedPercent[c], 0.05) << c;
        ASSERT_TRUE(f.percentOfTolerance[std::size_t(c)]);
        EXPECT_NEAR(*f.percentOfTolerance[std::size_t(c)], 100 * components[c] / (6.0 / 6.0), tol) << c;
    }
    EXPECT_DOUBLE_EQ(f.tolerance, 6.0);
    EXPECT_EQ(f.ndc, 5);
    EXPECT_DOUBLE_EQ(f.d4, 2.574);
    EXPECT_DOUBLE_EQ(f.uclRange, f.rDoubleBar * 2.574);
    // Part 1: 0.29 0.41 0.64 by appraiser A.
    EXPECT_NEAR(*f.partRange[0][0], 0.35, 1e-12);
    EXPECT_NEAR(*f.partAppraiserAverage[0][0], (0.29 + 0.41 + 0.64) / 3, 1e-12);
    EXPECT_NEAR(*f.trialSum[0][0], 0.29 - 0.56 + 1.34 + 0.47 - 0.80 + 0.02 + 0.59 - 0.31 + 2.26 - 1.36, 1e-12);
}

TEST(GRRStudy, ConstantsAndTheAppraiserTermFollowTheStudySize)
{
    // Appraiser B measures every part 0.01 above appraiser A: the appraiser term is smaller
    // than the repeatability share, so AV is 0 and GRR is EV. Part p has trials p, p + 1, p + 0.5.
    struct Case {
        int appraisers, trials, parts;
        double k1, k2, k3, d4;
    };
    const Case cases[] = {{2, 3, 5, 0.5908, 0.7071, 0.403, 2.574}, {2, 2, 10, 0.8862, 0.7071, 0.3146, 3.267},
                          {3, 2, 6, 0.8862, 0.5231, 0.3742, 3.267}};
    for (const Case& c : cases) {
        Table t(std::size_t(c.appraisers), std::vector<std::vector<double>>(std::size_t(c.trials)));
        const double offsets[] = {0.0, 1.0, 0.5};
        for (int a = 0; a < c.appraisers; ++a)
            for (int tr = 0; tr < c.trials; ++tr)
                for (int p = 0; p < c.parts; ++p)
                    t[std::size_t(a)][std::size_t(tr)].push_back(p + offsets[tr] + 0.01 * (a == 1));
        const GRRStudyFigures f = GRRStudyCompute(valuesOf(t, 1, 1));
        SCOPED_TRACE(testing::Message() << c.appraisers << "x" << c.trials << "x" << c.parts);
        EXPECT_DOUBLE_EQ(f.k1, c.k1);
        EXPECT_DOUBLE_EQ(f.k2, c.k2);
        EXPECT_DOUBLE_EQ(f.k3, c.k3);
        EXPECT_DOUBLE_EQ(f.d4, c.d4);
        EXPECT_NEAR(f.rDoubleBar, 1.0, 1e-12);
        EXPECT_NEAR(f.ev, c.k1, 1e-12);
        EXPECT_EQ(f.av, 0.0);
        EXPECT_DOUBLE_EQ(f.grr, f.ev);
        EXPECT_NEAR(f.rp, c.parts - 1, 1e-9);
        // Appraiser C's figures stay empty with two appraisers.
        EXPECT_EQ(f.rBar[2].has_value(), c.appraisers == 3);
        EXPECT_EQ(f.xBar[2].has_value(), c.appraisers == 3);
        EXPECT_EQ(f.partRange[0][2].has_value(), c.appraisers == 3);
        // Parts beyond the study stay empty.
        if (c.parts < 10) {
            EXPECT_FALSE(f.partAverage[std::size_t(c.parts)].has_value());
        }
    }
}

TEST(GRRStudy, DistinctCategoriesAreCutNotRounded)
{
    // Two appraisers alike (AV 0), three trials with range 1 (GRR = EV = 0.5908) and five parts
    // spread so that PV / GRR is 3.4: 1.41 x 3.4 = 4.79 gives 4 categories (rounding 1.4 x 3.4
    // would pass the gauge with 5).
    const double rp = 3.4 * 0.5908 / 0.403;
    Table t(2, std::vector<std::vector<double>>(3));
    const double bases[] = {0.0, rp / 4, rp / 2, 3 * rp / 4, rp};
    const double offsets[] = {0.0, 1.0, 0.5};
    for (int a = 0; a < 2; ++a)
        for (int tr = 0; tr < 3; ++tr)
            for (double b : bases)
                t[std::size_t(a)][std::size_t(tr)].push_back(b + offsets[tr]);
    const GRRStudyFigures f = GRRStudyCompute(valuesOf(t, 1, 1));
    EXPECT_NEAR(f.pv / f.grr, 3.4, 1e-9);
    EXPECT_EQ(f.ndc, 4);
}

TEST(GRRStudy, AZeroDivisorBlanksOnlyTheFiguresThatDivideByIt)
{
    struct Case {
        const char* what;
        double spreadOfTrials; // 0: every trial alike (GRR 0)
        double spreadOfParts;  // 0: every part alike (PV 0)
        double tolerance;
        bool percentOfTV, percentOfTolerance, ndc;
    };
    const Case cases[] = {
        {"all values equal", 0, 0, 2, false, true, false},
        {"no gauge variation", 0, 1, 2, true, true, false},
        {"no tolerance", 1, 1, 0, true, false, true},
        {"all values equal, no tolerance", 0, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        Table t(3, std::vector<std::vector<double>>(3));
        for (int a = 0; a < 3; ++a)
            for (int tr = 0; tr < 3; ++tr)
                for (int p = 0; p < 10; ++p)
                    t[std::size_t(a)][std::size_t(tr)].push_back(5 + c.spreadOfParts * p + c.spreadOfTrials * tr);
        const GRRStudyFigures f = GRRStudyCompute(valuesOf(t, c.tolerance / 2, c.tolerance / 2));
        SCOPED_TRACE(c.what);
        for (double x : {f.ev, f.av, f.grr, f.pv, f.tv, f.tolerance})
            EXPECT_TRUE(std::isfinite(x));
        EXPECT_DOUBLE_EQ(f.pv, c.spreadOfParts * 9 * 0.3146);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(f.percentOfTV[k].has_value(), c.percentOfTV) << k;
            EXPECT_EQ(f.percentOfTolerance[k].has_value(), c.percentOfTolerance) << k;
        }
        EXPECT_EQ(f.ndc.has_value(), c.ndc);
        if (c.ndc) {
            EXPECT_EQ(*f.ndc, long(1.41 * f.pv / f.grr));
        }
    }
}

TEST(GRRStudy, AMissingValueIsLeftOutNotCountedAsZero)
{
    Table t = kManualExample;
    GRRStudyValues v = valuesOf(t);
    v.value[0][2][0] = std::nan(""); // appraiser A, trial 3, part 1 (0.64) not measured
    const GRRStudyFigures f = GRRStudyCompute(v);
    EXPECT_NEAR(*f.partRange[0][0], 0.41 - 0.29, 1e-12);
    EXPECT_NEAR(*f.partAppraiserAverage[0][0], (0.29 + 0.41) / 2, 1e-12);
    double rest = 0;
    for (int p = 1; p < 10; ++p)
        rest += t[0][2][std::size_t(p)];
    EXPECT_NEAR(*f.trialAverage[0][2], rest / 9, 1e-12);
}
