// clsUtilix: registration of component libraries (FilDLLRegister).
//
// A registration entry is foreign code that may hang. A thread stuck in it could be neither
// stopped nor abandoned safely (its library could never be unloaded, and killing a thread
// leaves the process's locks and heap in an unknown state), so the library is loaded and its
// entry run in a child process, utxregister beside this library. The child is given 10000 ms;
// when it has not finished it is killed and reaped, so nothing of it keeps running.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <dlfcn.h>

namespace {

constexpr int kRegisterTimeoutMs = 10000;

// Exit codes of utxregister.
enum RegisterExit : int { exitOk = 0, exitEntryFailed = 1, exitLoadFailed = 2, exitNoEntry = 3 };

// The run time's numbers for a library that does not load and an entry point that is missing.
constexpr long errDllLoad = 48;
constexpr long errDllEntryPoint = 453;

QString registerHelper()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<const void*>(&registerHelper), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir().filePath(QStringLiteral("utxregister"));
}

} // namespace

bool clsUtilix::FilDLLRegister(const QString& strDLLFile, bool bolUnregister)
{
    return Member("FilDLLRegister", false, [&] {
        const QFileInfo library(strDLLFile);
        if (!library.isFile())
            return false;
        const QString helper = registerHelper();
        if (helper.isEmpty() || !QFileInfo(helper).isExecutable())
            vq::Raise(vq::errFileNotFound, QStringLiteral("The registration helper is missing: ") + helper);
        const char* entry = bolUnregister ? "DllUnregisterServer" : "DllRegisterServer";

        QProcess child;
        QStringList arguments{library.absoluteFilePath()};
        if (bolUnregister)
            arguments << QStringLiteral("/u");
        child.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        child.start(helper, arguments);
        if (!child.waitForStarted(kRegisterTimeoutMs))
            vq::Raise(vq::errFileNotFound, QStringLiteral("The registration helper did not start: ") + child.errorString());
        const int left = std::max(0, kRegisterTimeoutMs - static_cast<int>(clock.elapsed()));
        if (!child.waitForFinished(left)) {
            child.kill();
            child.waitForFinished(-1); // reaped: no process is left behind
            vq::Raise(vq::errInvalidCall, QStringLiteral("%1 of %2 did not finish within %3 ms")
                             .arg(QLatin1String(entry), library.fileName())
                             .arg(kRegisterTimeoutMs));
        }
        const QString message = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
        if (child.exitStatus() != QProcess::NormalExit)
            vq::Raise(vq::errInvalidCall, QStringLiteral("%1 of %2 ended abnormally").arg(QLatin1String(entry), library.fileName()));
        switch (child.exitCode()) {
        case exitOk: return true;
        case exitEntryFailed:
            vq::Raise(vq::errInvalidCall, QStringLiteral("%1 of %2 reported failure").arg(QLatin1String(entry), library.fileName()));
        case exitLoadFailed: vq::Raise(errDllLoad, QStringLiteral("Error in loading DLL: ") + message);
        case exitNoEntry:
            vq::Raise(errDllEntryPoint,
                      QStringLiteral("Can't find DLL entry point %1 in %2").arg(QLatin1String(entry), library.fileName()));
        default:
            vq::Raise(vq::errInvalidCall, QStringLiteral("The registration helper failed (%1): %2").arg(child.exitCode()).arg(message));
        }
    });
}
