/*
 * Stores a key and a picture key with each combo entry and finds entries by scanning the keys.
 * Icons are fetched when setItemImage runs, so a later change of image list leaves existing ones
 * alone.
 */
#include "ImageCombo.h"

#include "KeyedItems.h"

namespace vq {

ImageCombo::ImageCombo(QWidget* parent) : QComboBox(parent) {}

ImageCombo::~ImageCombo() = default;

int ImageCombo::AddItem(const QString& key, const QString& text, const QString& image, int index)
{
    // Checked before inserting, so a refused key adds nothing. Empty keys may repeat.
    if (!key.isEmpty() && FindKey(key) >= 0)
        RaiseKeyNotUnique();
    // Out-of-range positions append: 9 with three entries becomes 3.
    const int at = index < 0 || index > count() ? count() : index;
    insertItem(at, text);
    setItemData(at, key, KeyRole);
    if (!image.isEmpty())
        setItemImage(at, image);
    return at;
}

int ImageCombo::FindKey(const QString& key) const
{
    if (key.isEmpty())
        return -1;
    for (int i = 0; i < count(); ++i)
        if (ItemKey(i).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString ImageCombo::ItemKey(int index) const { return itemData(index, KeyRole).toString(); }
QString ImageCombo::ItemImage(int index) const { return itemData(index, ImageRole).toString(); }

void ImageCombo::setItemImage(int index, const QString& imageKey)
{
    setItemData(index, imageKey, ImageRole);
    setItemIcon(index, ImageListIcon(m_images, imageKey));
}

} // namespace vq
