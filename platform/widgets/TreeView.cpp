#include "TreeView.h"

#include "ListView.h"
#include "RuntimeError.h"

#include <QHeaderView>

namespace vq {

namespace {
enum NodeRole : int { KeyRole = Qt::UserRole + 1, TagRole, ImageRole };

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
    if (!key.isEmpty() && FindKey(key))
        Raise(errKeyNotUnique, QStringLiteral("Key is not unique in collection"));
    auto* node = new QTreeWidgetItem;
    node->setData(0, KeyRole, key);
    node->setText(0, text);
    applyNodeLook(node);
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
    if (!parentKey.isEmpty()) {
        parent = FindKey(parentKey);
        if (!parent)
            Raise(errElementNotFound, QStringLiteral("Element not found"));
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

int TreeView::NodeCount() const { return static_cast<int>(Nodes().size()); }

QString TreeView::NodeKey(const QTreeWidgetItem* node) { return node ? node->data(0, KeyRole).toString() : QString(); }
QString TreeView::NodeTag(const QTreeWidgetItem* node) { return node ? node->data(0, TagRole).toString() : QString(); }
void TreeView::setNodeTag(QTreeWidgetItem* node, const QString& tag) { node->setData(0, TagRole, tag); }
QString TreeView::NodeImage(const QTreeWidgetItem* node) { return node ? node->data(0, ImageRole).toString() : QString(); }

void TreeView::setNodeImage(QTreeWidgetItem* node, const QString& imageKey)
{
    node->setData(0, ImageRole, imageKey);
    const QPixmap* image = m_images && !imageKey.isEmpty() ? m_images->Find(imageKey) : nullptr;
    node->setIcon(0, image ? QIcon(*image) : QIcon());
}

void TreeView::setCheckboxes(bool on)
{
    m_checkboxes = on;
    for (QTreeWidgetItem* node : Nodes())
        applyNodeLook(node);
}

bool TreeView::NodeChecked(const QTreeWidgetItem* node)
{
    return node && node->data(0, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void TreeView::setNodeChecked(QTreeWidgetItem* node, bool on) { node->setCheckState(0, on ? Qt::Checked : Qt::Unchecked); }

void TreeView::applyNodeLook(QTreeWidgetItem* node) const
{
    // Each node's box is its own: no tri-state summaries of the children.
    Qt::ItemFlags flags = node->flags() & ~Qt::ItemIsAutoTristate;
    if (m_checkboxes) {
        node->setFlags(flags | Qt::ItemIsUserCheckable);
        if (!node->data(0, Qt::CheckStateRole).isValid())
            node->setCheckState(0, Qt::Unchecked);
    } else {
        node->setFlags(flags & ~Qt::ItemIsUserCheckable);
        node->setData(0, Qt::CheckStateRole, QVariant());
    }
}

} // namespace vq
