// clsUtilix: list views (vq::ListView) — counts, keys, highlight and check boxes.

#include "clsUtilix.h"

#include "clsUtilixMember.h"
#include "ListView.h"

#include <QItemSelectionModel>

namespace {

std::int32_t selectedCount(const vq::ListView& list)
{
    std::int32_t n = 0;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        n += list.topLevelItem(i)->isSelected() ? 1 : 0;
    return n;
}

// A text array from 0 of the keys of the items that pass; an array without bounds for none.
template <typename Pass>
vq::Variant keysOf(const vq::ListView& list, Pass&& pass)
{
    QStringList keys;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list.topLevelItem(i);
        if (pass(item))
            keys << vq::ListView::ItemKey(item);
    }
    vq::VArray out;
    if (!keys.isEmpty()) {
        out.ReDim(0, static_cast<long>(keys.size()) - 1);
        for (qsizetype i = 0; i < keys.size(); ++i)
            out(static_cast<long>(i)) = keys[i];
    }
    return vq::Variant(std::move(out));
}

// One selection command over every item.
void selectEvery(vq::ListView& list, QItemSelectionModel::SelectionFlags command)
{
    const int n = list.topLevelItemCount();
    if (n == 0)
        return;
    QAbstractItemModel* model = list.model();
    const QItemSelection all(model->index(0, 0), model->index(n - 1, std::max(list.columnCount(), 1) - 1));
    list.selectionModel()->select(all, command | QItemSelectionModel::Rows);
}

void checkEvery(vq::ListView& list, bool on)
{
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        vq::ListView::setItemChecked(list.topLevelItem(i), on);
}

} // namespace

std::int32_t clsUtilix::lsvItemCount(const vq::ListView* lsvListView)
{
    return MemberQuiet(std::int32_t(0), [&] { return static_cast<std::int32_t>(utx::Required(lsvListView).topLevelItemCount()); });
}

std::int32_t clsUtilix::lsvItemSelectedCount(const vq::ListView* lsvListView)
{
    return MemberQuiet(std::int32_t(0), [&] { return selectedCount(utx::Required(lsvListView)); });
}

std::int32_t clsUtilix::lsvSelectedCount(const vq::ListView* lsvListView)
{
    return Member("lsvSelectedCount", std::int32_t(0), [&] { return selectedCount(utx::Required(lsvListView)); });
}

std::int32_t clsUtilix::lsvSelectedCheckBoxCount(const vq::ListView* lsvListView)
{
    return Member("lsvSelectedCheckBoxCount", std::int32_t(0), [&] {
        const vq::ListView& list = utx::Required(lsvListView);
        std::int32_t n = 0;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            n += vq::ListView::ItemChecked(list.topLevelItem(i)) ? 1 : 0;
        return n;
    });
}

bool clsUtilix::lsvItemKeyExists(const vq::ListView* lsvListView, const QString& strKey)
{
    return Member("lsvItemKeyExists", false, [&] { return utx::Required(lsvListView).FindKey(strKey) != nullptr; });
}

vq::Variant clsUtilix::lsvItemKeys(const vq::ListView* lsvListView)
{
    return Member("lsvItemKeys", vq::Variant(vq::VArray()), [&] {
        return keysOf(utx::Required(lsvListView), [](const QTreeWidgetItem*) { return true; });
    });
}

vq::Variant clsUtilix::lsvItemSelectedKeys(const vq::ListView* lsvListView)
{
    return Member("lsvItemSelectedKeys", vq::Variant(vq::VArray()), [&] {
        return keysOf(utx::Required(lsvListView), [](const QTreeWidgetItem* item) { return item->isSelected(); });
    });
}

bool clsUtilix::lsvItemSelect(QTreeWidgetItem* lstListItem, bool bolDoNotMakeVisible)
{
    return Member("LsvItemSelect", false, [&] {
        QTreeWidget* list = lstListItem ? lstListItem->treeWidget() : nullptr;
        if (!list)
            vq::Raise(vq::errObjectNotSet);
        if (list->selectionMode() == QAbstractItemView::SingleSelection)
            list->clearSelection();
        lstListItem->setSelected(true);
        list->setCurrentItem(lstListItem, 0, QItemSelectionModel::NoUpdate);
        if (!bolDoNotMakeVisible)
            list->scrollToItem(lstListItem);
        return true;
    });
}

bool clsUtilix::lsvItemSelectAll(vq::ListView* lsvListView)
{
    return Member("lsvItemSelectAll", false, [&] {
        selectEvery(utx::Required(lsvListView), QItemSelectionModel::Select);
        return true;
    });
}

bool clsUtilix::lsvItemsDeselectAll(vq::ListView* lsvListView)
{
    return Member("lsvItemsDeselectAll", false, [&] {
        selectEvery(utx::Required(lsvListView), QItemSelectionModel::Deselect);
        return true;
    });
}

bool clsUtilix::lsvItemSelectionInvert(vq::ListView* lsvListView)
{
    return Member("lsvItemSelectionInvert", false, [&] {
        selectEvery(utx::Required(lsvListView), QItemSelectionModel::Toggle);
        return true;
    });
}

bool clsUtilix::lsvCheckBoxSelectAll(vq::ListView* lsvListView)
{
    return Member("lsvCheckBoxSelectAll", false, [&] {
        checkEvery(utx::Required(lsvListView), true);
        return true;
    });
}

bool clsUtilix::lsvCheckBoxDeSelectAll(vq::ListView* lsvListView)
{
    return Member("lsvCheckBoxDeSelectAll", false, [&] {
        checkEvery(utx::Required(lsvListView), false);
        return true;
    });
}
