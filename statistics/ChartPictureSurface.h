#pragma once
// The chart surface on a picture box: paints with QPainter on the box's image, in the user
// scale the chart sets. The painter stays open while the surface lives, so a chart of many
// primitives costs one painter; the box is refreshed when the surface goes.

#include "ChartSurface.h"

#include <QFont>
#include <QPainter>
#include <QTransform>

#include <memory>

namespace vq {
class PictureBox;
}

class ChartPictureSurface : public ChartSurface {
public:
    explicit ChartPictureSurface(vq::PictureBox* box);
    ~ChartPictureSurface() override;
    ChartPictureSurface(const ChartPictureSurface&) = delete;
    ChartPictureSurface& operator=(const ChartPictureSurface&) = delete;

    double WidthTwips() const override;
    double HeightTwips() const override;
    void Clear() override;
    void Scale(double left, double top, double right, double bottom) override;
    void Line(double x1, double y1, double x2, double y2, long colour, int width, int style) override;
    void Box(double x1, double y1, double x2, double y2, long colour, int width, int style,
             std::optional<long> fill) override;
    void Circle(double x, double y, double r, long colour, int width, std::optional<long> fill,
                double aspect) override;
    void Text(double x, double y, const QString& text, const ChartFont& font, long colour) override;
    double TextWidth(const QString& text, const ChartFont& font) const override;
    double TextHeight(const QString& text, const ChartFont& font) const override;

    // Ends painting now (the box can then be drawn on or resized by others).
    void Finish();
    // The user-scale point of a pixel of the box (after Scale).
    QPointF UserPoint(QPointF pixel) const { return {m_left + pixel.x() / m_sx, m_top + pixel.y() / m_sy}; }

private:
    QPainter& painter();
    QPen pen(long colour, int width, int style) const;
    QFont qfont(const ChartFont& font) const;
    QPointF map(double x, double y) const { return {(x - m_left) * m_sx, (y - m_top) * m_sy}; }

    vq::PictureBox* m_box;
    std::unique_ptr<QPainter> m_painter;
    double m_left = 0, m_top = 0;
    double m_sx = 1, m_sy = 1; // pixels per user unit (m_sy negative when y grows upward)
};
