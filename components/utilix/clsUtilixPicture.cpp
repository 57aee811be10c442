// clsUtilix: pictures and drawing on picture boxes, colours and the colour chooser.

#include "clsUtilix.h"

#include "clsUtilixMember.h"
#include "PictureBox.h"
#include "Units.h"

#include <QColorDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

constexpr long errInvalidPicture = 481;

// RGB of running components as the run time makes it: each rounded, above 255 taken as 255;
// a negative component is an error, and the caller skips that drawing.
std::optional<QColor> runningColour(double r, double g, double b)
{
    const double c[3] = {vq::RoundBankers(r), vq::RoundBankers(g), vq::RoundBankers(b)};
    for (double v : c)
        if (v < 0)
            return std::nullopt;
    return QColor(static_cast<int>(std::min(c[0], 255.0)), static_cast<int>(std::min(c[1], 255.0)),
                  static_cast<int>(std::min(c[2], 255.0)));
}

struct Gradient {
    double r, g, b;       // running components
    double dr, dg, db;    // per step
    void Step(double steps = 1)
    {
        r += dr * steps;
        g += dg * steps;
        b += db * steps;
    }
    bool Pen(QPainter& p, double lighter = 0) const
    {
        const std::optional<QColor> colour = runningColour(r + lighter, g + lighter, b + lighter);
        if (colour)
            p.setPen(*colour);
        return colour.has_value();
    }
};

} // namespace

bool clsUtilix::picLoad(vq::PictureBox* picPictureBox, const QString& strPicture, bool bolNoStretch,
                        bool bolShrinktoFit)
{
    return Member("picLoad", false, [&] {
        vq::PictureBox& box = utx::Required(picPictureBox);
        if (!QFileInfo(strPicture).isFile())
            return false;
        const QImage picture(strPicture);
        if (picture.isNull())
            return false; // not a picture: no report
        box.setPicture(picture);
        const bool larger = picture.width() > box.WidthPixels() || picture.height() > box.HeightPixels();
        if (!bolNoStretch || (bolShrinktoFit && larger))
            PicStretch(&box);
        return true;
    });
}

bool clsUtilix::picClear(vq::PictureBox* picPictureBox)
{
    return Member("picClear", false, [&] {
        utx::Required(picPictureBox).setPicture(QImage());
        return true;
    });
}

bool clsUtilix::PicStretch(vq::PictureBox* picPictureBox, const vq::PictureBox* picAlternateSource)
{
    return Member("PicStretch", false, [&] {
        vq::PictureBox& box = utx::Required(picPictureBox);
        const vq::PictureBox& source = picAlternateSource ? *picAlternateSource : box;
        if (!source.HasPicture())
            vq::Raise(errInvalidPicture, QStringLiteral("Invalid picture"));
        if (box.Image().isNull())
            return true;
        const QImage picture = source.Picture(); // the source may be the box itself
        QPainter p(&box.Image());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), box.SizePixels()), picture);
        p.end();
        box.Refresh();
        return true;
    });
}

vq::Variant clsUtilix::imgGradient(vq::PictureBox* objObject, std::int16_t intR1, std::int16_t intG1,
                                   std::int16_t intB1, std::int16_t intR2, std::int16_t intG2, std::int16_t intB2,
                                   enDirectionValue enDirection)
{
    return Member("imgGradient", vq::Variant(), [&] {
        vq::PictureBox& box = utx::Required(objObject);
        if (enDirection < diHorizontal || enDirection > diAngle)
            vq::Raise(0, QStringLiteral("Unknown gradient direction %1").arg(static_cast<int>(enDirection)));
        const int w = box.WidthPixels();
        const int h = box.HeightPixels();
        if (w <= 0 || h <= 0)
            return vq::Variant(true);
        double length = 0;
        switch (enDirection) {
        case diHorizontal: length = h; break;
        case diVertical: length = w; break;
        case diSphere: length = w; break;
        case diAngle: length = std::sqrt(double(w) * w + double(h) * h) + 12.0 * h / 100.0; break;
        }
        Gradient run{double(intR1), double(intG1), double(intB1), (intR2 - intR1) / length, (intG2 - intG1) / length,
                     (intB2 - intB1) / length};
        QPainter p(&box.Image());
        switch (enDirection) {
        case diHorizontal:
            for (int y = 0; y < h; ++y, run.Step())
                if (run.Pen(p))
                    p.drawLine(0, y, w - 1, y);
            break;
        case diVertical:
            for (int x = 0; x < w; ++x, run.Step())
                if (run.Pen(p))
                    p.drawLine(x, 0, x, h - 1);
            break;
        case diSphere: {
            const QPointF centre(w / 2.0, h / 2.0);
            for (int r = 1; r < w; r += 3, run.Step(3)) {
                if (run.Pen(p))
                    p.drawEllipse(centre, r, r);
                if (run.Pen(p, 1)) {
                    p.drawEllipse(centre, r + 1, r + 1);
                    p.drawEllipse(centre, r + 2, r + 2);
                }
            }
            break;
        }
        case diAngle: {
            // The start runs along the top and down the right edge, the end down the left edge
            // and along the bottom, one pixel a line, until both reach the far corner.
            QPoint start(0, 0), end(0, 0);
            const QPoint corner(w - 1, h - 1);
            while (true) {
                if (run.Pen(p))
                    p.drawLine(start, end);
                if (start == corner && end == corner)
                    break;
                start = start.x() < corner.x() ? start + QPoint(1, 0) : start + QPoint(0, start.y() < corner.y() ? 1 : 0);
                end = end.y() < corner.y() ? end + QPoint(0, 1) : end + QPoint(end.x() < corner.x() ? 1 : 0, 0);
                run.Step();
            }
            break;
        }
        }
        p.end();
        box.Refresh();
        return vq::Variant(true);
    });
}

bool clsUtilix::txtDrawRotated(vq::PictureBox* objObject, const QFont& FontInfo, std::int16_t intRotation,
                               const QString& strText, std::int32_t& lngX, std::int32_t& lngY,
                               std::int32_t lngScaleHeight)
{
    return Member("txtDrawRotated", false, [&] {
        vq::PictureBox& box = utx::Required(objObject);
        const double height = box.HeightTwips();
        const double scaleHeight = lngScaleHeight != 0 ? lngScaleHeight : height;
        if (scaleHeight == 0)
            vq::Raise(vq::errDivByZero);
        lngY = utx::RoundInt(utx::RoundInt(0.0664 * height * lngY / scaleHeight) * 0.95);
        lngX = utx::RoundInt(lngX / vq::TwipsPerPixelX());
        // The font's cell height in pixels at the screen's resolution.
        const double size = FontInfo.pointSizeF() > 0 ? FontInfo.pointSizeF() : FontInfo.pixelSize() * 72.0 / 96.0;
        const int cell = utx::RoundInt(size / 72.0 * (vq::kTwipsPerInch / vq::TwipsPerPixelY()));
        if (cell <= 0 || box.Image().isNull())
            return false;
        QFont font(FontInfo.family());
        font.setPixelSize(cell);
        font.setWeight(FontInfo.bold() ? QFont::Bold : QFont::Normal);
        font.setItalic(FontInfo.italic());
        font.setUnderline(FontInfo.underline());
        font.setStrikeOut(FontInfo.strikeOut());
        QPainter p(&box.Image());
        p.setFont(font);
        const QColor fore = vq::ColorFromLong(box.ForeColor());
        p.setPen(fore.isValid() ? fore : QColor(Qt::black));
        p.translate(lngX, lngY);
        p.rotate(-intRotation); // the escapement turns anticlockwise
        p.drawText(0, QFontMetrics(font).ascent(), strText);
        p.end();
        box.Refresh();
        return true;
    });
}

tpRGBColourGroup clsUtilix::colLongtoRGB(std::int32_t lngColour, bool bolAbsoluteRatio)
{
    return Member("colLongtoRGB", tpRGBColourGroup{}, [&] {
        // Mod and \ of the run time: remainders keep the sign of the colour.
        tpRGBColourGroup rgb;
        rgb.dblRed = lngColour % 256;
        rgb.dblGreen = (lngColour / 256) % 256;
        rgb.dblBlue = (lngColour & 0xFF0000) / 65536.0;
        if (bolAbsoluteRatio) {
            rgb.dblRed /= 256;
            rgb.dblGreen /= 256;
            rgb.dblBlue /= 256;
        }
        return rgb;
    });
}

std::int32_t clsUtilix::colGetColour(QWidget* lngOwnerHandle, std::int32_t lngInitialColour,
                                     vq::Variant* varCustomColours)
{
    return Member("colGetColour", std::int32_t(0), [&]() -> std::int32_t {
        const bool custom = varCustomColours && AryInitialized(*varCustomColours);
        if (varCustomColours && !custom && !varCustomColours->IsEmpty() && !varCustomColours->IsArray())
            vq::Raise(vq::errTypeMismatch);
        long lower = 0, count = 0;
        if (custom) {
            const vq::VArray& colours = varCustomColours->Array();
            lower = colours.LBound();
            count = colours.UBound() - lower + 1;
            if (count > QColorDialog::customCount())
                vq::Raise(vq::errSubscript);
            for (long i = 0; i < count; ++i)
                QColorDialog::setCustomColor(int(i), vq::ColorFromLong(colours(lower + i).ToLong()));
        }
        QColorDialog dialog(lngOwnerHandle);
        dialog.setOption(QColorDialog::DontUseNativeDialog); // the one that keeps custom colours
        const QColor initial = vq::ColorFromLong(lngInitialColour);
        dialog.setCurrentColor(initial.isValid() ? initial : QColor(Qt::black));
        if (dialog.exec() != QDialog::Accepted)
            return -1;
        if (custom) {
            vq::VArray& colours = varCustomColours->Array();
            for (long i = 0; i < count; ++i)
                colours(lower + i) = vq::Variant(static_cast<int>(vq::ColorToLong(QColorDialog::customColor(int(i)))));
        }
        return static_cast<std::int32_t>(vq::ColorToLong(dialog.selectedColor()));
    });
}
