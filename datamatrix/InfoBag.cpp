/*
 * Looks entries up by binary search, which works because Set inserts at the position found and so
 * keeps the vector sorted by index.
 */
#include "InfoBag.h"

#include <algorithm>

namespace {
// Gives the first entry whose index is not below the wanted one. With -1, 0 and 12 stored, a
// search for 5 lands on 12, so callers still compare the index.
auto lowerBound(auto& entries, long index)
{
    return std::lower_bound(entries.begin(), entries.end(), index,
                            [](const auto& e, long i) { return e.first < i; });
}
} // namespace

const vq::Variant* InfoBag::Find(long index) const
{
    // The pointer goes into the vector; a later Set or Remove can make it dangle.
    auto it = lowerBound(m_entries, index);
    return it != m_entries.end() && it->first == index ? &it->second : nullptr;
}

void InfoBag::Set(long index, vq::Variant value)
{
    auto it = lowerBound(m_entries, index);
    if (it != m_entries.end() && it->first == index)
        it->second = std::move(value);
    else
        m_entries.emplace(it, index, std::move(value));
}

void InfoBag::Remove(long index)
{
    auto it = lowerBound(m_entries, index);
    if (it != m_entries.end() && it->first == index)
        m_entries.erase(it);
}

std::vector<long> InfoBag::Indexes() const
{
    std::vector<long> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries)
        out.push_back(e.first);
    return out;
}
