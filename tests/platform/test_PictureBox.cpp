// The picture box drawing surface.
#include "PictureBox.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

// Follows one box through painting, growing and clearing, sampling single pixels to tell its
// layers apart: back colour, picture, then drawings made through Image(). The picture covers only
// the top left 4 by 4 pixels, so (10,5) still shows the back colour.
TEST(PictureBox, DrawingsPersistAndClsRestoresThePicture)
{
    vq::PictureBox box(QSize(20, 10));
    box.setBackColor(0x0000FF); // red as &HBBGGRR
    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(5, 5), QColor(255, 0, 0));

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    box.setPicture(picture);
    EXPECT_EQ(box.Image().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(box.Image().pixelColor(10, 5), QColor(255, 0, 0));

    int changes = 0;
    box.setChangedHandler([&] { ++changes; });
    {
        QPainter p(&box.Image());
        p.fillRect(10, 0, 5, 5, Qt::green);
    }
    box.Refresh();
    box.setSizePixels(QSize(30, 12)); // growing keeps the drawing
    EXPECT_EQ(box.Image().pixelColor(12, 2), QColor(Qt::green));
    // Column 25 and row 11 lie outside the old 20 by 10 area, so growth fills with the back
    // colour.
    EXPECT_EQ(box.Image().pixelColor(25, 11), QColor(255, 0, 0));

    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(12, 2), QColor(255, 0, 0));
    EXPECT_EQ(box.Image().pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(changes, 2);
}

TEST(PictureBox, SizeInTwipsIsRoundedToPixels)
{
    vq::PictureBox box;
    box.setSizeTwips(1500, 757);
    // At 15 twips a pixel, 757 becomes 50 pixels, or 750 twips: 7 off, within half a pixel.
    EXPECT_NEAR(box.WidthTwips(), 1500, vq::TwipsPerPixelX() / 2);
    EXPECT_NEAR(box.HeightTwips(), 757, vq::TwipsPerPixelY() / 2);
}

} // namespace
