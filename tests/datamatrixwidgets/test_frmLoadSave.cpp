// The file-action dialog: what each mode lists, the path of a typed name, the Save As
// question, Open of a missing file, the error view, the file commands and the road from
// DIMXOpenSaveDialog.

#include "DataMatrixWidgetTestSupport.h"

#include "basDataInterfaceWindows.h"
#include "basMiscWindows.h"
#include "frmLoadSave.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// GoogleTest prints a std::string as readable text, so a failed comparison shows both values.
std::string s(const QString& text)
{
    return text.toStdString();
}

// Gives each test a folder with one file for each kind of row the dialog has to tell apart, and
// helpers that read and select rows through the list widget itself. The dialog is driven either
// directly, by LS_FormLoad and LS_FileCommand, or through ShowModal with answers queued beforehand
// in DialogTestHook.
class LoadSaveTest : public DataMatrixWidgetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because path() builds on the folder it prepares. A failed
        // ASSERT in here also keeps the test body from running on a half-filled folder.
        DataMatrixWidgetTest::SetUp();
        // The three fields after the version are the counts the list shows: 3, 1 and 2 become the
        // row "alpha: 3|1|2".
        ASSERT_TRUE(vqtest::WriteFile(path("alpha.vqm"), "V2.2\t3\t1\t2\t0\t\t0\tHD:\r\nDM:\r\n"));
        ASSERT_TRUE(vqtest::WriteFile(path("Beta.VDM"), "old"));
        ASSERT_TRUE(vqtest::WriteFile(path("gamma.xml"), "<x/>"));
        ASSERT_TRUE(vqtest::WriteFile(path("notes.txt"), "text"));
        ASSERT_TRUE(vqtest::WriteFile(path("session.vqm"), "V2.2\t9\t9\t9\tHD:\r\n"));
        // Two of the three counts are left empty. Such a count shows as a single blank, giving "5|
        // | " once the file can be read.
        ASSERT_TRUE(vqtest::WriteFile(path("theirs.vqm"), "V2.2\t5\t\t\t0\t\t0\tHD:\r\n"));
        // As the program's session file this one is listed as "Open", and its own counts of 9 must
        // not appear.
        gProgramState().SessionFile = path("session.vqm");
    }

    // name: samples|items|features of each row, in list order.
    static QStringList rows(frmLoadSave& dialog)
    {
        auto* list = dialog.findChild<QTreeWidget*>("lsvFiles");
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << item->text(0) + ": " + item->text(3) + "|" + item->text(4) + "|" + item->text(5);
        }
        return out;
    }
    // Matches the name as it is listed: a native file without its extension ("alpha"), another
    // with it ("gamma.xml"). A name that is not in the list selects nothing and raises no failure
    // here.
    static void highlight(frmLoadSave& dialog, const QString& name)
    {
        auto* list = dialog.findChild<QTreeWidget*>("lsvFiles");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == name)
                list->topLevelItem(i)->setSelected(true);
    }
};

TEST_F(LoadSaveTest, SaveAsListsOnlyNativeFilesOpenAndMergeAlsoXmlAndVdm)
{
    // Another program holds a lock on one file.
    const int fd = ::open(QFile::encodeName(path("theirs.vqm")).constData(), O_RDONLY);
    // An flock lock belongs to the open file description, so a second open of the file conflicts
    // with it even within this process. That lets the test play the other program. LOCK_NB makes a
    // lock that can't be had fail at once instead of blocking the run.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    // The expected rows are sorted without regard to case, with Beta between alpha and gamma.
    // notes.txt is in none of the lists, and Save As also leaves out the xml and VDM files.
    struct Case {
        long formType;
        QString title;
        QStringList rows;
    } cases[] = {
        {1, "Save As", {"alpha: 3|1|2", "session: Open| | ", "theirs: Locked| | "}},
        {2, "Open",
         {"alpha: 3|1|2", "Beta.VDM:  | | ", "gamma.xml: XML File| | ", "session: Open| | ", "theirs: Locked| | "}},
        {3, "Merge File",
         {"alpha: 3|1|2", "Beta.VDM:  | | ", "gamma.xml: XML File| | ", "session: Open| | ", "theirs: Locked| | "}},
    };
    for (const Case& c : cases) {
        // Folder and form type are set before LS_FormLoad, which fills the list from them. A new
        // dialog for each mode keeps rows of the previous one out of the comparison.
        frmLoadSave dialog(owner.get());
        dialog.setFolder(folder);
        dialog.setFormType(c.formType);
        ASSERT_TRUE(dialog.LS_FormLoad());
        EXPECT_EQ(rows(dialog), c.rows) << s(rows(dialog).join(" / "));
        EXPECT_TRUE(dialog.windowTitle().startsWith(c.title + " -- ")) << s(dialog.windowTitle());
    }
    ::close(fd);
    // Unlocked, the file's own counts show.
    frmLoadSave dialog(owner.get());
    // Closing the descriptor released the lock, so a newly loaded dialog can show the count of 5
    // where "Locked" stood before.
    dialog.setFolder(folder);
    dialog.setFormType(1);
    dialog.LS_FormLoad();
    EXPECT_EQ(rows(dialog).last(), "theirs: 5| | ");
}

// As it opens: every column in view within the dialog, each wide enough for its texts but the
// name, which gives way; every row and file button with its picture.
TEST_F(LoadSaveTest, TheListShowsEveryColumnWithItsPictures)
{
    // A long name together with counts of two and three digits puts pressure on the column widths,
    // so a layout that fits only short texts fails here.
    ASSERT_TRUE(vqtest::WriteFile(path("Bracket 4711 CMM run 2026-12-31 line 4 evening shift.vqm"), "V2.2\t120\t14\t230\r\n"));
    // Type 2 is the Open list; 7 is no known mode and brings up the error view, whose single row
    // and file buttons need their pictures too.
    for (const long formType : {2L, 7L}) {
        SCOPED_TRACE(formType);
        // The handler is queued before ShowModal, which blocks, and does its checks while the
        // dialog is on screen with its real layout. Capturing formType by reference is sound
        // because ShowModal runs within the same pass of the loop.
        DialogTestHook::Push([&](QDialog& shown) {
            auto* list = shown.findChild<QTreeWidget*>("lsvFiles");
            vqtest::GrabSave(&shown, formType == 2 ? "frmLoadSave" : "frmLoadSave-error");
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                EXPECT_FALSE(list->topLevelItem(i)->icon(0).isNull()) << s(list->topLevelItem(i)->text(0));
            for (const char* button : {"cmdCopy", "cmdDelete"})
                EXPECT_FALSE(shown.findChild<QPushButton*>(button)->icon().isNull()) << button;
            if (formType == 2) {
                // A scroll bar maximum of 0 means there is nothing to scroll to sideways.
                EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "every column is in view";
                const std::vector<int> needs = MCListColumnNeeds(list);
                // Starts at 1 because column 0, the name, may be narrower than its text.
                for (int c = 1; c < list->columnCount(); ++c)
                    EXPECT_GE(list->columnWidth(c), needs[c]) << c;
            }
            // Ends the modal run so that ShowModal returns and the loop goes on.
            shown.close();
        });
        frmLoadSave dialog(owner.get());
        dialog.setFolder(folder);
        dialog.setFormType(formType);
        dialog.ShowModal();
    }
}

TEST_F(LoadSaveTest, TheExtensionIsAppendedOnlyWhenTheNameLacksIt)
{
    // The end of the name decides, without regard to case, so "Run.VQM" stays as typed while
    // "run.vqm.bak" gets the extension. The mode matters too: "x.xml" is kept for Open, but Save
    // As writes native files and makes it "x.xml.vqm".
    struct Case {
        long formType;
        QString name, file;
    } cases[] = {
        {1, "run", "run.vqm"},     {1, "run.vqm", "run.vqm"}, {1, "Run.VQM", "Run.VQM"},
        {1, "x.xml", "x.xml.vqm"}, {2, "x.xml", "x.xml"},     {3, "old.VDM", "old.VDM"},
        {2, "run.vqm.bak", "run.vqm.bak.vqm"},
    };
    for (const Case& c : cases) {
        frmLoadSave dialog(owner.get());
        dialog.setFolder(folder);
        dialog.setFormType(c.formType);
        dialog.LS_FormLoad();
        EXPECT_EQ(s(dialog.LS_PathOf(c.name)), s(path(c.file)));
    }
}

TEST_F(LoadSaveTest, SaveAsOverAnExistingFileAsksAndNoKeepsTheDialogOpen)
{
    // The read-only attribute changes the wording of the question checked at the end, and Yes must
    // still get past it.
    ASSERT_TRUE(gUtilix->FilAttributesSet(path("alpha.vqm"), vbReadOnly));
    // The four answers are used in order: type the name and accept, No to the question, accept
    // again, Yes. The third one finds "alpha" still in the name box, which shows that No went back
    // to the same dialog.
    DialogTestHook::Push(DialogTestHook::Type("txtFile", "alpha", "cmdAction"));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // No
    DialogTestHook::Push(DialogTestHook::Click("cmdAction"));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // Yes
    frmLoadSave dialog(owner.get());
    dialog.setFolder(folder);
    // The typed "alpha" has to replace this proposal in the result.
    dialog.setFile("proposal");
    dialog.setFormType(1);
    EXPECT_EQ(dialog.ShowModal(), 11);
    EXPECT_EQ(s(dialog.File()), s(path("alpha.vqm")));
    EXPECT_EQ(s(INIValueGet(73).ToString()), s(folder));
    const auto& shown = DialogTestHook::ShownDialogs();
    // Four answers but three dialogs: the file dialog was shown once and stayed open, and the
    // question came up twice. Index 0 is the file dialog, index 1 the first question.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(s(shown[1].title), "Save As");
    EXPECT_EQ(s(shown[1].text), "File already exists and is read only.\r\n\r\nDo you wish to overwrite?");
}

TEST_F(LoadSaveTest, OpenReturnsOnlyAFileThatExists)
{
    // Three answers serve two dialogs, since the file dialog stays open behind the message and is
    // then cancelled.
    DialogTestHook::Push(DialogTestHook::Type("txtFile", "missing", "cmdAction"));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // OK
    DialogTestHook::Push(DialogTestHook::Click("cmdCancel"));
    frmLoadSave dialog(owner.get());
    dialog.setFolder(folder);
    dialog.setFormType(2);
    // 4 is the result of a cancelled dialog, against 11 for an accepted one and 12 for the error
    // view.
    EXPECT_EQ(dialog.ShowModal(), 4);
    const auto& shown = DialogTestHook::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    // The message names missing.vqm although "missing" was typed, so the extension is added before
    // the file is looked for.
    EXPECT_EQ(s(shown[1].text), s("File not found:\r\n\r\n" + path("missing.vqm")));

    // A double-click on a listed file opens it.
    DialogTestHook::Clear();
    DialogTestHook::Push([](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>("lsvFiles");
        // Emits the signal a real double-click would cause. Row 1 of the sorted Merge list is
        // Beta.VDM, after alpha.
        emit list->itemDoubleClicked(list->topLevelItem(1), 0);
    });
    frmLoadSave open(owner.get());
    open.setFolder(folder);
    open.setFormType(3);
    EXPECT_EQ(open.ShowModal(), 11);
    EXPECT_EQ(s(open.File()), s(path("Beta.VDM")));
}

TEST_F(LoadSaveTest, AnUnknownFormTypeShowsTheErrorView)
{
    DialogTestHook::Push(DialogTestHook::Close());
    frmLoadSave dialog(owner.get());
    dialog.setFolder(folder);
    // 7 lies outside the modes 1 to 3 used for Save As, Open and Merge.
    dialog.setFormType(7);
    EXPECT_EQ(dialog.ShowModal(), 12);
    auto* list = dialog.findChild<QTreeWidget*>("lsvFiles");
    EXPECT_EQ(list->columnCount(), 1);
    EXPECT_EQ(s(list->headerItem()->text(0)), "Error Warning");
    EXPECT_EQ(s(list->topLevelItem(0)->text(0)), "An error occurred processing requested action");
    EXPECT_FALSE(list->isEnabled());
    // isVisibleTo tells whether the button would show if its dialog did. Plain isVisible would be
    // false for any button here, as the dialog is already closed.
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cmdAction")->isVisibleTo(&dialog));
}

TEST_F(LoadSaveTest, FileCommandsActOnTheHighlightedRow)
{
    // This dialog is loaded but not shown; the commands work from the list's selection alone.
    frmLoadSave dialog(owner.get());
    dialog.setFolder(folder);
    dialog.setFormType(2);
    dialog.LS_FormLoad();
    QMenu* menu = dialog.LS_ContextMenu();
    // With no row highlighted there is nothing to act on, so both the menu entry and the button
    // are off.
    EXPECT_FALSE(menu->findChild<QAction*>("mnuCopy")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cmdDelete")->isEnabled());

    highlight(dialog, "alpha");
    EXPECT_EQ(s(dialog.findChild<QLineEdit*>("txtFile")->text()), "alpha");
    EXPECT_TRUE(dialog.findChild<QPushButton*>("cmdDelete")->isEnabled());
    // After the copy the new file is the highlighted row. The read-only and rename steps below
    // rely on that, as they reach "Copy of alpha" without another highlight.
    ASSERT_TRUE(dialog.LS_FileCommand(frmLoadSave::fcCopy));
    EXPECT_TRUE(QFile::exists(path("Copy of alpha.vqm")));
    EXPECT_TRUE(rows(dialog).contains("Copy of alpha: 3|1|2"));

    // The command is a toggle: the first call sets the attribute, the second takes it off again.
    ASSERT_TRUE(dialog.LS_FileCommand(frmLoadSave::fcReadOnly));
    EXPECT_TRUE(dialog.LS_ContextMenu()->findChild<QAction*>("mnuReadOnly")->isChecked());
    ASSERT_TRUE(dialog.LS_FileCommand(frmLoadSave::fcReadOnly));
    EXPECT_FALSE(gUtilix->FilAttributesGet(path("Copy of alpha.vqm"), vbReadOnly));

    // Rename: the edited label renames the file, the extension of a native file added.
    ASSERT_TRUE(dialog.LS_FileCommand(frmLoadSave::fcRename));
    auto* list = dialog.findChild<QTreeWidget*>("lsvFiles");
    // Setting the item's text stands for the user finishing the label edit, and the file is
    // renamed in response to that change.
    list->selectedItems().first()->setText(0, "renamed");
    EXPECT_TRUE(QFile::exists(path("renamed.vqm")));
    EXPECT_FALSE(QFile::exists(path("Copy of alpha.vqm")));
    EXPECT_EQ(s(dialog.findChild<QLineEdit*>("txtFile")->text()), "renamed");

    // Typing another name hides the highlight.
    auto* name = dialog.findChild<QLineEdit*>("txtFile");
    name->setText("other");
    // QLineEdit emits textEdited for typing but not for setText, so the signal has to be sent by
    // hand.
    emit name->textEdited("other");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("cmdCopy")->isEnabled());

    highlight(dialog, "gamma.xml");
    // The answer is queued before the command, which asks its question and waits for a reply
    // before it returns.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // Yes, delete
    ASSERT_TRUE(dialog.LS_FileCommand(frmLoadSave::fcDelete));
    EXPECT_FALSE(QFile::exists(path("gamma.xml")));
    EXPECT_FALSE(rows(dialog).join(" ").contains("gamma"));
}

TEST_F(LoadSaveTest, TheOpenSaveDialogRoadGivesTheChosenPath)
{
    // Comes after the base set-up, which resets the service hooks, and before the first call of
    // DIMXOpenSaveDialog.
    DIMXWindowsInstall();
    // One answer is enough: fresh.vqm does not exist, so no overwrite question follows.
    DialogTestHook::Push(DialogTestHook::Type("txtFile", "fresh", "cmdAction"));
    EXPECT_EQ(s(DIMXOpenSaveDialog(path("alpha.vqm"), true, false)), s(path("fresh.vqm")));
    DialogTestHook::Push(DialogTestHook::Click("cmdCancel"));
    // A cancelled dialog is reported to the caller as an empty path.
    EXPECT_TRUE(DIMXOpenSaveDialog(QString(), false, true).isEmpty());
    // The proposed name of the path is in the name box.
    DialogTestHook::Push([](QDialog& d) {
        // The box holds just the base name, without folder and extension. The handler must also
        // cancel, or the modal call would not come back.
        EXPECT_EQ(d.findChild<QLineEdit*>("txtFile")->text().toStdString(), "alpha");
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    DIMXOpenSaveDialog(path("alpha.vqm"), false, false);
}

} // namespace
