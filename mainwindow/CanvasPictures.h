#pragma once
// Pictures of the report-page canvas: how a picture file is scaled into its picture box (keep
// its proportions, stretch, or a given size), what a box shows for a missing file, and the
// entries of the picture menu of a user image (copy, paste, browse, stretch, chart, clear).

#include "clsUtilixTypes.h"

#include <QSize>
#include <QString>

#include <vector>

namespace vq {
class PictureBox;
}

// The drawn size in twips of a picture of pictureTwips in a box of boxTwips: its proportions
// fitted into the box, else the given size, else (a given side below 10) the whole box.
QSize VQ_CNPictureTargetSize(QSize pictureTwips, QSize boxTwips, bool keepAspectRatio, long imageHeight,
                             long imageWidth);

// Point size of the "Image Not Found:" text in a box of that width.
int PictureMissingFontSize(double boxWidthTwips);

// Paints a picture file (or, with invertAspectRatio, the picture the box holds) scaled into the
// box at its top left. A missing file shows "Image Not Found:" and its name. False when the
// file is no picture this program can read.
bool VQ_CNPictureLoadImage(vq::PictureBox& box, const QString& picture, bool keepAspectRatio, long imageHeight,
                           long imageWidth, bool invertAspectRatio);

// What the picture menu of a user image looks at.
struct PictureMenuState {
    bool dataExists = false;          // the data matrix has samples
    bool boxHasPicture = false;
    bool linksChart = false;          // the image's slot holds a chart link
    bool slotEmpty = true;
    bool clipboardHasPicture = false; // a bitmap on the system clipboard
    bool chartClipboardHasChart = false; // the chart clipboard holds a feature and an axis
    bool chartClipboardFilled = false;
    bool stretched = false;           // FillStyle 1
};
std::vector<tpMNUStructureGroup> VQ_PicMenuItems(const PictureMenuState& state);

// Picture menu commands.
enum PictureMenuID : int {
    pmCopy = 2, pmPaste = 24, pmBrowse = 30, pmClear = 31, pmStretch = 37, pmSelectChart = 39, pmClearChartClipboard = 41
};
