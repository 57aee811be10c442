#include "Variant.h"

#include "RuntimeError.h"

#include <QDate>
#include <QTime>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <string>
#include <cstdio>
#include <limits>

namespace vq {

Object::~Object() = default;

namespace {

// Day 0 of the date serials: serial 1 is 31 December 1899 and serial 2 is 1 January 1900. Both
// directions of date conversion count from it, so they must keep using the same day.
const QDate kDateZero(1899, 12, 30);

// Merges several lambdas into one callable, so that std::visit picks the one matching the type
// held. The using declaration puts their call operators into one overload set; without it the call
// would be ambiguous.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Lets Overloaded{...} deduce its base classes from the lambdas given.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Rounds before testing the range, so 2147483647.4 fits, while 2147483647.5 rounds to the even
// 2147483648 and overflows.
std::int32_t checkedLong(double v)
{
    const double r = RoundBankers(v);
    // Written as a negated "in range" test because NaN fails both comparisons and so raises as
    // well; casting it would be undefined.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        Raise(errOverflow);
    return static_cast<std::int32_t>(r);
}

} // namespace

// Rounds to the nearest whole number and sends exact halves to the even neighbour: 2.5 gives 2,
// 3.5 gives 4 and -2.5 gives -2.
double RoundBankers(double value)
{
    if (!std::isfinite(value))
        return value;
    // floor goes towards minus infinity, so the difference lies between 0 and 1 for negative
    // values too: -2.5 splits into -3 and 0.5.
    const double fl = std::floor(value);
    const double diff = value - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    // Only exact halves get here. fmod yields -1 for a negative odd number, hence the comparison
    // with 0 rather than 1.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

// Accepts the text only if all of it, apart from outer blanks, is one number; LeadingNumber is the
// lenient counterpart. `out` may be null for a mere check, as IsNumeric does, and is left
// untouched on failure.
bool ParseNumber(const QString& text, double* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (t.startsWith(QLatin1Char('&')) && t.size() > 2) {
        const QChar kind = t.at(1).toUpper();
        const int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
        if (base == 0)
            return false;
        bool ok = false;
        const qulonglong v = t.mid(2).toULongLong(&ok, base);
        // More than 32 bits is refused. Up to 0xFFFF the value is read as 16-bit, so &HFFFF gives
        // -1 and &H8000 gives -32768, while &H10000 gives 65536 and &HFFFFFFFF gives -1 again.
        if (!ok || v > 0xFFFFFFFFull)
            return false;
        // &H values are signed 16 or 32-bit as in the run time.
        double r = v <= 0xFFFF ? static_cast<double>(static_cast<std::int16_t>(v))
                               : static_cast<double>(static_cast<std::int32_t>(v));
        if (out)
            *out = r;
        return true;
    }
    // Strict grammar: [+-] digits [. digits] [(E|D) [+-] digits]
    int i = 0;
    const int n = t.size();
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ++i;
    int digits = 0;
    // isDigit also accepts digits of other scripts; the test below 128 keeps them out, and the
    // byte-for-byte copy further down depends on that.
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    if (i < n && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++digits; }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." or a lone sign
    // fails.
    if (digits == 0)
        return false;
    if (i < n && (t[i].toUpper() == QLatin1Char('E') || t[i].toUpper() == QLatin1Char('D'))) {
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        int ed = 0;
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) { ++i; ++ed; }
        // An exponent letter must be followed by digits, so "1E" and "1E+" are not numbers here.
        if (ed == 0)
            return false;
    }
    if (i != n)
        return false;
    // The grammar above admits only ASCII, so the text converts byte for byte.
    char small[64];
    std::string large;
    char* buf = small;
    // Typical numbers fit the stack buffer; longer text gets a heap buffer of its full length. No
    // terminating zero is needed because from_chars takes an end pointer.
    if (n >= static_cast<int>(sizeof small)) {
        large.resize(static_cast<std::size_t>(n));
        buf = large.data();
    }
    // from_chars rejects a leading plus sign, so it is skipped; a minus sign is kept.
    const int start = t[0] == QLatin1Char('+') ? 1 : 0;
    int len = 0;
    for (int k = start; k < n; ++k) {
        const char ch = static_cast<char>(t[k].unicode());
        // from_chars knows only E as the exponent letter, so 1D3 is passed on as 1E3.
        buf[len++] = (ch == 'D' || ch == 'd') ? 'E' : ch;
    }
    double v = 0;
    const auto res = std::from_chars(buf, buf + len, v);
    // The whole buffer must be consumed and the result finite, so a number too large for a double,
    // such as 1E400, is refused rather than turned into infinity.
    if (res.ec != std::errc() || res.ptr != buf + len || !std::isfinite(v))
        return false;
    if (out)
        *out = v;
    return true;
}

// Reads as much of the start of the text as forms a number and ignores the rest, giving 0 when
// there is none: "12abc" gives 12 and "1 2 3" gives 123. It raises no error.
double LeadingNumber(const QString& text)
{
    // Blanks, tabs and line feeds are ignored anywhere in the text.
    QByteArray s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        // A character outside ASCII becomes '?', which no branch below accepts, so the number ends
        // there.
        s.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
    }
    const int n = static_cast<int>(s.size());
    if (n >= 2 && s[0] == '&') {
        const char p = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        const int base = p == 'H' ? 16 : p == 'O' ? 8 : 0;
        // Digits accumulate in a double without a sign, so &HFFFF gives 65535 here but -1 in
        // ParseNumber. The first digit not valid in the base ends the number: &O19 gives 1.
        if (base) {
            double v = 0;
            for (int i = 2; i < n; ++i) {
                const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
                const int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
                if (d >= base)
                    break;
                v = v * base + d;
            }
            return std::isfinite(v) ? v : 0;
        }
    }
    int i = 0;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    int digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    // The mantissa is taken first and the exponent added only if it has digits, so "1E" and "1Ex"
    // give 1. The letter is rewritten as e because strtod does not know D: "1D3" gives 1000.
    QByteArray number = s.left(i);
    if (i < n && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        int j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ++j;
        const int expStart = j;
        while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j;
        if (j > expStart)
            number += 'e' + s.mid(i + 1, j - i - 1);
    }
    const double v = std::strtod(number.constData(), nullptr);
    // Overflow yields 0, not infinity.
    return std::isfinite(v) ? v : 0;
}

// Formats with %G, which turns to exponent form below 1E-4 or when the exponent reaches
// `significantDigits`: with 15 digits, 123456789012345 stays plain and 1E15 becomes 1E+15.
QString NumberToString(double value, int significantDigits)
{
    // Catches negative zero too, which would otherwise print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", significantDigits, value);
    QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(QLatin1Char('E'));
    QString mant = e >= 0 ? s.left(e) : s;
    QString exp = e >= 0 ? s.mid(e + 1) : QString();
    if (mant.contains(QLatin1Char('.'))) {
        while (mant.endsWith(QLatin1Char('0')))
            mant.chop(1);
        if (mant.endsWith(QLatin1Char('.')))
            mant.chop(1);
    }
    if (exp.isEmpty())
        return mant;
    // The run time writes at least two exponent digits: 1E+20, 1E-05.
    const QChar sign = exp.at(0);
    QString digits = exp.mid(1);
    // Cuts surplus leading zeros down to two digits, so a three-digit exponent such as 100 stays
    // whole.
    while (digits.size() > 2 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return mant + QLatin1Char('E') + sign + digits.rightJustified(2, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------

Variant::Variant(long v) : Variant(static_cast<long long>(v)) {}

// Whole numbers are stored as 32-bit Long whatever the width of the platform's long; a value that
// does not fit raises errOverflow instead of being cut.
Variant::Variant(long long v)
{
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        Raise(errOverflow);
    m_v = static_cast<std::int32_t>(v);
}

// Copies the elements into storage of its own, so later changes to `a` do not reach the Variant.
Variant::Variant(const VArray& a) : m_v(std::make_shared<VArray>(a)) {}
Variant::Variant(VArray&& a) : m_v(std::make_shared<VArray>(std::move(a))) {}

// The inverse of ToDateTime. For 29 December 1899, 06:00, the day count is -1 and the fraction
// 0.25, which gives -1.25.
Variant Variant::FromDateTime(const QDateTime& dt)
{
    const double days = static_cast<double>(kDateZero.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Serial dates before the zero day keep the time as a positive fraction.
    return Date(days >= 0 ? days + frac : days - frac);
}

// The lambdas have to cover each type m_v can hold. TypeName, IsNumberType and others branch on
// this result, so a new type needs a place there as well.
int Variant::VarType() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return int(vbEmpty); },
                          [](NullValue) { return int(vbNull); },
                          [](bool) { return int(vbBoolean); },
                          [](std::int16_t) { return int(vbInteger); },
                          [](std::int32_t) { return int(vbLong); },
                          [](float) { return int(vbSingle); },
                          [](double) { return int(vbDouble); },
                          [](DateValue) { return int(vbDate); },
                          [](const QString&) { return int(vbString); },
                          [](const ObjectRef&) { return int(vbObject); },
                          [](const std::shared_ptr<VArray>&) { return int(vbArray | vbVariant); },
                      },
                      m_v);
}

QString Variant::TypeName() const
{
    switch (VarType()) {
    case vbEmpty: return QStringLiteral("Empty");
    case vbNull: return QStringLiteral("Null");
    case vbBoolean: return QStringLiteral("Boolean");
    case vbInteger: return QStringLiteral("Integer");
    case vbLong: return QStringLiteral("Long");
    case vbSingle: return QStringLiteral("Single");
    case vbDouble: return QStringLiteral("Double");
    case vbDate: return QStringLiteral("Date");
    case vbString: return QStringLiteral("String");
    // An object reference may be null; such a value still has type vbObject but is named
    // "Nothing".
    case vbObject: return std::get<ObjectRef>(m_v) ? QStringLiteral("Object") : QStringLiteral("Nothing");
    default: return QStringLiteral("Variant()");
    }
}

bool Variant::IsNumberType() const
{
    switch (VarType()) {
    case vbBoolean: case vbInteger: case vbLong: case vbSingle: case vbDouble: return true;
    default: return false;
    }
}

bool Variant::IsNumeric() const
{
    if (IsEmpty() || IsNumberType())
        return true;
    if (const QString* s = std::get_if<QString>(&m_v))
        return ParseNumber(*s, nullptr);
    return false;
}

bool Variant::ToBool() const
{
    if (const QString* s = std::get_if<QString>(&m_v)) {
        if (s->trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s->trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return ToDouble() != 0;
}

std::int16_t Variant::ToInteger() const
{
    // Rounding precedes the range test, so -32768.5 becomes -32768 and fits, while 32767.5 becomes
    // 32768 and overflows. The negated test also catches NaN.
    const double r = RoundBankers(ToDouble());
    if (!(r >= -32768.0 && r <= 32767.0))
        Raise(errOverflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t Variant::ToLong() const { return checkedLong(ToDouble()); }

float Variant::ToSingle() const
{
    const double d = ToDouble();
    // Tested before the cast, since converting a double beyond float's range is undefined.
    if (std::fabs(d) > std::numeric_limits<float>::max())
        Raise(errOverflow);
    return static_cast<float>(d);
}

// The common route for the numeric conversions. Empty gives 0 and True gives -1; Null raises
// errInvalidUseOfNull, and objects and arrays raise errTypeMismatch.
double Variant::ToDouble() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return 0.0; },
                          [](NullValue) -> double { Raise(errInvalidUseOfNull); },
                          [](bool b) { return b ? -1.0 : 0.0; },
                          [](std::int16_t v) { return double(v); },
                          [](std::int32_t v) { return double(v); },
                          [](float v) { return double(v); },
                          [](double v) { return v; },
                          [](DateValue d) { return d.serial; },
                          [](const QString& s) -> double {
                              double v = 0;
                              if (ParseNumber(s, &v))
                                  return v;
                              const QString t = s.trimmed();
                              if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                                  return -1.0;
                              if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                                  return 0.0;
                              Raise(errTypeMismatch);
                          },
                          [](const ObjectRef&) -> double { Raise(errTypeMismatch); },
                          [](const std::shared_ptr<VArray>&) -> double { Raise(errTypeMismatch); },
                      },
                      m_v);
}

// Single prints with 7 digits and Double with 15, matching their precision: a Single 0.1 shows as
// 0.1, where 15 digits would show 0.100000001490116. A date at midnight omits its time.
QString Variant::ToString() const
{
    return std::visit(Overloaded{
                          [](std::monostate) { return QString(); },
                          [](NullValue) -> QString { Raise(errInvalidUseOfNull); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                          [](std::int16_t v) { return QString::number(v); },
                          [](std::int32_t v) { return QString::number(v); },
                          [](float v) { return NumberToString(v, 7); },
                          [](double v) { return NumberToString(v, 15); },
                          [this](DateValue) {
                              const QDateTime dt = ToDateTime();
                              if (dt.time().msecsSinceStartOfDay() == 0)
                                  return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
                              return dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
                          },
                          [](const QString& s) { return s; },
                          [](const ObjectRef&) -> QString { Raise(errTypeMismatch); },
                          [](const std::shared_ptr<VArray>&) -> QString { Raise(errTypeMismatch); },
                      },
                      m_v);
}

// Text is tried as a plain number first, so "45000" is taken as a serial, and only then as a
// written date.
double Variant::ToDateSerial() const
{
    if (const DateValue* d = std::get_if<DateValue>(&m_v))
        return d->serial;
    if (const QString* s = std::get_if<QString>(&m_v)) {
        double v = 0;
        if (ParseNumber(*s, &v))
            return v;
        // The first format that fits wins, so day-first comes before month-first: 03/04/2024 is 3
        // April, while 04/25/2024 fails as day-first and is read as 25 April.
        for (const char* fmt : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy",
                                "MM/dd/yyyy hh:mm:ss", "MM/dd/yyyy", "hh:mm:ss", "hh:mm"}) {
            const QString f = QString::fromLatin1(fmt);
            // A time alone is parsed as QTime and gives just the day fraction, so "06:00" is 0.25;
            // parsing it as QDateTime would bring in a default date.
            if (f.startsWith(QLatin1String("hh"))) {
                const QTime t = QTime::fromString(s->trimmed(), f);
                if (t.isValid())
                    return t.msecsSinceStartOfDay() / 86400000.0;
                continue;
            }
            const QDateTime dt = QDateTime::fromString(s->trimmed(), f);
            if (dt.isValid())
                return FromDateTime(dt).ToDateSerial();
        }
        Raise(errTypeMismatch);
    }
    return ToDouble();
}

QDateTime Variant::ToDateTime() const
{
    const double serial = ToDateSerial();
    // Truncating towards zero and taking the fraction as positive undoes FromDateTime: -1.25
    // splits into day -1 and 0.25, which is 29 December 1899, 06:00.
    const double days = std::trunc(serial);
    const double frac = std::fabs(serial - days);
    const qint64 ms = static_cast<qint64>(std::llround(frac * 86400000.0));
    // The time is added to midnight rather than set as a QTime, because rounding can yield a full
    // 86400000 ms, which must roll over to the next day.
    return QDateTime(kDateZero.addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
}

// A null reference is returned as it is; only Empty raises errObjectNotSet, and other types raise
// errTypeMismatch.
ObjectRef Variant::ToObject() const
{
    if (const ObjectRef* o = std::get_if<ObjectRef>(&m_v))
        return *o;
    if (IsEmpty())
        Raise(errObjectNotSet);
    Raise(errTypeMismatch);
}

const VArray& Variant::Array() const
{
    if (const auto* a = std::get_if<std::shared_ptr<VArray>>(&m_v))
        return **a;
    Raise(errTypeMismatch);
}

// Gives write access, so it may copy the whole array; use the const overload for reading. The
// sharing test happens only at this call, so fetch the reference again after copying the Variant.
VArray& Variant::Array()
{
    auto* a = std::get_if<std::shared_ptr<VArray>>(&m_v);
    if (!a)
        Raise(errTypeMismatch);
    // Another holder shares these elements, so this Variant switches to its own copy before the
    // caller can change them.
    if (a->use_count() > 1)
        *a = std::make_shared<VArray>(**a);
    return **a;
}

int Variant::Compare(const Variant& other, CompareMode mode) const
{
    if (IsNull() || other.IsNull())
        return IsNull() == other.IsNull() ? 0 : (IsNull() ? -1 : 1);
    const bool aText = IsString(), bText = other.IsString();
    const bool aNum = IsNumberType() || IsDate(), bNum = other.IsNumberType() || other.IsDate();
    auto cmpNum = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    auto cmpText = [mode](const QString& x, const QString& y) {
        const int c = QString::compare(x, y, mode == CompareMode::Text ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    if (IsEmpty() && other.IsEmpty())
        return 0;
    if (IsEmpty())
        return bText ? cmpText(QString(), other.ToString()) : cmpNum(0, other.ToDouble());
    if (other.IsEmpty())
        return aText ? cmpText(ToString(), QString()) : cmpNum(ToDouble(), 0);
    if (aNum && bNum)
        return cmpNum(ToDouble(), other.ToDouble());
    if (aText && bText)
        return cmpText(std::get<QString>(m_v), std::get<QString>(other.m_v));
    // A number sorts before text without any conversion, so 5 comes before "3".
    if (aNum && bText)
        return -1;
    if (aText && bNum)
        return 1;
    Raise(errTypeMismatch);
}

// Unlike Compare, Null equals nothing here, not even Null. Number 5 and text "5" are unequal too,
// as Compare ranks them by type.
bool Variant::Equals(const Variant& other, CompareMode mode) const
{
    if (IsNull() || other.IsNull())
        return false;
    if (IsObject() && other.IsObject())
        return ToObject() == other.ToObject();
    // Arrays equal nothing, not even themselves. Sorting out arrays and objects here leaves
    // Compare only types it can order, so it does not raise.
    if (IsArray() || other.IsArray() || IsObject() || other.IsObject())
        return false;
    return Compare(other, mode) == 0;
}

// Stricter than Equals: the stored type must match too, so Integer 1 and Long 1 differ.
bool Variant::SameAs(const Variant& other) const
{
    if (m_v.index() != other.m_v.index())
        return false;
    // Comparing m_v directly would compare the arrays' pointers, so bounds and elements are
    // compared instead, recursing into nested arrays. Bounds 0 to 2 and 1 to 3 differ even with
    // equal elements.
    if (IsArray()) {
        const VArray& a = Array();
        const VArray& b = other.Array();
        if (a.Bounds() != b.Bounds())
            return false;
        for (long i = 0; i < a.Count(); ++i)
            if (!a.Data()[i].SameAs(b.Data()[i]))
                return false;
        return true;
    }
    return m_v == other.m_v;
}

// ---------------------------------------------------------------------------

VArray::VArray(std::vector<std::pair<long, long>> bounds) { ReDim(std::move(bounds)); }

// An empty list gives an array without dimensions. Otherwise the bounds follow from the count:
// three items with `lower` 1 give 1 to 3.
VArray VArray::FromList(const std::vector<Variant>& items, long lower)
{
    VArray a;
    if (items.empty())
        return a;
    a.ReDim(lower, lower + static_cast<long>(items.size()) - 1);
    a.m_data = items;
    return a;
}

// Dimensions count from 1, as in UBound; any other number raises errSubscript.
long VArray::LBound(int dimension) const
{
    if (dimension < 1 || dimension > Dimensions())
        Raise(errSubscript);
    return m_bounds[dimension - 1].first;
}

long VArray::UBound(int dimension) const
{
    if (dimension < 1 || dimension > Dimensions())
        Raise(errSubscript);
    return m_bounds[dimension - 1].second;
}

void VArray::ReDim(long lower, long upper, bool preserve) { ReDim({{lower, upper}}, preserve); }

// Sets new bounds, filling with Empty or, with `preserve`, keeping old elements. The checks come
// before any change, so an errSubscript leaves the array as it was.
void VArray::ReDim(std::vector<std::pair<long, long>> bounds, bool preserve)
{
    std::size_t total = 1;
    for (const auto& [lo, hi] : bounds) {
        // An upper bound one below the lower is allowed and makes a dimension of length 0;
        // anything lower raises.
        if (hi < lo - 1)
            Raise(errSubscript);
        total *= static_cast<std::size_t>(hi - lo + 1);
    }
    if (bounds.empty())
        Raise(errSubscript);
    if (preserve && IsAllocated()) {
        if (bounds.size() != m_bounds.size())
            Raise(errSubscript);
        // Preserving requires the same number of dimensions and identical bounds in all but the
        // last, since the row copy below relies on the rows lining up.
        for (std::size_t d = 0; d + 1 < bounds.size(); ++d)
            if (bounds[d] != m_bounds[d])
                Raise(errSubscript);
        if (bounds.size() == 1) {
            // One dimension: the elements keep their indexes.
            std::vector<Variant> data(total);
            // Copies the overlap of old and new indexes: going from 1 to 3 to 2 to 5 keeps
            // elements 2 and 3 and leaves 4 and 5 Empty. offset() still needs the old bounds, so
            // m_bounds is replaced only afterwards.
            for (long i = std::max(bounds[0].first, m_bounds[0].first);
                 i <= std::min(bounds[0].second, m_bounds[0].second); ++i)
                data[static_cast<std::size_t>(i - bounds[0].first)] = m_data[offset(i)];
            m_bounds = std::move(bounds);
            m_data = std::move(data);
            return;
        }
        // Several dimensions: only the last may change; rows are copied over.
        const auto& ol = m_bounds.back();
        const auto& nl = bounds.back();
        const std::size_t oldLast = static_cast<std::size_t>(ol.second - ol.first + 1);
        const std::size_t newLast = static_cast<std::size_t>(nl.second - nl.first + 1);
        // The last dimension is contiguous in memory, so the rest count as rows. max avoids
        // dividing by zero when the new last dimension is empty; total is then 0 and nothing is
        // copied.
        const std::size_t rows = total / std::max<std::size_t>(newLast, 1);
        std::vector<Variant> data(total);
        // Widening 2 by 3 to 2 by 4 moves the last element from 1*3+2 = 5 to 1*4+2 = 6. Elements
        // match by position from the lower bound, not by index as with one dimension.
        for (std::size_t r = 0; r < rows; ++r)
            for (std::size_t c = 0; c < std::min(oldLast, newLast); ++c)
                data[r * newLast + c] = m_data[r * oldLast + c];
        m_bounds = std::move(bounds);
        m_data = std::move(data);
        return;
    }
    m_bounds = std::move(bounds);
    m_data.assign(total, Variant());
}

// Position of an element in m_data. The number of dimensions must match too, so a single index
// into a two-dimensional array raises errSubscript.
std::size_t VArray::offset(long i) const
{
    if (m_bounds.size() != 1 || i < m_bounds[0].first || i > m_bounds[0].second)
        Raise(errSubscript);
    return static_cast<std::size_t>(i - m_bounds[0].first);
}

std::size_t VArray::offset(long i, long j) const
{
    if (m_bounds.size() != 2 || i < m_bounds[0].first || i > m_bounds[0].second || j < m_bounds[1].first ||
        j > m_bounds[1].second)
        Raise(errSubscript);
    // Rows are stored one after another: with bounds 1 to 2 and 0 to 2 there are 3 columns, so (2,
    // 1) is at 1*3+1 = 4. ReDim's row copy assumes the same layout.
    const std::size_t cols = static_cast<std::size_t>(m_bounds[1].second - m_bounds[1].first + 1);
    return static_cast<std::size_t>(i - m_bounds[0].first) * cols + static_cast<std::size_t>(j - m_bounds[1].first);
}

// Element access is checked by offset(). The reference points into m_data, so a later ReDim
// invalidates it.
Variant& VArray::operator()(long i) { return m_data[offset(i)]; }
const Variant& VArray::operator()(long i) const { return m_data[offset(i)]; }
Variant& VArray::operator()(long i, long j) { return m_data[offset(i, j)]; }
const Variant& VArray::operator()(long i, long j) const { return m_data[offset(i, j)]; }

} // namespace vq
