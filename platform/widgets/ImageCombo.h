#pragma once
// ImageCombo: the image combo of the windows, a QComboBox whose entries carry a key (unique,
// compared ignoring case) and the key of their picture in an image list. Errors raise 35602
// for a key already used.

#include "Dictionary.h"

#include <QComboBox>
#include <QPixmap>

namespace vq {

class ImageCombo : public QComboBox {
    Q_OBJECT
public:
    explicit ImageCombo(QWidget* parent = nullptr);
    ~ImageCombo() override;

    // Adds an entry at `index` (-1 appends); returns its index.
    int AddItem(const QString& key, const QString& text, const QString& image = QString(), int index = -1);
    // The entry with the key (ignoring case); -1 when none.
    int FindKey(const QString& key) const;
    QString ItemKey(int index) const;
    QString ItemImage(int index) const;
    void setItemImage(int index, const QString& imageKey);

    // The image list that image keys name; not owned, must outlive the combo.
    void setImageList(const Dictionary<QPixmap>* images) { m_images = images; }

private:
    const Dictionary<QPixmap>* m_images = nullptr;
};

} // namespace vq
