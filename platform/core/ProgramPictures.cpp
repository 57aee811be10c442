#include "ProgramPictures.h"
#include "ProgramPicturesDraw.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <optional>

namespace vq {

namespace picture {

QPen pen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded top-right corner.
void page(QPainter& p, const QRectF& r, const QColor& fill)
{
    const double fold = r.width() * 0.3;
    QPolygonF outline;
    outline << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
            << r.bottomRight() << r.bottomLeft();
    p.setPen(pen(kInk, 1.5));
    p.setBrush(fill);
    p.drawPolygon(outline);
    QPolygonF corner;
    corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
           << QPointF(r.right(), r.top() + fold);
    p.setBrush(QColor(0xD8, 0xDC, 0xE2));
    p.drawPolygon(corner);
}

// Lines of text on a page.
void textLines(QPainter& p, const QRectF& r, int count, const QColor& colour)
{
    p.setPen(pen(colour, 1.6));
    const double step = r.height() / count;
    for (int i = 0; i < count; ++i) {
        const double y = r.top() + step * (i + 0.5);
        const double right = i == count - 1 ? r.left() + r.width() * 0.6 : r.right();
        p.drawLine(QPointF(r.left(), y), QPointF(right, y));
    }
}

// A white glyph centred in a rectangle (the "i", "?" and "!" of the message icons).
void glyph(QPainter& p, const QRectF& r, const QString& text, const QColor& colour)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(r.width() / bounds.width(), r.height() / bounds.height());
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(path));
}

void disc(QPainter& p, const QPointF& centre, double radius, const QColor& colour)
{
    p.setPen(pen(colour.darker(140), 1.2));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void cross(QPainter& p, const QRectF& r, const QColor& colour, double width)
{
    p.setPen(pen(colour, width));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void tick(QPainter& p, const QRectF& r, const QColor& colour, double width)
{
    p.setPen(pen(colour, width));
    p.setBrush(Qt::NoBrush);
    QPolygonF mark;
    mark << QPointF(r.left(), r.center().y()) << QPointF(r.left() + r.width() * 0.38, r.bottom())
         << QPointF(r.right(), r.top());
    p.drawPolyline(mark);
}

} // namespace picture

namespace {

using namespace picture;

// Every drawing works in a 32 x 32 box; the painter is scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

// The round message icons: a coloured disc with a white sign.
Drawing roundSign(const QColor& colour, const QString& sign)
{
    return [colour, sign](QPainter& p) {
        disc(p, QPointF(16, 16), 14.5, colour);
        glyph(p, QRectF(9, 7, 14, 18), sign, Qt::white);
    };
}

Drawing roundCross(const QColor& colour)
{
    return [colour](QPainter& p) {
        disc(p, QPointF(16, 16), 14.5, colour);
        cross(p, QRectF(10.5, 10.5, 11, 11), Qt::white, 3.5);
    };
}

void yieldSign(QPainter& p)
{
    QPolygonF triangle;
    triangle << QPointF(16, 2) << QPointF(30.5, 28.5) << QPointF(1.5, 28.5);
    p.setPen(pen(QColor(0x8A, 0x6A, 0x00), 1.5));
    p.setBrush(kYellow);
    p.drawPolygon(triangle);
    glyph(p, QRectF(12.5, 10, 7, 16), QStringLiteral("!"), kInk);
}

void lock(QPainter& p)
{
    p.setPen(pen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    p.drawLine(QPointF(9, 11), QPointF(9, 15));
    p.drawLine(QPointF(23, 11), QPointF(23, 15));
    p.setPen(pen(QColor(0x8A, 0x6A, 0x00), 1.5));
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(5, 14, 22, 16), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(16, 20.5), 2.5, 2.5);
    p.drawRect(QRectF(15, 21, 2, 5));
}

void document(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    textLines(p, QRectF(9, 12, 14, 15), 4);
}

void folder(QPainter& p)
{
    QPainterPath back;
    back.moveTo(2, 8);
    back.lineTo(12, 8);
    back.lineTo(14.5, 11);
    back.lineTo(30, 11);
    back.lineTo(30, 27);
    back.lineTo(2, 27);
    back.closeSubpath();
    p.setPen(pen(QColor(0x9A, 0x73, 0x00), 1.5));
    p.setBrush(QColor(0xE8, 0xB0, 0x2A));
    p.drawPath(back);
    p.setBrush(kYellow);
    p.drawRect(QRectF(2, 14, 28, 13));
}

// A drive: a grey box with a slot and a green lamp.
void driveBox(QPainter& p, const QRectF& r)
{
    QLinearGradient shade(r.topLeft(), r.bottomLeft());
    shade.setColorAt(0, QColor(0xE4, 0xE6, 0xEA));
    shade.setColorAt(1, QColor(0xA8, 0xAD, 0xB5));
    p.setPen(pen(kInk, 1.5));
    p.setBrush(shade);
    p.drawRoundedRect(r, 2.5, 2.5);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(r.left() + 4, r.center().y()), QPointF(r.right() - 10, r.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xC8, 0x4B));
    p.drawEllipse(QPointF(r.right() - 5, r.center().y()), 2, 2);
}

void fixedDrive(QPainter& p) { driveBox(p, QRectF(2, 9, 28, 14)); }

void remoteDrive(QPainter& p)
{
    driveBox(p, QRectF(2, 3, 28, 14));
    p.setPen(pen(kInk, 2));
    p.drawLine(QPointF(16, 17), QPointF(16, 24));
    p.drawLine(QPointF(4, 27), QPointF(28, 27));
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(12, 23, 8, 7));
}

void removableDrive(QPainter& p)
{
    // A memory stick: its plug on the left, the body with a lamp on the right.
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xD0, 0xD4, 0xDA));
    p.drawRect(QRectF(2, 11, 8, 10));
    p.setBrush(kInk);
    p.drawRect(QRectF(4, 13.5, 2, 1.5));
    p.drawRect(QRectF(4, 17, 2, 1.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(10, 7, 20, 18), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3C, 0xC8, 0x4B));
    p.drawEllipse(QPointF(25, 16), 2, 2);
}

void opticalDisc(QPainter& p)
{
    QLinearGradient sheen(QPointF(4, 4), QPointF(28, 28));
    sheen.setColorAt(0, QColor(0xF2, 0xF4, 0xF7));
    sheen.setColorAt(0.5, QColor(0xB9, 0xC8, 0xE8));
    sheen.setColorAt(1, QColor(0xE8, 0xD3, 0xF0));
    p.setPen(pen(kInk, 1.5));
    p.setBrush(sheen);
    p.drawEllipse(QPointF(16, 16), 14, 14);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 4, 4);
}

// Our data-matrix document: a page holding a small table.
void matrixDocument(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    p.setPen(pen(kBlue, 1.3));
    p.setBrush(QColor(0xD6, 0xE6, 0xF8));
    p.drawRect(QRectF(9, 12, 14, 14));
    p.drawLine(QPointF(9, 16.7), QPointF(23, 16.7));
    p.drawLine(QPointF(9, 21.3), QPointF(23, 21.3));
    p.drawLine(QPointF(15, 12), QPointF(15, 26));
}

void xmlDocument(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    const QColor orange(0xD9, 0x6A, 0x12);
    p.setPen(pen(orange, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF() << QPointF(13, 13) << QPointF(9, 18) << QPointF(13, 23));
    p.drawPolyline(QPolygonF() << QPointF(19, 13) << QPointF(23, 18) << QPointF(19, 23));
}

void copyPages(QPainter& p)
{
    page(p, QRectF(3, 2, 17, 21));
    page(p, QRectF(12, 9, 17, 21));
    textLines(p, QRectF(15.5, 17, 10, 10), 3, kBlue);
}

void deleteCross(QPainter& p) { cross(p, QRectF(6, 6, 20, 20), kRed, 5); }

// A list row's file with a badge in its lower right corner.
void badgedPage(QPainter& p, const QColor& pageFill, const std::function<void(QPainter&)>& badge)
{
    page(p, QRectF(3, 1, 20, 26), pageFill);
    textLines(p, QRectF(6.5, 10, 12, 10), 3);
    badge(p);
}

void activeFile(QPainter& p)
{
    badgedPage(p, Qt::white, [](QPainter& q) {
        disc(q, QPointF(23, 23), 8.5, kGreen);
        tick(q, QRectF(18.5, 19, 9, 8), Qt::white, 3);
    });
}

void activeRemoveFile(QPainter& p)
{
    badgedPage(p, QColor(0xE6, 0xE6, 0xE6), [](QPainter& q) {
        disc(q, QPointF(23, 23), 8.5, kRed);
        cross(q, QRectF(19.5, 19.5, 7, 7), Qt::white, 3);
    });
}

void selectedFile(QPainter& p)
{
    badgedPage(p, Qt::white, [](QPainter& q) {
        disc(q, QPointF(23, 23), 8.5, kBlue);
        q.setPen(pen(Qt::white, 3));
        q.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
        q.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
    });
}

// The program logo: a measured part in a dial's ring with a green mark of a result in tolerance.
void logo(QPainter& p)
{
    p.setPen(pen(kBlue.darker(130), 1.5));
    p.setBrush(QColor(0xE6, 0xEF, 0xF9));
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(pen(kBlue, 1.2));
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(16, 16);
        p.rotate(i * 30.0);
        p.drawLine(QPointF(0, -14), QPointF(0, i % 3 == 0 ? -10.5 : -12));
        p.restore();
    }
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xC8, 0xCE, 0xD6));
    p.drawRect(QRectF(9, 11, 14, 10));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 2.8, 2.8);
    tick(p, QRectF(17, 19, 10, 8), kGreen, 3);
}

// A software template: a page of settings lines with a gear on it.
void templateFile(QPainter& p)
{
    page(p, QRectF(5, 2, 20, 27));
    textLines(p, QRectF(8, 9, 13, 7), 3);
    p.setPen(pen(kInk, 1));
    p.setBrush(kGrey);
    p.drawEllipse(QPointF(20, 22), 6, 6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(20, 22), 2.2, 2.2);
}

void templateSelected(QPainter& p)
{
    templateFile(p);
    tick(p, QRectF(3, 19, 11, 9), kGreen, 3.2);
}

// The strip behind the dialogs' buttons: a soft top-to-bottom shade with a light rule on top.
QPixmap commandBar()
{
    QPixmap bar(670, 47);
    QPainter p(&bar);
    QLinearGradient shade(0, 0, 0, bar.height());
    shade.setColorAt(0, QColor(0xF4, 0xF7, 0xFA));
    shade.setColorAt(1, QColor(0xC9, 0xD6, 0xE2));
    p.fillRect(bar.rect(), shade);
    p.setPen(QColor(0xA8, 0xB8, 0xC8));
    p.drawLine(0, 0, bar.width(), 0);
    return bar;
}

// The banner across the top of the welcome and about windows: a deep blue shade with the faint
// rings of a measured bore on its right.
QPixmap banner()
{
    QPixmap strip(660, 110);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, strip.width(), 0);
    shade.setColorAt(0, QColor(0x0E, 0x2F, 0x5C));
    shade.setColorAt(1, QColor(0x2F, 0x72, 0xB8));
    p.fillRect(strip.rect(), shade);
    p.setBrush(Qt::NoBrush);
    for (int r = 20; r <= 140; r += 24) {
        p.setPen(QPen(QColor(255, 255, 255, 40 + r / 4), 2));
        p.drawEllipse(QPointF(590, 55), r, r);
    }
    p.setPen(QPen(QColor(0xF5, 0xC2, 0x1B), 3));
    p.drawLine(0, strip.height() - 2, strip.width(), strip.height() - 2);
    return strip;
}

struct Picture {
    const char* key;
    int size; // pixels square when no size is asked for
    void (*draw)(QPainter&);
};

// A printer with a sheet coming out of it.
void printer(QPainter& p)
{
    page(p, QRectF(9, 2, 14, 12));
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xC8, 0xCE, 0xD6));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 20, 16, 9));
    textLines(p, QRectF(10, 22, 12, 6), 2);
    disc(p, QPointF(25, 15.5), 1.3, kGreen);
}

// A printer with a lightning flash: printing without asking.
void quickPrinter(QPainter& p)
{
    printer(p);
    QPolygonF flash;
    flash << QPointF(22, 0) << QPointF(16, 9) << QPointF(20, 9) << QPointF(15, 17) << QPointF(26, 6)
          << QPointF(21, 6) << QPointF(25, 0);
    p.setPen(pen(kInk, 1));
    p.setBrush(kYellow);
    p.drawPolygon(flash);
}

// A gear wheel.
void gear(QPainter& p, const QPointF& centre, double radius)
{
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(i * 45.0);
        teeth.addPolygon(t.map(QPolygonF(QRectF(-radius * 0.22, -radius * 1.25, radius * 0.44, radius * 0.6))));
    }
    teeth.addEllipse(centre, radius, radius);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kGrey);
    p.drawPath(teeth.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.4, radius * 0.4);
}

void printSetup(QPainter& p)
{
    printer(p);
    gear(p, QPointF(24, 24), 6);
}

void settings(QPainter& p) { gear(p, QPointF(16, 16), 10); }

// A page with an arrow leaving it.
void exportPage(QPainter& p)
{
    page(p, QRectF(3, 3, 18, 25));
    textLines(p, QRectF(6, 11, 12, 12), 4);
    QPolygonF arrow;
    arrow << QPointF(14, 16) << QPointF(22, 16) << QPointF(22, 11) << QPointF(30, 19) << QPointF(22, 27)
          << QPointF(22, 22) << QPointF(14, 22);
    p.setPen(pen(kInk, 1));
    p.setBrush(kGreen);
    p.drawPolygon(arrow);
}

void information(QPainter& p) { roundSign(kBlue, QStringLiteral("i"))(p); }
void question(QPainter& p) { roundSign(kBlue, QStringLiteral("?"))(p); }
void error(QPainter& p) { roundCross(kRed)(p); }

// ---- the Control Design dialog's command buttons

// A text box with a cursor: renaming.
void renameBox(QPainter& p)
{
    p.setPen(pen(kInk, 1.6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 9, 28, 14));
    p.setPen(pen(kBlue, 2.2));
    p.drawLine(QPointF(6, 16), QPointF(16, 16));
    p.setPen(pen(kInk, 1.8));
    p.drawLine(QPointF(20, 6), QPointF(20, 26));
    p.drawLine(QPointF(17, 6), QPointF(23, 6));
    p.drawLine(QPointF(17, 26), QPointF(23, 26));
}

// A framed landscape: a picture.
void landscape(QPainter& p, const QRectF& r)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xDD, 0xEE, 0xFA));
    p.drawRect(r);
    QPolygonF hills;
    hills << QPointF(r.left(), r.bottom()) << QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45)
          << QPointF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.7)
          << QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.5) << QPointF(r.right(), r.bottom());
    p.setBrush(kGreen);
    p.drawPolygon(hills);
    disc(p, QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.28), r.width() * 0.09, kYellow);
}

void plusSign(QPainter& p, const QPointF& c, const QColor& colour)
{
    p.setPen(pen(Qt::white, 6));
    p.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
    p.setPen(pen(colour, 3));
    p.drawLine(QPointF(c.x() - 5, c.y()), QPointF(c.x() + 5, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - 5), QPointF(c.x(), c.y() + 5));
}

void imageAdd(QPainter& p)
{
    landscape(p, QRectF(2, 4, 22, 18));
    plusSign(p, QPointF(24, 24), kGreen.darker(120));
}

void imageRemove(QPainter& p)
{
    landscape(p, QRectF(2, 4, 22, 18));
    cross(p, QRectF(19, 19, 10, 10), kRed, 3);
}

// A pencil over lines of text.
void editText(QPainter& p)
{
    page(p, QRectF(3, 2, 20, 27));
    textLines(p, QRectF(6, 9, 13, 15), 4);
    QPolygonF pencil;
    pencil << QPointF(14, 27) << QPointF(16, 21) << QPointF(28, 9) << QPointF(31, 12) << QPointF(19, 24);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kYellow);
    p.drawPolygon(pencil);
}

// A large and a small letter A on a card.
void fontLetters(QPainter& p)
{
    p.setPen(pen(kGrey, 1.2));
    p.setBrush(QColor(0xFF, 0xF8, 0xDC));
    p.drawRoundedRect(QRectF(1, 2, 30, 28), 3, 3);
    glyph(p, QRectF(1, 3, 20, 26), QStringLiteral("A"), kInk);
    glyph(p, QRectF(20, 13, 11, 15), QStringLiteral("a"), kBlue);
}

// Two overlapping boxes, the front one solid.
void bringToFront(QPainter& p)
{
    p.setPen(pen(kGrey, 1.5));
    p.setBrush(QColor(0xE4, 0xE7, 0xEB));
    p.drawRect(QRectF(3, 3, 16, 16));
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(12, 12, 17, 17));
}

// A band with arrows up and down: the height of a header or footer.
void resizeBand(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xDD, 0xEE, 0xFA));
    p.drawRect(QRectF(2, 10, 28, 12));
    p.setPen(pen(kBlue, 2.2));
    p.drawLine(QPointF(16, 2), QPointF(16, 30));
    p.drawLine(QPointF(12, 6), QPointF(16, 2));
    p.drawLine(QPointF(20, 6), QPointF(16, 2));
    p.drawLine(QPointF(12, 26), QPointF(16, 30));
    p.drawLine(QPointF(20, 26), QPointF(16, 30));
}

// A new page with a green plus.
void newPage(QPainter& p)
{
    page(p, QRectF(4, 3, 18, 25));
    textLines(p, QRectF(7, 11, 12, 12), 4);
    p.setPen(pen(kGreen, 3.5));
    p.drawLine(QPointF(24, 17), QPointF(24, 29));
    p.drawLine(QPointF(18, 23), QPointF(30, 23));
}

// A page with a pencil across it.
void renamePage(QPainter& p)
{
    page(p, QRectF(4, 3, 18, 25));
    textLines(p, QRectF(7, 11, 12, 12), 4);
    QPolygonF pencil;
    pencil << QPointF(28, 8) << QPointF(31, 11) << QPointF(17, 25) << QPointF(13, 27) << QPointF(14, 22);
    p.setPen(pen(kInk, 1));
    p.setBrush(kYellow);
    p.drawPolygon(pencil);
}

// The named settings files of the form designs (a laid-out sheet) and projects (a chart); the
// current file of a kind carries a green tick, as the current template does.
void formDesignFile(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    p.setPen(pen(kBlue, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 9, 13, 5));
    textLines(p, QRectF(8, 17, 15, 10), 3);
}
void projectFile(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(9, 19, 3, 7));
    p.drawRect(QRectF(14, 13, 3, 13));
    p.drawRect(QRectF(19, 16, 3, 10));
}
template <void (*Draw)(QPainter&)> void currentFile(QPainter& p)
{
    Draw(p);
    tick(p, QRectF(3, 19, 11, 9), kGreen, 3.2);
}

// Row states of the editing lists: a green tick (in tolerance, matched), a red cross (reject,
// mismatched), a grey dot (not assigned); the tree buttons' plus and minus boxes, the
// clearing eraser and the "show in list" arrow, and the item-number selection.
void okMark(QPainter& p)
{
    disc(p, QPointF(16, 16), 13, kGreen);
    tick(p, QRectF(9, 10, 14, 11), Qt::white, 4);
}
void rejectMark(QPainter& p) { roundCross(kRed)(p); }
void noneMark(QPainter& p) { disc(p, QPointF(16, 16), 11, QColor(0xC0, 0xC0, 0xC0)); }
void treeBox(QPainter& p, bool plus)
{
    p.setPen(pen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 5, 22, 22));
    p.drawLine(QPointF(10, 16), QPointF(22, 16));
    if (plus)
        p.drawLine(QPointF(16, 10), QPointF(16, 22));
}
void expandBox(QPainter& p) { treeBox(p, true); }
void collapseBox(QPainter& p) { treeBox(p, false); }
void assignmentsClear(QPainter& p)
{
    page(p, QRectF(3, 3, 20, 24), Qt::white);
    textLines(p, QRectF(6, 8, 14, 14), 3, kInk);
    disc(p, QPointF(23, 22), 8, kRed);
    cross(p, QRectF(19.5, 18.5, 7, 7), Qt::white, 2.5);
}
void showInList(QPainter& p)
{
    page(p, QRectF(11, 3, 19, 26), Qt::white);
    textLines(p, QRectF(14, 8, 13, 16), 4, kInk);
    p.setPen(pen(kBlue, 5));
    p.drawLine(QPointF(2, 16), QPointF(11, 16));
    p.drawLine(QPointF(6, 10), QPointF(11, 16));
    p.drawLine(QPointF(6, 22), QPointF(11, 16));
}
void itemSelect(QPainter& p)
{
    disc(p, QPointF(16, 16), 12, kBlue);
    glyph(p, QRectF(11, 9, 10, 14), QStringLiteral("#"), Qt::white);
}

// The object browser's toolbar: a folder with an arrow up, a clock, a folder with a star, a
// list with every row ticked or none, a grid of views, a page being added.
void upOneLevel(QPainter& p)
{
    folder(p);
    p.setPen(pen(kGreen.darker(130), 3));
    p.drawLine(QPointF(16, 25), QPointF(16, 15));
    p.drawLine(QPointF(11, 19), QPointF(16, 14));
    p.drawLine(QPointF(21, 19), QPointF(16, 14));
}

void history(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(pen(kBlue, 2.5));
    p.drawLine(QPointF(16, 16), QPointF(16, 7));
    p.drawLine(QPointF(16, 16), QPointF(22, 19));
    disc(p, QPointF(16, 16), 2, kInk);
}

void newFolder(QPainter& p)
{
    folder(p);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 8 : 3.5;
        star << QPointF(23 + radius * std::cos(angle), 9 + radius * std::sin(angle));
    }
    p.setPen(pen(QColor(0x9A, 0x73, 0x00), 1));
    p.setBrush(Qt::white);
    p.drawPolygon(star);
}

void checkList(QPainter& p, bool ticked)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 26, 26));
    for (int row = 0; row < 3; ++row) {
        const double y = 8 + row * 8;
        p.setPen(pen(kInk, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, y - 3, 6, 6));
        if (ticked)
            tick(p, QRectF(6, y - 3, 7, 6), kGreen, 2.2);
        p.setPen(pen(kGrey, 1.8));
        p.drawLine(QPointF(15, y), QPointF(26, y));
    }
}
void selectAll(QPainter& p) { checkList(p, true); }
void deselectAll(QPainter& p) { checkList(p, false); }

void views(QPainter& p)
{
    p.setPen(pen(kInk, 1.2));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == 0 ? kBlue : QColor(0xC9, 0xDD, 0xF2));
        p.drawRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11));
    }
}

void addFiles(QPainter& p)
{
    page(p, QRectF(4, 2, 19, 25));
    textLines(p, QRectF(7, 11, 11, 9), 3);
    plusSign(p, QPointF(23, 23), kGreen.darker(120));
}

// The one table of the program's pictures. The "_DB" (disabled) forms need no row of their own.
const Picture kPictures[] = {
    // editing lists and trees
    {"OK_S", 16, okMark},
    {"Reject_S", 16, rejectMark},
    {"BPItemMatched_S", 16, okMark},
    {"BPItemMismatched_S", 16, rejectMark},
    {"BPItemNone_S", 16, noneMark},
    {"Expand_S", 16, expandBox},
    {"Collapse_S", 16, collapseBox},
    {"AssignmentsClear_S", 16, assignmentsClear},
    {"ShowInList_S", 16, showInList},
    {"ItemSelect_S", 16, itemSelect},
    // message boxes and help
    {"Information_M", 32, information},
    {"Question_M", 32, question},
    {"Error_M", 32, error},
    {"Error_S", 16, error},
    {"Help_S", 16, question},
    // the start-up windows: the program logo and the software templates
    {"AAA", 32, logo},
    {"Templates_S", 16, templateFile},
    {"TemplatesSelected_S", 16, templateSelected},
    // file buttons and file lists
    {"Copy_S", 16, copyPages},
    {"Delete_S", 16, deleteCross},
    {"VelquorDoc_S", 16, matrixDocument},
    {"Xml_S", 16, xmlDocument},
    {"Open_S", 16, folder},
    // the named settings file pages: list icons of a file and of the current one, the actions
    {"FormDesigns_S", 16, formDesignFile},
    {"FormDesignsSelected_S", 16, currentFile<formDesignFile>},
    {"Projects_S", 16, projectFile},
    {"ProjectsSelected_S", 16, currentFile<projectFile>},
    {"NewWText_M", 32, newPage},
    {"CopyWText_M", 32, copyPages},
    {"RenameWText_M", 32, renamePage},
    {"DeleteWText_M", 32, deleteCross},
    // the chart toolbars
    {"Export", 32, exportPage},
    {"Print", 32, printer},
    {"QuickPrint", 32, quickPrinter},
    {"PrintSetup", 32, printSetup},
    {"Settings", 32, settings},
    // the main window's toolbar, where the desktop theme has no icon for the button
    {"Print_S", 16, printer},
    {"QuickPrint_S", 16, quickPrinter},
    {"Settings_S", 16, settings},
    {"Copy", 32, copyPages},
    // the active file list: a sample in the matrix, one marked for removal, a file picked to add
    {"Active", 16, activeFile},
    {"ActiveRemove", 16, activeRemoveFile},
    {"Selected", 16, selectedFile},
    // the error dialog
    {"yield", 32, yieldSign},
    {"stop", 32, error},
    {"information", 32, information},
    {"lock", 32, lock},
    {"fixed", 32, fixedDrive},
    {"cdrom", 32, opticalDisc},
    {"removable", 32, removableDrive},
    {"remote", 32, remoteDrive},
    {"folder", 32, folder},
    {"document", 32, document},
    // the Control Design dialog
    {"Rename_S", 16, renameBox},
    {"ImageAdd_S", 16, imageAdd},
    {"ImageRemove_S", 16, imageRemove},
    {"Edit_S", 16, editText},
    {"Font_S", 16, fontLetters},
    {"BringToFront_S", 16, bringToFront},
    {"Resize_S", 16, resizeBand},
    // the object browser's toolbar (its other buttons share the main window's pictures)
    {"UpOneLevel_S", 16, upOneLevel},
    {"History_S", 16, history},
    {"NewFolder_S", 16, newFolder},
    {"SelectAll_S", 16, selectAll},
    {"DeselectAll_S", 16, deselectAll},
    {"Views_S", 16, views},
    {"AddFiles_S", 16, addFiles},
    {"ContentsIndex_S", 16, question},
    // the settings dialog's page-region buttons
    {"Add_S", 16, newPage},
};

const QString kCommandBar = QStringLiteral("CommandBar");
const QString kBanner = QStringLiteral("Banner");
const QString kDisabled = QStringLiteral("_DB");

// A picture of the table, else one of the main window's (toolbar and tab pictures, 16 pixels).
std::optional<Picture> find(const QString& key)
{
    for (const Picture& picture : kPictures)
        if (key == QLatin1String(picture.key))
            return picture;
    for (const WindowPicture* table : {WindowPictures(), PreviewPictures()})
        for (const WindowPicture* w = table; w->key; ++w)
            if (key == QLatin1String(w->key))
                return Picture{w->key, 16, w->draw};
    return std::nullopt;
}

QPixmap draw(const Picture& picture, int size)
{
    const int side = size > 0 ? size : picture.size;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);
    picture.draw(p);
    p.end();
    return QPixmap::fromImage(image);
}

// Grey and faded, as a disabled button shows its picture.
QPixmap disabled(const QPixmap& picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 3);
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace

QPixmap ProgramPicture(const QString& key, int size)
{
    if (key == kCommandBar)
        return commandBar();
    if (key == kBanner)
        return banner();
    if (key.endsWith(kDisabled)) {
        const std::optional<Picture> base = find(key.chopped(kDisabled.size()));
        return base ? disabled(draw(*base, size)) : QPixmap();
    }
    const std::optional<Picture> picture = find(key);
    return picture ? draw(*picture, size) : QPixmap();
}

QStringList ProgramPictureKeys()
{
    QStringList keys{kCommandBar, kBanner};
    for (const Picture& picture : kPictures)
        keys << QLatin1String(picture.key);
    for (const WindowPicture* table : {WindowPictures(), PreviewPictures()})
        for (const WindowPicture* w = table; w->key; ++w)
            keys << QLatin1String(w->key);
    return keys;
}

} // namespace vq
