#pragma once
// The command layer of the main window: every menu item and toolbar button ends here. The
// dispatchers turn an item's index or a button's key into its command; the commands of the
// session, import, specification, drawings, support mail and Form Designs menu are here, and
// those of the grids, reports and dialogs of other subsystems go through their services
// (MainCommandServices.h).

#include <QString>
#include <QVariantList>

class frmVelquor;

class MainCommands {
public:
    explicit MainCommands(frmVelquor& window);

    // The click of menu item `index` of menu `menu` (MainMenu).
    bool MenuClick(int menu, int index);
    bool VQ_MNUFile(int index);
    bool VQ_MNUEdit(int index);
    bool VQ_MNUView(int index);
    bool VQ_MNUSpecification(int index);
    bool VQ_MNUFormDesignsEvent(int index);
    bool VQ_MNUTools(int index);
    bool VQ_MNUData(int index);
    bool VQ_MNUHelpEvent(int index);
    bool VQ_TBAction(const QString& key);
    bool ButtonMenuClick(const QString& key);

    bool VQ_MNUNew();
    bool VQ_MNUOpen(const QString& path, bool merge);
    bool VQ_MNUSave(bool saveAs);
    bool VQ_MNUFileRecentlyUsed(const QString& strMXFile);
    bool VQ_MNUImport(bool editFileList, bool advanced);
    bool VQ_MNUNewData();
    bool VQ_MNUNewSpecification();
    bool VQ_MNUSpecLoad();
    bool VQ_MNUSpecDrawingLoad();
    bool VQ_MNUSpecDrawingClear(bool noAsk);
    bool VQ_PPAPWizardShow();
    bool VQ_MNUEmailSend(bool bolAttachErrorLog);
    bool VQ_MNUAbout();
    bool VQ_MNUFormDesignsFill();
    // Removes the sample of the All Data grid's current column (empty id) or the given one.
    bool VQ_MNUSampleRemove(const QString& sampleID);
    // The start-up wizard of the first activation and what its choice starts.
    bool StartupWizardRun();
    // The settings dialog at a page (-2 the first, 0 the form designs), then what its changes
    // need: the kinds whose file changed are reloaded, the grids refilled when asked for.
    bool VQ_SettingsShow(long page);

    // Reloads both grids (clearing a matrix first when asked), then the titles and status bar.
    bool GridLoad(bool clear, bool keepCell);
    // The drawing folder: the session file's folder, else the program's "Drw" folder.
    static QString DrawingFolder();

private:
    bool importThenWizard(bool advanced);
    // After the settings dialog restructured the data matrix: saved and opened again, or the
    // saved file opened again (unsaved data cleared); a failed save-as keeps the data.
    bool restructuredReload(bool keep);
    bool gridCommand(const QString& command, const QVariantList& args = {});
    bool exportReport(long mode, long option);
    int gridIndex() const;

    frmVelquor& m_window;
};
