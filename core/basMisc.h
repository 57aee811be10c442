#pragma once
// The main program's shared procedures that need no window: the message box and its canned
// boxes, file and folder actions, small converters, the external program after an export.
// The procedures that take a window or a control (placement, image lists, picture boxes,
// MCSTChanged, help) are in core/widgets/basMiscWindows.h.
//
// Every procedure reports its own errors to the error sink under "basMisc: <name>" and
// returns its failure value (false, "", 0 or no object).

#include "RuntimeError.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace pugi { class xml_document; }
namespace vq { class PictureBox; }

// The trap of the clean-ups: as vq::Trap with false, except that error 70 (permission denied,
// as for a file in use) is not reported.
template <typename F>
bool TrapQuiet70(const QString& label, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (const vq::RuntimeError& e) {
        if (e.Number() != vq::errPermissionDenied)
            vq::ReportError(e.Number(), e.Description(), label);
    } catch (const std::exception& e) {
        vq::ReportError(vq::errInvalidCall, QString::fromUtf8(e.what()), label);
    }
    return false;
}

// ---- message box ---------------------------------------------------------------------------

// The answer codes that the program's dialogs leave in ActionReturnEvent.
enum ActionReturnCode : long {
    arNone = 0,         // the dialog is still open
    arOK = 3,           // OK or done
    arCancel = 4,       // cancelled, or closed through the close box
    arYes = 6,
    arNo = 7,
    arDataChanged = 11, // done with data changed
    arYesToAll = 13,
};

// Message-box styles (the standard message-box numbers, plus -1 for Yes / Yes to All / No).
enum MsgBoxStyle : long {
    mbYesYesToAllNo = -1,
    mbOKOnly = 0,
    mbOKCancel = 1,
    mbYesNoCancel = 3,
    mbYesNo = 4,
    mbCritical = 16,
    mbQuestion = 32,
    mbExclamation = 48,
    mbInformation = 64,
};

// One request as the window layer receives it; `ask` goes in and, after an answer button,
// comes back with the check box state.
struct MsgBoxRequest {
    QString title;
    QString message;
    long style = 0;
    QObject* owner = nullptr;
    bool copy = true;        // show the copy button
    bool askVisible = false; // show the "Always Inform" check box
    bool ask = false;
};

// The window layer (core/widgets installs frmMsgBox here): whether any window of the program
// is loaded, and the modal box, returning its ActionReturnEvent.
struct MsgBoxPresenter {
    std::function<bool()> windowsLoaded;
    std::function<long(MsgBoxRequest& request)> show;
};
// Installs the window layer; an empty presenter removes it (every message is queued then).
void MCMsgBoxPresenterSet(MsgBoxPresenter presenter);

// Shows the program's message box and returns the button pressed (3 OK, 4 Cancel or closed,
// 6 Yes, 7 No, 13 Yes to All). While no window is loaded (and not `force`) the message is put
// before ProgramState.PendingMessages (an empty line between) and 0 is returned. `ask` is the
// "Always Inform" state: in, the initial tick; out, the tick when an answer button was pressed.
long MCMsgBox(const QString& title, const QString& message, long style = mbOKOnly, QObject* owner = nullptr,
              bool noCopy = false, bool askVisible = false, bool* ask = nullptr, bool force = false);

// Canned boxes (no owner, copy button shown); each returns MCMsgBox's result.
long MCMsgBoxNumericRequired();
// A number typed by the user, read with the program's decimal-separator rules (setting 276
// against the system's symbol); ok false when the text is not a number, which then gives its
// leading number.
double MCEntryNumber(const QString& text, bool* ok = nullptr);
long MCMsgBoxFileCreateError(const QString& path);
long MCMsgBoxFileNameValid();
long MCMsgBoxFileNameUnique(bool isControl);
// Shown only while setting 274 is 1, with "Always Inform" ticked; clearing the tick stores 0.
long MCMsgBoxCHProfile();

// ---- files and folders ---------------------------------------------------------------------

enum MCFileActionCode : long { faCopy = 1, faDelete = 2, faRename = 3, faCreate = 4, faNone = 5 };

// Copy, delete, rename or create a file, asking before a replace or delete unless quiet.
// Rename takes the new name (not a path) as target; the others a full path.
bool MCFileAction(long action, const QString& source, const QString& target = QString(), bool quiet = false,
                  bool shortName = false);
// True for a valid file name whose name part is not empty; otherwise, unless quiet, a box says why.
bool MCFileValidName(const QString& name, bool quiet = false);
// A path in the folder that nothing has yet: base + extension, else "base (2)" + extension,
// "base (3)" ... (the extension with its dot, or empty), so that a new file replaces nothing.
QString MCFileNameFree(const QString& folder, const QString& base, const QString& extension);
// Deletes every file of the folder (true also when it is missing); silent false on error 70.
bool MCFolderClean(const QString& folder);
// Creates the folder when missing and writes the text (8-bit) to the file, replacing it.
bool MCStringSave(const QString& folder, const QString& fileName, const QString& text);
// The program's public documents folder "Velquor 5" (made when missing), else ProgramFolder.
QString MCPublicDataFolder();
// Appends ":" and ProgramFolder to the process's PATH; false when PATH is empty.
bool PathSetToApp();
// A new XML document loaded from the path; a file that does not parse gives an empty document
// (and, with problem, why: the parser's description and the character offset). No object only
// after a failure of the call itself. A document type declaration is kept as a node, but no
// DTD is loaded and no entity it declares is expanded.
std::unique_ptr<pugi::xml_document> MCXMLLoadDoc(const QString& path, QString* problem = nullptr);

// ---- pictures ------------------------------------------------------------------------------

// True for BMP, JPEG, JPG, WMF and EMF files; otherwise, with showMessage, "Invalid Format".
bool MCImageSupported(const QString& path, bool showMessage = false, QObject* owner = nullptr);
// Deletes ImagesFolder + name after the confirmation; false for an empty name.
bool MCImageRemove(const QString& fileName);
// Saves the box's picture as JPEG through Pictavo: path + ".jpg"; "" when the box has no picture.
QString MCPBSaveImage(const vq::PictureBox& box, const QString& pathNoExtension, int jpegQuality = 100);

// ---- external program and Excel conversion ---------------------------------------------------

// After an export: when setting 207 is 1 and the program of setting 208 exists, optionally
// writes the job-information file into its folder (setting 209), waits a second and starts it.
// The job-information file is written by the data matrix (gVQPRServices().DIMXSaveCIFile).
bool MCPRExternal();

// The Excel conversion module is a Windows COM component; it never exists on this system.
bool MCExcelModuleExists();
// Excel file-format number for a template's convert type: 1 -> 20, 2 -> 6, other -> 36.
long MCExcelModuleConvertType(long convertType);

// ---- converters ------------------------------------------------------------------------------

// A non-empty text sets the code ("MAJOR" 1, "MINOR" 2, "KEY" 3, "SIX SIGMA" 4, else 0);
// an empty text is set from the code (0 "Critical" ... 4 "Six Sigma"). True.
bool MCClassificationCode(QString& text, long& code);
// Chart kind of a grid chart column 50..61; any other column id gives -1.
long MCCHConvertEN(long columnId);
