#pragma once
// A picture box: an image that code draws into with QPainter and that keeps what was drawn
// (as a picture box with AutoRedraw does), with a background colour, a loaded picture and a
// size in pixels or twips. Charts, the report canvas and the image saver share it; a window
// that shows a box installs a change handler and repaints from Image().

#include "Variant.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace vq {

class PictureBox : public Object {
public:
    PictureBox() = default;
    explicit PictureBox(QSize pixels);
    ~PictureBox() override;

    // Size of the drawing surface. Growing keeps what was drawn and fills the new area with
    // the back colour; shrinking crops.
    QSize SizePixels() const { return m_image.size(); }
    int WidthPixels() const { return m_image.width(); }
    int HeightPixels() const { return m_image.height(); }
    void setSizePixels(QSize pixels);
    // Twips of the screen (Units.h); a size in twips is rounded to whole pixels.
    double WidthTwips() const;
    double HeightTwips() const;
    void setSizeTwips(double width, double height);

    // Drawings persist in Image() whether it is set or not; the flag is kept for callers that switch it.
    bool AutoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool value) { m_autoRedraw = value; }

    // Background colour as &HBBGGRR or a system colour number (Units.h); Cls paints it.
    // Default white.
    long BackColor() const { return m_backColor; }
    void setBackColor(long bgr) { m_backColor = bgr; }

    // Colour of text and lines drawn by the program's drawing helpers (&HBBGGRR or a system
    // colour number). Default black.
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long bgr) { m_foreColor = bgr; }

    // The loaded picture (the Picture property); a null image means none. Setting it redraws
    // the box: back colour, the picture at the top left, earlier drawings gone.
    const QImage& Picture() const { return m_picture; }
    bool HasPicture() const { return !m_picture.isNull(); }
    void setPicture(const QImage& picture);

    // The persistent drawing surface: the picture and everything drawn on it since the last
    // Cls. Draw with `QPainter p(&box.Image())`, then call Refresh().
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Erases the drawings: back colour with the picture on top.
    void Cls();

    // The caller's tag text (layout control name and the like).
    const QString& Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    // Tells a window showing the box that Image() changed.
    void Refresh();
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    QColor backColour() const;

    QImage m_image;
    QImage m_picture;
    long m_backColor = 0xFFFFFF;
    long m_foreColor = 0;
    bool m_autoRedraw = false;
    QString m_tag;
    std::function<void()> m_changed;
};

} // namespace vq
