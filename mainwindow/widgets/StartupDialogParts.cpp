/*
 * Creates the shared widgets of the start-up windows as children of the dialog, which owns and
 * deletes them. Positions come in twips and are converted by DialogProtocol.
 */
#include "StartupDialogParts.h"

#include "DialogProtocol.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;

} // namespace

QFont StartupFont(double points, bool bold, const QString& family)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel* StartupCommandBarAdd(QWidget* dialog, int widthTwips, int dialogHeightTwips, int heightTwips)
{
    auto* bar = new QLabel(dialog);
    bar->setObjectName(QStringLiteral("imgCommandBar"));
    bar->setGeometry(DialogProtocol::TwipsRect(0, dialogHeightTwips - heightTwips, widthTwips, heightTwips));
    bar->setScaledContents(true);
    // Put at the bottom of the stacking order so that the strip does not cover the buttons.
    bar->lower();
    return bar;
}

QPushButton* StartupCommandButtonAdd(QWidget* dialog, int index, const QString& caption, const QString& name,
                                     int widthTwips, int dialogHeightTwips)
{
    auto* button = new QPushButton(caption, dialog);
    button->setObjectName(name);
    // In a dialog 6000 twips wide, button 0 starts at 6000 - 1335 - 120 = 4545 and button 1 at
    // 3210, which leaves a gap of 120 between them.
    const int left = widthTwips - (index + 1) * (kButtonWidth + kButtonGap) - 120;
    // Starting 540 above the bottom with a height of 375 leaves 165 below, which centres the
    // button in a bar of the default 705.
    button->setGeometry(DialogProtocol::TwipsRect(left, dialogHeightTwips - 540, kButtonWidth, kButtonHeight));
    return button;
}

QLabel* StartupLabelAdd(QWidget* dialog, const QString& name, const QString& text, int left, int top, int width,
                        int height, const QFont& font)
{
    auto* label = new QLabel(text, dialog);
    label->setObjectName(name);
    label->setFont(font);
    label->setGeometry(DialogProtocol::TwipsRect(left, top, width, height));
    DialogProtocol::GrowToLine(label);
    return label;
}
