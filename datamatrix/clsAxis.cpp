/*
 * Stores the attributes, sample values, places and cached column statistics of one characteristic.
 * Attributes are normalised when written and adjusted again when read, so a value read through
 * AxisInfo can differ from the stored one. While mirroring is on, Actual also publishes this
 * axis's nominal in gCurrentNominal, which clsActual::ActualInfo later uses to decide on the sign.
 * Column statistics are only a cache here: code that changes values has to ask for them to be
 * cleared, either through the flag of ActualAdd or by calling ColumnStatClear.
 */
#include "clsAxis.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsPrintJobAxis.h"

#include "ProgramState.h"

#include <algorithm>
#include <cmath>

namespace {

// None of these indexes overlaps 0, 3-5 or 15, so the order of the branches in setAxisInfo does
// not matter for them. An index added here must keep clear of those, or the earlier branch takes
// it first.
bool isBooleanIndex(long index)
{
    return (index >= 7 && index <= 10) || index == 16 || (index >= 27 && index <= 29);
}

// The stored nominal as a number below 0 (a text nominal such as "MMC" is not).
bool negativeNumber(const vq::Variant& v, double* number = nullptr)
{
    double d;
    if (v.IsEmpty() || !DataNumber::ToNumber(v, &d))
        return false;
    // Written for any number, also a positive one or zero; left untouched when the value is Empty
    // or is no number.
    if (number)
        *number = d;
    return d < 0;
}

// The whole number of 1 to 6 digits after the first two characters, or -1.
long plainNumberAfterID(const QString& id)
{
    const qsizetype size = id.size();
    // Two leading characters plus one to six digits give lengths 3 to 8, so the largest result is
    // 999999 and the sum cannot overflow. The two leading characters themselves are not checked.
    if (size < 3 || size > 8)
        return -1;
    long number = 0;
    for (qsizetype i = 2; i < size; ++i) {
        const char16_t c = id[i].unicode();
        // A sign, blank or decimal point also ends here, which makes ActualEnum take its slower
        // text sort. "ID042" passes and gives 42.
        if (c < u'0' || c > u'9')
            return -1;
        number = number * 10 + (c - u'0');
    }
    return number;
}

} // namespace

std::size_t clsAxis::columnStatSlot(long id)
{
    if (id >= 10 && id <= 41)
        return static_cast<std::size_t>(id - 10);
    if (id == 62)
        return 30;
    if (id == 63)
        return 31;
    vq::Raise(vq::errSubscript);
}

std::shared_ptr<clsActual> clsAxis::Actual(const QString& sampleID) const
{
    return vq::Trap(QStringLiteral("clsAxis: Get Actual"), std::shared_ptr<clsActual>(), [&] {
        const std::shared_ptr<clsActual>* found = m_actuals.Find(sampleID);
        if (!found)
            return std::shared_ptr<clsActual>();
        // A clsActual does not know its axis, so the nominal travels through a global. Fetching a
        // value from another axis can replace it, so read the entries of one value before fetching
        // the next.
        if (gMirrorNegNominal) {
            if (const vq::Variant* nominal = m_axisInfo.Find(3)) {
                // An empty text counts as no nominal, just like Empty, and leads to the annotation
                // text.
                if (!(nominal->IsEmpty() || (nominal->IsString() && nominal->ToString().isEmpty()))) {
                    gCurrentNominal = *nominal;
                } else if (const vq::Variant* text = m_axisInfo.Find(15)) {
                    // A GD&T text such as "[-5.0|...": the nominal is the number from the second character.
                    const QString t = text->ToString();
                    // nominalNegative in clsActual only asks whether the number is below zero, so
                    // a text without a minus in second place, such as "[5.0|...", can record
                    // Empty.
                    gCurrentNominal = t.mid(1, 1) == QLatin1String("-") ? vq::Variant(DataNumber::Val(t.mid(1)))
                                                                        : vq::Variant();
                } else {
                    gCurrentNominal = vq::Variant();
                }
            }
        }
        return *found;
    });
}

vq::Variant clsAxis::AxisInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsAxis: Get AxisInfo"), vq::Variant(), [&] {
        if (index == 4 || index == 5) {
            if (gProgramState().ProfilesNoXYZTol) {
                const vq::Variant* kind = m_axisInfo.Find(14);
                double k;
                // Returns before the mirroring step, so hidden tolerances stay hidden whatever the
                // sign of the nominal.
                if (kind && DataNumber::ToNumber(*kind, &k) && !kind->IsEmpty() && k == 4)
                    return vq::Variant();
            }
            if (gMirrorNegNominal) {
                const vq::Variant* nominal = m_axisInfo.Find(3);
                // Only the index is exchanged: a request for 4 reads the entry stored at 5, and
                // the other way round. A nominal that is zero, Empty or plain text leaves the
                // request as it was.
                if (nominal && negativeNumber(*nominal))
                    index = index == 4 ? 5 : 4;
            }
        } else if (index == 3 && gMirrorNegNominal) {
            const vq::Variant* nominal = m_axisInfo.Find(3);
            double d;
            // A numeric nominal comes back as a number even if it was stored as text: "-5.0" and
            // "5.0" both read as 5. A nominal such as "MMC" fails the conversion and is returned
            // as stored by the Get below.
            if (nominal && !nominal->IsEmpty() && DataNumber::ToNumber(*nominal, &d))
                return vq::Variant(std::fabs(d));
        }
        return m_axisInfo.Get(index);
    });
}

void clsAxis::setAxisInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsAxis: Let AxisInfo"), [&] {
        if (index == 0) {
            // Empty is passed on unchanged so that it stays Empty and does not become a text.
            m_axisInfo.Set(index, value.IsEmpty() ? value : vq::Variant(value.ToString().toUpper()));
        } else if (index >= 3 && index <= 5 && value.IsString()) {
            QString text = value.ToString();
            DIDTValueFormatNA(text);
            m_axisInfo.Set(index, vq::Variant(std::move(text)));
        } else if (isBooleanIndex(index)) {
            m_axisInfo.Set(index, vq::Variant(value.ToString().toUpper() == QLatin1String("TRUE")));
        } else if (index == 15 && !value.IsEmpty() && !value.ToString().isEmpty()) {
            QString text = value.ToString();
            // Under EuroZoneFormat "[-5,0/0,1" becomes "[-5.0|0.1". Actual may later take the
            // nominal from this stored text, so its decimal sign matters beyond display.
            if (gProgramState().EuroZoneFormat)
                text.replace(QLatin1Char(','), QLatin1Char('.'));
            text.replace(QLatin1Char('\\'), QLatin1Char('|'));
            text.replace(QLatin1Char('/'), QLatin1Char('|'));
            m_axisInfo.Set(index, vq::Variant(std::move(text)));
        } else {
            m_axisInfo.Set(index, value);
        }
    });
}

vq::Variant clsAxis::ColumnStat(long id) const
{
    return vq::Trap(QStringLiteral("clsAxis: Get ColumnStat"), vq::Variant(),
                    [&] { return m_columnStats[columnStatSlot(id)].ToVariant(); });
}

void clsAxis::setColumnStat(long id, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsAxis: Let ColumnStat"), [&] { m_columnStats[columnStatSlot(id)] = value; });
}

bool clsAxis::ActualAdd(std::shared_ptr<clsActual> actual, const QString& sampleID, bool clearColumnStats)
{
    return vq::Trap(QStringLiteral("clsAxis: ActualAdd"), false, [&] {
        if (!m_actuals.Add(sampleID, std::move(actual)))
            return false;
        // Reached only after a successful add, so a refused duplicate keeps the cache. With the
        // flag off the old statistics stay, and the caller has to clear them once its additions
        // are done.
        if (clearColumnStats)
            ColumnStatClear();
        return true;
    });
}

long clsAxis::ActualCount() const
{
    return m_actuals.Count();
}

vq::Variant clsAxis::ActualEnum(bool sort) const
{
    return vq::Trap(QStringLiteral("clsAxis: ActualEnum"), vq::Variant(), [&] {
        const long n = m_actuals.Size();
        if (n == 0)
            return vq::Variant();
        // Both bounds are inclusive, so n identifiers occupy 0 to n - 1. An axis without values
        // has returned Empty above, and callers must test for an array before walking the result.
        vq::VArray a(0, n - 1);
        if (!sort) {
            for (long i = 0; i < n; ++i)
                a(i) = m_actuals.KeyAt(i);
            return vq::Variant(std::move(a));
        }
        // Sort key: "ID" followed by 9000000 plus the number after "ID", compared as text. While
        // every number is a whole one below 1000000 those keys have equal length, so the text
        // order is the number order and the texts need not be built.
        std::vector<std::pair<long, long>> numbers;
        numbers.reserve(static_cast<std::size_t>(n));
        for (long i = 0; i < n; ++i) {
            const long number = plainNumberAfterID(m_actuals.KeyAt(i));
            // One identifier that does not fit is enough to give up this route: the list stays
            // shorter than n, and the size test below then selects the text sort.
            if (number < 0)
                break;
            numbers.emplace_back(number, i);
        }
        if (static_cast<long>(numbers.size()) == n) {
            // Stability matters when two identifiers carry the same number: "ID7" and "ID07" both
            // give 7 and keep their insertion order.
            std::stable_sort(numbers.begin(), numbers.end(),
                             [](const auto& x, const auto& y) { return x.first < y.first; });
            for (long i = 0; i < n; ++i)
                a(i) = m_actuals.KeyAt(numbers[static_cast<std::size_t>(i)].second);
            return vq::Variant(std::move(a));
        }
        std::vector<std::pair<QString, long>> keys;
        keys.reserve(static_cast<std::size_t>(n));
        for (long i = 0; i < n; ++i) {
            const double number = DataNumber::Val(m_actuals.KeyAt(i).mid(2));
            // The offset brings small numbers to equal length, so text order matches number order:
            // 2 and 10 become "ID9000002" and "ID9000010", whereas plain "ID10" would sort before
            // "ID2".
            keys.emplace_back(QStringLiteral("ID") + vq::NumberToString(9000000.0 + number), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        for (long i = 0; i < n; ++i)
            a(i) = m_actuals.KeyAt(keys[static_cast<std::size_t>(i)].second);
        return vq::Variant(std::move(a));
    });
}

bool clsAxis::ActualExists(const QString& sampleID) const
{
    return m_actuals.Exists(sampleID);
}

bool clsAxis::ActualRemove(const QString& sampleID)
{
    // The cached column statistics are not touched; a caller that needs them fresh calls
    // ColumnStatClear itself.
    return vq::Trap(QStringLiteral("clsAxis: ActualRemove"), false, [&] { return m_actuals.Remove(sampleID); });
}

QString clsAxis::AxisPlaceIDGetNext()
{
    // The first identifier is "ID1". The counter only goes up, so removing a place does not free
    // its number. Places already added under an identifier of the caller's choice are not looked
    // at.
    return QStringLiteral("ID") + QString::number(++m_placeCounter);
}

bool clsAxis::ColumnStatClear()
{
    for (PackedValue& v : m_columnStats)
        v.Clear();
    return true;
}
