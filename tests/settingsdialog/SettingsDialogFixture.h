#pragma once
// A program folder for the settings dialog's tests: the main settings file and one folder per
// named settings kind holding the files given, the store loaded from them.

#include "ProgramState.h"
#include "PathJoin.h"
#include "TestSupport.h"
#include "basSettings.h"
#include "basSettingsTable.h"

#include <QDir>
#include <QStringList>

#include <array>

namespace settingsfixture {

inline const std::array<const char*, 3> kFolders{"Form Designs", "Projects", "Templates"};
inline const std::array<const char*, 3> kExtensions{"VQF", "VQP", "VQT"};
inline const std::array<const char*, 3> kDefaults{"AIAG CFG-1003 4thEd - Portrait", "Default Project", "PC-DMIS"};

// Makes the folders and files (names without extension per kind) and loads every kind.
inline void Prepare(const QString& root, const std::array<QStringList, 3>& files)
{
    ProgramState& ps = gProgramState();
    ps.DataFolder = root;
    ps.MainSettingsFolder = root;
    ps.DefaultFilesFolder = vq::PathJoin(root, QStringLiteral("Default"));
    for (std::size_t k = 0; k < 3; ++k) {
        const QString folder = vq::PathJoin(root, QString::fromLatin1(kFolders[k]));
        QDir().mkpath(folder);
        ps.SettingsFolder[k] = folder;
        ps.SettingsDefaultFolder[k] = folder;
        ps.SettingsExtension[k] = QString::fromLatin1(kExtensions[k]);
        for (const QString& name : files[k])
            vqtest::WriteFile(vq::PathJoin(folder, name) + QLatin1Char('.') + ps.SettingsExtension[k],
                              "[Main]\r\nNote=" + name.toLatin1() + "\r\n");
        ps.SettingsName[k] = files[k].isEmpty() ? QString::fromLatin1(kDefaults[k]) : files[k].front();
    }
    INISettingsLoad(3, true);
    for (long k = 0; k < 3; ++k)
        INISettingsLoad(k, true);
}

} // namespace settingsfixture
