/*
 * Feeds the object browser's file list from a file system model and lets shell list code address
 * its rows by number. BrowserFileModel puts a veto in front of renames and swaps file icons for
 * cached thumbnails. ViewShellList keeps no rows of its own: its methods turn a row number into a
 * model index under the folder the view shows at that moment.
 */
#include "OBFileList.h"

#include "basMisc.h"

#include <QFileInfo>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QTreeView>

bool BrowserFileModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only an edit of the name column is offered to RenameAllowed; with no callback set the rename
    // goes straight to the model.
    if (role == Qt::EditRole && index.column() == 0 && RenameAllowed && !RenameAllowed(index, value.toString()))
        return false;
    return QFileSystemModel::setData(index, value, role);
}

QVariant BrowserFileModel::data(const QModelIndex& index, int role) const
{
    if (Thumbnails && role == Qt::DecorationRole && index.column() == 0 && !isDir(index)) {
        const QPixmap picture = thumbnail(filePath(index));
        if (!picture.isNull())
            return picture;
    }
    return QFileSystemModel::data(index, role);
}

QPixmap BrowserFileModel::thumbnail(const QString& path) const
{
    // A null picture is cached too, so a file that gave no image is not read again and data()
    // falls back to the normal icon.
    const auto known = m_thumbnails.constFind(path);
    if (known != m_thumbnails.constEnd())
        return *known;
    QPixmap picture;
    if (MCImageSupported(path)) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        // A 4000 x 3000 photo is read at 96 x 72. The box is square, so a picture turned by
        // setAutoTransform still fits.
        const QSize size = reader.size();
        if (size.isValid()) // read at the small size: a large photo need not be decoded whole
            reader.setScaledSize(size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio));
        picture = QPixmap::fromImage(reader.read());
    }
    m_thumbnails.insert(path, picture);
    return picture;
}

int ViewShellList::count() const { return m_model->rowCount(root()); }
QString ViewShellList::name(int item) const { return m_model->fileName(index(item)); }
QString ViewShellList::path(int item) const { return m_model->filePath(index(item)); }

std::uint32_t ViewShellList::attributes(int item) const
{
    const QFileInfo info = m_model->fileInfo(index(item));
    // The bits add up: a hidden file without write permission gives 32 + 1 + 2 = 35.
    std::uint32_t a = info.isDir() ? 16u : 32u;
    if (!info.isWritable())
        a |= 1u;
    if (info.isHidden())
        a |= 2u;
    return a;
}

bool ViewShellList::isFile(int item) const { return !m_model->isDir(index(item)); }
bool ViewShellList::isSelected(int item) const { return m_view->selectionModel()->isRowSelected(item, root()); }

void ViewShellList::setSelected(int item, bool selected)
{
    m_view->selectionModel()->select(index(item), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                      | QItemSelectionModel::Rows);
}

void ViewShellList::makeCurrent(int item)
{
    // NoUpdate moves the current row without touching the selection.
    m_view->selectionModel()->setCurrentIndex(index(item), QItemSelectionModel::NoUpdate);
    m_view->scrollTo(index(item));
}

QModelIndex ViewShellList::root() const { return m_view->rootIndex(); }
QModelIndex ViewShellList::index(int row) const { return m_model->index(row, 0, root()); }
