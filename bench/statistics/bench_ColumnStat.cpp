// Column statistics of a large matrix: every statistic of every axis, with cold caches (the
// working list rebuilt and every axis cache empty) and again warm (every result cached).
#include "basStatistics.h"

#include "ProgramState.h"
#include "clsActual.h"
#include "clsAxis.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// 5,000 axes of 2,000 samples make 10 million values; at five axes to a feature they belong to
// 1,000 features.
constexpr int kAxes = 5000;
constexpr int kSamples = 2000;
constexpr int kAxesPerFeature = 5;

// The 32 statistic numbers asked of each axis, so one pass makes 160,000 calls.
const long kIds[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                     27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 62, 63};

// Parallel lists: featureIDs[a] is the feature of axes[a], so both must grow together.
struct Matrix {
    std::vector<std::shared_ptr<clsAxis>> axes;
    std::vector<QString> featureIDs;
};

// Nominals 10..59, tolerances +0.05 / -0.03, values spread about the nominal as CMM reports
// write them (decimal texts with four places); a few out of tolerance.
const Matrix& matrix()
{
    // Built once, on the first call, and shared by both benchmarks; filling it is costly, so they
    // fetch it before their timed loops.
    static const Matrix m = [] {
        gProgramState().SubGroupSize = 5;
        Matrix built;
        std::uint32_t seed = 12345;
        // A fixed seed and unsigned wrap-around at 2^32 make the values the same in every run.
        auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
        built.axes.reserve(kAxes);
        for (int a = 0; a < kAxes; ++a) {
            auto axis = std::make_shared<clsAxis>();
            static const char* names[] = {"X", "Y", "Z", "D", "A"};
            axis->setAxisInfo(0, names[a % kAxesPerFeature]);
            axis->setAxisInfo(1, 1);
            const int nominal = 10 + a % 50;
            axis->setAxisInfo(3, QString::number(nominal));
            axis->setAxisInfo(4, "0.05");
            axis->setAxisInfo(5, "0.03");
            for (int s = 0; s < kSamples; ++s) {
                const int offset = static_cast<int>(next() % 900) - 400; // -0.0400 .. +0.0499
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, QString::number(nominal + offset / 10000.0, 'f', 4));
                axis->ActualAdd(actual, QStringLiteral("ID%1").arg(s + 1), false);
            }
            built.axes.push_back(std::move(axis));
            // Five axes in a row share a feature: axes 0 to 4 get "ID1", axes 5 to 9 get "ID2".
            built.featureIDs.push_back(QStringLiteral("ID%1").arg(a / kAxesPerFeature + 1));
        }
        return built;
    }();
    return m;
}

// One full pass, used cold and warm alike; the caches it leaves filled are what the two benchmarks
// differ in.
void allStatistics(const Matrix& m, benchmark::State& state)
{
    for (std::size_t a = 0; a < m.axes.size(); ++a)
        for (long id : kIds)
            benchmark::DoNotOptimize(STColumnStat(m.axes[a], id, m.featureIDs[a], true));
    // The counter holds the values in the matrix, not the number of calls. The flag multiplies it
    // by the iterations, so setting it again in each pass does no harm.
    state.counters["values"] = benchmark::Counter(double(kAxes) * kSamples, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ColumnStatCold(benchmark::State& state)
{
    const Matrix& m = matrix();
    for (auto _ : state) {
        // Clearing is kept out of the time. Both the cache of each axis and the shared working
        // data have to go, or later passes would find results of the pass before.
        state.PauseTiming();
        for (const auto& axis : m.axes)
            axis->ColumnStatClear();
        STColumnStatResetData();
        state.ResumeTiming();
        allStatistics(m, state);
    }
}

void BM_ColumnStatWarm(benchmark::State& state)
{
    const Matrix& m = matrix();
    allStatistics(m, state); // fill every cache once
    for (auto _ : state)
        allStatistics(m, state);
}

// At least two seconds of measuring for each benchmark, as one pass covers the whole matrix.
BENCHMARK(BM_ColumnStatCold)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ColumnStatWarm)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
