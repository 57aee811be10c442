/*
 * Keeps the list of registered component libraries in an INI file through the PrivateProfile
 * calls. Registering finds the library's file from an address inside it and stores the absolute
 * path under the component's name; unregistering deletes that key and ignores the address.
 */
#include "ComponentList.h"

#include "PrivateProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dlfcn.h>

namespace vq {

namespace {
const QString kSection = QStringLiteral("Components");
}

QString ComponentListPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Velquor/Components.ini"));
}

int ComponentRegister(const QString& name, const void* anyAddressInLibrary, bool unregister)
{
    const QString list = ComponentListPath();
    if (unregister) {
        // Without a list there is nothing to remove, which counts as success.
        if (!QFileInfo::exists(list))
            return 0;
        return DeletePrivateProfileKey(kSection, name, list) ? 0 : 1;
    }
    Dl_info info{};
    if (!dladdr(anyAddressInLibrary, &info) || !info.dli_fname)
        return 1;
    const QString library = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(list).absolutePath()))
        return 1;
    return WritePrivateProfileString(kSection, name, library, list) ? 0 : 1;
}

QString ComponentRegisteredPath(const QString& name)
{
    return GetPrivateProfileString(kSection, name, QString(), ComponentListPath());
}

} // namespace vq
