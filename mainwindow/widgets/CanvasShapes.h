#pragma once
// The drawn kinds of designed controls on the report-page canvas: a line from one point to
// another and a shape (rectangle, oval, rounded rectangle). Both are placed and sized in twips
// by the canvas and let the mouse through to the page below them.

#include <QColor>
#include <QPoint>
#include <QWidget>

class vqCanvasLine : public QWidget {
    Q_OBJECT
public:
    explicit vqCanvasLine(QWidget* parent);
    // End points in pixels of the parent; the widget covers the line and its width.
    void setLine(QPoint from, QPoint to, const QColor& color, int borderStyle, int borderWidth);
    QPoint From() const { return m_from; }
    QPoint To() const { return m_to; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint m_from, m_to;
    QColor m_color;
    int m_style = 1;
    int m_width = 1;
};

class vqCanvasShape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle = 0, Oval = 2, RoundedRectangle = 4 };
    explicit vqCanvasShape(QWidget* parent);
    void setShape(Kind kind, const QColor& border, int borderStyle, const QColor& fill, int fillStyle);
    Kind ShapeKind() const { return m_kind; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind = Rectangle;
    QColor m_border, m_fill;
    int m_borderStyle = 1;
    int m_fillStyle = 1;
};

// A border style of the design (0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot).
Qt::PenStyle vqCanvasPenStyle(int borderStyle);
