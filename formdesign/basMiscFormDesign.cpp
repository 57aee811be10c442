#include "basMiscFormDesign.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basSettings.h"

bool MCDataFieldsDCInitialize()
{
    return TrapQuiet70(QStringLiteral("basMisc: MCDataFieldsDCInitialize"), [] {
        auto& fields = gProgramState().DCDataFields;
        fields.fill(DCDataField{});
        for (long i = 1; i <= 15; ++i) {
            const QString value = INIValueGet(124, i).ToString();
            const qsizetype comma = value.indexOf(QLatin1Char(','));
            fields[i].Title = comma < 0 ? value : value.left(comma);
            fields[i].Text = comma < 0 ? QString() : value.mid(comma + 1).replace(QLatin1Char('\t'), QStringLiteral("\r\n"));
        }
        return true;
    });
}
