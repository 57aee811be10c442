/*
 * Turns the measured values of a study into its figures in steps that build on each other, so the
 * order of the blocks matters. The first loop fills the figures of each part and appraiser, the
 * second condenses them per appraiser, and the rest derives the variation components from those
 * results and the looked-up constants. Missing values travel as empty figures that summarise()
 * skips, so a gap lowers the count behind an average instead of counting as zero.
 */
#include "GRRStudy.h"

#include "basStatistics.h"

#include <algorithm>
#include <vector>

namespace {

// The three figures are either all present or all empty.
struct Summary {
    GRRFigure sum, mean, range;
};

// Sum, mean and range of the figures that are there.
template <typename Range>
Summary summarise(const Range& figures)
{
    std::vector<double> xs;
    // Figures 2, missing and 5 give sum 7, mean 3.5 and range 3. A single value gives range 0, not
    // a missing one.
    for (const GRRFigure& f : figures)
        if (f && std::isfinite(*f))
            xs.push_back(*f);
    if (xs.empty())
        return {};
    double sum = 0;
    for (double x : xs)
        sum += x;
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end());
    return {sum, sum / double(xs.size()), *hi - *lo};
}

double constant(long kind, long n)
{
    // A lookup without an entry comes back empty and counts as 0.
    const vq::Variant v = STConstant(kind, n);
    return v.IsEmpty() ? 0.0 : v.ToDouble();
}

// Here the NaN that marks an unmeasured input value becomes an empty figure.
GRRFigure figure(double x) { return std::isfinite(x) ? GRRFigure(x) : GRRFigure(); }

GRRFigure quotient(double numerator, double divisor)
{
    if (divisor == 0)
        return {};
    return figure(numerator / divisor * 100.0);
}

} // namespace

GRRStudyFigures GRRStudyCompute(const GRRStudyValues& in)
{
    GRRStudyFigures out;
    // The counts index fixed-size arrays, so they are cut to the array bounds; a count of 0 just
    // skips its loops.
    const int appraisers = std::clamp(in.appraisers, 0, kGRRMaxAppraisers);
    const int trials = std::clamp(in.trials, 0, kGRRMaxTrials);
    const int parts = std::clamp(in.parts, 0, kGRRMaxStudyParts);
    auto at = [&](int a, int t, int p) { return figure(in.value[std::size_t(a)][std::size_t(t)][std::size_t(p)]); };

    for (int p = 0; p < parts; ++p) {
        std::vector<GRRFigure> ofPart;
        for (int a = 0; a < appraisers; ++a) {
            std::vector<GRRFigure> cell;
            for (int t = 0; t < trials; ++t)
                cell.push_back(at(a, t, p));
            const Summary s = summarise(cell);
            out.partRange[std::size_t(p)][std::size_t(a)] = s.range;
            out.partAppraiserAverage[std::size_t(p)][std::size_t(a)] = s.mean;
            // Pools the raw values instead of averaging the averages: one appraiser with 6 and
            // another with 3, 3, 3 give 3.75, not 4.5.
            ofPart.insert(ofPart.end(), cell.begin(), cell.end());
        }
        out.partAverage[std::size_t(p)] = summarise(ofPart).mean;
    }
    for (int a = 0; a < appraisers; ++a) {
        const auto A = std::size_t(a);
        for (int t = 0; t < trials; ++t) {
            std::vector<GRRFigure> column;
            for (int p = 0; p < parts; ++p)
                column.push_back(at(a, t, p));
            const Summary s = summarise(column);
            out.trialSum[A][std::size_t(t)] = s.sum;
            out.trialAverage[A][std::size_t(t)] = s.mean;
        }
        std::vector<GRRFigure> ranges, averages;
        for (int p = 0; p < parts; ++p) {
            // Reads what the part loop above stored, so that loop must have finished for all
            // parts.
            ranges.push_back(out.partRange[std::size_t(p)][A]);
            averages.push_back(out.partAppraiserAverage[std::size_t(p)][A]);
        }
        const Summary r = summarise(ranges), x = summarise(averages);
        out.rangeSum[A] = r.sum;
        out.rBar[A] = r.mean;
        out.averageSum[A] = x.sum;
        out.xBar[A] = x.mean;
    }
    const Summary partSummary = summarise(std::vector<GRRFigure>(out.partAverage.begin(), out.partAverage.begin() + parts));
    out.partAverageSum = partSummary.sum;
    out.partAverageMean = partSummary.mean;
    out.rp = partSummary.range.value_or(0);

    out.d4 = constant(STC_D4, trials);
    out.k1 = constant(STC_K1, trials);
    out.k2 = constant(STC_K2, appraisers);
    out.k3 = constant(STC_K3, parts);

    double rBarSum = 0;
    bool seeded = false;
    for (int a = 0; a < appraisers; ++a) {
        rBarSum += out.rBar[std::size_t(a)].value_or(0);
        // The first average present sets both limits. Starting from the initial 0 would make 0 the
        // minimum whenever all averages are positive.
        if (const GRRFigure& x = out.xBar[std::size_t(a)]) {
            out.xBarMax = seeded ? std::max(out.xBarMax, *x) : *x;
            out.xBarMin = seeded ? std::min(out.xBarMin, *x) : *x;
            seeded = true;
        }
    }
    out.rDoubleBar = appraisers > 0 ? rBarSum / appraisers : 0;
    out.xBarDiff = out.xBarMax - out.xBarMin;
    out.uclRange = out.rDoubleBar * out.d4;

    out.ev = out.rDoubleBar * out.k1;
    const double appraiserPart = std::pow(out.xBarDiff * out.k2, 2);
    const double repeatabilityShare = trials * parts > 0 ? out.ev * out.ev / double(trials * parts) : 0;
    // The repeatability share is taken out of the appraiser variation. With 0.25 and a share of
    // 0.1, AV is the root of 0.15, about 0.387; when the share is larger, AV is 0 rather than the
    // root of a negative number.
    out.av = appraiserPart > repeatabilityShare ? std::sqrt(appraiserPart - repeatabilityShare) : 0;
    out.grr = std::sqrt(out.ev * out.ev + out.av * out.av);
    out.pv = out.rp * out.k3;
    // Components add as squares: EV 3 and AV 4 give GRR 5, and with PV 12 the total is 13.
    out.tv = std::sqrt(out.grr * out.grr + out.pv * out.pv);
    out.tolerance = in.upperTolerance + in.lowerTolerance;

    // The order must match the Component enum, which names the slots of both percentage arrays.
    const std::array<double, 4> components = {out.ev, out.av, out.pv, out.grr};
    for (std::size_t c = 0; c < components.size(); ++c) {
        out.percentOfTV[c] = quotient(components[c], out.tv);
        // With a tolerance of 0.6 the divisor is 0.1, so a component of 0.02 gives 20 percent.
        out.percentOfTolerance[c] = quotient(components[c], out.tolerance / 6.0);
    }
    if (out.grr > 0) {
        // A small allowance keeps a ratio that is a whole number in exact arithmetic from
        // dropping to the number below it.
        const double categories = 1.41 * out.pv / out.grr;
        // Converting an infinite or NaN value to long is undefined, so such a ratio leaves ndc
        // missing.
        if (std::isfinite(categories))
            out.ndc = long(std::floor(categories + 1e-9));
    }
    return out;
}
