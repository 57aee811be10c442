// The report line engine and the builder on a 50 MB PC-DMIS text report: every line classified,
// every axis line built into the staged sample. The same file is counted by `wc -l` in the same
// run, so the import's rate stands beside the rate of the plainest line walk on this machine.
#include "DataMatrixGlobals.h"
#include "ImportBenchSupport.h"
#include "ProgramState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsAddRemoveFiles.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>

namespace {

// Compared with the length of the text in characters. The report is plain ASCII, so each character
// becomes one byte in the Latin-1 file and both sizes agree.
constexpr qsizetype kReportBytes = 50 * 1000 * 1000;

// Holds the report twice: the text in memory feeds the engine, while the file exists only for the
// line count. Reading from disk is therefore no part of the import time.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    QString text;
    double wcSeconds = 0;

    Fixture()
    {
        ImportBenchTemplate(dir.path());

        // The loop stops at the first block that reaches the limit. The extra 1,000 characters
        // hold the rest of that block and the closing line, so the text never has to be
        // reallocated.
        text.reserve(kReportBytes + 1000);
        text += QStringLiteral("PART NAME  : BRACKET-100\r\nOperator: J. Miller\r\n\r\n");
        for (long block = 1; text.size() < kReportBytes; ++block) {
            const QString n = QString::number(block);
            text += QStringLiteral("CIR") + n + QStringLiteral(" - CIRCLE\r\n");
            text += QStringLiteral("AX    NOMINAL     +TOL      -TOL      MEAS      DEV\r\n");
            // The last two digits of the block number become the final decimals, padded to keep
            // the column width: block 7 gives 10.007 and block 1234 gives 10.034.
            text += QStringLiteral("X       10.000    0.050     0.050   10.0") + n.right(2).rightJustified(2, u'0') +
                    QStringLiteral("      0.012\r\n");
            text += QStringLiteral("Y       20.000    0.050     0.050   19.970     -0.030\r\n");
            text += QStringLiteral("D        8.000    0.020     0.020    8.010      0.010\r\n\r\n");
        }
        text += QStringLiteral("End of Measurement\r\n");
        path = dir.filePath(QStringLiteral("report.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toLatin1());
        file.close();

        const auto start = std::chrono::steady_clock::now();
        // The quotes keep a path with spaces in one piece. The time taken includes starting the
        // shell and the command.
        const QByteArray command = "wc -l '" + QFile::encodeName(path) + "' > /dev/null";
        if (std::system(command.constData()) != 0)
            wcSeconds = -1;
        else
            wcSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_ClassifyAndBuild(benchmark::State& state)
{
    Fixture& f = fixture();
    long features = 0;
    for (auto _ : state) {
        // A new engine for each pass, so the staged sample starts empty and the feature count
        // belongs to one report. It is read before the engine goes out of scope.
        clsAddRemoveFiles engine;
        engine.setHeading(QStringLiteral("report.txt"));
        benchmark::DoNotOptimize(engine.AR_DSAdd(f.text));
        features = engine.StagedSample()->FeatureCount();
    }
    const double mb = f.text.size() / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * f.text.size());
    state.counters["features"] = static_cast<double>(features);
    state.counters["report_MB"] = mb;
    state.counters["wc_l_s"] = f.wcSeconds;
    state.counters["wc_l_MB_per_s"] = f.wcSeconds > 0 ? mb / f.wcSeconds : 0;
}
BENCHMARK(BM_ClassifyAndBuild)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
