// One report through the import's per-file loop: the first byte picks the software type (so
// every reader is fuzzed through the same road), the rest is the report file.
#include "DataMatrixGlobals.h"
#include "FuzzCheck.h"
#include "ProgramState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsAddRemoveFiles.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

struct Setup {
    QTemporaryDir dir;
    QString report;
    Setup()
    {
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        INISettingsDeclare();
        ProgramState& ps = gProgramState();
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        ps.SettingsFolder[2] = dir.path();
        ps.SettingsName[2] = QStringLiteral("Fuzz");
        INISettingsLoad(2, true);
        INIValueSet(36, QStringLiteral("A"), 1);
        INIValueSet(36, QStringLiteral("D"), 2);
        INIValueSet(36, QStringLiteral("X,Y,Z"), 3);
        INIValueSet(36, QStringLiteral("M"), 6);
        INIValueSet(36, QStringLiteral("TP"), 13);
        report = dir.filePath(QStringLiteral("report.txt"));
    }
    long type = -1;
};

Setup& setup()
{
    static Setup s;
    return s;
}

void importOne(const std::uint8_t* data, std::size_t size)
{
    Setup& fixed = setup();
    const long type = data[0] % 31;
    if (type != fixed.type) {
        INIValueSet(25, type);
        TMInitialize();
        fixed.type = type;
    }
    QFile file(fixed.report);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data) + 1, static_cast<qint64>(size - 1));
    file.close();
    clsAddRemoveFiles engine;
    engine.FileAddList = {fixed.report};
    DISMIDGetNext(true);
    DIMXClear(false);
    VQ_FUZZ_CHECK(engine.Run());
    // One file: merged (11), nothing merged with warnings (0), or an XML file refused as a whole (4).
    VQ_FUZZ_CHECK(engine.ActionReturnEvent == 0 || engine.ActionReturnEvent == 4 || engine.ActionReturnEvent == 11);
    VQ_FUZZ_CHECK(engine.ActionReturnEvent != 11 || gDataMatrix->SampleCount(false) >= 1);
}

} // namespace

// Every reader runs once before the fuzzing starts, so what they keep for the whole run is
// not taken for a leak of the first input that reaches them.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (std::uint8_t type = 0; type < 31; ++type) {
        const std::uint8_t input[] = {type, 'X', ' ', ' ', '1', '\r', '\n'};
        importOne(input, sizeof input);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0)
        importOne(data, size);
    return 0;
}
