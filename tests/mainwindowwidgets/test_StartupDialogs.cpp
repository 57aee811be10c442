// The start-up wizard, the template selection, the welcome window and the about box, driven
// through the dialog test hook: their results, the settings they store and leave alone, the
// lists they fill from the folders and settings, and their texts. Pictures of each are written
// under the build folder.
#include "../core/CoreTestSupport.h"

#include "DialogTestHook.h"
#include "FontSubstitutions.h"
#include "basSettings.h"
#include "frmAbout.h"
#include "frmStartupWizard.h"
#include "frmTemplateSelection.h"
#include "frmVersionChange.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Receives the URLs the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Local paths in the order they were opened. Stored without the file scheme, so a test can
    // compare them directly with path().
    QStringList opened;
public slots:
    // Qt calls a URL handler by its name through the meta-object system, so this has to remain a
    // slot of a Q_OBJECT class, and the moc include at the end of the file has to stay with it.
    void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// Prepares the program state the dialogs read and puts the dialog hook in strict mode. A test
// pushes its script first and then calls ShowModal; the script runs while the dialog is up and has
// to end it, and the result is checked once ShowModal returns.
class StartupDialogsTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        vq::FontSubstitutionsInstall();
        INISettingsDeclare();
        presenter.Install();
        ProgramState& ps = gProgramState();
        // Index 2 belongs to the templates throughout: the ending VQT here, the folder below,
        // SettingsName[2] and the remembered name in setting 1 at index 2. Changing one without
        // the others breaks the template tests.
        ps.SettingsExtension = {"VQF", "VQP", "VQT"};
        ps.SettingsFolder[2] = path("Templates");
        // The licence test writes its file into this same folder, which is how the about box comes
        // to find it.
        ps.ProgramFolder = folder;
        QDir().mkpath(ps.SettingsFolder[2]);
        // The hook's state is static and outlives a test, so scripts left by an earlier one are
        // dropped before this test pushes its own.
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(true);
    }
    void TearDown() override
    {
        // A script still pending means that a dialog the test expected was never shown, which
        // would otherwise pass unnoticed.
        EXPECT_EQ(DialogTestHook::Pending(), 0);
        DialogTestHook::Clear();
        // Strict mode is shared static state too, so it is switched off again for tests that do
        // not use this fixture.
        DialogTestHook::SetStrict(false);
        CoreTest::TearDown();
    }

    // Gives the texts of one column in the order the rows are displayed. Child rows are not
    // visited, which suffices for the flat lists of these dialogs.
    static QStringList column(const QTreeWidget* list, int c)
    {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(c);
        return texts;
    }
    // Builds the text from the same build macros as the program, with the patch number padded to
    // two digits: 5, 1 and 3 give "5.1.03".
    static QString expectedVersion()
    {
        return QString::asprintf("%d.%d.%02d", VQ_VERSION_MAJOR, VQ_VERSION_MINOR, VQ_VERSION_PATCH);
    }

    RecordingPresenter presenter;
};

// ---- start-up wizard ---------------------------------------------------------------------------

TEST_F(StartupDialogsTest, WizardChoicesGiveTheirResultsAndStoreTheNextStartUnlessCancelled)
{
    // Ticked stores 0 in setting 165 and unticked stores 1, whichever start is chosen. The two
    // cancelling rows expect 0.5 although the box is ticked, so they show that cancelling ignores
    // the tick.
    const struct {
        const char* button; // "" for the close box
        bool ticked;
        long result;
        double stored165; // 165 starts at 0.5, so a left-alone value shows
    } cases[] = {{"cmdAction(2)", true, 1, 0},   {"cmdAction(3)", true, 14, 0}, {"cmdAction(4)", true, 15, 0},
                 {"cmdAction(5)", true, 21, 0},  {"cmdAction(0)", true, 16, 0}, {"cmdAction(3)", false, 14, 1},
                 {"cmdAction(1)", true, 4, 0.5}, {"", true, 4, 0.5}};
    for (const auto& c : cases) {
        // Reset in every round, because the round before may have stored 0 or 1.
        INIValueSet(165, 0.5);
        QStringList files;
        // Pushed ahead of ShowModal, which does not return until the dialog ends. The references
        // captured here stay valid because the script runs inside that call.
        DialogTestHook::Push([&](QDialog& d) {
            auto* list = d.findChild<QTreeWidget*>("lsvMatrixes");
            files = column(list, 0);
            // The first row is preselected, so OK, cmdAction(0), has a choice to act on and
            // answers 16 for "More Files...".
            EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
            EXPECT_FALSE(d.findChild<QCheckBox*>("chkDoNotShow")->isChecked());
            d.findChild<QCheckBox*>("chkDoNotShow")->setChecked(c.ticked);
            // Tests the first character: the terminating zero of an empty name is false and takes
            // the branch that closes the dialog.
            if (*c.button)
                d.findChild<QAbstractButton*>(c.button)->click();
            else
                d.close();
        });
        frmStartupWizard wizard;
        // Both ways of cancelling, the button cmdAction(1) and the close box, give 4.
        EXPECT_EQ(wizard.ShowModal(), c.result) << c.button;
        EXPECT_EQ(wizard.Selection(), "") << c.button;
        EXPECT_EQ(INIValueGet(165).ToDouble(), c.stored165) << c.button << " ticked " << c.ticked;
        EXPECT_EQ(files, QStringList{"More Files..."}) << "no recent file exists";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(StartupDialogsTest, WizardListsTheRecentFilesThatStillExistAndOpensTheOnePicked)
{
    // Ordered from newest to oldest, with two entries that must not be listed: one whose file is
    // never created and one that is blank.
    const QStringList recent = {path("newest.vqm"), path("deleted.vqm"), path("older.vqm"), "", path("oldest.vqm")};
    for (int i = 0; i < recent.size(); ++i) {
        INIValueSet(91, recent[i], i);
        // The "deleted" name is kept in setting 91 but gets no file. The file name is cut from the
        // full path because write() works relative to the test folder.
        if (!recent[i].isEmpty() && !recent[i].contains("deleted"))
            ASSERT_TRUE(write(QFileInfo(recent[i]).fileName()));
    }
    QStringList files;
    QString selected;
    DialogTestHook::Push([&](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("lsvMatrixes");
        files = column(list, 0);
        selected = list->currentItem()->text(0);
        EXPECT_EQ(list->headerItem()->text(0), "Files");
        vqtest::GrabSave(&d, "frmStartupWizard");
        // Row 2 is "older.vqm": row 0 is "More Files...", row 1 the newest file, and the deleted
        // one takes no row. The row is made current first, since emitting the signal by hand does
        // not move the selection as a real double click would.
        list->setCurrentItem(list->topLevelItem(2));
        emit list->itemDoubleClicked(list->topLevelItem(2), 0);
    });
    frmStartupWizard wizard;
    // A picked file answers 17, where the "More Files..." row answers 16 in the test above.
    EXPECT_EQ(wizard.ShowModal(), 17);
    EXPECT_EQ(files, QStringList({"More Files...", recent[0], recent[2], recent[4]}));
    EXPECT_EQ(selected, recent[0]) << "the most recent existing file is offered";
    EXPECT_EQ(wizard.Selection(), recent[2]);
    // The tick was left off, so the wizard is to appear at the next start: 1 is stored, as in the
    // unticked row of the table above.
    EXPECT_EQ(INIValueGet(165).ToDouble(), 1.0);
    EXPECT_EQ(wizard.windowTitle(), "Welcome to Velquor Dovrane");
}

TEST_F(StartupDialogsTest, WizardOkWithoutASelectionReportsAndStaysOpen)
{
    bool stayedOpen = false;
    DialogTestHook::Push([&](QDialog& d) {
        // Removes the selection but leaves the current row as it was, so OK has to go by the
        // selection to notice that nothing is chosen.
        d.findChild<QTreeWidget*>("lsvMatrixes")->clearSelection();
        d.findChild<QAbstractButton*>("cmdAction(0)")->click();
        // Read between the click and the close, the one moment that shows whether OK ended the
        // dialog.
        stayedOpen = d.isVisible();
        d.close();
    });
    frmStartupWizard wizard;
    // The result comes from the close box; the refused OK leaves none behind.
    EXPECT_EQ(wizard.ShowModal(), 4);
    EXPECT_TRUE(stayedOpen);
    // Fatal on purpose, because the next line reads the first entry.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("frmStartupWizard: SW_FormPeformAction")) << errors[0].toStdString();
}

// ---- template selection ------------------------------------------------------------------------

TEST_F(StartupDialogsTest, TemplateSelectionListsTemplateFilesIgnoringCaseWithTheirSizes)
{
    // The two sizes fall on either side of the change of unit: 100 stays in bytes, while 3000 /
    // 1024 = 2.9297 is shown as "2.93 KB".
    ASSERT_TRUE(write("Templates/PC-DMIS.VQT", QByteArray(100, 'x')));
    ASSERT_TRUE(write("Templates/calypso.vqt", QByteArray(3000, 'x')));
    ASSERT_TRUE(write("Templates/Notes.txt"));
    ASSERT_TRUE(write("Templates/Design.VQF"));
    const struct {
        const char* remembered;
        const char* selected; // "" when nothing is selected
    } cases[] = {{"pc-dmis", "PC-DMIS"}, {"", "PC-DMIS"}, {"CALYPSO", "calypso"}, {"Gone", ""}};
    for (const auto& c : cases) {
        INIValueSet(1, QString::fromLatin1(c.remembered), 2);
        QStringList names, sizes, modified;
        QString selected;
        DialogTestHook::Push([&](QDialog& d) {
            auto* list = d.findChild<QTreeWidget*>("lsvTemplates");
            names = column(list, 0);
            sizes = column(list, 1);
            modified = column(list, 2);
            // Takes the selected rows rather than the current one, because a list can have a
            // current row with nothing selected, and the "Gone" case expects no selection.
            const QList<QTreeWidgetItem*> chosen = list->selectedItems();
            selected = chosen.isEmpty() ? QString() : chosen[0]->text(0);
            if (QString(c.remembered) == "pc-dmis")
                vqtest::GrabSave(&d, "frmTemplateSelection");
            d.close();
        });
        frmTemplateSelection dialog;
        EXPECT_EQ(dialog.ShowModal(), 4);
        // "calypso" comes first because the order ignores case; sorted by character code, the
        // capital P would come before the small c. The .txt and .VQF files are left out.
        EXPECT_EQ(names, QStringList({"calypso", "PC-DMIS"}));
        EXPECT_EQ(sizes, QStringList({"2.93 KB", "100 bytes"}));
        // The text depends on the clock and the locale, so it is only required to be there.
        EXPECT_FALSE(modified[0].isEmpty());
        EXPECT_EQ(selected, c.selected) << c.remembered;
        // "pc-dmis" must come back in its own spelling. Selecting the row "PC-DMIS" while the list
        // is filled must not write that spelling to the setting.
        EXPECT_EQ(INIValueGet(1, 2).ToString(), c.remembered) << "the close box stores nothing";
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(StartupDialogsTest, TemplateSelectStoresTheNameAndTheSkipAndTheCloseBoxStoresNothing)
{
    ASSERT_TRUE(write("Templates/PC-DMIS.VQT"));
    ASSERT_TRUE(write("Templates/Calypso.VQT"));
    INIValueSet(1, "PC-DMIS", 2);
    INIValueSet(164, 0.0);

    // The first round ticks the skip box before closing, so a dialog that stored the tick at once
    // instead of on Select would be caught.
    DialogTestHook::Push([](QDialog& d) {
        d.findChild<QCheckBox*>("chkTemplateSkipSelection")->setChecked(true);
        d.close();
    });
    EXPECT_EQ(frmTemplateSelection().ShowModal(), 4);
    EXPECT_EQ(INIValueGet(1, 2).ToString(), "PC-DMIS");
    EXPECT_EQ(INIValueGet(164).ToDouble(), 0.0);
    EXPECT_EQ(gProgramState().SettingsName[2], "");

    DialogTestHook::Push([](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("lsvTemplates");
        // value(0) gives a null pointer when the row is missing, where indexing an empty list
        // would be an error.
        list->setCurrentItem(list->findItems("Calypso", Qt::MatchExactly).value(0));
        d.findChild<QCheckBox*>("chkTemplateSkipSelection")->setChecked(true);
        d.findChild<QAbstractButton*>("cmdAction(0)")->click();
    });
    EXPECT_EQ(frmTemplateSelection().ShowModal(), 11);
    // Select writes the name to two places, the remembered setting and the running program's
    // SettingsName[2], and the skip as 1.
    EXPECT_EQ(INIValueGet(1, 2).ToString(), "Calypso");
    EXPECT_EQ(gProgramState().SettingsName[2], "Calypso");
    EXPECT_EQ(INIValueGet(164).ToDouble(), 1.0);
    // Entry 0 is the dialog of the first round, the one that was closed.
    EXPECT_EQ(DialogTestHook::ShownDialogs().at(0).title, "Velquor V5 - Template Selection");
}

TEST_F(StartupDialogsTest, TemplateSelectionOfAnEmptyFolderOffersNoneAndSelectStoresIt)
{
    // Leaves the folder with a file but without a template, so the list falls back to its
    // placeholder row.
    ASSERT_TRUE(write("Templates/readme.txt"));
    // Differs from the placeholder "[None]" in case alone. Reading "[None]" afterwards therefore
    // proves that Select wrote the setting.
    INIValueSet(1, "[none]", 2);
    QStringList row;
    DialogTestHook::Push([&](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("lsvTemplates");
        // Returns from the script alone when it fails; the test body carries on after ShowModal.
        ASSERT_EQ(list->topLevelItemCount(), 1);
        for (int c = 0; c < 3; ++c)
            row << list->topLevelItem(0)->text(c);
        d.findChild<QCheckBox*>("chkTemplateSkipSelection")->setChecked(false);
        d.findChild<QAbstractButton*>("cmdAction(0)")->click();
    });
    EXPECT_EQ(frmTemplateSelection().ShowModal(), 11);
    EXPECT_EQ(row, QStringList({"[None]", "N/A", "N/A"}));
    EXPECT_EQ(INIValueGet(1, 2).ToString(), "[None]");
    EXPECT_EQ(INIValueGet(164).ToDouble(), 0.0);
}

// ---- welcome window and about box --------------------------------------------------------------

TEST_F(StartupDialogsTest, WelcomeWindowShowsTheBuildsVersionAndAnswersOkOrClose)
{
    QString version;
    DialogTestHook::Push([&](QDialog& d) {
        version = d.findChild<QLabel*>("lblTitle(1)")->text();
        vqtest::GrabSave(&d, "frmVersionChange");
        d.findChild<QAbstractButton*>("cmdAction(0)")->click();
    });
    EXPECT_EQ(frmVersionChange().ShowModal(), 11);
    EXPECT_EQ(version, "Version " + expectedVersion());
    // The second window is ended by the ready-made closing script and answers 4, where the button
    // of the first answered 11.
    DialogTestHook::Push(DialogTestHook::Close());
    EXPECT_EQ(frmVersionChange().ShowModal(), 4);
    EXPECT_EQ(DialogTestHook::ShownDialogs().at(0).title, "Welcome to Velquor");
}

TEST_F(StartupDialogsTest, AboutBoxShowsTheBuildAndOpensTheLicenceOrSaysItIsMissing)
{
    UrlRecorder desktop;
    // Registers the recorder for the whole process, so opening a file address reaches it instead
    // of starting a program on the machine running the tests.
    QDesktopServices::setUrlHandler("file", &desktop, "open");
    QString build;
    bool stayedOpen = false;
    // Shared by both rounds: it asks for the licence, notes whether the box is still open, then
    // ends it with cmdAction(0). Each run overwrites build and stayedOpen.
    auto viewLicense = [&](QDialog& d) {
        build = d.findChild<QLabel*>("lblBuild")->text();
        d.findChild<QAbstractButton*>("cmdAction(1)")->click();
        stayedOpen = d.isVisible();
        d.findChild<QAbstractButton*>("cmdAction(0)")->click();
    };

    DialogTestHook::Push(viewLicense);
    frmAbout().ShowModal();
    EXPECT_EQ(build, "(Build " + expectedVersion() + ")");
    EXPECT_TRUE(stayedOpen);
    // No licence file exists yet, so one message appears and nothing reaches the desktop.
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].title, "License Agreement Missing");
    EXPECT_EQ(presenter.boxes[0].message, "Please reload software to install license agreement.");
    EXPECT_EQ(presenter.boxes[0].style, mbInformation);
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The missing file is the one thing that changes between the rounds.
    ASSERT_TRUE(write("License Agreement.rtf", "{\\rtf1 terms}"));
    DialogTestHook::Push([&](QDialog& d) {
        vqtest::GrabSave(&d, "frmAbout");
        viewLicense(d);
    });
    frmAbout().ShowModal();
    // Still the single box from the first round: with the file there, it is opened without a
    // message.
    EXPECT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(desktop.opened, QStringList{path("License Agreement.rtf")});
    EXPECT_TRUE(stayedOpen);
    // Has to happen while the recorder exists, because Qt keeps a pointer to it and would
    // otherwise call an object that is gone.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(DialogTestHook::ShownDialogs().at(0).title, "About Velquor V5");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

#include "test_StartupDialogs.moc"
