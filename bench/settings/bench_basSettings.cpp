// Load and save of each settings kind with every key present in its file.
#include "ProgramState.h"
#include "basSettings.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Settings files of all four kinds, each holding every one of its keys.
class SettingsFiles {
public:
    // Loads and then saves each kind once in a temporary folder, so that the timed loads find
    // their files. All kinds share that folder and the three named ones the name "Bench"; their
    // extensions keep them apart.
    SettingsFiles()
    {
        ProgramState& ps = gProgramState();
        ps.MainSettingsFolder = m_dir.path();
        const char* ext[] = {"VQF", "VQP", "VQT"};
        for (int k = 0; k < 3; ++k) {
            ps.SettingsFolder[k] = m_dir.path();
            ps.SettingsName[k] = QStringLiteral("Bench");
            ps.SettingsExtension[k] = QString::fromLatin1(ext[k]);
        }
        for (long kind = 0; kind <= 3; ++kind) {
            INISettingsLoad(kind, true);
            // The save stands before m_ok in the condition, so it runs even when an earlier kind
            // failed, and one failure keeps the flag false.
            m_ok = INISettingsSave(kind, true) && m_ok;
        }
    }
    bool ok() const { return m_ok && m_dir.isValid(); }

private:
    // Removed from disk with the object, so the files last as long as the static that files()
    // holds.
    QTemporaryDir m_dir;
    bool m_ok = true;
};

// The files are written on the first call, which each benchmark makes before its loop, so their
// creation is not timed.
const SettingsFiles& files()
{
    static SettingsFiles f;
    return f;
}

void BM_SettingsLoad(benchmark::State& state)
{
    if (!files().ok()) {
        state.SkipWithError("settings files could not be written");
        return;
    }
    const long kind = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(INISettingsLoad(kind, true));
}
// DenseRange(0, 3) registers one run for each kind, which the function reads back through
// state.range(0).
BENCHMARK(BM_SettingsLoad)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_SettingsSave(benchmark::State& state)
{
    if (!files().ok()) {
        state.SkipWithError("settings files could not be written");
        return;
    }
    const long kind = state.range(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(INISettingsSave(kind, true));
}
BENCHMARK(BM_SettingsSave)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// What start-up and shutdown do: every kind loaded, then every kind saved.
void BM_SettingsLoadSaveAll(benchmark::State& state)
{
    if (!files().ok()) {
        state.SkipWithError("settings files could not be written");
        return;
    }
    for (auto _ : state) {
        // All loads come before all saves, so one pass is four loads followed by four saves.
        for (long kind = 0; kind <= 3; ++kind)
            INISettingsLoad(kind, true);
        for (long kind = 0; kind <= 3; ++kind)
            INISettingsSave(kind, true);
    }
}
BENCHMARK(BM_SettingsLoadSaveAll)->Unit(benchmark::kMillisecond);

} // namespace
