#pragma once
// What the keyed controls (ListView, TreeView, ImageCombo) share: the data roles of an entry's
// key, tag and image key, the run-time errors of their key collections, the icon an image-list
// key names, and the check box of a tree-widget item.

#include "Dictionary.h"

#include <QIcon>
#include <QPixmap>
#include <QString>

class QTreeWidgetItem;

namespace vq {

inline constexpr long errKeyNotUnique = 35602;    // Key is not unique in collection
inline constexpr long errElementNotFound = 35601; // Element not found

enum KeyedEntryRole : int { KeyRole = Qt::UserRole + 1, TagRole, ImageRole };

[[noreturn]] void RaiseKeyNotUnique();
[[noreturn]] void RaiseElementNotFound();

// The icon the image list holds under the key; an empty icon without a list, a key or an entry.
QIcon ImageListIcon(const Dictionary<QPixmap>* images, const QString& key);

// Check boxes of tree-widget items. Each item's box is its own: no tri-state summaries of the
// children. With `checkboxes` off the item shows no box at all.
void ApplyItemCheckBox(QTreeWidgetItem* item, bool checkboxes);
bool ItemCheckState(const QTreeWidgetItem* item);
void setItemCheckState(QTreeWidgetItem* item, bool on);

} // namespace vq
