/*
 * Holds one item's numbered values and its axis references, and makes up a key for a reference
 * that is added without one.
 */
#include "clsPrintJobItem.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "clsPrintJobAxis.h"

vq::Variant clsPrintJobItem::ItemInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsPrintJobItem: Get ItemInfo"), vq::Variant(),
                    [&] { return m_itemInfo.Get(index); });
}

void clsPrintJobItem::setItemInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsPrintJobItem: Let ItemInfo"), [&] { m_itemInfo.Set(index, value); });
}

bool clsPrintJobItem::AxisAdd(std::shared_ptr<clsPrintJobAxis> axis, const QString& key)
{
    return vq::Trap(QStringLiteral("clsPrintJobItem: AxisAdd"), false, [&] {
        const QString k = key.isEmpty() ? QStringLiteral("ID") + QString::number(m_axisCounter + 1) : key;
        if (m_axes.Exists(k))
            return false;
        m_axes.Add(k, std::move(axis));
        // Only generated keys advance the counter, and only once the reference is stored; a
        // caller's own key leaves the numbering alone.
        if (key.isEmpty())
            ++m_axisCounter;
        return true;
    });
}

