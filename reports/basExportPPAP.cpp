/*
 * Builds a tabular sample report in two passes and draws it to the PDF. EA_DocPPAPCreate reads the
 * options and loads the form design. EA_DocPPAPItemsSet then turns the numbered axes into title
 * and item rows that already know their place on a page, and EA_DocPPAPPrintJob walks those rows,
 * opens pages and draws text, charts, fills and lines. The passes share the state behind EAPPAP(),
 * the run behind EARun() and the engine behind EAPDF(). Options come before columns, columns
 * before widths, widths before the font size, and that before any row.
 */
#include "basExportPPAP.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basDataInterfacePPAP.h"
#include "basMisc.h"
#include "basExportCharts.h"
#include "basExportElements.h"
#include "basExportPPAPVerification.h"
#include "basExportPages.h"
#include "basExportRun.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPDFEngine.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");
const QString kCrLf = QStringLiteral("\r\n");
const QString kStatKey = QStringLiteral("PPAP Report");

// Runs the body of each bool-returning EA_ step through vq::Trap under the step's own name, with
// false handed over beside it. A body's returns must all be bool.
template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

// Column titles: bold Arial, centred across and down their cell.
PPAPCellFormat titleFormat(double fontSize)
{
    PPAPCellFormat format;
    format.use = true;
    format.fontName = QStringLiteral("Arial");
    format.fontSize = fontSize;
    format.bold = true;
    format.alignment = 22;
    return format;
}

// Ids 10 and 11 belong here too, although with asterisks switched on EA_DocPPAPItemCreate shows
// them as marks instead of figures. Id 40 is already outside the range and is read from the axis
// in cellText.
bool isStatistic(long id) { return (id >= 10 && id <= 39) || id == 62 || id == 63; }
bool isChart(long id) { return id >= 50 && id <= 61; }

QString formFile(const QString& formDesign)
{
    const ProgramState& ps = gProgramState();
    return Utilix().PathBuild(ps.SettingsFolder[0], formDesign + u'.' + ps.SettingsExtension[0]);
}

// A value of the form design, the program's setting when the form design has none.
QString designText(const QString& file, const char* section, const char* key, long setting)
{
    // Setting numbers start at 1 here; 0 stands for a key without a program setting, so its
    // fallback is an empty text.
    const QString fallback = setting > 0 ? INIValueGet(setting).ToString() : QString();
    return INICTValueRead(file, QLatin1String(section), QLatin1String(key), fallback);
}
// Text that does not parse, blank text included, gives the fallback, and a fraction is cut off:
// "6.9" becomes 6. A program setting arrives as text through designText and goes through the same
// parse.
long designNumber(const QString& file, const char* section, const char* key, long setting, long fallback)
{
    double v = 0;
    const QString text = designText(file, section, key, setting);
    return vq::ParseNumber(text.trimmed(), &v) ? long(v) : fallback;
}

// The All Data grid's width (twips) and title of a column id.
long gridWidth(long id)
{
    // Ids the grid does not know give 0, so a caller that adds widths up needs no test of its own.
    long width = 0;
    QString title;
    return EAGridColumn(id, width, title) ? width : 0;
}
QString gridTitle(long id)
{
    long width = 0;
    QString title;
    EAGridColumn(id, width, title);
    return title;
}

// Keeps six decimals, so 1/3 becomes 0.333333. The column positions and widths are rounded with
// it.
double round6(double v) { return std::round(v * 1e6) / 1e6; }

// Decides where the report's axes come from: the specification matrix when a specification name is
// set, otherwise the data matrix. Ids in a print job axis therefore belong to whichever matrix
// this selects.
bool specificationLoaded() { return !gSpecState().SpecName.isEmpty(); }

// The axis a report line shows: the data axis, or a specification axis (or place) joined to its
// linked data axis; resultFeatureID and resultAxisID name the data axis ("" when none).
struct LineAxis {
    std::shared_ptr<clsFeature> feature;
    std::shared_ptr<clsAxis> axis;
    // The first three come from the print job reference. With a specification loaded, an empty
    // resultAxisID means that no data axis is linked, and columnStat and the chart cells rely on
    // that.
    QString specFeatureID, specAxisID, placeID, resultFeatureID, resultAxisID;
};

// Resolves the ids of a reference to live objects. A null axis in the result means that the line
// cannot be shown, and callers test for it before using the other members.
LineAxis lineAxis(const clsPrintJobAxis& reference)
{
    LineAxis l;
    l.specFeatureID = reference.AxisInfo(0).ToString();
    l.specAxisID = reference.AxisInfo(1).ToString();
    l.placeID = reference.AxisInfo(2).ToString();
    if (!specificationLoaded()) {
        // Without a specification the reference names the data axis directly, so its ids serve as
        // the result ids as well.
        l.feature = gDataMatrix->Feature(l.specFeatureID);
        l.axis = l.feature ? l.feature->Axis(l.specAxisID) : nullptr;
        l.resultFeatureID = l.specFeatureID;
        l.resultAxisID = l.specAxisID;
        return l;
    }
    l.feature = gSpecMatrix->Feature(l.specFeatureID);
    const std::shared_ptr<clsAxis> spec = l.feature ? l.feature->Axis(l.specAxisID) : nullptr;
    if (!spec)
        return l;
    // Copies, because DIPPAPGetDMAxis turns the specification ids into data ids in place; an axis
    // id that comes back empty means there is no link. The originals stay in the line for drawing.
    QString featureID = l.specFeatureID, axisID = l.specAxisID;
    DIPPAPGetDMAxis(featureID, axisID, l.placeID);
    const std::shared_ptr<clsFeature> dataFeature = axisID.isEmpty() ? nullptr : gDataMatrix->Feature(featureID);
    const std::shared_ptr<clsAxis> data = dataFeature ? dataFeature->Axis(axisID) : nullptr;
    l.axis = DIPPAPSpecDMAxisCombo(spec, data);
    // The result ids are filled only once the data axis was really found, so a link that leads
    // nowhere counts as having no results.
    if (data) {
        l.resultFeatureID = featureID;
        l.resultAxisID = axisID;
    }
    return l;
}

vq::Variant sampleList()
{
    const QStringList& ids = EAPPAP().sampleIDs;
    // An empty sample list is passed on as the value true rather than as an array without entries.
    if (ids.isEmpty())
        return vq::Variant(true);
    std::vector<vq::Variant> items(ids.begin(), ids.end());
    return vq::Variant(vq::VArray::FromList(items));
}

// Gives the statistic of one column id over the report's samples. A specification axis without a
// linked data axis gets an empty value without STColumnStat being asked, so it adds nothing to the
// OK and reject totals.
vq::Variant columnStat(const LineAxis& l, long id)
{
    if (l.resultAxisID.isEmpty() && specificationLoaded())
        return vq::Variant();
    return STColumnStat(l.axis, id, kStatKey, sampleList());
}

// Uses the statistic of column 11. A count that does not parse is taken as no rejects.
bool axisRejects(const LineAxis& l)
{
    double rejects = 0;
    const vq::Variant v = columnStat(l, 11);
    return vq::ParseNumber(v.ToString(), &rejects) && rejects > 0;
}

// Only values that DIDTValueType reports as type 1 go through the number format; other values keep
// their plain text.
QString numberText(const vq::Variant& v)
{
    return DIDTValueType(v) == 1 ? DIDTValueFormat(v, true).ToString() : v.ToString();
}

// One line of a cell: text, status colours, the note beside it, the chart it shows.
struct LineText {
    QString text;
    // The ground colour -1 means no fill, and 0 would be black, so the drawing code tests for
    // values of 0 and above.
    long fore = 0, back = -1;
    QString side;
    // As with the ground, -1 means none; 0 is a valid chart type.
    long chartType = -1;
};

// The sample column's lines of an axis for one sample: the value, then (with a single sample
// column) its "Max", "Min" and "Mea" lines.
std::vector<LineText> sampleLines(const LineAxis& l, const QString& sampleID, bool single)
{
    const PPAPReportState& s = EAPPAP();
    std::vector<LineText> lines;
    const std::shared_ptr<clsActual> actual = l.axis ? l.axis->Actual(sampleID) : nullptr;
    LineText value;
    if (actual) {
        vq::Variant v = DIACTGet(actual);
        // The deviation replaces the measured value in the text only; the colours below are still
        // worked out from the axis and its actual.
        if (s.reportDeviation)
            v = STLineStat(l.axis, actual, 1);
        value.text = numberText(v);
        long back = 0, fore = 0;
        DIDTLSColour(l.axis, actual, back, fore, true, 2);
        // Grey value grounds of the screen stay white on paper.
        if (back != 0xFFFFFF && back != 0xE6E6E6 && back != 0xF3F3F3)
            value.back = back;
        value.fore = fore;
    }
    lines.push_back(value);
    if (!single || !actual)
        return lines;
    bool measured = false;
    const long t = DIAXMinMaxLines(l.axis, measured);
    static const std::pair<const char*, long> more[] = {{"Max", 1}, {"Min", 2}, {"Mea", 0}};
    // The line mode picks the start: 1 begins at the last entry and can give only "Mea", a larger
    // mode tries "Max", "Min" and "Mea" in turn, and 0 or less gives none. Entries without a value
    // are left out.
    for (long k = t == 1 ? 2 : 0; k < 3 && t > 0; ++k) {
        const vq::Variant v = actual->ActualInfo(more[k].second);
        if (v.ToString().isEmpty())
            continue;
        LineText extra;
        extra.text = numberText(v) + u' ' + QLatin1String(more[k].first);
        lines.push_back(extra);
    }
    // Adds a line only when there is text. An empty label adds no trailing blank, which serves the
    // two unlabelled statistics below.
    auto add = [&](const QString& text, const char* label) {
        if (text.isEmpty())
            return;
        LineText extra;
        extra.text = *label ? text + u' ' + QLatin1String(label) : text;
        lines.push_back(extra);
    };
    // The doubled equal-bilateral profile.
    const long toleranceKind = long(l.axis->AxisInfo(14).ToDouble());
    // Reads the measured value again instead of using the text above, which may hold the
    // deviation. The sign is dropped, so -0.03 and 0.03 both give 0.06 with "Prf".
    double x = 0;
    if (INIValueGet(94).ToDouble() == 1 && (toleranceKind == 2 || toleranceKind == 5) &&
        vq::ParseNumber(DIACTGet(actual).ToString(), &x))
        add(numberText(std::fabs(2 * x)), "Prf");
    const bool bonus = DIAXBonusExists(l.axis);
    static const char* const labels[7] = {"", "DFN", "", "DFT", "%TL", "Car", "XR"};
    // The index is at once the option's position, the STLineStat number and the label's position,
    // so the three must stay in step. The last one, "XR", also needs a bonus on the axis.
    for (int i = 0; i < 7; ++i)
        if (s.lineStats[i] && (i < 6 || bonus))
            add(DIDTLSFormat(STLineStat(l.axis, actual, i), i).ToString(), labels[i]);
    if (bonus)
        add(numberText(actual->ActualInfo(3)), "Bon");
    return lines;
}

QString tolerancesText(const clsAxis& axis)
{
    const QString plus = axis.AxisInfo(4).ToString(), minus = axis.AxisInfo(5).ToString();
    const PPAPReportState& s = EAPPAP();
    if (s.integTols) {
        double p = 0, m = 0;
        if (vq::ParseNumber(plus, &p) && vq::ParseNumber(minus, &m) && p == m)
            return QStringLiteral("\u00B1") + plus;
        return u'+' + plus + kCrLf + u'-' + minus;
    }
    return plus;
}

// The text of a column for an axis line (samples apart).
QString cellText(const PPAPColumn& column, const LineAxis& l, const clsPrintJobItem& item, long itemNumber)
{
    const PPAPReportState& s = EAPPAP();
    const clsAxis& axis = *l.axis;
    const long id = column.columnID;
    // When axis value 15 has text and setting 106 is 0, that text takes the nominal column and
    // columns 7 and 8 stay blank.
    const bool gdt = !axis.AxisInfo(15).ToString().isEmpty() && INIValueGet(106).ToDouble() == 0;
    switch (id) {
    case 0: return QString::number(itemNumber);
    case 1: return l.feature ? l.feature->FeatureInfo(11).ToString() : QString();
    case 2: return l.feature ? l.feature->FeatureInfo(2).ToString() : QString();
    case 3: return axis.AxisInfo(9).ToBool() ? QStringLiteral("X") : QString();
    case 4: return item.ItemInfo(1).ToString();
    case 5: {
        QString name = axis.AxisInfo(2).ToString();
        // Renames only the exact names X, Y and Z, in either case. A name such as "XY" stays as it
        // is.
        if (s.useTBH) {
            const QString upper = name.toUpper();
            if (upper == QLatin1String("X")) name = QStringLiteral("T");
            else if (upper == QLatin1String("Y")) name = QStringLiteral("B");
            else if (upper == QLatin1String("Z")) name = QStringLiteral("H");
        }
        return name;
    }
    case 6: {
        if (gdt) {
            QString text = axis.AxisInfo(15).ToString();
            // With data translation a mirrored sign moves behind the symbol.
            if (INIValueGet(305).ToDouble() != 0 && text.size() > 1 && text[1] == u'-')
                text = text.mid(1) + text.left(1);
            DIDTValueFormatEuropeanGDT(text);
            return text;
        }
        // Builds the nominal in stages. With value 31 as "A", nominal 10 and limits 0.1 and 0.1,
        // option 0 gives "10", option 1 gives "A 10" and option 2 gives "A 10, +0.1, -0.1".
        // EA_DocPPAPColumnsInitialize drops the columns that would repeat these parts.
        QString text = numberText(axis.AxisInfo(3));
        if (s.nomSpecInfo >= 1 && !axis.AxisInfo(31).ToString().isEmpty())
            text = axis.AxisInfo(31).ToString() + u' ' + text;
        if (s.nomSpecInfo == 2)
            text += QStringLiteral(", +") + axis.AxisInfo(4).ToString() + QStringLiteral(", -") +
                    axis.AxisInfo(5).ToString();
        return text;
    }
    case 7: return gdt ? QString() : tolerancesText(axis);
    case 8: return gdt ? QString() : axis.AxisInfo(5).ToString();
    case 64: return axis.AxisInfo(31).ToString();
    case 65: return axis.AxisInfo(32).ToString();
    case 66: return axis.AxisInfo(36).ToString();
    case 67: return axis.AxisInfo(37).ToString();
    case 68: return axis.AxisInfo(48).ToString();
    case 69: return axis.AxisInfo(49).ToString();
    case 70: return axis.AxisInfo(50).ToString();
    case 71: return axis.AxisInfo(38).ToString();
    case 72: return axis.AxisInfo(39).ToString();
    case 73: return axis.AxisInfo(40).ToString();
    case 74: return axis.AxisInfo(33).ToString();
    case 75: {
        // Counts only the samples chosen for the report, not every actual the axis holds.
        long n = 0;
        for (const QString& sampleID : s.sampleIDs)
            n += axis.ActualExists(sampleID) ? 1 : 0;
        return QString::number(n);
    }
    case 76: return axis.AxisInfo(35).ToString();
    default: break;
    }
    // Ids 40 to 49 map in order to axis values 17 to 26, for example 42 to 19.
    if (id >= 40 && id <= 49)
        return axis.AxisInfo(id - 23).ToString();
    if (isStatistic(id))
        return DIDTCSFormat(columnStat(l, id), id).ToString();
    return QString();
}

// Applies where the form design gives no usable alignment, which EA_DocPPAPColumnsInitialize
// records as -1.
long defaultAlignment(long id)
{
    if (id == 3 || id == 4 || id == 7 || id == 8 || id == 10 || id == 11 || id == 64 || id == 68 || id == 69 ||
        id == 70)
        return 22;
    return id == 6 ? 20 : 21;
}

// Line count of a text in its cell.
long linesOf(clsPDFEngine& pdf, const QString& text, double width, double fontSize)
{
    // Text without a blank or line break is taken as one line without being measured, however wide
    // it is.
    if (!text.contains(u' ') && !text.contains(kCrLf))
        return 1;
    pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, fontSize);
    // The box height of 1e6 keeps the layout from being limited by height, so only the width
    // decides the breaks. The width is held at 1 or more for very narrow columns.
    const PDFTextBoxLayout layout = PDFTextBoxLayoutMake(pdf.Metrics(), std::max(1.0, width - 2), 1e6, text);
    return std::max<long>(1, long(layout.lines.size()));
}

// Further lines need less than a full row height each. With a row height of 10, one line gives 10,
// two give 15.6 and three give 21.6.
double heightOf(long lines)
{
    const double h = EAPPAP().rowHeight;
    if (lines <= 1)
        return h;
    return h * 0.78 * 2 + h * 0.6 * double(lines - 2);
}

// Where the sample columns stand across the grid; false when there are none.
bool sampleColumnsSpan(double& left, double& right)
{
    bool any = false;
    for (const PPAPColumn& c : EAPPAP().columns)
        if (c.columnID == 9) {
            left = any ? left : c.left;
            right = c.left + c.width;
            any = true;
        }
    return any;
}

// A cell is its own first line and its sub-lines follow. The pointer may lead into the sub-line
// vector, so it must not be kept across adding another line.
PPAPCellLine* lastLine(PPAPCell& cell) { return cell.subLines.empty() ? &cell : &cell.subLines.back(); }

// Stores the ids with the line because rows outlive the axes resolved for them: drawing needs them
// for charts, and rowRejects uses them to find the data axis again.
void idsSet(PPAPCellLine& line, const LineAxis& l)
{
    line.specFeatureID = l.specFeatureID;
    line.specAxisID = l.specAxisID;
    line.placeID = l.placeID;
    line.resultFeatureID = l.resultFeatureID;
    line.resultAxisID = l.resultAxisID;
}

// Adds a line to column c of the row: the cell for the first axis, else a sub-line; the new
// sub-line records the axis span of the line above it (see EA_DocPPAPItemSize).
void lineAdd(PPAPRow& row, long c, const PPAPColumn& column, const LineText& t, const LineAxis& l, bool first,
             long spanAbove)
{
    clsPDFEngine& pdf = EAPDF();
    const PPAPReportState& s = EAPPAP();
    // The note takes its own width plus a gap of 5 from the text. rowDraw narrows the text by the
    // same amount, so the line count here and the drawing have to change together.
    const double textWidth = column.sideCell ? column.width - column.sideWidth - 5 : column.width;
    long count = linesOf(pdf, t.text, textWidth, s.baseFont);
    if (column.sideCell && !t.side.isEmpty())
        count = std::max(count, linesOf(pdf, t.side, column.sideWidth, s.baseFont));
    PPAPGeometry g{column.left, 0, column.width, heightOf(count)};
    // A chart cell takes its height from the size option and not from text: size 20 gives the row
    // height three times over. Without a chart the height is 0.
    if (isChart(column.columnID))
        g.height = t.chartType >= 0 ? s.rowHeight + s.rowHeight / 10 * double(s.chartSize) : 0;
    PPAPCellFormat format;
    format.use = first;
    format.fontName = QStringLiteral("Arial");
    format.fontSize = EAPPAP().baseFont;
    format.alignment = column.alignment >= 0 ? column.alignment : defaultAlignment(column.columnID);
    // Passing -1 appends a new cell, while a column number adds a sub-line to an existing one.
    // Columns must therefore be built from left to right, so that the new cell lands at index c.
    EA_DocPPAPItemCreateColAdd(row, g, format, first ? -1 : c);
    PPAPCellLine* line = lastLine(row.cells[std::size_t(c)]);
    line->text = t.text;
    line->lineCount = count;
    line->foreColor = t.fore;
    line->backColor = t.back;
    line->axisSpan = spanAbove;
    line->sideText = t.side;
    line->chartType = t.chartType;
    idsSet(*line, l);
    // Needed after each new line or changed height in the cell, and repeated where equal texts are
    // merged.
    row.cells[std::size_t(c)].RelayTops();
}

} // namespace

// Calls f for each axis that carries a number, features first and then their axes in key order.
// Axes with a blank number and the worst-case profile axis are passed over, and without a matrix f
// is not called at all.
void EAPPAPNumberedAxes(const std::function<void(const QString& number, const clsFeature& feature,
                                                 const QString& featureID, const std::shared_ptr<clsAxis>& axis,
                                                 const QString& axisID)>& f)
{
    const clsDataMatrix* source = specificationLoaded() ? gSpecMatrix.get() : gDataMatrix.get();
    if (!source)
        return;
    for (const QString& featureID : source->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = source->Feature(featureID);
        for (const QString& axisID : feature->AxisKeys()) {
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            const QString number = axis->AxisInfoStored(30).ToString().trimmed();
            if (!number.isEmpty())
                f(number, *feature, featureID, axis, axisID);
        }
    }
}

// One state for the whole program, created on first use. A new report assigns over it in place, so
// references taken earlier stay valid but see the new contents.
PPAPReportState& EAPPAP()
{
    static PPAPReportState state;
    return state;
}

// Choices run from 1 to 6 and outside values go to the nearest end, so 0 gives the first colour
// and 9 the sixth.
long EA_DocPPAPGridBackcolour(long choice)
{
    static const long colours[] = {0xF1DFBC, 0xE3E3E6, 0xDBF3E2, 0x51C9F9, 0xF9F3E8, 0xE8EBF9};
    return colours[std::clamp(choice, 1L, 6L) - 1];
}

// Starts from a fresh state, which also drops the rows, items and columns of an earlier report. It
// therefore has to run before the steps that fill these.
bool EA_DocPPAPOptionsRead(const QString& formDesign)
{
    return trap("EA_DocPPAPOptionsRead", [&] {
        PPAPReportState& s = EAPPAP();
        s = PPAPReportState{};
        const QString file = formFile(formDesign);
        // On means exactly 1 once the text is read as a number. "2" is off, while text that is not
        // a number takes the fallback.
        auto flag = [&](const char* section, const char* key, long setting, long fallback) {
            return designNumber(file, section, key, setting, fallback) == 1;
        };
        s.integTols = flag("DataSheet", "Integ Tols", 0, 0);
        s.smSelection = flag("DataSheet", "SM Selection", 0, 0);
        s.smSelCount = designNumber(file, "DataSheet", "SM Sel Count", 0, 6);
        // A sample count outside 1 to 15 goes back to 6 and is not moved to the nearest limit, so
        // 20 gives 6 columns, not 15. The paging divides by this count, so it must never be 0.
        if (s.smSelCount < 1 || s.smSelCount > 15)
            s.smSelCount = 6;
        s.titlesShow = flag("Data Sheet AD Titles", "Titles Show", 0, 1);
        s.titlesFRN = flag("Data Sheet AD Titles", "Titles FRN", 0, 1);
        s.titlesAbbSP = designNumber(file, "Data Sheet AD Titles", "Titles Abb SP", 0, 0);
        s.chBackcolour = flag("DataSheet", "CH Backcolour", 0, 1);
        s.stBackcolour = flag("DataSheet", "ST Backcolour", 0, 1);
        s.chartSize = designNumber(file, "DataSheet", "Chart Size", 0, 20);
        // At least one character, because the font size is found by measuring a text of this
        // length.
        s.baseFontChars = std::max(1L, designNumber(file, "DataSheet", "Base Font Chars", 0, 11));
        s.reportDeviation = flag("DataSheet", "Report Deviation", 0, 0);
        s.useTBH = flag("DataSheet", "Use TBH", 0, 0);
        s.okTitle = designText(file, "PPAP", "OK Title", 280);
        s.rejectTitle = designText(file, "PPAP", "Reject Title", 281);
        s.itemTitle = designText(file, "PPAP", "Item Title", 282);
        s.combineMeasNote = flag("PPAP", "SS Combine Meas Note", 283, 0);
        s.gridBackcolour = std::clamp(designNumber(file, "PPAP", "Grid Backcolour", 284, 1), 1L, 6L);
        s.firstColumnFill = flag("PPAP", "First Column Fill", 285, 1);
        s.samplesTitle = designText(file, "PPAP", "Samples Title", 286).trimmed();
        s.nomSpecInfo = std::clamp(designNumber(file, "PPAP", "Nom Spec Info", 287, 0), 0L, 2L);
        s.nomTitle1 = designText(file, "PPAP", "Nom Spec Info Title1", 288);
        s.nomTitle2 = designText(file, "PPAP", "Nom Spec Info Title2", 289);
        s.asterisks = flag("PPAP", "OK Rej Show as Asterisk", 290, 1);
        s.markRej = flag("PPAP", "Ok Rej Mark Rej", 291, 1);
        s.ntAsOK = flag("PPAP", "Ok Rej NT as OK", 292, 1);
        // Sorting is off only for the exact text "0"; a blank setting leaves it on.
        s.sort = INIValueGet(279).ToString().trimmed() != QLatin1String("0");
        for (int i = 0; i < 6; ++i) {
            const QString key = QStringLiteral("Show%1").arg(i);
            s.titleInfo[i] = INICTValueRead(file, QStringLiteral("Data Sheet AD Titles"), key,
                                            INIValueGet(130, i).ToString())
                                 .trimmed() == QLatin1String("1");
        }
        for (int i = 0; i < 7; ++i)
            s.lineStats[i] =
                designNumber(file, "Line Stats", QStringLiteral("Stat%1").arg(i).toLatin1().constData(), 0, 0) == 1;
        s.columns.clear();
        s.okTitle = s.okTitle.trimmed();
        s.rejectTitle = s.rejectTitle.trimmed();
        s.itemTitle = s.itemTitle.trimmed();
        QStringList lists;
        // The list's length before each append picks the setting, so the four keys fall back to
        // settings 320 to 323. Their order is also the order in which EA_DocPPAPColumnsInitialize
        // reads them: ids, names, sizes, alignments.
        for (const char* key : {"PPAPColumns", "PPAPColumnsNM", "PPAPColumnsSZ", "PPAPColumnsAL"})
            lists << designText(file, "DataSheet", key, 320 + long(lists.size()));
        s.columnLists = lists;
        return true;
    });
}

// Turns the four comma-separated lists into columns, matching entries by position. Where a list is
// shorter than the ids, the column gets an empty title, size 0 or the default alignment. No ids
// means no columns, and the report then has no grid.
bool EA_DocPPAPColumnsInitialize()
{
    return trap("EA_DocPPAPColumnsInitialize", [&] {
        PPAPReportState& s = EAPPAP();
        const QStringList& lists = s.columnLists;
        s.columns.clear();
        const QString idText = lists.value(0).trimmed();
        if (idText.isEmpty())
            return true;
        QStringList ids = idText.split(u','), names = lists.value(1).split(u','), sizes = lists.value(2).split(u','),
                    aligns = lists.value(3).split(u',');
        std::vector<long> order;
        for (const QString& t : ids)
            order.push_back(long(vq::LeadingNumber(t)));
        // The sample column cannot be left out: when the list lacks id 9 it is added at the end.
        if (std::find(order.begin(), order.end(), 9L) == order.end()) {
            order.push_back(9);
            ids << QStringLiteral("9");
        }
        const bool singleSample = !s.smSelection && s.smSelCount == 1;
        bool tolTaken = false;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const long id = order[i];
            PPAPColumn c;
            c.columnID = id;
            c.title = names.value(qsizetype(i)).trimmed();
            if (id == 9 && c.title.compare(QStringLiteral("Samples"), Qt::CaseInsensitive) == 0)
                c.title.clear();
            c.size = std::max(0L, long(vq::LeadingNumber(sizes.value(qsizetype(i)))));
            const long a = long(vq::LeadingNumber(aligns.value(qsizetype(i))));
            // Only these codes are accepted; a blank or other entry becomes -1 and leaves the
            // choice to defaultAlignment.
            const bool known = (a >= 1 && a <= 3) || (a >= 10 && a <= 12) || (a >= 20 && a <= 22) || (a >= 30 && a <= 32);
            c.alignment = aligns.value(qsizetype(i)).trimmed().isEmpty() || !known ? -1 : a;
            // With option 2 the nominal text already carries both limits.
            if ((id == 7 || id == 8) && s.nomSpecInfo == 2)
                continue;
            // Both tolerance columns fold into one with id 7, at the place of whichever comes
            // first and with its size. Ids "6,8,7" therefore leave 6 and 7.
            if ((id == 7 || id == 8) && s.integTols) {
                if (tolTaken)
                    continue;
                tolTaken = true;
                c.columnID = 7;
            }
            // From option 1 on, the nominal column shows value 31 in its text and value 32 as its
            // side note, which is what these two columns would hold.
            if ((id == 64 || id == 65) && s.nomSpecInfo >= 1)
                continue;
            // The note moves into the side part of the only sample column.
            if (id == 76 && singleSample && s.combineMeasNote)
                continue;
            // One entry turns into a column per sample slot, so a count of 3 gives sample indexes
            // 0, 1 and 2. In range mode a single column covers all the samples.
            if (id == 9 && !s.smSelection) {
                for (long k = 0; k < s.smSelCount; ++k) {
                    c.sampleIndex = k;
                    s.columns.push_back(c);
                }
                continue;
            }
            if (id == 9)
                c.sampleIndex = 0;
            s.columns.push_back(c);
        }
        return true;
    });
}

// Gives each column a relative width based on the form design's size or the grid's width, then
// scales them all so that together they fill the printable width. The scale is kept for
// EA_DocPPAPFontSizeSet.
bool EA_DocPPAPColumnsWidthSet()
{
    return trap("EA_DocPPAPColumnsWidthSet", [&] {
        PPAPReportState& s = EAPPAP();
        if (s.columns.empty())
            return true;
        const ProgramState& ps = gProgramState();
        // At least 1, since the ratio below divides by it.
        const double decimals = std::max(1L, ps.DecimalPlaces);
        // Widens statistics that show more decimals than the program's values, between 1 and 2
        // times. With 3 program decimals, a setting of 4 gives about 1.33, 6 or more gives 2, and
        // 3 or fewer gives 1.
        auto ratio = [&](long setting) {
            const double r = double(std::max(0L, long(INIValueGet(setting).ToDouble()))) / decimals;
            return r > 1 && !ps.MatchGDDecimalPlaces ? std::min(2.0, r) : 1.0;
        };
        bool specTypeInNominal = s.nomSpecInfo >= 1;
        std::vector<double> widths;
        double sum = 0;
        for (PPAPColumn& c : s.columns) {
            const long id = c.columnID;
            double base = c.size > 0 ? c.size : gridWidth(id);
            double w = base * 1.2;
            if (id == 1 || id == 2) w = base * 5;
            else if (id == 4) w = base * 2.6;
            else if (id == 6) {
                // The column grows by whatever it takes over: the width of column 64, the two
                // tolerances with option 2, and a side part for the note.
                w = base * 2;
                if (specTypeInNominal) w += gridWidth(64);
                if (s.nomSpecInfo == 2) w += 1.2 * (gridWidth(7) + gridWidth(8));
                if (s.nomSpecInfo >= 1) {
                    c.sideCell = true;
                    c.sideWidth = 2.0 * gridWidth(65);
                    w += c.sideWidth;
                    // The full side width is already in the column's width, so taking 100 off
                    // afterwards leaves a gap between text and note. The sample column's side part
                    // works the same way.
                    c.sideWidth -= 100;
                }
            } else if (id == 65 || id == 76) w = base * 2;
            else if (id == 9) {
                w = s.smSelection ? base * 2 : base;
                if (!s.smSelection && s.smSelCount == 1 && s.combineMeasNote) {
                    c.sideCell = true;
                    c.sideWidth = 2.0 * gridWidth(76);
                    w += c.sideWidth;
                    c.sideWidth -= 100;
                }
            } else if (id == 62 || id == 63) w = base * 1.6;
            else if (id >= 68 && id <= 70) w = base * 1.3;
            else if (id == 71 || id == 72 || id == 74 || id == 75) w = base * 1.8;
            else if (id == 73) w = base * 1.4;
            else if (id == 18 || id == 24 || id == 37) w = base * ratio(76);
            else if (isStatistic(id) && id >= 12) w = base * ratio(75);
            else if (isChart(id)) w = base + base / 10 * double(s.chartSize);
            w = std::round(std::max(0.0, w));
            widths.push_back(w);
            sum += w;
        }
        // Columns without any width share the page evenly, so the scale stays finite.
        if (sum <= 0) {
            std::fill(widths.begin(), widths.end(), 1000.0);
            sum = 1000.0 * double(widths.size());
        }
        const double page = EARun().PrintableWidth;
        // Turns the relative widths into page units. A sum of 20000 on a page 500 wide gives
        // 0.025, so a column of 2000 becomes 50.
        s.scale = page / sum;
        double left = 0;
        for (std::size_t i = 0; i < s.columns.size(); ++i) {
            PPAPColumn& c = s.columns[i];
            c.left = round6(left);
            // The last column takes what is left rather than its own scaled width, so rounding
            // cannot make the grid end short of the page edge or beyond it.
            c.width = i + 1 == s.columns.size() ? round6(page - left) : round6(widths[i] * s.scale);
            c.sideWidth = round6(std::max(0.0, c.sideWidth * s.scale));
            left += c.width;
        }
        return true;
    });
}

// Finds the largest font size, from 12 down in steps of 0.25, at which the wanted number of nines
// fits the sample column. It depends on the scale from EA_DocPPAPColumnsWidthSet, and the row
// height it sets is the base of every later height.
bool EA_DocPPAPFontSizeSet()
{
    return trap("EA_DocPPAPFontSizeSet", [&] {
        PPAPReportState& s = EAPPAP();
        clsPDFEngine& pdf = EAPDF();
        // The sample column as it stands on the page; a hidden one is measured at its grid width.
        double sampleWidth = 0;
        for (const PPAPColumn& c : s.columns)
            if (c.columnID == 9) {
                sampleWidth = c.width;
                break;
            }
        const double gridSample = double(gridWidth(9)) * s.scale;
        const double target = std::floor(std::max(gridSample, sampleWidth > 0 ? std::min(sampleWidth, gridSample) : 0));
        const QString nines(int(s.baseFontChars), u'9');
        double size = 12;
        for (;;) {
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, size);
            // Size 2 ends the search even if the nines are still too wide. Without a target width
            // the size stays at 12.
            if (target <= 0 || pdf.PDFPAGE_GetTextWidth(nines) <= target || size <= 2)
                break;
            size -= 0.25;
        }
        s.baseFont = std::max(2.0, size);
        pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, s.baseFont);
        // Text height plus 4 for padding; EA_DocPPAPColumnsTitleSet takes the 4 off again to get
        // the bare line height.
        s.rowHeight = pdf.PDFPAGE_GetTextHeight(QStringLiteral("Ty")) + 4;
        return true;
    });
}

// Fetches the samples of the report and works out how many extra passes over the items are needed
// to show them all.
bool EA_DocPPAPSampleInfo()
{
    return trap("EA_DocPPAPSampleInfo", [&] {
        PPAPReportState& s = EAPPAP();
        EA_DocSampleInfo();
        s.sampleIDs = EARun().DocumentSampleIds;
        const long samples = long(s.sampleIDs.size());
        const bool perSample = EAJob().SampleOptions.MultiLineSM != 0 && EAJob().DocumentSettings.SMSelCount == 1;
        // Counts the passes after the first one. With 14 samples and 6 columns this is 19 / 6 - 1
        // = 2 in whole numbers, so the groups run from 0 to 2. Range mode shows all samples in one
        // column and needs no extra pass.
        s.pageGroups = perSample || s.smSelection || samples == 0
                           ? 0
                           : (samples + s.smSelCount - 1) / s.smSelCount - 1;
        // Has to happen before rows are built, because they ask for statistics over the sample
        // list that was just taken over.
        STColumnStatResetData();
        return true;
    });
}

// The sort is stable, so items whose sort keys are equal stay in the order they came in.
void EA_DocPPAPItemsSort(QStringList& keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) {
        return DIPPAPItemSortKey(a) < DIPPAPItemSortKey(b);
    });
}

// Gathers the numbered axes into items, one for each number. Upper and lower case make no
// difference, so "a1" and "A1" share an item, which shows the spelling met first.
bool EA_DocPPAPItemList()
{
    return trap("EA_DocPPAPItemList", [&] {
        PPAPReportState& s = EAPPAP();
        s.itemKeys.clear();
        s.items.clear();
        PPAPItemList items;
        auto add = [&](const QString& number, const QString& featureID, const QString& axisID, const QString& placeID) {
            const QString key = number.toUpper();
            std::shared_ptr<clsPrintJobItem>* item = items.Find(key);
            if (!item) {
                auto created = std::make_shared<clsPrintJobItem>();
                created->setItemInfo(1, number);
                items.Add(key, created);
                // Looked up again so that the pointer refers to the entry held by the list, not to
                // the local object.
                item = items.Find(key);
            }
            auto reference = std::make_shared<clsPrintJobAxis>();
            reference->setAxisInfo(0, featureID);
            reference->setAxisInfo(1, axisID);
            reference->setAxisInfo(2, placeID);
            (*item)->AxisAdd(reference);
        };
        EAPPAPNumberedAxes([&](const QString& number, const clsFeature&, const QString& featureID,
                               const std::shared_ptr<clsAxis>& axis, const QString& axisID) {
            add(number, featureID, axisID, QString());
            // With a specification an axis gives one reference without a place and then one for
            // each of its places, all in the same item.
            const vq::Variant places = specificationLoaded() ? axis->AxisPlaceEnum() : vq::Variant();
            if (places.IsArray())
                for (const vq::Variant& place : places.Array().Data())
                    add(number, featureID, axisID, place.ToString());
        });
        s.itemKeys = items.Keys();
        if (s.sort)
            EA_DocPPAPItemsSort(s.itemKeys);
        // Keeps the items in the same order as their keys, after any sorting.
        for (const QString& key : s.itemKeys)
            s.items.push_back(items.Value(key));
        return true;
    });
}

// The index counts from 0 and the title from 1. Abbreviation 0 gives all lines, 1 only the first
// line, and 2 that line without the sample's name. An index past the samples gives an empty title,
// as happens when the last group does not fill its columns.
QString EA_DocPPAPSampleTitle(long index, long abbreviation)
{
    const PPAPReportState& s = EAPPAP();
    if (index < 0 || index >= long(s.sampleIDs.size()))
        return {};
    const QString& id = s.sampleIDs[int(index)];
    QString first = QStringLiteral("Sample ") + QString::number(index + 1);
    if (s.titlesFRN && abbreviation < 2) {
        const QString name = DISMInfo(id, -1, 1, 0).ToString();
        if (!name.isEmpty())
            first += u' ' + name;
    }
    if (abbreviation > 0)
        return first;
    // The same items, in the same order, as the All Data grid's fixed rows: report items 1 to 3
    // with the grid's title prefix, then the file name, size and date.
    const long titleChars = long(INIValueGet(131).ToDouble());
    static const long fileItems[3] = {1, 3, 4};
    QStringList lines{first};
    for (int i = 0; i < 6; ++i)
        if (s.titleInfo[i])
            lines << (i < 3 ? DISMInfo(id, i + 1, -1, titleChars) : DISMInfo(id, -1, fileItems[i - 3], 0)).ToString();
    return lines.join(kCrLf);
}

// Builds the title row for the current page and sample group. The result is false when the row is
// taller than a third of the grid, which tells EA_DocPPAPItemsNewPageSet to try shorter titles.
bool EA_DocPPAPColumnsTitleSet(PPAPRow& row)
{
    return trap("EA_DocPPAPColumnsTitleSet", [&] {
        PPAPReportState& s = EAPPAP();
        clsPDFEngine& pdf = EAPDF();
        row = PPAPRow{};
        row.kind = prTitle;
        const double fontSize = s.baseFont / 1.2;
        const double lineHeight = s.rowHeight - 4 + 0.01;
        const long abbreviation = s.titleAbbreviation;
        for (const PPAPColumn& c : s.columns) {
            QString title = c.title;
            const long id = c.columnID;
            // The first match wins: titles from the options stand before the column's own title,
            // and the grid's title is used only when both are empty.
            if (id == 4 && !s.itemTitle.isEmpty()) title = s.itemTitle;
            else if (id == 10 && !s.okTitle.isEmpty()) title = s.okTitle;
            else if (id == 11 && !s.rejectTitle.isEmpty()) title = s.rejectTitle;
            else if (id == 6 && s.nomSpecInfo == 1 && !s.nomTitle1.trimmed().isEmpty()) title = s.nomTitle1;
            else if (id == 6 && s.nomSpecInfo == 2 && !s.nomTitle2.trimmed().isEmpty()) title = s.nomTitle2;
            else if (id == 7 && s.integTols) title = QStringLiteral("\u00B1 Tol");
            else if (id == 9 && s.smSelection)
                title = abbreviation > 0 && !s.samplesTitle.isEmpty() ? QString() : QStringLiteral("Measurement Range");
            else if (id == 9)
                title = EA_DocPPAPSampleTitle(c.sampleIndex + s.group * s.smSelCount, abbreviation);
            else if (title.isEmpty())
                title = gridTitle(id);
            if (abbreviation == 2)
                title = title.section(kCrLf, 0, 0);
            pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, fontSize);
            const long lines = linesOf(pdf, title, c.width, fontSize);
            double height = lineHeight * double(lines);
            // A common heading over the samples needs one more line, and every title cell grows
            // with it so that the row has one height.
            if (!s.samplesTitle.isEmpty())
                height += lineHeight;
            EA_DocPPAPItemCreateColAdd(row, {c.left, 0, c.width, height}, titleFormat(fontSize), -1);
            row.cells.back().columnID = id;
            row.cells.back().text = title;
            row.cells.back().lineCount = lines;
        }
        if (!s.samplesTitle.isEmpty()) {
            double left = 0, right = 0;
            if (sampleColumnsSpan(left, right)) {
                // The heading is an extra cell behind the column cells. Its id of -1 keeps it from
                // being taken for a sample column, and the title row then has one cell more than
                // there are columns.
                EA_DocPPAPItemCreateColAdd(row, {left, 0, right - left, lineHeight}, titleFormat(fontSize), -1);
                row.cells.back().columnID = -1;
                row.cells.back().text = s.samplesTitle;
            }
        }
        std::vector<double> unused;
        EA_DocPPAPItemSize(row, false, unused, false, false, {s.rowHeight, s.gridWidth, 0});
        EA_DocPPAPLinesSet(row, 0, 1, false, !s.samplesTitle.isEmpty());
        row.fill = s.chBackcolour;
        row.fillColour = EA_DocPPAPGridBackcolour(s.gridBackcolour);
        return row.height <= s.gridHeight / 3;
    });
}

// Works out the room for the grid on a new page, resets the fill level and places the title row if
// there is to be one. It expects the page number to be set already.
bool EA_DocPPAPItemsNewPageSet()
{
    return trap("EA_DocPPAPItemsNewPageSet", [&] {
        PPAPReportState& s = EAPPAP();
        const EAExportRun& run = EARun();
        // Region heights are in twentieths of the page unit, so 1440 gives 72.
        auto height = [&](int slot) { return run.Regions[std::size_t(slot)].height / 20; };
        const QString file = formFile(run.DocumentName);
        auto printable = [&](int slot) {
            return designNumber(file, "CT Names", QStringLiteral("Printable%1").arg(slot).toLatin1().constData(), 0, 1) != 0;
        };
        if (s.page == 0 || s.rows.empty()) {
            s.gridHeight = run.PrintableHeight - (printable(2) ? height(2) : 0) - (printable(3) ? height(3) : 0);
        } else {
            // Later pages use regions 9 and 10 when these hold records, each replaced by region 2
            // or 3 when only the other does. If both are empty, the grid height of the earlier
            // page stays.
            const bool header = !run.Regions[9].records.isEmpty(), footer = !run.Regions[10].records.isEmpty();
            if (header || footer)
                s.gridHeight = run.PrintableHeight - (header ? height(9) : height(2)) - (footer ? height(10) : height(3));
        }
        s.gridWidth = run.PrintableWidth;
        s.used = 0;
        s.pageStartPending = true;
        // The first page gets a title row in any case, later pages only when the option asks for
        // it.
        if (s.page == 0 || s.titlesShow) {
            PPAPRow title;
            s.titleAbbreviation = s.page > 0 ? std::clamp(s.titlesAbbSP, 0L, 2L) : 0;
            bool fits = EA_DocPPAPColumnsTitleSet(title);
            // Second try with only the first title line. If that is still too tall the page goes
            // without titles, and the first item row placed there is the one marked as starting
            // it.
            if (!fits && s.titlesShow) {
                s.titleAbbreviation = 2;
                fits = EA_DocPPAPColumnsTitleSet(title);
            }
            if (fits) {
                title.startsPage = true;
                s.used = title.height;
                s.rows.push_back(title);
                s.pageStartPending = false;
            }
        }
        // Remembers the fill level of an empty page, by which EA_DocPPAPItemAdd tells whether an
        // item row already stands on it.
        s.pageTop = s.used;
        return true;
    });
}

// Builds one row from up to count axes of the item, starting at first, without placing it on a
// page. The result is false when none of these axes can be resolved. EA_DocPPAPItemAdd calls it
// repeatedly with different counts to find what fits, so it must not change the fill level.
bool EA_DocPPAPItemCreate(const clsPrintJobItem& item, long first, long count, PPAPRow& row)
{
    return trap("EA_DocPPAPItemCreate", [&] {
        PPAPReportState& s = EAPPAP();
        row = PPAPRow{};
        row.kind = prItem;
        const vq::Variant keys = item.AxisEnum();
        if (!keys.IsArray())
            return false;
        const std::vector<vq::Variant>& all = keys.Array().Data();
        const long last = std::min<long>(long(all.size()), first + count);
        std::vector<LineAxis> axes;
        for (long j = first; j < last; ++j) {
            LineAxis l = lineAxis(*item.Axis(all[std::size_t(j)].ToString()));
            if (l.axis)
                axes.push_back(l);
        }
        if (axes.empty())
            return false;
        row.axisCount = long(axes.size());
        const bool single = !s.smSelection && s.smSelCount == 1;
        const long group = s.group;
        bool measured = false;
        long ok = 0, rejects = 0;
        for (const LineAxis& l : axes) {
            measured = measured || !l.resultAxisID.isEmpty();
            double v = 0;
            // The totals cover the axes in this row only, so an item split over pages marks each
            // part by its own axes.
            if (vq::ParseNumber(columnStat(l, 10).ToString(), &v)) ok += long(v);
            if (vq::ParseNumber(columnStat(l, 11).ToString(), &v)) rejects += long(v);
        }
        for (std::size_t c = 0; c < s.columns.size(); ++c) {
            const PPAPColumn& column = s.columns[c];
            long spanAbove = 0;
            for (std::size_t a = 0; a < axes.size(); ++a) {
                const LineAxis& l = axes[a];
                std::vector<LineText> lines;
                if (column.columnID == 9) {
                    if (s.smSelection) {
                        // Range mode: the lowest and highest value over all samples, skipping
                        // those without a number. Values 1.2, 1.5 and 1.1 give "1.1 to 1.5", and
                        // without any value the line stays blank.
                        double low = 0, high = 0;
                        bool anyValue = false;
                        for (const QString& id : s.sampleIDs) {
                            const std::shared_ptr<clsActual> actual = l.axis->Actual(id);
                            double x = 0;
                            if (actual && vq::ParseNumber(DIACTGet(actual).ToString(), &x)) {
                                low = anyValue ? std::min(low, x) : x;
                                high = anyValue ? std::max(high, x) : x;
                                anyValue = true;
                            }
                        }
                        LineText range;
                        if (anyValue)
                            range.text = numberText(low) + QStringLiteral(" to ") + numberText(high);
                        lines.push_back(range);
                    } else {
                        const long index = column.sampleIndex + group * s.smSelCount;
                        // The last group may have fewer samples than columns; those columns get
                        // one blank line per axis, so the rows keep their shape.
                        lines = index < long(s.sampleIDs.size()) ? sampleLines(l, s.sampleIDs[int(index)], single)
                                                                 : std::vector<LineText>{LineText{}};
                        if (column.sideCell)
                            lines.front().side = l.axis->AxisInfo(35).ToString();
                    }
                } else if ((column.columnID == 10 || column.columnID == 11) && s.asterisks) {
                    // One mark per item: its counts over all its axes.
                    QString mark;
                    const bool rejectColumn = column.columnID == 11;
                    // Nothing measured yet is neither OK nor rejected.
                    const bool noTolerance = measured && ok == 0 && rejects == 0;
                    // The reject column is marked for any reject. The OK column needs an OK count,
                    // or measured results without any count if those are to pass as OK. With 5 OK
                    // and 1 reject, both columns are marked unless markRej is set, and then only
                    // the reject column.
                    if (rejectColumn ? rejects > 0 : (ok > 0 || (noTolerance && s.ntAsOK)) && !(s.markRej && rejects > 0))
                        mark = QStringLiteral("*");
                    LineText t;
                    t.text = mark;
                    lines.push_back(t);
                } else if (isChart(column.columnID)) {
                    // Charted results show the chart; the others leave the cell out.
                    const std::shared_ptr<clsFeature> f =
                        l.resultAxisID.isEmpty() ? nullptr : gDataMatrix->Feature(l.resultFeatureID);
                    const std::shared_ptr<clsAxis> data = f ? f->Axis(l.resultAxisID) : nullptr;
                    LineText t;
                    if (data && data->AxisInfo(16).ToBool())
                        t.chartType = std::max(0L, MCCHConvertEN(column.columnID));
                    lines.push_back(t);
                } else {
                    LineText t{cellText(column, l, item, long(s.rows.size())), 0, -1, QString(), -1};
                    if (column.columnID == 6 && column.sideCell)
                        t.side = l.axis->AxisInfo(32).ToString();
                    if (isStatistic(column.columnID) && s.stBackcolour) {
                        long back = 0, fore = 0, shade = 0;
                        DIDTCSColour(l.axis, back, fore, column.columnID, shade);
                        // White and the column's own shade count as no colour, so only a real
                        // status colour is painted.
                        if (back != 0xFFFFFF && back != shade)
                            t.back = back;
                    }
                    lines.push_back(t);
                }
                // Null until the column has its first line, which tells lineAdd to open a new cell
                // instead of adding a sub-line.
                PPAPCell* cell = c < row.cells.size() ? &row.cells[c] : nullptr;
                for (std::size_t k = 0; k < lines.size(); ++k) {
                    // Equal texts of one item stand once, over all the axes that share them.
                    const bool marks = (column.columnID == 10 || column.columnID == 11) && s.asterisks;
                    if (cell && k == 0 && column.columnID != 9 && (!isStatistic(column.columnID) || marks) &&
                        lastLine(*cell)->text == lines[k].text) {
                        // Rather than repeating the text, the line above grows by one row and
                        // covers one more axis. With three axes sharing a feature name, one line
                        // covers them all and the span reaches 3, which is handed to the next
                        // differing line as its axisSpan.
                        lastLine(*cell)->geometry.height += s.rowHeight;
                        cell->RelayTops();
                        ++spanAbove;
                        continue;
                    }
                    lineAdd(row, long(c), column, lines[k], l, !cell, spanAbove);
                    cell = &row.cells[c];
                    // An axis's first line starts a new span of one axis; the extra value lines
                    // below it belong to the same axis and add none.
                    spanAbove = k == 0 ? 1 : 0;
                    if (column.columnID == 9 && k > 0)
                        ++row.extraValueLines;
                }
                row.cells[c].columnID = column.columnID;
            }
        }
        // Extra value lines were counted once per sample column; the line spans want them per axis block.
        const long sampleColumns = long(std::count_if(s.columns.begin(), s.columns.end(),
                                                      [](const PPAPColumn& c) { return c.columnID == 9; }));
        if (sampleColumns > 0)
            row.extraValueLines /= sampleColumns;
        std::vector<double> axisHeights;
        EA_DocPPAPItemSize(row, true, axisHeights, false, false, {s.rowHeight, s.gridWidth, 0});
        EA_DocPPAPLinesSet(row, 0, 1, false, false);
        return true;
    });
}

namespace {

// Counts the item once for the report.
void itemCount(const clsPrintJobItem& item)
{
    EAPPAPCounts& counts = EARun().PPAPCounts;
    ++counts.reportItems;
    const vq::Variant keys = item.AxisEnum();
    if (!keys.IsArray())
        return;
    for (const vq::Variant& key : keys.Array().Data()) {
        const LineAxis l = lineAxis(*item.Axis(key.ToString()));
        if (l.axis && axisRejects(l)) {
            ++counts.reportRejected;
            return;
        }
    }
}

// Places the row below the rows already on the page; the first row of a page without a title
// row starts the page.
void put(PPAPRow row)
{
    PPAPReportState& s = EAPPAP();
    row.startsPage = s.pageStartPending;
    s.pageStartPending = false;
    row.top = s.used;
    s.used += row.height;
    s.rows.push_back(std::move(row));
}

void pageNew()
{
    ++EAPPAP().page;
    EA_DocPPAPItemsNewPageSet();
}

// The most axes from first on (fewer than all that are left, at least one) whose row fits the
// rest of the page; 0 when not even one does.
long axesFitting(const clsPrintJobItem& item, long first, long left, PPAPRow& part)
{
    const PPAPReportState& s = EAPPAP();
    for (long count = left - 1; count >= 1; --count)
        if (EA_DocPPAPItemCreate(item, first, count, part) && s.used + part.height <= s.gridHeight)
            return count;
    return 0;
}

} // namespace

// Places one item, split over as many pages as it takes. If 5 axes remain and only 2 fit, a row
// with 2 goes on this page and the loop goes on with 3 on the next. Each turn ends the item,
// places axes or opens a page.
bool EA_DocPPAPItemAdd(const clsPrintJobItem& item)
{
    return trap("EA_DocPPAPItemAdd", [&] {
        PPAPReportState& s = EAPPAP();
        const long total = item.AxisCount();
        // Later sample groups go through the same items again and must not count them twice.
        if (s.group == 0)
            itemCount(item);
        long first = 0;
        while (first < total) {
            PPAPRow rest;
            if (!EA_DocPPAPItemCreate(item, first, total - first, rest))
                return true;
            if (s.used + rest.height <= s.gridHeight) {
                put(std::move(rest));
                return true;
            }
            const bool freshPage = s.used <= s.pageTop;
            PPAPRow part;
            long count = axesFitting(item, first, total - first, part);
            // On a page of its own one axis always goes, even when it alone is taller than the
            // page (the page clips it): the paging moves on.
            if (count == 0 && freshPage) {
                count = 1;
                EA_DocPPAPItemCreate(item, first, 1, part);
            }
            if (count > 0) {
                put(std::move(part));
                first += count;
            }
            if (first < total)
                pageNew();
        }
        return true;
    });
}

// Lays out the whole report before anything is drawn. The calls build on each other: widths need
// the columns, the font size needs the widths and the scale, and the first page needs the row
// height.
bool EA_DocPPAPItemsSet()
{
    return trap("EA_DocPPAPItemsSet", [&] {
        PPAPReportState& s = EAPPAP();
        s.rows.clear();
        s.page = 0;
        EA_DocPPAPColumnsInitialize();
        EA_DocPPAPSampleInfo();
        EA_DocPPAPItemList();
        EA_DocPPAPColumnsWidthSet();
        EA_DocPPAPFontSizeSet();
        if (s.columns.empty())
            return true;
        EA_DocPPAPItemsNewPageSet();
        // More samples than sample columns: the grid again for each further group of samples.
        for (s.group = 0; s.group <= s.pageGroups; ++s.group) {
            if (s.group > 0)
                pageNew();
            for (const std::shared_ptr<clsPrintJobItem>& item : s.items) {
                // Checked before each item, so a cancelled run ends the layout with false and
                // EA_DocPPAPCreate does not start drawing.
                if (EARun().CancelRequested)
                    return false;
                EA_DocPPAPItemAdd(*item);
            }
        }
        s.group = 0;
        return true;
    });
}

namespace {

// Draws one line of a cell with an inset of 2 on either side. The narrow argument takes width off
// on the right, for a side note for example, and drop lowers the text within its line.
void textDraw(clsPDFEngine& pdf, const PPAPCellLine& line, const PPAPCellFormat& format, double x, double y,
              double narrow, double drop)
{
    if (line.text.isEmpty())
        return;
    pdf.PDFPAGE_SetActiveFont(format.fontName.isEmpty() ? QStringLiteral("Arial") : format.fontName, format.bold,
                              format.italic, format.underline, format.strikethrough,
                              format.fontSize > 0 ? format.fontSize : EAPPAP().baseFont);
    const PDFColour colour = PDFColourFromLong(line.foreColor);
    pdf.PDFPAGE_SetRGBColor(colour.r, colour.g, colour.b);
    const double w = std::max(1.0, line.geometry.width - 4 - narrow);
    const double h = line.geometry.height;
    const EATextAlign a = EATextAlignment(format.alignment < 0 ? 21 : format.alignment, false);
    pdf.PDFPAGE_TextOutBox2(x + line.geometry.left + 2, y + line.geometry.top + drop, w, h - drop, a.horizontal,
                            a.vertical, EA_DocPPAPTextFit(pdf, line.text, w, h - drop));
}

void fillDraw(clsPDFEngine& pdf, long colour, double x, double y, double w, double h)
{
    const PDFColour c = PDFColourFromLong(colour);
    pdf.PDFPAGE_SetRGBColorFill(c.r, c.g, c.b);
    pdf.PDFPAGE_Rectangle(x, y, x + w, y + h);
    pdf.PDFPAGE_Fill();
}

// Draws a row at its place on the page; a row taller than the rest of the grid area (one axis
// too tall for any page) is cut at the area's bottom.
void rowDraw(clsPDFEngine& pdf, PPAPRow row, double top)
{
    const PPAPReportState& s = EAPPAP();
    const double limit = std::max(0.0, s.gridHeight - row.top);
    // Cuts a line off at the bottom of the grid area. False means that nothing of it is left to
    // draw.
    auto clip = [&](PPAPGeometry& g) {
        g.height = std::min(g.height, limit - g.top);
        return g.height > 0;
    };
    row.height = std::min(row.height, limit);
    const double x = EARun().LeftMargin + row.left;
    const double y = top + row.top;
    if (row.kind == prTitle && row.fill)
        fillDraw(pdf, row.fillColour, x, y, row.width, row.height);
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        PPAPCell& cell = row.cells[i];
        // The first column's ground runs down the whole row, not just its lines. It is painted
        // before the text, which would otherwise be covered.
        if (row.kind == prItem && i == 0 && s.firstColumnFill && s.chBackcolour)
            fillDraw(pdf, EA_DocPPAPGridBackcolour(s.gridBackcolour), x + cell.geometry.left, y, cell.geometry.width,
                     row.height);
        auto lineDraw = [&](PPAPCellLine& line) {
            if (!clip(line.geometry))
                return;
            if (line.backColor >= 0)
                fillDraw(pdf, line.backColor, x + line.geometry.left, y + line.geometry.top, line.geometry.width,
                         line.geometry.height);
            PPAPCellFormat format = cell.format;
            double drop = 0;
            if ((cell.columnID == 10 || cell.columnID == 11) && s.asterisks && row.kind == prItem) {
                // Marks are drawn one point larger, centred, and a fifth of the line height lower
                // than ordinary text.
                format.fontSize = s.baseFont + 1;
                format.alignment = 22;
                drop = line.geometry.height / 5;
            }
            if (line.chartType >= 0) {
                const PPAPGeometry& g = line.geometry;
                EAChartImageDraw(line.chartType, line.resultFeatureID, line.resultAxisID,
                                 specificationLoaded() ? line.specFeatureID : QString(),
                                 specificationLoaded() ? line.specAxisID : QString(), sampleList(),
                                 x + g.left + 1, y + g.top + 1, g.width - 2, g.height - 2, std::max(200.0, g.width * 4));
                return;
            }
            double side = 0;
            // Finds the cell's column by its left edge. An exact comparison works because the
            // cell's position was copied from the column without further arithmetic.
            for (const PPAPColumn& c : s.columns)
                if (c.sideCell && c.left == cell.geometry.left)
                    side = c.sideWidth;
            if (side > 0 && !line.sideText.isEmpty()) {
                PPAPCellLine note = line;
                note.text = line.sideText;
                // The note stands against the right edge. In a cell 100 wide with a side part of
                // 40 it starts at 60, and the main text gives up 45, the extra 5 being the gap.
                note.geometry.left = line.geometry.left + line.geometry.width - side;
                note.geometry.width = side;
                PPAPCellFormat plain;
                plain.alignment = 20;
                plain.fontSize = s.baseFont;
                textDraw(pdf, note, plain, x, y, 0, 0);
            }
            textDraw(pdf, line, format, x, y, (row.kind == prTitle ? 25.0 / 20 : 0) + (side > 0 ? side + 5 : 0), drop);
        };
        lineDraw(cell);
        for (PPAPCellLine& sub : cell.subLines)
            lineDraw(sub);
    }
    pdf.PDFPAGE_SetRGBColorStroke(0, 0, 0);
    pdf.PDFPAGE_SetLineWidth(0.25);
    for (const PPAPGridLine& l : row.lines) {
        // A line that starts below the cut row is left out, and one that crosses its bottom is
        // shortened to it.
        if (std::min(l.y1, l.y2) > row.height)
            continue;
        pdf.PDFPAGE_MoveTo(x + l.x1 - row.left, y + std::min(l.y1, row.height));
        pdf.PDFPAGE_LineTo(x + l.x2 - row.left, y + std::min(l.y2, row.height));
        pdf.PDFPAGE_Stroke();
    }
}

// The frame of the page's grid: around the rows drawn on it, the sample columns boxed apart.
void gridBoxAdd(clsPDFEngine& pdf, double top, double height)
{
    const PPAPReportState& s = EAPPAP();
    if (height <= 0 || s.columns.empty())
        return;
    const double x = EARun().LeftMargin;
    pdf.PDFPAGE_SetRGBColorStroke(0, 0, 0);
    pdf.PDFPAGE_SetLineWidth(0.25);
    pdf.PDFPAGE_Rectangle(x, top, x + s.gridWidth, top + height);
    pdf.PDFPAGE_Stroke();
    double left = 0, right = 0;
    if (sampleColumnsSpan(left, right)) {
        pdf.PDFPAGE_Rectangle(x + left, top, x + right, top + height);
        pdf.PDFPAGE_Stroke();
    }
}

// Grows the per-page lists as pages come up and adds to what is there. Page indexes count from 0
// and cover grid pages only.
void pageCount(long pageIndex, long rows, long rejected)
{
    EAPPAPCounts& counts = EARun().PPAPCounts;
    if (long(counts.pageRows.size()) <= pageIndex) {
        counts.pageRows.resize(std::size_t(pageIndex + 1), 0);
        counts.pageRejected.resize(std::size_t(pageIndex + 1), 0);
    }
    counts.pageRows[std::size_t(pageIndex)] += rows;
    counts.pageRejected[std::size_t(pageIndex)] += rejected;
}

// Looking at the first sample column is enough: sample lines are not merged, so each axis of the
// row has a line there with its ids.
bool rowRejects(const PPAPRow& row)
{
    for (const PPAPCell& cell : row.cells) {
        if (cell.columnID != 9)
            continue;
        std::vector<const PPAPCellLine*> lines{&cell};
        for (const PPAPCellLine& sub : cell.subLines)
            lines.push_back(&sub);
        for (const PPAPCellLine* line : lines) {
            if (line->resultAxisID.isEmpty())
                continue;
            const std::shared_ptr<clsFeature> f = gDataMatrix->Feature(line->resultFeatureID);
            LineAxis l;
            l.axis = f ? f->Axis(line->resultAxisID) : nullptr;
            // Set by hand because columnStat returns nothing for a line without a result axis
            // while a specification is loaded.
            l.resultAxisID = line->resultAxisID;
            if (l.axis && axisRejects(l))
                return true;
        }
        return false;
    }
    return false;
}

} // namespace

// Draws the rows that were laid out. An open page is used up first by the title page and the
// verification report, if present; a row marked startsPage then closes the grid page before it and
// opens the next.
bool EA_DocPPAPPrintJob()
{
    return trap("EA_DocPPAPPrintJob", [&] {
        PPAPReportState& s = EAPPAP();
        EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        bool titleDrawn = false;
        EA_DocPageTP(titleDrawn);
        bool pageOpen = titleDrawn;
        if (designNumber(formFile(run.DocumentName), "PPAP", "Verification Report Include", 300, 1) == 1) {
            EA_DocPagePPAPVerificationReport(pageOpen);
            pageOpen = true;
        }
        long pageIndex = -1;
        double pageTop = 0, pageRowsHeight = 0;
        long pageRows = 0, pageRejected = 0;
        // Closing comes first: the previous page's frame has to be drawn while that page is still
        // the current one. A new page is made only if the current one is already in use, so
        // without title page and verification report the grid starts on the page EA_DocPPAPCreate
        // opened.
        auto pageStart = [&](bool later) {
            if (pageIndex >= 0) {
                gridBoxAdd(pdf, pageTop, pageRowsHeight);
                pageCount(pageIndex, pageRows, pageRejected);
            }
            if (pageOpen || pageIndex >= 0)
                EA_DocPageInitialize(true);
            pageOpen = true;
            ++pageIndex;
            EA_DocPageHeader(later, true);
            EA_DocPageFooter(later, true);
            EA_DocPageVelquor();
            // Read after the header is drawn, because the grid begins below it.
            pageTop = run.TopMargin + run.HeaderBottom;
            pageRowsHeight = 0;
            pageRows = pageRejected = 0;
        };
        const long n = long(s.rows.size());
        // A report without rows still gets one page with its header and footer.
        if (n == 0)
            pageStart(false);
        for (long r = 0; r < n; ++r) {
            // Handling pending events lets a cancel request come in during a long run, which is
            // why the flag is tested again right after.
            if (run.CancelRequested || (QCoreApplication::processEvents(), run.CancelRequested))
                return false;
            EAProgress(0, 100, r * 100 / std::max(1L, n));
            const PPAPRow& row = s.rows[std::size_t(r)];
            if (row.startsPage || pageIndex < 0)
                pageStart(pageIndex >= 0);
            rowDraw(pdf, row, pageTop);
            pageRowsHeight = std::min(s.gridHeight, std::max(pageRowsHeight, row.top + row.height));
            if (row.kind == prItem) {
                ++pageRows;
                pageRejected += rowRejects(row) ? 1 : 0;
            }
        }
        // No further page start follows the last page, so its frame and counts are dealt with
        // here.
        if (pageIndex >= 0) {
            gridBoxAdd(pdf, pageTop, pageRowsHeight);
            pageCount(pageIndex, pageRows, pageRejected);
        }
        return true;
    });
}

// Fills the count fields that were put off until the totals were known, so it must come after all
// pages are drawn. It visits each field's page, returns to the page that was current, and then
// clears fields and counts so that nothing carries over into the next report.
bool EA_DocPPAPItemOKRejCTAdd()
{
    return trap("EA_DocPPAPItemOKRejCTAdd", [&] {
        EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        const long current = pdf.PageNumber();
        for (const DeferredPageField& field : run.PPAPCountFields) {
            pdf.SetCurrentPage(field.page);
            EA_DocPageCNFill(field);
        }
        pdf.SetCurrentPage(current);
        run.PPAPCountFields.clear();
        run.PPAPCounts = EAPPAPCounts{};
        return true;
    });
}

// Runs the whole report and stops at the first of the later steps that fails. The counts are
// cleared and the options read first, because layout and drawing both depend on them. A run
// cancelled at the very end also returns false.
bool EA_DocPPAPCreate(const QString& formDesign)
{
    return trap("EA_DocPPAPCreate", [&] {
        EAExportRun& run = EARun();
        run.PPAPCounts = EAPPAPCounts{};
        EA_DocPPAPOptionsRead(formDesign);
        if (!EA_DocFDLoad(formDesign)) {
            EA_EXErrorMsg(formDesign, QStringLiteral("Could not load form."));
            return false;
        }
        if (!EA_DocPageInitialize(false))
            return false;
        if (!EA_DocPPAPItemsSet())
            return false;
        if (!EA_DocPPAPPrintJob())
            return false;
        return !run.CancelRequested;
    });
}
