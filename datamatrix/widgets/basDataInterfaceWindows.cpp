#include "basDataInterfaceWindows.h"

#include "basDataInterfaceFile.h"
#include "frmLoadSave.h"

#include <QApplication>

void DIMXWindowsInstall()
{
    DIFileServices().LoadSaveDialog = [](const QString& folder, const QString& name, long formType, QString& file) {
        // A new dialog for each use, owned by the active window while it runs.
        frmLoadSave dialog(QApplication::activeWindow());
        if (!folder.isEmpty())
            dialog.setFolder(folder);
        dialog.setFile(name);
        dialog.setFormType(formType);
        const long result = dialog.ShowModal();
        file = dialog.File();
        return result;
    };
}
