#include "basTemplate.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basSettings.h"

TemplateSettingsRecord& TemplateSettings()
{
    static TemplateSettingsRecord record;
    return record;
}

bool TMInitialize()
{
    return vq::TrapOk(QStringLiteral("basTemplate: TMInitialize"), [] {
        TemplateSettingsRecord record;
        record.Name = gProgramState().SettingsName[2];
        record.Type = INIValueGet(25).ToLong();
        TemplateSettings() = record;
    });
}
