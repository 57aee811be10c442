/*
 * Reads numbers from values and texts, and writes them through masks. Reading removes the locale's
 * symbols before the locale-free parser sees the text. Writing splits the mask into required and
 * optional places, rounds the number to a digit string with that many decimals, then cuts the
 * string at the decimal point and adds padding, separators and sign. The parsed mask does not
 * depend on the locale, so it can be kept between calls while the symbols are asked for each time.
 */
#include "DataNumber.h"

#include "ProgramState.h"
#include "basSettingsTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace DataNumber {

namespace {

struct Mask {
    QString prefix, suffix;
    int intZeros = 0;
    bool grouping = false;
    bool point = false;
    int decZeros = 0;
    int decHashes = 0;
};

// "#,##0.00" gives intZeros 1, grouping on, point on and decZeros 2. A "#" before the point is not
// counted, because whole digits are written in full anyway.
Mask parseMask(const QString& mask)
{
    Mask m;
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        m.prefix = mask;
        return m;
    }
    m.prefix = mask.left(first);
    m.suffix = mask.mid(last + 1);
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('.')) {
            m.point = true;
        } else if (!m.point) {
            if (c == QLatin1Char('0'))
                ++m.intZeros;
            else if (c == QLatin1Char(','))
                m.grouping = true;
        } else if (c == QLatin1Char('0')) {
            m.decZeros += 1 + m.decHashes; // a "0" after "#" makes those places required too
            m.decHashes = 0;
        } else if (c == QLatin1Char('#')) {
            ++m.decHashes;
        }
    }
    return m;
}

// |value| rounded half away from zero to `places` decimals, as the digit string of
// value * 10^places (at least "0"). Works on the 15 significant digits of the value written as
// "%.14e" would write it (to_chars gives the same digits without the C library's formatting).
QString roundedDigits(double value, int places)
{
    char buf[64];
    // In binary 2.675 lies just below the half; its 15 digits read 2.67500000000000, so the digit
    // test below sees a true 5.
    const std::to_chars_result written =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const char* e = std::find(buf, written.ptr, 'e');
    std::string digits;
    digits.reserve(16);
    digits += buf[0];
    for (const char* p = buf + 2; p < e; ++p)
        digits += *p;
    int exponent = 0;
    if (e + 1 < written.ptr) {
        const bool negative = e[1] == '-';
        const char* from = e[1] == '-' || e[1] == '+' ? e + 2 : e + 1;
        std::from_chars(from, written.ptr, exponent);
        if (negative)
            exponent = -exponent;
    }
    // keep is how many leading digits survive: 2.675 at 2 places has exponent 0 and keeps 3,
    // giving 267, and the 5 after it rounds that up to 268. At 1 place, 0.06 keeps 0 digits yet
    // still rounds up to 1, while 0.004 gives -1 and is plainly 0.
    const long long keep = static_cast<long long>(exponent) + 1 + places;
    if (keep < 0)
        return QStringLiteral("0");
    const long long size = static_cast<long long>(digits.size());
    std::string out = keep >= size ? digits + std::string(static_cast<std::size_t>(keep - size), '0')
                                   : digits.substr(0, static_cast<std::size_t>(keep));
    const bool roundUp = keep < size && digits[static_cast<std::size_t>(keep)] >= '5';
    if (out.empty())
        out = "0";
    // Nines turn to zeros until a digit can take the carry; 9.99 at 1 place goes from 99 to 00 and
    // gains a leading 1, so 100 stands for 10.0.
    if (roundUp) {
        std::size_t i = out.size();
        while (i > 0 && out[i - 1] == '9')
            out[--i] = '0';
        if (i == 0)
            out.insert(out.begin(), '1');
        else
            ++out[i - 1];
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString group(const QString& intPart, QChar sep)
{
    QString out;
    const qsizetype n = intPart.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += intPart[i];
    }
    return out;
}

} // namespace

QChar DecimalSymbol()
{
    return gProgramState().DecimalCommaLocale ? QLatin1Char(',') : QLatin1Char('.');
}

QChar ThousandsSymbol()
{
    return gProgramState().DecimalCommaLocale ? QLatin1Char('.') : QLatin1Char(',');
}

bool ToNumber(const vq::Variant& value, double* out)
{
    switch (value.VarType()) {
    case vq::vbEmpty:
        *out = 0;
        return true;
    case vq::vbBoolean: case vq::vbInteger: case vq::vbLong: case vq::vbSingle: case vq::vbDouble:
        *out = value.ToDouble();
        return true;
    case vq::vbString: {
        QString t = value.ToString().trimmed();
        if (t.isEmpty())
            return false;
        // Thousands separators go first: with a decimal comma, 1.234,5 becomes 1234,5 and then
        // 1234.5. In the other order the new point would be removed too.
        t.remove(ThousandsSymbol());
        if (DecimalSymbol() != QLatin1Char('.'))
            t.replace(DecimalSymbol(), QLatin1Char('.'));
        return vq::ParseNumber(t, out);
    }
    default:
        return false;
    }
}

bool IsNumeric(const vq::Variant& value)
{
    double d;
    return ToNumber(value, &d);
}

QString ToText(const vq::Variant& value)
{
    QString t = value.ToString();
    if (value.VarType() == vq::vbSingle || value.VarType() == vq::vbDouble) {
        if (DecimalSymbol() != QLatin1Char('.'))
            t.replace(QLatin1Char('.'), DecimalSymbol());
    }
    return t;
}

double Val(const QString& text)
{
    return INILeadingNumber(text);
}

bool ValWhole(const QString& text, long long limit, long long* out)
{
    const double v = std::trunc(Val(text));
    // Written as a negated test so that NaN fails as well.
    if (!(std::fabs(v) <= static_cast<double>(limit)))
        return false;
    *out = static_cast<long long>(v);
    return true;
}

QString FormatNumber(double value, const QString& mask)
{
    if (mask.isEmpty())
        return ToText(vq::Variant(value));
    if (!std::isfinite(value))
        return ToText(vq::Variant(value));
    // Grids format thousands of values with one mask: it is read once.
    thread_local QString lastMask;
    thread_local Mask lastParsed;
    if (mask != lastMask || lastMask.isNull()) {
        lastParsed = parseMask(mask);
        lastMask = mask;
    }
    const Mask& m = lastParsed;
    const int places = m.decZeros + m.decHashes;
    const QString digits = roundedDigits(value, places);
    // Small values can give fewer digits than places: 0.05 at 2 places is just 5, so the whole
    // part is empty and the fraction is padded to 05.
    QString intPart = digits.left(qMax<qsizetype>(0, digits.size() - places));
    QString frac = digits.right(qMin<qsizetype>(digits.size(), places));
    frac = frac.rightJustified(places, QLatin1Char('0'));
    // Only optional places are trimmed: 1.5 under "0.0##" goes from 500 to 5.
    while (frac.size() > m.decZeros && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // Leading zeros come from the mask alone: 0.5 under "#.00" is .50, and 7 under "000" is 007.
    while (intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    if (intPart.size() < m.intZeros)
        intPart = intPart.rightJustified(m.intZeros, QLatin1Char('0'));
    if (m.grouping)
        intPart = group(intPart, ThousandsSymbol());
    QString body = intPart;
    if (m.point)
        body += DecimalSymbol() + frac;
    // A value that rounds to zero loses its minus: -0.001 under "0.00" is 0.00.
    bool nonZero = false;
    for (QChar c : digits)
        nonZero = nonZero || c != QLatin1Char('0');
    return m.prefix + ((value < 0 && nonZero) ? QStringLiteral("-") : QString()) + body + m.suffix;
}

QString Format(const vq::Variant& value, const QString& mask)
{
    double d;
    // Empty counts as 0 for ToNumber but formats as no text, so it is tested separately.
    if (!ToNumber(value, &d) || value.IsEmpty())
        return value.IsEmpty() ? QString() : value.ToString();
    return FormatNumber(d, mask);
}

} // namespace DataNumber
