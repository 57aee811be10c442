/*
 * Lays out a page for one axis with an information block, two line charts and a box chart with
 * their statistics, followed on request by pages listing the sample values. EA_DocCreateCC
 * collects the selected axes into an EADocumentLoop, whose page callback runs EA_DocCreateCCDraw
 * for each. The blocks are placed in twips from the printable top through EABlock, while the chart
 * images need points, so the code converts by 20. The page regions must be loaded before drawing,
 * because the footer's height limits both the box chart and the value table.
 */
#include "basExportCombo.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basExportAction.h"
#include "basExportCharts.h"
#include "basExportDocuments.h"
#include "basExportGRR.h"
#include "basExportPages.h"
#include "basExportRecords.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsControl.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPDFEngine.h"
#include "clsSample.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

// Block measures in twips. The three line and box chart blocks follow from them: tops at 2880,
// 6430 and 9980.
constexpr double kWidth = 11320;
constexpr double kAxisTop = 2210, kAxisHeight = 570;
constexpr double kChartTop = 2880, kLineHeight = 3550, kBoxHeight = 4400;
constexpr double kFooterGap = 100;

// Where the footer of the page begins (twips from the printable top).
double footerTop()
{
    // PrintableHeight is in points and the region height in twips, hence the factor of 20 before
    // subtracting.
    const EAExportRun& run = EARun();
    return run.PrintableHeight * 20 - run.Regions[1].height;
}

// The three chart blocks one below the other, the box chart ending above the footer.
EABlock chartBlock(int chart)
{
    if (chart < 2)
        return EABlock(kChartTop + kLineHeight * chart, kLineHeight);
    // The box chart takes up to 4400 twips but gives way to a tall footer: with the footer at
    // 14000 it gets 14000 - 100 - 9980 = 3920. The floor of 600 keeps the block drawable when
    // hardly any room is left.
    const double top = kChartTop + 2 * kLineHeight;
    return EABlock(top, std::max(600.0, std::min(kBoxHeight, footerTop() - kFooterGap - top)));
}

// Left edge of the statistics column(s) of a chart.
std::vector<double> statisticsLefts(int chart) { return chart < 2 ? std::vector{9120.0} : std::vector{6290.0, 8640.0}; }

// The column statistics each chart lists beside it.
const std::vector<std::vector<long>>& statisticsOf(int chart)
{
    // The outer list is one entry per statistics column and must be as long as the list from
    // statisticsLefts, which statisticsColumn uses to index it: one column for the line charts,
    // two for the box chart.
    static const std::vector<std::vector<long>> upper = {
        {CS_SampleSize, CS_Mean, CS_Min, CS_Max, CS_Range, CS_StdDev, CS_SigmaHat, CS_USL, CS_LSL}};
    static const std::vector<std::vector<long>> lower = {
        {CS_OK, CS_Reject, CS_PercentOK, CS_PercentReject, CS_OutBy, CS_MeanDev, CS_MaxDev, CS_Median}};
    static const std::vector<std::vector<long>> box = {{CS_Cp, CS_Cpk, CS_CPU, CS_CPL, CS_CR},
                                                       {CS_Pp, CS_Ppk, CS_PPU, CS_PPL, CS_PR, CS_ZMin}};
    return chart == 0 ? upper : chart == 1 ? lower : box;
}

QString statisticTitle(long id)
{
    // Without a grid title the fourth comma-separated part of setting 59 is used, so "a,b,c,d"
    // gives "d".
    const QString title = CHGridColumnTitle(id).trimmed();
    return title.isEmpty() ? INIValueGet(59, id).ToString().section(u',', 3, 3) : title;
}

vq::Variant sampleSelection()
{
    // The statistics get true in place of an Empty list when no sample range applies, unlike the
    // chart drawing, which takes the Empty value itself.
    const vq::Variant list = EAExportSampleList();
    return list.IsArray() ? list : vq::Variant(true);
}

void statisticsColumn(const EABlock& b, int chart, const QString& featID, const QString& axisID)
{
    const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
    const std::vector<double> lefts = statisticsLefts(chart);
    const std::vector<std::vector<long>>& columns = statisticsOf(chart);
    const vq::Variant samples = sampleSelection();
    for (std::size_t c = 0; c < lefts.size(); ++c) {
        const double left = lefts[c];
        // A column ends where the next begins, the last at the block's right edge: for the box
        // chart 6290 to 8640 and 8640 to 11320.
        const double right = c + 1 < lefts.size() ? lefts[c + 1] : kWidth;
        b.Line(left, 300, left, b.Height());
        for (std::size_t r = 0; r < columns[c].size(); ++r) {
            const long id = columns[c][r];
            // Rows start below the 300 twip title bar. The longest list has nine entries, so its
            // last row starts at 380 + 8 * 230 = 2220, well inside a line chart block of 3550.
            const double y = 380 + 230.0 * double(r);
            const QString value = DIDTCSFormat(STColumnStat(axis, id, featID, samples), id).ToString();
            b.Text(left + 60, y, (right - left) / 2, 200, 0, 7, statisticTitle(id) + u':');
            b.Text(left + (right - left) / 2, y, (right - left) / 2 - 60, 200, 1, 7, value);
        }
    }
}

} // namespace

long EAComboChartType(int chart) { return INIValueGet(273, chart).ToLong(); }

bool EA_DocCreateCCDrawAXInfo(const QString& featID, const QString& axisID)
{
    return trap("EA_DocCreateCCDrawAXInfo", [&] {
        const EABlock b(kAxisTop, kAxisHeight);
        EAAxisInfoTexts t;
        // The texts come from the GRR report's function, so a change there shows up in this block
        // as well. Nothing has been drawn yet when it fails.
        if (!EA_DocCreateGRRAxisTexts(featID, axisID, t))
            return false;
        // Three label and value columns; each value column ends at 5660, 8490 and 11320.
        const double labelLeft[3] = {20, 5680, 8510}, labelWidth[3] = {1300, 1480, 1480};
        const double valueLeft[3] = {1320, 7160, 9990}, valueRight[3] = {5640, 8470, 11300};
        b.Frame(0, 0, kWidth, kAxisHeight);
        // Three rows of 190 twips make up exactly the block height of 570; the row lines fall at
        // 190 and 380.
        for (int r = 0; r < 3; ++r) {
            const double y = 190.0 * r + 30;
            for (int c = 0; c < 3; ++c) {
                b.Text(labelLeft[c], y, labelWidth[c], 150, 0, 6, t.label[r][c]);
                b.Text(valueLeft[c], y, valueRight[c] - valueLeft[c], 150, 0, 6, t.value[r][c]);
            }
            if (r > 0)
                b.Line(0, 190.0 * r, kWidth, 190.0 * r);
        }
        // This text runs across both the label and the value column of the third group, from 8510
        // to 11300 in the first row.
        if (!t.gdt.isEmpty())
            b.Text(labelLeft[2], 30, kWidth - labelLeft[2] - 20, 150, 0, 6, t.gdt, QStringLiteral("VQGDT"));
        b.Line(5660, 0, 5660, kAxisHeight);
        b.Line(8490, 0, 8490, kAxisHeight);
        return true;
    });
}

bool EA_DocCreateCCDrawChart(const QString& featID, const QString& axisID, int chart, long chartType)
{
    return trap("EA_DocCreateCCDrawChart", [&] {
        const EAExportRun& run = EARun();
        // The frame and title bar are drawn before the chart is tried, so they are on the page
        // whether or not it succeeds.
        const EABlock b = chartBlock(chart);
        const bool box = chart == 2;
        const double barWidth = box ? 8490 : kWidth;
        b.Fill(0, 0, barWidth, 300, kEALightBlue);
        b.Text(box ? 6490 : 9320, 10, 1800, 300, 1, 8, QStringLiteral("Chart Statistics"));
        b.Frame(0, 0, kWidth, b.Height());
        b.Line(0, 300, kWidth, 300);
        // The chart fills its block up to the statistics column.
        const double chartWidth = statisticsLefts(chart).front() / 20.0 - 2;
        // From here on the measures are points on the page, with the margins added. For the first
        // chart the image starts (2880 + 300) / 20 + 1 = 160 points below the top margin; the
        // small offsets keep the frame lines uncovered.
        const double x = run.LeftMargin + 1;
        const double y = run.TopMargin + (b.Top() + 300) / 20.0 + 1;
        const double height = (b.Height() - 300) / 20.0 - 3;
        // Scales the full-width picture to this chart's share of the page, so a narrower chart
        // keeps the same pixel density.
        const double pixelsWide = EAChartPixelsWide() * chartWidth / run.PrintableWidth;
        if (EAChartImageDraw(chartType, featID, axisID, QString(), QString(), EAExportSampleList(), x, y, chartWidth,
                             height, pixelsWide)) {
            // The statistics are listed only beside a chart that was drawn.
            statisticsColumn(b, chart, featID, axisID);
            return true;
        }
        // The record is a plain text element whose colour entry is replaced by light grey. The
        // result is still true, as the placeholder counts as a finished block.
        QStringList placeholder = EARecordText(100, b.Height() - 300, chartWidth * 20 - 100, 300, 20, 10);
        placeholder[cnForeColor] = QString::number(0xC0C0C0);
        b.Draw(placeholder, QStringLiteral("Selected Chart Not Available"));
        return true;
    });
}

bool EA_DocCreateCCDataPages(const QString& featID, const QString& axisID)
{
    return trap("EA_DocCreateCCDataPages", [&] {
        const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
        if (!axis)
            return false;
        QStringList samples;
        const vq::Variant list = EAExportSampleList();
        // Without a sample range the ids come from the data matrix. If that yields no array
        // either, the list stays empty, no page is started and the result is true.
        const vq::Variant ids = list.IsArray() ? list : gDataMatrix->SampleEnum(false);
        if (ids.IsArray())
            for (const vq::Variant& id : ids.Array().Data())
                samples << id.ToString();
        const double groupWidth = kWidth / 2, rowHeight = 230;
        // Positions within one half of the page. The five widths add up to 5660, the width of a
        // half.
        const double columnLeft[5] = {0, 500, 2500, 3550, 4600};
        const double columnWidth[5] = {500, 2000, 1050, 1050, 1060};
        const QString headings[5] = {"No.", EAReportItemTitle(1, "Sample"), "Value", "Deviation", "OK / Reject"};
        // Shared by both halves and by successive pages, so numbering and sample order run on
        // without a gap.
        qsizetype next = 0;
        while (next < samples.size()) {
            if (!EA_DocPageInitialize(true))
                return false;
            EA_DocPageHeader(true, false);
            EA_DocCreateCCDrawAXInfo(featID, axisID);
            const EABlock b(kChartTop, footerTop() - kFooterGap - kChartTop);
            // One row height goes to the headings. A table 11020 high gives (11020 - 230) / 230,
            // cut to 46 rows, or 92 samples a page. At least one row is kept so that each page
            // advances and the outer loop ends.
            const long rows = std::max(1L, long((b.Height() - rowHeight) / rowHeight));
            b.Frame(0, 0, kWidth, b.Height());
            b.Fill(0, 0, kWidth, rowHeight, kEALightBlue);
            b.Line(groupWidth, 0, groupWidth, b.Height());
            for (int g = 0; g < 2; ++g)
                for (int c = 0; c < 5; ++c)
                    b.Text(g * groupWidth + columnLeft[c] + 40, 30, columnWidth[c] - 80, 200, c == 1 ? 0 : 1, 7,
                           headings[c]);
            b.Line(0, rowHeight, kWidth, rowHeight);
            // The left half is filled from top to bottom before the right one starts.
            for (int g = 0; g < 2; ++g)
                for (long r = 0; r < rows && next < samples.size(); ++r, ++next) {
                    const QString& id = samples[next];
                    std::shared_ptr<clsActual> actual = axis->Actual(id);
                    const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(id);
                    const QString name = sample ? sample->ReportInfo(1).ToString() : QString();
                    // A sample without a name shows its id, and one without an actual leaves
                    // deviation and OK / Reject blank, so a missing measurement still takes up its
                    // row.
                    const QString cells[5] = {
                        QString::number(next + 1), name.isEmpty() ? id : name,
                        EA_DocCreateGRRFormatValue(featID, axisID, DIACTGet(actual, axis, id), -1, false),
                        actual ? DIDTLSFormat(STLineStat(axis, actual, LS_Deviation), LS_Deviation).ToString() : QString(),
                        actual ? DIDTLSFormat(STLineStat(axis, actual, LS_OKReject), LS_OKReject).ToString() : QString()};
                    const double y = rowHeight * double(r + 1) + 20;
                    for (int c = 0; c < 5; ++c)
                        b.Text(g * groupWidth + columnLeft[c] + 40, y, columnWidth[c] - 80, 200, c == 1 ? 0 : 1, 7,
                               cells[c]);
                }
            EA_DocPageFooter(true, false);
            EA_DocPageVelquor();
        }
        return true;
    });
}

bool EA_DocCreateCCDraw(const QString& featID, const QString& axisID, bool withDataPages)
{
    return trap("EA_DocCreateCCDraw", [&] {
        // Checked before anything is drawn, so an unknown axis leaves the page untouched.
        if (!EAAxis(featID, axisID))
            return false;
        // The chart page must already be open, in contrast to the data pages, which start their
        // own. The results of the single blocks are not passed on; only a failure of the data
        // pages changes the outcome.
        EA_DocPageHeader(false, false);
        EA_DocCreateCCDrawAXInfo(featID, axisID);
        for (int chart = 0; chart < 3; ++chart)
            EA_DocCreateCCDrawChart(featID, axisID, chart, EAComboChartType(chart));
        EA_DocPageFooter(false, false);
        EA_DocPageVelquor();
        return !withDataPages || EA_DocCreateCCDataPages(featID, axisID);
    });
}

bool EA_DocCreateCC(const QString& fileName)
{
    return trap("EA_DocCreateCC", [&] {
        EAExportRun& run = EARun();
        EADocumentLoop loop;
        loop.TypedName = fileName;
        if (!EADocumentTarget(run.FormType == 14, fileName, loop.Folder, loop.Name))
            return false;
        // The setting may be stored as a number or as the word "True", so both forms are accepted.
        const bool dataPages = INIValueGet(275).ToDouble() != 0 || INIValueGet(275).ToString() == QLatin1String("True");
        // footerTop reads the regions, so loading has to succeed before a page is laid out.
        if (!EA_DocFDLoad(QString())) {
            EA_EXErrorMsg(QStringLiteral("Combo Chart"), QStringLiteral("Could not load form."));
            return false;
        }
        long count = 0;
        vq::VArray featIDs, axisIDs;
        DIMXSelection(count, &featIDs, &axisIDs);
        for (long i = featIDs.IsAllocated() ? featIDs.LBound() : 0; featIDs.IsAllocated() && i <= featIDs.UBound(); ++i) {
            loop.FeatIDs << featIDs(i).ToString();
            loop.AxisIDs << axisIDs(i).ToString();
        }
        loop.OnePerDocument = INIValueGet(116).ToDouble() == 1;
        loop.Count = long(loop.FeatIDs.size());
        loop.SharedName = QStringLiteral("Combo Chart");
        loop.PageNumbers = true;
        // j counts from 1. The callback holds references to loop and dataPages, which live until
        // this function returns.
        loop.Page = [&](long j) { return EA_DocCreateCCDraw(loop.FeatIDs[j - 1], loop.AxisIDs[j - 1], dataPages); };
        return EADocumentsRun(loop);
    });
}
