// The chart engine's data side: gathering the values, the plotted series of each kind, the
// centre and specification lines and the control limits.
#include "clsChart.h"
#include "basStatisticsInternal.h"
#include "clsChartInternal.h"

#include "ChartPictureSurface.h"
#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using namespace vqchart;
using vqstat::DoublesToArray;
using vqstat::RoundTo;

namespace vqchart {

// Callers can tell a missing value from a real 0 by the return value. Empty, null, array and
// object variants are turned away before any conversion is tried.
bool NumberOf(const Variant& v, double* out)
{
    if (v.IsEmpty() || v.IsNull() || v.IsArray() || v.IsObject())
        return false;
    // Text counts as a number only if ParseNumber accepts it, so stray words in a measured value
    // are skipped instead of being charted as 0.
    if (v.IsString())
        return vq::ParseNumber(v.ToString(), out);
    if (!v.IsNumberType())
        return false;
    *out = v.ToDouble();
    return true;
}

} // namespace vqchart

namespace {

// The numbers of an array variant (non-numbers skipped).
std::vector<double> numbersOf(const Variant& values)
{
    std::vector<double> out;
    if (!values.IsArray())
        return out;
    out.reserve(values.Array().Data().size());
    for (const Variant& v : values.Array().Data()) {
        double d = 0;
        if (NumberOf(v, &d))
            out.push_back(d);
    }
    return out;
}

// An empty list gives 0 instead of dividing by zero, so a caller that must tell "no data" from a
// mean of 0 has to check the size first.
double mean(const std::vector<double>& x)
{
    double s = 0;
    for (double v : x)
        s += v;
    return x.empty() ? 0 : s / static_cast<double>(x.size());
}

} // namespace

clsChart::clsChart() = default;
clsChart::~clsChart() = default;

void clsChart::setChartInfoSH(int index, bool show)
{
    if (index >= 1 && index <= 8)
        m_infoSH[static_cast<std::size_t>(index)] = show;
}
bool clsChart::ChartInfoSH(int index) const
{
    return index >= 1 && index <= 8 && m_infoSH[static_cast<std::size_t>(index)];
}
// The hit map is cleared whichever value is passed, so switching recording off also drops the
// entries gathered so far.
void clsChart::setChartInfoMapCreate(bool value)
{
    m_mapCreate = value;
    CHChartMapInfoClear();
}
void clsChart::setControlBoxStats(int cell, long code)
{
    if (cell >= 0 && cell <= 8)
        m_boxStats[static_cast<std::size_t>(cell)] = code;
}
long clsChart::ControlBoxStats(int cell) const
{
    return cell >= 0 && cell <= 8 ? m_boxStats[static_cast<std::size_t>(cell)] : 0;
}
void clsChart::setControlLineSH(int index, bool show)
{
    if (index >= 0 && index <= 7)
        m_lineSH[static_cast<std::size_t>(index)] = show;
}
bool clsChart::ControlLineSH(int index) const
{
    return index >= 0 && index <= 7 && m_lineSH[static_cast<std::size_t>(index)];
}
// Slots 0 to 3 are overwritten during each draw, by chartOptionsSet and controlLineMeanSet. A
// value set here for 5 or 6 survives and replaces the computed limit in controlLimitsSet.
void clsChart::setControlLineVL(int index, const Variant& value)
{
    if (index >= 0 && index <= 6)
        m_lineVL[static_cast<std::size_t>(index)] = value;
}
Variant clsChart::ControlLineVL(int index) const
{
    return index >= 0 && index <= 6 ? m_lineVL[static_cast<std::size_t>(index)] : Variant();
}
void clsChart::setDistributionCurveSH(int index, bool show)
{
    if (index >= 0 && index <= 3)
        m_curveSH[static_cast<std::size_t>(index)] = show;
}
bool clsChart::DistributionCurveSH(int index) const
{
    return index >= 0 && index <= 3 && m_curveSH[static_cast<std::size_t>(index)];
}

// The chart owns the wrapper it builds around the box, and m_surface points into it, so both must
// change together. A null box leaves no surface, and dataInitialize then refuses to gather.
void clsChart::setPictureBox(vq::PictureBox* box)
{
    m_ownSurface = box ? std::make_unique<ChartPictureSurface>(box) : nullptr;
    m_surface = m_ownSurface.get();
}

// This surface is only borrowed: the caller must keep it alive for as long as the chart may draw.
// A wrapper left from setPictureBox is destroyed here.
void clsChart::setSurface(ChartSurface* surface)
{
    m_ownSurface.reset();
    m_surface = surface;
}

// Entries that are not numbers are dropped, so the result can be shorter than m_series and its
// positions need not match.
std::vector<double> clsChart::seriesNumbers() const
{
    std::vector<double> out;
    out.reserve(m_series.size());
    for (const Variant& v : m_series) {
        double d = 0;
        if (NumberOf(v, &d))
            out.push_back(d);
    }
    return out;
}

// Answers from the state the last ChartDraw left behind. Range, minimum, maximum and the
// out-of-limit results are worked out from m_series at the time of the call; the other ids return
// stored values.
Variant clsChart::ChartStat(long id) const
{
    return vq::Trap(Label("ChartStat"), Variant(), [&]() -> Variant {
        const std::vector<double> s = seriesNumbers();
        switch (id) {
        // These four ids have the values 0 to 3, the same as their slots in m_lineVL, so
        // renumbering either side breaks the lookup.
        case CSI_Nominal:
        case CSI_USL:
        case CSI_LSL:
        case CSI_Mean: return m_lineVL[static_cast<std::size_t>(id)];
        case CSI_Range: {
            if (s.empty())
                return {};
            const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
            // Each extreme through its shortest text, so the range carries no binary noise.
            double a = 0, b = 0;
            vq::ParseNumber(vq::NumberToString(*hi), &a);
            vq::ParseNumber(vq::NumberToString(*lo), &b);
            return std::fabs(a - b);
        }
        case CSI_Min: return s.empty() ? Variant() : Variant(*std::min_element(s.begin(), s.end()));
        case CSI_Max: return s.empty() ? Variant() : Variant(*std::max_element(s.begin(), s.end()));
        case CSI_UCL: return m_ucl;
        case CSI_LCL: return m_lcl;
        case CSI_AboveUCL:
        case CSI_BelowLCL: {
            double limit = 0;
            // Without a numeric limit nothing can lie beyond it, so the answer is 0 and not Empty.
            if (!NumberOf(id == CSI_AboveUCL ? m_ucl : m_lcl, &limit))
                return 0L;
            vq::VArray a = vq::VArray::FromList(m_series);
            return STMiscStatTargetAboveBelow(Variant(a), limit, id == CSI_BelowLCL);
        }
        default:
            // The id is used directly as the index, which is why m_centroidStats has 17 slots for
            // ids up to 16.
            if (id >= CSI_CentroidXTitle && id <= CSI_CentroidYDev)
                return m_centroidStats[static_cast<std::size_t>(id)];
            return {};
        }
    });
}

// Values are fetched once, but the subgroups, series, lines, limits and points are rebuilt on each
// call. A step that cannot deliver ends the draw with false before anything is painted.
bool clsChart::ChartDraw(bool chartPossibleOnly)
{
    return vq::Trap(Label("ChartDraw"), false, [&] {
        // Clearing comes ahead of the checks, so it also happens when the chart then turns out not
        // to be drawable. A mere possibility check leaves the surface alone.
        if (!chartPossibleOnly && m_surface)
            m_surface->Clear();
        // The flag is set only after a successful gathering, so a failed one is tried again on the
        // next call. After success, changed feature, axis or value ids take effect only through
        // ChartRedraw.
        if (!m_initialised) {
            if (!dataInitialize())
                return false;
            m_initialised = true;
        }
        // The group count must exist first, because chartDataSet passes it to the subgroup
        // statistics.
        if (!chartDataSubGroups() || !chartDataSet())
            return false;
        // These three steps depend on their order. The options step empties the old lines and
        // limits, the mean is then stored in m_lineVL[3], and the limits of median charts and
        // histograms read their centre from there.
        chartOptionsSet();
        controlLineMeanSet();
        controlLimitsSet();
        if (!chartScaleSet() || !dataPointsGet() || !dataPointsMinOK())
            return false;
        // By this point the statistics are complete, so ChartStat can be used after a possibility
        // check without drawing.
        if (chartPossibleOnly)
            return true;
        chartNameSet();
        drawPoints(m_points, static_cast<int>(m_lineWidth), CLS_Solid, kDataLineColour, true, false, false);
        drawCLLines();
        drawAxisLines();
        if (ChartInfoSH(4)) {
            drawAxisLabelY();
            drawAxisLabelX();
        }
        drawTitles();
        if (ChartInfoSH(5))
            drawControlBox();
        return true;
    });
}

bool clsChart::ChartRedraw()
{
    return vq::Trap(Label("ChartRedraw"), false, [&] {
        m_initialised = false;
        ChartDraw(false);
        return true;
    });
}

// The ids are those asked for, and ids without a numeric value are not removed from a caller's
// list. Five ids with one unmeasured give a count of 4, so ids and values must not be paired by
// position. With no values, actualIDs is left untouched.
Variant clsChart::ChartDataGet(long& count, Variant& actualIDs) const
{
    return vq::Trap(Label("ChartDataGet"), Variant(), [&]() -> Variant {
        count = static_cast<long>(m_dataValues.size());
        if (count <= 0)
            return {};
        actualIDs = m_actualsIDs;
        return DoublesToArray(m_dataValues);
    });
}

bool clsChart::dataInitialize()
{
    return vq::Trap(Label("DataInitialize"), false, [&] {
        m_dataValues.clear();
        // A surface is required even when only the possibility is being checked.
        if (!m_surface || m_featID.isEmpty() || m_axisID.isEmpty() || !gDataMatrix)
            return false;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(m_featID);
        if (!feature)
            return false;
        const std::shared_ptr<clsAxis> axis = feature->Axis(m_axisID);
        if (!axis)
            return false;
        m_chartAxis = axis;
        // Appends the value of one id if it exists and is numeric. The result matters only to the
        // grid branch, which remembers the keys that delivered a value.
        const auto take = [&](const QString& id) {
            std::shared_ptr<clsActual> actual = axis->Actual(id);
            if (!actual)
                return false;
            double d = 0;
            if (!NumberOf(DIACTGet(actual), &d))
                return false;
            m_dataValues.push_back(d);
            return true;
        };
        if (m_actualsIDs.IsArray()) {
            for (const Variant& id : m_actualsIDs.Array().Data())
                take(id.ToString());
        } else {
            // Only keys that gave a number are kept, so in this branch ids and values have the
            // same length and order.
            QStringList taken;
            for (const QString& key : CHGridSampleKeys())
                if (take(key))
                    taken << key;
            if (!taken.isEmpty()) {
                // The bounds are inclusive: three keys give 0..2. The emptiness test above keeps
                // the upper bound from becoming -1.
                vq::VArray ids(0, static_cast<long>(taken.size()) - 1);
                for (long i = 0; i < static_cast<long>(taken.size()); ++i)
                    ids(i) = taken[i];
                // From now on the ids are an array, so a later ChartRedraw reads these same ids
                // again and does not ask the grid for its columns.
                m_actualsIDs = ids;
            }
        }
        // The combined axis replaces only the source of nominal and tolerances. The measured
        // values were already taken from the feature's own axis, which also stays in use when no
        // specification axis is found.
        if (!gSpecState().SpecName.isEmpty() && !m_specAxisID.isEmpty() && gSpecMatrix) {
            const std::shared_ptr<clsFeature> specFeature = gSpecMatrix->Feature(m_specFeatID);
            const std::shared_ptr<clsAxis> specAxis = specFeature ? specFeature->Axis(m_specAxisID) : nullptr;
            if (specAxis)
                m_chartAxis = DIPPAPSpecDMAxisCombo(specAxis, axis);
        }
        return !m_dataValues.empty();
    });
}

// Sets m_groupCount, which means bins for histograms and subgroups for the subgroup kinds. It
// relies on dataInitialize having left at least one value.
bool clsChart::chartDataSubGroups()
{
    return vq::Trap(Label("ChartDataSubGroups"), false, [&] {
        const long n = static_cast<long>(m_dataValues.size());
        switch (m_type) {
        case CT_Individuals:
        case CT_MovingRange:
        case CT_Scatter:
        case CT_Target: m_groupCount = 2; return true;
        case CT_Histogram:
        case CT_HistogramHorizontal: {
            m_groupCount = STMiscStatBinCount(DoublesToArray(m_dataValues), n);
            // Identical values all fall in the first bin; the others would be empty bars of no
            // width stacked on it.
            const auto [lo, hi] = std::minmax_element(m_dataValues.begin(), m_dataValues.end());
            // Comparing the two extremes is enough to prove all values equal: 5, 5, 5 gives lo =
            // hi = 5 and a single bin.
            if (m_groupCount > 0 && *lo == *hi)
                m_groupCount = 1;
            return m_groupCount > 0;
        }
        default:
            // The range 2..7 takes in the cumulative sum chart too, so that kind also needs at
            // least one subgroup to be drawable.
            if (m_type >= CT_XBarR && m_type <= CT_Median) {
                m_groupCount = STMiscSubGroupsGet(DoublesToArray(m_dataValues), m_subGroupSize, n);
                return m_groupCount > 0;
            }
            // An unknown kind passes here but gets no series in chartDataSet, and the draw stops
            // there.
            m_groupCount = 0;
            return true;
        }
    });
}

// Turns the gathered values into what is plotted: the values themselves, or one statistic per step
// or subgroup. An empty series is the sign of failure.
bool clsChart::chartDataSet()
{
    return vq::Trap(Label("ChartDataSet"), false, [&] {
        m_series.clear();
        m_profileMode = false;
        const Variant values = DoublesToArray(m_dataValues);
        const long k = m_subGroupSize;
        // A result that is not an array leaves m_series empty, which the final test reports as
        // failure.
        const auto take = [&](const Variant& array) {
            if (array.IsArray())
                m_series = array.Array().Data();
        };
        switch (m_type) {
        case CT_Individuals:
        case CT_Histogram:
        case CT_HistogramHorizontal:
            m_series.assign(m_dataValues.begin(), m_dataValues.end());
            if (m_type != CT_Individuals) {
                double s = 0;
                // Sigma comes from the raw values. A result that is not a number becomes 0, and
                // controlLimitsCalculate then sets no histogram limits.
                m_sigma = NumberOf(STMiscStdDev(values), &s) ? s : 0;
            }
            break;
        case CT_Scatter:
        case CT_Target:
            // The series is filled before the call because the profile case of chartDataSetTS
            // rewrites it in place. If that call fails, the series is emptied again so that the
            // draw is refused.
            m_series.assign(m_dataValues.begin(), m_dataValues.end());
            if (!chartDataSetTS())
                m_series.clear();
            break;
        case CT_MovingRange: take(STMiscStatMovingRanges(values)); break;
        case CT_XBarR:
        case CT_XBarS: take(STMiscStatXBar(values, k, m_groupCount)); break;
        case CT_RChart: take(STMiscStatRanges(values, k, m_groupCount)); break;
        case CT_SChart: take(STMiscStatStdDevGroup(values, k, m_groupCount)); break;
        case CT_Median: take(STMiscStatMedians(values, k, m_groupCount)); break;
        case CT_CumulativeSum: {
            long count = -1;
            take(STMiscStatCumulativeSums(values, k, Variant(), &count, m_csIndividuals));
            break;
        }
        default: break;
        }
        return !m_series.empty();
    });
}

// Decides from the axis type code how a Scatter or Target chart is fed: code 14 plots one series
// of deviations, code 13 plots pairs from two axes of the feature. Other codes, and codes that are
// not numeric, are refused.
bool clsChart::chartDataSetTS()
{
    return vq::Trap(Label("ChartDataSetTS"), false, [&] {
        m_pairValues.clear();
        const long typeCode = m_chartAxis->AxisInfo(11).IsNumeric() ? m_chartAxis->AxisInfo(11).ToLong() : 0;
        if (typeCode == 14) {
            m_profileMode = true;
            double nominal = 0;
            // Profile values become deviations from nominal: 10.02 with nominal 10 is plotted as
            // 0.02. This matches chartOptionsSet, which puts the nominal line at 0 in this mode.
            if (NumberOf(m_chartAxis->AxisInfo(3), &nominal) && nominal != 0)
                for (Variant& v : m_series)
                    v = RoundTo(v.ToDouble() - nominal);
            return true;
        }
        if (typeCode != 13)
            return false;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(m_featID);
        int found = 0;
        for (const QString& id : feature->AxisKeys()) {
            if (id == kProfileWorstCaseAxisID)
                continue;
            const std::shared_ptr<clsAxis> a = feature->Axis(id);
            // The first two axes with type code 3 are taken in key order, and that order decides
            // which coordinate each one supplies.
            if (a->AxisInfo(11).IsNumeric() && a->AxisInfo(11).ToLong() == 3) {
                m_pairAxisIDs[found] = id;
                m_pairAxes[found] = a;
                if (++found == 2)
                    break;
            }
        }
        if (found < 2)
            return false;
        if (!m_actualsIDs.IsArray() || m_actualsIDs.Array().Count() == 0)
            return false;
        // Each id gives one row, even if one or both values are missing. The gap stays Empty, so
        // rows keep the order of the ids.
        for (const Variant& idValue : m_actualsIDs.Array().Data()) {
            std::array<Variant, 2> row;
            for (int c = 0; c < 2; ++c) {
                std::shared_ptr<clsActual> actual = m_pairAxes[c]->Actual(idValue.ToString());
                if (actual)
                    row[static_cast<std::size_t>(c)] = DIACTGet(actual);
            }
            m_pairValues.push_back(row);
        }
        m_axisTitles[1] = m_pairAxes[0]->AxisInfo(2).ToString().toLower() + QStringLiteral(" axis");
        m_axisTitles[2] = m_pairAxes[1]->AxisInfo(2).ToString().toLower() + QStringLiteral(" axis");
        return true;
    });
}

// Prepares the specification lines for the kind at hand. Three cases differ: ordinary charts use
// absolute values, profile charts use deviations, and pair charts store nominals and a tolerance
// in place of lines.
bool clsChart::chartOptionsSet()
{
    return vq::Trap(Label("ChartOptionsSet"), false, [&] {
        // Emptying the slots first keeps values of an earlier draw from showing up for lines that
        // are now switched off or have no value.
        for (int i = 0; i <= 2; ++i)
            m_lineVL[static_cast<std::size_t>(i)] = Variant();
        m_ucl = Variant();
        m_lcl = Variant();
        if (m_type != CT_Scatter && m_type != CT_Target) {
            double nominal = 0;
            if (ControlLineSH(0) && NumberOf(m_chartAxis->AxisInfo(3), &nominal))
                m_lineVL[0] = nominal;
            if (ControlLineSH(1))
                m_lineVL[1] = STColumnStat(m_chartAxis, CS_USL, m_featID, true);
            if (ControlLineSH(2))
                m_lineVL[2] = STColumnStat(m_chartAxis, CS_LSL, m_featID, true);
        } else if (m_profileMode) {
            // Profile charts switch their tolerance lines on themselves, overriding the caller,
            // and the switches stay on after the draw.
            setControlLineSH(1, true);
            setControlLineSH(2, true);
            if (m_type == CT_Target)
                setControlLineSH(0, true);
            double plus = 0, minus = 0;
            m_lineVL[0] = 0.0;
            // Tolerances are used as offsets from the zero line: a plus of 0.1 and a minus of 0.05
            // give lines at 0.1 and -0.05.
            if (NumberOf(m_chartAxis->AxisInfo(4), &plus))
                m_lineVL[1] = plus;
            if (NumberOf(m_chartAxis->AxisInfo(5), &minus))
                m_lineVL[2] = -minus;
        } else {
            for (int c = 0; c < 2; ++c) {
                double nominal = 0;
                m_pairNominals[c] = NumberOf(m_pairAxes[c]->AxisInfo(3), &nominal) ? nominal : 0;
            }
            double plus = 0;
            // Only the plus tolerance is read for pairs; a missing one counts as 0.
            m_pairTolerance = NumberOf(m_chartAxis->AxisInfo(4), &plus) ? plus : 0;
        }
        // The clamps come after the subgroups of this draw were formed with the size as given.
        m_lineWidth = m_imagePrint ? 10 : std::clamp(m_lineWidth, 1L, 4L);
        m_subGroupSize = std::clamp(m_subGroupSize, 2L, 25L);
        return true;
    });
}

bool clsChart::controlLineMeanSet()
{
    return vq::Trap(Label("ControlLineMeanSet"), false, [&] {
        // The mean is that of the plotted series, so an X-bar chart gets the mean of its subgroup
        // means. Pairs have no single series to average and keep the slot Empty.
        m_lineVL[3] = isPair() ? Variant() : STMiscStatMean(Variant(vq::VArray::FromList(m_series)));
        return true;
    });
}

bool clsChart::controlLimitsSet()
{
    return vq::Trap(Label("ControlLimitsSet"), false, [&] {
        if (m_type == CT_Scatter || m_type == CT_Target) {
            m_ucl = Variant();
            m_lcl = Variant();
            return true;
        }
        // Cumulative sums and unknown kinds get no limits, not even fixed ones; both stay Empty
        // from chartOptionsSet.
        if (m_type == CT_CumulativeSum || m_type < 0 || m_type > CT_Target)
            return true;
        bool wantUCL = ControlLineSH(5) || m_forceLimits;
        bool wantLCL = ControlLineSH(6) || m_forceLimits;
        // A fixed limit of the caller is the limit, whether its line is shown or not.
        if (!m_lineVL[5].IsEmpty()) {
            m_ucl = m_lineVL[5];
            wantUCL = false;
        }
        if (!m_lineVL[6].IsEmpty()) {
            m_lcl = m_lineVL[6];
            wantLCL = false;
        }
        // Each side is handled separately: with a fixed upper limit and a wanted lower one, only
        // the lower is calculated.
        if (wantUCL || wantLCL)
            controlLimitsCalculate(wantUCL, wantLCL);
        return true;
    });
}

bool clsChart::controlLimitsCalculate(bool wantUCL, bool wantLCL)
{
    return vq::Trap(Label("ControlLimitsCalculate"), false, [&] {
        const std::vector<double> s = seriesNumbers();
        if (s.empty())
            return false;
        const long k = m_subGroupSize;
        // The number of plotted points serves as the divisor, so the sums of subgroup statistics
        // below become averages.
        const double g = static_cast<double>(s.size());
        const Variant values = DoublesToArray(m_dataValues);
        // centre +/- spread * constant; a missing constant leaves that limit unset.
        const auto setLimits = [&](double centre, double spread, long upperKind, long lowerKind, long n,
                                   bool multiply) {
            // With multiply set, the centre is ignored and the limit is constant times spread. For
            // subgroups of 5, A2 = 0.577, a centre of 10 and a mean range of 0.2 give 10 ± 0.1154,
            // while D4 = 2.114 gives a range limit of 0.4228.
            const Variant cu = STConstant(upperKind, n);
            const Variant cl = STConstant(lowerKind, n);
            if (wantUCL && !cu.IsEmpty())
                m_ucl = multiply ? cu.ToDouble() * spread : centre + spread * cu.ToDouble();
            if (wantLCL && !cl.IsEmpty())
                m_lcl = multiply ? cl.ToDouble() * spread : centre - spread * cl.ToDouble();
        };
        const auto sumOf = [](const Variant& array) {
            double sum = 0;
            for (double v : numbersOf(array))
                sum += v;
            return sum;
        };
        switch (m_type) {
        case CT_Individuals: {
            // One value has no moving range, so there is no spread to build limits from.
            if (s.size() < 2)
                return false;
            const std::vector<double> mr = numbersOf(STMiscStatMovingRanges(values));
            // Each moving range spans two neighbours, hence the constant for n = 2. With E2 =
            // 2.66, a mean of 10 and a mean moving range of 0.1, the limits are 10.266 and 9.734.
            setLimits(mean(m_dataValues), mean(mr), STC_E2, STC_E2, 2, false);
            return true;
        }
        case CT_MovingRange:
            // A moving range chart gets no calculated lower limit. setLimits holds wantLCL by
            // reference, so it must be cleared before the call.
            wantLCL = false;
            setLimits(0, mean(s), STC_D4, STC_D3, 2, true);
            return true;
        case CT_XBarR:
            // The series holds only the subgroup means, so the ranges are computed again from the
            // raw values with the same size and count.
            setLimits(sumOf(STMiscStatXBar(values, k, m_groupCount)) / g,
                      sumOf(STMiscStatRanges(values, k, m_groupCount)) / g, STC_A2, STC_A2, k, false);
            return true;
        case CT_XBarS:
            setLimits(sumOf(STMiscStatXBar(values, k, m_groupCount)) / g,
                      sumOf(STMiscStatStdDevGroup(values, k, m_groupCount)) / g, STC_A3, STC_A3, k, false);
            return true;
        case CT_RChart: setLimits(0, mean(s), STC_D4, STC_D3, k, true); return true;
        case CT_SChart: setLimits(0, mean(s), STC_B4, STC_B3, k, true); return true;
        case CT_Median: {
            double centre = 0;
            // The centre is the mean of the medians, left in slot 3 by controlLineMeanSet, which
            // must therefore have run first.
            if (!NumberOf(m_lineVL[3], &centre))
                return false;
            setLimits(centre, sumOf(STMiscStatRanges(values, k, m_groupCount)) / g, STC_MedianA2, STC_MedianA2,
                      k, false);
            return true;
        }
        case CT_Histogram:
        case CT_HistogramHorizontal: {
            double centre = 0;
            // Written as a negated comparison so that a sigma that is not a number is refused
            // along with 0.
            if (!(m_sigma > 0) || !NumberOf(m_lineVL[3], &centre))
                return false;
            // Histogram limits need no table constant: a centre of 10 and a sigma of 0.02 give
            // 10.06 and 9.94.
            if (wantUCL)
                m_ucl = centre + 3 * m_sigma;
            if (wantLCL)
                m_lcl = centre - 3 * m_sigma;
            return true;
        }
        default: return false;
        }
    });
}

// Last check before painting. The range 0..11 turns away CT_Combo, which is -1, and any kind
// number beyond Target.
bool clsChart::dataPointsMinOK() const
{
    return m_type >= CT_Individuals && m_type <= CT_Target && !m_series.empty();
}
