// The session-file reader takes any file. What it accepts it saves; the saved file opens again
// and saves to the very same bytes.
#include "FuzzCheck.h"

#include "DataMatrixGlobals.h"
#include "Pictavo.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Set once by programSetUp and kept for the whole run; inFolder dereferences it, so setup must
// come first.
QTemporaryDir* folder = nullptr;

QString inFolder(const char* name)
{
    return QDir(folder->path()).filePath(QLatin1String(name));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write counts as a failure too, so a truncated input is not tested.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The settings at their defaults, in a folder of the run's own; every question answered OK,
// errors kept quiet.
void programSetUp()
{
    folder = new QTemporaryDir();
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = folder->path();
    const char* extensions[] = {"VQF", "VQP", "VQT"};
    for (std::size_t k = 0; k < 3; ++k) {
        ps.SettingsFolder[k] = folder->path();
        ps.SettingsName[k] = QStringLiteral("Default");
        ps.SettingsExtension[k] = QLatin1String(extensions[k]);
    }
    // The table is emptied and declared before the loads below fill it.
    INISettingsTableClear();
    INISettingsDeclare();
    for (long kind = 0; kind <= 3; ++kind)
        INISettingsLoad(kind, true);
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    gPictavo = std::make_unique<Pictavo>();
    gPictavo->setPassword(VQ_UTILIX_LOCK);
    // The presenter answers in code instead of showing a box, so no input can leave the run
    // waiting for a user.
    MCMsgBoxPresenterSet({[] { return true; }, [](MsgBoxRequest&) { return static_cast<long>(arOK); }});
    vq::SetErrorSink([](long, const QString&, const QString&) {});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, because the application object must outlive this function and serve every later
    // input.
    static QCoreApplication app(*argc, *argv);
    programSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = inFolder("input.vqm");
    const QString saved = inFolder("saved.vqm");
    const QString again = inFolder("again.vqm");
    // The matrix, the specifications and the pending messages are global and outlive a call.
    // Clearing them keeps an input's result independent of the inputs before it, so a crash can be
    // reproduced from its own file.
    DIMXClear(false);
    DISXClear(false);
    gProgramState().PendingMessages.clear();
    if (!write(input, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;
    // Refusing a file is a valid outcome, so it ends the test without a failure.
    if (!DIMXOpen(input, false, false))
        return 0;
    // A file that opens empty has nothing to save.
    if (!DIMXSave(saved, false))
        return 0;
    // From here on a failure is a broken property, since the program wrote this file itself. No
    // clear comes in between, so the reopening also has to cope with the document still loaded.
    VQ_FUZZ_CHECK(DIMXOpen(saved, false, false));
    VQ_FUZZ_CHECK(DIMXSave(again, false));
    // The two saves are compared with each other, not with the input, which may hold the same
    // content in another form.
    VQ_FUZZ_CHECK(readAll(saved) == readAll(again));
    return 0;
}
