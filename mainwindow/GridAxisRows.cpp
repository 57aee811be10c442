// The block of one axis in a data grid: the axis row with its attributes and values, the rows
// below it and the statistic columns with the feature block's shading. In the PPAP grid with a
// loaded specification the row shows the specification axis joined to its linked data axis.
#include "GridFill.h"

#include "DataMatrixGlobals.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridFillInternal.h"
#include "MainEnablingTable.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basDataInterfacePPAP.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

GridInfo& infoOf(int grid) { return gGridInfo[static_cast<std::size_t>(grid)]; }

constexpr long kPPAPRowHeight = 360;
constexpr long kSpecBack = GridRGB(254, 219, 116);

// The IDs every row of an axis block records: the data axis, and in the PPAP grid the
// specification axis and place it stands for.
struct AxisRowIDs {
    QString featureID, axisID, specFeatureID, specAxisID, placeID;
};

// The axis a block shows and how it shows it.
struct ShownAxis {
    std::shared_ptr<clsAxis> axis;
    std::shared_ptr<clsFeature> feature; // the feature the attributes come from
    AxisRowIDs ids;
    bool specMode = false;
    bool linked = true;          // specification mode: a data axis is linked
    bool defaultFormat = false;  // values in the manual-entry decimals format
};

bool specificationLoaded() { return !gSpecState().SpecName.isEmpty(); }

// The statistic column ids in the order their columns stand.
const std::array<long, kGridColumnStatCount>& statisticIDs()
{
    // Built once, at the first call: 62 and 63 stand first, then 10 to 39, so index 2 holds 10 and
    // index 31 holds 39.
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

// Counts the optional rows of a block, and Rows() gives its full height. In the All Data grid the
// fixed 7 are the axis row and six line statistics; a bonus counts twice because it adds a seventh
// line statistic and its own row at the end. With p = 1, t = 3 and b = 1 that makes 13 rows, and 6
// in the PPAP grid. The writers below place their rows by the same sums, so a new kind of row has
// to be added in both places.
struct BlockShape {
    long p = 0; // "Total Profile" row
    long t = 0; // Min/Max/Meas rows
    long b = 0; // bonus row
    int grid = gdAllData;
    long Rows() const { return grid == gdPPAP ? 1 + p + t + b : 7 + p + t + 2 * b; }
};

// Decides from the axis and the settings which optional rows exist. The size query and the writing
// in VQ_FGADWriteAxis both use this one result, so the rows reserved and the rows filled agree as
// long as axis and settings stay the same in between.
BlockShape blockShape(int grid, const std::shared_ptr<clsAxis>& axis)
{
    BlockShape s;
    s.grid = grid;
    // A specification without results has no sample column to fill.
    if (specificationLoaded() && (!gDataMatrix || gDataMatrix->SampleCount(false) == 0))
        return s;
    s.b = DIAXBonusExists(axis) ? 1 : 0;
    bool measured = false;
    s.t = DIAXMinMaxLines(axis, measured);
    s.p = INIValueGet(94).ToDouble() == 1 && static_cast<long>(axis->AxisInfo(14).ToDouble()) == 2 ? 1 : 0;
    return s;
}

// The record of a row of an axis block; unless rewriting, its height (and the height it keeps
// when hidden rows come back).
void rowRecord(int grid, long row, long kind, const AxisRowIDs& ids, vq::FlexGrid* g, bool rewrite,
               long lineStatID = 0, long height = kGridRowHeight, long recordedHeight = -1)
{
    // The record must already exist: nothing here makes tpRows longer.
    GridRow& r = infoOf(grid).tpRows[static_cast<std::size_t>(row)];
    r.enRowType = kind;
    r.strFeatureID = ids.featureID;
    r.strAxisID = ids.axisID;
    r.strSpecFeatureID = ids.specFeatureID;
    r.strSpecAxisID = ids.specAxisID;
    r.strAxisPlaceID = ids.placeID;
    r.lngLineStatID = lineStatID;
    // A rewrite leaves both the grid's height and the recorded one alone, so a row that is hidden
    // or was made taller for a chart stays that way.
    if (g && !rewrite) {
        g->setRowHeight(static_cast<int>(row), static_cast<int>(height));
        // A negative recordedHeight means "the same as height". The PPAP axis row is the one that
        // differs: it is set to 360 and records 540.
        r.lngHeight = recordedHeight < 0 ? height : recordedHeight;
    }
}

// Attribute columns shown on a yellow ground in specification mode: they come from the drawing.
bool specificationColumn(long columnID)
{
    // Both ranges are column ids, not positions, so it does not matter where a column stands in
    // the grid.
    return (columnID >= gcChar && columnID <= gcMinusTol) || (columnID >= 64 && columnID <= 70);
}

// Fills the attribute columns of the axis row. Each value goes through the `cell` helper, which
// finds the column by id, skips ids the table does not have and chooses the ground colour, so the
// code further down can name columns without testing for them.
void writeAttributes(int grid, vq::FlexGrid& g, const ShownAxis& shown, long row)
{
    const GridInfo& info = infoOf(grid);
    const clsAxis& axis = *shown.axis;
    const bool ppap = grid == gdPPAP;
    // A null text leaves the cell's text as it is (the tolerances beside a GD&T text).
    auto cell = [&](long columnID, QString text, int alignment = vq::flexAlignRightCenter,
                    const QString& font = QString()) {
        const long col = info.Column(columnID);
        if (col < 0)
            return;
        const bool custom = columnID >= gcCustom1 && columnID < gcCustom1 + 10;
        if (ppap && !custom) {
            // Equal neighbours of one item merge; blanks never do.
            g.setMergeCol(static_cast<int>(col), true);
            if (!text.isNull() && text.isEmpty())
                text = QStringLiteral("  ");
        }
        // Fixed columns take the text only; alignment, ground and font are not touched there.
        if (col < info.lngFixedCols) {
            if (!text.isNull())
                g.setTextMatrix(static_cast<int>(row), static_cast<int>(col), text);
            return;
        }
        const long back = shown.specMode && specificationColumn(columnID) ? kSpecBack : kGridWhite;
        GridCellWrite(g, row, col, text, alignment, back, 0, font);
    };
    const QString format = DIDTValueDPString(&axis);
    auto number = [&](long index) {
        const vq::Variant v = axis.AxisInfo(index);
        // Only values of type 1 get the axis's decimals format. Other values, and the
        // specification's own values in specification mode, are shown as they are stored.
        if (shown.specMode || DIDTValueType(v) != 1)
            return v.ToString() + QStringLiteral("");
        return DIDTValueFormat(v, true, false, format).ToString();
    };
    // Data-only cells of a specification row that no result is linked to.
    auto dataOnly = [&](const QString& text) { return shown.linked ? text : QStringLiteral(""); };
    auto attribute = [&](long index) { return axis.AxisInfo(index).ToString() + QStringLiteral(""); };
    cell(gcAxis, attribute(2));
    QString gdt = axis.AxisInfo(15).ToString();
    // A GD&T text takes the place of nominal and tolerances only while setting 106 is 0; otherwise
    // the three numbers are shown even if the text exists.
    if (!gdt.isEmpty() && INIValueGet(106).ToDouble() == 0) {
        DIDTValueFormatEuropeanGDT(gdt);
        // Only a minus directly behind the first character is dropped: "x-0.5" becomes "x0.5",
        // while "-0.5" keeps its sign. The size test keeps the index inside a text of one
        // character.
        if (gMirrorNegNominal && gdt.size() > 1 && gdt[1] == QLatin1Char('-'))
            gdt.remove(1, 1);
        cell(gcNominal, gdt, vq::flexAlignRightCenter, QStringLiteral("VQGDT"));
        cell(gcPlusTol, QString());
        cell(gcMinusTol, QString());
    } else {
        cell(gcNominal, number(3));
        cell(gcPlusTol, number(4));
        cell(gcMinusTol, number(5));
    }
    // The ten custom columns take AxisInfo 17 to 26 in order, so gcCustom1 + 3 shows index 20.
    for (long i = 0; i < 10; ++i)
        cell(gcCustom1 + i, dataOnly(attribute(17 + i)));
    for (const auto& [columnID, index] : kAttributeCells) {
        QString text = index < 0 ? QString::number(axis.ActualCount()) : attribute(index);
        // These ids hold results, not drawing data, and include the number of measured values
        // (75), so they go through dataOnly like the custom columns.
        if (columnID >= 71 && columnID <= 76)
            text = dataOnly(text);
        cell(columnID, text, columnID == gcItem ? vq::flexAlignCenterCenter : vq::flexAlignRightCenter);
    }
    if (ppap && shown.feature) {
        cell(gcChar, shown.feature->FeatureInfo(11).ToString() + QStringLiteral(""));
        cell(gcFeat, shown.feature->FeatureInfo(2).ToString() + QStringLiteral(""));
    }
    // The one comparison also rejects a missing column, since its index is negative. The null text
    // leaves the mark itself alone and only renews the cell's ground.
    if (const long col = info.Column(gcMark); col >= info.lngFixedCols)
        GridCellWrite(g, row, col, QString(), vq::flexAlignRightCenter, kGridWhite, 0);
}

// The title of a statistic row in the title column (written with the first sample column). In
// the PPAP grid a title that does not stand in the first column continues the item's cells of
// the row above, so the merged attribute columns run on through the lower rows.
void rowTitle(int grid, vq::FlexGrid& g, long row, const QString& title, long fore)
{
    const long titleCol = VQ_FGADWriteLineStatTTCol(grid);
    if (grid != gdPPAP || titleCol <= 1) {
        GridCellWrite(g, row, titleCol, title, vq::flexAlignRightCenter, kGridWhite, fore);
        return;
    }
    // The row above is read as it stands in the grid, so the rows of a block have to be written
    // from top to bottom. The title then takes the colours of the last cell copied; with no column
    // to copy it stays black on white.
    const int above = static_cast<int>(row - 1);
    long back = kGridWhite, text = 0;
    for (long c = infoOf(grid).lngFixedCols; c < titleCol; ++c) {
        const int col = static_cast<int>(c);
        const vq::FlexCellStyle style = g.CellStyleAt(above, col);
        back = style.backColor;
        text = style.foreColor;
        GridCellWrite(g, row, c, g.TextMatrix(above, col), style.alignment, back, text, style.fontName);
    }
    GridCellWrite(g, row, titleCol, title, vq::flexAlignRightCenter, back, text);
}

// Writes one sample's cell in each line statistic row. The counter i is at once the row offset,
// the index into tpLineStats and the statistic's number, so these three orders must stay the same.
// Statistic 6 has a row only when the axis has a bonus.
void writeLineStats(vq::FlexGrid& g, const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual,
                    const AxisRowIDs& ids, long row, long col, bool first, bool rewrite, bool bonus)
{
    const GridInfo& info = infoOf(gdAllData);
    for (long i = 0; i <= (bonus ? 6 : 5); ++i) {
        const long r = row + i;
        if (first) {
            const LineStatColumn& stat = info.tpLineStats[static_cast<std::size_t>(i)];
            rowTitle(gdAllData, g, r, stat.strTitle, kGridBlue);
            // The normal height is recorded before a statistic that was not chosen is set to
            // height 0 in the grid, so the record still knows the height to use when the row is
            // shown again.
            rowRecord(gdAllData, r, rkLineStat, ids, &g, rewrite, i);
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

// Writes one sample's cells in the rows below the axis or Total Profile row. A count of 1 gives
// "Meas" alone, a count of 3 gives "Min", "Max" and "Meas"; the extra bound of 3 keeps a larger
// count from reading past the table. The colours are those the caller found for the axis row's
// cell.
void writeMinMaxMeas(int grid, vq::FlexGrid& g, const std::shared_ptr<clsActual>& actual, const AxisRowIDs& ids,
                     long row, long col, long count, long back, long fore, bool first, bool rewrite)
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
            rowTitle(grid, g, r, QString::fromLatin1(lines[k].title), 0);
            rowRecord(grid, r, lines[k].kind, ids, &g, rewrite);
        }
        QString text;
        if (actual) {
            const vq::Variant v = actual->ActualInfo(lines[k].info);
            // Only type 1 is formatted as a number; another value is shown as its own text, and an
            // empty one gives no text.
            if (!v.ToString().isEmpty())
                text = DIDTValueType(v) == 1 ? DIDTValueFormat(v, true).ToString() : v.ToString();
        }
        GridCellWrite(g, r, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
    }
}

// Shows twice the size of the measured value without its sign: -0.12 is shown as 0.24. A value
// that is not of type 1 gives no text.
void writeProfileDouble(int grid, vq::FlexGrid& g, const std::shared_ptr<clsActual>& actual, const AxisRowIDs& ids,
                        long row, long col, long back, long fore, bool first, bool rewrite)
{
    if (first) {
        rowTitle(grid, g, row, QStringLiteral("Total Profile"), 0);
        rowRecord(grid, row, rkTotalProfile, ids, &g, rewrite);
    }
    QString text;
    if (actual) {
        const vq::Variant v = DIACTGet(actual);
        if (DIDTValueType(v) == 1)
            text = DIDTValueFormat(vq::Variant(std::fabs(2 * v.ToDouble())), true).ToString();
    }
    GridCellWrite(g, row, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
}

// Fills the sample columns of a block in one pass, or two when there is a bonus row: the first
// writes the value row, the second the bonus row. Titles and row records of the lower rows are
// written along with the first sample, since they are needed once per row and not once per cell.
void writeValues(int grid, vq::FlexGrid& g, const ShownAxis& shown, long v, const BlockShape& shape, bool rewrite)
{
    const GridInfo& info = infoOf(grid);
    const std::shared_ptr<clsAxis>& axis = shown.axis;
    const AxisRowIDs& ids = shown.ids;
    const QString format = shown.defaultFormat ? gProgramState().MEDecimalFormat : DIDTValueDPString(axis.get());
    const long samples = gDataMatrix->SampleCount(false);
    // The bonus row is the last of the block. In the All Data grid with p = 0, t = 0 and b = 1 the
    // block has 9 rows, so it stands at v + 8, below the seven line statistics at v + 1 to v + 7.
    const long bonusRow = v + shape.Rows() - 1;
    for (int pass = 0; pass <= shape.b; ++pass) {
        const bool bonusPass = pass == 1;
        const long row = bonusPass ? bonusRow : v;
        if (bonusPass)
            rowRecord(grid, row, rkBonus, ids, &g, rewrite);
        for (long s = 0; s < samples; ++s) {
            const long col = info.lngSampleColStart + s;
            const GridColumn& column = info.tpColumns[static_cast<std::size_t>(col)];
            // The measurement is looked up by the sample ID of the column, not by position. An
            // axis without a result for that sample gives a null pointer, and the cell then gets
            // colours but no value.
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
            // The colours found here are also handed to the Total Profile and Min/Max/Meas cells
            // of the same sample.
            DIDTLSColour(axis, actual, back, fore, true, 2);
            if (text.isEmpty())
                fore = 0;
            GridCellWrite(g, row, col, actual ? text : QString(), vq::flexAlignRightCenter, back, fore);
            const bool first = s == 0;
            if (bonusPass && first)
                rowTitle(grid, g, row, QStringLiteral("Bonus"), kGridBlue);
            if (shape.p == 1)
                writeProfileDouble(grid, g, actual, ids, v + 1, col, back, fore, first, rewrite);
            // The offsets follow BlockShape: with p = 1 and t = 3 the Total Profile stands at v +
            // 1, Min to Meas at v + 2 to v + 4, and the line statistics start at v + 5.
            if (shape.t > 0)
                writeMinMaxMeas(grid, g, actual, ids, v + 1 + shape.p, col, shape.t, back, fore, first, rewrite);
            // The line statistics do not depend on the pass: the bonus pass would write the same cells again.
            if (!bonusPass && grid == gdAllData)
                writeLineStats(g, axis, actual, ids, v + 1 + shape.p + shape.t, col, first, rewrite, shape.b == 1);
        }
    }
}

// The axis a block shows: the data axis, or in specification mode the specification axis joined
// to the data axis linked to it (alone when none is). False when there is no such axis.
bool shownAxis(int grid, const QString& featureID, const QString& axisID, const QString& placeID, ShownAxis& shown)
{
    shown.ids = {featureID, axisID, QString(), QString(), placeID};
    // In the PPAP grid the IDs passed in also count as the specification's, even while no
    // specification is loaded.
    if (grid == gdPPAP)
        shown.ids.specFeatureID = featureID, shown.ids.specAxisID = axisID;
    if (grid != gdPPAP || !specificationLoaded()) {
        // On this path the data matrix has to be loaded before the call, because it is used
        // without a test.
        shown.feature = gDataMatrix->Feature(featureID);
        shown.axis = shown.feature ? shown.feature->Axis(axisID) : nullptr;
        return shown.axis != nullptr;
    }
    shown.specMode = true;
    shown.feature = gSpecMatrix->Feature(featureID);
    const std::shared_ptr<clsAxis> spec = shown.feature ? shown.feature->Axis(axisID) : nullptr;
    if (!spec)
        return false;
    // The two strings go in with the specification's IDs and are overwritten with those of the
    // linked data axis. An empty axis ID afterwards counts as "nothing linked", and the data
    // matrix is then not asked.
    QString dataFeatureID = featureID, dataAxisID = axisID;
    DIPPAPGetDMAxis(dataFeatureID, dataAxisID, placeID);
    const std::shared_ptr<clsFeature> dataFeature = dataAxisID.isEmpty() ? nullptr : gDataMatrix->Feature(dataFeatureID);
    const std::shared_ptr<clsAxis> data = dataFeature ? dataFeature->Axis(dataAxisID) : nullptr;
    shown.linked = data != nullptr;
    shown.axis = DIPPAPSpecDMAxisCombo(spec, data);
    // The data axis is compared here, not the joined one: when its format equals the manual-entry
    // format, writeValues uses that format directly and does not ask the joined axis for one.
    shown.defaultFormat = data && DIDTValueDPString(data.get()) == gProgramState().MEDecimalFormat;
    // Without a link the data IDs are emptied while the specification IDs stay, so the row can
    // still be traced to its drawing axis but no statistics or data chart are looked up for it.
    shown.ids.featureID = shown.linked ? dataFeatureID : QString();
    shown.ids.axisID = shown.linked ? dataAxisID : QString();
    return shown.axis != nullptr;
}

// The statistic columns of an axis row, shading its block unless noShade.
void writeColumnStat(int grid, vq::FlexGrid& g, const ShownAxis& shown, long row, bool noShade)
{
    const GridInfo& info = infoOf(grid);
    const std::shared_ptr<clsAxis>& axis = shown.axis;
    const QString& axisID = shown.ids.axisID;
    const bool worstCase = axisID == kProfileWorstCaseAxisID;
    auto kindAt = [&](long r) { return info.tpRows[static_cast<std::size_t>(r)].enRowType; };
    bool shade = !noShade;
    long first = row, last = row;
    if (shade) {
        // Finds the block around the row. The search upwards stops below a feature title, a blank
        // row or a row of kind 0; the one downwards includes the blank or kind 0 row that ends the
        // block. With a title in row 10 and the blank in row 25, rows 11 to 25 are shaded.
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
        // An All Data feature block is shaded once, from its last axis; every PPAP axis shades.
        if (grid == gdAllData && !worstCase && shown.feature && shown.feature->AxisCount(false) > 1) {
            // The worst-case axis is passed over because it is shown in a block of its own. If it
            // counted as the last axis, the feature's own block would stay without shading.
            QString lastAxis;
            for (const QString& id : shown.feature->AxisKeys())
                if (id != kProfileWorstCaseAxisID)
                    lastAxis = id;
            shade = axisID == lastAxis;
        }
    }
    // In the PPAP grid a linked result is enough. In the All Data grid the axis's own flag
    // decides; for the worst-case axis that flag is copied from the feature before the row is
    // written.
    const bool inStatistics = grid == gdPPAP ? shown.linked : axis->AxisInfo(28).ToBool();
    for (const long s : statisticIDs()) {
        // Each column is found by its id: a table without one of them writes nothing there.
        const long col = info.Column(s);
        if (col < 0)
            continue;
        // Of the ids in the list this admits 10 to 12, 25 to 35, 62 and 63. It restricts the
        // worst-case axis in the PPAP grid only, as the test below lets the All Data grid pass
        // first.
        const bool worstCaseShows = s <= 12 || (s >= 25 && s <= 35) || s >= 62;
        QString text;
        if (inStatistics && (grid == gdAllData || !worstCase || worstCaseShows))
            text = DIDTCSFormat(STColumnStat(axis, s, shown.ids.featureID, vq::Variant(true)), s).ToString();
        long back = 0, fore = 0, shadeColour = 0;
        DIDTCSColour(axis, back, fore, s, shadeColour);
        // A cell without a text takes the shading colour, so it blends into the block instead of
        // standing out.
        if (text.isEmpty())
            back = shadeColour;
        GridCellWrite(g, row, col, text, vq::flexAlignRightCenter, back, fore);
        if (shade)
            for (long r = first; r <= last; ++r)
                if (kindAt(r) != rkAxis) {
                    // Axis rows are left out because their cells carry the ground chosen for their
                    // own statistic. The colour is set on the current cell, so this loop moves the
                    // cursor, and a caller that needs its position has to put it back.
                    g.setRow(static_cast<int>(r));
                    g.setCol(static_cast<int>(col));
                    g.setCellBackColor(shadeColour);
                }
    }
}

} // namespace

// Finds the column for row titles: the nearest visible column left of the samples. If the samples
// start at 12, column 11 is hidden and column 10 has width 0, the result is 9. The answer is kept
// in lngLineStatTitleCol, where 0 means "not found yet", so that field must go back to 0 when
// columns are hidden, shown or moved.
long VQ_FGADWriteLineStatTTCol(int grid)
{
    GridInfo& info = infoOf(grid);
    if (info.lngLineStatTitleCol != 0)
        return info.lngLineStatTitleCol;
    long col = info.lngSampleColStart - 1;
    for (long c = info.lngSampleColStart - 1; c >= info.lngFixedCols; --c)
        if (!info.tpColumns[static_cast<std::size_t>(c)].bolHidden && info.tpColumns[static_cast<std::size_t>(c)].lngWidth > 0) {
            col = c;
            break;
        }
    // Keeps the result at 0 or above when the samples start in the first column; a result of 0 is
    // searched for again at the next call.
    info.lngLineStatTitleCol = std::max(0L, col);
    return info.lngLineStatTitleCol;
}

// Writes a whole axis block and returns its number of rows, or 0 when the axis does not exist. A
// null grid writes nothing and only returns the size, so the caller can make room first. The axis
// row comes first because the steps after it depend on its cells and its record.
long VQ_FGADWriteAxis(vq::FlexGrid* g, const QString& featureID, const QString& axisID, long row, bool rewrite,
                      int grid, const QString& placeID)
{
    return vq::Trap(label("VQ_FGADWriteAxis"), 0L, [&] {
        ShownAxis shown;
        if (!shownAxis(grid, featureID, axisID, placeID, shown))
            return 0L;
        const BlockShape shape = blockShape(grid, shown.axis);
        if (!g)
            return shape.Rows();
        writeAttributes(grid, *g, shown, row);
        if (grid == gdPPAP)
            rowRecord(grid, row, rkAxis, shown.ids, g, rewrite, 0, kPPAPRowHeight, kPPAPRowHeight * 3 / 2);
        else
            rowRecord(grid, row, rkAxis, shown.ids, g, rewrite);
        // The inner trap gives errors in values, statistics and chart a name of their own; the
        // result is then 0 although the attributes are already written.
        return vq::Trap(label("VQ_FGADWriteAxisSD"), 0L, [&] {
            writeValues(grid, *g, shown, row, shape, rewrite);
            // Has to follow writeValues: the shading looks for the ends of the block in the row
            // kinds, which are recorded there.
            writeColumnStat(grid, *g, shown, row, false);
            const bool spec = shown.specMode;
            // Comes last because a chart may raise the axis row above the height recorded earlier.
            VQ_FGADWriteAxisChart(grid, *g, shown.ids.featureID, shown.ids.axisID, row, rewrite, true, 0,
                                  spec ? shown.ids.specFeatureID : QString(), spec ? shown.ids.specAxisID : QString());
            return shape.Rows();
        });
    });
}

// Writes the worst-case block: a title, the axis block of n rows and a blank row, n + 2 in all.
// With row = 40 and n = 7 the title stands in 40, the axis in 41 to 47 and the blank in 48. A
// result of 0 means that no such axis could be created.
long VQ_FGADWriteProfileWC(vq::FlexGrid* g, const QString& featureID, long row, bool rewrite)
{
    return vq::Trap(label("VQ_FGADWriteProfileWC"), 0L, [&] {
        if (!DIAXProfileTotalCreate(featureID))
            return 0L;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        const std::shared_ptr<clsAxis> axis = feature->Axis(kProfileWorstCaseAxisID);
        // The axis takes these switches from its feature before it is written, because the chart
        // code reads AxisInfo 16 and the statistic columns read AxisInfo 28 from the axis itself.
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

// Rewrites the statistic columns of one All Data axis row. An axis that is not found is no error:
// nothing is written.
bool VQ_FGADWriteColumnStat(vq::FlexGrid& g, const QString& featureID, const QString& axisID, long row, bool noShade)
{
    return vq::TrapOk(label("VQ_FGADWriteColumnStat"), [&] {
        ShownAxis shown;
        if (shownAxis(gdAllData, featureID, axisID, QString(), shown))
            writeColumnStat(gdAllData, g, shown, row, noShade);
    });
}

bool VQ_FGADStatSelection(vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGADStatSelection"), [&] {
        const GridInfo& info = infoOf(gdAllData);
        // Writing cells moves the current cell, so its position and the redraw state are noted
        // here and put back after the loop.
        const int row = g.Row(), col = g.Col();
        const bool redraw = g.Redraw();
        g.setRedraw(false);
        for (long r = info.lngFixedRows; r < static_cast<long>(info.tpRows.size()); ++r) {
            const GridRow& record = info.tpRows[static_cast<std::size_t>(r)];
            // The title row stands above the axis row, so the flag is already up to date when the
            // loop reaches the worst-case statistics.
            if (record.enRowType == rkTotalProfileWCTitle || record.strAxisID == kProfileWorstCaseAxisID) {
                const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(record.strFeatureID);
                if (feature && feature->AxisExists(kProfileWorstCaseAxisID))
                    feature->Axis(kProfileWorstCaseAxisID)->setAxisInfo(28, feature->FeatureInfo(26));
            }
            // Shading is switched off: only the statistic cells of the axis rows change, and the
            // rest of the block keeps its colours.
            if (record.enRowType == rkAxis)
                VQ_FGADWriteColumnStat(g, record.strFeatureID, record.strAxisID, r, true);
        }
        g.setRow(row);
        g.setCol(col);
        g.setRedraw(redraw);
    });
}
