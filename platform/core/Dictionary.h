#pragma once
// Keyed collection with insertion order, as the scripting run time's Dictionary:
// Add raises 457 on a duplicate key, Remove raises 32811-style "Element not found" (5)
// on a missing key, Keys/Items come back in insertion order. Binary or text (case-ignoring)
// key comparison. Look-up is O(1); removal leaves a hole that is compacted lazily.

#include "RuntimeError.h"
#include "Variant.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace vq {

template <typename T>
class Dictionary {
public:
    explicit Dictionary(CompareMode mode = CompareMode::Binary) : m_mode(mode) {}

    CompareMode compareMode() const { return m_mode; }
    // Like the run time, the mode can only change while the dictionary is empty.
    void setCompareMode(CompareMode mode)
    {
        if (Count() != 0)
            Raise(errInvalidCall);
        m_mode = mode;
    }

    long Count() const { return static_cast<long>(m_index.size()); }
    bool Exists(const QString& key) const { return m_index.contains(norm(key)); }

    void Add(const QString& key, T item)
    {
        const QString k = norm(key);
        if (m_index.contains(k))
            Raise(errKeyExists);
        m_index.insert(k, m_slots.size());
        m_slots.push_back(Slot{key, std::move(item)});
    }

    // Item for reading and writing: a missing key is added with a default value,
    // as the run time's Item does.
    T& Item(const QString& key)
    {
        const QString k = norm(key);
        auto it = m_index.constFind(k);
        if (it == m_index.constEnd()) {
            m_index.insert(k, m_slots.size());
            m_slots.push_back(Slot{key, T{}});
            return *m_slots.back().item;
        }
        return *m_slots[*it].item;
    }
    void setItem(const QString& key, T item) { Item(key) = std::move(item); }

    // Reading without adding: nullptr / the fallback when the key is missing.
    const T* Find(const QString& key) const
    {
        auto it = m_index.constFind(norm(key));
        return it == m_index.constEnd() ? nullptr : &*m_slots[*it].item;
    }
    T* Find(const QString& key)
    {
        auto it = m_index.constFind(norm(key));
        return it == m_index.constEnd() ? nullptr : &*m_slots[*it].item;
    }
    T Value(const QString& key, const T& fallback = T{}) const
    {
        const T* p = Find(key);
        return p ? *p : fallback;
    }

    void Remove(const QString& key)
    {
        auto it = m_index.find(norm(key));
        if (it == m_index.end())
            Raise(errInvalidCall, QStringLiteral("Element not found"));
        m_slots[*it].item.reset();
        m_index.erase(it);
        ++m_holes;
        if (m_holes > 32 && m_holes * 2 > m_slots.size())
            compact();
    }
    void RemoveAll()
    {
        m_index.clear();
        m_slots.clear();
        m_holes = 0;
    }

    // Renames a key in place, keeping its position (the run time's Key property).
    void setKey(const QString& oldKey, const QString& newKey)
    {
        auto it = m_index.find(norm(oldKey));
        if (it == m_index.end())
            Raise(errInvalidCall, QStringLiteral("Element not found"));
        const QString nk = norm(newKey);
        if (m_index.contains(nk))
            Raise(errKeyExists);
        const std::size_t slot = *it;
        m_index.erase(it);
        m_index.insert(nk, slot);
        m_slots[slot].key = newKey;
    }

    QStringList Keys() const
    {
        QStringList out;
        out.reserve(Count());
        for (const Slot& s : m_slots)
            if (s.item)
                out.push_back(s.key);
        return out;
    }
    std::vector<T> Items() const
    {
        std::vector<T> out;
        out.reserve(Count());
        for (const Slot& s : m_slots)
            if (s.item)
                out.push_back(*s.item);
        return out;
    }

    // Iteration in insertion order: f(const QString& key, T& item).
    template <typename F> void ForEach(F&& f)
    {
        for (Slot& s : m_slots)
            if (s.item)
                f(s.key, *s.item);
    }
    template <typename F> void ForEach(F&& f) const
    {
        for (const Slot& s : m_slots)
            if (s.item)
                f(s.key, *s.item);
    }

private:
    struct Slot {
        QString key;
        std::optional<T> item;
    };

    QString norm(const QString& key) const { return m_mode == CompareMode::Text ? key.toCaseFolded() : key; }

    void compact()
    {
        std::vector<Slot> kept;
        kept.reserve(m_index.size());
        for (Slot& s : m_slots)
            if (s.item)
                kept.push_back(std::move(s));
        m_slots = std::move(kept);
        for (std::size_t i = 0; i < m_slots.size(); ++i)
            m_index[norm(m_slots[i].key)] = i;
        m_holes = 0;
    }

    CompareMode m_mode;
    QHash<QString, std::size_t> m_index;
    std::vector<Slot> m_slots;
    std::size_t m_holes = 0;
};

using VDictionary = Dictionary<Variant>;

} // namespace vq
