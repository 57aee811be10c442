// The block of one axis in the All Data grid: the axis row with its attributes and values,
// the rows below it and the statistic columns with the feature block's shading.
#include "GridFill.h"

#include "DataMatrixGlobals.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridFillInternal.h"
#include "MainEnablingTable.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

GridInfo& allData() { return gGridInfo[gdAllData]; }

// The statistic column ids in the order their columns stand.
const std::array<long, kGridColumnStatCount>& statisticIDs()
{
    static const std::array<long, kGridColumnStatCount> ids = [] {
        std::array<long, kGridColumnStatCount> a{};
        a[0] = 62;
        a[1] = 63;
        for (long i = 0; i < 30; ++i)
            a[static_cast<std::size_t>(i + 2)] = 10 + i;
        return a;
    }();
    return ids;
}

// Attribute cells of the axis row in writing order: column id and AxisInfo index (-1: the
// number of measured values).
constexpr std::array<std::pair<long, long>, 14> kAttributeCells{{
    {4, 30}, {64, 31}, {65, 32}, {74, 33}, {75, -1}, {76, 35}, {66, 36}, {67, 37}, {71, 38}, {72, 39},
    {73, 40}, {68, 48}, {69, 49}, {70, 50}}};

struct BlockShape {
    long p = 0; // "Total Profile" row
    long t = 0; // Min/Max/Meas rows
    long b = 0; // bonus row
    long Rows() const { return 7 + p + t + 2 * b; }
};

BlockShape blockShape(const std::shared_ptr<clsAxis>& axis)
{
    BlockShape s;
    s.b = DIAXBonusExists(axis) ? 1 : 0;
    bool measured = false;
    s.t = DIAXMinMaxLines(axis, measured);
    s.p = INIValueGet(94).ToDouble() == 1 && static_cast<long>(axis->AxisInfo(14).ToDouble()) == 2 ? 1 : 0;
    return s;
}

void rowRecord(long row, long kind, const QString& featureID, const QString& axisID, vq::FlexGrid* g,
               bool rewrite, long lineStatID = 0)
{
    GridRow& r = allData().tpRows[static_cast<std::size_t>(row)];
    r.enRowType = kind;
    r.strFeatureID = featureID;
    r.strAxisID = axisID;
    r.lngLineStatID = lineStatID;
    if (g && !rewrite) {
        g->setRowHeight(static_cast<int>(row), kGridRowHeight);
        r.lngHeight = kGridRowHeight;
    }
}

void writeAttributes(vq::FlexGrid& g, const clsAxis& axis, long row)
{
    const GridInfo& info = allData();
    auto cell = [&](long columnID, const QString& text, int alignment = vq::flexAlignRightCenter,
                    const QString& font = QString()) {
        const long col = info.Column(columnID);
        if (col < 0)
            return;
        if (col < info.lngFixedCols) {
            if (!text.isNull())
                g.setTextMatrix(static_cast<int>(row), static_cast<int>(col), text);
            return;
        }
        GridCellWrite(g, row, col, text, alignment, kGridWhite, 0, font);
    };
    const QString format = DIDTValueDPString(&axis);
    auto number = [&](long index) {
        const vq::Variant v = axis.AxisInfo(index);
        return DIDTValueType(v) == 1 ? DIDTValueFormat(v, true, false, format).ToString() : v.ToString();
    };
    cell(gcAxis, axis.AxisInfo(2).ToString());
    QString gdt = axis.AxisInfo(15).ToString();
    if (!gdt.isEmpty() && INIValueGet(106).ToDouble() == 0) {
        DIDTValueFormatEuropeanGDT(gdt);
        cell(gcNominal, gdt, vq::flexAlignRightCenter, QStringLiteral("VQGDT"));
        cell(gcPlusTol, QString());
        cell(gcMinusTol, QString());
    } else {
        cell(gcNominal, number(3));
        cell(gcPlusTol, number(4));
        cell(gcMinusTol, number(5));
    }
    for (long i = 0; i < 10; ++i)
        cell(gcCustom1 + i, axis.AxisInfo(17 + i).ToString());
    for (const auto& [columnID, index] : kAttributeCells) {
        const QString text = index < 0 ? QString::number(axis.ActualCount()) : axis.AxisInfo(index).ToString();
        cell(columnID, text, columnID == gcItem ? vq::flexAlignCenterCenter : vq::flexAlignRightCenter);
    }
    cell(gcMark, QString());
}

// The title of a statistic row in the title column (written with the first sample column).
void rowTitle(vq::FlexGrid& g, long row, const QString& title, long fore)
{
    GridCellWrite(g, row, VQ_FGADWriteLineStatTTCol(), title, vq::flexAlignRightCenter, kGridWhite, fore);
}

void writeLineStats(vq::FlexGrid& g, const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual,
                    const QString& featureID, const QString& axisID, long row, long col, bool first, bool rewrite,
                    bool bonus)
{
    const GridInfo& info = allData();
    for (long i = 0; i <= (bonus ? 6 : 5); ++i) {
        const long r = row + i;
        if (first) {
            const LineStatColumn& stat = info.tpLineStats[static_cast<std::size_t>(i)];
            rowTitle(g, r, stat.strTitle, kGridBlue);
            rowRecord(r, rkLineStat, featureID, axisID, &g, rewrite, i);
            // Rows of a line statistic the user did not choose stay out of sight.
            if (stat.bolHidden && !rewrite)
                g.setRowHeight(static_cast<int>(r), 0);
        }
        QString text;
        if (actual)
            text = DIDTLSFormat(STLineStat(axis, actual, i), i).ToString();
        long back = 0, fore = 0;
        DIDTLSColour(axis, actual, back, fore, false, i);
        GridCellWrite(g, r, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
    }
}

void writeMinMaxMeas(vq::FlexGrid& g, const std::shared_ptr<clsActual>& actual, const QString& featureID,
                     const QString& axisID, long row, long col, long count, long back, long fore, bool first,
                     bool rewrite)
{
    struct Line {
        const char* title;
        long info;
        long kind;
    };
    static const Line one[] = {{"Meas", 0, rkMeas}};
    static const Line more[] = {{"Min", 2, rkMin}, {"Max", 1, rkMax}, {"Meas", 0, rkMeas}};
    const Line* lines = count == 1 ? one : more;
    for (long k = 0; k < count && k < 3; ++k) {
        const long r = row + k;
        if (first) {
            rowTitle(g, r, QString::fromLatin1(lines[k].title), 0);
            rowRecord(r, lines[k].kind, featureID, axisID, &g, rewrite);
        }
        QString text;
        if (actual) {
            const vq::Variant v = actual->ActualInfo(lines[k].info);
            if (!v.ToString().isEmpty())
                text = DIDTValueType(v) == 1 ? DIDTValueFormat(v, true).ToString() : v.ToString();
        }
        GridCellWrite(g, r, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
    }
}

void writeProfileDouble(vq::FlexGrid& g, const std::shared_ptr<clsActual>& actual, const QString& featureID,
                        const QString& axisID, long row, long col, long back, long fore, bool first, bool rewrite)
{
    if (first) {
        rowTitle(g, row, QStringLiteral("Total Profile"), 0);
        rowRecord(row, rkTotalProfile, featureID, axisID, &g, rewrite);
    }
    QString text;
    if (actual) {
        const vq::Variant v = DIACTGet(actual);
        if (DIDTValueType(v) == 1)
            text = DIDTValueFormat(vq::Variant(std::fabs(2 * v.ToDouble())), true).ToString();
    }
    GridCellWrite(g, row, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
}

void writeValues(vq::FlexGrid& g, const std::shared_ptr<clsAxis>& axis, const QString& featureID,
                 const QString& axisID, long v, const BlockShape& shape, bool rewrite)
{
    const GridInfo& info = allData();
    const QString format = DIDTValueDPString(axis.get());
    const long samples = gDataMatrix->SampleCount(false);
    const long bonusRow = v + shape.Rows() - 1;
    for (int pass = 0; pass <= shape.b; ++pass) {
        const bool bonusPass = pass == 1;
        const long row = bonusPass ? bonusRow : v;
        if (bonusPass)
            rowRecord(row, rkBonus, featureID, axisID, &g, rewrite);
        for (long s = 0; s < samples; ++s) {
            const long col = info.lngSampleColStart + s;
            const GridColumn& column = info.tpColumns[static_cast<std::size_t>(col)];
            const std::shared_ptr<clsActual> actual = axis->Actual(column.strSampleID);
            QString text;
            if (actual) {
                vq::Variant value;
                if (bonusPass) {
                    value = actual->ActualInfo(3);
                } else {
                    STLineStat(axis, actual, 6);
                    value = DIACTGet(actual);
                }
                text = DIDTValueType(value) == 1 ? DIDTValueFormat(value, true, false, format).ToString()
                                                 : value.ToString();
            }
            long back = 0, fore = 0;
            DIDTLSColour(axis, actual, back, fore, true, 2);
            if (text.isEmpty())
                fore = 0;
            GridCellWrite(g, row, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
            const bool first = s == 0;
            if (bonusPass && first)
                rowTitle(g, row, QStringLiteral("Bonus"), kGridBlue);
            if (shape.p == 1)
                writeProfileDouble(g, actual, featureID, axisID, v + 1, col, back, fore, first, rewrite);
            if (shape.t > 0)
                writeMinMaxMeas(g, actual, featureID, axisID, v + 1 + shape.p, col, shape.t, back, fore, first,
                                rewrite);
            // The line statistics do not depend on the pass: the bonus pass would write the same cells again.
            if (!bonusPass)
                writeLineStats(g, axis, actual, featureID, axisID, v + 1 + shape.p + shape.t, col, first, rewrite,
                               shape.b == 1);
        }
    }
}

} // namespace

long VQ_FGADWriteLineStatTTCol()
{
    GridInfo& info = allData();
    if (info.lngLineStatTitleCol != 0)
        return info.lngLineStatTitleCol;
    long col = info.lngSampleColStart - 1;
    for (long c = info.lngSampleColStart - 1; c >= info.lngFixedCols; --c)
        if (!info.tpColumns[static_cast<std::size_t>(c)].bolHidden && info.tpColumns[static_cast<std::size_t>(c)].lngWidth > 0) {
            col = c;
            break;
        }
    info.lngLineStatTitleCol = std::max(0L, col);
    return info.lngLineStatTitleCol;
}

long VQ_FGADWriteAxis(vq::FlexGrid* g, const QString& featureID, const QString& axisID, long row, bool rewrite)
{
    return vq::Trap(label("VQ_FGADWriteAxis"), 0L, [&] {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(axisID) : nullptr;
        if (!axis)
            return 0L;
        const BlockShape shape = blockShape(axis);
        if (!g)
            return shape.Rows();
        writeAttributes(*g, *axis, row);
        rowRecord(row, rkAxis, featureID, axisID, g, rewrite);
        return vq::Trap(label("VQ_FGADWriteAxisSD"), 0L, [&] {
            writeValues(*g, axis, featureID, axisID, row, shape, rewrite);
            VQ_FGADWriteColumnStat(*g, featureID, axisID, row, false);
            VQ_FGADWriteAxisChart(gdAllData, *g, featureID, axisID, row, rewrite, true, 0);
            return shape.Rows();
        });
    });
}

long VQ_FGADWriteProfileWC(vq::FlexGrid* g, const QString& featureID, long row, bool rewrite)
{
    return vq::Trap(label("VQ_FGADWriteProfileWC"), 0L, [&] {
        if (!DIAXProfileTotalCreate(featureID))
            return 0L;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        const std::shared_ptr<clsAxis> axis = feature->Axis(kProfileWorstCaseAxisID);
        axis->setAxisInfo(16, feature->FeatureInfo(22));
        axis->setAxisInfo(28, feature->FeatureInfo(26));
        axis->setAxisInfo(29, feature->FeatureInfo(30));
        const long n = VQ_FGADWriteAxis(g, featureID, kProfileWorstCaseAxisID, row + 1, rewrite);
        if (g) {
            VQ_FGADWriteTitle(g, featureID, rkTotalProfileWCTitle, row);
            VQ_FGADWriteTitle(g, featureID, rkBlank, row + n + 1);
        }
        return n + 2;
    });
}

bool VQ_FGADWriteColumnStat(vq::FlexGrid& g, const QString& featureID, const QString& axisID, long row, bool noShade)
{
    return vq::TrapOk(label("VQ_FGADWriteColumnStat"), [&] {
        const GridInfo& info = allData();
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
        auto kindAt = [&](long r) { return info.tpRows[static_cast<std::size_t>(r)].enRowType; };
        bool shade = !noShade;
        long first = row, last = row;
        if (shade) {
            for (long r = row; r >= info.lngFixedRows; --r)
                if (kindAt(r) == 0 || kindAt(r) == rkBlank || kindAt(r) == rkFeatureTitle) {
                    first = r + 1;
                    break;
                }
            last = static_cast<long>(info.tpRows.size()) - 1;
            for (long r = first; r < static_cast<long>(info.tpRows.size()); ++r)
                if (kindAt(r) == 0 || kindAt(r) == rkBlank) {
                    last = r;
                    break;
                }
            const bool worstCase = axisID == kProfileWorstCaseAxisID;
            if (!worstCase && feature->AxisCount(false) > 1) {
                QString lastAxis;
                for (const QString& id : feature->AxisKeys())
                    if (id != kProfileWorstCaseAxisID)
                        lastAxis = id;
                shade = axisID == lastAxis;
            }
        }
        const bool inStatistics = axis->AxisInfo(28).ToBool();
        for (const long s : statisticIDs()) {
            // Each column is found by its id: a table without one of them writes nothing there.
            const long col = info.Column(s);
            if (col < 0)
                continue;
            QString text;
            if (inStatistics)
                text = DIDTCSFormat(STColumnStat(axis, s, featureID, vq::Variant(true)), s).ToString();
            long back = 0, fore = 0, shadeColour = 0;
            DIDTCSColour(axis, back, fore, s, shadeColour);
            if (text.isEmpty())
                back = shadeColour;
            GridCellWrite(g, row, col, text, vq::flexAlignRightCenter, back, fore);
            if (shade)
                for (long r = first; r <= last; ++r)
                    if (kindAt(r) != rkAxis) {
                        g.setRow(static_cast<int>(r));
                        g.setCol(static_cast<int>(col));
                        g.setCellBackColor(shadeColour);
                    }
        }
    });
}

bool VQ_FGADStatSelection(vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGADStatSelection"), [&] {
        const GridInfo& info = allData();
        const int row = g.Row(), col = g.Col();
        const bool redraw = g.Redraw();
        g.setRedraw(false);
        for (long r = info.lngFixedRows; r < static_cast<long>(info.tpRows.size()); ++r) {
            const GridRow& record = info.tpRows[static_cast<std::size_t>(r)];
            if (record.enRowType == rkTotalProfileWCTitle || record.strAxisID == kProfileWorstCaseAxisID) {
                const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(record.strFeatureID);
                if (feature && feature->AxisExists(kProfileWorstCaseAxisID))
                    feature->Axis(kProfileWorstCaseAxisID)->setAxisInfo(28, feature->FeatureInfo(26));
            }
            if (record.enRowType == rkAxis)
                VQ_FGADWriteColumnStat(g, record.strFeatureID, record.strAxisID, r, true);
        }
        g.setRow(row);
        g.setCol(col);
        g.setRedraw(redraw);
    });
}
