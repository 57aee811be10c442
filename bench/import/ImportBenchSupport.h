#pragma once
// The set-up both import benchmarks share: the common-functions object, the settings table
// and a PC-DMIS template (in the folder given) with the axis labels of the synthetic reports.

#include "ProgramState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QString>

#include <memory>

inline void ImportBenchTemplate(const QString& folder)
{
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    INISettingsDeclare();
    ProgramState& ps = gProgramState();
    ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
    ps.SettingsFolder[2] = folder;
    ps.SettingsName[2] = QStringLiteral("PC-DMIS");
    INISettingsLoad(2, true);
    INIValueSet(36, QStringLiteral("A,PA"), 1);
    INIValueSet(36, QStringLiteral("D,DF,PD"), 2);
    INIValueSet(36, QStringLiteral("X,Y,Z,L,W,H"), 3);
    INIValueSet(36, QStringLiteral("M,T,S"), 6);
    INIValueSet(36, QStringLiteral("TP"), 13);
    TMInitialize();
    DIMXClear(false);
}
