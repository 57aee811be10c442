// The start-up and shutdown roads with the program's real wiring and windows: the first run
// with its template selection, the "Load Errors" box, and closing the main window.
#include "DialogTestHook.h"
#include "ProgramSandbox.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "TestSupport.h"
#include "VelquorServices.h"
#include "basErrorChecking.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "basVelquorWindows.h"
#include "Pictavo.h"
#include "clsControls.h"
#include "clsUtilix.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Runs the program's real start with its dialogs answered by handlers queued beforehand, then
// checks settings, program state and files. The handlers run inside VQPRInitialize or the window's
// close, so each must be pushed before the call that opens its dialog, in the order in which the
// dialogs appear. What a handler reads from a dialog is copied into locals of the test, because
// the checks come after the dialog is answered. First runs begin on a fresh sandbox, while the
// other tests call makeLaterRun before anything else.
class StartupTest : public ProgramSandbox {};

TEST_F(StartupTest, FirstRunAsksForTheTemplateAndClosingTheMainWindowWritesTheSettings)
{
    QString offered;
    DialogTestHook::Push([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("lsvTemplates");
        // With no row selected the string stays empty, so the comparison further down fails with a
        // message instead of a null pointer being followed.
        offered = list->currentItem() ? list->currentItem()->text(0) : QString();
        // The box has to be cleared before the click that accepts the dialog; setting 164 and the
        // Template Show Selection line in the ini file are both expected to be 0 afterwards.
        dialog.findChild<QCheckBox*>("chkTemplateSkipSelection")->setChecked(false);
        dialog.findChild<QPushButton*>("cmdAction(0)")->click();
    });
    QString loadErrors;
    DialogTestHook::Push([&](QDialog& box) {
        loadErrors = box.windowTitle();
        // The box is closed without pressing a button, and the start must still succeed.
        box.close();
    });
    ASSERT_TRUE(VQPRInitialize());

    // An assertion rather than an expectation, since the next line indexes the first entry.
    ASSERT_GE(DialogTestHook::ShownDialogs().size(), 1u);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[0].title, "Velquor V5 - Template Selection");
    EXPECT_EQ(offered, "PC-DMIS") << "the factory template is in place before the selection";
    EXPECT_EQ(INIValueGet(164).ToDouble(), 0.0);
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
    EXPECT_EQ(INIValueGet(13, 0).ToString(), inProg("Demo Files/PC-Dmis"));
    EXPECT_TRUE(gControls != nullptr);
    // The missing form design and project were queued and shown once the main window opened.
    EXPECT_EQ(loadErrors, "Load Errors");
    EXPECT_TRUE(gProgramState().PendingMessages.isEmpty());

    QMainWindow* window = mainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Velquor Dovrane");
    // The start alone does not write the settings file, so finding it after the close shows that
    // closing wrote it.
    EXPECT_FALSE(QFileInfo::exists(inProg("Data/Velquor.ini")));

    window->close();
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Velquor.ini")));
    const QString ini = QString::fromLatin1(vqtest::ReadFile(inProg("Data/Velquor.ini")));
    EXPECT_TRUE(ini.contains("Template Show Selection=0")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Form Position=")) << ini.toStdString();
    // Closing also releases the shared objects that the start created, so nothing may use them
    // after this point.
    EXPECT_EQ(gUtilix, nullptr);
    EXPECT_EQ(gControls, nullptr);
    EXPECT_TRUE(gProgramState().Closing);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(StartupTest, FirstRunWithTheShippedDataFindsEveryFactoryFile)
{
    // The program folder holds what the build puts beside the program.
    QDirIterator it(VQ_SOURCE_DATA, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The path below the source folder is kept: a file at Data/x.y there lands at Data/x.y in
        // the sandbox, where the program looks for it.
        const QString file = it.next();
        ASSERT_TRUE(vqtest::WriteFile(inProg(QDir(VQ_SOURCE_DATA).relativeFilePath(file)), vqtest::ReadFile(file)));
    }
    QStringList offered;
    DialogTestHook::Push([&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("lsvTemplates");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            offered << list->topLevelItem(i)->text(0);
        // The names are collected before this click, while the dialog and its list are still open.
        dialog.findChild<QPushButton*>("cmdAction(0)")->click();
    });
    ASSERT_TRUE(VQPRInitialize());
    EXPECT_EQ(offered.size(), 31) << offered.join(", ").toStdString();
    EXPECT_TRUE(offered.contains("Capps & Edges"));
    // No "Load Errors" box names a missing settings file.
    for (const DialogTestHook::Shown& shown : DialogTestHook::ShownDialogs())
        EXPECT_FALSE(shown.text.contains("Not Found")) << shown.text.toStdString();
    EXPECT_EQ(TemplateSettings().TemplateName, "PC-DMIS");
    EXPECT_EQ(TemplateSettings().SoftwareType, 0);
    EXPECT_EQ(TemplateSettings().AxesList[3].Names.Items[0].TextUpper, "X") << "read from the factory template";
    EXPECT_EQ(gProgramState().SettingsName[0], "AIAG CFG-1003 4thEd - Portrait");
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Form Designs/Header - Portrait.VQH")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Projects/Default Project.VQP")));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(StartupTest, MessagesRaisedBeforeTheMainWindowShowInOneLoadErrorsBox)
{
    // On a first run the template selection would come up first and take the answer queued below
    // for the "Load Errors" box.
    makeLaterRun();
    // No window is loaded yet, so all three calls only add to the pending text. That includes the
    // yes/no question, which is never asked as one.
    MCMsgBox("One", "first message");
    MCMsgBox("Two", "second message", mbCritical);
    MCMsgBox("Three", "third message", mbYesNo);

    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    ASSERT_TRUE(VQPRInitialize());
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 1u);
    const auto& box = DialogTestHook::ShownDialogs()[0];
    EXPECT_EQ(box.title, "Load Errors");
    // Each message goes in front of the earlier ones: "first", then "second, first", then "third,
    // second, first", with a blank line between. The titles One, Two and Three are dropped.
    EXPECT_EQ(box.text, "third message\r\n\r\nsecond message\r\n\r\nfirst message");
    EXPECT_TRUE(gProgramState().PendingMessages.isEmpty());
    ASSERT_NE(mainWindow(), nullptr);
}

TEST_F(StartupTest, UnsavedDataAreAskedForAndCancelKeepsTheProgramRunning)
{
    makeLaterRun();
    ASSERT_TRUE(VQPRInitialize());
    QMainWindow* window = mainWindow();
    ASSERT_NE(window, nullptr);
    // The ini file already exists in a later run, so its bytes are compared instead of its
    // presence.
    const QByteArray before = vqtest::ReadFile(inProg("Data/Velquor.ini"));
    // A changed setting makes a write of the settings show up as different bytes.
    INIValueSet(0, "1500,1200,6000,4500,0");
    gProgramState().DataChanged = true;

    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // Cancel
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(gProgramState().Closing);
    EXPECT_EQ(vqtest::ReadFile(inProg("Data/Velquor.ini")), before);
    // Cancel must stop the shutdown before the shared objects are released, because the window
    // goes on using them.
    ASSERT_NE(gUtilix, nullptr);

    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // No
    // No gives up the unsaved data but not the settings: the program ends and the ini file is
    // still written.
    window->close();
    // The window is looked up again, as the pointer taken earlier need not be valid once the close
    // has gone through.
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(gProgramState().Closing);
    EXPECT_NE(vqtest::ReadFile(inProg("Data/Velquor.ini")), before);
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 2u);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[0].text, "Do you want to save the current data?");
}

} // namespace
