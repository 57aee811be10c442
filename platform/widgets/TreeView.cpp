/*
 * Builds a one-column tree whose nodes carry their key, tag and image key in item data roles.
 * There is no key index: FindKey gathers the whole tree through Nodes() and compares keys in turn,
 * so adding keyed nodes gets slower as the tree grows. The AddNode that takes a parent key
 * resolves it and passes the work to the one that takes a pointer.
 */
#include "TreeView.h"

#include "KeyedItems.h"

#include <QHeaderView>

namespace vq {

namespace {
// Appends the node, then recurses into its children: a root A with children B and C, where B has
// child D, comes out as A, B, D, C.
void collect(QTreeWidgetItem* node, QList<QTreeWidgetItem*>& out)
{
    out << node;
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), out);
}
} // namespace

TreeView::TreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

TreeView::~TreeView() = default;

QTreeWidgetItem* TreeView::AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                                   const QString& image)
{
    // The search covers the whole tree, not just the siblings, and runs before the node is
    // created, so an error leaves nothing behind.
    if (!key.isEmpty() && FindKey(key))
        RaiseKeyNotUnique();
    auto* node = new QTreeWidgetItem;
    node->setData(0, KeyRole, key);
    node->setText(0, text);
    ApplyItemCheckBox(node, m_checkboxes);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    if (!image.isEmpty())
        setNodeImage(node, image);
    return node;
}

QTreeWidgetItem* TreeView::AddNode(const QString& parentKey, const QString& key, const QString& text,
                                   const QString& image)
{
    QTreeWidgetItem* parent = nullptr;
    // An empty parent key means a root node, while an unknown one raises instead of silently
    // adding at the root.
    if (!parentKey.isEmpty()) {
        parent = FindKey(parentKey);
        if (!parent)
            RaiseElementNotFound();
    }
    return AddNode(parent, key, text, image);
}

QTreeWidgetItem* TreeView::FindKey(const QString& key) const
{
    if (key.isEmpty())
        return nullptr;
    for (QTreeWidgetItem* node : Nodes())
        if (NodeKey(node).compare(key, Qt::CaseInsensitive) == 0)
            return node;
    return nullptr;
}

QList<QTreeWidgetItem*> TreeView::Nodes() const
{
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collect(topLevelItem(i), out);
    return out;
}

// Walks the whole tree on each call, so keep the result rather than calling it in a loop.
int TreeView::NodeCount() const { return static_cast<int>(Nodes().size()); }

QString TreeView::NodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, KeyRole).toString() : QString(); }
QString TreeView::NodeTag(const QTreeWidgetItem* node) { return node ? node->data(0, TagRole).toString() : QString(); }
void TreeView::setNodeTag(QTreeWidgetItem* node, const QString& tag) { node->setData(0, TagRole, tag); }
QString TreeView::NodeImage(const QTreeWidgetItem* node) { return node ? node->data(0, ImageRole).toString() : QString(); }

void TreeView::setNodeImage(QTreeWidgetItem* node, const QString& imageKey)
{
    node->setData(0, ImageRole, imageKey);
    // Read from the list at this moment; assigning another image list later does not redraw nodes
    // already set.
    node->setIcon(0, ImageListIcon(m_images, imageKey));
}

void TreeView::setCheckboxes(bool on)
{
    m_checkboxes = on;
    // Reaches nodes at every depth. Switching on keeps existing ticks; switching off discards
    // them.
    for (QTreeWidgetItem* node : Nodes())
        ApplyItemCheckBox(node, m_checkboxes);
}

bool TreeView::NodeChecked(const QTreeWidgetItem* node) { return ItemCheckState(node); }

void TreeView::setNodeChecked(QTreeWidgetItem* node, bool on) { setItemCheckState(node, on); }

} // namespace vq
