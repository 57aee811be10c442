#pragma once
// ControlArray: a control array of a window (option buttons optType(0..2), labels lblTitle(0..3)
// ...): controls under whole-number indexes, possibly with gaps. The array does not own its
// controls; a control that is deleted drops out of it.

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

namespace vq {

class ControlArray {
public:
    ControlArray() = default;
    // The controls under indexes lower, lower + 1, ...
    ControlArray(std::initializer_list<QWidget*> controls, long lower = 0);

    // Puts the control under the index (replacing what was there).
    void Add(long index, QWidget* control);
    void Remove(long index);
    // The control under the index; nullptr when there is none.
    QWidget* Item(long index) const;
    QWidget* operator()(long index) const { return Item(index); }

    // Bounds of the indexes in use; LBound 0 and UBound -1 when empty.
    long LBound() const;
    long UBound() const;
    long Count() const;
    // The indexes in use, ascending.
    std::vector<long> Indexes() const;

private:
    void prune() const;
    mutable std::map<long, QPointer<QWidget>> m_controls;
};

} // namespace vq
