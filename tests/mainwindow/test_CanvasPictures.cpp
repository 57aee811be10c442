// Pictures of the report-page canvas: the size a picture is drawn at, the text of a missing
// file, painting into the box, and which entries of the picture menu are offered.
#include "CanvasPictures.h"

#include "PictureBox.h"
#include "TestSupport.h"
#include "Units.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include <cmath>

namespace {

// Turns pixels measured in a box back into twips, rounded to whole ones, for comparison with sizes
// given in twips.
int twipsX(int pixels) { return static_cast<int>(std::lround(vq::PixelsToTwipsX(pixels))); }

TEST(CanvasPictureSize, ProportionsGivenSizesAndStretching)
{
    // The fixed height comes before the width, while QSize takes the width first: 720, 1440 gives
    // {1440, 720}. Kept proportions use the smaller of the two scales, so 300 x 150 in 3000 x 3000
    // grows by 10, not 20, to 3000 x 1500. In the last case a width of 9 makes the given height of
    // 720 count for nothing as well.
    struct Case {
        const char* what;
        QSize picture, box;
        bool keep;
        long height, width;
        QSize expected;
    } cases[] = {
        {"4:3 in a square, kept", {4000, 3000}, {1500, 1500}, true, 0, 0, {1500, 1125}},
        {"4:3 in a square, stretched", {4000, 3000}, {1500, 1500}, false, 0, 0, {1500, 1500}},
        {"tall in a square, kept", {3000, 6000}, {1500, 1500}, true, 0, 0, {750, 1500}},
        {"small picture grows to the box", {300, 150}, {3000, 3000}, true, 0, 0, {3000, 1500}},
        {"logo of a fixed size", {9000, 9000}, {4000, 2000}, false, 720, 1440, {1440, 720}},
        {"a given side below 10 stretches", {9000, 9000}, {4000, 2000}, false, 720, 9, {4000, 2000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VQ_CNPictureTargetSize(c.picture, c.box, c.keep, c.height, c.width), c.expected) << c.what;
}

TEST(CanvasPictureSize, MissingFileTextSizeFollowsTheBoxWidth)
{
    // The narrow boxes of 300 and 1500 both get 6 points and the wide ones of 4350 and 6000 both
    // get 14, so the size stops following the width at either end.
    for (const auto& [width, points] : {std::pair{1500.0, 6}, {300.0, 6}, {3000.0, 10}, {4350.0, 14}, {6000.0, 14}})
        EXPECT_EQ(PictureMissingFontSize(width), points) << width;
}

class CanvasPictureLoad : public ::testing::Test {
protected:
    void SetUp() override { folder = vqtest::TestFolder(); }
    // PNG keeps colours exactly, which the comparison with pure blue relies on. The check is an
    // EXPECT because an ASSERT cannot be used in a method that returns a value.
    QString picture(const QString& name, QSize size, QRgb colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder + "/" + name;
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    // Counts the blue pixels down the middle column, which gives the drawn height as long as the
    // picture reaches the middle of the box. The mask drops the alpha byte.
    static int colouredRows(const vq::PictureBox& box)
    {
        int rows = 0;
        for (int y = 0; y < box.HeightPixels(); ++y)
            rows += (box.Image().pixel(box.WidthPixels() / 2, y) & 0xFFFFFF) == 0x0000FF ? 1 : 0;
        return rows;
    }
    QString folder;
};

TEST_F(CanvasPictureLoad, KeptProportionsAreTopAlignedAndStretchingFillsTheBox)
{
    const QString path = picture("wide.png", {40, 30}, qRgb(0, 0, 255));
    vq::PictureBox box(QSize(100, 100));
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, path, true, 0, 0, false));
    EXPECT_TRUE(box.HasPicture());
    // 40 x 30 scaled to a width of 100 is 75 high; one row either way is left for rounding.
    EXPECT_NEAR(colouredRows(box), 75, 1);
    EXPECT_EQ(box.Image().pixel(50, 0) & 0xFFFFFF, 0x0000FFu);
    // Blue in the top row and white in the bottom one shows that the free space is all below the
    // picture, which is not centred.
    EXPECT_EQ(box.Image().pixel(50, 99) & 0xFFFFFF, 0xFFFFFFu);
    // Rescaling the picture the box holds, stretched now.
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, QString(), false, 0, 0, true));
    // The empty path together with the last argument true made the box reuse the picture it holds.
    // With false, an empty path clears the box, as the next test shows.
    EXPECT_EQ(colouredRows(box), 100);
    // A fixed size (a logo of 1440 x 720 twips) in the top left corner.
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, path, false, 720, 1440, false));
    // At 15 twips to the pixel, for example, 48 blue rows make 720. The width of 1440 is then 96
    // pixels, enough to cover the middle column that is counted.
    EXPECT_EQ(twipsX(colouredRows(box)), 720);
}

TEST_F(CanvasPictureLoad, MissingAndUnreadableFiles)
{
    vq::PictureBox box(QSize(100, 100));
    // A missing file counts as handled: the call returns true and writes a text into the box. A
    // file that exists but cannot be read as a picture returns false further down.
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, folder + "/gone.png", true, 0, 0, false));
    EXPECT_FALSE(box.HasPicture());
    bool text = false;
    // Looks for a single pixel that is not white in the top 40 rows, so the test does not depend
    // on the font or the exact wording.
    for (int y = 0; y < 40 && !text; ++y)
        for (int x = 0; x < 100 && !text; ++x)
            text = (box.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_TRUE(text) << "Image Not Found: and the name";
    ASSERT_TRUE(vqtest::WriteFile(folder + "/broken.jpg", "not a picture"));
    EXPECT_FALSE(VQ_CNPictureLoadImage(box, folder + "/broken.jpg", true, 0, 0, false));
    // An empty path clears the box.
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, picture("p.png", {10, 10}, qRgb(0, 0, 255)), false, 0, 0, false));
    ASSERT_TRUE(VQ_CNPictureLoadImage(box, QString(), false, 0, 0, false));
    EXPECT_FALSE(box.HasPicture());
    // The blue picture was in the box just before, so this shows that its pixels are gone and not
    // only the record of it.
    EXPECT_EQ(colouredRows(box), 0);
}

TEST(PictureMenu, EntriesAndWhenTheyAreOffered)
{
    const QStringList order = {"Copy", "Paste", "-", "Browse for Image...", "-", "Stretch Image to Fit", "-",
                               "Select Chart...", "Clear Chart Clipboard", "-", "Clear"};
    // Runs parallel to the list of texts above; separators have the ID 0.
    const std::vector<int> ids = {2, 24, 0, 30, 0, 37, 0, 39, 41, 0, 31};
    // Leaves out the separators, so the comparisons say nothing about whether those are disabled.
    auto enabled = [](const PictureMenuState& s) {
        QStringList out;
        for (const tpMNUStructureGroup& item : VQ_PicMenuItems(s))
            if (!item.bolDisabled && item.strText != "-")
                out << item.strText;
        return out;
    };
    PictureMenuState none;
    const auto items = VQ_PicMenuItems(none);
    // Fatal, because the loop below uses the same index in the two lists of eleven entries.
    ASSERT_EQ(items.size(), 11u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].strText, order[static_cast<int>(i)]);
        EXPECT_EQ(items[i].intID, ids[i]);
    }
    // Without samples only the stretch, and a paste of a chart held in the chart clipboard.
    EXPECT_EQ(enabled(none), QStringList({"Stretch Image to Fit"}));
    // A chart in the chart clipboard adds Paste alone. "Clear Chart Clipboard" stays disabled
    // although the clipboard is filled, as dataExists is not set.
    PictureMenuState chartHeld;
    chartHeld.chartClipboardHasChart = true;
    chartHeld.chartClipboardFilled = true;
    chartHeld.clipboardHasPicture = true;
    EXPECT_EQ(enabled(chartHeld), QStringList({"Paste", "Stretch Image to Fit"}));
    // Data without a picture or clipboard content: choosing an image or a chart is possible, but
    // there is nothing to copy, paste or clear.
    PictureMenuState empty;
    empty.dataExists = true;
    EXPECT_EQ(enabled(empty), QStringList({"Browse for Image...", "Stretch Image to Fit", "Select Chart..."}));
    PictureMenuState full = empty;
    full.boxHasPicture = true;
    full.clipboardHasPicture = true;
    full.chartClipboardFilled = true;
    full.stretched = true;
    EXPECT_EQ(enabled(full), QStringList({"Copy", "Paste", "Browse for Image...", "Stretch Image to Fit",
                                          "Select Chart...", "Clear Chart Clipboard", "Clear"}));
    // Index 5 is "Stretch Image to Fit", whose check mark follows the stretched flag.
    EXPECT_TRUE(VQ_PicMenuItems(full)[5].bolCheckBox);
    // Built from the state without a picture: a slot that is linked to a chart offers Copy and
    // Clear even though boxHasPicture was not set.
    PictureMenuState linked = empty;
    linked.linksChart = true;
    linked.slotEmpty = false;
    EXPECT_EQ(enabled(linked), QStringList({"Copy", "Browse for Image...", "Stretch Image to Fit", "Select Chart...",
                                            "Clear"}));
}

} // namespace
