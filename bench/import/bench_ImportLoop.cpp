// The per-file loop without a window: 200 PC-DMIS reports of 500 axes each read into the
// private matrix and merged into the data matrix. Reports per second, and the share of the
// loop's time spent outside reading and classifying the reports (loading files, staging,
// merging): the reading alone is timed on the same texts in the same run.
#include "DataMatrixGlobals.h"
#include "ImportBenchSupport.h"
#include "ProgramState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsAddRemoveFiles.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kReports = 200;
constexpr int kFeatures = 125; // of 4 axes: 500 axes a report

struct Reports {
    QTemporaryDir dir;
    QStringList files;
    QStringList texts;

    Reports()
    {
        ImportBenchTemplate(dir.path());
        for (int r = 1; r <= kReports; ++r) {
            QString text = QStringLiteral("PART NAME  : BRACKET-100\r\nSER NUMBER : %1\r\n\r\n").arg(r);
            for (int f = 1; f <= kFeatures; ++f) {
                const QString m = QString::number((r * 7 + f * 3) % 90 + 10);
                text += QStringLiteral("CIR%1 - CIRCLE\r\n").arg(f);
                text += QStringLiteral("AX    NOMINAL     +TOL      -TOL      MEAS      DEV\r\n");
                text += QStringLiteral("X     10.000      0.050     0.050     10.0%1    0.0%1\r\n").arg(m);
                text += QStringLiteral("Y     20.000      0.050     0.050     19.9%1    -0.0%1\r\n").arg(m);
                text += QStringLiteral("Z     0.000       0.050     0.050     0.0%1     0.0%1\r\n").arg(m);
                text += QStringLiteral("D     8.000       0.020     0.020     8.0%1     0.0%1\r\n\r\n").arg(m);
            }
            text += QStringLiteral("End of Measurement\r\n");
            files << dir.filePath(QStringLiteral("part %1.txt").arg(r));
            QFile file(files.back());
            file.open(QIODevice::WriteOnly);
            file.write(text.toLatin1());
            texts << text;
        }
    }
};

Reports& reports()
{
    static Reports r;
    return r;
}

void BM_ImportLoop(benchmark::State& state)
{
    Reports& r = reports();
    double loopSeconds = 0, readSeconds = 0;
    long features = 0;
    for (auto _ : state) {
        DISMIDGetNext(true);
        DIMXClear(false);
        QElapsedTimer timer;
        timer.start();
        clsAddRemoveFiles engine;
        engine.FileAddList = r.files;
        engine.Run();
        loopSeconds += timer.nsecsElapsed() / 1e9;
        features = gDataMatrix->FeatureCount();

        state.PauseTiming();
        timer.restart();
        for (const QString& text : r.texts) {
            clsAddRemoveFiles one;
            benchmark::DoNotOptimize(one.AR_DSAdd(text));
        }
        readSeconds += timer.nsecsElapsed() / 1e9;
        state.ResumeTiming();
    }
    state.counters["reports_per_s"] = kReports * state.iterations() / loopSeconds;
    state.counters["share_outside_reading"] = 1.0 - readSeconds / loopSeconds;
    state.counters["features"] = static_cast<double>(features);
}
BENCHMARK(BM_ImportLoop)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
