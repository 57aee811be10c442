// The flex grid at the sizes of the main window's grids: a fill through TextMatrix with a
// format on every tenth cell, then one paint of the area in view.
//   (a) 2,000 rows x 300 columns; (b) 10,000 rows x 600 columns (200 features x 5 axes x
//   500 samples give about that).
#include "FlexGridView.h"

#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_flexgrid";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends with it (Qt's own statics go first otherwise).
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The fill: sizes the grid, then every cell through TextMatrix and every tenth cell formatted
// the flex-grid way (Row, Col, then the cell colours), with redrawing off as the fills run.
void Fill(vq::FlexGrid& g, int rows, int cols)
{
    const std::vector<QString>& texts = vqbench::NumberTexts();
    const long backs[] = {0xFFFFFF, 0xC0C0FF, 0xC0FFC0, 0xFFDDDD};
    g.setRedraw(false);
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(2);
    g.setFixedCols(1);
    std::size_t k = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, ++k) {
            g.setTextMatrix(r, c, texts[k & 4095]);
            if (k % 10 == 0) {
                g.setRow(r);
                g.setCol(c);
                g.setCellBackColor(backs[(k / 10) & 3]);
                g.setCellForeColor((k / 10) & 4 ? 0x0000FF : 0);
            }
        }
    g.setRedraw(true);
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

void BM_FlexGridFill(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    vqbench::NumberTexts();
    double heapPerCell = 0, storePerCell = 0;
    for (auto _ : state) {
        const std::size_t before = HeapInUse();
        auto grid = std::make_unique<vq::FlexGrid>();
        Fill(*grid, rows, cols);
        state.PauseTiming();
        const double cells = double(rows) * cols;
        heapPerCell = double(HeapInUse() - before) / cells;
        storePerCell = double(grid->MemoryUsage()) / cells;
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["cells"] = double(rows) * cols;
    state.counters["heap_bytes_per_cell"] = heapPerCell;
    state.counters["store_bytes_per_cell"] = storePerCell;
}
BENCHMARK(BM_FlexGridFill)->Args({2000, 300})->Args({10000, 600})->Unit(benchmark::kMillisecond)->MinTime(1.0);

// One paint of a full-screen grid area (1600 x 1000 pixels) in the middle of the data.
void BM_FlexGridPaint(benchmark::State& state)
{
    App();
    const int rows = static_cast<int>(state.range(0));
    const int cols = static_cast<int>(state.range(1));
    vq::FlexGridView view;
    view.resize(1600, 1000);
    Fill(view.Grid(), rows, cols);
    view.show();
    QCoreApplication::processEvents();
    view.Grid().setTopRow(rows / 2);
    view.Grid().setLeftCol(cols / 2);
    view.Grid().setRow(rows / 2 + 3);
    view.Grid().setCol(cols / 2 + 2);
    QCoreApplication::processEvents();

    QImage target(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const QRect area(QPoint(0, 0), target.size());
    QElapsedTimer first;
    first.start();
    {
        QPainter p(&target);
        view.Paint(p, area);
    }
    const double firstMs = first.nsecsElapsed() / 1e6;
    for (auto _ : state) {
        QPainter p(&target);
        view.Paint(p, area);
    }
    state.counters["first_paint_ms"] = firstMs;
    state.counters["viewport_px"] = double(area.width()) * area.height();
}
BENCHMARK(BM_FlexGridPaint)->Args({2000, 300})->Args({10000, 600})->Unit(benchmark::kMillisecond);

} // namespace
