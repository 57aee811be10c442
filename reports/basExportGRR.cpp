/*
 * Turns the gauge study held by gGRR() into report pages, one per feature and axis pair.
 * EA_DocCreateGRR checks the study and target, loads the page regions and hands a page callback to
 * EADocumentsRun; the callback is EA_DocCreateGRRDraw. That draws header, axis block, table,
 * statistics and footer in this order. The table and statistics blocks share one cached GRRPage,
 * filled by pageRead with the measured values and the figures of GRRStudyCompute, and dropped
 * before and after the page. The texts go through EA_DocCreateGRRFormatValue, which keeps number
 * formats alike across the blocks.
 */
#include "basExportGRR.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basExportAction.h"
#include "basExportDocuments.h"
#include "basExportPages.h"
#include "basExportRecords.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsGRR.h"

#include <array>
#include <cmath>
#include <optional>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

// Runs the body under vq::Trap with false as the fallback result, so a drawing step that fails
// reports false to its caller. The procedure name is added to kLabel to tell the steps apart.
template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

// The blocks, twips from the top of the printable area.
const EABlock kAxisBlock(2210, 570);
// The table block ends where the statistics block begins: 2810 + 5200 = 8010. A change to one
// height or top has to be carried into the next block.
const EABlock kTableBlock(2810, 5200);
const EABlock kStatisticsBlock(8010, 2200);
constexpr double kWidth = 14720;

// A value that is not an array gives an empty list, so callers can loop over the result without
// testing for a missing enumeration.
QStringList textsOf(const vq::Variant& v)
{
    QStringList out;
    if (v.IsArray())
        for (const vq::Variant& x : v.Array().Data())
            out << x.ToString();
    return out;
}

// Empty, unparsable, infinite and NaN values come back as nullopt. Callers can therefore tell a
// missing measurement from a real 0, which must take part in the study.
std::optional<double> number(const vq::Variant& v)
{
    double d = 0;
    if (v.IsEmpty() || !vq::ParseNumber(v.ToString(), &d) || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Carries an absent figure as an empty Variant. EA_DocCreateGRRFormatValue finds no number in it
// and returns its plain text instead of formatting a zero.
vq::Variant figure(const GRRFigure& f) { return f ? vq::Variant(*f) : vq::Variant(); }

// What one page draws: the measured values as the table shows them and the study's figures.
struct GRRPage {
    QString featID, axisID;
    QStringList operators, trials;
    long parts = 0;
    // Indexed by appraiser, trial, part, all from 0. The sizes are fixed, so the counts taken from
    // the study must be cut to the same limits before they are used as indexes.
    std::array<std::array<std::array<vq::Variant, kGRRMaxStudyParts>, kGRRMaxTrials>, kGRRMaxAppraisers> shown;
    GRRStudyValues values;
    GRRStudyFigures figures;
};
// Holds the results of the page being drawn, shared by the table and statistics blocks. The key is
// only the feature and axis ID, so a change in the measured data does not renew it;
// EA_DocCreateGRRDraw must reset it.
std::optional<GRRPage>& pageResults()
{
    static std::optional<GRRPage> page;
    return page;
}

// Collects the values first and computes the figures last. Without a study only the two IDs are
// set and nothing is computed; without an axis the counts stand but the cells stay empty.
GRRPage pageRead(const QString& featID, const QString& axisID)
{
    GRRPage page;
    page.featID = featID;
    page.axisID = axisID;
    const std::shared_ptr<clsGRR>& study = gGRR();
    const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
    if (!study)
        return page;
    // Surplus operators and trials are dropped here, the first ones kept. The drawing code indexes
    // kTrialLeft with these counts, so the limits must also stay within its 3 by 3 entries.
    page.operators = textsOf(study->SelectionOP()).mid(0, kGRRMaxAppraisers);
    page.trials = textsOf(study->SelectionTR()).mid(0, kGRRMaxTrials);
    page.parts = std::clamp<long>(study->SelectionSM(), 0, kGRRMaxStudyParts);
    GRRStudyValues& v = page.values;
    v.appraisers = int(page.operators.size());
    v.trials = int(page.trials.size());
    v.parts = int(page.parts);
    if (axis) {
        // A tolerance that is missing or not a number counts as 0.
        v.upperTolerance = number(axis->AxisInfo(4)).value_or(0);
        v.lowerTolerance = number(axis->AxisInfo(5)).value_or(0);
    }
    for (int a = 0; a < v.appraisers; ++a) {
        const std::shared_ptr<clsGRROP> op = study->OP(page.operators[a]);
        for (int t = 0; t < v.trials; ++t) {
            // An operator or trial not found in the study yields an empty sample list, which
            // leaves its cells blank and does not end the read.
            const std::shared_ptr<clsGRRTR> trial = op ? op->TR(page.trials[t]) : nullptr;
            const QStringList samples = trial ? textsOf(trial->SMEnum()) : QStringList();
            // Parts are matched by position: index p is the p-th sample of the trial, whatever its
            // ID. With 10 parts and a trial of 8 samples, the last two cells of that trial stay
            // empty.
            for (int p = 0; p < v.parts && p < samples.size(); ++p) {
                std::shared_ptr<clsActual> actual;
                // The measured value itself: the study is about the gauge, not the bonus.
                const vq::Variant value = axis ? DIACTGet(actual, axis, samples[p], true) : vq::Variant();
                // The value is kept as it was read, so text that is no number still appears in the
                // table. Only real numbers are copied into the study values below.
                page.shown[std::size_t(a)][std::size_t(t)][std::size_t(p)] = value;
                if (const auto d = number(value))
                    v.value[std::size_t(a)][std::size_t(t)][std::size_t(p)] = *d;
            }
        }
    }
    // Has to follow the loops, because the figures are derived from the counts, tolerances and
    // values gathered above.
    page.figures = GRRStudyCompute(v);
    return page;
}

// The page's results, read once per page by whichever block comes first.
const GRRPage& page(const QString& featID, const QString& axisID)
{
    // The returned reference points into the cache. It is good only until the cache is reset or a
    // call for another feature or axis replaces the page.
    std::optional<GRRPage>& results = pageResults();
    if (!results || results->featID != featID || results->axisID != axisID)
        results = pageRead(featID, axisID);
    return *results;
}

} // namespace

GRRStudyValues EA_DocCreateGRRValues(const QString& featID, const QString& axisID)
{
    // Reads afresh instead of using the page cache, so a caller outside the page drawing neither
    // sees nor disturbs the cached results.
    return pageRead(featID, axisID).values;
}

QString EA_DocCreateGRRFormatValue(const QString& featID, const QString& axisID, const vq::Variant& value,
                                   long statID, bool asPercent)
{
    // If formatting fails, the fallback is the value's own plain text, so the cell still shows
    // something.
    return vq::Trap(kLabel + QStringLiteral("EA_DocCreateGRRFormatValue"), value.ToString(), [&]() -> QString {
        const std::optional<double> d = number(value);
        if (!d)
            return value.ToString();
        // Takes precedence over statID. The value must already be in percent, as nothing is
        // multiplied for display: 12.346 becomes 1234.6, rounds to 1235 and is formatted as 12.35,
        // while a fraction of 0.12 would read as 0.12 percent.
        if (asPercent) {
            const double rounded = std::round(*d * 100.0) / 100.0;
            return DIDTValueFormat(vq::Variant(rounded), true, false, QStringLiteral("0.00"), false).ToString() +
                   u'%';
        }
        // Measured values take their decimal places from the axis, so the table agrees with the
        // axis's own precision.
        if (statID == -1) {
            const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
            return DIDTValueFormat(value, true, false, DIDTValueDPString(axis.get()), false).ToString();
        }
        return DIDTCSFormat(vq::Variant(*d), statID).ToString();
    });
}

// Fills two parallel lists in which equal indexes form one page. A feature F1 with axes X and Y
// and a feature F2 with Z give F1, F1, F2 and X, Y, Z. Both lists are emptied first, so they hold
// no old entries when there is no study.
bool EA_DocCreateGRRSelectionInfo(QStringList& featIDs, QStringList& axisIDs)
{
    return trap("EA_DocCreateGRRSelectionInfo", [&] {
        featIDs.clear();
        axisIDs.clear();
        const std::shared_ptr<clsGRR>& study = gGRR();
        if (!study)
            return false;
        for (const QString& featID : textsOf(study->FeatEnum()))
            for (const QString& axisID : textsOf(study->AXEnum(featID))) {
                featIDs << featID;
                axisIDs << axisID;
            }
        return true;
    });
}

// A missing feature also gives false, not just a missing axis, and texts is then left as the
// caller passed it.
bool EA_DocCreateGRRAxisTexts(const QString& featID, const QString& axisID, EAAxisInfoTexts& texts)
{
    return trap("EA_DocCreateGRRAxisTexts", [&] {
        const std::shared_ptr<clsFeature> feature = EAFeature(featID);
        const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
        if (!feature || !axis)
            return false;
        const auto format = [&](const vq::Variant& v, long id) {
            return EA_DocCreateGRRFormatValue(featID, axisID, v, id, false);
        };
        QString first;
        // The order of the braces follows the struct: labels, values, then the GD&T text. Label
        // and value with the same row and column belong together. Nominal and tolerances use the
        // axis's decimals through ID -1, the spec limits the format of their own statistic.
        texts = EAAxisInfoTexts{
            {{"Characteristic:", "Nominal:", ""}, {"Feature:", "Upper Tolerance:", "Upper Spec Limit:"},
             {"Axis:", "Lower Tolerance:", "Lower Spec Limit:"}},
            {{DIMXFeatGetCHFTName(featID, false, QString(), first), format(axis->AxisInfo(3), -1), ""},
             {feature->FeatureInfo(2).ToString(), format(axis->AxisInfo(4), -1),
              format(STColumnStat(axis, CS_USL, featID), CS_USL)},
             {axis->AxisInfo(2).ToString(), format(axis->AxisInfo(5), -1),
              format(STColumnStat(axis, CS_LSL, featID), CS_LSL)}},
            axis->AxisInfo(15).ToString()};
        if (!texts.gdt.isEmpty())
            DIDTValueFormatEuropeanGDT(texts.gdt);
        return true;
    });
}

bool EA_DocCreateGRRDrawAXInfo(const QString& featID, const QString& axisID)
{
    return trap("EA_DocCreateGRRDrawAXInfo", [&] {
        const EABlock& b = kAxisBlock;
        EAAxisInfoTexts t;
        if (!EA_DocCreateGRRAxisTexts(featID, axisID, t))
            return false;
        b.Frame(0, 0, kWidth, 570);
        // Three rows of 190 fill the 570 of the block; the text starts 30 below each row's top, at
        // 30, 220 and 410.
        for (int r = 0; r < 3; ++r) {
            const double y = 190.0 * r + 30;
            b.Text(20, y, 1300, 150, 0, 6, t.label[r][0]);
            b.Text(1320, y, 8360, 150, 0, 6, t.value[r][0]);
            b.Text(9720, y, 1300, 150, 0, 6, t.label[r][1]);
            b.Text(11020, y, 1170, 150, 0, 6, t.value[r][1]);
            // The first row has no third label, so its space takes the GD&T text. The two
            // full-height dividers are drawn in this pass only, while the later rows draw the rule
            // above themselves at 190 and 380.
            if (r == 0) {
                if (!t.gdt.isEmpty())
                    b.Text(12230, y, 2470, 150, 0, 6, t.gdt, QStringLiteral("VQGDT"));
                b.Line(9700, 0, 9700, 570);
                b.Line(12210, 0, 12210, 570);
            } else {
                b.Text(12230, y, 1300, 150, 0, 6, t.label[r][2]);
                b.Text(13530, y, 1170, 150, 0, 6, t.value[r][2]);
                b.Line(0, 190.0 * r, kWidth, 190.0 * r);
            }
        }
        return true;
    });
}

namespace {

// Left edges of the trial columns, by appraiser and then trial. They must agree with the verticals
// in tableFrame: each text starts 20 or 30 to the right of its line, as 970 does after 940.
constexpr double kTrialLeft[3][3] = {{970, 1810, 2660}, {5230, 6080, 6930}, {9500, 10350, 11200}};
constexpr double kRangeLeft[3] = {3510, 7780, 12050};
constexpr double kAverageLeft[3] = {4360, 8630, 12900};
constexpr double kPartAverageLeft = 13770;
const char* const kOperatorLetter[3] = {"(A) ", "(B) ", "(C) "};
const char* const kLetter[3] = {"A", "B", "C"};

// Draws the whole grid for three appraisers, however many the study has. The fills come before the
// lines, since later painting on a PDF page covers what lies beneath.
void tableFrame(const EABlock& b)
{
    b.Fill(0, 50, kWidth, 800, kEALightBlue);
    b.Fill(0, 50, 940, 4440, kEALightBlue);
    for (double left : {940.0, 5210.0, 9480.0})
        b.Fill(left, 870, 2550, 3000, kEALightGrey);
    b.Line(0, 50, kWidth, 50, 2);
    b.Line(0, 4490, kWidth, 4490, 2);
    b.Line(0, 50, 0, 4490, 2);
    b.Line(kWidth, 50, kWidth, 4490, 2);
    struct Vertical {
        double x, y1, y2;
        long width;
    };
    // Lines ending at 4490 stop at the foot of the averages row. Those reaching 4790 or 5090 go on
    // to form the sides of the small R bar and X-bar boxes. Neighbours such as 5190 and 5210 make
    // the double line between two appraisers.
    const Vertical verticals[] = {{940, 50, 4490, 2},    {1790, 450, 4490, 1},  {2640, 450, 4790, 1},
                                  {3490, 450, 4490, 1},  {4340, 450, 4490, 1},  {5190, 50, 5090, 1},
                                  {5210, 50, 4490, 1},   {6060, 450, 4490, 1},  {6910, 450, 4790, 1},
                                  {7760, 450, 4490, 1},  {8610, 450, 4490, 1},  {9460, 50, 5090, 1},
                                  {9480, 50, 4490, 1},   {10330, 450, 4490, 1}, {11180, 450, 4790, 1},
                                  {12030, 450, 4490, 1}, {12880, 450, 4490, 1}, {13730, 50, 4490, 2}};
    for (const Vertical& v : verticals)
        b.Line(v.x, v.y1, v.x, v.y2, v.width);
}

} // namespace

// Fills the grid from the cached page: captions, one row per part, totals and averages, then the
// boxes under the table. An appraiser or trial that was not studied leaves its columns blank.
bool EA_DocCreateGRRDrawSMInfo(const QString& featID, const QString& axisID)
{
    return trap("EA_DocCreateGRRDrawSMInfo", [&] {
        const EABlock& b = kTableBlock;
        const GRRPage& pg = page(featID, axisID);
        const GRRStudyFigures& f = pg.figures;
        const int appraisers = int(pg.operators.size());
        const int trials = int(pg.trials.size());
        const auto format = [&](const vq::Variant& v, long id) {
            return EA_DocCreateGRRFormatValue(featID, axisID, v, id, false);
        };
        const auto mean = [&](const GRRFigure& x) { return format(figure(x), CS_Mean); };

        // The frame must come first, because its coloured fills would otherwise cover the
        // captions.
        tableFrame(b);
        b.Text(40, 90, 860, 740, 2, 10, EAReportItemTitle(1, "Sample"));
        b.Text(kPartAverageLeft, 90, 910, 740, 2, 10, QStringLiteral("Part Avg"));
        QString opCaption = EAReportItemTitle(15, "Inspected By");
        // Trailing spaces go before the colon test, so the caption ends in exactly one colon next
        // to the text: "Inspected By " becomes "Inspected By:", and "Inspected By:" stays
        // unchanged.
        while (opCaption.endsWith(u' '))
            opCaption.chop(1);
        if (!opCaption.endsWith(u':'))
            opCaption += u':';
        const double opWidth[3] = {4200, 4210, 4200};
        for (int a = 0; a < appraisers; ++a)
            b.Text(kTrialLeft[a][0], 90, opWidth[a], 340, 2, 10,
                   QLatin1String(kOperatorLetter[a]) + opCaption + u' ' + pg.operators[a]);
        b.Line(940, 450, 13740, 450);
        b.Line(0, 850, kWidth, 850);
        const QString trialCaption = EAReportItemTitle(28, "Trial");
        for (int a = 0; a < appraisers; ++a) {
            for (int t = 0; t < trials; ++t)
                b.Text(kTrialLeft[a][t], 480, 810, 350, 2, 10, trialCaption + u' ' + pg.trials[t]);
            b.Text(kRangeLeft[a], 480, 810, 350, 2, 10, QStringLiteral("Range"));
            b.Text(kAverageLeft[a], 480, 810, 350, 2, 10, QStringLiteral("Average"));
        }
        b.Line(0, 870, kWidth, 870);

        // Row numbers count from 1, the arrays from 0. Row 3 has its top at 870 + 600 = 1470, its
        // text at 1500 and reads index 2. Rows beyond the studied parts still get their rule but
        // no text.
        for (int k = 1; k <= kGRRMaxStudyParts; ++k) {
            const double rowTop = 870.0 + 300.0 * (k - 1);
            const double y = rowTop + 30;
            const auto P = std::size_t(k - 1);
            if (k <= pg.parts && appraisers > 0) {
                b.Text(40, y, 860, 250, 2, 8, QString::number(k));
                for (int a = 0; a < appraisers; ++a) {
                    const auto A = std::size_t(a);
                    for (int t = 0; t < trials; ++t)
                        b.Text(kTrialLeft[a][t], y, 810, 250, 1, 6, format(pg.shown[A][std::size_t(t)][P], -1));
                    // The per-part figures are indexed part first, then appraiser, the reverse of
                    // the measured values in shown and the trial sums below.
                    b.Text(kRangeLeft[a], y, 810, 250, 1, 6, format(figure(f.partRange[P][A]), CS_Range));
                    b.Text(kAverageLeft[a], y, 810, 250, 1, 6, mean(f.partAppraiserAverage[P][A]));
                }
                b.Text(kPartAverageLeft, y, 910, 250, 1, 6, mean(f.partAverage[P]));
            }
            b.Line(0, rowTop + 300, kWidth, rowTop + 300);
        }
        b.Line(0, 3890, kWidth, 3890);
        b.Line(0, 4190, kWidth, 4190);

        // Totals and averages.
        for (int row = 0; row < 2; ++row) {
            // The same columns are printed twice, first with the sums and then with the means. R
            // bar therefore stands under the Range column and X-bar under the Average column.
            const double y = row == 0 ? 3920 : 4220;
            const bool sums = row == 0;
            b.Text(40, y, 860, 250, 1, 8, sums ? QStringLiteral("Totals:") : QStringLiteral("Averages:"));
            for (int a = 0; a < appraisers; ++a) {
                const auto A = std::size_t(a);
                for (int t = 0; t < trials; ++t)
                    b.Text(kTrialLeft[a][t], y, 810, 250, 1, 6,
                           mean(sums ? f.trialSum[A][std::size_t(t)] : f.trialAverage[A][std::size_t(t)]));
                b.Text(kRangeLeft[a], y, 810, 250, 1, 6, mean(sums ? f.rangeSum[A] : f.rBar[A]));
                b.Text(kAverageLeft[a], y, 810, 250, 1, 6, mean(sums ? f.averageSum[A] : f.xBar[A]));
            }
            b.Text(kPartAverageLeft, y, 910, 250, 1, 6, mean(sums ? f.partAverageSum : f.partAverageMean));
        }

        // These lines close the boxes below the table, matching the verticals of tableFrame that
        // run past 4490.
        b.Line(13730, 4490, 13730, 5090);
        b.Line(kWidth, 4490, kWidth, 4790);
        for (const auto& [x1, x2] : {std::pair{2640.0, 5190.0}, {6910.0, 9460.0}, {11180.0, 14730.0}})
            b.Line(x1, 4790, x2, 4790);
        for (double x : {3490.0, 7760.0, 12030.0})
            b.Line(x, 4790, x, 5090);
        for (const auto& [x1, x2] : {std::pair{3490.0, 5190.0}, {7760.0, 9460.0}, {12030.0, 13730.0}})
            b.Line(x1, 5090, x2, 5090);
        for (int a = 0; a < appraisers; ++a) {
            const auto A = std::size_t(a);
            b.Text(kTrialLeft[a][2], 4520, 810, 260, 1, 6, QStringLiteral("R bar %1:").arg(QLatin1String(kLetter[a])));
            // The width of 1660 spans the Range and Average columns together: 3510 + 1660 = 5170,
            // which is also the right edge of 4360 + 810.
            b.Text(kRangeLeft[a], 4520, 1660, 260, 1, 6, mean(f.rBar[A]));
            b.Text(kRangeLeft[a], 4820, 810, 260, 1, 6, QStringLiteral("X-bar %1:").arg(QLatin1String(kLetter[a])));
            b.Text(kAverageLeft[a], 4820, 810, 260, 1, 6, mean(f.xBar[A]));
        }
        // rp is a plain number without an empty state, so the test keeps a meaningless figure off
        // a page that has no appraisers or parts.
        if (appraisers > 0 && pg.parts > 0)
            b.Text(kPartAverageLeft, 4520, 910, 260, 1, 6, format(vq::Variant(f.rp), CS_Range));
        return true;
    });
}

bool EA_DocCreateGRRDrawSTInfo(const QString& featID, const QString& axisID)
{
    return trap("EA_DocCreateGRRDrawSTInfo", [&] {
        const EABlock& b = kStatisticsBlock;
        const GRRPage& pg = page(featID, axisID);
        const GRRStudyFigures& f = pg.figures;
        // stat takes a plain number and formats whatever it is given; percent takes a figure that
        // may be absent and then leaves the cell blank.
        const auto stat = [&](double x) { return EA_DocCreateGRRFormatValue(featID, axisID, vq::Variant(x), CS_Mean, false); };
        const auto percent = [&](const GRRFigure& x) {
            return x ? EA_DocCreateGRRFormatValue(featID, axisID, vq::Variant(*x), CS_Mean, true) : QString();
        };

        b.Fill(0, 50, 5180, 350, kEALightBlue);
        b.Fill(6070, 50, 8650, 350, kEALightBlue);
        // Draws the four edges of both panels, the left one from 0 to 5180 and the right one from
        // 6070 to the full width.
        for (const auto& [x1, x2] : {std::pair{0.0, 5180.0}, {6070.0, kWidth}}) {
            b.Line(x1, 50, x2, 50, 2);
            b.Line(x1, 2200, x2, 2200, 2);
            b.Line(x1, 50, x1, 2200, 2);
            b.Line(x2, 50, x2, 2200, 2);
        }
        b.Line(1730, 400, 1730, 2200);
        b.Line(3450, 400, 3450, 2200);
        b.Line(11200, 50, 11200, 2200, 2);
        // Stops at 1590, just above the last two rows, which have no tolerance percentage. The
        // divider at 11200 runs to the bottom because the ndc cell needs it.
        b.Line(12960, 50, 12960, 1590, 2);

        b.Text(30, 80, 5120, 290, 2, 10, QStringLiteral("Statistics"));
        b.Line(0, 400, 5180, 400, 2);
        struct Cell {
            QString label, value;
        };
        // Rows by columns, each cell a label and its value. Empty braces give a blank cell, so the
        // loop below needs no special case for the shorter columns.
        const Cell left[6][3] = {
            {{"Avg. R-bar:", stat(f.rDoubleBar)}, {"D4:", stat(f.d4)}, {"Inspectors:", QString::number(pg.operators.size())}},
            {{"Rp:", stat(f.rp)}, {"K1:", stat(f.k1)}, {"Trials:", QString::number(pg.trials.size())}},
            {{"X-bar (max):", stat(f.xBarMax)}, {"K2:", stat(f.k2)}, {"Samples:", QString::number(pg.parts)}},
            {{"X-bar (min):", stat(f.xBarMin)}, {"K3:", stat(f.k3)}, {}},
            {{"X-bar (diff):", stat(f.xBarDiff)}, {}, {}},
            {{"UCL (range)", stat(f.uclRange)}, {}, {}},
        };
        // Every value starts 875 to the right of its label, for example 30 and 905; the six rows
        // start at 430 and end with 1930.
        const double labelLeft[3] = {30, 1750, 3470}, valueLeft[3] = {905, 2625, 4345};
        for (int j = 0; j < 6; ++j)
            for (int c = 0; c < 3; ++c) {
                const double y = 430.0 + 300.0 * j;
                b.Text(labelLeft[c], y, 805, 250, 0, 6, left[j][c].label);
                b.Text(valueLeft[c], y, 805, 250, 1, 6, left[j][c].value);
            }

        b.Text(6100, 80, 5070, 290, 2, 10, QStringLiteral("Measurement Unit Analysis"));
        b.Text(11230, 80, 1700, 290, 2, 10, QStringLiteral("% TV Analysis"));
        b.Text(12990, 80, 1700, 290, 2, 10, QStringLiteral("% Tol Analysis"));
        b.Line(6070, 400, kWidth, 400, 2);
        // The rules lie 30 above the text of rows two to six, so this spacing and the 300 step of
        // the loop below must change together.
        for (double y : {700.0, 1000.0, 1300.0, 1600.0, 1900.0})
            b.Line(6070, y, kWidth, y);
        using C = GRRStudyFigures;
        // The EV, AV, PV and GRR constants index both percentage arrays, one relative to total
        // variation and one to tolerance. ndc can be absent and then shows as blank.
        const Cell right[6][3] = {
            {{"Repeatability - Equipment Variation (EV):", stat(f.ev)}, {"% EV:", percent(f.percentOfTV[C::EV])},
             {"% EV:", percent(f.percentOfTolerance[C::EV])}},
            {{"Reproducibility - Appraiser Variation (AV):", stat(f.av)}, {"% AV:", percent(f.percentOfTV[C::AV])},
             {"% AV:", percent(f.percentOfTolerance[C::AV])}},
            {{"Part Variation (PV):", stat(f.pv)}, {"% PV:", percent(f.percentOfTV[C::PV])},
             {"% PV:", percent(f.percentOfTolerance[C::PV])}},
            {{"Repeatability and Reproducibility (GRR):", stat(f.grr)}, {"% GRR:", percent(f.percentOfTV[C::GRR])},
             {"% GRR:", percent(f.percentOfTolerance[C::GRR])}},
            {{"Total Variation (TV):", stat(f.tv)}, {}, {}},
            {{"Tolerance Width (Tol):", stat(f.tolerance)}, {"ndc:", f.ndc ? QString::number(*f.ndc) : QString()}, {}},
        };
        const double rLabelLeft[3] = {6100, 11230, 12990}, rValueLeft[3] = {8665, 12110, 13870};
        const double rWidth[3] = {2505, 820, 820};
        for (int k = 0; k < 6; ++k)
            for (int c = 0; c < 3; ++c) {
                const double y = 430.0 + 300.0 * k;
                b.Text(rLabelLeft[c], y, rWidth[c], 250, 1, 6, right[k][c].label);
                b.Text(rValueLeft[c], y, rWidth[c], 250, 1, 6, right[k][c].value);
            }
        return true;
    });
}

// The results of the three blocks are not looked at, so a block that fails still lets the page get
// its footer. Header, footer and credit line do decide the return value.
bool EA_DocCreateGRRDraw(const QString& featID, const QString& axisID)
{
    const bool drawn = trap("EA_DocCreateGRRDraw", [&] {
        // Clears what an earlier page may have left, since the same feature and axis would
        // otherwise show old values.
        pageResults().reset();
        // An axis that has gone from the data since the study was made has nothing to show.
        if (!EAAxis(featID, axisID))
            return false;
        if (!EA_DocPageHeader(false, false))
            return false;
        EA_DocCreateGRRDrawAXInfo(featID, axisID);
        EA_DocCreateGRRDrawSMInfo(featID, axisID);
        EA_DocCreateGRRDrawSTInfo(featID, axisID);
        return EA_DocPageFooter(false, false) && EA_DocPageVelquor();
    });
    // Stands outside the trapped body so that the cache is also dropped when drawing ended early
    // or failed.
    pageResults().reset();
    return drawn;
}

// Stops with false before the document loop is started if the study, the target or the page
// regions are missing. The order matters: the loop needs the folder and name, and the pages need
// the loaded regions.
bool EA_DocCreateGRR(const QString& fileName)
{
    return trap("EA_DocCreateGRR", [&] {
        EAExportRun& run = EARun();
        if (!gGRR())
            return false;
        EADocumentLoop loop;
        loop.TypedName = fileName;
        if (!EADocumentTarget(run.FormType == 10, fileName, loop.Folder, loop.Name))
            return false;
        QStringList featIDs, axisIDs;
        EA_DocCreateGRRSelectionInfo(featIDs, axisIDs);
        run.JpgResolution = 75;
        if (!EA_DocFDLoad(QString())) {
            EA_EXErrorMsg(QStringLiteral("Gauge R & R"), QStringLiteral("Could not load form."));
            return false;
        }
        loop.OnePerDocument = INIValueGet(116).ToDouble() == 1;
        loop.FeatIDs = featIDs;
        loop.AxisIDs = axisIDs;
        // One page per pair; this count is the upper limit of the page number passed to the
        // callback, so it must equal the length of both lists.
        loop.Count = long(featIDs.size());
        loop.SharedName = QStringLiteral("GRR");
        // A header may show "Page n of m", written once the document's pages are known.
        loop.PageNumbers = true;
        // Pages are numbered from 1, the lists from 0: page 1 draws entry 0. The callback refers
        // to the local lists, so it may only be used while this function is running.
        loop.Page = [&](long j) { return EA_DocCreateGRRDraw(featIDs[j - 1], axisIDs[j - 1]); };
        return EADocumentsRun(loop);
    });
}
