#pragma once
// The keyed, insertion-ordered collection of an axis's measured values (sample identifier ->
// clsActual), built small because a matrix holds millions of values:
//   - sample identifiers are interned once per process (SampleKeyPool), so an entry keeps a
//     32-bit key number instead of its own text;
//   - entries sit in two parallel vectors in insertion order, found through an open-addressed
//     table of positions.
// Removal is rare (a removed sample) and rebuilds the table.

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class clsActual;

// Process-wide interning of sample identifiers. Numbers are never reused.
class SampleKeyPool {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    static std::uint32_t Intern(const QString& key);
    static std::uint32_t Find(const QString& key); // kNone when the text was never interned
    static const QString& Text(std::uint32_t id);
};

class ActualIndex {
public:
    long Count() const { return static_cast<long>(m_keys.size()); }
    bool Exists(const QString& key) const { return position(key) >= 0; }
    const std::shared_ptr<clsActual>* Find(const QString& key) const;
    // False (nothing changed) when the key is present.
    bool Add(const QString& key, std::shared_ptr<clsActual> item);
    // False when the key is missing.
    bool Remove(const QString& key);
    void Clear();

    // In insertion order.
    long Size() const { return Count(); }
    const QString& KeyAt(long i) const { return SampleKeyPool::Text(m_keys[static_cast<std::size_t>(i)]); }
    const std::shared_ptr<clsActual>& ItemAt(long i) const { return m_items[static_cast<std::size_t>(i)]; }

private:
    long position(const QString& key) const;
    long positionOf(std::uint32_t id) const;
    void insertSlot(std::uint32_t id, std::uint32_t pos);
    void rebuild(std::size_t minSlots);

    std::vector<std::uint32_t> m_keys;
    std::vector<std::shared_ptr<clsActual>> m_items;
    std::vector<std::uint32_t> m_table; // position + 1; 0 marks a free slot
};
