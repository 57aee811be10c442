#pragma once
// A numbered property bag: the attributes of a matrix object, addressed by index
// (the stored files name them "ID" followed by the index: ID0, ID12, ID-1).
// Setting an index replaces or adds the entry; reading one that was never set gives Empty.
// An entry set to Empty still exists (Exists tells a stored Empty from a missing entry).
// Kept as a small vector sorted by index: bags hold a few dozen entries at most.

#include "Variant.h"

#include <utility>
#include <vector>

class InfoBag {
public:
    vq::Variant Get(long index) const
    {
        const vq::Variant* v = Find(index);
        return v ? *v : vq::Variant();
    }
    const vq::Variant* Find(long index) const;
    bool Exists(long index) const { return Find(index) != nullptr; }
    void Set(long index, vq::Variant value);
    void Remove(long index);
    void Clear() { m_entries.clear(); }
    long Count() const { return static_cast<long>(m_entries.size()); }

    // The stored indexes in ascending order.
    std::vector<long> Indexes() const;

private:
    std::vector<std::pair<long, vq::Variant>> m_entries;
};
