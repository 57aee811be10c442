/*
 * Keeps drawings in a 32-bit image that outlives repaints. Resizing copies the old image onto a
 * new one filled with the back colour; Cls rebuilds the surface from back colour and picture, then
 * calls the change handler through Refresh. Resizing does not call the handler.
 */
#include "PictureBox.h"

#include "Units.h"

#include <QPainter>

#include <cmath>

namespace vq {

PictureBox::PictureBox(QSize pixels) { setSizePixels(pixels); }

PictureBox::~PictureBox() = default;

void PictureBox::setSizePixels(QSize pixels)
{
    // Negative sizes become 0.
    pixels = pixels.expandedTo(QSize(0, 0));
    if (pixels == m_image.size())
        return;
    QImage grown(pixels, QImage::Format_RGB32);
    // A zero width or height, or a failed allocation, gives a null image; the box then has no
    // surface and Cls returns early.
    if (grown.isNull()) {
        m_image = QImage();
        return;
    }
    grown.fill(backColour());
    if (!m_image.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(grown);
}

double PictureBox::WidthTwips() const { return PixelsToTwipsX(WidthPixels()); }
double PictureBox::HeightTwips() const { return PixelsToTwipsY(HeightPixels()); }

void PictureBox::setSizeTwips(double width, double height)
{
    setSizePixels(QSize(static_cast<int>(std::lround(TwipsToPixelsX(width))),
                        static_cast<int>(std::lround(TwipsToPixelsY(height)))));
}

void PictureBox::setPicture(const QImage& picture)
{
    m_picture = picture;
    Cls();
}

void PictureBox::Cls()
{
    if (m_image.isNull())
        return;
    m_image.fill(backColour());
    if (!m_picture.isNull()) {
        QPainter p(&m_image);
        p.drawImage(0, 0, m_picture);
    }
    Refresh();
}

void PictureBox::Refresh()
{
    if (m_changed)
        m_changed();
}

QColor PictureBox::backColour() const
{
    const QColor c = ColorFromLong(m_backColor);
    return c.isValid() ? c : QColor(Qt::white);
}

} // namespace vq
