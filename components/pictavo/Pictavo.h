#pragma once
// Pictavo: saves a picture box's picture, or a loaded image file, as an image file, and writes
// resized high-quality JPEG copies. The object is created locked; setPassword with the Utilix
// lock value (VQ_UTILIX_LOCK) unlocks it, any other value is ignored. Every member returns
// false while locked and when the image work fails; nothing is logged.

#include <QImage>
#include <QString>

#include <cstdint>

namespace vq {
class PictureBox;
}

class Pictavo {
public:
    Pictavo();
    ~Pictavo();
    Pictavo(const Pictavo&) = delete;
    Pictavo& operator=(const Pictavo&) = delete;

    void setPassword(long value);

    // Takes the box's picture as the current image; false when the box has none.
    bool LoadFromPictureBox(const vq::PictureBox* picPIB);
    // JPEG quality of later saves, 1 to 100 (75 at first); other values are refused.
    bool JPEGQuality(std::int16_t intQuality);
    // Writes the current image as strFile + "." + strFileType ("jpg", "bmp", "png" ...).
    bool SaveFile(const QString& strFile, const QString& strFileType);
    // Makes the image file the current image.
    bool LoadFile(const QString& strFile);
    // Takes the box's picture and writes it resized to exactly lngWidth x lngHeight pixels
    // (smooth scaling) as the JPEG file strFileTarget + ".jpg".
    bool ImageHQCreateFromPictureBox(const vq::PictureBox* picPIB, std::int16_t lngWidth, std::int16_t lngHeight,
                                     const QString& strFileTarget);

private:
    bool write(const QImage& image, const QString& path, const QString& type) const;

    bool m_unlocked = false;
    int m_quality = 75;
    QImage m_image;
};
