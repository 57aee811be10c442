// The data matrix at its intended size: 2,000 samples x 5,000 axes (500 features of 10 axes),
// 10 million measured values. Building it, walking every value once (through the identifier
// enumerations the callers use, and through the direct walk), clearing the statistic caches.
// Each benchmark reports the peak resident memory of the process (getrusage ru_maxrss).
#include "DataMatrixGlobals.h"
#include "basSettings.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include "BenchTexts.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 2000;
constexpr int kFeatures = 500;
constexpr int kAxesPerFeature = 10;

double PeakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0; // kilobytes on Linux
}

std::shared_ptr<clsDataMatrix> Build()
{
    static const bool declared = INISettingsDeclare(); // the match-ID parts are settings
    (void)declared;
    auto m = std::make_shared<clsDataMatrix>();
    std::vector<QString> ids;
    for (int s = 1; s <= kSamples; ++s) {
        ids.push_back(QStringLiteral("ID") + QString::number(s));
        m->SampleAdd(std::make_shared<clsSample>(), ids.back());
    }
    const auto& texts = vqbench::NumberTexts();
    std::size_t n = 0;
    for (int f = 0; f < kFeatures; ++f) {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, QStringLiteral("CIRCLE") + QString::number(f));
        feature->setFeatureInfo(1, 1);
        for (int a = 0; a < kAxesPerFeature; ++a) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, QStringLiteral("D") + QString::number(a));
            axis->setAxisInfo(3, "10.000");
            axis->setAxisInfo(4, "0.050");
            axis->setAxisInfo(5, "0.050");
            for (const QString& id : ids) {
                auto v = std::make_shared<clsActual>();
                v->setActualInfo(0, texts[n++ % texts.size()]);
                v->setActualInfo(5, 0);
                axis->ActualAdd(std::move(v), id, false);
            }
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        bool select = false;
        m->FeatureAdd(feature, false, true, false, select);
    }
    return m;
}

std::shared_ptr<clsDataMatrix>& Matrix()
{
    static std::shared_ptr<clsDataMatrix> m = Build();
    return m;
}

void BM_Build(benchmark::State& state)
{
    for (auto _ : state) {
        auto m = Build();
        benchmark::DoNotOptimize(m.get());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["values"] = double(kSamples) * kFeatures * kAxesPerFeature;
    state.counters["peak_MiB"] = PeakMiB();
}

// The callers' road: FeatureEnum, AxisEnum, ActualEnum, then each child by identifier, and
// the value read as a Variant (its text length summed; converting the text to a number is
// the caller's business and costs as much again through vq::ParseNumber).
void BM_WalkByEnumeration(benchmark::State& state)
{
    const auto& m = Matrix();
    for (auto _ : state) {
        double sum = 0;
        long count = 0;
        const vq::Variant features = m->FeatureEnum();
        for (const vq::Variant& fid : features.Array().Data()) {
            const auto feature = m->Feature(fid.ToString());
            const vq::Variant axes = feature->AxisEnum(false);
            for (const vq::Variant& aid : axes.Array().Data()) {
                const auto axis = feature->Axis(aid.ToString());
                const vq::Variant samples = axis->ActualEnum(false);
                for (const vq::Variant& sid : samples.Array().Data()) {
                    const vq::Variant v = axis->Actual(sid.ToString())->ActualInfo(0);
                    sum += v.IsString() ? double(v.ToString().size()) : 0.0;
                    ++count;
                }
            }
        }
        benchmark::DoNotOptimize(sum);
        state.counters["values"] = double(count);
    }
    state.counters["peak_MiB"] = PeakMiB();
}

// The same with the sorted enumeration the statistics use.
void BM_WalkSortedEnumeration(benchmark::State& state)
{
    const auto& m = Matrix();
    for (auto _ : state) {
        long count = 0;
        for (const QString& fid : m->FeatureKeys()) {
            const auto feature = m->Feature(fid);
            for (const QString& aid : feature->AxisKeys())
                count += feature->Axis(aid)->ActualEnum(true).Array().Count();
        }
        benchmark::DoNotOptimize(count);
    }
    state.counters["peak_MiB"] = PeakMiB();
}

// The direct walk: no identifier arrays, numbers read without building Variants.
void BM_WalkDirect(benchmark::State& state)
{
    const auto& m = Matrix();
    for (auto _ : state) {
        double sum = 0;
        for (const QString& fid : m->FeatureKeys()) {
            const auto feature = m->Feature(fid);
            for (const QString& aid : feature->AxisKeys()) {
                feature->Axis(aid)->ActualsForEach([&](const QString&, const std::shared_ptr<clsActual>& a) {
                    double d;
                    if (a->ActualInfoStored(0).TryNumber(&d))
                        sum += d;
                });
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["peak_MiB"] = PeakMiB();
}

// Fill and clear the caches of every value and axis (a settings change that steers statistics).
void BM_StatisticCachesFillAndClear(benchmark::State& state)
{
    const auto& m = Matrix();
    for (auto _ : state) {
        for (const QString& fid : m->FeatureKeys()) {
            const auto feature = m->Feature(fid);
            for (const QString& aid : feature->AxisKeys()) {
                const auto axis = feature->Axis(aid);
                axis->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& a) {
                    a->setLineStat(1, 0.0125);
                    a->setLineStat(3, 0.0);
                });
                for (long id = 10; id <= 39; ++id)
                    axis->setColumnStat(id, 1.0);
            }
        }
        for (const QString& fid : m->FeatureKeys()) {
            const auto feature = m->Feature(fid);
            for (const QString& aid : feature->AxisKeys()) {
                const auto axis = feature->Axis(aid);
                axis->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& a) { a->LineStatClear(); });
                axis->ColumnStatClear();
            }
        }
    }
    state.counters["peak_MiB"] = PeakMiB();
}

} // namespace

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WalkByEnumeration)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WalkSortedEnumeration)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_WalkDirect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StatisticCachesFillAndClear)->Unit(benchmark::kMillisecond)->Iterations(1);
