/*
 * Takes a copy of what the program uses for the three settings kinds and writes it back on
 * request. Take fills one Kind per index from the program state and the value store, and Restore
 * walks the same indexes to undo the changes, then reloads each kind. Take has to run first, since
 * Restore would otherwise write the empty defaults.
 */
#include "SettingsTransaction.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SettingsFileKind.h"
#include "basSettings.h"

#include <QFileInfo>

void SettingsTransaction::Take()
{
    const ProgramState& ps = gProgramState();
    for (long k = 0; k < 3; ++k) {
        Kind& s = m_kinds[static_cast<std::size_t>(k)];
        s.name = ps.SettingsName[static_cast<std::size_t>(k)];
        s.folderInUse = ps.SettingsFolder[static_cast<std::size_t>(k)];
        s.folder = INIValueGet(2, k).ToString();
        s.folderEnabled = INIValueGet(3, k).ToDouble();
        s.sync = INIValueGet(7, k).ToDouble();
    }
    m_imagesFolder = ps.ImagesFolder;
    m_documentFormat = INIValueGet(107).ToString();
}

void SettingsTransaction::Restore(const std::array<SettingsFileKind*, 3>& kinds) const
{
    vq::TrapOk(QStringLiteral("frmSettings: ST_FormPeformAction"), [&] {
        ProgramState& ps = gProgramState();
        for (long k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(k);
            const Kind& s = m_kinds[i];
            // Kept before the next lines overwrite them, because the branch for a vanished file
            // needs the dialog's own choice.
            const QString dialogName = ps.SettingsName[i];
            const QString dialogFolder = ps.SettingsFolder[i];
            ps.SettingsName[i] = s.name;
            ps.SettingsFolder[i] = s.folderInUse;
            if (!QFileInfo::exists(INISettingsPath(k)) && kinds[i] && !kinds[i]->SelectedIsNone()) {
                // The file the program used is gone: the one the dialog made current stays.
                ps.SettingsFolder[i] = dialogFolder;
                // An empty tag means falling back to the name that was current when Restore began.
                ps.SettingsName[i] = kinds[i]->Tag().isEmpty() ? dialogName : kinds[i]->Tag();
                kinds[i]->StoreFolderSettings();
                ps.SettingsKindSaved[i] = true;
            } else {
                INIValueSet(2, s.folder, k);
                INIValueSet(3, s.folderEnabled, k);
                INIValueSet(7, s.sync, k);
            }
            // Runs after both branches, so setting 1 holds whichever name was kept before the kind
            // is loaded again.
            INIValueSet(1, ps.SettingsName[i], k);
            INISettingsLoad(k, true);
        }
        ps.ImagesFolder = m_imagesFolder;
        INIValueSet(107, m_documentFormat);
    });
}
