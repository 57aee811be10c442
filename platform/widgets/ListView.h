#pragma once
// ListView: the report-style list view of the windows, on QTreeWidget. Items are the tree's
// top-level items; each carries a key (unique in the list, compared ignoring case, as the
// list items collection keys are), a tag text and the key of its small icon in an image list.
// Columns carry keys too, and their alignment is applied to the items added.
//
// Selection: MultiSelect off selects one item at a time, on lets the user extend the selection.
// Check boxes: with Checkboxes on every item shows one (ItemChecked / setItemChecked).
// Errors raise run-time errors to the caller: 35602 for a key that is already used, 35601 for
// a key or index that is not in the list.

#include "Dictionary.h"
#include "KeyedItems.h"

#include <QPixmap>
#include <QTreeWidget>

namespace vq {

enum ListColumnAlignment : int { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };

class ListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    // ---- Columns ---------------------------------------------------------------------------
    // Appends a column; a width below 0 keeps the default. Returns its index.
    int AddColumn(const QString& key, const QString& text, double widthTwips = -1,
                  int alignment = lvwColumnLeft);
    // The column with that key (ignoring case); -1 when none.
    int ColumnIndex(const QString& key) const;
    QString ColumnKey(int column) const;
    double ColumnWidthTwips(int column) const;
    void setColumnWidthTwips(int column, double twips);

    // ---- Items -----------------------------------------------------------------------------
    // Adds an item at `index` (-1 appends) with the key (empty: no key), its text and small
    // icon; the columns' alignments are applied. Raises 35602 for a key already in the list.
    QTreeWidgetItem* AddItem(const QString& key, const QString& text, const QString& smallIcon = QString(),
                             int index = -1);
    int ItemCount() const { return topLevelItemCount(); }
    // The item at a 0-based index; raises 35601 outside the list.
    QTreeWidgetItem* Item(int index) const;
    // The item with the key (ignoring case); nullptr when none.
    QTreeWidgetItem* FindKey(const QString& key) const;
    // Removes (and deletes) the item.
    void RemoveItem(QTreeWidgetItem* item);
    // Removes every item; the columns stay.
    void ClearItems();

    static QString ItemKey(const QTreeWidgetItem* item);
    // Raises 35602 when another item of the list already has the key.
    void setItemKey(QTreeWidgetItem* item, const QString& key);
    static QString ItemTag(const QTreeWidgetItem* item);
    static void setItemTag(QTreeWidgetItem* item, const QString& tag);
    static QString ItemSmallIcon(const QTreeWidgetItem* item);
    void setItemSmallIcon(QTreeWidgetItem* item, const QString& iconKey);

    // The image list that small-icon keys name; not owned, must outlive the list.
    void setSmallIcons(const Dictionary<QPixmap>* icons) { m_smallIcons = icons; }

    // ---- Selection and check boxes -----------------------------------------------------------
    bool MultiSelect() const { return selectionMode() == QAbstractItemView::ExtendedSelection; }
    void setMultiSelect(bool on);
    bool Checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool on);
    static bool ItemChecked(const QTreeWidgetItem* item);
    static void setItemChecked(QTreeWidgetItem* item, bool on);
    // The focused item (the list's SelectedItem); nullptr when none.
    QTreeWidgetItem* SelectedItem() const { return currentItem(); }

private:
    void applyItemLook(QTreeWidgetItem* item) const;

    QStringList m_columnKeys;
    QList<int> m_columnAlignments;
    const Dictionary<QPixmap>* m_smallIcons = nullptr;
    bool m_checkboxes = false;
};

} // namespace vq
