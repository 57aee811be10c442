#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vqtest {

QString SandboxFolder() { return qEnvironmentVariable("VQ_TEST_SANDBOX"); }

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace vqtest
