// Saving pictures: the lock, JPEG quality, resized copies and other image types.
#include "Pictavo.h"

#include "PictureBox.h"
#include "TestSupport.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

// Runs Pictavo against real files in the sandbox folder. SetUp unlocks the shared object with the
// right password and puts a 64 by 48 line drawing in a picture box, which the tests load or copy
// from. Saved files are then read back, by bytes, size or Qt's image reader, so the checks don't
// rest on return values alone. Two tests make their own Pictavo objects, because they need one
// with no image loaded or one still locked.
class PictavoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pictavo.setPassword(VQ_UTILIX_LOCK);
        QImage picture(64, 48, QImage::Format_RGB32);
        QPainter p(&picture);
        p.fillRect(picture.rect(), Qt::white);
        p.setPen(Qt::black);
        // x runs 0, 3, ... 63, so the lines turn from one diagonal, (0,0) to (63,47), to the
        // other, (63,0) to (0,47).
        for (int x = 0; x < 64; x += 3)
            p.drawLine(x, 0, 63 - x, 47); // detail that JPEG quality shows in the file size
        p.end();
        box.setSizePixels(picture.size());
        box.setPicture(picture);
        folder = vqtest::SandboxFolder();
    }
    QString file(const QString& name) const { return QDir(folder).filePath(name); }

    Pictavo pictavo;
    vq::PictureBox box;
    QString folder;
};

TEST_F(PictavoTest, JPEGQualityOutsideOneToHundredIsRefusedAndKeepsTheQuality)
{
    // Order matters: 10 comes last among the accepted values, so it is the quality in force for
    // the q10 file saved below.
    const struct { std::int16_t quality; bool accepted; } cases[] = {{0, false}, {101, false}, {-5, false},
                                                                    {1, true}, {100, true}, {10, true}};
    for (const auto& c : cases)
        EXPECT_EQ(pictavo.JPEGQuality(c.quality), c.accepted) << c.quality;

    ASSERT_TRUE(pictavo.LoadFromPictureBox(&box));
    ASSERT_TRUE(pictavo.SaveFile(file("q10"), "jpg"));
    EXPECT_FALSE(pictavo.JPEGQuality(0));
    EXPECT_FALSE(pictavo.JPEGQuality(101));
    ASSERT_TRUE(pictavo.SaveFile(file("q10again"), "jpg"));
    // Equal bytes show that the refused 0 and 101 left quality 10 in force.
    EXPECT_EQ(vqtest::ReadFile(file("q10.jpg")), vqtest::ReadFile(file("q10again.jpg")));
    ASSERT_TRUE(pictavo.JPEGQuality(100));
    ASSERT_TRUE(pictavo.SaveFile(file("q100"), "jpg"));
    EXPECT_GT(QFileInfo(file("q100.jpg")).size(), QFileInfo(file("q10.jpg")).size());
}

TEST_F(PictavoTest, HighQualityCopyHasExactlyTheAskedSize)
{
    // 16 by 200 is far from the source's 4:3 shape, so the copy must be stretched to the asked
    // size rather than fitted inside it.
    const struct { std::int16_t width, height; } sizes[] = {{123, 45}, {16, 200}, {64, 48}, {1, 1}};
    for (const auto& s : sizes) {
        const QString target = file(QStringLiteral("hq-%1x%2").arg(s.width).arg(s.height));
        ASSERT_TRUE(pictavo.ImageHQCreateFromPictureBox(&box, s.width, s.height, target));
        // The target is passed without an extension; the copy adds .jpg itself.
        QImageReader reader(target + ".jpg");
        EXPECT_EQ(reader.format(), "jpeg");
        EXPECT_EQ(reader.size(), QSize(s.width, s.height));
        EXPECT_FALSE(reader.read().isNull());
    }
    EXPECT_FALSE(pictavo.ImageHQCreateFromPictureBox(&box, 0, 10, file("zero")));
    EXPECT_FALSE(QFileInfo::exists(file("zero.jpg")));
}

TEST_F(PictavoTest, LoadAndSaveOtherTypes)
{
    ASSERT_TRUE(pictavo.LoadFromPictureBox(&box));
    ASSERT_TRUE(pictavo.SaveFile(file("pic"), "png"));
    ASSERT_TRUE(pictavo.SaveFile(file("pic"), "BMP"));
    // The type is appended as spelled, so "BMP" gives pic.BMP, while the format is matched without
    // regard to case.
    EXPECT_EQ(QImageReader(file("pic.BMP")).format(), "bmp");
    EXPECT_FALSE(pictavo.SaveFile(file("pic"), "nosuchtype"));

    Pictavo other;
    other.setPassword(VQ_UTILIX_LOCK);
    // This object is unlocked, so the refusal comes from the missing image and not from the lock.
    EXPECT_FALSE(other.SaveFile(file("nothing"), "jpg")) << "no image loaded yet";
    EXPECT_FALSE(other.LoadFile(file("missing.png")));
    ASSERT_TRUE(other.LoadFile(file("pic.png")));
    ASSERT_TRUE(other.SaveFile(file("copy"), "jpg"));
    EXPECT_EQ(QImageReader(file("copy.jpg")).size(), QSize(64, 48));

    vq::PictureBox empty(QSize(10, 10));
    EXPECT_FALSE(other.LoadFromPictureBox(&empty)) << "a box without a picture";
    EXPECT_FALSE(other.LoadFromPictureBox(nullptr));
}

TEST_F(PictavoTest, LockedObjectDoesNothing)
{
    Pictavo locked;
    locked.setPassword(VQ_UTILIX_LOCK + 1); // ignored
    EXPECT_FALSE(locked.JPEGQuality(50));
    EXPECT_FALSE(locked.LoadFromPictureBox(&box));
    EXPECT_FALSE(locked.LoadFile(file("any.png")));
    EXPECT_FALSE(locked.SaveFile(file("locked"), "jpg"));
    EXPECT_FALSE(locked.ImageHQCreateFromPictureBox(&box, 10, 10, file("locked")));
    // The save and the resized copy above share this target, so one check covers both.
    EXPECT_FALSE(QFileInfo::exists(file("locked.jpg")));
}

} // namespace
