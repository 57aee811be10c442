/*
 * Gathers the files to add and the samples to remove, then passes both lists to the import window.
 * MCBrowseAddFiles picks the files, offers to save a changed specification, and may set import
 * options and switch the template before it calls MCFilesAddRemove. That function confirms
 * removals, shows the window and clears the removal marks. The options record and the current
 * template are shared program state, so they are put back after the import, outside the error
 * trap.
 */
#include "basImportStart.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsDataMatrix.h"
#include "clsSample.h"
#include "ImportAdvancedOptions.h"
#include "basTemplate.h"
#include "frmAddRemoveFiles.h"
#include "frmImportAdvanced.h"
#include "frmObjectBrowser.h"

#include <QFileInfo>

namespace {
QString label(const char* name) { return QStringLiteral("basMisc: ") + QLatin1String(name); }
} // namespace

bool MCFilesAddRemove(const QStringList& addList, const QStringList& removeList, QWidget* owner)
{
    return vq::Trap(label("MCFilesAddRemove"), false, [&] {
        QStringList remove;
        if (!removeList.isEmpty()) {
            bool ask = true;
            // Starts as consent, because the question is put only while setting 234 is 1. Only the
            // answer 7 keeps the samples; the files to add are imported in either case.
            long answer = 6;
            if (INIValueGet(234).ToDouble() == 1) {
                const QString s = removeList.size() > 1 ? QStringLiteral("s") : QString();
                answer = MCMsgBox(QStringLiteral("Remove File") + s,
                                  QStringLiteral("Are you sure you want to remove selected file") + s + QStringLiteral("?"),
                                  mbYesNo, owner, true, true, &ask);
                // The message box can clear ask through the pointer; setting 234 then becomes 0
                // and later removals go ahead without a question.
                if (!ask)
                    INIValueSet(234, 0.0);
            }
            if (answer != 7)
                remove = removeList;
        }
        bool changed = false;
        // When the removal is declined and there is nothing to add, the window is not opened and
        // the result stays false.
        if (!addList.isEmpty() || !remove.isEmpty()) {
            frmAddRemoveFiles window(owner);
            window.setFileAddList(addList);
            window.setFileRemoveList(remove);
            changed = window.ShowModal() == 11;
        }
        // Tests removeList, not remove: the marks also have to go when the user declined the
        // removal.
        if (!removeList.isEmpty() && gDataMatrix) {
            const vq::Variant ids = gDataMatrix->SampleEnum(true);
            if (ids.IsArray())
                for (const vq::Variant& id : ids.Array().Data())
                    if (const auto sample = gDataMatrix->Sample(id.ToString()))
                        sample->setRemove(false);
        }
        return changed;
    });
}

namespace {

// Makes a template current: its name, its file loaded, the record rebuilt.
void templateMakeCurrent(const QString& name)
{
    gProgramState().SettingsName[2] = name;
    INISettingsLoad(2, true);
    TMInitialize();
}

} // namespace

bool MCBrowseAddFiles(const QString& initialFolder, bool editSampleList, QWidget* owner, bool advanced)
{
    // These live outside the trapped block so that the clean-up at the end can read them even when
    // the block was left by an error.
    QString restore;
    bool switched = false;
    // The desktop dialog can only pick files to add, so editing the sample list uses the object
    // browser whatever setting 352 says. With the desktop dialog the advanced questions are
    // skipped as well.
    const bool desktopDialog = INIValueGet(352).ToDouble() == 1 && !editSampleList;
    const bool askAdvanced = advanced && !desktopDialog;
    const bool changed = vq::Trap(label("MCBrowseAddFiles"), false, [&] {
        const bool spec = gSpecState().SpecLoading;
        const QString title = spec ? QStringLiteral("Select Specification File") : QStringLiteral("Import Files");
        QStringList files, remove;
        bool picked = false;
        QString detected;
        if (desktopDialog) {
            // Without a start folder the dialog opens where the browser showed reports last.
            picked = MCBrowseFileDialog(files, title, initialFolder.isEmpty() ? INIValueGet(13, 0).ToString() : initialFolder,
                                        owner);
        } else {
            frmObjectBrowser browser(owner);
            browser.setFormType(spec ? 1 : editSampleList ? 4 : 3);
            if (spec)
                browser.setFormTitle(title);
            if (!initialFolder.isEmpty())
                browser.setFolder(initialFolder);
            picked = browser.ShowModal() == 11;
            files = browser.FileAddList();
            remove = browser.FileRemoveList();
            detected = browser.Template();
        }
        // The program may have begun to close while the dialog was open; files picked by then are
        // dropped.
        if (!picked || gProgramState().Closing) {
            DIDTMUpdateExists();
            return false;
        }
        // Unsaved changes of the specification are offered for saving before a new one
        // replaces it; the old one itself stays until the new one is merged.
        const ProgramState& ps = gProgramState();
        if (spec && ps.SpecExists && ps.SpecChanged) {
            // A SaveQuery service, when one is installed, takes the place of the built-in
            // question. A false answer from either abandons the load.
            const auto& ask = DIServices().SaveQuery;
            if (!(ask ? ask() : DIMXSaveQuery())) {
                DIDTMUpdateExists();
                return false;
            }
        }
        if (askAdvanced) {
            frmImportAdvanced dialog(owner);
            dialog.setTemplate(detected);
            if (dialog.ShowModal() != arOK)
                return false;
            ImportAdvancedOptionsRecord& options = ImportAdvancedOptions();
            // Set before MCFilesAddRemove runs and cleared after it, so the choices count for this
            // one import.
            options.Active = true;
            options.FileStartOption = static_cast<std::int16_t>(dialog.FileStartOption());
            options.FileStart = dialog.FileStart();
            options.Overwrite = static_cast<std::int16_t>(dialog.Overwrite());
            // The name must be saved before the switch. With "A" current and "B" chosen, restore
            // holds "A", "B" is loaded for the import and "A" is loaded again afterwards. If "A"
            // or nothing is chosen, no settings are reloaded.
            restore = TemplateSettings().TemplateName;
            if (!dialog.Template().isEmpty() && dialog.Template() != restore) {
                templateMakeCurrent(dialog.Template());
                switched = true;
            }
        }
        const bool done = MCFilesAddRemove(files, remove, owner);
        DIDTMUpdateExists();
        return done;
    });
    // Also after an error: the template of before is current again and the options are off.
    if (askAdvanced) {
        if (switched)
            templateMakeCurrent(restore);
        ImportAdvancedOptions().Active = false;
        ImportAdvancedOptions().FileStartOption = 0;
    }
    return changed;
}
