#pragma once
// The entry of the main program: the start-up road from process start to the shown main
// window, and the shutdown road from the main window's unload back to process end. It owns
// the shared component objects (gUtilix, gPictavo) and fills gProgramState().
//
// The subsystems above the core (data matrix, import, form designs, main window, report
// output) are reached through VQPRServices, which the program's wiring fills before Main
// runs (VQPRServicesInstall in mainwindow/, used by app/main.cpp). A service left empty is
// skipped, so the core's own steps run (and are tested) alone.
//
// Every procedure returns true when it ran to its end and reports its own errors to the
// error sink as "basVelquor: <procedure>".

#include "Variant.h"

#include "ServiceHooks.h"

#include <QString>

#include <functional>
#include <memory>

class clsUtilix;
class Pictavo;

// ---- the shared objects of the run -----------------------------------------------------------

extern std::unique_ptr<clsUtilix> gUtilix;
extern std::unique_ptr<Pictavo> gPictavo;
// The PDF-writing engine of report output, made on its first use; released at shutdown.
extern vq::ObjectRef PDFEngine;

// The one Utilix / Pictavo object; raises error 91 when it does not exist (before start-up or
// after shutdown), which the calling procedure reports.
clsUtilix& Utilix();
Pictavo& PictavoObject();

// ---- start-up flags (false at process start, set only on the start-up road) ------------------

struct VQPRFlags {
    bool ShowTemplateSelection = false; // show the template selection before the named settings load
    bool ReinstallDefaults = false;     // copy missing factory files into the folders in use
    bool VersionChanged = false;        // the stored program version differs; the main window welcomes
    bool FirstRun = false;              // no main settings file existed at start-up
};
VQPRFlags& gVQPRFlags();

// ---- what start-up and shutdown need of the subsystems above the core -----------------------

struct VQPRServices : vq::HookTable {
    // Data matrix: new empty data / specification matrix (ask: offer to save first) and their release.
    vq::Hook<bool(bool ask)> DIMXClear{*this, "DIMXClear"};
    vq::Hook<bool(bool ask)> DISXClear{*this, "DISXClear"};
    vq::Hook<void()> DataMatrixRelease{*this, "DataMatrixRelease"};
    vq::Hook<void()> SpecMatrixRelease{*this, "SpecMatrixRelease"};
    // Setting 276 disagrees with the system's decimal symbol.
    vq::Hook<bool()> DIDTFormatEuroNAMismatch{*this, "DIDTFormatEuroNAMismatch"};
    // The job-information file of MCPRExternal (folder, with features).
    vq::Hook<bool(const QString& folder, bool withFeatures)> DIMXSaveCIFile{*this, "DIMXSaveCIFile"};
    // Import: prepares TemplateSettings from the loaded template; its software type.
    vq::Hook<bool()> TMInitialize{*this, "TMInitialize"};
    vq::Hook<long()> TemplateSoftwareType{*this, "TemplateSoftwareType"};
    // Form designs: the one control collection gControls; the document-information fields.
    vq::Hook<void()> ControlsCreate{*this, "ControlsCreate"};
    vq::Hook<void()> ControlsRelease{*this, "ControlsRelease"};
    vq::Hook<bool()> MCDataFieldsDCInitialize{*this, "MCDataFieldsDCInitialize"};
    // Main window: the grid records, the template selection (modal) and the main window (modeless).
    vq::Hook<void()> GridInfoCreate{*this, "GridInfoCreate"};
    vq::Hook<void()> TemplateSelectionShow{*this, "TemplateSelectionShow"};
    vq::Hook<bool()> MainWindowShow{*this, "MainWindowShow"};
    // Window layer: unload every window but the main one (in DebugMode naming each in a plain
    // box "Form still active:" + its name).
    vq::Hook<void(bool debugMode)> OtherWindowsUnload{*this, "OtherWindowsUnload"};
};
VQPRServices& gVQPRServices();

// ---- the procedures of the module ------------------------------------------------------------

// Process entry: runs the start-up road and returns its result. The caller runs the message
// loop afterwards when it succeeded.
bool Main();
bool VQPRInitialize();
bool VQTempFolderClean();
// Reads the command line (the program's arguments joined by blanks); the overload takes the text.
bool VQPRCMDLineOptions();
bool VQPRCMDLineOptions(const QString& commandLine);
bool VQProgramIsCompiled();
bool VQPRPathDefaultsSet();
bool VQDrawingFolderClean();
bool VQSTLoad();
bool VQVersionChanges();
bool VQSTVSDefaultAdd(long kind);
bool VQSTVSLoad();
bool VQMCDCDataFieldsInitialize();
bool VQSTSave();
bool VQSTVSSync(long kind);
bool VQSTImageSync();
bool VQPRShutdown();

// The program's help file, set at start-up (ProgramFolder + "Velquor.chm").
QString VQHelpFile();

// The program folder VQPRPathDefaultsSet starts from: the executable's folder, unless a test
// has set another one here (test aid; an empty text restores the default).
void VQPRProgramFolderSet(const QString& folder);
QString VQPRProgramFolder();
// The per-user data folder used when the program's own Data folder is not writable.
QString VQPRUserDataFolder();
