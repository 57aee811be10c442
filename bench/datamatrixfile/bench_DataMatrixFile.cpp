// The session file at a working size: 500 samples x 2,000 axes (200 features of 10 axes),
// 1 million measured values. Saving it (build the text, encode, write beside and rename) and
// opening it (read, join records, build the private matrix, merge into the data matrix).
// Then one feature of 20,000 axes: opening that file against merging it onto itself, where
// every axis of the file meets its match (the merge should cost no more than about twice the
// open).
#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basDataInterfaceMerge.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace {

// BM_Open compares the sample count after each load with this same constant, so changing it
// changes both what is built and what is expected.
constexpr int kSamples = 500;
constexpr int kFeatures = 200;
constexpr int kAxesPerFeature = 10;

// Default settings in the folder, empty matrices.
void SettingsUse(const QString& folder)
{
    // This replaces process-wide state. Session and wideFile both come through here, and the later
    // call empties what the earlier one built.
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = folder;
    for (std::size_t k = 0; k < 3; ++k) {
        ps.SettingsFolder[k] = folder;
        ps.SettingsName[k] = QStringLiteral("Default");
    }
    ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
    // The load is told only a kind number, so the folders, names and extensions above have to be
    // in place before this loop.
    for (long kind = 0; kind <= 3; ++kind)
        INISettingsLoad(kind, true);
    DIMXClear(false);
    DISXClear(false);
}

// The folder is a member declared ahead of the path, so it exists before the constructor body uses
// it and stays on disk as long as the session. QTemporaryDir deletes it with its files when the
// static session is destroyed at exit.
struct Session {
    QTemporaryDir dir;
    QString path;

    Session()
    {
        SettingsUse(dir.path());
        // The samples arrive as an import brings them: staged one file at a time in a private
        // matrix that is merged into the data matrix at the end.
        auto matrix = std::make_shared<clsDataMatrix>();
        for (int s = 0; s < kSamples; ++s) {
            auto staged = std::make_shared<clsSampleNew>();
            // The same identifier goes to the staged sample and to each of its values below; that
            // is what ties a value to its sample.
            const QString id = DISMIDGetNext(false);
            staged->setSampleID(id);
            staged->Sample()->setFileInfo(1, QStringLiteral("run%1.txt").arg(s));
            staged->Sample()->setFileInfo(2, QStringLiteral("/data/results"));
            staged->Sample()->setReportInfo(1, QString::number(s + 1));
            for (int f = 0; f < kFeatures; ++f) {
                auto feature = std::make_shared<clsFeature>();
                // The feature and axis texts depend on f and a but not on s, so all 500 samples
                // describe the same 200 features and 2,000 axes. Only the values, the file name
                // and the report number differ.
                feature->setFeatureInfo(2, QStringLiteral("Feature %1").arg(f));
                feature->setFeatureInfo(11, QStringLiteral("CH%1").arg(f));
                for (int a = 0; a < kAxesPerFeature; ++a) {
                    auto axis = std::make_shared<clsAxis>();
                    axis->setAxisInfo(2, QStringLiteral("AX%1").arg(a));
                    axis->setAxisInfo(3, QString::number(10 + a, 'f', 3));
                    axis->setAxisInfo(4, QStringLiteral("0.050"));
                    axis->setAxisInfo(5, QStringLiteral("0.050"));
                    auto actual = std::make_shared<clsActual>();
                    // The value strays from 10 + a, the number in axis info 3, by -0.100 to
                    // +0.099, up to twice the 0.050 stored beside it. For s = 1, f = 0, a = 0 the
                    // remainder is 31, so the offset is -0.069 and the text is 9.9310.
                    actual->setActualInfo(0, QString::number(10 + a + ((s * 31 + f * 7 + a) % 200 - 100) / 1000.0, 'f', 4));
                    axis->ActualAdd(actual, id, false);
                    feature->AxisAdd(axis, feature->AxisIDGetNext());
                }
                staged->FeatureAdd(feature, staged->FeatureIDGetNext());
            }
            matrix->SampleNewAdd(staged, false);
        }
        bool noSelection = false;
        DIMXMerge(*gDataMatrix, *matrix, noSelection);
        DIDTMUpdateExists();
        // Only the name is fixed here. The file itself appears with the first save, in BM_Save or
        // at the start of BM_Open.
        path = QDir(dir.path()).filePath(QStringLiteral("bench.vqm"));
    }
};

// Built on the first call, which both benchmarks make ahead of their timed loop, so the building
// is not measured. They share one session and therefore one data matrix.
Session& session()
{
    static Session s;
    return s;
}

// Each iteration writes the whole matrix to the same path, so the second and third saves replace
// an existing file.
void BM_Save(benchmark::State& state)
{
    Session& s = session();
    for (auto _ : state)
        if (!DIMXSave(s.path, false))
            state.SkipWithError("save failed");
    state.counters["values"] = static_cast<double>(kSamples) * kFeatures * kAxesPerFeature;
    state.counters["MiB"] = QFileInfo(s.path).size() / 1048576.0;
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Open(benchmark::State& state)
{
    Session& s = session();
    // Covers a run in which BM_Save was filtered out: the matrix still holds the session's data at
    // this point, and saving it here stays outside the timing.
    if (!QFileInfo::exists(s.path))
        DIMXSave(s.path, false);
    for (auto _ : state) {
        // Reset so that each open starts from the same unchanged state, whatever the one before
        // left in the flag.
        gProgramState().DataChanged = false;
        // An open that reports success but leaves a number of samples other than 500 also counts
        // as a failure.
        if (!DIMXOpen(s.path, false, false) || gDataMatrix->SampleCount(false) != kSamples)
            state.SkipWithError("open failed");
    }
    state.counters["values"] = static_cast<double>(kSamples) * kFeatures * kAxesPerFeature;
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(3);

// All of these sit in one feature, against 10 per feature above. A linear search for each axis
// would need up to 20,000 x 20,000 = 400 million comparisons in a merge, so a poor lookup shows
// clearly in the time.
constexpr int kWideAxes = 20000;

// One sample of one feature with 20,000 axes, saved once.
const QString& wideFile()
{
    // Declared before the path because the lambda needs the folder, and static because the file
    // must outlast this call.
    static QTemporaryDir dir;
    static const QString path = [] {
        // From here on the 500-sample session is gone from the data matrix. BM_Save and BM_Open
        // are registered earlier and run earlier, so they have finished with it by then.
        SettingsUse(dir.path());
        auto staged = std::make_shared<clsSampleNew>();
        const QString id = DISMIDGetNext(false);
        staged->setSampleID(id);
        staged->Sample()->setFileInfo(1, QStringLiteral("wide.txt"));
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(2, QStringLiteral("Profile"));
        for (int a = 0; a < kWideAxes; ++a) {
            auto axis = std::make_shared<clsAxis>();
            // The labels P0 to P19999 are all different, so no two axes of the feature can be
            // confused by label when the file is merged onto itself.
            axis->setAxisInfo(2, QStringLiteral("P%1").arg(a));
            axis->setAxisInfo(3, QStringLiteral("0.000"));
            axis->setAxisInfo(4, QStringLiteral("0.050"));
            axis->setAxisInfo(5, QStringLiteral("0.050"));
            auto actual = std::make_shared<clsActual>();
            // Runs from -0.0500 at a = 0 to 0.0490 at a = 99 and then repeats.
            actual->setActualInfo(0, QString::number((a % 100 - 50) / 1000.0, 'f', 4));
            axis->ActualAdd(actual, id, false);
            feature->AxisAdd(axis, feature->AxisIDGetNext());
        }
        staged->FeatureAdd(feature, staged->FeatureIDGetNext());
        auto matrix = std::make_shared<clsDataMatrix>();
        matrix->SampleNewAdd(staged, false);
        bool noSelection = false;
        DIMXMerge(*gDataMatrix, *matrix, noSelection);
        DIDTMUpdateExists();
        const QString file = QDir(dir.path()).filePath(QStringLiteral("wide.vqm"));
        DIMXSave(file, false);
        return file;
    }();
    return path;
}

void BM_OpenWide(benchmark::State& state)
{
    // Fetched ahead of the loop, so building and saving the wide file on the first call is not
    // timed.
    const QString& file = wideFile();
    for (auto _ : state) {
        gProgramState().DataChanged = false;
        if (!DIMXOpen(file, false, false) || gDataMatrix->SampleCount(false) != 1)
            state.SkipWithError("open failed");
    }
    state.counters["axes"] = kWideAxes;
}
BENCHMARK(BM_OpenWide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MergeWideOntoItself(benchmark::State& state)
{
    const QString& file = wideFile();
    // The open session file is locked: the merge reads a copy of it.
    const QString copy = file.chopped(4) + QStringLiteral(" copy.vqm");
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run of this
    // function has to go first.
    QFile::remove(copy);
    QFile::copy(file, copy);
    for (auto _ : state) {
        // The plain open puts the matrix back to the file's contents outside the timing. Without
        // it the second iteration would merge onto the result of the first.
        state.PauseTiming();
        gProgramState().DataChanged = false;
        DIMXOpen(file, false, false);
        state.ResumeTiming();
        // The third argument makes this a merge instead of a plain open. If every axis finds its
        // match, the counts stay at one feature and 20,000 axes; unmatched ones would raise them.
        // The feature count is tested first, so the key lookup in this condition runs only when
        // there is a key.
        if (!DIMXOpen(copy, false, true) || gDataMatrix->FeatureCount() != 1 ||
            gDataMatrix->Feature(gDataMatrix->FeatureKeys().first())->AxisCount(false) != kWideAxes) {
            state.SkipWithError(QStringLiteral("merge failed: %1 samples, %2 features, %3 axes")
                                    .arg(gDataMatrix->SampleCount(false))
                                    .arg(gDataMatrix->FeatureCount())
                                    .arg(gDataMatrix->Feature(gDataMatrix->FeatureKeys().first())->AxisCount(false))
                                    .toStdString()
                                    .c_str());
            // SkipWithError does not leave a range-based loop by itself; the break ends the run at
            // the first failure.
            break;
        }
    }
    state.counters["axes"] = kWideAxes;
}
BENCHMARK(BM_MergeWideOntoItself)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
