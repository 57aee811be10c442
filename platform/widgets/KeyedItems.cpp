/*
 * Gives the keyed controls their shared pieces: two run-time errors, the lookup from image key to
 * icon, and the switch that shows or removes an item's check box.
 */
#include "KeyedItems.h"

#include "RuntimeError.h"

#include <QTreeWidgetItem>

namespace vq {

void RaiseKeyNotUnique() { Raise(errKeyNotUnique, QStringLiteral("Key is not unique in collection")); }

void RaiseElementNotFound() { Raise(errElementNotFound, QStringLiteral("Element not found")); }

QIcon ImageListIcon(const Dictionary<QPixmap>* images, const QString& key)
{
    const QPixmap* image = images && !key.isEmpty() ? images->Find(key) : nullptr;
    return image ? QIcon(*image) : QIcon();
}

void ApplyItemCheckBox(QTreeWidgetItem* item, bool checkboxes)
{
    const Qt::ItemFlags flags = item->flags() & ~Qt::ItemIsAutoTristate;
    if (checkboxes) {
        item->setFlags(flags | Qt::ItemIsUserCheckable);
        // A state already present is kept, so applying this again does not untick a checked item.
        if (!item->data(0, Qt::CheckStateRole).isValid())
            item->setCheckState(0, Qt::Unchecked);
    } else {
        item->setFlags(flags & ~Qt::ItemIsUserCheckable);
        // Dropping the flag alone would leave the box drawn, because Qt paints one while this role
        // holds a value. The tick is lost with it.
        item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

bool ItemCheckState(const QTreeWidgetItem* item)
{
    return item && item->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void setItemCheckState(QTreeWidgetItem* item, bool on) { item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); }

} // namespace vq
