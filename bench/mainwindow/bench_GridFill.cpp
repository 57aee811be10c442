// The All Data grid load of a large session: 200 features x 5 axes x 500 samples (about
// 10,000 rows by 590 columns, ~5.9 M cells) from the data matrix into the headless cell store
// (layout, counting pass, fill, statistic columns), then one paint of a screen of it.
// Reported: the load's time, the heap it added and the store's own bytes, the first paint.
#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "GridLayout.h"
#include "MainSettingsCache.h"
#include "ProgramState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basStatistics.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <malloc.h>

#include <memory>

namespace {

// QApplication keeps references to argc and argv, so they are static and outlive this call. The
// platform must be chosen before the object is constructed, which lets the benchmark run without a
// display. The application is created once and never deleted.
QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_mainwindow";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The total also includes the data matrix, Qt and everything else allocated, so only the
// difference between two readings says something about the grid.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// The settings at their defaults in a folder of their own, the statistics engine installed.
void Settings(const QString& folder)
{
    // The folders, names and extensions are filled in before the loads below, which receive only a
    // kind number.
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = folder;
    const char* extensions[] = {"VQF", "VQP", "VQT"};
    for (std::size_t k = 0; k < 3; ++k) {
        ps.SettingsFolder[k] = folder;
        ps.SettingsName[k] = "Default";
        ps.SettingsExtension[k] = extensions[k];
    }
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    INISettingsDeclare();
    for (long kind = 0; kind <= 3; ++kind)
        INISettingsLoad(kind, true);
    VQ_STReadWrite(false);
    STServicesInstall();
}

// Fills the data matrix directly, with identifiers given here instead of staged and merged. The
// texts ID1, ID2 and so on must be formed the same way for the samples and for their values, or
// the values would refer to samples that do not exist.
void Matrix(int features, int axes, int samples)
{
    // The benchmark runs once for each set of sizes in the same process; clearing keeps the small
    // session out of the large one.
    DIMXClear(false);
    for (int s = 1; s <= samples; ++s)
        gDataMatrix->SampleAdd(std::make_shared<clsSample>(), QStringLiteral("ID%1").arg(s));
    // Set by hand, because this road passes through neither the merge nor DIDTMUpdateExists.
    gProgramState().DataExists = true;
    for (int f = 0; f < features; ++f) {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, QStringLiteral("F%1").arg(f));
        feature->setFeatureInfo(1, 1);
        feature->setFeatureInfo(2, QStringLiteral("CIR%1 - CIRCLE").arg(f));
        // The integer division gives two neighbouring features the same text: 0 and 1 share
        // "Characteristic 0", so 200 features carry 100 different ones.
        feature->setFeatureInfo(11, QStringLiteral("Characteristic %1").arg(f / 2));
        for (int a = 0; a < axes; ++a) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(0, QStringLiteral("A%1").arg(a));
            axis->setAxisInfo(1, 1);
            axis->setAxisInfo(2, QStringLiteral("A%1").arg(a));
            axis->setAxisInfo(3, "25.000");
            axis->setAxisInfo(4, "0.050");
            axis->setAxisInfo(5, "0.050");
            axis->setAxisInfo(28, true);
            for (int s = 1; s <= samples; ++s) {
                auto actual = std::make_shared<clsActual>();
                // The values spread over 24.940 to 25.060 in a repeatable pattern. For s = 1, a =
                // 0, f = 0 the remainder of 7919 by 121 is 54, so the offset is -0.006 and the
                // text is 24.994.
                actual->setActualInfo(0, QString::number(25.0 + ((s * 7919 + a * 104729 + f) % 121 - 60) / 1000.0, 'f', 3));
                axis->ActualAdd(actual, QStringLiteral("ID%1").arg(s), false);
            }
            feature->AxisAdd(axis, QStringLiteral("A%1").arg(a));
        }
        bool select = false;
        gDataMatrix->FeatureAdd(feature, false, true, false, select);
    }
}

// The three ranges are features, axes per feature and samples, in that order. The application
// comes first because a widget cannot be created without one, and the settings and the matrix are
// ready before the timed loop begins.
void BM_AllDataGridLoad(benchmark::State& state)
{
    App();
    QTemporaryDir folder;
    Settings(folder.path());
    Matrix(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    vq::FlexGridView view;
    view.resize(1600, 1000);
    double heapMB = 0, storeMB = 0, firstPaintMs = 0, cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied before the first heap reading, so cells already in the grid are not part of the
        // baseline.
        view.Grid().setRows(0);
        view.Grid().setCols(0);
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        VQ_FGADGridLoad(view.Grid());
        // Redrawing is switched on within the timed stretch and before the paint below.
        view.Grid().setRedraw(true);
        state.PauseTiming();
        // Read before the image is created, so its pixels do not count as grid memory.
        heapMB = double(HeapInUse() - before) / 1e6;
        storeMB = double(view.Grid().MemoryUsage()) / 1e6;
        cells = double(view.Grid().Rows()) * view.Grid().Cols();
        // The image is allocated before the clock starts; the figure covers the painting alone.
        QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer paint;
        paint.start();
        {
            // The inner block destroys the painter, which ends the painting, before the elapsed
            // time is read.
            QPainter p(&target);
            view.Paint(p, QRect(QPoint(0, 0), target.size()));
        }
        firstPaintMs = paint.nsecsElapsed() / 1e6;
        state.ResumeTiming();
    }
    state.counters["cells"] = cells;
    state.counters["heap_MB"] = heapMB;
    state.counters["store_MB"] = storeMB;
    state.counters["first_paint_ms"] = firstPaintMs;
}
// The two sizes hold 20 x 5 x 50 = 5,000 and 200 x 5 x 500 = 500,000 values, a factor of 100, so
// the pair also shows how the load grows with the session.
BENCHMARK(BM_AllDataGridLoad)->Args({20, 5, 50})->Args({200, 5, 500})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
