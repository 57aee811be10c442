/*
 * Shows rows as top-level items of a QTreeWidget and stores each row's key, tag and image key in
 * data roles of column 0, so no separate index has to be kept in step. Key lookups therefore walk
 * the rows. Column keys and alignments sit in two parallel lists indexed by column, and the
 * alignments are copied onto the items both when a column and when a row is added. The icon
 * dictionary is read when an image key is set, so it has to be assigned before the rows that use
 * it.
 */
#include "ListView.h"

#include "Units.h"

#include <QHeaderView>

#include <cmath>

namespace vq {

namespace {

Qt::Alignment itemAlignment(int alignment)
{
    switch (alignment) {
    case lvwColumnRight: return Qt::AlignRight | Qt::AlignVCenter;
    case lvwColumnCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // QTreeWidget starts with one column; without this an empty list would show a column that has
    // no key.
    setColumnCount(0);
    header()->setStretchLastSection(false);
}

ListView::~ListView() = default;

int ListView::AddColumn(const QString& key, const QString& text, double widthTwips, int alignment)
{
    // The number of keys so far is the new index: with two columns present the new one gets index
    // 2 and the column count becomes 3.
    const int column = static_cast<int>(m_columnKeys.size());
    m_columnKeys << key;
    m_columnAlignments << alignment;
    setColumnCount(column + 1);
    QTreeWidgetItem* head = headerItem();
    head->setText(column, text);
    head->setTextAlignment(column, itemAlignment(alignment));
    if (widthTwips >= 0)
        setColumnWidthTwips(column, widthTwips);
    // Rows added earlier were aligned only for the columns that existed then, so they catch up
    // here.
    for (int i = 0; i < topLevelItemCount(); ++i)
        topLevelItem(i)->setTextAlignment(column, itemAlignment(alignment));
    return column;
}

int ListView::ColumnIndex(const QString& key) const
{
    // If two columns share a key, the leftmost one is found.
    for (int i = 0; i < m_columnKeys.size(); ++i)
        if (m_columnKeys[i].compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An index outside the list gives an empty string, because value() falls back to a default one.
QString ListView::ColumnKey(int column) const { return m_columnKeys.value(column); }

double ListView::ColumnWidthTwips(int column) const { return PixelsToTwipsX(columnWidth(column)); }

void ListView::setColumnWidthTwips(int column, double twips)
{
    // Widths are held in whole pixels, so the twips read back can differ slightly from those set.
    setColumnWidth(column, static_cast<int>(std::lround(TwipsToPixelsX(twips))));
}

QTreeWidgetItem* ListView::AddItem(const QString& key, const QString& text, const QString& smallIcon, int index)
{
    // Both checks run before the item is created, so a raised error leaves the list unchanged and
    // leaks nothing.
    if (!key.isEmpty() && FindKey(key))
        RaiseKeyNotUnique();
    // An index equal to the count is accepted and appends: with 3 rows, 3 is valid and 4 raises.
    if (index > topLevelItemCount())
        RaiseElementNotFound();
    auto* item = new QTreeWidgetItem;
    item->setData(0, KeyRole, key);
    item->setText(0, text);
    applyItemLook(item);
    if (index < 0)
        addTopLevelItem(item);
    else
        insertTopLevelItem(index, item);
    if (!smallIcon.isEmpty())
        setItemSmallIcon(item, smallIcon);
    return item;
}

QTreeWidgetItem* ListView::Item(int index) const
{
    if (index < 0 || index >= topLevelItemCount())
        RaiseElementNotFound();
    return topLevelItem(index);
}

QTreeWidgetItem* ListView::FindKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (ItemKey(item).compare(key, Qt::CaseInsensitive) == 0)
            return item;
    }
    return nullptr;
}

void ListView::RemoveItem(QTreeWidgetItem* item)
{
    // The index is -1 for null, a child item or an item of another tree, and all of these raise.
    const int index = indexOfTopLevelItem(item);
    if (index < 0)
        RaiseElementNotFound();
    // Taking an item out passes its ownership to the caller, so it has to be deleted here.
    delete takeTopLevelItem(index);
}

void ListView::ClearItems()
{
    // clear() would drop the header texts of a QTreeWidget only through setColumnCount; items only here.
    while (topLevelItemCount() > 0)
        delete takeTopLevelItem(topLevelItemCount() - 1);
}

QString ListView::ItemKey(const QTreeWidgetItem* item) { return item ? item->data(0, KeyRole).toString() : QString(); }

void ListView::setItemKey(QTreeWidgetItem* item, const QString& key)
{
    // The item may keep its own key or change only its case, since the match is then the item
    // itself. An empty key matches nothing, so several items can go without one.
    if (QTreeWidgetItem* other = FindKey(key); other && other != item)
        RaiseKeyNotUnique();
    item->setData(0, KeyRole, key);
}

QString ListView::ItemTag(const QTreeWidgetItem* item) { return item ? item->data(0, TagRole).toString() : QString(); }

void ListView::setItemTag(QTreeWidgetItem* item, const QString& tag) { item->setData(0, TagRole, tag); }

QString ListView::ItemSmallIcon(const QTreeWidgetItem* item)
{
    return item ? item->data(0, ImageRole).toString() : QString();
}

void ListView::setItemSmallIcon(QTreeWidgetItem* item, const QString& iconKey)
{
    item->setData(0, ImageRole, iconKey);
    // A key the image list lacks clears the icon, but the key stays stored and ItemSmallIcon still
    // returns it.
    item->setIcon(0, ImageListIcon(m_smallIcons, iconKey));
}

void ListView::setMultiSelect(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListView::setCheckboxes(bool on)
{
    // Must be set before the loop, because applyItemLook reads it. Rows added later pick it up
    // through AddItem.
    m_checkboxes = on;
    for (int i = 0; i < topLevelItemCount(); ++i)
        applyItemLook(topLevelItem(i));
}

bool ListView::ItemChecked(const QTreeWidgetItem* item) { return ItemCheckState(item); }

void ListView::setItemChecked(QTreeWidgetItem* item, bool on) { setItemCheckState(item, on); }

void ListView::applyItemLook(QTreeWidgetItem* item) const
{
    for (int c = 0; c < m_columnAlignments.size(); ++c)
        item->setTextAlignment(c, itemAlignment(m_columnAlignments[c]));
    ApplyItemCheckBox(item, m_checkboxes);
}

} // namespace vq
