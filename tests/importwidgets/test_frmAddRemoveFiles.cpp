// The import window around the per-file loop: it closes by itself after a clean import, and
// stays open with the details of files that left report lines unread.
#include "../corewidgets/WidgetTestSupport.h"
#include "../import/ImportTestSupport.h"

#include "DataMatrixGlobals.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "clsDataMatrix.h"
#include "basImportStart.h"
#include "clsSample.h"
#include "ImportAdvancedOptions.h"
#include "ImportServices.h"
#include "basDataInterfaceMerge.h"
#include "frmAddRemoveFiles.h"
#include "frmObjectBrowser.h"
#include "vqActiveFileList.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTreeView>
#include <QTreeWidget>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// Runs the import window, and the commands that lead to it, on real report files with no user
// present. Each test queues one answer per expected dialog, and the answers are taken in the order
// the dialogs open, so the queue must match the real sequence, for instance browser, advanced
// dialog, import window. An answer runs while its dialog is open and works the widgets by object
// name, often copying what it sees into locals that are checked after the call returns. Results
// are read from the global data matrix, settings and template state, which SetUp prepares around a
// PC-DMIS template in the test folder.
class AddRemoveFilesTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        INISettingsDeclare();
        ProgramState& ps = gProgramState();
        // Index 2 is the template slot: the extension VQT, the folder and the name PC-DMIS lead to
        // the PC-DMIS.VQT written below. All three must be set before INISettingsLoad(2) runs.
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        ps.SettingsFolder[2] = folder;
        ps.SettingsName[2] = "PC-DMIS";
        ps.MainSettingsFolder = folder;
        INISettingsLoad(3, true); // no file: the main settings at their defaults
        // The order counts: the file on disk, then the load of slot 2, then TMInitialize. Tests
        // that switch the template repeat the last two steps in the same order.
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("PC-DMIS.VQT"),
                                      vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/PC-DMIS.VQT")));
        INISettingsLoad(2, true);
        ASSERT_TRUE(TMInitialize());
        // Ids and matrix are global and outlive a test. The tests rely on an empty matrix and on
        // samples named ID1, ID2, ID3 in order of import, so both are started afresh here.
        DISMIDGetNext(true);
        DIMXClear(false);
    }
    static QStringList demoReports() { return DemoPCDmisReports(); }
    // Imports the three demo reports through the import window.
    bool MCFilesAddRemoveTestImport()
    {
        // The answer presses nothing: it keeps the event loop running until the window has hidden
        // itself, which is how a clean import ends. EXPECT is used because a fatal ASSERT cannot
        // stand in a function returning bool; callers wrap the whole call in ASSERT_TRUE instead.
        DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
        return MCFilesAddRemove(demoReports(), {}, owner.get()) && gDataMatrix->SampleCount(false) == 3;
    }
    // The object browser's answer in import mode: the given reports selected in their folder
    // and added, then the others selected (not added), and OK.
    static DialogTestHook::Answer addInBrowser(const QStringList& files, const QStringList& selectedOnly = {})
    {
        // Both lists are captured by value, since the answer runs long after the arguments of this
        // call are gone.
        return [files, selectedOnly](QDialog& d) {
            auto* browser = qobject_cast<frmObjectBrowser*>(&d);
            ASSERT_NE(browser, nullptr) << d.metaObject()->className() << " " << d.windowTitle().toStdString();
            EXPECT_EQ(d.windowTitle(), "Import Files");
            // Only the folder of the first file is opened and items are then selected by bare
            // name, so files must not be empty and both lists must lie in that one folder.
            const QString shown = QFileInfo(files[0]).absolutePath();
            browser->OB_FolderShow(shown);
            auto* list = d.findChild<QTreeView*>("shlFiles");
            auto* model = static_cast<QFileSystemModel*>(list->model());
            // QFileSystemModel fills in the background. The root path and the row count are both
            // awaited, because the previous folder might happen to have as many entries. Folders
            // count as rows too, hence AllEntries without the dot entries.
            const int entries = QDir(shown).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
            ASSERT_TRUE(waitFor([&] {
                return model->filePath(list->rootIndex()) == shown && model->rowCount(list->rootIndex()) == entries;
            }));
            // All rows can be listed before the model's name sort has run: files come back in list order.
            list->sortByColumn(0, Qt::AscendingOrder);
            auto names = [](const QStringList& paths) {
                QStringList out;
                for (const QString& f : paths)
                    out << QFileInfo(f).fileName();
                return out;
            };
            browser->OB_ItemsSelect(names(files));
            // Action 0 adds the current selection to the list and action 1 is OK. Whatever is
            // selected between the two calls must not end up in the import.
            browser->OB_PerformAction(0);
            browser->OB_ItemsSelect(names(selectedOnly));
            browser->OB_PerformAction(1);
        };
    }
    // Lets the dialog's loop run until the condition holds (at most 20 s).
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // Each turn handles events for up to 20 ms. A condition that already holds returns at once
        // without handling an event.
        while (!done() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The condition is asked once more, so one that came true in the last turn still counts.
        // It may therefore be evaluated again after it held and must have no side effects.
        return done();
    }
};

TEST_F(AddRemoveFilesTest, ACleanImportMergesAndClosesByItself)
{
    frmAddRemoveFiles dialog(owner.get());
    dialog.setFileAddList(demoReports());
    QString status;
    DialogTestHook::Push([&](QDialog& d) {
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    // 11 is the result of a completed import, 4 that of a cancelled one. The three reports make
    // three samples, one per file, with six features in the matrix altogether.
    EXPECT_EQ(dialog.ShowModal(), 11);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 6);
}

TEST_F(AddRemoveFilesTest, ReportLinesNotAddedAreShownForEachFile)
{
    // Each report gets a line no block can use.
    QStringList files;
    int n = 0;
    for (const QString& report : demoReports()) {
        QByteArray bytes = vqtest::ReadFile(report);
        // The marker is put back after the added line, so the report still ends as before and only
        // the extra line is left over. A report without the marker would stay unchanged, and the
        // check of the details would then fail.
        bytes.replace("End of Measurement", "Reviewed by quality on the line\r\nEnd of Measurement");
        // The changed reports are written to the test folder, so the demo files stay as they are.
        // The counter gives the names \"Bracket-100 checked 1.txt\" to \"Bracket-100 checked
        // 3.txt\", which the details are searched for later.
        files << QDir(folder).filePath(QString("Bracket-100 checked %1.txt").arg(++n));
        ASSERT_TRUE(vqtest::WriteFile(files.back(), bytes));
    }
    frmAddRemoveFiles dialog(owner.get());
    dialog.setFileAddList(files);
    QString caption, details;
    bool importEnabled = false;
    DialogTestHook::Push([&](QDialog& d) {
        auto* import = d.findChild<QPushButton*>("cmdAction(1)");
        // The import button appearing is the sign that all files have been read and the window is
        // waiting for the user. Caption and button state are taken only after that.
        ASSERT_TRUE(waitFor([&] { return import->isVisible(); }));
        caption = d.windowTitle();
        importEnabled = import->isEnabled();
        // Unread lines do not disqualify a file: all three still count as ready, and the import
        // button stays enabled.
        EXPECT_EQ(d.findChild<QLabel*>("lblTitle(0)")->text(), "3 files ready to import.");
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-status.png"));
        // This button opens the details, so the text of rtfMsg is read only after the click. The
        // later click on cmdAction(2) cancels the window.
        d.findChild<QPushButton*>("cmdAction(0)")->click();
        details = d.findChild<QTextEdit*>("rtfMsg")->toPlainText();
        QDir().mkpath(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output"));
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-details.png"));
        d.findChild<QPushButton*>("cmdAction(2)")->click();
    });
    EXPECT_EQ(dialog.ShowModal(), 4);
    EXPECT_EQ(caption, "Some Report Lines Not Added");
    EXPECT_TRUE(importEnabled);
    // Each file has its own section: its name with a colon, then the unread line. All three are
    // looked for, so a section overwritten by the next file would be noticed.
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(details.contains(QString("Bracket-100 checked %1.txt:\nReviewed by quality on the line").arg(i)))
            << details.toStdString();
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0) << "cancelled: nothing merged";
}

TEST_F(AddRemoveFilesTest, TheImportCommandPicksInTheBrowserAndImportsOnlyWhatWasAdded)
{
    const QStringList reports = demoReports();
    // The third report is selected but never added: it is not imported.
    DialogTestHook::Push(addInBrowser({reports[0], reports[1]}, {reports[2]}));
    // The second answer belongs to the import window, which opens by itself after the browser's
    // OK.
    DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
    // The second argument chooses editing the sample list over importing, the fourth asks for the
    // advanced import. Both are off here, so just two dialogs appear.
    EXPECT_TRUE(MCBrowseAddFiles(QString(), false, owner.get(), false));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_TRUE(gProgramState().DataExists);

    // Closed without OK: nothing imported, false.
    DialogTestHook::Push([](QDialog& d) { d.close(); });
    // The advanced import is asked for, yet one answer is enough: closing the browser ends the
    // command before any further dialog. The two samples of the first import remain.
    EXPECT_FALSE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(AddRemoveFilesTest, TheDesktopDialogWhenPreferredAndNeverAnAdvancedQuestion)
{
    // With this setting on, the pick is made in Qt's file dialog instead of the object browser, as
    // the cast below confirms.
    INIValueSet(352, 1.0); // "Browser No Info"
    const QStringList reports = demoReports();
    DialogTestHook::Push([&](QDialog& d) {
        auto* chooser = qobject_cast<QFileDialog*>(&d);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(d.windowTitle(), "Import Files");
        chooser->setDirectory(QFileInfo(reports[0]).absolutePath());
        // Several names are given to QFileDialog as one text, each in quotes and separated by a
        // space. The quotes are needed because the report names contain spaces.
        chooser->selectFile("\"" + QFileInfo(reports[0]).fileName() + "\" \"" + QFileInfo(reports[2]).fileName() + "\"");
        // accept is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    DialogTestHook::Push([&](QDialog& d) {
        EXPECT_NE(qobject_cast<frmAddRemoveFiles*>(&d), nullptr) << "the import window follows the pick";
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    // The advanced import is requested by the last argument, but the second dialog is already the
    // import window: after a pick in the desktop dialog the advanced options are not asked for and
    // stay inactive.
    EXPECT_TRUE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_FALSE(ImportAdvancedOptions().Active);
}

TEST_F(AddRemoveFilesTest, EditingTheSampleListRemovesTheMarkedSamplesInTheBrowser)
{
    ASSERT_TRUE(MCFilesAddRemoveTestImport());
    INIValueSet(352, 1.0); // the desktop dialog is never used for editing the sample list
    // Otherwise a question would open before the import window and take the answer meant for that
    // window.
    INIValueSet(234, 0.0); // no question before the removal
    // Cancel after marking: every mark restored, nothing removed.
    DialogTestHook::Push([&](QDialog& d) {
        auto* browser = qobject_cast<frmObjectBrowser*>(&d);
        ASSERT_NE(browser, nullptr);
        QTreeWidget* entries = d.findChild<vqActiveFileList*>("vqActiveFileList")->List();
        ASSERT_EQ(entries->topLevelItemCount(), 3);
        browser->OB_TBEvent("SelectAll");
        browser->OB_TBEvent("Delete");
        // Delete marks the samples in the matrix at once, before OK. Cancel therefore has to undo
        // the marks, which the loop after the call checks for each sample.
        EXPECT_TRUE(gDataMatrix->Sample("ID1")->Remove());
        EXPECT_EQ(d.findChild<QLabel*>("ObjectModified")->text(), "Active Files to Remove: 3");
        browser->OB_PerformAction(2);
    });
    EXPECT_FALSE(MCBrowseAddFiles(QString(), true, owner.get(), false));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    for (const char* id : {"ID1", "ID2", "ID3"})
        EXPECT_FALSE(gDataMatrix->Sample(id)->Remove()) << id;

    QString caption;
    DialogTestHook::Push([&](QDialog& d) {
        caption = d.windowTitle();
        auto* browser = qobject_cast<frmObjectBrowser*>(&d);
        ASSERT_NE(browser, nullptr);
        QTreeWidget* entries = d.findChild<vqActiveFileList*>("vqActiveFileList")->List();
        ASSERT_EQ(entries->topLevelItemCount(), 3);
        // Row 1 is the second entry, ID2. After OK it is gone, while ID1 and ID3 keep their ids:
        // the remaining samples are not renumbered.
        entries->topLevelItem(1)->setSelected(true);
        browser->OB_TBEvent("Delete");
        d.resize(1000, 560);
        QCoreApplication::processEvents();
        QDir().mkpath(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output"));
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/object-browser-edit.png"));
        browser->OB_PerformAction(1);
    });
    // The removal itself is done in the import window, which closes by itself as after an import.
    DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
    EXPECT_TRUE(MCBrowseAddFiles(QString(), true, owner.get(), false));
    EXPECT_EQ(caption, "Edit Files");
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_EQ(gDataMatrix->Sample("ID2"), nullptr);
    for (const char* id : {"ID1", "ID3"})
        EXPECT_FALSE(gDataMatrix->Sample(id)->Remove()) << id;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(AddRemoveFilesTest, RemovingAsksFirstAndNoKeepsTheSamples)
{
    ASSERT_TRUE(MCFilesAddRemoveTestImport());
    INIValueSet(234, 1.0); // "File Delete Warning"
    // cmdAction(2) is No and leaves 3 samples, cmdAction(1) is Yes and leaves 2. No has to come
    // first, so that the second round still starts with all three.
    const struct { const char* button; long samples; } cases[] = {{"cmdAction(2)", 3}, {"cmdAction(1)", 2}};
    for (const auto& c : cases) {
        QString title, text;
        DialogTestHook::Push([&](QDialog& d) {
            title = d.windowTitle();
            // The question is the dialog opened last, so its text is the last entry in the record
            // of shown dialogs.
            text = DialogTestHook::ShownDialogs().back().text;
            d.findChild<QPushButton*>(c.button)->click();
        });
        // The import window follows only after Yes; after No no further answer is queued.
        if (c.samples == 2)
            DialogTestHook::Push([&](QDialog& d) { EXPECT_TRUE(waitFor([&] { return !d.isVisible(); })); });
        // The mark is set by hand as the browser would do it, and in each round anew, because No
        // clears it.
        gDataMatrix->Sample("ID1")->setRemove(true);
        EXPECT_EQ(MCFilesAddRemove({}, {"ID1"}, owner.get()), c.samples == 2) << c.button;
        EXPECT_EQ(title, "Remove File");
        EXPECT_EQ(text, "Are you sure you want to remove selected file?");
        EXPECT_EQ(gDataMatrix->SampleCount(false), c.samples) << c.button;
        if (c.samples == 3) {
            EXPECT_FALSE(gDataMatrix->Sample("ID1")->Remove()) << "the removal marks are cleared";
        }
    }
}

TEST_F(AddRemoveFilesTest, ImportAdvancedWithoutDataOffersOnlyTheEndAndCancelImportsNothing)
{
    // The current template's headers fit no PC-DMIS report: the dialog proposes the template
    // the browser found for the report, not the current one.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Zeta.VQT"),
                                  "[Measurement Headers]\r\nHeader1=SOLL\r\nHeader4=IST\r\n"));
    gProgramState().SettingsName[2] = "Zeta";
    INISettingsLoad(2, true);
    ASSERT_TRUE(TMInitialize());
    DialogTestHook::Push(addInBrowser({demoReports()[0]}));
    DialogTestHook::Push([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Import Advanced");
        EXPECT_TRUE(d.findChild<QRadioButton*>("optFile(0)")->isChecked());
        // With no samples loaded there is nothing to insert at or replace, so just the first
        // position can be chosen and the file list reads \"No Files\".
        EXPECT_FALSE(d.findChild<QRadioButton*>("optFile(1)")->isEnabled());
        EXPECT_EQ(d.findChild<QComboBox*>("cboList(1)")->currentText(), "No Files");
        EXPECT_EQ(d.findChild<QComboBox*>("cboList(0)")->currentText(), "PC-DMIS");
        QDir().mkpath(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output"));
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/import-advanced.png"));
        // In this dialog button 1 is Cancel and button 0 is OK, unlike the browser, where 1 is OK
        // and 2 is Cancel.
        d.findChild<QPushButton*>("cmdAction(1)")->click();
    });
    EXPECT_FALSE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
    EXPECT_FALSE(ImportAdvancedOptions().Active);
    // The proposal of PC-DMIS was confined to the dialog: after the cancel the current template is
    // still Zeta.
    EXPECT_EQ(TemplateSettings().TemplateName, "Zeta");
}

TEST_F(AddRemoveFilesTest, ImportAdvancedSwitchesTheTemplateForTheImportOnly)
{
    ASSERT_TRUE(MCFilesAddRemoveTestImport());
    ARServicesInstall(); // the merge asks the import whether to overwrite
    // Other is an exact copy of the PC-DMIS template, so the report is read the same way and the
    // switch shows in the template name alone.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Other.VQT"), vqtest::ReadFile(QDir(folder).filePath("PC-DMIS.VQT"))));
    DialogTestHook::Push(addInBrowser({demoReports()[2]}));
    DialogTestHook::Push([&](QDialog& d) {
        d.findChild<QComboBox*>("cboList(0)")->setCurrentText("Other");
        d.findChild<QRadioButton*>("optFile(2)")->setChecked(true);
        EXPECT_TRUE(d.findChild<QComboBox*>("cboList(1)")->isEnabled());
        // The list is usable once optFile(2) is chosen. Index 1 is the second sample, ID2, which
        // is the one examined at the end.
        d.findChild<QComboBox*>("cboList(1)")->setCurrentIndex(1); // "File: 2"
        d.findChild<QCheckBox*>("chkCheckBox")->setChecked(true);
        d.findChild<QPushButton*>("cmdAction(0)")->click();
    });
    QString during;
    DialogTestHook::Push([&](QDialog& d) {
        // The name is read while the import window is open. Before and after the command it is
        // PC-DMIS, so this is the place where the switch can be seen.
        during = TemplateSettings().TemplateName;
        EXPECT_TRUE(waitFor([&] { return !d.isVisible(); }));
    });
    EXPECT_TRUE(MCBrowseAddFiles(QString(), false, owner.get(), true));
    EXPECT_EQ(during, "Other");
    // The file's values replaced those of the second existing sample.
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    QString x;
    const vq::Variant ids = gDataMatrix->FeatureEnum();
    for (const vq::Variant& id : ids.Array().Data()) {
        const auto feature = gDataMatrix->Feature(id.ToString());
        // The feature is found by its label, as its id is not known here. If none matches, x stays
        // empty and the comparison with 25.003 fails.
        if (feature->FeatureInfo(2).ToString() == "CIR1 - CIRCLE")
            x = feature->Axis(feature->AxisKeys().front())->Actual("ID2")->ActualInfo(0).ToString();
    }
    EXPECT_EQ(x, "25.003");
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
    EXPECT_FALSE(ImportAdvancedOptions().Active);
    EXPECT_EQ(INIValueGet(236).ToDouble(), 2);
    // The hooks installed above are global, so they are put back to their empty defaults for the
    // tests that follow.
    DIDerivedServices() = DIDerivedHooks{};
    DIServices() = DIServiceHooks{};
}

} // namespace

namespace {

TEST_F(AddRemoveFilesTest, ASpecificationWithUnsavedChangesIsOfferedForSavingBeforeItIsReplaced)
{
    // The state of a loaded and changed specification is set by hand; no specification file is
    // read. Together the flags make the command pick a specification file and ask about saving
    // first.
    gSpecState().SpecLoading = true;
    gSpecState().SpecName = "old spec.txt";
    gProgramState().SpecExists = gProgramState().SpecChanged = true;
    const QString report = demoReports()[0];
    // The specification file is picked in the browser's file mode under its own title.
    auto pick = [&](QDialog& d) {
        auto* browser = qobject_cast<frmObjectBrowser*>(&d);
        ASSERT_NE(browser, nullptr);
        EXPECT_EQ(d.windowTitle(), "Select Specification File");
        EXPECT_EQ(browser->FormType(), 1);
        const QString shown = QFileInfo(report).absolutePath();
        browser->OB_FolderShow(shown);
        auto* list = d.findChild<QTreeView*>("shlFiles");
        auto* model = static_cast<QFileSystemModel*>(list->model());
        // The row count has only to pass 3 here, not match the folder exactly, before the report
        // is selected.
        ASSERT_TRUE(waitFor([&] { return model->filePath(list->rootIndex()) == shown && model->rowCount(list->rootIndex()) > 3; }));
        browser->OB_ItemsSelect({QFileInfo(report).fileName()});
        // In file mode the selection itself is the result, so OK follows without an add step.
        browser->OB_PerformAction(1);
    };
    QString question;
    DialogTestHook::Push(pick);
    DialogTestHook::Push([&](QDialog& d) { // "Save Data": closed, which cancels
        question = d.windowTitle();
        d.close();
    });
    EXPECT_FALSE(MCBrowseAddFiles(QString(), false, owner.get(), false));
    EXPECT_EQ(question, "Save Data");
    EXPECT_EQ(gSpecState().SpecName, "old spec.txt") << "cancelled: the old specification stays";

    // The two dialogs are the browser and the question; a third entry would mean that the import
    // had gone on.
    EXPECT_EQ(DialogTestHook::ShownDialogs().size(), 2u) << "no import window after the cancel";
    // The specification state is global. Left in place, SpecLoading would turn the next import
    // into a specification pick.
    gSpecState() = SpecState{};
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
