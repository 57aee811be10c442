/*
 * Scales a picture into a picture box and builds the picture menu of a user image.
 * VQ_CNPictureLoadImage decodes the file, or takes the picture the box already holds, asks
 * VQ_CNPictureTargetSize for the drawn size in twips, converts that to pixels and paints the
 * result. A missing file gets a text instead, with a font size derived from the box width. The
 * menu rows depend only on the state passed in, so they can be built without a box.
 */
#include "CanvasPictures.h"

#include "PictureBox.h"
#include "RuntimeError.h"
#include "Units.h"

#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

constexpr double kSmallestSide = 10; // twips

void drawMissing(vq::PictureBox& box, const QString& path)
{
    QPainter p(&box.Image());
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(PictureMissingFontSize(box.WidthTwips()));
    p.setFont(font);
    const QColor gray = vq::ColorFromLong(vq::vbGrayText);
    p.setPen(gray.isValid() ? gray : QColor(109, 109, 109));
    const int x = static_cast<int>(std::lround(vq::TwipsToPixelsX(2)));
    const int y = static_cast<int>(std::lround(vq::TwipsToPixelsY(2)));
    const QRect area(x, y, box.WidthPixels() - x, box.HeightPixels() - y);
    p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Image Not Found:\n") + QFileInfo(path).fileName());
}

} // namespace

// The larger of the two ratios decides which side fills the box, so the other side stays inside
// it. A picture 3000 wide and 1500 high in a box of 2000 by 2000 has ratios 1.5 and 0.75: the
// width becomes 2000 and the height 1500 / 1.5 = 1000.
QSize VQ_CNPictureTargetSize(QSize pictureTwips, QSize boxTwips, bool keepAspectRatio, long imageHeight, long imageWidth)
{
    const double ph = pictureTwips.height(), pw = pictureTwips.width();
    const double bh = boxTwips.height(), bw = boxTwips.width();
    // Zero sides are kept out because they are divisors below; such a call falls through to the
    // given size or the box.
    if (keepAspectRatio && ph > 0 && pw > 0 && bh > 0 && bw > 0) {
        if (ph / bh < pw / bw)
            return QSize(static_cast<int>(bw), static_cast<int>(std::lround(ph / (pw / bw))));
        return QSize(static_cast<int>(std::lround(pw / (ph / bh))), static_cast<int>(bh));
    }
    if (imageHeight < 10 || imageWidth < 10)
        return boxTwips;
    return QSize(static_cast<int>(imageWidth), static_cast<int>(imageHeight));
}

int PictureMissingFontSize(double boxWidthTwips)
{
    // One point per 300 twips, cut to a whole number and held between 6 and 14: 3100 twips give
    // 10, 1200 give 6 and 6000 give 14.
    return std::clamp(static_cast<int>(boxWidthTwips / 300), 6, 14);
}

bool VQ_CNPictureLoadImage(vq::PictureBox& box, const QString& picture, bool keepAspectRatio, long imageHeight,
                           long imageWidth, bool invertAspectRatio)
{
    return vq::Trap(label("VQ_CNPictureLoadImage"), false, [&] {
        bool exists = false;
        if (!invertAspectRatio) {
            exists = !picture.isEmpty() && QFileInfo(picture).isFile();
            // The old picture is dropped first, so an empty, missing or unreadable file leaves the
            // box holding none.
            box.setPicture(QImage());
            if (!picture.isEmpty() && !exists)
                drawMissing(box, picture);
        } else {
            exists = box.HasPicture();
        }
        // An empty path, a missing file and a box with a side of 10 twips or less end here with
        // true, without decoding anything.
        if (!exists || box.HeightTwips() <= kSmallestSide || box.WidthTwips() <= kSmallestSide) {
            box.Refresh();
            return true;
        }
        QImage source;
        if (invertAspectRatio) {
            source = box.Picture();
        } else {
            QImageReader reader(picture);
            // Applies the orientation stored in the file, so the width and height measured below
            // are those of the upright picture.
            reader.setAutoTransform(true);
            source = reader.read();
            // A file no reader understands ends the load quietly.
            if (source.isNull())
                return false;
        }
        const QSize pictureTwips(static_cast<int>(std::lround(vq::PixelsToTwipsX(source.width()))),
                                 static_cast<int>(std::lround(vq::PixelsToTwipsY(source.height()))));
        const QSize boxTwips(static_cast<int>(std::lround(box.WidthTwips())), static_cast<int>(std::lround(box.HeightTwips())));
        const QSize target = VQ_CNPictureTargetSize(pictureTwips, boxTwips, keepAspectRatio, imageHeight, imageWidth);
        // At least one pixel a side, since scaling to an empty size would give a null image.
        const QSize pixels(std::max(1, static_cast<int>(std::lround(vq::TwipsToPixelsX(target.width())))),
                           std::max(1, static_cast<int>(std::lround(vq::TwipsToPixelsY(target.height())))));
        // The box keeps the picture itself (copying and the menu look at it); the scaled image
        // is painted over a blank box.
        if (!invertAspectRatio)
            box.setPicture(source);
        QPainter p(&box.Image());
        p.fillRect(box.Image().rect(), vq::ColorFromLong(box.BackColor()).isValid() ? vq::ColorFromLong(box.BackColor())
                                                                                     : QColor(Qt::white));
        // The proportions are already settled in target, so the scaling has to fill exactly that
        // size.
        p.drawImage(0, 0, source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        p.end();
        box.Refresh();
        return true;
    });
}

std::vector<tpMNUStructureGroup> VQ_PicMenuItems(const PictureMenuState& s)
{
    const auto row = [](int id, const char* text, bool enabled, bool checked = false) {
        tpMNUStructureGroup item;
        item.intID = id;
        item.strText = QString::fromLatin1(text);
        item.bolDisabled = !enabled;
        item.bolCheckBox = checked;
        return item;
    };
    const bool shown = s.boxHasPicture || s.linksChart;
    // Paste accepts a held chart even without samples, whereas a bitmap needs them. Clear stays
    // enabled for a filled slot whose box has no picture.
    return {row(pmCopy, "Copy", s.dataExists && shown),
            row(pmPaste, "Paste", (s.dataExists && s.clipboardHasPicture) || s.chartClipboardHasChart),
            row(0, "-", true),
            row(pmBrowse, "Browse for Image...", s.dataExists),
            row(0, "-", true),
            row(pmStretch, "Stretch Image to Fit", true, s.stretched),
            row(0, "-", true),
            row(pmSelectChart, "Select Chart...", s.dataExists),
            row(pmClearChartClipboard, "Clear Chart Clipboard", s.dataExists && s.chartClipboardFilled),
            row(0, "-", true),
            row(pmClear, "Clear", s.dataExists && (s.boxHasPicture || !s.slotEmpty))};
}
