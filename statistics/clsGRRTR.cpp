/*
 * Maps sample IDs to sample numbers for one trial. IDs are unique, while numbers may repeat, since
 * SMAdd tests only the ID. The two listing methods sort by number on each call, so the order of
 * adding matters only between equal numbers.
 */
#include "clsGRRTR.h"
#include "IdentifierArray.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

#include <algorithm>
#include <numeric>

using vq::Variant;

namespace {

QString label(const char* member)
{
    return QStringLiteral("clsGRRTR: ") + QLatin1StringView(member);
}

} // namespace

// An absent ID gives 0, which a stored number may also be; SMExists tells them apart.
long clsGRRTR::SM(const QString& strID) const
{
    return vq::Trap(label("SM"), 0L, [&] { return m_samples.Value(strID, 0); });
}

bool clsGRRTR::SMAdd(long intSMNumber, const QString& strID)
{
    return vq::Trap(label("SMAdd"), false, [&] {
        if (m_samples.Exists(strID))
            return false;
        m_samples.Add(strID, intSMNumber);
        return true;
    });
}

long clsGRRTR::SMCount() const
{
    return m_samples.Count();
}

Variant clsGRRTR::SMEnum() const
{
    return vq::Trap(label("SMEnum"), Variant(), [&]() -> Variant {
        const QStringList ids = m_samples.Keys();
        const std::vector<long> numbers = m_samples.Items();
        std::vector<std::size_t> order(numbers.size());
        // Sorts indexes rather than the numbers, so the IDs can follow: A = 3, B = 1 and C = 2
        // give B, C, A.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
        QStringList sorted;
        sorted.reserve(static_cast<qsizetype>(order.size()));
        for (std::size_t i : order)
            sorted.push_back(ids[static_cast<qsizetype>(i)]);
        return IdentifierArray(sorted);
    });
}

Variant clsGRRTR::SMEnumSMNumbers() const
{
    return vq::Trap(label("SMEnumSMNumbers"), Variant(), [&]() -> Variant {
        std::vector<long> numbers = m_samples.Items();
        // Returns Empty before the array is built, as its upper bound would be -1.
        if (numbers.empty())
            return {};
        std::sort(numbers.begin(), numbers.end());
        vq::VArray a(0, static_cast<long>(numbers.size()) - 1);
        // The elements are stored as int, so the sample numbers have to fit that range.
        for (std::size_t i = 0; i < numbers.size(); ++i)
            a.Data()[i] = static_cast<int>(numbers[i]);
        return a;
    });
}

bool clsGRRTR::SMExists(const QString& strID) const
{
    return m_samples.Exists(strID);
}

bool clsGRRTR::SMRemove(const QString& strID)
{
    return vq::TrapOk(label("SMRemove"), [&] { m_samples.Remove(strID); });
}
