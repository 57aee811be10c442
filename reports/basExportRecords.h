#pragma once
// The element records the report pages build themselves (the gauge R&R and combo-chart pages):
// texts, frame and fill rectangles and lines, with the fields their kind needs and every other
// field empty, drawn through EA_DocPageCNAdd within a block of the page. Positions in twips
// from the block's top and the printable area's left edge.

#include <QString>
#include <QStringList>

inline constexpr long kEALightBlue = 16772061; // red 221, green 235, blue 255
inline constexpr long kEALightGrey = 14737632; // 224, 224, 224

// Text: white, transparent, no border, black, the font's four flags off. Alignment 0 left,
// 1 right, 2 centre.
QStringList EARecordText(double left, double top, double width, double height, long alignment, double fontSize,
                         const QString& fontName = QStringLiteral("Arial"));
// Frame rectangle: a black outline.
QStringList EARecordFrame(double left, double top, double width, double height);
// Fill rectangle: filled in the colour, no outline.
QStringList EARecordFill(double left, double top, double width, double height, long colour);
// Line from (x1, y1) to (x2, y2), BorderWidth 1 or 2.
QStringList EARecordLine(double x1, double y1, double x2, double y2, long borderWidth = 1);

// One block of the page: records drawn below blockTop within blockHeight (twips).
class EABlock {
public:
    EABlock(double top, double height) : m_top(top), m_height(height) {}
    double Top() const { return m_top; }
    double Height() const { return m_height; }
    // Draws the record; a text record shows `text` (nothing for an empty one).
    bool Draw(const QStringList& record, const QString& text = QString()) const;
    bool Text(double left, double top, double width, double height, long alignment, double fontSize,
              const QString& text, const QString& fontName = QStringLiteral("Arial")) const;
    bool Frame(double left, double top, double width, double height) const;
    bool Fill(double left, double top, double width, double height, long colour) const;
    bool Line(double x1, double y1, double x2, double y2, long borderWidth = 1) const;

private:
    double m_top, m_height;
};
