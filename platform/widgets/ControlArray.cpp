/*
 * Keeps widgets in a map ordered by index and held through QPointer, which turns null when a
 * widget is deleted. Bounds, count and index list prune such entries first; Item need not, as a
 * dead entry reads as nullptr anyway.
 */
#include "ControlArray.h"

namespace vq {

ControlArray::ControlArray(std::initializer_list<QWidget*> controls, long lower)
{
    long index = lower;
    for (QWidget* control : controls)
        Add(index++, control);
}

void ControlArray::Add(long index, QWidget* control) { m_controls[index] = control; }

void ControlArray::Remove(long index) { m_controls.erase(index); }

QWidget* ControlArray::Item(long index) const
{
    const auto it = m_controls.find(index);
    return it == m_controls.end() ? nullptr : it->second.data();
}

long ControlArray::LBound() const
{
    prune();
    return m_controls.empty() ? 0 : m_controls.begin()->first;
}

long ControlArray::UBound() const
{
    prune();
    // With LBound 0 and UBound -1, a loop over an empty array runs zero times.
    return m_controls.empty() ? -1 : m_controls.rbegin()->first;
}

long ControlArray::Count() const
{
    prune();
    return static_cast<long>(m_controls.size());
}

std::vector<long> ControlArray::Indexes() const
{
    prune();
    std::vector<long> out;
    for (const auto& [index, control] : m_controls)
        out.push_back(index);
    return out;
}

void ControlArray::prune() const
{
    // erase returns the next iterator, so the walk survives removals.
    for (auto it = m_controls.begin(); it != m_controls.end();)
        it = it->second.isNull() ? m_controls.erase(it) : std::next(it);
}

} // namespace vq
