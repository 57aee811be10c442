// Pictures and drawing on picture boxes, colours, the colour and font choosers, fonts.
#include "UtilixTestSupport.h"

#include "PictureBox.h"
#include "Units.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

using UtilixPictureTest = UtilixTest;

// Runs `act` on the modal dialog of type D once it is open.
template <typename D>
void withDialog(std::function<void(D&)> act)
{
    QTimer::singleShot(50, [act] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()))
            act(*dialog);
    });
}

// 40 x 20 pixels: left half red, right half blue.
QString writeTwoColourPicture(const QString& file)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(20, 0, 20, 20, Qt::blue);
    image.save(file, "PNG");
    return file;
}

TEST_F(UtilixPictureTest, ColourSplitsIntoRedGreenBlue)
{
    const struct {
        std::int32_t colour;
        bool ratio;
        double r, g, b;
    } cases[] = {
        {0x0080FF, false, 255, 128, 0},
        {0x0080FF, true, 0.99609375, 0.5, 0},
        {0x563412, false, 0x12, 0x34, 0x56},
        {0xFFFFFF, false, 255, 255, 255},
        {0, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const tpRGBColourGroup rgb = utx.colLongtoRGB(c.colour, c.ratio);
        EXPECT_DOUBLE_EQ(rgb.dblRed, c.r) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(rgb.dblGreen, c.g) << std::hex << c.colour;
        EXPECT_DOUBLE_EQ(rgb.dblBlue, c.b) << std::hex << c.colour;
    }
}

TEST_F(UtilixPictureTest, LoadStretchesUnlessToldNotTo)
{
    const QString file = writeTwoColourPicture(path("two.png"));
    vq::PictureBox box(QSize(80, 40));
    ASSERT_TRUE(utx.picLoad(&box, file));
    EXPECT_EQ(box.Picture().size(), QSize(40, 20));
    EXPECT_EQ(box.Image().pixelColor(70, 30), QColor(Qt::blue)) << "stretched over the whole box";
    EXPECT_EQ(box.Image().pixelColor(10, 30), QColor(Qt::red));

    ASSERT_TRUE(utx.picLoad(&box, file, true));
    EXPECT_EQ(box.Image().pixelColor(30, 10), QColor(Qt::blue));
    EXPECT_EQ(box.Image().pixelColor(70, 30), QColor(Qt::white)) << "drawn at its size";

    vq::PictureBox small(QSize(20, 10));
    ASSERT_TRUE(utx.picLoad(&small, file, true, true));
    EXPECT_EQ(small.Image().pixelColor(15, 5), QColor(Qt::blue)) << "a larger picture is shrunk to fit";

    ASSERT_TRUE(utx.picClear(&box));
    EXPECT_FALSE(box.HasPicture());
    EXPECT_EQ(box.Image().pixelColor(10, 10), QColor(Qt::white));
}

TEST_F(UtilixPictureTest, MissingOrInvalidPicturesFailSilently)
{
    vq::PictureBox box(QSize(10, 10));
    EXPECT_FALSE(utx.picLoad(&box, path("none.png")));
    ASSERT_TRUE(vqtest::WriteFile(path("text.png"), "not a picture"));
    EXPECT_FALSE(utx.picLoad(&box, path("text.png")));
    EXPECT_FALSE(QFile::exists(logPath));

    EXPECT_FALSE(utx.PicStretch(&box)) << "a box without a picture has nothing to stretch";
    EXPECT_EQ(logTexts(), QStringList{"Utilix: PicStretch: Invalid picture (481)"});
}

TEST_F(UtilixPictureTest, StretchPaintsAnotherBoxsPicture)
{
    vq::PictureBox source(QSize(40, 20)), target(QSize(8, 4));
    ASSERT_TRUE(utx.picLoad(&source, writeTwoColourPicture(path("two.png")), true));
    ASSERT_TRUE(utx.PicStretch(&target, &source));
    EXPECT_EQ(target.Image().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(target.Image().pixelColor(6, 2), QColor(Qt::blue));
    EXPECT_FALSE(target.HasPicture()) << "only painted, the picture stays the box's own";
}

TEST_F(UtilixPictureTest, GradientsRunFromTheStartColourToTheEnd)
{
    // Horizontal over 100 rows from (0,0,0) to (200,100,50): row y is (2y, y, y/2), halves to even.
    vq::PictureBox box(QSize(10, 100));
    EXPECT_TRUE(utx.imgGradient(&box, 0, 0, 0, 200, 100, 50).ToBool());
    EXPECT_EQ(box.Image().pixelColor(5, 0), QColor(0, 0, 0));
    EXPECT_EQ(box.Image().pixelColor(9, 50), QColor(100, 50, 25));
    EXPECT_EQ(box.Image().pixelColor(0, 99), QColor(198, 99, 50)); // 49.5 rounds to 50

    // Vertical over 10 columns from (100,100,100) to (0,200,100): column x is (100-10x, 100+10x, 100).
    EXPECT_TRUE(utx.imgGradient(&box, 100, 100, 100, 0, 200, 100, diVertical).ToBool());
    EXPECT_EQ(box.Image().pixelColor(3, 70), QColor(70, 130, 100));

    vq::PictureBox square(QSize(30, 30));
    for (const enDirectionValue d : {diSphere, diAngle})
        EXPECT_TRUE(utx.imgGradient(&square, 255, 0, 0, 0, 0, 255, d).ToBool()) << d;
    EXPECT_EQ(square.Image().pixelColor(0, 0), QColor(255, 0, 0)) << "the angle starts in the corner";

    EXPECT_TRUE(utx.imgGradient(&square, 0, 0, 0, 1, 1, 1, static_cast<enDirectionValue>(7)).IsEmpty());
    EXPECT_EQ(logTexts().size(), 1);
    EXPECT_TRUE(logTexts().value(0).endsWith("(0)"));
}

TEST_F(UtilixPictureTest, RotatedTextRisesFromItsPoint)
{
    vq::PictureBox box(QSize(200, 200));
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    std::int32_t x = static_cast<std::int32_t>(std::lround(vq::PixelsToTwipsX(100)));
    std::int32_t y = 1000; // in the box's twips: 0.0664 × 1000 = 66.4 → 66, × 0.95 = 62.7 → 63 pixels
    ASSERT_TRUE(utx.txtDrawRotated(&box, font, 90, "Rotated", x, y));
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 63);
    int above = 0, below = 0, left = 0;
    for (int py = 0; py < 200; ++py)
        for (int px = 0; px < 200; ++px)
            if (box.Image().pixelColor(px, py) != QColor(Qt::white)) {
                above += py < 63;
                below += py > 65;
                left += px < 98;
            }
    EXPECT_GT(above, 20) << "turned anticlockwise, the text runs upwards";
    EXPECT_EQ(below, 0);
    EXPECT_EQ(left, 0) << "its top edge lies on the point, so it extends to the right";
}

TEST_F(UtilixPictureTest, ColourChooserKeepsTheCustomColours)
{
    vq::Variant custom = list({0x0000FF, 0x00FF00}, 1);
    QColor initialShown;
    withDialog<QColorDialog>([&](QColorDialog& d) {
        initialShown = d.currentColor();
        QColorDialog::setCustomColor(1, QColor(1, 2, 3));
        d.setCurrentColor(QColor(0x12, 0x34, 0x56));
        d.accept();
    });
    EXPECT_EQ(utx.colGetColour(nullptr, 0x00FFFF, &custom), 0x563412);
    EXPECT_EQ(initialShown, QColor(255, 255, 0));
    EXPECT_EQ(custom.Array()(1).ToLong(), 0x0000FF);
    EXPECT_EQ(custom.Array()(2).ToLong(), 0x030201) << "handed back as the chooser left them";

    withDialog<QColorDialog>([](QColorDialog& d) {
        QColorDialog::setCustomColor(0, QColor(9, 9, 9));
        d.reject();
    });
    EXPECT_EQ(utx.colGetColour(nullptr, 0, &custom), -1);
    EXPECT_EQ(custom.Array()(1).ToLong(), 0x0000FF) << "cancel hands nothing back";

    std::vector<vq::Variant> seventeen(17, vq::Variant(0));
    vq::Variant tooMany = list(seventeen);
    EXPECT_EQ(utx.colGetColour(nullptr, 0, &tooMany), 0);
    EXPECT_EQ(logTexts().size(), 1);
}

TEST_F(UtilixPictureTest, FontChooserAndFonts)
{
    // A family with a bold face, so that the chooser can offer the bold choice.
    QString family;
    for (const QString& f : QFontDatabase::families())
        if (family.isEmpty() && QFontDatabase::styles(f).contains("Bold"))
            family = f;
    ASSERT_FALSE(family.isEmpty());
    QFont font(family, 10);
    withDialog<QFontDialog>([&](QFontDialog& d) {
        QFont chosen(family, 14);
        chosen.setBold(true);
        chosen.setUnderline(true);
        d.setCurrentFont(chosen);
        d.accept();
    });
    std::int32_t colour = 0x0000FF;
    ASSERT_TRUE(utx.FontSelect(&font, &colour));
    EXPECT_EQ(font.pointSizeF(), 14.0);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(colour, 0x0000FF);

    withDialog<QFontDialog>([](QFontDialog& d) { d.reject(); });
    const QFont before = font;
    EXPECT_FALSE(utx.FontSelect(&font));
    EXPECT_EQ(font, before);

    QFont target(family, 8);
    QFont source(family, 16);
    source.setItalic(true);
    source.setStrikeOut(true);
    source.setWeight(QFont::DemiBold);
    EXPECT_TRUE(utx.fnFontSet(target, source));
    EXPECT_EQ(target.pointSizeF(), 16.0);
    EXPECT_TRUE(target.italic() && target.strikeOut());
    EXPECT_EQ(target.weight(), QFont::DemiBold);

    EXPECT_TRUE(utx.FontExists(family));
    EXPECT_TRUE(utx.FontExists(family.toUpper()));
    EXPECT_FALSE(utx.FontExists("No Such Font 4711"));
    EXPECT_FALSE(utx.FontExists(""));
}

} // namespace
