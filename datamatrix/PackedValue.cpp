/*
 * Packs a Variant into the 64 bits of m_bits and unpacks it again. assign picks the form by the
 * Variant's type; texts go through assignText, which tries the decimal form and then the short
 * one, and what does not fit inline lands in assignHeap. ToVariant, TryNumber and IsText go the
 * other way: they test boxed() first and read the tag after that. A heap Variant has exactly one
 * owner, which is why copying allocates and moving leaves the source Empty.
 */
#include "PackedValue.h"

#include "RuntimeError.h"

#include <cmath>
#include <cstring>

using namespace packed;

namespace {

// A decimal payload holds the digits in bits 0 to 41, the scale in bits 42 to 46 and the sign in
// bit 47. The sign bit and the scale mask 31 are written out where they are used, so a new width
// has to be matched there.
constexpr std::uint64_t kMantissaBits = 42;
constexpr std::uint64_t kMantissaLimit = 1ull << kMantissaBits;
constexpr int kMaxScale = 22; // 10^22 is the largest power of ten a double holds exactly
constexpr std::uint64_t kCanonicalNaN = 0x7FF8000000000000ull;

const double kPow10[kMaxScale + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

std::uint64_t doubleBits(double d)
{
    // A negative quiet NaN would carry the box prefix and be read back as a tagged value.
    if (std::isnan(d))
        return kCanonicalNaN;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

double bitsDouble(std::uint64_t bits)
{
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// A text of the form [-](0|[1-9][0-9]*)[.[0-9]+] with a small enough digit run.
bool parseDecimal(const QString& t, bool* negative, int* scale, std::uint64_t* mantissa)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    *negative = false;
    if (i < n && t[i] == QLatin1Char('-')) {
        *negative = true;
        ++i;
    }
    const qsizetype intStart = i;
    std::uint64_t m = 0;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
        m = m * 10 + static_cast<std::uint64_t>(t[i].unicode() - '0');
        // Tested after each digit, so m cannot overflow 64 bits; 4398046511103 is the largest
        // digit run that fits.
        if (m >= kMantissaLimit)
            return false;
        ++i;
    }
    const qsizetype intDigits = i - intStart;
    // The mantissa cannot keep leading zeros, so "007" is refused here and becomes a short text.
    if (intDigits == 0 || (intDigits > 1 && t[intStart] == QLatin1Char('0')))
        return false;
    int s = 0;
    if (i < n) {
        // A point with no digits after it ("5.") would have scale 0 and lose its point when read
        // back.
        if (t[i] != QLatin1Char('.') || i + 1 == n)
            return false;
        ++i;
        while (i < n) {
            if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
                return false;
            m = m * 10 + static_cast<std::uint64_t>(t[i].unicode() - '0');
            if (m >= kMantissaLimit || ++s > kMaxScale)
                return false;
            ++i;
        }
    }
    *scale = s;
    *mantissa = m;
    return true;
}

// Digits are collected lowest first and padded to scale + 1 so that one stands before the point:
// mantissa 5 with scale 2 gives 5, 0, 0, written backwards as "0.05".
QString decimalText(bool negative, int scale, std::uint64_t mantissa)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + mantissa % 10);
        mantissa /= 10;
    } while (mantissa != 0);
    while (n < scale + 1)
        digits[n++] = '0';
    char out[48];
    int o = 0;
    if (negative)
        out[o++] = '-';
    for (int i = n - 1; i >= 0; --i) {
        out[o++] = digits[i];
        if (i == scale && scale > 0)
            out[o++] = '.';
    }
    return QString::fromLatin1(out, o);
}

} // namespace

PackedValue::PackedValue(const PackedValue& other) : m_bits(other.m_bits)
{
    // Sharing the pointer would make both objects delete the same Variant.
    if (other.boxed() && other.tag() == tHeap) {
        m_bits = kEmptyBits;
        assignHeap(*other.heap());
    }
}

PackedValue& PackedValue::operator=(const PackedValue& other)
{
    if (this != &other) {
        // The copy is made before the old value is released, so an allocation that throws leaves
        // this object as it was.
        PackedValue copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PackedValue& PackedValue::operator=(PackedValue&& other) noexcept
{
    if (this != &other) {
        release();
        m_bits = other.m_bits;
        other.m_bits = kEmptyBits;
    }
    return *this;
}

// Overwrites m_bits without freeing an old heap Variant, so a caller that may hold one releases it
// first.
void PackedValue::assign(const vq::Variant& value)
{
    switch (value.VarType()) {
    case vq::vbEmpty:
        m_bits = kEmptyBits;
        return;
    case vq::vbBoolean:
        m_bits = box(tBool, value.ToBool() ? 1 : 0);
        return;
    case vq::vbInteger:
        // Goes through the unsigned type of the same width: -1 is stored as 0xFFFF, and ToVariant
        // casts it back to -1.
        m_bits = box(tInteger, static_cast<std::uint16_t>(value.ToInteger()));
        return;
    case vq::vbLong:
        m_bits = box(tLong, static_cast<std::uint32_t>(value.ToLong()));
        return;
    case vq::vbSingle: {
        const float f = value.ToSingle();
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        m_bits = box(tSingle, bits);
        return;
    }
    case vq::vbDouble:
        m_bits = doubleBits(value.ToDouble());
        return;
    case vq::vbString:
        if (assignText(value.ToString()))
            return;
        break;
    default:
        break;
    }
    assignHeap(value);
}

// On false m_bits is untouched and assign falls back to the heap. The decimal form is tried first
// so that TryNumber can read "12" as a number; it refuses short texts.
bool PackedValue::assignText(const QString& text)
{
    bool negative;
    int scale;
    std::uint64_t mantissa;
    if (parseDecimal(text, &negative, &scale, &mantissa)) {
        m_bits = box(tDecimal, (negative ? 1ull << 47 : 0) | (static_cast<std::uint64_t>(scale) << kMantissaBits) |
                                   mantissa);
        return true;
    }
    if (text.size() > 6)
        return false;
    std::uint64_t payload = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // ToVariant ends a short text at the first zero byte, so a NUL cannot be stored. "OK"
        // packs as 0x4B4F, first character lowest.
        if (c == 0 || c > 0xFF)
            return false;
        payload |= static_cast<std::uint64_t>(c) << (8 * i);
    }
    m_bits = box(tShortText, payload);
    return true;
}

void PackedValue::assignHeap(const vq::Variant& value)
{
    auto* p = new vq::Variant(value);
    const auto address = reinterpret_cast<std::uintptr_t>(p);
    if ((address & ~kPayloadMask) != 0) { // never on a 48-bit address space, but stay correct
        delete p;
        vq::Raise(7, QStringLiteral("Out of memory"));
    }
    m_bits = box(tHeap, address);
}

vq::Variant PackedValue::ToVariant() const
{
    if (!boxed())
        return vq::Variant(bitsDouble(m_bits));
    const std::uint64_t p = payload();
    switch (tag()) {
    case tEmpty:
        return {};
    case tBool:
        return vq::Variant(p != 0);
    case tInteger:
        return vq::Variant(static_cast<std::int16_t>(static_cast<std::uint16_t>(p)));
    case tLong:
        return vq::Variant(static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(p))));
    case tSingle: {
        const auto bits = static_cast<std::uint32_t>(p);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return vq::Variant(f);
    }
    case tDecimal:
        return vq::Variant(decimalText((p >> 47) & 1u, static_cast<int>((p >> kMantissaBits) & 31u),
                                       p & (kMantissaLimit - 1)));
    case tShortText: {
        char buf[7];
        int n = 0;
        for (; n < 6; ++n) {
            const auto c = static_cast<char>((p >> (8 * n)) & 0xFFu);
            if (c == 0)
                break;
            buf[n] = c;
        }
        return vq::Variant(QString::fromLatin1(buf, n));
    }
    case tHeap:
        return *heap();
    }
    return {};
}

bool PackedValue::TryNumber(double* out) const
{
    if (!boxed()) {
        *out = bitsDouble(m_bits);
        return true;
    }
    const std::uint64_t p = payload();
    switch (tag()) {
    // A true Boolean gives -1, not the 1 held in the payload.
    case tBool:
        *out = p ? -1.0 : 0.0;
        return true;
    case tInteger:
        *out = static_cast<std::int16_t>(static_cast<std::uint16_t>(p));
        return true;
    case tLong:
        *out = static_cast<std::int32_t>(static_cast<std::uint32_t>(p));
        return true;
    case tSingle: {
        const auto bits = static_cast<std::uint32_t>(p);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        *out = f;
        return true;
    }
    case tDecimal: {
        // Both operands are exact, so the quotient is the correctly rounded value of the text.
        const double v = static_cast<double>(p & (kMantissaLimit - 1)) / kPow10[(p >> kMantissaBits) & 31u];
        *out = ((p >> 47) & 1u) ? -v : v;
        return true;
    }
    case tHeap: {
        const vq::Variant& v = *heap();
        if (v.IsNumberType()) {
            *out = v.ToDouble();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

bool PackedValue::IsText() const
{
    // In a plain double bits 48 to 50 belong to the fraction, so tag() means nothing until boxed()
    // holds.
    if (!boxed())
        return false;
    const Tag t = tag();
    return t == tDecimal || t == tShortText || (t == tHeap && heap()->IsString());
}
