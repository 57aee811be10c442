/*
 * Opens the real settings dialog and checks what it shows, what Save stores and what Cancel leaves
 * alone. Most tests go through show(), which queues a handler before the modal loop starts. The
 * handler edits controls by object name, and a queued answer then closes the dialog. The effects
 * are read afterwards from the global program state, the settings store and the files. Because
 * that state is global, each dialog test calls prepare() first. The last test needs no dialog and
 * builds the pages straight from their binding tables.
 */
#include "SettingsDialogWidgetTest.h"

#include "SettingsBoundPage.h"
#include "SettingsFilePage.h"
#include "SettingsPages.h"
#include "frmSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

TEST_F(frmSettingsTest, DiagnosticNodeOnlyInDebugMode)
{
    for (const bool debug : {false, true}) {
        prepare();
        gProgramState().DebugMode = debug;
        // Starts as the opposite of the expected answer, so a handler that never ran fails the
        // test: with debug off it begins true and must become false.
        bool found = !debug;
        show(-2, [&](frmSettings& d) { found = node(d, "Diagnostic") != nullptr; }, DialogTestHook::Click("cmdAction(1)"));
        EXPECT_EQ(found, debug);
    }
}

TEST_F(frmSettingsTest, CloseBoxActsAsCancel)
{
    prepare();
    // Two edits of different sorts are pending when the box closes the dialog: a bound check box
    // and the default file of kind 1. The result 4 is the one the cmdAction(1) button gives too.
    const long result = show(-2, [&](frmSettings& d) {
        d.findChild<QCheckBox*>("chkSetting(16)")->setChecked(false);
        d.FilePage(1)->Kind().SetDefault(QStringLiteral("Default Project"));
    }, DialogTestHook::Close());
    EXPECT_EQ(result, 4);
    EXPECT_EQ(INIValueGet(257).ToDouble(), 1) << "nothing of the pages is stored";
}

TEST_F(frmSettingsTest, TitlesOfTheOpeningAndChildPages)
{
    prepare();
    show(1, [&](frmSettings& d) {
        EXPECT_EQ(d.CurrentKey(), QStringLiteral("Projects"));
        EXPECT_EQ(title(d), QStringLiteral("Projects"));
        // The title of a page that belongs to a settings file carries the file's name after two
        // dashes; a general page shows its own title alone.
        d.ST_TabSelect("PJCharting");
        EXPECT_EQ(title(d), QStringLiteral("Charts -- Default Project"));
        d.ST_TabSelect("GeneralWarnings");
        EXPECT_EQ(title(d), QStringLiteral("Warnings"));
    }, DialogTestHook::Click("cmdAction(1)"));
    show(7, [&](frmSettings& d) { EXPECT_EQ(d.CurrentKey(), QStringLiteral("General")); },
         DialogTestHook::Click("cmdAction(1)"));
}

TEST_F(frmSettingsTest, EmptyFolderShowsNoneWithItsActionsDisabled)
{
    // With no project file the list holds one placeholder row. Action 4 stays enabled, while 5 to
    // 7 are disabled.
    prepare({"A"}, {}, {"T"});
    show(1, [&](frmSettings& d) {
        QTreeWidget* list = d.findChild<QTreeWidget*>("lsvVSNames(1)");
        ASSERT_EQ(list->topLevelItemCount(), 1);
        EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[None]"));
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("N/A"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("N/A"));
        EXPECT_TRUE(d.findChild<QToolButton*>("imgVSAction(4)")->isEnabled());
        for (int n = 5; n <= 7; ++n)
            EXPECT_FALSE(d.findChild<QToolButton*>(QStringLiteral("imgVSAction(%1)").arg(n))->isEnabled()) << n;
    }, DialogTestHook::Click("cmdAction(1)"));
    EXPECT_EQ(gProgramState().SettingsName[1], QStringLiteral("Default Project")) << "\"[None]\" is never made current";
}

TEST_F(frmSettingsTest, SaveReloadsTheGridsOnlyForAChangeTheyShow)
{
    prepare();
    // Saving without an edit still answers 3, but it must not request a grid reload.
    EXPECT_EQ(show(-2, [](frmSettings&) {}, DialogTestHook::Click("cmdAction(0)")), 3);
    EXPECT_FALSE(gProgramState().GridReloadRequested);
    EXPECT_EQ(show(-2, [](frmSettings& d) { d.findChild<QLineEdit*>("txtSetting(4)")->setText("Ok,Fine"); },
                   DialogTestHook::Click("cmdAction(0)")),
              3);
    EXPECT_TRUE(gProgramState().GridReloadRequested);
    // The two words of "Ok,Fine" give a count of 1, not 2.
    EXPECT_EQ(gProgramState().OKKeywordCount, 1);
    EXPECT_EQ(INIKeyRead(INISettingsPath(3), "Main", "MK Ok"), QStringLiteral("Ok,Fine")) << "the main file is written";
}

TEST_F(frmSettingsTest, SaveTakesOverTheCurrentFileCancelPutsItBack)
{
    for (const char* button : {"cmdAction(0)", "cmdAction(1)"}) {
        prepare({"A"}, {"Default Project", "Line 2"}, {"T"});
        gProgramState().SettingsKindSaved = {};
        show(1, [](frmSettings& d) {
            QTreeWidget* list = d.findChild<QTreeWidget*>("lsvVSNames(1)");
            QTreeWidgetItem* line2 = list->findItems("Line 2", Qt::MatchExactly).value(0);
            // A failed ASSERT leaves only this lambda; show() still runs the closing answer, so
            // the modal loop ends.
            ASSERT_TRUE(line2);
            emit list->itemDoubleClicked(line2, 0);
        }, DialogTestHook::Click(button));
        const bool saved = QLatin1String(button) == QLatin1String("cmdAction(0)");
        EXPECT_EQ(gProgramState().SettingsName[1], saved ? QStringLiteral("Line 2") : QStringLiteral("Default Project"));
        EXPECT_EQ(INIValueGet(1, 1).ToString(), gProgramState().SettingsName[1]);
    }
}

TEST_F(frmSettingsTest, SaveThatCannotWriteKeepsTheDialogOpenAndSaysWhat)
{
    prepare();
    // Locked only after prepare(), which has to be able to set up the folder.
    vqtest::FolderLock lock(folder);
    if (!lock.Locked())
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    QString message;
    // Handlers are taken in the order they were pushed: this one serves the settings dialog, the
    // next one the message box that the Save click opens from inside it. show() does not fit here,
    // as the dialog has to be examined after the failed Save and then cancelled.
    DialogTestHook::Push([&](QDialog& d) {
        static_cast<frmSettings&>(d).findChild<QCheckBox*>("chkSetting(16)")->setChecked(false);
        DialogTestHook::Click("cmdAction(0)")(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(static_cast<frmSettings&>(d).ActionReturnEvent(), 0);
        DialogTestHook::Click("cmdAction(1)")(d);
    });
    DialogTestHook::Push([&](QDialog& box) {
        message = box.windowTitle();
        box.close();
    });
    frmSettings dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), 4);
    EXPECT_EQ(message, QStringLiteral("Settings Not Saved"));
    errors.clear();
}

TEST_F(frmSettingsTest, ScreenshotsOfTheTopLevelPages)
{
    prepare();
    // Set before the dialog is built, since the Diagnostic page has a node only in debug mode.
    gProgramState().DebugMode = true;
    show(-2, [&](frmSettings& d) {
        for (const char* key : {"General", "GeneralPPAP", "GeneralExport", "GeneralWarnings", "Diagnostic", "Form Designs",
                                "Projects", "Templates"}) {
            ASSERT_TRUE(d.ST_TabSelect(key));
            vqtest::GrabSave(&d, QStringLiteral("frmSettings_") + QString::fromLatin1(key).remove(' '));
        }
    }, DialogTestHook::Click("cmdAction(1)"));
}

// The controls the pages are made of hold what the binder gives them: a value set into each
// control of each page comes back from that control (options by index, texts as typed).
TEST_F(frmSettingsTest, PageControlsHoldTheBinderValues)
{
    for (const SettingsPageTable& table : SettingsMainPages()) {
        SettingsBoundPage page(table.bindings, QString());
        for (const SettingBinding& b : table.bindings) {
            const QString name = QString::fromLatin1(b.control);
            // Options take their last index, so three captions give 2. The comparison below is
            // made on strings, so a control may return another variant type than it was given.
            const vq::Variant value = b.kind == SBControl::Text ? vq::Variant(QStringLiteral("12"))
                                      : b.kind == SBControl::Options ? vq::Variant(int(SBOptionCaptions(b).size()) - 1)
                                                                     : vq::Variant(1);
            page.SetValue(name, value);
            EXPECT_EQ(page.Value(name).ToString(), value.ToString()) << table.key << " " << b.control;
        }
    }
}
