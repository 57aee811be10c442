#pragma once
// An 8-byte stand-in for a vq::Variant, used where the matrix keeps millions of values
// (the entries of a measured value, the statistic caches). It keeps the Variant's type:
//
//   - a Double is stored as its own bits (a NaN is kept as the one quiet NaN);
//   - Empty, Boolean, Integer, Long and Single are stored inline under a tag;
//   - a text that is a plain decimal number ("-12.0340", at most 12 digits and 22 decimals)
//     is stored as sign, digit count after the point and the digits, and reads back as
//     exactly the same text;
//   - a text of up to 6 Latin-1 characters (no NUL) is stored inline ("", "OK", "MMC");
//   - anything else (longer texts, Null, dates, objects, arrays) is kept in one heap Variant.
//
// The tag lives in the high bits of a negative quiet NaN, which no stored double has.

#include "Variant.h"

#include <cstdint>

namespace packed {
enum Tag : std::uint64_t { tEmpty = 0, tBool, tInteger, tLong, tSingle, tDecimal, tShortText, tHeap };
inline constexpr std::uint64_t kBoxPrefix = 0x1FFFull; // the top 13 bits of a boxed value
inline constexpr std::uint64_t kPayloadMask = 0xFFFFFFFFFFFFull;
constexpr std::uint64_t box(Tag tag, std::uint64_t payload)
{
    return (kBoxPrefix << 51) | (static_cast<std::uint64_t>(tag) << 48) | (payload & kPayloadMask);
}
inline constexpr std::uint64_t kEmptyBits = box(tEmpty, 0);
} // namespace packed

class PackedValue {
public:
    PackedValue() = default; // Empty
    explicit PackedValue(const vq::Variant& value) { assign(value); }
    PackedValue(const PackedValue& other);
    PackedValue(PackedValue&& other) noexcept : m_bits(other.m_bits) { other.m_bits = kEmptyBits; }
    PackedValue& operator=(const PackedValue& other);
    PackedValue& operator=(PackedValue&& other) noexcept;
    ~PackedValue() { release(); }

    PackedValue& operator=(const vq::Variant& value)
    {
        release();
        assign(value);
        return *this;
    }

    vq::Variant ToVariant() const;
    bool IsEmpty() const { return m_bits == kEmptyBits; }
    void Clear()
    {
        release();
        m_bits = kEmptyBits;
    }

    // The value as a number without building a Variant: true for the number types, Booleans
    // and decimal texts (read with "." as the decimal separator). Other texts give false.
    bool TryNumber(double* out) const;
    // True when the stored value is a text (of any length).
    bool IsText() const;

private:
    using Tag = packed::Tag;
    static constexpr std::uint64_t kEmptyBits = packed::kEmptyBits;
    static constexpr std::uint64_t kPayloadMask = packed::kPayloadMask;

    bool boxed() const { return (m_bits >> 51) == packed::kBoxPrefix; }
    Tag tag() const { return static_cast<Tag>((m_bits >> 48) & 7u); }
    std::uint64_t payload() const { return m_bits & kPayloadMask; }
    vq::Variant* heap() const { return reinterpret_cast<vq::Variant*>(static_cast<std::uintptr_t>(payload())); }

    void assign(const vq::Variant& value);
    bool assignText(const QString& text);
    void assignHeap(const vq::Variant& value);
    void release()
    {
        if (boxed() && tag() == packed::tHeap)
            delete heap();
    }

    std::uint64_t m_bits = kEmptyBits;
};

static_assert(sizeof(PackedValue) == 8, "a packed value is one machine word");
