#include "DataNumber.h"

#include "ProgramState.h"
#include "basSettingsTable.h"

#include <cmath>
#include <cstdio>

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

// Increments a decimal digit string by one unit in its last place.
void incrementDigits(QString& digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

// |value| rounded half away from zero to `places` decimals, as the digit string of
// value * 10^places (at least "0").
QString roundedDigits(double value, int places)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value)); // d.dddddddddddddde+XX
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    const QString digits = s.left(1) + s.mid(2, e - 2); // 15 significant digits
    const int exponent = s.mid(e + 1).toInt();
    const long long keep = static_cast<long long>(exponent) + 1 + places;
    if (keep < 0)
        return QStringLiteral("0");
    QString out;
    if (keep >= digits.size())
        out = digits + QString(static_cast<qsizetype>(keep - digits.size()), QLatin1Char('0'));
    else
        out = digits.left(static_cast<qsizetype>(keep));
    const bool roundUp = keep < digits.size() && digits[static_cast<qsizetype>(keep)] >= QLatin1Char('5');
    if (out.isEmpty())
        out = QStringLiteral("0");
    if (roundUp)
        incrementDigits(out);
    return out;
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
    const Mask m = parseMask(mask);
    const int places = m.decZeros + m.decHashes;
    const QString digits = roundedDigits(value, places);
    QString intPart = digits.left(qMax<qsizetype>(0, digits.size() - places));
    QString frac = digits.right(qMin<qsizetype>(digits.size(), places));
    frac = frac.rightJustified(places, QLatin1Char('0'));
    while (frac.size() > m.decZeros && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    while (intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    if (intPart.size() < m.intZeros)
        intPart = intPart.rightJustified(m.intZeros, QLatin1Char('0'));
    if (m.grouping)
        intPart = group(intPart, ThousandsSymbol());
    QString body = intPart;
    if (m.point)
        body += DecimalSymbol() + frac;
    bool nonZero = false;
    for (QChar c : digits)
        nonZero = nonZero || c != QLatin1Char('0');
    return m.prefix + ((value < 0 && nonZero) ? QStringLiteral("-") : QString()) + body + m.suffix;
}

QString Format(const vq::Variant& value, const QString& mask)
{
    double d;
    if (!ToNumber(value, &d) || value.IsEmpty())
        return value.IsEmpty() ? QString() : value.ToString();
    return FormatNumber(d, mask);
}

} // namespace DataNumber
