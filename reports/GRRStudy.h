#pragma once
// The figures of one gauge R&R study by the average-and-range method, worked out from the
// measured values alone: per part and appraiser the range and average over the trials, the
// appraisers' R-bar and X-bar, the range of the part averages, the study constants and the
// variation components with their percentages and the number of distinct categories.
//
// The gauge R&R report draws what this returns; nothing here reads the data matrix.

#include <array>
#include <cmath>
#include <limits>
#include <optional>

inline constexpr int kGRRMaxAppraisers = 3;
inline constexpr int kGRRMaxTrials = 3;
inline constexpr int kGRRMaxStudyParts = 10;

struct GRRStudyValues {
    int appraisers = 3; // 2 or 3
    int trials = 3;     // 2 or 3
    int parts = 10;     // 1 to 10
    // value[appraiser][trial][part]; NaN where no measured value is there.
    std::array<std::array<std::array<double, kGRRMaxStudyParts>, kGRRMaxTrials>, kGRRMaxAppraisers> value;
    double upperTolerance = 0;
    double lowerTolerance = 0; // a positive amount below nominal

    GRRStudyValues()
    {
        for (auto& byTrial : value)
            for (auto& byPart : byTrial)
                byPart.fill(std::numeric_limits<double>::quiet_NaN());
    }
};

// A figure that may be missing: a cell without values, or a quotient whose divisor is 0.
using GRRFigure = std::optional<double>;

struct GRRStudyFigures {
    // Per part (0-based) and appraiser: the range and the average over the trials.
    std::array<std::array<GRRFigure, kGRRMaxAppraisers>, kGRRMaxStudyParts> partRange, partAppraiserAverage;
    // Per part: the average of every value of the part.
    std::array<GRRFigure, kGRRMaxStudyParts> partAverage;
    // Per appraiser and trial over the parts: the sum and the average of the values.
    std::array<std::array<GRRFigure, kGRRMaxTrials>, kGRRMaxAppraisers> trialSum, trialAverage;
    // Per appraiser: the sum and the average (R-bar) of the part ranges, the sum and the
    // average (X-bar) of the part averages.
    std::array<GRRFigure, kGRRMaxAppraisers> rangeSum, rBar, averageSum, xBar;
    // The sum and the average of the part averages, and their range Rp.
    GRRFigure partAverageSum, partAverageMean;
    double rp = 0;

    // Constants: D4 and K1 by trials, K2 by appraisers, K3 by parts (0 outside their tables).
    double d4 = 0, k1 = 0, k2 = 0, k3 = 0;

    double rDoubleBar = 0;
    double xBarMax = 0, xBarMin = 0, xBarDiff = 0;
    double uclRange = 0;
    double ev = 0, av = 0, grr = 0, pv = 0, tv = 0;
    double tolerance = 0;
    // EV, AV, PV and GRR as a percentage of TV and of a sixth of the tolerance; missing when
    // that divisor is 0.
    enum Component { EV = 0, AV = 1, PV = 2, GRR = 3 };
    std::array<GRRFigure, 4> percentOfTV, percentOfTolerance;
    // 1.41 x PV / GRR, cut to a whole number; missing when GRR is 0.
    std::optional<long> ndc;
};

GRRStudyFigures GRRStudyCompute(const GRRStudyValues& values);
