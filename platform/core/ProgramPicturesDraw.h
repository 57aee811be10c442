#pragma once
// Drawing helpers shared by the picture table's drawings (ProgramPictures.cpp) and the main
// window's pictures (ProgramPicturesWindow.cpp). Every drawing works in a 32 x 32 box.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>

namespace vq::picture {

inline const QColor kInk(0x33, 0x33, 0x33);
inline const QColor kBlue(0x1F, 0x6F, 0xC5);
inline const QColor kRed(0xC8, 0x2A, 0x22);
inline const QColor kGreen(0x2E, 0x8B, 0x3A);
inline const QColor kYellow(0xF5, 0xC2, 0x1B);
inline const QColor kGrey(0x8A, 0x8F, 0x96);

QPen pen(const QColor& colour, double width);
// A sheet of paper with a folded top-right corner.
void page(QPainter& p, const QRectF& r, const QColor& fill = Qt::white);
// Lines of text on a page.
void textLines(QPainter& p, const QRectF& r, int count, const QColor& colour = kGrey);
// A glyph of text filling the rectangle, centred, in the colour.
void glyph(QPainter& p, const QRectF& r, const QString& text, const QColor& colour);
void disc(QPainter& p, const QPointF& centre, double radius, const QColor& colour);
void cross(QPainter& p, const QRectF& r, const QColor& colour, double width);
void tick(QPainter& p, const QRectF& r, const QColor& colour, double width);

// The main window's pictures: toolbar buttons and tab pictures (ProgramPicturesWindow.cpp).
struct WindowPicture {
    const char* key;
    void (*draw)(QPainter&);
};
// The table of them, ended by a row with a null key.
const WindowPicture* WindowPictures();
// The document preview's toolbar pictures (ProgramPicturesPreview.cpp), ended likewise.
const WindowPicture* PreviewPictures();

} // namespace vq::picture
