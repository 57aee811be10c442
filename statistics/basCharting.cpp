// The charting front end: drawing through clsChart with the per-kind settings, chart names and
// titles, the test of which selected axes can draw a kind, the hit map and the clipboard.
#include "basCharting.h"

#include "ChartPictureSurface.h"
#include "DataMatrixGlobals.h"
#include "PictureBox.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basStatisticsInternal.h"
#include "clsAxis.h"
#include "clsChart.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUuid>

using vq::Variant;

namespace {

QString label(const char* procedure) { return QStringLiteral("basCharting: ") + QLatin1StringView(procedure); }

constexpr const char* kChartCopyFormat = "application/x-velquor-chart";

// One mark for this run of the program: another copy of the program copies with its own.
const QByteArray& chartCopyMark()
{
    // Made on first use and then constant, so that CHChartClipboardOwned can compare the clipboard
    // with what CHChartCopy put there.
    static const QByteArray mark = QUuid::createUuid().toByteArray();
    return mark;
}

// The one hit map shared by all charts. CHChartMapInfoAdd appends to it, and entries pile up until
// CHChartMapInfoClear empties it.
std::vector<ChartMapEntry>& chartMap()
{
    static std::vector<ChartMapEntry> map;
    return map;
}

// A Boolean setting (or element) that is on: True, or the number 1.
bool settingOn(long id, long element = -1)
{
    const Variant v = INIValueGet(id, element);
    if (v.IsBoolean())
        return v.ToBool();
    // A value that is not a Boolean is judged by its text: "1" is on, while another number such as
    // -1, or text that is no number, is off.
    double d = 0;
    return vq::ParseNumber(v.ToString(), &d) && d == 1;
}

QStringList settingList(long id, long element)
{
    // Empty items are kept because callers read by position: "1,,1" has its second flag at index
    // 2. An empty setting gives one empty item, which counts as off.
    QStringList items = INIValueGet(id, element).ToString().trimmed().split(QLatin1Char(','));
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

bool itemOn(const QStringList& items, qsizetype index)
{
    // An index past the end is off, so a setting shorter than expected switches the remaining
    // parts off instead of failing.
    return index < items.size() && items[index] == QLatin1String("1");
}

QString oneLine(QString text)
{
    // The pair "\r\n" is replaced before the single characters, otherwise one line break would
    // become two spaces.
    return text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ').replace('\r', ' ').trimmed();
}

// A value of a hit-map text: numbers at the program's decimal places.
QString mapValue(const Variant& value)
{
    double d = 0;
    // Empty values and texts that are not numbers go into the hit map unchanged; only numbers are
    // rounded and formatted.
    if (value.IsEmpty() || !vq::ParseNumber(value.ToString(), &d))
        return value.ToString();
    const double rounded = vqstat::RoundTo(d, static_cast<int>(gProgramState().DecimalPlaces));
    return DIDTValueFormat(Variant(rounded), true).ToString();
}

} // namespace

CHServiceHooks& CHServices() { return vq::HookTableNamed<CHServiceHooks>("CHServices"); }

QStringList CHGridSampleKeys()
{
    // The hook is looked up at each call, so one installed later takes effect. Without a hook the
    // list is empty, just as when the hook has no keys to give.
    const auto& hook = CHServices().GridSampleKeys;
    return hook ? hook() : QStringList();
}

QString CHGridColumnTitle(long columnID)
{
    const auto& hook = CHServices().GridColumnTitle;
    return hook ? hook(columnID) : QString();
}

// Configures a fresh clsChart for each call, so nothing carries over from one drawing to the next
// through the chart object. An error on the way is trapped and comes back as false, the same
// result as a ChartDraw that returns false.
bool CHChartDraw(ChartSurface* surface, long chartType, const QString& featID, const QString& axisID,
                 bool chartPossibleOnly, const QString& title, bool hitMap, const Variant& actualIDs, bool imageMode,
                 bool chartImagePrint, const QString& specFeatID, const QString& specAxisID)
{
    return vq::Trap(label("CHChartDraw"), false, [&] {
        clsChart chart;
        // Has to come before the image mode block, which overrides some of the flags loaded here
        // from the settings.
        CHChartTypeSet(chart, chartType, featID, axisID);
        chart.setSurface(surface);
        chart.setChartInfoMapCreate(hitMap);
        chart.setFeatID(featID);
        chart.setAxisID(axisID);
        chart.setSpecFeatID(specFeatID);
        chart.setSpecAxisID(specAxisID);
        // Anything but an array, such as an Empty variant, leaves the chart's own choice of
        // actuals in place.
        if (actualIDs.IsArray())
            chart.setActualsIDs(actualIDs);
        if (imageMode) {
            chart.setChartInfoSH(7, true);
            chart.setControlLineSH(7, false);
            chart.setChartImagePrint(chartImagePrint);
            chart.setChartInfoSH(5, settingOn(294));
        }
        chart.setChartTitle(title);
        chart.setDataPointHighlight(true);
        chart.setDataPointSize(INIValueGet(226).ToLong());
        chart.setLineWidth(2);
        chart.setSubGroupSize(gProgramState().SubGroupSize);
        return chart.ChartDraw(chartPossibleOnly);
    });
}

bool CHChartDraw(vq::PictureBox* picture, long chartType, const QString& featID, const QString& axisID,
                 bool chartPossibleOnly, const QString& title, bool hitMap, const Variant& actualIDs, bool imageMode,
                 bool chartImagePrint, const QString& specFeatID, const QString& specAxisID)
{
    if (!picture)
        return false;
    // Lives until the drawing call has returned, then its destructor ends the painter and
    // refreshes the box. Errors are trapped inside that call, so this also happens after a failed
    // drawing. If nothing was painted, the box is not refreshed.
    ChartPictureSurface surface(picture);
    return CHChartDraw(&surface, chartType, featID, axisID, chartPossibleOnly, title, hitMap, actualIDs, imageMode,
                       chartImagePrint, specFeatID, specAxisID);
}

bool CHChartTypeSet(clsChart& chart, long chartType, const QString&, const QString&)
{
    return vq::Trap(label("CHChartTypeSet"), false, [&] {
        chart.setChartType(chartType);
        // Kinds outside this range have no per-kind lists to read; they keep the chart's defaults,
        // and that counts as success.
        if (chartType < CT_Individuals || chartType > CT_Target)
            return true;
        const QStringList info = settingList(215, chartType);
        // Chart info is numbered from 1 and the list from 0, so v reads item v - 1. The exception
        // is v = 8: a list of nine or more items supplies it from index 8, a list of eight from
        // index 7.
        for (int v = 1; v <= 8; ++v)
            chart.setChartInfoSH(v, itemOn(info, v == 8 && info.size() >= 9 ? 8 : v - 1));
        const QStringList lines = settingList(214, chartType);
        // Unlike the chart info above, control lines are numbered from 0 and match the list
        // positions directly.
        for (int v = 0; v <= 7; ++v)
            chart.setControlLineSH(v, itemOn(lines, v));
        if (chartType == CT_Histogram || chartType == CT_HistogramHorizontal) {
            const QStringList curves = settingList(217, chartType);
            for (int v = 0; v <= 3; ++v)
                chart.setDistributionCurveSH(v, itemOn(curves, v));
        }
        const QStringList box = settingList(216, chartType);
        for (int v = 0; v <= 8; ++v) {
            double code = 0;
            // These items are codes, not flags: "3" is passed on as 3, and a missing or unreadable
            // item becomes 0. A fraction is cut off.
            chart.setControlBoxStats(v, v < box.size() && vq::ParseNumber(box[v], &code) ? static_cast<long>(code) : 0);
        }
        if (chartType == CT_CumulativeSum)
            chart.setCSChartIndividuals(settingOn(229));
        if (chartType == CT_Scatter || chartType == CT_Target)
            chart.setTSChartDrawCenroid(itemOn(lines, 3));
        return true;
    });
}

// The short form differs for four kinds only. Both histogram kinds share the short name
// "Histogram", so a short name does not identify the kind. An unknown kind gives an empty string.
QString CHChartNameGet(long chartType, bool shortForm)
{
    switch (chartType) {
    case CT_Combo: return shortForm ? QStringLiteral("Combo") : QStringLiteral("[Combo]");
    case CT_Individuals: return QStringLiteral("Individuals");
    case CT_MovingRange: return QStringLiteral("Moving Range");
    case CT_XBarR: return QStringLiteral("XBar(R)");
    case CT_RChart: return shortForm ? QStringLiteral("R Chart") : QStringLiteral("Range");
    case CT_XBarS: return QStringLiteral("XBar(s)");
    case CT_SChart: return shortForm ? QStringLiteral("S Chart") : QStringLiteral("Standard Deviation");
    case CT_CumulativeSum: return QStringLiteral("Cumulative Sum");
    case CT_Median: return QStringLiteral("Median");
    case CT_Histogram: return QStringLiteral("Histogram");
    case CT_HistogramHorizontal: return shortForm ? QStringLiteral("Histogram") : QStringLiteral("Histogram Horizontal");
    case CT_Scatter: return QStringLiteral("Scatter");
    case CT_Target: return QStringLiteral("Target");
    default: return QString();
    }
}

QString CHChartTitleGet(long, const QString& featID, const QString& axisID, bool allParts, bool noSuffix,
                        const QString& specFeatID, const QString& specAxisID)
{
    return vq::Trap(label("CHChartTitleGet"), QString(), [&]() -> QString {
        // A spec axis takes precedence over everything else: the title is then just "Item " and
        // the axis's info 30, without the parts or the suffix. The axis is looked up in
        // gSpecMatrix when a spec name is set, otherwise in gDataMatrix; if it is not found, the
        // bare "Item " remains.
        if (!specAxisID.isEmpty()) {
            const std::shared_ptr<clsDataMatrix>& matrix = gSpecState().SpecName.isEmpty() ? gDataMatrix : gSpecMatrix;
            const std::shared_ptr<clsFeature> feature = matrix ? matrix->Feature(specFeatID) : nullptr;
            const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(specAxisID) : nullptr;
            return QStringLiteral("Item ") + (axis ? axis->AxisInfo(30).ToString() : QString());
        }
        QStringList parts;
        QString first;
        for (int part = 0; part < 3; ++part) {
            // The elements 0 to 2 of setting 219 switch the three title parts one by one; allParts
            // takes them all without asking the setting.
            if (!allParts && !settingOn(219, part))
                continue;
            QString text;
            if (part == 0) {
                text = DIMXFeatGetCHFTName(featID, false, QString(), first);
            } else if (part == 1) {
                text = DIMXFeatGetCHFTName(featID, true, axisID, first);
            } else if (gDataMatrix) {
                const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featID);
                const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(axisID) : nullptr;
                text = axis ? axis->AxisInfo(2).ToString() : QString();
            }
            text = oneLine(text);
            // Empty parts are left out so that join leaves no stray comma: "A", "" and "C" become
            // "A, C".
            if (!text.isEmpty())
                parts << text;
        }
        QString title = parts.join(QStringLiteral(", "));
        if (!noSuffix) {
            const QString suffix = INIValueGet(220).ToString().trimmed();
            // The comma is added only between two texts that both exist: with the suffix "S", the
            // title "A, C" becomes "A, C, S" and an empty title becomes "S".
            if (!title.isEmpty() && !suffix.isEmpty())
                title += QStringLiteral(", ");
            title += suffix;
        }
        return title;
    });
}

// Finds the selected axes that can draw the given kind. A negative count on entry asks for the
// first match only, returned in firstFeat and firstAxis with count and both arrays untouched.
// Otherwise matches are added to what the arrays and count already hold, so a caller who wants a
// fresh list passes 0 and unallocated arrays.
bool CHChartSelectionInfo(vq::PictureBox* picture, long chartType, QString& firstFeat, QString& firstAxis,
                          long& count, vq::VArray& featIDs, vq::VArray& axisIDs, const Variant& actualIDs)
{
    return vq::Trap(label("CHChartSelectionInfo"), false, [&] {
        if (!gDataMatrix)
            return false;
        const bool firstOnly = count < 0;
        bool found = false;
        // An unallocated array has no bounds to extend, so it starts as 0 to 0. Later calls grow
        // it by one and keep the contents: bounds 0 to 2 become 0 to 3, with the value at 3.
        const auto append = [](vq::VArray& array, const QString& value) {
            if (!array.IsAllocated())
                array.ReDim(0, 0);
            else
                array.ReDim(array.LBound(), array.UBound() + 1, true);
            array(array.UBound()) = value;
        };
        for (const QString& featID : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featID);
            for (const QString& axisID : feature->AxisKeys()) {
                const Variant selected = feature->Axis(axisID)->AxisInfo(29);
                // Only a Boolean True counts as selected; an Empty value or the number 1 does not.
                if (!(selected.IsBoolean() && selected.ToBool()))
                    continue;
                // The chart itself decides: CHChartDraw runs with chartPossibleOnly set, and an
                // axis for which it returns false is passed over. A null picture therefore finds
                // nothing.
                if (!CHChartDraw(picture, chartType, featID, axisID, true, QString(), false, actualIDs))
                    continue;
                found = true;
                if (firstOnly) {
                    firstFeat = featID;
                    firstAxis = axisID;
                    return true;
                }
                // Both arrays grow together, so the same index in each names one feature and axis
                // pair.
                append(featIDs, featID);
                append(axisIDs, axisID);
                ++count;
            }
        }
        return found;
    });
}

// Adds one hit area in chart units with y growing upward, so Top is the larger value. isPoint is
// tested before isBin; with neither set the area is an information block.
bool CHChartMapInfoAdd(const ChartPointRecord& area, const Variant& text, long number, bool isPoint,
                       bool showValues, bool isBin, const Variant& textY, long& pointSize)
{
    return vq::Trap(label("CHChartMapInfoAdd"), false, [&] {
        ChartMapEntry entry;
        if (isPoint) {
            // -1 asks for the default half-width of 35, which is written back to the caller's
            // variable. A point at X1 = 1000 then covers 965 to 1035.
            if (pointSize == -1)
                pointSize = 35;
            entry.Left = area.X1 - pointSize;
            entry.Right = area.X1 + pointSize;
            entry.Bottom = area.Y1 - pointSize;
            entry.Top = area.Y1 + pointSize;
            // The number -1 stands for the centroid and is never shown as a number.
            entry.Title = QStringLiteral("Data Point ") +
                          (number == -1 ? QStringLiteral("- Centroid") : QString::number(number));
            entry.Text = textY.IsEmpty()
                             ? QStringLiteral("Value: ") + mapValue(text)
                             : QStringLiteral("Value X: ") + mapValue(text) + QStringLiteral("\r\nValue Y: ") +
                                   mapValue(textY);
        } else if (isBin) {
            // A bin passes two opposite corners, so X2 and Y2 are edges themselves.
            entry.Left = area.X1;
            entry.Right = area.X2;
            entry.Bottom = area.Y1;
            entry.Top = area.Y2;
            entry.Title = QStringLiteral("Bin ") + QString::number(number);
            entry.Text = QStringLiteral("Items: ") + text.ToString();
        } else {
            entry.Left = area.X1;
            // Here X2 is a width, not an edge: X1 = 100 and X2 = 400 reach to 500. Y1 is the top
            // edge, and the height is fixed: from 1000 the block goes down to 800 with values
            // shown and to 725 without.
            entry.Right = area.X1 + area.X2;
            entry.Top = area.Y1;
            entry.Bottom = area.Y1 - (showValues ? 200 : 275);
            entry.Title = QStringLiteral("Chart Information");
            entry.Text = text.ToString();
        }
        chartMap().push_back(entry);
        return true;
    });
}

// Returns a copy, so later additions or a clear do not change what the caller holds.
std::vector<ChartMapEntry> CHChartMapInfo() { return chartMap(); }

void CHChartMapInfoClear() { chartMap().clear(); }

bool CHChartCopy(vq::PictureBox* picture)
{
    return vq::Trap(label("CHChartCopy"), false, [&] {
        // The clipboard needs a QGuiApplication; under a plain QCoreApplication, or with no
        // application object, the cast gives null and the copy reports false.
        QClipboard* clipboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                    ? QGuiApplication::clipboard()
                                    : nullptr;
        // Checked before the clear, so a call that cannot copy leaves the clipboard's present
        // content alone.
        if (!picture || !clipboard)
            return false;
        clipboard->clear();
        // The image carries a mark of this copy, so that we later know whether the clipboard
        // still holds our chart or what another program put there since.
        auto* data = new QMimeData;
        data->setImageData(picture->Image());
        data->setData(QString::fromLatin1(kChartCopyFormat), chartCopyMark());
        // The clipboard takes ownership of the mime data, so it must not be deleted here.
        clipboard->setMimeData(data);
        return true;
    });
}

bool CHChartClipboardOwned()
{
    return vq::Trap(label("CHChartClipboardOwned"), false, [] {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return false;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // If the format is absent, data() returns an empty array, which never equals the mark. A
        // chart copied by another running copy of the program has the format but a different mark,
        // so it does not count as ours either.
        return data && data->data(QString::fromLatin1(kChartCopyFormat)) == chartCopyMark();
    });
}
