// The progress bar: nothing without a Max, the percentage and the inverted bar, a value past
// Max keeping the drawing.
#include "WidgetTestSupport.h"

#include "Units.h"
#include "vqProgressBar.h"

namespace {

using ProgressBarTest = WidgetTest;

// The hosts' colours: back &HE0E0E0, bar &HDF937A. Where the bar covers the back it shows
// not (bar xor back) = &HC08C65; the percentage is white over the bar and dark over the track.
constexpr long kBack = 0xE0E0E0;
constexpr long kFore = 0xDF937A;
const QColor kBarOverBack = vq::ColorFromLong(0xC08C65);
const QColor kBackColour = vq::ColorFromLong(kBack);

struct Bar {
    Bar()
    {
        bar.setBackColor(kBack);
        bar.setForeColor(kFore);
        bar.resize(300, 20);
    }
    QColor at(int x, int y) const { return bar.Picture().pixelColor(x, y); }
    vqProgressBar bar;
};

TEST_F(ProgressBarTest, WithoutAMaxNothingIsDrawn)
{
    Bar b;
    const QImage before = b.bar.Picture();
    EXPECT_FALSE(b.bar.PB_PercentUpdate(5));
    b.bar.setValue(5);
    EXPECT_EQ(b.bar.Picture(), before);
    EXPECT_TRUE(b.bar.PercentText().isEmpty());
}

TEST_F(ProgressBarTest, TheBarCoversTheShareOfMaxAndTheTextGivesThePercentage)
{
    Bar b;
    b.bar.setMax(10);
    b.bar.setValue(10);
    const int w = b.bar.Picture().width();
    const int h = b.bar.Picture().height();
    ASSERT_EQ(w, 298) << "inside the single border";
    EXPECT_EQ(b.bar.PercentText(), "100%");
    EXPECT_EQ(b.at(0, 0), kBarOverBack);
    EXPECT_EQ(b.at(w - 1, h - 1), kBarOverBack);

    b.bar.setValue(0);
    EXPECT_EQ(b.bar.PercentText(), "0%");
    EXPECT_EQ(b.at(0, 0), kBackColour) << "no bar";
    bool text = false;
    for (int x = 0; x < w && !text; ++x)
        for (int y = 0; y < h && !text; ++y)
            text = b.at(x, y) != kBackColour;
    EXPECT_TRUE(text) << "the percentage is written";

    b.bar.setValue(5);
    EXPECT_EQ(b.bar.PercentText(), "50%");
    EXPECT_EQ(b.at(w / 4, 0), kBarOverBack);
    EXPECT_EQ(b.at(3 * w / 4, 0), kBackColour);
    // The text "50%" straddles the bar's end: white where the bar covers it, dark beyond.
    bool white = false, dark = false;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const QColor c = b.at(x, y);
            white = white || (x < w / 2 && qGray(c.rgb()) > 230);
            dark = dark || (x >= w / 2 && qGray(c.rgb()) < 64);
            EXPECT_FALSE(x >= w / 2 && c == vq::ColorFromLong(kFore)) << "no text in the bar colour on grey";
        }
    EXPECT_TRUE(white);
    EXPECT_TRUE(dark);
    vqtest::GrabSave(&b.bar, "vqProgressBar-50");
}

TEST_F(ProgressBarTest, AValuePastMaxKeepsThePreviousDrawing)
{
    Bar b;
    b.bar.setMax(10);
    b.bar.setValue(3);
    const QImage before = b.bar.Picture();
    EXPECT_TRUE(b.bar.PB_PercentUpdate(11));
    b.bar.setValue(11);
    EXPECT_EQ(b.bar.Picture(), before);
    EXPECT_EQ(b.bar.PercentText(), "30%");
}

TEST_F(ProgressBarTest, ALargerMaxForTheNextRunShowsTheRightShareAtOnce)
{
    Bar b;
    b.bar.setMax(5);
    b.bar.setValue(5);
    b.bar.setMax(200);
    b.bar.setValue(100);
    EXPECT_EQ(b.bar.PercentText(), "50%");
    EXPECT_EQ(b.at(b.bar.Picture().width() / 2 - 2, 0), kBarOverBack);
}

} // namespace
