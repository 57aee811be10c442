#pragma once
// One SPC chart of one characteristic (an axis of a feature of the data matrix), drawn onto a
// caller's surface. The object is short-lived: set the properties, call ChartDraw once, drop it.
//
// Chart units: 10000 wide, 10000 + the statistics box high, y upward; the plot spans 1500..8500
// on both axes, the statistics box (when shown) sits above 10000. Colours are &HBBGGRR.

#include "Variant.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class ChartSurface;
class ChartPictureSurface;
class clsAxis;
struct ChartFont;
namespace vq {
class PictureBox;
}

enum ChartType : long {
    CT_Combo = -1, // a document kind of the front end; never drawn by clsChart
    CT_Individuals = 0,
    CT_MovingRange = 1,
    CT_XBarR = 2,
    CT_RChart = 3,
    CT_XBarS = 4,
    CT_SChart = 5,
    CT_CumulativeSum = 6,
    CT_Median = 7,
    CT_Histogram = 8,
    CT_HistogramHorizontal = 9,
    CT_Scatter = 10,
    CT_Target = 11,
};

// Index of clsChart::ChartStat.
enum ChartStatId : long {
    CSI_Nominal = 0,
    CSI_USL = 1,
    CSI_LSL = 2,
    CSI_Mean = 3,
    CSI_Range = 4,
    CSI_Min = 5,
    CSI_Max = 6,
    CSI_UCL = 7,
    CSI_LCL = 8,
    CSI_AboveUCL = 9,
    CSI_BelowLCL = 10,
    CSI_CentroidXTitle = 11,
    CSI_CentroidX = 12,
    CSI_CentroidXDev = 13,
    CSI_CentroidYTitle = 14,
    CSI_CentroidY = 15,
    CSI_CentroidYDev = 16,
};

// A point (X1, Y1), or a bar or box spanning X1..X2 and Y1..Y2, in chart units. A Scatter
// point whose X or Y value is missing is not Valid.
struct ChartPointRecord {
    long X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    bool Valid = true;
};

class clsChart {
public:
    clsChart();
    ~clsChart();
    clsChart(const clsChart&) = delete;
    clsChart& operator=(const clsChart&) = delete;

    // ---- properties ---------------------------------------------------------------------
    // Ids of the measured values in chart order; anything but an array: the All Data grid's
    // sample columns are charted.
    void setActualsIDs(const vq::Variant& ids) { m_actualsIDs = ids; }
    void setAxisID(const QString& id) { m_axisID = id; }
    void setSpecAxisID(const QString& id) { m_specAxisID = id; }
    void setFeatID(const QString& id) { m_featID = id; }
    void setSpecFeatID(const QString& id) { m_specFeatID = id; }
    // 1 chart title, 2 X title, 3 Y title, 4 tick labels, 5 statistics box, 6 histogram curves,
    // 7 control-line labels, 8 statistics box without fill.
    void setChartInfoSH(int index, bool show);
    bool ChartInfoSH(int index) const;
    // For a printed or exported image: thicker lines, larger points.
    void setChartImagePrint(bool value) { m_imagePrint = value; }
    // Records hit-map entries while drawing; setting it clears the hit map.
    void setChartInfoMapCreate(bool value);
    void setChartTitle(const QString& title) { m_title = title; }
    void setChartType(long kind) { m_type = kind; }
    long ChartKind() const { return m_type; }
    void setControlLimitForceCal(bool value) { m_forceLimits = value; }
    void setControlBoxBC(long colour) { m_boxColour = colour; }
    void setControlBoxStats(int cell, long code);
    long ControlBoxStats(int cell) const;
    // 0 nominal, 1 USL, 2 LSL, 3 mean, 4 curve legend, 5 UCL, 6 LCL, 7 values in the labels.
    void setControlLineSH(int index, bool show);
    bool ControlLineSH(int index) const;
    // 0..3 computed (nominal, USL, LSL, mean); 5 and 6 a fixed UCL / LCL (Empty: computed).
    void setControlLineVL(int index, const vq::Variant& value);
    vq::Variant ControlLineVL(int index) const;
    void setCSChartIndividuals(bool value) { m_csIndividuals = value; }
    bool CSChartIndividuals() const { return m_csIndividuals; }
    void setDataPointHighlight(bool value) { m_pointHighlight = value; }
    // Stored doubled when ChartImagePrint is already set.
    void setDataPointSize(long size) { m_pointSize = m_imagePrint ? size * 2 : size; }
    // 0 Normal, 1 Exponential, 2 Gamma, 3 Rayleigh.
    void setDistributionCurveSH(int index, bool show);
    bool DistributionCurveSH(int index) const;
    void setLineWidth(long width) { m_lineWidth = width; }
    long LineWidth() const { return m_lineWidth; }
    // The drawing surface: a picture box (drawn through ChartPictureSurface) or any surface.
    void setPictureBox(vq::PictureBox* box);
    void setSurface(ChartSurface* surface);
    void setRoughDraw(bool value) { m_rough = value; }
    void setSubGroupSize(long size) { m_subGroupSize = size; }
    long SubGroupSize() const { return m_subGroupSize; }
    void setTSChartDrawCenroid(bool value) { m_drawCentroid = value; }
    bool TSChartDrawCenroid() const { return m_drawCentroid; }

    vq::Variant ChartStat(long id) const;

    // ---- methods --------------------------------------------------------------------------
    // Gathers, computes and draws; with chartPossibleOnly it only answers whether the chart
    // can be drawn.
    bool ChartDraw(bool chartPossibleOnly);
    // Gathers the values afresh and draws; true unless an error was trapped.
    bool ChartRedraw();
    // The numeric values charted (count = their number) and the ids asked for.
    vq::Variant ChartDataGet(long& count, vq::Variant& actualIDs) const;

private:
    using PointRecord = ChartPointRecord;
    struct LabelRecord {
        double Position = 0;
        QString Text;
        int Style = 0;
        int Palette = 0;
        QString Value;
    };

    // data and limits (clsChart.cpp)
    bool dataInitialize();
    bool chartDataSubGroups();
    bool chartDataSet();
    bool chartDataSetTS();
    bool chartOptionsSet();
    bool controlLineMeanSet();
    bool controlLimitsSet();
    bool controlLimitsCalculate(bool wantUCL, bool wantLCL);
    bool dataPointsMinOK() const;
    std::vector<double> seriesNumbers() const;
    bool isPair() const { return (m_type == CT_Scatter || m_type == CT_Target) && !m_profileMode; }
    // The kind the plain drawing steps treat the chart as (profile charts as Individuals).
    long drawKind() const { return m_profileMode ? long(CT_Individuals) : m_type; }

    // scale and points (clsChartScale.cpp)
    bool chartScaleSet();
    bool chartScaleSetMinMax();
    bool dataPointsGet();

    // drawing (clsChartDraw.cpp, clsChartLabels.cpp, clsChartBox.cpp)
    bool chartNameSet();
    bool drawPoints(const std::vector<PointRecord>& records, int width, int style, long colour, bool markers,
                    bool asCurve, bool skipEdge);
    void drawLine(double x1, double y1, double x2, double y2, int width, int style, long colour);
    void drawBox(double x1, double y1, double x2, double y2, int width, int style, long colour, bool filled);
    void drawText(double x, double y, const QString& text, const ChartFont& font, long colour);
    double drawFontSize(double divisor) const;
    double textSize(const QString& text, bool height, double size) const;
    void drawLabel(double x, double y, const QString& text, long colour, const QString& align, double factor);
    bool drawCLLines();
    void drawToleranceCircle();
    bool drawLabelsCL(std::vector<LabelRecord>& labels);
    bool drawAxisLines();
    // Histogram counts 0..maxBinCount + 1 along the top edge or the left axis.
    void drawCountTicks(bool alongTop);
    // The value scale low..low + span in 21 ticks along the bottom or the left axis.
    void drawValueTicks(bool alongX, double low, double span, bool downward);
    bool drawAxisLabelX();
    bool drawAxisLabelY();
    bool drawTitles();
    bool drawControlBox();
    QString controlBoxTextGet(int cell);
    bool drawTSCentroid();
    bool drawHSTCurves();
    double pointMarkerSize() const;

    // properties
    vq::Variant m_actualsIDs;
    QString m_axisID, m_specAxisID, m_featID, m_specFeatID;
    std::array<bool, 9> m_infoSH{};      // 1..8
    bool m_imagePrint = false;
    bool m_mapCreate = false;
    QString m_title;
    long m_type = CT_Individuals;
    bool m_forceLimits = false;
    long m_boxColour = 0;
    std::array<long, 9> m_boxStats{};
    std::array<bool, 8> m_lineSH{};
    std::array<vq::Variant, 7> m_lineVL;
    bool m_csIndividuals = false;
    bool m_pointHighlight = false;
    long m_pointSize = 0;
    std::array<bool, 4> m_curveSH{};
    long m_lineWidth = 1;
    ChartSurface* m_surface = nullptr;
    std::unique_ptr<ChartPictureSurface> m_ownSurface;
    bool m_rough = false;
    long m_subGroupSize = 0;
    bool m_drawCentroid = false;

    // data state
    std::shared_ptr<clsAxis> m_chartAxis;
    std::shared_ptr<clsAxis> m_pairAxes[2];
    std::vector<double> m_dataValues;
    long m_groupCount = 0;
    std::vector<vq::Variant> m_series;
    vq::Variant m_ucl, m_lcl;
    double m_sigma = 0;
    double m_dataMin = 0, m_dataMax = 0;
    bool m_initialised = false;
    bool m_profileMode = false;
    QString m_pairAxisIDs[2];
    std::vector<std::array<vq::Variant, 2>> m_pairValues;
    double m_pairNominals[2] = {0, 0};
    double m_pairTolerance = 0;
    QString m_axisTitles[3];
    std::array<vq::Variant, 17> m_centroidStats;

    // drawing state
    double m_boxHeight = 0;
    std::vector<PointRecord> m_points;
    double m_scaleMin = 0, m_scaleMax = 0, m_scaleSpan = 0;
    double m_xStep = 0, m_yScale = 0;
    double m_pairMin[2] = {0, 0}, m_pairMax[2] = {0, 0}, m_pairSpan[2] = {0, 0};
    std::vector<long> m_binCounts;
    long m_maxBinCount = 0;
    double m_binWidth = 0;
};
