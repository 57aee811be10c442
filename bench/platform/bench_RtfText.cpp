// The RTF reader on a 10 MB document of short groups, in Windows-1252 and in a double-byte
// code page (932): the bytes of every group are decoded when it closes, so the decoding of
// the double-byte page should cost about what the single-byte one does.
#include "RtfText.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

namespace {

QByteArray document(const char* codePage, const char* group)
{
    QByteArray out = QByteArray("{\\rtf1\\ansi\\ansicpg") + codePage + " ";
    const QByteArray g(group);
    while (out.size() < 10 * 1024 * 1024)
        out += g;
    return out + "}";
}

void rtfRead(benchmark::State& state, const char* codePage, const char* group)
{
    const QByteArray rtf = document(codePage, group);
    for (auto _ : state)
        benchmark::DoNotOptimize(vq::RtfToText(rtf));
    state.counters["MiB"] = rtf.size() / 1048576.0;
}

void BM_Rtf1252(benchmark::State& state)
{
    rtfRead(state, "1252", "{\\'e9t\\'e9}");
}
BENCHMARK(BM_Rtf1252)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Rtf932(benchmark::State& state)
{
    rtfRead(state, "932", "{\\'82\\'a0\\'82}");
}
BENCHMARK(BM_Rtf932)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
