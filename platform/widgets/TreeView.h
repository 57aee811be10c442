#pragma once
// TreeView: the tree view of the windows, on QTreeWidget with one column. Nodes carry a key
// (unique in the tree, compared ignoring case), a tag text and the key of their image in an
// image list. Errors raise 35602 for a key already used and 35601 for a missing parent.

#include "Dictionary.h"

#include <QPixmap>
#include <QTreeWidget>

namespace vq {

class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(QWidget* parent = nullptr);
    ~TreeView() override;

    // Adds a node under `parent` (nullptr: a root node) at the end.
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const QString& image = QString());
    // The same with the parent given by its key; raises 35601 when there is no such node.
    QTreeWidgetItem* AddNode(const QString& parentKey, const QString& key, const QString& text,
                             const QString& image = QString());
    // The node with the key (ignoring case); nullptr when none.
    QTreeWidgetItem* FindKey(const QString& key) const;
    // Every node, parents before their children.
    QList<QTreeWidgetItem*> Nodes() const;
    int NodeCount() const;

    static QString NodeKey(const QTreeWidgetItem* node);
    static QString NodeTag(const QTreeWidgetItem* node);
    static void setNodeTag(QTreeWidgetItem* node, const QString& tag);
    static QString NodeImage(const QTreeWidgetItem* node);
    void setNodeImage(QTreeWidgetItem* node, const QString& imageKey);

    // The image list that image keys name; not owned, must outlive the tree.
    void setImageList(const Dictionary<QPixmap>* images) { m_images = images; }

    bool Checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool on);
    static bool NodeChecked(const QTreeWidgetItem* node);
    static void setNodeChecked(QTreeWidgetItem* node, bool on);

private:
    const Dictionary<QPixmap>* m_images = nullptr;
    bool m_checkboxes = false;
};

} // namespace vq
