// Value typing and formatting: classifying a value, normalising typed number text and
// formatting values and statistics for display with a decimal point or comma; cell colours
// of line and column statistics.

#include "basDataInterface.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "basDataInterfaceInternal.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"

#include "ProgramState.h"

#include <cmath>

namespace {

using di::Label;

// These colours are packed with red in the low byte, green times 256 and blue times 65536, so RGB
// 254,84,8 is 254 + 21504 + 524288 = 546046. A hex RRGGBB value pasted in here would swap red and
// blue.
constexpr long kGrey243 = 15987699;   // RGB 243,243,243
constexpr long kGrey230 = 15132390;   // RGB 230,230,230
constexpr long kWhite = 16777215;
constexpr long kDarkRed = 192;
constexpr long kRedOrange = 546046;   // RGB 254,84,8
constexpr long kYellow = 5234175;     // RGB 255,221,79
constexpr long kPaleYellow = 9043967; // RGB 255,255,137
constexpr long kPaleGreen = 8519553;  // RGB 129,255,129
constexpr long kLightRed = 12632319;  // RGB 255,192,192
constexpr long kPink = 16764903;      // RGB 231,207,255
constexpr long kPaleOrange = 12640511; // RGB 255,224,192
constexpr long kPaleYellow2 = 12648447; // RGB 255,255,192

// Text of spaces alone counts as blank, the same as an empty or null value.
bool blank(const vq::Variant& v)
{
    return v.IsEmpty() || v.IsNull() || (v.IsString() && v.ToString().trimmed().isEmpty());
}

// A value that is there and reads as a number under the locale.
bool numeric(const vq::Variant& v, double* out = nullptr)
{
    double d;
    if (blank(v) || !DataNumber::ToNumber(v, &d))
        return false;
    // The output is written on success alone, so a caller may leave its variable uninitialised as
    // long as it reads it only after true.
    if (out)
        *out = d;
    return true;
}

// The bound last is the index of the last entry, not a count, so -1 means an empty list; the size
// test also stops a bound that runs past the list. The comparison is exact, so the caller has to
// upper-case the text first.
bool keywordMatch(const std::vector<KeywordEntry>& list, long last, const QString& upper)
{
    for (long i = 0; i <= last && i < static_cast<long>(list.size()); ++i)
        if (list[static_cast<std::size_t>(i)].TextUpper == upper)
            return true;
    return false;
}

// With the unsigned flag: the first "-" removed, or when there is none the first "+".
QString withoutSign(QString text)
{
    qsizetype at = text.indexOf(QLatin1Char('-'));
    if (at < 0)
        at = text.indexOf(QLatin1Char('+'));
    if (at >= 0)
        text.remove(at, 1);
    return text;
}

// An installed statistics service takes precedence over the actual's own figure. The fallback
// dereferences actual, so callers must rule out null first, as DIDTLSColour does by setting its id
// to -1.
vq::Variant lineStat(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long id)
{
    if (DIServices().LineStat)
        return DIServices().LineStat(axis, actual, id);
    return actual->LineStat(id);
}

// The column statistics whose cell colour depends on their value.
bool coloured(long columnStatID)
{
    // These ids have to match the cases of the switch in DIDTCSColour. An id missing here returns
    // there with its default colours before its statistic is fetched, so a new colour rule needs
    // an entry in both places.
    switch (columnStatID) {
    case 11: case 12: case 13: case 19: case 32: case 38: case 39: case 63: return true;
    default: return false;
    }
}

// A statistic as a number; "" and other texts count as 0.
double statNumber(const vq::Variant& v)
{
    double d;
    return numeric(v, &d) ? d : 0.0;
}

} // namespace

// Gives 1 for a number, 2 for an OK keyword, 3 for a reject keyword and 0 for blank or unknown
// text. The order of the tests decides ties: a keyword that reads as a number is a number, and one
// found in both lists counts as OK.
long DIDTValueType(const vq::Variant& value)
{
    return vq::Trap(Label("DIDTValueType"), 0L, [&] {
        if (blank(value))
            return 0L;
        if (numeric(value))
            return 1L;
        const ProgramState& ps = gProgramState();
        const QString upper = value.ToString().toUpper();
        if (keywordMatch(ps.OKKeywords, ps.OKKeywordCount, upper))
            return 2L;
        if (keywordMatch(ps.RejectKeywords, ps.RejectKeywordCount, upper))
            return 3L;
        return 0L;
    });
}

// Turns the value into trimmed text and then takes one of three ways: force, or apply with
// DecimalPlacesFormat on, puts it through a mask; apply alone only swaps the decimal separator;
// neither returns the text as it is. Blank values and texts that are neither numbers nor degrees
// give an empty Variant, so callers that want to keep such text must test for it beforehand.
vq::Variant DIDTValueFormat(const vq::Variant& value, bool apply, bool unsignedValue, const QString& format, bool force,
                            bool pointOnly)
{
    return vq::Trap(Label("DIDTValueFormat"), vq::Variant(), [&]() -> vq::Variant {
        if (blank(value))
            return {};
        const ProgramState& ps = gProgramState();
        if (!numeric(value)) {
            // Degree texts with colons, such as "12:30:15", leave here without a mask or a
            // separator change, because they are not plain numbers that a mask could take.
            if (!DIDTValueNumericDegress(value))
                return {};
            const QString text = DataNumber::ToText(value);
            return (unsignedValue ? withoutSign(text) : text).trimmed();
        }
        QString result = DataNumber::ToText(value);
        if (unsignedValue)
            result = withoutSign(result);
        result = result.trimmed();

        if ((apply && ps.DecimalPlacesFormat) || force) {
            // An empty format stands for the program's DecimalFormat, which DIDTLSFormat,
            // DIDTCSFormat and DIDTValueDPString rely on when they hand over "".
            const QString mask = format.isEmpty() ? ps.DecimalFormat : format;
            if (!ps.EuroZoneFormat || pointOnly) {
                // Point wanted: read with "." whatever the system, format, and undo a system comma.
                QString f = DataNumber::FormatNumber(DataNumber::Val(result), mask);
                if (f.contains(QLatin1Char(',')))
                    f = DIDTValueFormatEuropean(f, result, mask);
                result = f;
            } else if (result.contains(QLatin1Char('.'))) {
                // The first try shows which separator Format writes here. With mask "0.00", "1.5"
                // giving "1.50" only needs its point changed to "1,50"; a comma in the output
                // means the system uses commas, so the try is dropped and "1,5" is formatted
                // instead.
                QString f = DataNumber::Format(result, mask);
                if (f.contains(QLatin1Char(',')))
                    f = DataNumber::Format(QString(result).replace(QLatin1Char('.'), QLatin1Char(',')), mask);
                else
                    f.replace(QLatin1Char('.'), QLatin1Char(','));
                result = f;
            } else {
                // Here a comma is wanted and the text has no point, so it is a whole number or
                // already has a comma. On a format mismatch that comma becomes a point before
                // Format reads it, and outside a comma locale the points Format writes are turned
                // into commas afterwards.
                QString r = result;
                if (r.contains(QLatin1Char(',')) && ps.EuroFormatMismatch)
                    r.replace(QLatin1Char(','), QLatin1Char('.'));
                QString f = DataNumber::Format(r, mask);
                if (!ps.DecimalCommaLocale)
                    f.replace(QLatin1Char('.'), QLatin1Char(','));
                result = f;
            }
        } else if (apply) {
            // Without a mask the digits stay as typed and only the separator follows the setting:
            // "1.250" becomes "1,250" with EuroZoneFormat on.
            if (ps.EuroZoneFormat)
                result.replace(QLatin1Char('.'), QLatin1Char(','));
            else
                result.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        return result;
    });
}

// Formats value again from its comma form and gives the result back with points: on a comma system
// "1.5" goes in as "1,5", comes out of mask "0.00" as "1,50" and returns as "1.50". The text in
// formatted is not read; it is only the result if an error is trapped.
QString DIDTValueFormatEuropean(const QString& formatted, const vq::Variant& value, const QString& format)
{
    return vq::Trap(Label("DIDTValueFormatEuropean"), formatted, [&] {
        const QString comma = DataNumber::ToText(value).replace(QLatin1Char('.'), QLatin1Char(','));
        return DataNumber::Format(comma, format).replace(QLatin1Char(','), QLatin1Char('.'));
    });
}

// Changes the text in place and returns true only when it did so; false also covers a setting
// without commas and a text without a point.
bool DIDTValueFormatEuropeanGDT(QString& text)
{
    return vq::Trap(Label("DIDTValueFormatEuropeanGDT"), false, [&] {
        if (!gProgramState().EuroZoneFormat || !text.contains(QLatin1Char('.')))
            return false;
        text.replace(QLatin1Char('.'), QLatin1Char(','));
        return true;
    });
}

// Brings typed number text in place to the form with a decimal point and a leading zero. True does
// not mean that the text changed, as text that needs nothing also gives true.
bool DIDTValueFormatNA(QString& text)
{
    // Most texts need nothing: no comma and no leading point (checked without copying).
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace())
        ++first;
    if (!text.contains(QLatin1Char(',')) && (first == text.size() || text[first] != QLatin1Char('.')))
        return true;
    return vq::Trap(Label("DIDTValueFormatNA"), false, [&] {
        const ProgramState& ps = gProgramState();
        const QString trimmed = text.trimmed();
        // A leading comma counts as a decimal separator only with EuroZoneFormat on; a leading
        // point does in either setting.
        const bool leadingPoint = trimmed.startsWith(QLatin1Char('.')) ||
                                  (trimmed.startsWith(QLatin1Char(',')) && ps.EuroZoneFormat);
        // The zero is added only if the outcome reads as a number, so ".5" becomes "0.5" while
        // ".abc" stays. This has to come before the comma step: ",5" first becomes "0,5" and then
        // "0.5".
        if (leadingPoint && numeric(vq::Variant(QLatin1Char('0') + trimmed)))
            text = QLatin1Char('0') + trimmed;
        // The numeric test keeps commas in ordinary text such as "A,B", and the two flags keep a
        // comma from being taken as a decimal sign where neither the format nor the locale uses
        // it.
        if ((ps.EuroZoneFormat || ps.DecimalCommaLocale) && text.contains(QLatin1Char(',')) && numeric(vq::Variant(text)))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        return true;
    });
}

// Accepts numbers and also degree texts with two colons. "12:30:15" loses two characters and
// leaves "123015", which is numeric; "12:30" loses only one and fails the length test.
bool DIDTValueNumericDegress(const vq::Variant& value)
{
    return vq::Trap(Label("DIDTValueNumericDegress"), false, [&] {
        if (blank(value))
            return false;
        if (numeric(value))
            return true;
        const QString text = value.ToString();
        QString rest = text;
        for (int i = 0; i < 2; ++i) {
            const qsizetype at = rest.indexOf(QLatin1Char(':'));
            if (at >= 0)
                rest.remove(at, 1);
        }
        return rest.size() == text.size() - 2 && numeric(vq::Variant(rest));
    });
}

// Only axes whose AxisInfo 13 is 1 or 2 get the separate mask. The "" for other axes and for null
// makes DIDTValueFormat use its default mask.
QString DIDTValueDPString(const clsAxis* axis)
{
    return vq::Trap(Label("DIDTValueDPString"), QString(), [&] {
        if (!axis)
            return QString();
        const vq::Variant kind = axis->AxisInfo(13);
        const double k = statNumber(kind);
        return (k == 1 || k == 2) ? gProgramState().MEDecimalFormat : QString();
    });
}

// Hands non-numeric values back unchanged, since DIDTValueFormat would turn ordinary text into an
// empty value. The call forces the mask, so it applies even with DecimalPlacesFormat off.
vq::Variant DIDTLSFormat(const vq::Variant& value, long lineStatID)
{
    return vq::Trap(Label("DIDTLSFormat"), vq::Variant(), [&] {
        if (!numeric(value))
            return value;
        const ProgramState& ps = gProgramState();
        QString mask;
        if (lineStatID == 4)
            mask = QStringLiteral("0.00");
        else if (!ps.MatchGDDecimalPlaces)
            mask = ps.StatDecimalFormat;
        else
            mask = ps.DecimalPlacesFormat ? QString() : QStringLiteral("0.000000");
        return DIDTValueFormat(value, true, false, mask, true, false);
    });
}

// Works like DIDTLSFormat but chooses the mask by column statistic; text is returned unchanged
// here too.
vq::Variant DIDTCSFormat(const vq::Variant& value, long columnStatID)
{
    return vq::Trap(Label("DIDTCSFormat"), vq::Variant(), [&]() -> vq::Variant {
        double number;
        if (!numeric(value, &number))
            return value;
        const ProgramState& ps = gProgramState();
        const QString defaultMask = ps.MatchGDDecimalPlaces
                                        ? (ps.DecimalPlacesFormat ? QString() : QStringLiteral("0.000000"))
                                        : ps.StatDecimalFormat;
        QString mask;
        switch (columnStatID) {
        case 10: case 11: case 25: case 26:
            mask = QStringLiteral("0");
            break;
        case 17: case 23:
            // The ratio is scaled before formatting and the sign is added last, so 0.1234 becomes
            // 12.34 and then "12.34%". The result is text that no longer reads as a plain number.
            if (ps.CRPRAsPercentage) {
                const vq::Variant percent = DIDTValueFormat(vq::Variant(number * 100.0), true, false,
                                                            QStringLiteral("0.00"), true, false);
                return vq::Variant(percent.ToString() + QLatin1Char('%'));
            }
            mask = ps.MatchGDDecimalPlaces ? QString() : ps.StatDecimalFormat;
            break;
        case 62: case 63:
            mask = QStringLiteral("0.00");
            break;
        case 18: case 24: case 37:
            mask = ps.MatchGDDecimalPlaces ? defaultMask : ps.SigmaDecimalFormat;
            break;
        default:
            mask = defaultMask;
            break;
        }
        return DIDTValueFormat(value, true, false, mask, true, false);
    });
}

// First reduces the requested statistic to the colour rule that applies, kept in id, and then sets
// the colours by it. An id of -1 matches no case and leaves black on grey. True means only that
// the colours were set, not that anything is out of tolerance.
bool DIDTLSColour(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, long& backColour,
                  long& foreColour, bool reject, long lineStatID)
{
    return vq::Trap(Label("DIDTLSColour"), false, [&] {
        const ProgramState& ps = gProgramState();
        long id = lineStatID;
        bool marked = false;
        if (!actual) {
            id = -1;
        } else {
            const vq::Variant value = DIACTGet(actual);
            if (numeric(value)) {
                if (reject)
                    id = 2;
                // A warning limit of 0 switches off the graded colouring of statistics 3 and 4,
                // which then fall back to the plain dark red rule of id 2.
                if (id == 4 && ps.TolWarningCutoff == 0)
                    id = 2;
                if (id == 3 && ps.JustOutByWarning == 0)
                    id = 2;
            } else if (reject && DIDTValueType(value) == 3) {
                // A reject keyword has no deviation to look up, so marked turns the text dark red
                // without asking for statistic 3.
                id = 2;
                marked = true;
            } else {
                id = -1;
            }
        }
        backColour = kGrey243;
        foreColour = 0;
        switch (id) {
        case 0: case 1: case 2: case 5: case 6:
            if (marked || statNumber(lineStat(axis, actual, 3)) != 0)
                foreColour = kDarkRed;
            break;
        case 3: {
            // With JustOutByWarning at 0.01, a value out by 0.005 gets a yellow background and one
            // out by 0.02 gets dark red text instead.
            const double outBy = std::fabs(statNumber(lineStat(axis, actual, 3)));
            if (outBy != 0 && outBy <= ps.JustOutByWarning)
                backColour = kYellow;
            else if (outBy != 0)
                foreColour = kDarkRed;
            break;
        }
        case 4: {
            double percent = statNumber(lineStat(axis, actual, 4));
            // Exactly 100 percent would pass the test below as within tolerance. When the
            // deviation lies on a side whose tolerance is 0, 999 takes its place and forces the
            // red-orange colour; a deviation of 0 is judged by the minus side.
            if (percent == 100 && axis) {
                const double deviation = statNumber(lineStat(axis, actual, 1));
                const double plus = DataNumber::Val(axis->AxisInfo(4).ToString());
                const double minus = DataNumber::Val(axis->AxisInfo(5).ToString());
                if ((deviation > 0 && plus == 0) || (deviation <= 0 && minus == 0))
                    percent = 999;
            }
            percent = std::fabs(percent);
            // Both limits are exclusive: with a cutoff of 75, a value of 75 is green, 80 and 100
            // are pale yellow, and 100.1 is red-orange.
            if (percent > 100)
                backColour = kRedOrange;
            else if (percent > ps.TolWarningCutoff)
                backColour = kPaleYellow;
            else
                backColour = kPaleGreen;
            break;
        }
        default:
            break;
        }
        return true;
    });
}

bool DIDTCSColour(const std::shared_ptr<clsAxis>& axis, long& backColour, long& foreColour, long columnStatID,
                  long& defaultBackColour, const vq::Variant& sampleIDs)
{
    return vq::Trap(Label("DIDTCSColour"), false, [&] {
        const ProgramState& ps = gProgramState();
        const long id = columnStatID;
        // The colours are set before the early returns, so a missing axis, an uncoloured id or a
        // statistic without a number still leaves the caller with usable values.
        defaultBackColour = (id >= 13 && id <= 18) ? kGrey230 : (id >= 19 && id <= 24) ? kGrey243 : kWhite;
        foreColour = 0;
        backColour = defaultBackColour;
        if (!axis || !coloured(id))
            return true;
        // Read through the statistics engine where it is installed: it drops an axis's caches
        // that were filled under another statistics context (mirroring, subgroup size, CPU calc
        // position) before it answers, so the colour never follows a stale value.
        const auto& columnStat = DIServices().ColumnStat;
        vq::Variant stat;
        // A list of samples can be honoured only by the service. Without it the statistic stays
        // empty for such a list and the default colour remains, as the axis's own figure is asked
        // for without any sample selection.
        if (columnStat)
            stat = columnStat(axis, id, sampleIDs.IsArray() ? sampleIDs : vq::Variant(true));
        else if (!sampleIDs.IsArray())
            stat = axis->ColumnStat(id);
        double v;
        if (!numeric(stat, &v))
            return true;
        switch (id) {
        case 11: case 63:
            if (v > 0)
                backColour = kRedOrange;
            break;
        case 12:
            // Either sign counts. With JustOutByWarning at 0.05, -0.02 gives yellow and 0.08 gives
            // red-orange.
            if (std::fabs(v) > 0)
                backColour = (std::fabs(v) <= ps.JustOutByWarning && ps.JustOutByWarning > 0) ? kYellow : kRedOrange;
            break;
        case 19:
            if (v < ps.CpkWarning)
                backColour = kLightRed;
            break;
        case 13:
            if (v < ps.PpkWarning)
                backColour = kLightRed;
            break;
        case 32:
            if (v > ps.RangeWarning)
                backColour = kPink;
            break;
        case 38:
            // Kurtosis has separate upper and lower limits, whereas skewness below uses one limit
            // on both sides of zero. A value equal to a limit keeps the default colour.
            if (v > ps.KurtosisUpper)
                backColour = kPaleOrange;
            else if (v < ps.KurtosisLower)
                backColour = kPaleYellow2;
            break;
        case 39:
            if (v > ps.SkewnessWarning)
                backColour = kPaleOrange;
            else if (v < -ps.SkewnessWarning)
                backColour = kPaleYellow2;
            break;
        default:
            break;
        }
        return true;
    });
}

// True when the chosen display separator and the locale's separator differ, in either direction.
bool DIDTFormatEuroNAMismatch()
{
    const ProgramState& ps = gProgramState();
    return ps.EuroZoneFormat != ps.DecimalCommaLocale;
}

// Refreshes the two flags from the global matrices, where a null matrix counts as having nothing.
// The return value says that the update ran, not that data exists.
bool DIDTMUpdateExists()
{
    return vq::Trap(Label("DIDTMUpdateExists"), false, [&] {
        ProgramState& ps = gProgramState();
        ps.DataExists = gDataMatrix && gDataMatrix->SampleCount(false) > 0;
        ps.SpecExists = gSpecMatrix && gSpecMatrix->FeatureCount() > 0;
        return true;
    });
}
