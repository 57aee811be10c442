/*
 * Turns GD&T annotation text into symbols, type codes and tolerances. One keyword table drives
 * both the search for a symbol or word in a line and the way back from a type code to its symbol.
 * A frame returned by the line parser has the form from which the tolerance reader then takes the
 * zone after the first bar and splits it into plus and minus. The profile step works on the axis
 * instead and classifies tolerances already stored there, so they must be set before it is called.
 */
#include "basDataInterfaceGDT.h"

#include "RuntimeError.h"
#include "basDataInterfaceInternal.h"
#include "clsAxis.h"
#include "clsFeature.h"

#include <cmath>

using di::Label;

namespace {

// Each spelling list must end in nullptr, because the search in DIGDTLineParse runs until it meets
// one.
const char* const kCircularity[] = {"Circularity", "Roundness", nullptr};
const char* const kConcentricity[] = {"Concentricity", "Coaxiality", nullptr};
const char* const kCylindricity[] = {"Cylindricity", nullptr};
const char* const kFlatness[] = {"Flatness", nullptr};
const char* const kParallelism[] = {"Parallelism", nullptr};
const char* const kPerpendicularity[] = {"Perpendicularity", nullptr};
const char* const kPosition[] = {"Position", "True Position", nullptr};
const char* const kProfile[] = {"Profile", nullptr};
const char* const kRunout[] = {"Runout", nullptr};
const char* const kStraightness[] = {"Straightness", nullptr};
const char* const kSymmetry[] = {"Symmetry", nullptr};
const char* const kAngularity[] = {"Angularity", nullptr};

// The order decides when a line names two characteristics: "POSITION FLATNESS" gives flatness,
// since 10 stands before 13. The number of entries must equal kGDTKeywordCount; a shorter list
// would leave entries with a null Spellings pointer, which the word search dereferences.
const GDTKeyword kKeywords[kGDTKeywordCount] = {
    {7, QChar(0x25CB), kCircularity},      // ○
    {8, QChar(0x25CE), kConcentricity},    // ◎
    {9, QChar(0x232D), kCylindricity},     // ⌭
    {10, QChar(0x23E5), kFlatness},        // ⏥
    {11, QChar(0x2AFD), kParallelism},     // ⫽
    {12, QChar(0x27C2), kPerpendicularity}, // ⟂
    {13, QChar(0x2316), kPosition},        // ⌖
    {14, QChar(0x2313), kProfile},         // ⌓ (a line profile is drawn ⌒)
    {15, QChar(0x2197), kRunout},          // ↗
    {16, QChar(0x23E4), kStraightness},    // ⏤
    {17, QChar(0x232F), kSymmetry},        // ⌯
    {18, QChar(0x2220), kAngularity},      // ∠
};

// Further symbols that stand for one of the twelve types in a frame.
long extraSymbolType(QChar c)
{
    // These symbols lead to a type but not back: a frame drawn with ⌒ has type 14, for which
    // DIGDTAXTypeParse returns ⌓.
    switch (c.unicode()) {
    case 0x2312: return 14; // ⌒ profile of a line
    case 0x2330: return 15; // ⌰ total runout
    case 0x2225: return 11; // ∥
    default: return 0;
    }
}

// A result of 0 can mean "no GD&T symbol" because the type codes start at 7.
long symbolType(QChar c)
{
    for (const GDTKeyword& k : kKeywords)
        if (k.Symbol == c)
            return k.TypeCode;
    return extraSymbolType(c);
}

// The word occurs in the upper-cased text with no letter on either side.
bool hasWord(const QString& upper, const QString& word)
{
    // A hit inside a longer word does not end the search: in "REPOSITION POSITION" the first is
    // refused for the E before it and the second is accepted. Digits are no letters, so
    // "POSITION1" matches, while "BASICDIA" does not match BASIC.
    for (qsizetype at = upper.indexOf(word); at >= 0; at = upper.indexOf(word, at + 1)) {
        const bool before = at == 0 || !upper.at(at - 1).isLetter();
        const qsizetype end = at + word.size();
        const bool after = end >= upper.size() || !upper.at(end).isLetter();
        if (before && after)
            return true;
    }
    return false;
}

// The first run of digits and points (with a leading "-") from position from on.
bool numberFrom(const QString& text, qsizetype from, double& value, qsizetype* end = nullptr)
{
    qsizetype i = from;
    while (i < text.size() && !text.at(i).isDigit() && !(text.at(i) == u'.' && i + 1 < text.size() && text.at(i + 1).isDigit()))
        ++i;
    if (i >= text.size())
        return false;
    // A minus is taken only if it lies at or after from, so a sign before the search range never
    // becomes part of the number.
    qsizetype start = i;
    if (start > from && text.at(start - 1) == u'-')
        --start;
    bool point = false;
    qsizetype j = i;
    // The number ends at a second point, so "1.2.3" is read as 1.2. The end position lets the
    // caller look at what follows directly.
    while (j < text.size() && (text.at(j).isDigit() || (text.at(j) == u'.' && !point))) {
        point = point || text.at(j) == u'.';
        ++j;
    }
    if (end)
        *end = j;
    return vq::ParseNumber(text.mid(start, j - start), &value);
}

// Rounding to 12 decimals removes binary remainders: 0.3 - 0.2 is slightly below 0.1 as a double
// and is still written as 0.1.
QString numberText(double v) { return vq::NumberToString(std::round(v * 1e12) / 1e12); }

bool isNumber(const vq::Variant& v, double& out)
{
    if (v.IsEmpty() || v.IsNull())
        return false;
    return vq::ParseNumber(v.ToString().trimmed(), &out);
}

} // namespace

// The table has no end marker, so callers must walk it with kGDTKeywordCount.
const GDTKeyword* DIGDTKeywords() { return kKeywords; }

// Looks for a balloon item, then a symbol, then a BASIC word, then a keyword; the first of the
// last three ends the search. Since typeCode and item are written only when found, the caller has
// to initialise them.
QString DIGDTLineParse(const QString& text, long& typeCode, bool& keyword, QString& item, const QString& basicValue,
                       QString& basicWord)
{
    return vq::Trap(Label("DIGDTLineParse"), QString(), [&]() -> QString {
        keyword = false;
        basicWord.clear();
        const QString trimmed = text.trimmed();
        const QString upper = trimmed.toUpper();

        // A balloon item names its item number after the word "ITEM".
        const qsizetype itemAt = upper.indexOf(QLatin1String("[ITEM"));
        if (itemAt >= 0) {
            // The item number ends at the nearer of "]" and a comma, or at the end of the text if
            // neither follows: "[Item 12, A]" gives "12". The parse then goes on, as the same line
            // may also hold a frame.
            qsizetype end = upper.indexOf(u']', itemAt);
            const qsizetype comma = upper.indexOf(u',', itemAt);
            if (comma >= 0 && (end < 0 || comma < end))
                end = comma;
            item = trimmed.mid(itemAt + 5, end < 0 ? -1 : end - itemAt - 5).trimmed();
        }

        // A frame: the text from its symbol on.
        for (qsizetype i = 0; i < trimmed.size(); ++i) {
            const long type = symbolType(trimmed.at(i));
            if (type == 0)
                continue;
            typeCode = type;
            QString frame = trimmed.mid(i);
            // The closing bracket is added only if it is missing, so "⌖|0.2|A" and "⌖|0.2|A]" give
            // the same frame.
            if (!frame.endsWith(u']'))
                frame += u']';
            return frame;
        }

        static const struct { const char* word; long type; const char* before; const char* after; } basics[] = {
            {"BASICANGLE", 1, "[", "\u00B0]"}, {"BASICDIA", 2, "[\u2300", "]"}, {"BASICRAD", 5, "[R", "]"}, {"BASIC", 3, "[", "]"},
        };
        for (const auto& b : basics) {
            if (!hasWord(upper, QLatin1String(b.word)))
                continue;
            basicWord = QLatin1String(b.word);
            // A BASIC word without a value leaves typeCode as it was, so the caller can tell this
            // case by the returned word.
            if (basicValue.trimmed().isEmpty())
                return basicWord;
            typeCode = b.type;
            return QString::fromUtf8(b.before) + basicValue.trimmed() + QString::fromUtf8(b.after);
        }

        for (const GDTKeyword& k : kKeywords)
            for (const char* const* s = k.Spellings; *s; ++s)
                if (hasWord(upper, QString::fromLatin1(*s).toUpper())) {
                    typeCode = k.TypeCode;
                    keyword = true;
                    return QString(k.Symbol);
                }
        return QString();
    });
}

QString DIGDTAXTypeParse(long typeCode)
{
    return vq::Trap(Label("DIGDTAXTypeParse"), QString(), [&] {
        for (const GDTKeyword& k : kKeywords)
            if (k.TypeCode == typeCode)
                return QString(k.Symbol);
        return QString();
    });
}

// On false, minus and plus keep their earlier contents. With total off, an unequal frame is
// treated like a plain one: "0.3u0.2" gives plus 0.3 and minus 0.
bool DIDTGDTTolsGet(const QString& text, QString& minus, QString& plus, bool total, double* zoneOut)
{
    return vq::Trap(Label("DIDTGDTTolsGet"), false, [&] {
        const qsizetype bar = text.indexOf(u'|');
        double zone = 0;
        qsizetype end = 0;
        if (bar < 0 || !numberFrom(text, bar + 1, zone, &end))
            return false;
        if (zoneOut)
            *zoneOut = zone;
        double upper = 0;
        qsizetype afterU = 0;
        // numberFrom skips ahead to the next digit, so the character right after the "u" is tested
        // as well; otherwise "0.3u|A|5" would take the 5 of a later cell. For "0.3u0.2" with total
        // on, plus is 0.2 and minus is 0.1.
        const bool unequal = end < text.size() && (text.at(end) == u'u' || text.at(end) == u'U') &&
                             numberFrom(text, end + 1, upper, &afterU) && afterU > end + 1 &&
                             (text.at(end + 1).isDigit() || text.at(end + 1) == u'.');
        if (total && unequal) {
            plus = numberText(upper);
            minus = numberText(zone - upper);
        } else if (total) {
            plus = numberText(zone / 2);
            minus = numberText(zone / 2);
        } else {
            plus = numberText(zone);
            minus = QStringLiteral("0");
        }
        return true;
    });
}

// Returns true for axes of other types too, so true does not show that a kind was written.
bool DIAXParseProfile(clsFeature& feature, clsAxis& axis, const QString& sampleID, const QString& axisName)
{
    Q_UNUSED(sampleID);
    Q_UNUSED(axisName);
    return vq::Trap(Label("DIAXParseProfile"), false, [&] {
        const vq::Variant type = axis.AxisInfo(11);
        if (!type.IsNumeric() || type.ToDouble() != 14)
            return true;
        double plus = 0, minus = 0;
        const vq::Variant p = axis.AxisInfo(4), m = axis.AxisInfo(5);
        const bool hasPlus = !di::IsBlank(p), hasMinus = !di::IsBlank(m);
        long kind = 0;
        if (hasPlus && hasMinus)
            kind = isNumber(p, plus) && isNumber(m, minus) && plus == minus ? 2 : 3;
        else if (hasPlus || hasMinus)
            kind = 1;
        axis.setAxisInfo(14, kind);
        feature.setFeatureInfo(18, kind);
        return true;
    });
}
