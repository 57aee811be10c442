#include "Pictavo.h"

#include "PictureBox.h"
#include "vqBuildConfig.h"

#include <QImageWriter>
#include <QSaveFile>

Pictavo::Pictavo() = default;
Pictavo::~Pictavo() = default;

void Pictavo::setPassword(long value)
{
    if (value == VQ_UTILIX_LOCK)
        m_unlocked = true;
}

bool Pictavo::LoadFromPictureBox(const vq::PictureBox* picPIB)
{
    if (!m_unlocked || !picPIB || !picPIB->HasPicture())
        return false;
    m_image = picPIB->Picture();
    return true;
}

bool Pictavo::JPEGQuality(std::int16_t intQuality)
{
    if (!m_unlocked || intQuality < 1 || intQuality > 100)
        return false;
    m_quality = intQuality;
    return true;
}

bool Pictavo::SaveFile(const QString& strFile, const QString& strFileType)
{
    if (!m_unlocked || m_image.isNull() || strFile.isEmpty() || strFileType.isEmpty())
        return false;
    return write(m_image, strFile + u'.' + strFileType, strFileType);
}

bool Pictavo::LoadFile(const QString& strFile)
{
    if (!m_unlocked)
        return false;
    QImage image;
    if (!image.load(strFile))
        return false;
    m_image = std::move(image);
    return true;
}

bool Pictavo::ImageHQCreateFromPictureBox(const vq::PictureBox* picPIB, std::int16_t lngWidth,
                                          std::int16_t lngHeight, const QString& strFileTarget)
{
    if (!LoadFromPictureBox(picPIB) || lngWidth <= 0 || lngHeight <= 0 || strFileTarget.isEmpty())
        return false;
    const QImage resized =
        m_image.scaled(lngWidth, lngHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return write(resized, strFileTarget + QStringLiteral(".jpg"), QStringLiteral("jpg"));
}

// Written to a temporary file renamed over the target, so a failed save keeps an older file.
bool Pictavo::write(const QImage& image, const QString& path, const QString& type) const
{
    QByteArray format = type.toLower().toLatin1();
    if (format == "jpg")
        format = "jpeg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, format);
    if (format == "jpeg")
        writer.setQuality(m_quality);
    if (!writer.write(image))
        return false;
    return file.commit();
}
