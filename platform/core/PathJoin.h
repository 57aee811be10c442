#pragma once
// Folder and name joined with exactly one "/" between them: trailing separators of the folder
// and leading ones of the name are dropped, the root folder stays "/", an empty folder gives
// the name alone. Utilix's PathBuild and the settings store both join through it.

#include <QString>

namespace vq {

QString PathJoin(const QString& folder, const QString& name);

} // namespace vq
