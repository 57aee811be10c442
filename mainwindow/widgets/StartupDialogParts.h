#pragma once
// What the start-up, welcome and about windows share: their back colour, the command-bar strip
// along the bottom with its buttons, and labels placed in twips in a named font.

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

inline constexpr long kStartupBackColour = 0xFFFFFF;

// "Arial" (shown as Liberation Sans by the program's font substitution) in points.
QFont StartupFont(double points, bool bold = false, const QString& family = QStringLiteral("Arial"));

// The command-bar strip across the dialog's bottom, `heightTwips` high; its picture is set at load.
QLabel* StartupCommandBarAdd(QWidget* dialog, int widthTwips, int dialogHeightTwips, int heightTwips = 705);

// A command button of the bar, `index` counted from the right edge of the dialog.
QPushButton* StartupCommandButtonAdd(QWidget* dialog, int index, const QString& caption, const QString& name,
                                     int widthTwips, int dialogHeightTwips);

// A label of that object name at a place given in twips, grown to the height its font needs.
QLabel* StartupLabelAdd(QWidget* dialog, const QString& name, const QString& text, int left, int top, int width,
                        int height, const QFont& font);
