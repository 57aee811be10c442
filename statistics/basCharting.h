#pragma once
// The charting front end: the one procedure through which every caller draws a chart, the
// per-kind option settings, chart names and titles, which selected axes can draw a kind, the
// chart link kept in a report image control, the hit map of the last chart drawn with the map
// switched on, and copying a chart to the clipboard.
//
// Chart link (text of an image slot of the data matrix, the data field of an "IM##" control):
//   "[CHI]" kind "~FT" feature match ID "~AX" axis match ID "~FT" spec. feature match ID "~AX"
//   spec. axis match ID
// Feature match IDs are the match ID followed directly by the occurrence; axis match IDs the
// match ID, "," and the occurrence; so a link survives a reload of the data.

#include "ServiceHooks.h"
#include "Variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class ChartSurface;
class clsChart;
struct ChartPointRecord;
namespace vq {
class PictureBox;
}

// One hit area of the drawn chart, in chart units.
struct ChartMapEntry {
    long Left = 0;
    long Right = 0;
    long Bottom = 0;
    long Top = 0;
    QString Title;
    QString Text;
};

// The main window's chart choice record (kind, feature, axis, specification feature and axis).
struct ChartSelection {
    long ChartType = -1;
    QString FeatID;
    QString AxisID;
    QString SpecFeatID;
    QString SpecAxisID;
};

// ---- services of the layers above --------------------------------------------------------
// Installed by the program's wiring. A hook left unset does the quiet thing noted beside it.
struct CHServiceHooks : vq::HookTable {
    // The sample keys of the All Data grid's sample columns (column id 9), in grid order, from
    // its first data column on. Unset: no values (a chart then needs ActualsIDs).
    vq::Hook<QStringList()> GridSampleKeys{*this, "GridSampleKeys"};
    // The first fixed-row title of the All Data grid column with this column id ("" when the
    // grid has none). Unset: "".
    vq::Hook<QString(long columnID)> GridColumnTitle{*this, "GridColumnTitle"};
    // Opens the grid selection dialog for a chart choice (VQ_MNUSelect(0, 1, 5)) with the record
    // as the main window's selection; true when the user changed kind, feature or axis, which
    // the record then holds. Unset: false.
    vq::Hook<bool(ChartSelection& selection)> ChartSelect{*this, "ChartSelect"};
    // Stores a data-field text on the designed image control shown by the picture box and in
    // the data matrix image slot (VQ_CNDataFieldSet). Unset: nothing is stored.
    vq::Hook<void(vq::PictureBox* control, const QString& text)> DataFieldSet{*this, "DataFieldSet"};
    // The data field of the layout control of this name (gControls). Unset: "".
    vq::Hook<QString(const QString& controlName)> ControlDataField{*this, "ControlDataField"};
};
CHServiceHooks& CHServices();

// The hooks, read with their unset defaults.
QStringList CHGridSampleKeys();
QString CHGridColumnTitle(long columnID);

// ---- drawing -----------------------------------------------------------------------------

// Draws one chart (or with chartPossibleOnly only tells whether it can be drawn). In imageMode
// (report image controls and documents) the control-line labels are on without values, the
// statistics box follows setting 294, and chartImagePrint asks for print line widths.
bool CHChartDraw(ChartSurface* surface, long chartType, const QString& featID, const QString& axisID,
                 bool chartPossibleOnly, const QString& title = QString(), bool hitMap = false,
                 const vq::Variant& actualIDs = vq::Variant(), bool imageMode = false, bool chartImagePrint = false,
                 const QString& specFeatID = QString(), const QString& specAxisID = QString());
bool CHChartDraw(vq::PictureBox* picture, long chartType, const QString& featID, const QString& axisID,
                 bool chartPossibleOnly, const QString& title = QString(), bool hitMap = false,
                 const vq::Variant& actualIDs = vq::Variant(), bool imageMode = false, bool chartImagePrint = false,
                 const QString& specFeatID = QString(), const QString& specAxisID = QString());

// Applies the per-kind settings 214-217 and 229 to a chart.
bool CHChartTypeSet(clsChart& chart, long chartType, const QString& featID, const QString& axisID);

// "Individuals" ... "Target", "[Combo]" for -1; shortForm gives the list names ("R Chart",
// "S Chart", "Histogram" for both histograms, "Combo"); "" for anything else.
QString CHChartNameGet(long chartType, bool shortForm);

// The chart's title from the characteristic, feature and axis names (allParts, else the parts
// switched on in setting 219), with setting 220 appended unless noSuffix; a chart of a
// specification axis is titled "Item " and its item number.
QString CHChartTitleGet(long chartType, const QString& featID, const QString& axisID, bool allParts, bool noSuffix,
                        const QString& specFeatID = QString(), const QString& specAxisID = QString());

// The selected axes that can draw the kind: with count < 0 only the first (firstFeat,
// firstAxis); else all of them appended to the two arrays and counted.
bool CHChartSelectionInfo(vq::PictureBox* picture, long chartType, QString& firstFeat, QString& firstAxis, long& count,
                          vq::VArray& featIDs, vq::VArray& axisIDs, const vq::Variant& actualIDs = vq::Variant());

// ---- chart links -------------------------------------------------------------------------

// The link text of a chart (match IDs looked up in the data and specification matrices).
QString CHChartLinkBuild(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                         const QString& specAxisID);
// Reads the link of image slot "IM##"; true when its data axis exists.
bool CHChartImageGetID(const QString& dataField, QString& featID, QString& axisID, long& chartType,
                       QString& specFeatID, QString& specAxisID);
// Links (select: through the chart choice; fromClipboard: the ids given) or loads a chart into
// an image control's picture box and draws it.
bool CHChartImageLoad(vq::PictureBox* picture, bool select, QString featID, QString axisID, long chartType,
                      const QString& dataField, bool chartImagePrint, bool fromClipboard, QString specFeatID,
                      QString specAxisID);

// ---- hit map -----------------------------------------------------------------------------

// Appends one entry: a data point (isPoint; textY gives the Y value of a Scatter point), a
// histogram bin (isBin) or a control-line label (X2 carries the label's width).
bool CHChartMapInfoAdd(const ChartPointRecord& area, const vq::Variant& text, long number, bool isPoint,
                       bool showValues, bool isBin, const vq::Variant& textY, long& pointSize);
std::vector<ChartMapEntry> CHChartMapInfo();
void CHChartMapInfoClear();

// ---- clipboard ---------------------------------------------------------------------------

// Puts the picture box's image on the clipboard as a bitmap.
bool CHChartCopy(vq::PictureBox* picture);
// True while the clipboard still holds the chart this program copied last.
bool CHChartClipboardOwned();
