#pragma once
#include <QString>

namespace vqtest {
// The per-process sandbox folder that HOME and the XDG folders point into.
QString SandboxFolder();
// Writes `bytes` to `path` (creating folders); returns false on failure.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
} // namespace vqtest
