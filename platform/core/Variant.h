#pragma once
// The late-bound value the program passes around: Empty, Null, Boolean, Integer (16-bit),
// Long (32-bit), Single, Double, Date, text, an object reference or an array.
// Empty, "" and 0 are distinct values; conversions are those of CStr, CDbl, ... of the run time
// with "." as the decimal separator; decimal-comma handling belongs to the callers.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace vq {

// Base of everything a Variant can hold as an object reference.
class Object {
public:
    virtual ~Object();
};
using ObjectRef = std::shared_ptr<Object>;

class VArray;

enum VbVarType : int {
    vbEmpty = 0, vbNull = 1, vbInteger = 2, vbLong = 3, vbSingle = 4, vbDouble = 5,
    vbDate = 7, vbString = 8, vbObject = 9, vbBoolean = 11, vbVariant = 12, vbArray = 8192
};

enum class CompareMode { Binary = 0, Text = 1 };

struct NullValue { bool operator==(const NullValue&) const = default; };
struct DateValue { double serial = 0; bool operator==(const DateValue&) const = default; }; // days since 1899-12-30

class Variant {
public:
    Variant() = default; // Empty
    Variant(bool v) : m_v(v) {}
    Variant(std::int16_t v) : m_v(v) {}
    Variant(int v) : m_v(static_cast<std::int32_t>(v)) {}   // Long
    Variant(long v);                                          // Long; raises Overflow beyond 32 bits
    Variant(long long v);                                     // Long; raises Overflow beyond 32 bits
    Variant(float v) : m_v(v) {}
    Variant(double v) : m_v(v) {}
    Variant(const QString& v) : m_v(v) {}
    Variant(QString&& v) : m_v(std::move(v)) {}
    Variant(const char* v) : m_v(QString::fromUtf8(v)) {}
    Variant(QLatin1StringView v) : m_v(QString(v)) {}
    Variant(ObjectRef v) : m_v(std::move(v)) {}
    Variant(const VArray& a);
    Variant(VArray&& a);
    Variant(NullValue) : m_v(NullValue{}) {}
    Variant(DateValue d) : m_v(d) {}

    static Variant Null() { return Variant(NullValue{}); }
    static Variant Date(double serial) { return Variant(DateValue{serial}); }
    static Variant FromDateTime(const QDateTime& dt);

    // VarType: the type code; arrays report vbArray + vbVariant.
    int VarType() const;
    QString TypeName() const; // "Empty", "Null", "Integer", "Long", "Single", "Double", "Date", "String", "Object", "Boolean", "Variant()"

    bool IsEmpty() const { return m_v.index() == 0; }
    bool IsNull() const { return std::holds_alternative<NullValue>(m_v); }
    bool IsString() const { return std::holds_alternative<QString>(m_v); }
    bool IsArray() const { return std::holds_alternative<std::shared_ptr<VArray>>(m_v); }
    bool IsObject() const { return std::holds_alternative<ObjectRef>(m_v); }
    bool IsDate() const { return std::holds_alternative<DateValue>(m_v); }
    bool IsBoolean() const { return std::holds_alternative<bool>(m_v); }
    // A number type (Integer, Long, Single, Double, Boolean counts too).
    bool IsNumberType() const;
    // IsNumeric: Empty, numbers, Booleans and text that converts to a number.
    bool IsNumeric() const;

    // Conversions as CBool, CInt, CLng, CSng, CDbl, CStr, CDate; failures raise
    // Type mismatch (13), Overflow (6) or Invalid use of Null (94).
    bool ToBool() const;
    std::int16_t ToInteger() const;
    std::int32_t ToLong() const;
    float ToSingle() const;
    double ToDouble() const;
    QString ToString() const;
    QDateTime ToDateTime() const;
    double ToDateSerial() const;

    // Object and array access; the wrong kind raises Type mismatch (13), no object 91.
    ObjectRef ToObject() const;
    template <typename T> std::shared_ptr<T> ObjectAs() const { return std::dynamic_pointer_cast<T>(ToObject()); }
    const VArray& Array() const;
    VArray& Array(); // detaches a shared array first (arrays copy on assignment)

    // Comparison as the run time's operators: numbers numerically, texts by `mode`, Empty as 0 or "",
    // a number sorts before a text. Null compares unequal to everything (and below it).
    int Compare(const Variant& other, CompareMode mode = CompareMode::Binary) const;
    bool Equals(const Variant& other, CompareMode mode = CompareMode::Binary) const;
    bool operator==(const Variant& other) const { return Equals(other); }

    // Exact identity of type and content (Empty vs "" vs 0 stay apart).
    bool SameAs(const Variant& other) const;

private:
    using Storage = std::variant<std::monostate, NullValue, bool, std::int16_t, std::int32_t, float, double,
                                 DateValue, QString, ObjectRef, std::shared_ptr<VArray>>;
    Storage m_v;
};

// Text to number as Val and CDbl read it: blanks around, sign, digits, one ".",
// an exponent, "&H"/"&O" prefixes. Returns false when the text is not a number.
bool ParseNumber(const QString& text, double* out);

// The leading-number rule, as Val reads a text: the longest leading decimal number ("." as
// decimal point, an exponent, blanks, tabs and line breaks ignored anywhere, "&H"/"&O"
// prefixes), 0 when there is none.
double LeadingNumber(const QString& text);

// Number to text as CStr writes it: up to 15 significant digits (7 for Single),
// no trailing zeros, "0.5" not ".5", "1E+20" and "1E-05" outside the fixed range.
QString NumberToString(double value, int significantDigits = 15);

// Banker's rounding to a whole number, as CInt and CLng do.
double RoundBankers(double value);

// Arrays with any lower bound and one or more dimensions; elements are Variants stored
// row-major with the last index fastest. An unallocated array has no bounds.
class VArray {
public:
    VArray() = default;
    VArray(long lower, long upper) { ReDim(lower, upper); }
    explicit VArray(std::vector<std::pair<long, long>> bounds);
    static VArray FromList(const std::vector<Variant>& items, long lower = 0);

    bool IsAllocated() const { return !m_bounds.empty(); }
    int Dimensions() const { return static_cast<int>(m_bounds.size()); }
    long LBound(int dimension = 1) const; // raises 9 when unallocated or no such dimension
    long UBound(int dimension = 1) const;
    long Count() const { return static_cast<long>(m_data.size()); }

    // ReDim: upper = lower - 1 gives an allocated array without elements, anything lower raises 9;
    // Preserve keeps the elements that still fit (only the last dimension may change).
    void ReDim(long lower, long upper, bool preserve = false);
    void ReDim(std::vector<std::pair<long, long>> bounds, bool preserve = false);
    void Erase() { m_bounds.clear(); m_data.clear(); }

    Variant& operator()(long i);
    const Variant& operator()(long i) const;
    Variant& operator()(long i, long j);
    const Variant& operator()(long i, long j) const;

    std::vector<Variant>& Data() { return m_data; }
    const std::vector<Variant>& Data() const { return m_data; }
    const std::vector<std::pair<long, long>>& Bounds() const { return m_bounds; }

private:
    std::size_t offset(long i) const;
    std::size_t offset(long i, long j) const;
    std::vector<std::pair<long, long>> m_bounds;
    std::vector<Variant> m_data;
};

} // namespace vq
