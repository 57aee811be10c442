#pragma once
// The drawing surface of the chart engine: the few picture-box primitives a chart uses, in the
// chart's own user units (set by Scale). Colours are &HBBGGRR; line widths are in pixels of
// the surface (the picture box's DrawWidth); font sizes in points. The program draws on a
// picture box (ChartPictureSurface); tests record the primitives.

#include <QString>

#include <optional>

// Line styles by number, as the picture box numbers its DrawStyle.
enum ChartLineStyle : int {
    CLS_Solid = 0,
    CLS_Dash = 1,
    CLS_Dot = 2,
    CLS_DashDot = 3,
    CLS_InsideSolid = 6,
};

struct ChartFont {
    QString Name = QStringLiteral("Arial");
    double Size = 8; // points
    bool Italic = false;
    bool Bold = false;
    bool Underline = false;
};

class ChartSurface {
public:
    virtual ~ChartSurface() = default;

    // Physical size in twips (the units of the container the box sits in).
    virtual double WidthTwips() const = 0;
    virtual double HeightTwips() const = 0;

    // Erases the drawing and drops a loaded picture.
    virtual void Clear() = 0;
    // User scale: x runs from left to right, y from top (at the top edge) to bottom.
    virtual void Scale(double left, double top, double right, double bottom) = 0;

    virtual void Line(double x1, double y1, double x2, double y2, long colour, int width, int style) = 0;
    // A rectangle outlined in `colour`, filled with `fill` when one is given.
    virtual void Box(double x1, double y1, double x2, double y2, long colour, int width, int style,
                     std::optional<long> fill) = 0;
    // A circle of radius r in x units; aspect is the ratio of the vertical to the horizontal
    // radius as the picture box takes it (above 1 the radius is the vertical one).
    virtual void Circle(double x, double y, double r, long colour, int width, std::optional<long> fill,
                        double aspect = 1.0) = 0;
    // Text with its top-left corner at x, y.
    virtual void Text(double x, double y, const QString& text, const ChartFont& font, long colour) = 0;
    // Extent of a text in user units.
    virtual double TextWidth(const QString& text, const ChartFont& font) const = 0;
    virtual double TextHeight(const QString& text, const ChartFont& font) const = 0;
};
