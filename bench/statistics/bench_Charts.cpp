// Grid charts: 2,000 Individuals charts of 100 points each drawn into images the size of an
// All Data grid cell, as the grid draws them (rough drawing, centre and control lines, no box).
#include "DataMatrixGlobals.h"
#include "FontSubstitutions.h"
#include "PictureBox.h"
#include "ProgramState.h"
#include "basSettings.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsChart.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// One pass draws 2,000 charts of 100 points, so 200,000 points in all.
constexpr int kCharts = 2000;
constexpr int kPoints = 100;

// A grid cell of 1600 x 600 twips.
constexpr int kCellWidth = 107;
// At 15 twips to a pixel, 1600 twips round to 107 pixels and 600 twips are exactly 40.
constexpr int kCellHeight = 40;

// What a chart needs to find its data in gDataMatrix: one ID for each feature, and a single list
// of sample IDs shared by all of them.
struct Charts {
    std::vector<QString> featureIDs;
    vq::Variant sampleIDs;
};

// Painting text needs the GUI application and its fonts.
void guiApplication()
{
    // The application keeps referring to argc and argv, so they must not be locals of this call.
    static int argc = 1;
    static char name[] = "bench_statistics";
    static char* argv[] = {name, nullptr};
    // Made once and kept to the end of the process: the fonts outlive the benchmarks' statics.
    static QGuiApplication* app = nullptr;
    // The library may call a benchmark function several times while it settles the iteration
    // count, and a second application object is not allowed.
    if (app)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = new QGuiApplication(argc, argv);
    vq::FontSubstitutionsInstall();
}

// Builds the data matrix on the first call and keeps only the IDs; the features themselves stay in
// the global gDataMatrix, which must not be replaced while the charts are drawn.
const Charts& charts()
{
    static const Charts c = [] {
        INISettingsDeclare();
        ProgramState& ps = gProgramState();
        ps.SubGroupSize = 5;
        ps.DecimalFormat = "0.000";
        ps.DecimalPlaces = 3;
        gDataMatrix = std::make_shared<clsDataMatrix>();
        Charts built;
        std::vector<vq::Variant> ids;
        for (int s = 0; s < kPoints; ++s)
            ids.push_back(QStringLiteral("ID%1").arg(s + 1));
        built.sampleIDs = vq::VArray::FromList(ids);
        std::uint32_t seed = 12345;
        // The unsigned product wraps at 2^32, which is well defined, and the fixed seed gives the
        // same values in every run.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        for (int f = 0; f < kCharts; ++f) {
            auto feature = std::make_shared<clsFeature>();
            feature->setFeatureInfo(0, QStringLiteral("F%1").arg(f));
            feature->setFeatureInfo(1, 1);
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, "D");
            axis->setAxisInfo(3, "10");
            axis->setAxisInfo(4, "0.05");
            axis->setAxisInfo(5, "0.03");
            for (int s = 0; s < kPoints; ++s) {
                // The offset runs from -400 to 499. The first draw is 87628868, whose remainder by
                // 900 is 368, so the offset is -32 and the stored text is "9.9968".
                const int offset = static_cast<int>(next() % 900) - 400;
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, QString::number(10 + offset / 10000.0, 'f', 4));
                // Values are filed under the same IDs that go into sampleIDs, which is how a chart
                // matches them to its points.
                axis->ActualAdd(actual, ids[static_cast<std::size_t>(s)].ToString(), false);
            }
            feature->AxisAdd(axis, "AX1");
            bool select = false;
            // The ID that FeatureAdd returns is kept, since the drawing loop passes it to
            // setFeatID.
            built.featureIDs.push_back(gDataMatrix->FeatureAdd(feature, false, true, false, select));
        }
        return built;
    }();
    return c;
}

void BM_GridIndividualsCharts(benchmark::State& state)
{
    guiApplication();
    const Charts& c = charts();
    // One picture box serves all charts, so making the image is not part of the measured time.
    vq::PictureBox cell(QSize(kCellWidth, kCellHeight));
    long drawn = 0;
    for (auto _ : state) {
        for (const QString& featureID : c.featureIDs) {
            // A new chart object for each feature, so its construction and setup count in the time
            // as well as the drawing.
            clsChart chart;
            chart.setPictureBox(&cell);
            chart.setFeatID(featureID);
            chart.setAxisID("AX1");
            chart.setActualsIDs(c.sampleIDs);
            chart.setChartType(CT_Individuals);
            chart.setControlLineSH(3, true);
            chart.setControlLineSH(5, true);
            chart.setControlLineSH(6, true);
            chart.setRoughDraw(true);
            chart.setDataPointHighlight(true);
            chart.setDataPointSize(35);
            chart.setLineWidth(1);
            chart.setSubGroupSize(5);
            drawn += chart.ChartDraw(false) ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(drawn);
    state.counters["charts/s"] =
        benchmark::Counter(static_cast<double>(kCharts) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
    // Each pass must draw all 2,000 charts: after three passes anything but 6,000 marks the run as
    // failed, so a fast time cannot come from charts that were skipped.
    if (drawn != static_cast<long>(kCharts) * static_cast<long>(state.iterations()))
        state.SkipWithError("a chart was not drawn");
}
BENCHMARK(BM_GridIndividualsCharts)->Unit(benchmark::kMillisecond);

} // namespace
