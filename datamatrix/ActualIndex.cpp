/*
 * Maps sample texts to values in two steps: the process-wide pool turns a text into a number, and
 * the index finds that number's position by probing its own table. The number is also the text's
 * place in the pool's deque, so texts are appended and never removed. m_keys and m_items must stay
 * parallel, and the table must be rebuilt when positions shift. Look-ups write to the address
 * cache too, so they need the same exclusive access as Intern.
 */
#include "ActualIndex.h"

#include "clsActual.h"

#include <array>
#include <deque>

namespace {

struct Pool {
    QHash<QString, std::uint32_t> ids;
    std::deque<QString> texts; // references stay valid while it grows
    // Callers mostly pass identifiers that share their text with the pool's copy (enumerations
    // hand out the pool's own strings), so a look-up first tries the text's address. Only
    // addresses of the pool's own texts are remembered: those stay alive and unchanged.
    struct Hit {
        const QChar* data = nullptr;
        std::uint32_t id = 0;
    };
    std::array<Hit, 4096> recent{};

    // Drops the low three address bits and keeps the next twelve; texts a multiple of 32768 bytes
    // apart share a slot, and the newer replaces the older.
    Hit& slot(const QString& key) { return recent[(reinterpret_cast<std::uintptr_t>(key.constData()) >> 3) & 4095u]; }
    std::uint32_t cached(const QString& key)
    {
        const Hit& h = slot(key);
        // The length is compared as well, since a text can start at the same address and end
        // elsewhere.
        if (h.data == key.constData() && h.data != nullptr && texts[h.id].size() == key.size())
            return h.id;
        return SampleKeyPool::kNone;
    }
    void remember(const QString& key, std::uint32_t id)
    {
        if (texts[id].constData() == key.constData())
            slot(key) = Hit{key.constData(), id};
    }
};

Pool& pool()
{
    static Pool p;
    return p;
}

// mask must be a power of two minus one. The multiplier is odd, so neighbouring numbers land in
// different slots: with mask 7, ids 1 and 2 go to slots 1 and 2, and id 9 meets id 1.
std::size_t slotOf(std::uint32_t id, std::size_t mask)
{
    return (static_cast<std::size_t>(id) * 0x9E3779B1u) & mask;
}

} // namespace

std::uint32_t SampleKeyPool::Intern(const QString& key)
{
    Pool& p = pool();
    if (const std::uint32_t hit = p.cached(key); hit != kNone)
        return hit;
    auto it = p.ids.constFind(key);
    if (it != p.ids.constEnd()) {
        p.remember(key, *it);
        return *it;
    }
    const auto id = static_cast<std::uint32_t>(p.texts.size());
    p.texts.push_back(key);
    p.ids.insert(key, id);
    p.remember(key, id);
    return id;
}

std::uint32_t SampleKeyPool::Find(const QString& key)
{
    Pool& p = pool();
    if (const std::uint32_t hit = p.cached(key); hit != kNone)
        return hit;
    auto it = p.ids.constFind(key);
    if (it == p.ids.constEnd())
        return kNone;
    p.remember(key, *it);
    return *it;
}

const QString& SampleKeyPool::Text(std::uint32_t id)
{
    return pool().texts[id];
}

long ActualIndex::position(const QString& key) const
{
    if (m_keys.empty())
        return -1;
    const std::uint32_t id = SampleKeyPool::Find(key);
    return id == SampleKeyPool::kNone ? -1 : positionOf(id);
}

long ActualIndex::positionOf(std::uint32_t id) const
{
    if (m_table.empty())
        return -1;
    const std::size_t mask = m_table.size() - 1;
    // Ends at a free slot even for an absent id, because at least half the slots are free.
    for (std::size_t s = slotOf(id, mask);; s = (s + 1) & mask) {
        const std::uint32_t p = m_table[s];
        if (p == 0)
            return -1;
        if (m_keys[p - 1] == id)
            return static_cast<long>(p - 1);
    }
}

// The pointer leads into m_items, so use it only until the next Add, Remove or Clear.
const std::shared_ptr<clsActual>* ActualIndex::Find(const QString& key) const
{
    const long p = position(key);
    return p < 0 ? nullptr : &m_items[static_cast<std::size_t>(p)];
}

void ActualIndex::insertSlot(std::uint32_t id, std::uint32_t pos)
{
    const std::size_t mask = m_table.size() - 1;
    std::size_t s = slotOf(id, mask);
    while (m_table[s] != 0)
        s = (s + 1) & mask;
    m_table[s] = pos + 1;
}

void ActualIndex::rebuild(std::size_t minSlots)
{
    std::size_t size = 8;
    while (size < minSlots)
        size *= 2;
    m_table.assign(size, 0);
    for (std::size_t i = 0; i < m_keys.size(); ++i)
        insertSlot(m_keys[i], static_cast<std::uint32_t>(i));
}

bool ActualIndex::Add(const QString& key, std::shared_ptr<clsActual> item)
{
    const std::uint32_t id = SampleKeyPool::Intern(key);
    if (positionOf(id) >= 0)
        return false;
    // Pushed before the table is touched, since rebuild reads m_keys and so places the new entry
    // itself. The fifth key gives 10 > 8 and a table of 16.
    m_keys.push_back(id);
    m_items.push_back(std::move(item));
    // Keep the table at most half full so probes stay short.
    if (m_keys.size() * 2 > m_table.size())
        rebuild(m_keys.size() * 2);
    else
        insertSlot(id, static_cast<std::uint32_t>(m_keys.size() - 1));
    return true;
}

bool ActualIndex::Remove(const QString& key)
{
    const long p = position(key);
    if (p < 0)
        return false;
    // Later entries move down by one, which makes their stored positions stale; hence the full
    // rebuild.
    m_keys.erase(m_keys.begin() + p);
    m_items.erase(m_items.begin() + p);
    rebuild(m_keys.size() * 2);
    return true;
}

void ActualIndex::Clear()
{
    m_keys.clear();
    m_items.clear();
    m_table.clear();
}
