/*
 * Turns menu items, toolbar keys and start-up wizard choices into session commands. The
 * dispatchers map an index or key to a method here or to a grid, report, dialog or import service,
 * and most finish by refreshing the menu and toolbar status. Session commands change the matrices
 * first and then call GridLoad, which rebuilds the grids and updates titles and counts. Shared
 * state lives in gProgramState and gSpecState: the change flags, the session file, the reload
 * requests, and SpecLoading, which is raised around a load to aim it at the specification.
 */
#include "MainCommands.h"

#include "DataMatrixGlobals.h"
#include "FormDesignsMenu.h"
#include "MainCommandServices.h"
#include "MainMenuTable.h"
#include "MainSettingsCache.h"
#include "MainStatusPanel.h"
#include "ProgramState.h"
#include "RecentFiles.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTime>

#include <algorithm>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

// These values go unchanged to the report service's Export: the mode says where the report goes,
// the option which variant is produced.
enum ExportMode : long { exExport = 0, exPrint = 1, exPreview = 2 };
enum ExportOption : long { eoNone = 0, eoQuick = 1, eoSummary = 2, eoPPAPVerification = 3 };

// Addresses of the maker's web site and update page (Help menu).
const QString kWebPage = QStringLiteral("https://www.kavenmoor.com/velquor");
const QString kUpdatePage = QStringLiteral("https://www.kavenmoor.com/velquor/update");

bool settingIsOne(long id) { return INIValueGet(id).ToDouble() == 1; }

// Drawing files of a session folder: "Drw" and two digits, any case, then the file's own name.
const QRegularExpression& drawingName()
{
    // "drw07_plan.pdf" matches and captures 07, while "Drw7_plan.pdf" does not, as two digits are
    // required. The numbering of new drawings and the deletion of old ones both depend on this
    // pattern.
    static const QRegularExpression re(QStringLiteral("^DRW(\\d\\d)"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

MainCommands::MainCommands(frmVelquor& window)
    : m_window(window)
{
}

// Tab 1 gives grid 1; any other tab, including those without a grid, falls back to grid 0.
int MainCommands::gridIndex() const { return m_window.SelectedTab() == 1 ? 1 : 0; }

bool MainCommands::gridCommand(const QString& command, const QVariantList& args)
{
    return MWGridServices().Command(command, args);
}

bool MainCommands::exportReport(long mode, long option) { return MWReportServices().Export(mode, option); }

// ---- dispatchers ----------------------------------------------------------------------------

bool MainCommands::MenuClick(int menu, int index)
{
    // Commands can still arrive while the program shuts down; they are refused before they touch
    // the session.
    if (gProgramState().Closing)
        return false;
    switch (menu) {
    case mmFile: return VQ_MNUFile(index);
    case mmEdit: return VQ_MNUEdit(index);
    case mmView: return VQ_MNUView(index);
    case mmSpecification: return VQ_MNUSpecification(index);
    case mmFormDesigns: return VQ_MNUFormDesignsEvent(index);
    case mmTools: return VQ_MNUTools(index);
    case mmData: return VQ_MNUData(index);
    case mmHelp: return VQ_MNUHelpEvent(index);
    default: return false;
    }
}

bool MainCommands::VQ_MNUFile(int index)
{
    return vq::TrapOk(label("mnuFile_Click"), [&] {
        MWGridServices().EditCheck();
        switch (index) {
        case 0: VQ_MNUNew(); break;
        case 1: VQ_MNUOpen(QString(), false); break;
        case 3: VQ_MNUSave(false); break;
        case 4: VQ_MNUSave(true); break;
        case 6: importThenWizard(false); break;
        case 7: importThenWizard(true); break;
        case 9: VQ_MNUNewData(); break;
        case 11: exportReport(exExport, eoNone); break;
        case 12: gridCommand(QStringLiteral("ExcelExport")); break;
        case 14: VQ_MNUOpen(QString(), true); break;
        case 16: exportReport(exPrint, eoNone); break;
        case 17: exportReport(exPrint, eoQuick); break;
        case 19:
            // Setting 278 picks the preview: 0 for the dimensional document, 1 for the PPAP one.
            // It must be stored before the export call. The toolbar's plain DocumentPreview does
            // not set it and so repeats the last choice.
            INIValueSet(278, 0.0);
            exportReport(exPreview, eoNone);
            break;
        case 20: exportReport(exPreview, eoSummary); break;
        case 21:
            INIValueSet(278, 1.0);
            exportReport(exPreview, eoNone);
            break;
        case 22: exportReport(exPreview, eoPPAPVerification); break;
        case 30:
            // Returns instead of breaking, so the status refresh below is not run on a window that
            // has just been told to close.
            m_window.close();
            return;
        default:
            // The path comes from the action's data, which VQ_MNUFileRecentlyUsed fills, because
            // the visible caption is formatted text and not a usable path.
            if (index >= kRecentFileFirst && index < kRecentFileFirst + kRecentFileCount)
                VQ_MNUOpen(m_window.MenuItem(mmFile, index)->data().toString(), false);
            break;
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUEdit(int index)
{
    return vq::TrapOk(label("mnuEdit_Click"), [&] {
        // The menu order differs from the grid's copy numbers, hence the table: item 4 sends 19,
        // item 6 sends 18 and item 9 sends 20.
        static const int copyKinds[] = {19, 17, 18, 15, 16, 20}; // items 4..9
        // Items 0 to 2 send text actions 1 to 3, the same numbers as the toolbar's Cut, Copy and
        // Paste. Action 4 carries a text argument, here the current date or time in the user's
        // locale format.
        if (index >= 0 && index <= 2)
            gridCommand(QStringLiteral("TextAction"), {index + 1});
        else if (index >= 4 && index <= 9)
            gridCommand(QStringLiteral("CopySpecial"), {copyKinds[index - 4]});
        else if (index == 11)
            gridCommand(QStringLiteral("TextAction"), {5});
        else if (index == 12)
            gridCommand(QStringLiteral("TextAction"), {6});
        else if (index == 14)
            gridCommand(QStringLiteral("TextAction"), {4, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)});
        else if (index == 15)
            gridCommand(QStringLiteral("TextAction"), {4, QLocale().toString(QTime::currentTime(), QLocale::LongFormat)});
        else if (index == 17) {
            MWGridServices().EditCheck();
            gridCommand(QStringLiteral("Find"));
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUView(int index)
{
    return vq::TrapOk(label("mnuView_Click"), [&] {
        MWGridServices().EditCheck();
        // Items 2 to 6 stand for tabs 0 to 4, so moving a menu item or a tab means changing the
        // offset.
        if (index == 0)
            m_window.Canvas().VQ_HFHideShow(false);
        else if (index >= 2 && index <= 6)
            m_window.SelectTab(index - 2);
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUSpecification(int index)
{
    return vq::TrapOk(label("mnuSpecification_Click"), [&] {
        MWGridServices().EditCheck();
        switch (index) {
        case 0: VQ_MNUSpecLoad(); break;
        case 2: VQ_MNUSpecDrawingLoad(); break;
        case 3: VQ_MNUSpecDrawingClear(false); break;
        case 5: VQ_PPAPWizardShow(); break;
        case 6: gridCommand(QStringLiteral("ItemCheck")); break;
        case 8:
            INIValueSet(278, 1.0);
            exportReport(exPreview, eoNone);
            break;
        case 9: exportReport(exPreview, eoPPAPVerification); break;
        case 11: VQ_MNUNewSpecification(); break;
        default: break;
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUTools(int index)
{
    return vq::TrapOk(label("mnuTools_Click"), [&] {
        MWGridServices().EditCheck();
        // The second argument is what to select: 1 rows, 2 columns, 3 line statistics. For rows
        // the third argument tells the kinds apart: 0 shown, 1 marked, 2 chart, 3 statistics, as
        // the toolbar keys ShowRow, MarkRow, ChartSelect and StatSelect use them.
        auto select = [&](int grid, int selection, int rowType) {
            gridCommand(QStringLiteral("Select"), {grid, selection, rowType});
        };
        switch (index) {
        case 0: MWDialogServices().ManualEntry(); break;
        case 2: select(0, 2, 0); break;
        case 3: select(1, 2, 0); break;
        case 5: select(0, 1, 0); break;
        case 6: select(0, 1, 1); break;
        case 8: select(0, 1, 2); break;
        case 9: select(0, 1, 3); break;
        case 11: select(0, 3, 0); break;
        case 12: gridCommand(QStringLiteral("GridJump")); break;
        case 14: MWReportServices().ExportCharts(); break;
        case 16: gridCommand(QStringLiteral("GRRMode")); break;
        case 17: MWReportServices().ExportGRR(); break;
        case 19: gridCommand(QStringLiteral("ItemCheck")); break;
        case 21: VQ_SettingsShow(-2); break;
        default: break;
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUData(int index)
{
    return vq::TrapOk(label("mnuData_Click"), [&] {
        MWGridServices().EditCheck();
        // Read once, before a command can switch the tab; only the commands that exist for both
        // grids receive it.
        const int grid = gridIndex();
        switch (index) {
        case 0: gridCommand(QStringLiteral("ControlFrameAdd"), {grid}); break;
        case 1: gridCommand(QStringLiteral("ControlFrameRemove"), {grid}); break;
        case 3: gridCommand(QStringLiteral("FeatureAdd")); break;
        case 4: gridCommand(QStringLiteral("FeatureRemove")); break;
        case 6: gridCommand(QStringLiteral("FeatureNote")); break;
        case 8: gridCommand(QStringLiteral("FileAdd"), {grid}); break;
        // An empty id means the sample under the All Data grid's current cell.
        case 9: VQ_MNUSampleRemove(QString()); break;
        case 11: gridCommand(QStringLiteral("FileMerge")); break;
        case 13: gridCommand(QStringLiteral("AxisEdit")); break;
        case 15: gridCommand(QStringLiteral("FileInfo")); break;
        case 16: VQ_MNUImport(true, false); break;
        case 18: gridCommand(QStringLiteral("FeatureInfo")); break;
        case 20: gridCommand(QStringLiteral("ChartPreview"), {grid}); break;
        case 22: gridCommand(QStringLiteral("Refresh")); break;
        default: break;
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_MNUHelpEvent(int index)
{
    return vq::TrapOk(label("mnuHelp_Click"), [&] {
        MWGridServices().EditCheck();
        switch (index) {
        case 0: MCHelpShow(1); break;
        case 1: MCHelpShow(2); break;
        case 2: MCHelpShow(3); break;
        case 4: VQ_MNUEmailSend(false); break;
        case 5: VQ_MNUEmailSend(true); break;
        case 7: Utilix().WebPageOpen(kWebPage); break;
        case 8: Utilix().WebPageOpen(kUpdatePage); break;
        case 10: MWDialogServices().VersionChange(false); break;
        case 12: VQ_MNUAbout(); break;
        default: break;
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_TBAction(const QString& key)
{
    if (gProgramState().Closing)
        return false;
    return vq::TrapOk(label("VQ_TBAction"), [&] {
        // The three text keys skip EditCheck, just as the same commands do in the Edit menu; the
        // other keys run it before they act.
        const bool textAction = key == QLatin1String("Cut") || key == QLatin1String("Copy") || key == QLatin1String("Paste");
        if (!textAction)
            MWGridServices().EditCheck();
        auto select = [&](int grid, int selection, int rowType) {
            gridCommand(QStringLiteral("Select"), {grid, selection, rowType});
        };
        if (key == QLatin1String("New")) VQ_MNUNew();
        else if (key == QLatin1String("Open")) VQ_MNUOpen(QString(), false);
        else if (key == QLatin1String("Save")) {
            m_window.Tabs()->setFocus(); // an open canvas text box commits first
            VQ_MNUSave(false);
        }
        else if (key == QLatin1String("OpenSpec")) VQ_MNUSpecLoad();
        else if (key == QLatin1String("DrwImageWizard")) VQ_MNUSpecDrawingLoad();
        else if (key == QLatin1String("PPAPWizard")) VQ_PPAPWizardShow();
        else if (key == QLatin1String("PPAPItemCheck")) gridCommand(QStringLiteral("ItemCheck"));
        else if (key == QLatin1String("PPAPVerification")) exportReport(exPreview, eoPPAPVerification);
        else if (key == QLatin1String("Import")) importThenWizard(settingIsOne(266));
        else if (key == QLatin1String("Export")) exportReport(exExport, eoNone);
        else if (key == QLatin1String("SummaryReport")) exportReport(exPreview, eoSummary);
        else if (key == QLatin1String("ExportExcel")) gridCommand(QStringLiteral("ExcelExport"));
        else if (key == QLatin1String("DocumentPreview")) exportReport(exPreview, eoNone);
        else if (key == QLatin1String("Print")) exportReport(exPrint, eoNone);
        else if (key == QLatin1String("QuickPrint")) exportReport(exPrint, eoQuick);
        else if (key == QLatin1String("Refresh")) gridCommand(QStringLiteral("Refresh"));
        else if (key == QLatin1String("Cut")) gridCommand(QStringLiteral("TextAction"), {1});
        else if (key == QLatin1String("Copy")) gridCommand(QStringLiteral("TextAction"), {2});
        else if (key == QLatin1String("Paste")) gridCommand(QStringLiteral("TextAction"), {3});
        else if (key == QLatin1String("Find")) gridCommand(QStringLiteral("Find"));
        else if (key == QLatin1String("ManualEntry")) MWDialogServices().ManualEntry();
        else if (key == QLatin1String("ShowColumn")) select(static_cast<int>(INIValueGet(303).ToDouble()), 2, 0);
        else if (key == QLatin1String("ShowRow")) select(0, 1, 0);
        else if (key == QLatin1String("MarkRow")) select(0, 1, 1);
        else if (key == QLatin1String("ChartSelect")) select(0, 1, 2);
        else if (key == QLatin1String("StatSelect")) select(0, 1, 3);
        else if (key == QLatin1String("LineStats")) select(0, 3, 0);
        else if (key == QLatin1String("GridJump")) gridCommand(QStringLiteral("GridJump"));
        else if (key == QLatin1String("ChartExport")) MWReportServices().ExportCharts();
        else if (key == QLatin1String("GRRMode")) gridCommand(QStringLiteral("GRRMode"));
        else if (key == QLatin1String("EditFileInfo")) gridCommand(QStringLiteral("FileInfo"));
        else if (key == QLatin1String("GRRExport")) MWReportServices().ExportGRR();
        else if (key == QLatin1String("EditFileList")) VQ_MNUImport(true, false);
        else if (key == QLatin1String("Settings")) VQ_SettingsShow(-2);
        else if (key == QLatin1String("Help")) MCHelpShow(1);
        // Events queued by the command are handled before the status is worked out, and again
        // afterwards so that the new button states show. Other handlers can therefore run here,
        // before this method has returned.
        QApplication::processEvents();
        m_window.VQ_MNUTBStatus();
        QApplication::processEvents();
    });
}

bool MainCommands::ButtonMenuClick(const QString& key)
{
    if (gProgramState().Closing)
        return false;
    return vq::TrapOk(label("tlbTB_ButtonMenuClick"), [&] {
        if (key == QLatin1String("NewData"))
            VQ_MNUNewData();
        else if (key == QLatin1String("NewSpecification"))
            VQ_MNUNewSpecification();
        else if (key == QLatin1String("DrwImageWizardAddImagePDF"))
            VQ_MNUSpecDrawingLoad();
        else if (key == QLatin1String("DrwImageWizardClearImages"))
            VQ_MNUSpecDrawingClear(false);
        else if (key == QLatin1String("DocumentPreviewDimensional") || key == QLatin1String("DocumentPreviewPPAP")) {
            INIValueSet(278, key == QLatin1String("DocumentPreviewPPAP") ? 1.0 : 0.0);
            exportReport(exPreview, eoNone);
        } else if (key == QLatin1String("ShowColumnAllData") || key == QLatin1String("ShowColumnPPAP")) {
            const int grid = key == QLatin1String("ShowColumnPPAP") ? 1 : 0;
            // The choice is remembered in setting 303, which the toolbar's ShowColumn key reads to
            // open the same grid's columns next time.
            INIValueSet(303, static_cast<double>(grid));
            gridCommand(QStringLiteral("Select"), {grid, 2, 0});
        }
    });
}

// ---- session commands ------------------------------------------------------------------------

bool MainCommands::GridLoad(bool clear, bool keepCell)
{
    return vq::Trap(label("GridLoad"), false, [&] {
        const bool loaded = MWGridServices().DataLoad(clear, keepCell);
        m_window.GridRefreshClear();
        DIDTMUpdateExists();
        m_window.VQ_FormTitleSet();
        m_window.VQ_TabTitleSet();
        m_window.StatusPanel().VQ_SBUpdate(false);
        return loaded;
    });
}

bool MainCommands::VQ_MNUNew()
{
    return vq::Trap(label("VQ_MNUNew"), false, [&] {
        ProgramState& ps = gProgramState();
        SpecState& spec = gSpecState();
        // With SpecLoading raised, GridLoad clears through DISXClear and rebuilds the PPAP grid
        // alone. The flag has to be lowered again straight after, since later loads read it too.
        auto clearSpec = [&] {
            spec.SpecLoading = true;
            const bool ok = GridLoad(true, false);
            spec.SpecLoading = false;
            return ok;
        };
        // Unsaved data goes first, and the specification is cleared only if that load succeeded.
        // SpecChanged is dropped in between, so the second clear starts without pending changes.
        // With no unsaved data the order is reversed: the specification first, then the data.
        if (ps.DataChanged) {
            if (GridLoad(true, false)) {
                ps.SpecChanged = false;
                clearSpec();
            }
        } else if (clearSpec()) {
            GridLoad(true, false);
        }
        VQ_MNUSpecDrawingClear(true);
        return true;
    });
}

bool MainCommands::VQ_MNUOpen(const QString& path, bool merge)
{
    return vq::Trap(label("VQ_MNUOpen"), false, [&] {
        // An empty path makes DIMXOpen browse for a file. If it opens nothing, the method still
        // returns true and the grids stay as they are.
        if (!DIMXOpen(path, path.isEmpty(), merge))
            return true;
        ProgramState& ps = gProgramState();
        if (QFileInfo(ps.SessionFile).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0) {
            GridLoad(false, merge);
            // The list entry has to be written before SessionFile is emptied on the next line, or
            // the path would be lost.
            VQ_MNUFileRecentlyUsed(ps.SessionFile);
            ps.SessionFile.clear(); // an XML source never becomes the session file
            DIServices().DataFileUpdate();
            m_window.VQ_FormTitleSet();
            return true;
        }
        m_window.VQ_FormTitleSet();
        // A merge adds to what the user is looking at, so it also serves as keepCell; a plain open
        // starts at the first cell.
        GridLoad(false, merge);
        if (!merge)
            VQ_MNUFileRecentlyUsed(ps.SessionFile);
        return true;
    });
}

bool MainCommands::VQ_MNUSave(bool saveAs)
{
    return vq::Trap(label("VQ_MNUSave"), false, [&] {
        // A save-as can change SessionFile, so the title and the recent list below read it again
        // after the save. restructuredReload relies on the false returned here to keep unsaved
        // data.
        if (!DIMXSave(gProgramState().SessionFile, saveAs))
            return false;
        m_window.VQ_FormTitleSet();
        VQ_MNUFileRecentlyUsed(gProgramState().SessionFile);
        return true;
    });
}

// Moves the given file into the stored list and then refills the menu. With an empty path nothing
// is stored and only the menu is refreshed.
bool MainCommands::VQ_MNUFileRecentlyUsed(const QString& strMXFile)
{
    return vq::TrapOk(label("VQ_MNUFileRecentlyUsed"), [&] {
        QStringList files = RecentFilesRead();
        if (!strMXFile.isEmpty()) {
            files = RecentFilesPush(files, strMXFile);
            RecentFilesWrite(files);
        }
        bool any = false;
        // All slots are rewritten on each call: with three stored files, slots 0 to 2 show and the
        // rest are blanked and hidden. The data holds the full path that VQ_MNUFile opens later.
        for (int i = 0; i < kRecentFileCount; ++i) {
            QAction* item = m_window.MenuItem(mmFile, kRecentFileFirst + i);
            const QString path = i < files.size() ? files[i] : QString();
            item->setText(RecentFileCaption(i, path));
            item->setData(path);
            item->setVisible(!path.isEmpty());
            any = any || !path.isEmpty();
        }
        if (any)
            m_window.MenuItem(mmFile, kRecentFileSeparator)->setVisible(true);
    });
}

bool MainCommands::importThenWizard(bool advanced)
{
    // Has to be read before the import, which can itself set DataExists. The wizard opens after
    // the first data of a session, with a specification present and setting 304 on, and not after
    // later additions.
    const bool dataBefore = gProgramState().DataExists;
    const bool imported = VQ_MNUImport(false, advanced);
    if (imported && !dataBefore && gProgramState().SpecExists && settingIsOne(304))
        VQ_PPAPWizardShow();
    return imported;
}

// False means that closing was under way or no file list was accepted. True is also returned when
// the grid load after it did not complete, but then neither change flag is set.
bool MainCommands::VQ_MNUImport(bool editFileList, bool advanced)
{
    return vq::Trap(label("VQ_MNUImport"), false, [&] {
        ProgramState& ps = gProgramState();
        if (ps.Closing)
            return false;
        if (!MWImportServices().BrowseAddFiles(editFileList, advanced))
            return false;
        // The current cell is kept only if data is already present, as an empty grid has no
        // position worth keeping.
        if (!GridLoad(false, ps.DataExists))
            return true;
        if (ps.DataExists)
            ps.DataChanged = true;
        if (ps.SpecExists)
            ps.SpecChanged = true;
        return true;
    });
}

bool MainCommands::VQ_MNUNewData()
{
    return vq::Trap(label("VQ_MNUNewData"), false, [&] {
        ProgramState& ps = gProgramState();
        const bool dataBefore = ps.DataExists;
        GridLoad(true, false);
        if (dataBefore && ps.SpecExists)
            ps.SpecChanged = true;
        return true;
    });
}

// The counterpart of VQ_MNUNewData: raising SpecLoading turns the same GridLoad call into a clear
// of the specification that leaves the All Data grid alone.
bool MainCommands::VQ_MNUNewSpecification()
{
    return vq::Trap(label("VQ_MNUNewSpecification"), false, [&] {
        ProgramState& ps = gProgramState();
        // Taken before the clear, because afterwards the flag no longer tells whether there was a
        // specification.
        const bool specBefore = ps.SpecExists;
        gSpecState().SpecLoading = true;
        GridLoad(true, false);
        gSpecState().SpecLoading = false;
        if (specBefore && ps.DataExists)
            ps.DataChanged = true;
        return true;
    });
}

bool MainCommands::VQ_MNUSpecLoad()
{
    return vq::Trap(label("VQ_MNUSpecLoad"), false, [&] {
        gSpecState().SpecLoading = true;
        const bool imported = VQ_MNUImport(false, false);
        // Lowered before the questions below, so that an import of results from here on rebuilds
        // both grids and not just the PPAP one.
        gSpecState().SpecLoading = false;
        if (!imported)
            return true;
        // A question with "Always Inform": clearing the tick stores 0 in its setting.
        auto ask = [&](long setting, const QString& title, const QString& text) {
            bool inform = true;
            const long answer = MCMsgBox(title, text, mbYesNo, &m_window, false, true, &inform);
            if (!inform)
                INIValueSet(setting, 0.0);
            return answer == arYes;
        };
        // The setting is tested before ask runs, so a question that was switched off is not shown,
        // and its action is skipped as if the answer were No.
        if (settingIsOne(308) && ask(308, QStringLiteral("Add Drawing Image"), QStringLiteral("Do you wish to add a drawing image or PDF.")))
            VQ_MNUSpecDrawingLoad();
        // A reference, not a copy: the wizard test further down sees the DataExists value left by
        // the import of results just before it.
        const ProgramState& ps = gProgramState();
        if (!ps.DataExists && settingIsOne(309) && ask(309, QStringLiteral("Add Results"), QStringLiteral("Do you wish to add CMM results.")))
            VQ_MNUImport(false, false);
        if (ps.DataExists && settingIsOne(304))
            VQ_PPAPWizardShow();
        return true;
    });
}

// A saved session keeps its drawings beside the session file, an unsaved one in the program's
// drawing folder. Loading and clearing both ask here, so they work on the same place.
QString MainCommands::DrawingFolder()
{
    const ProgramState& ps = gProgramState();
    return ps.SessionFile.isEmpty() ? ps.DrawingFolder : Utilix().FilFolder(ps.SessionFile);
}

bool MainCommands::VQ_MNUSpecDrawingLoad()
{
    return vq::Trap(label("VQ_MNUSpecDrawingLoad"), false, [&] {
        QStringList chosen;
        if (MCBrowseFile(QString(), true, &m_window, QStringLiteral("Select Drawing Image"), true, &chosen).isEmpty())
            return false;
        const QString folder = DrawingFolder();
        // Finds the highest number in use, so gaps are not filled: with Drw01 and Drw04 present,
        // the next drawing becomes Drw05.
        int number = 0;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            const QRegularExpressionMatch m = drawingName().match(name);
            if (m.hasMatch())
                number = std::max(number, m.captured(1).toInt());
        }
        for (const QString& file : chosen) {
            // PDFs bypass the image check. An unsupported image is skipped and the remaining files
            // are still copied.
            const bool pdf = QFileInfo(file).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
            if (!pdf && !MCImageSupported(file, true, &m_window))
                continue;
            // For number 4 and "plan.png" this gives "Drw05_plan.png". The file name is appended
            // after arg has run, so a percent sign in it is not taken for a placeholder.
            const QString target = QStringLiteral("Drw%1_").arg(number + 1, 2, 10, QLatin1Char('0')) + QFileInfo(file).fileName();
            // The number advances only after a successful copy, so a failed file leaves no gap and
            // its number goes to the next one.
            if (Utilix().FilCopy(file, Utilix().PathBuild(folder, target)))
                ++number;
        }
        return true;
    });
}

bool MainCommands::VQ_MNUSpecDrawingClear(bool noAsk)
{
    return vq::Trap(label("VQ_MNUSpecDrawingClear"), false, [&] {
        if (!noAsk && MCMsgBox(QStringLiteral("Clear Images"),
                               QStringLiteral("Are you sure you want to clear drawing images and pdfs?"), mbYesNo,
                               &m_window) != arYes)
            return false;
        const QString folder = DrawingFolder();
        // An empty path would make QDir list the working directory, and matching files there would
        // be deleted.
        if (folder.isEmpty())
            return true;
        // The folder can also hold the session file, so only names of the drawing pattern are
        // deleted.
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            if (drawingName().match(name).hasMatch())
                Utilix().FilDelete(Utilix().PathBuild(folder, name));
        return true;
    });
}

bool MainCommands::VQ_PPAPWizardShow()
{
    return vq::Trap(label("VQ_PPAPWizardShow"), false, [&] {
        // Leaving the wizard without a result is not an error: the method returns true, and
        // neither the grids nor SpecChanged are touched.
        if (!MWDialogServices().PPAPWizard())
            return true;
        GridLoad(false, true);
        if (gProgramState().SpecExists)
            gProgramState().SpecChanged = true;
        return true;
    });
}

bool MainCommands::VQ_MNUEmailSend(bool bolAttachErrorLog)
{
    return vq::Trap(label("VQ_MNUEmailSend"), false, [&] {
        // The support program gets its options as arguments, never through a shell.
        const QString program = Utilix().PathBuild(gProgramState().ProgramFolder, QStringLiteral("Parlaze"));
        QStringList arguments;
        // The argument is the two characters \N, passed when the error log should not be attached.
        if (!bolAttachErrorLog)
            arguments << QStringLiteral("\\N");
        // The program is started only if the file is executable. It runs detached and outlives
        // this window; a missing file and a failed start give the same message.
        if (!QFileInfo(program).isExecutable() || !QProcess::startDetached(program, arguments)) {
            MCMsgBox(QStringLiteral("Support"), QStringLiteral("The support program could not be started:\r\n") + program,
                     mbCritical, &m_window);
            return false;
        }
        return true;
    });
}

bool MainCommands::VQ_MNUAbout()
{
    return vq::TrapOk(label("VQ_MNUAbout"), [] { MWDialogServices().About(); });
}

bool MainCommands::VQ_MNUSampleRemove(const QString& sampleID)
{
    return vq::Trap(label("VQ_MNUSampleAddRM"), false, [&] {
        if (!gProgramState().DataExists || !gDataMatrix)
            return false;
        if (settingIsOne(234)) {
            bool inform = true;
            const long answer = MCMsgBox(QStringLiteral("Remove File"),
                                         QStringLiteral("Are you sure you want to remove selected file?"), mbYesNo,
                                         &m_window, false, true, &inform);
            // Stored before the answer is looked at, so clearing the tick counts even when the
            // user says No.
            if (!inform)
                INIValueSet(234, 0.0);
            // Only a Yes removes: a closed box must not delete.
            if (answer != arYes)
                return false;
        }
        QString id = sampleID;
        // Without an id the sample comes from the current cell of the All Data grid, and
        // VQ_MNUSampleRMMGPBL must first accept that cell for the present number of samples.
        if (id.isEmpty()) {
            const GridCell cell = MWGridServices().CurrentCell(0);
            if (!VQ_MNUSampleRMMGPBL(cell, false, gDataMatrix->SampleCount(false)))
                return false;
            id = cell.sampleKey;
        }
        if (!DISMRemove(id))
            return false;
        // Once the last sample is gone, the rest of the matrix is cleared without a question, so
        // the reload below starts from an empty state.
        if (gDataMatrix->SampleCount(false) == 0)
            DIMXClear(false);
        GridLoad(false, true);
        return true;
    });
}

// ---- Form Designs menu -----------------------------------------------------------------------

bool MainCommands::VQ_MNUFormDesignsFill()
{
    return vq::TrapOk(label("VQ_MNUFormDesignsFill"), [&] {
        const ProgramState& ps = gProgramState();
        const QStringList files = FormDesignFiles(ps.SettingsFolder[0], ps.SettingsExtension[0]);
        const std::vector<FormDesignMenuEntry> entries = FormDesignsMenuEntries(files, ps.SettingsName[0]);
        // Entry i belongs to menu item i, so FormDesignsMenuEntries must return its entries in the
        // order of the menu, separators included.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QAction* item = m_window.MenuItem(mmFormDesigns, static_cast<int>(i));
            const FormDesignMenuEntry& e = entries[i];
            if (!item->isSeparator()) {
                item->setText(e.caption);
                // Only the design slots can carry a tick; the items after them are plain commands.
                // This is set before the tick itself, which needs a checkable action.
                item->setCheckable(static_cast<int>(i) < kFormDesignSlots);
                item->setChecked(e.checked);
            }
            item->setData(e.tag);
            item->setVisible(e.visible);
        }
    });
}

bool MainCommands::VQ_MNUFormDesignsEvent(int index)
{
    return vq::TrapOk(label("mnuFormDesigns_Click"), [&] {
        MWGridServices().EditCheck();
        if (index == kFormDesignMore) {
            VQ_SettingsShow(0);
        } else {
            QAction* item = m_window.MenuItem(mmFormDesigns, index);
            const QString name = item->text();
            // The item's text doubles as the design name, so separators, blank items and the
            // placeholder for an empty list must not get any further.
            if (item->isSeparator() || name == kNoFormDesigns || name.isEmpty())
                return;
            ProgramState& ps = gProgramState();
            // The order matters: the new name is set and stored, then its settings are loaded, and
            // only then is setting 6 read for the orientation and the canvas rebuilt from them.
            // The refill afterwards moves the tick to the chosen design.
            ps.SettingsName[0] = name;
            INIValueSet(1, name, 0);
            INISettingsLoad(0, true);
            ps.FormOrientation = static_cast<long>(INIValueGet(6).ToDouble());
            m_window.Canvas().VQ_FormLoadFormDesign(false, -1);
            VQ_MNUFormDesignsFill();
            m_window.StatusPanel().VQ_SBUpdate(false);
        }
        m_window.VQ_MNUTBStatus();
    });
}

bool MainCommands::VQ_SettingsShow(long page)
{
    return vq::TrapOk(label("VQ_SettingsShow"), [&] {
        ProgramState& ps = gProgramState();
        // The template name and setting 11 are noted before the dialog opens, since they are
        // compared afterwards to see what the user changed.
        const QString oldTemplate = ps.SettingsName[2];
        const double oldScroll = INIValueGet(11).ToDouble();
        const bool saved = MWDialogServices().SettingsShow(page);
        VQ_STReadWrite(false);
        // SettingsKindSaved holds one flag per kind of settings. Kind 0 is the form design, so
        // orientation, canvas and menu are rebuilt; kind 1 asks for a grid reload if there are
        // samples; kind 2 is the template.
        if (ps.SettingsKindSaved[0]) {
            ps.FormOrientation = static_cast<long>(INIValueGet(6).ToDouble());
            m_window.Canvas().VQ_FormLoadFormDesign(false, -1);
            VQ_MNUFormDesignsFill();
        }
        if (ps.SettingsKindSaved[1] && gDataMatrix && gDataMatrix->SampleCount(false) > 0)
            ps.GridReloadRequested = true;
        if (ps.SettingsKindSaved[2] && ps.SettingsName[2] != oldTemplate) {
            gVQPRServices().TMInitialize();
            // Raises the mode to at least 1 but leaves a 2 in place, so a pending restructuring is
            // not lost.
            ps.ReloadMode = std::max(ps.ReloadMode, 1L);
        }
        ps.SettingsKindSaved = {};
        const bool keep = ps.DataExists;
        // The restructuring runs first, and its result blocks the two reloads below. If a template
        // change and a grid request come together, mode 1 and the request lead to a single
        // GridLoad, because the first one sets reloaded.
        bool reloaded = ps.ReloadMode == 2 && restructuredReload(keep);
        if (saved) {
            if (INIValueGet(11).ToDouble() != oldScroll)
                m_window.Canvas().VQ_ScrollSet();
            if (ps.GridReloadRequested && !reloaded) {
                GridLoad(false, keep);
                reloaded = true;
            }
        }
        // A request is honoured only if the dialog saved, and is then dropped either way; a mode 1
        // reload does not depend on saving. Both are reset so that the next visit starts clean.
        ps.GridReloadRequested = false;
        if (ps.ReloadMode == 1 && !reloaded)
            GridLoad(false, keep);
        ps.ReloadMode = 0;
        VQ_MNUFormDesignsFill();
        m_window.StatusPanel().VQ_SBUpdate(false);
    });
}

// Returns true on each path, because each one has reloaded the grids and VQ_SettingsShow must not
// do it again.
bool MainCommands::restructuredReload(bool keep)
{
    ProgramState& ps = gProgramState();
    const long answer = MCMsgBox(QStringLiteral("Restructure Matrix"),
                                 QStringLiteral("The current data has been restructured.  Data must be saved and reloaded?"
                                                "\r\n\r\nPress OK to perform action.\r\nPressing cancel will reload "
                                                "original saved data or clear unsaved data."),
                                 mbOKCancel, &m_window);
    QString path = ps.SessionFile;
    if (answer == arOK) {
        if (!VQ_MNUSave(true)) {
            // The save-as failed or was cancelled: the restructured data stays, unsaved, and
            // nothing is cleared.
            ps.DataChanged = true;
            GridLoad(false, keep);
            return true;
        }
        // Read again because the save-as may have chosen another file, and that is the one to
        // reopen. After Cancel, path is still the earlier session file, or empty for unsaved data.
        path = ps.SessionFile;
    }
    // Clears without asking, as the user has already decided. With a path the file is then opened
    // afresh; without one the grids are rebuilt empty.
    DIMXClear(false);
    if (!path.isEmpty())
        VQ_MNUOpen(path, false);
    else
        GridLoad(true, false);
    return true;
}

// ---- start-up wizard ---------------------------------------------------------------------------

bool MainCommands::StartupWizardRun()
{
    return vq::TrapOk(label("VQ_FormActivate"), [&] {
        QString selection;
        // The wizard returns the number of the chosen action and fills selection, which is used
        // for action 17 alone. Other numbers, such as a closed wizard might give, do nothing.
        switch (MWDialogServices().StartupWizard(selection)) {
        case 14: importThenWizard(settingIsOne(266)); break;
        case 15: MWDialogServices().ManualEntry(); break;
        case 16: VQ_MNUOpen(QString(), false); break;
        case 17:
            gProgramState().SessionFile = selection;
            // An empty selection opens nothing; passed on, it would make VQ_MNUOpen show the file
            // browser.
            if (!selection.isEmpty())
                VQ_MNUOpen(selection, false);
            break;
        case 21: VQ_MNUSpecLoad(); break;
        default: break;
        }
    });
}
