#pragma once
// The object browser's file list: its model over the file system and the list as the shell
// list procedures see it.

#include "basShellList.h"

#include <QFileSystemModel>
#include <QHash>
#include <QPixmap>

#include <functional>

class QTreeView;

// A new name is first offered to the window, which may refuse it; in the thumbnails view a
// picture shows itself, scaled down once and kept while the window lives.
class BrowserFileModel : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;
    std::function<bool(const QModelIndex&, const QString&)> RenameAllowed;
    bool Thumbnails = false;
    static constexpr int kThumbnailSide = 96;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QPixmap thumbnail(const QString& path) const;
    mutable QHash<QString, QPixmap> m_thumbnails;
};

// The rows of the folder the list view shows.
class ViewShellList : public ShellList {
public:
    ViewShellList(QFileSystemModel* model, QTreeView* view) : m_model(model), m_view(view) {}
    int count() const override;
    QString name(int item) const override;
    QString path(int item) const override;
    std::uint32_t attributes(int item) const override;
    bool isFile(int item) const override;
    bool isSelected(int item) const override;
    void setSelected(int item, bool selected) override;
    void makeCurrent(int item) override;

private:
    QModelIndex root() const;
    QModelIndex index(int row) const;
    QFileSystemModel* m_model;
    QTreeView* m_view;
};
