// The main window as the user meets it: its menu tree and toolbar, enabling, titles, recent
// files, Form Designs, status bar, the not-available commands, the save question at closing, the
// support mail program and a look at the window with a session open.
#include "DialogTestHook.h"
#include "FlexGridView.h"
#include "MainCommands.h"
#include "MainStatusPanel.h"
#include "ProgramSandbox.h"
#include "SessionFileRecords.h"
#include "DataMatrixGlobals.h"
#include "clsDataMatrix.h"
#include "basSettings.h"
#include "ServiceHooks.h"
#include "MainCommandServices.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"
#include "frmObjectBrowser.h"

#include <QAction>
#include <QDialog>
#include <QFileSystemModel>
#include <QTreeView>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <QThread>

namespace {

// The object browser's answer: the named items of a folder selected once the folder is listed,
// added first in the import modes, then OK.
DialogTestHook::Answer browserPick(const QString& shown, const QStringList& names)
{
    // The answer runs later, when the dialog is open, so it holds copies of both arguments.
    // ASSERT_NE in it only leaves the lambda, not the test that queued it.
    return [shown, names](QDialog& d) {
        auto* browser = qobject_cast<frmObjectBrowser*>(&d);
        ASSERT_NE(browser, nullptr);
        browser->OB_FolderShow(shown);
        auto* list = d.findChild<QTreeView*>("shlFiles");
        auto* model = static_cast<QFileSystemModel*>(list->model());
        // Counts what the list should show, without "." and ".."; hidden files are left out
        // because QDir::Hidden is not given.
        const int entries = QDir(shown).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
        QElapsedTimer timer;
        timer.start();
        // QFileSystemModel reads a folder in the background and delivers the rows through events,
        // so the loop has to process events rather than sleep. It waits for both the right root
        // and the full row count. After 20 seconds it goes on anyway, and the test then fails on
        // what was picked.
        while ((model->filePath(list->rootIndex()) != shown || model->rowCount(list->rootIndex()) != entries)
               && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The rows can all be there before the model's own name sort has run; the picked files
        // come back in list order, so sort now as the window does once the folder is loaded.
        list->sortByColumn(0, Qt::AscendingOrder);
        browser->OB_ItemsSelect(names);
        // In form types 3 and 4, the import modes, a selection counts only once action 0 has added
        // it to the list; action 1 then confirms in every mode.
        if (browser->FormType() == 3 || browser->FormType() == 4)
            browser->OB_PerformAction(0);
        browser->OB_PerformAction(1);
    };
}

// The menus as the user sees them: caption, then each item as "index caption"; "-" separators,
// a leading "!" for an item that starts hidden. The Specification menu is hidden.
const char* const kMenuTree[] = {
    "&File|0 &New Session|1 &Open Session...|2 -|3 &Save Session|4 Save Session &As...|5 -|6 &Import Data...|"
    "7 Impor&t Data (Advanced)...|8 -|9 &Clear Data|10 -|11 &Export Results to PDF...|"
    "12 Export All Data &Grid to Excel...|13 -|14 &Merge Matrix File...|15 -|16 &Print...|17 &Quick Print|18 -|"
    "19 Show &Dimensional Report...|!20 Show Dimensional Summary &Report...|21 Sho&w PPAP Report...|"
    "!22 Show PPAP &Verification Report...|!23 -|!24 |!25 |!26 |!27 |!28 |29 -|30 E&xit",
    "&Edit|0 C&ut|1 &Copy|2 &Paste|3 -|4 Copy &Report|5 Copy C&haracteristic|6 Copy F&eature|7 Copy A&xis|"
    "8 Copy Axis - &Vertical|9 Copy Axis - &Marked|10 -|11 Cle&ar|12 &Select All|13 -|14 Insert &Date|"
    "15 Insert &Time|16 -|17 &Find...",
    "&View|0 &Header && Footer|1 -|2 &All Data|3 &PPAP|4 &Notes|5 &Title Page|6 T&raceability",
    "!&Specification|0 &Load Specification File...|1 -|2 &Add Image or PDF|3 Clear &Images|4 -|5 &PPAP Wizard...|"
    "6 &Missing Item Check...|7 -|8 &Show PPAP Report...|9 Show PPAP &Verification Report...|10 -|"
    "11 &Clear Specification Data",
    "&Form Designs|0 AIAG CFG-1003 4thEd - Portrait|!1 |!2 |!3 |!4 |!5 |!6 |!7 |!8 |!9 |!10 |!11 |!12 |!13 |!14 |"
    "!15 |!16 |!17 |!18 |!19 |!20 -|!21 &More...",
    "&Tools|0 &Manual Entry...|1 -|2 Show &Columns All Data...|3 Show Columns &PPAP...|4 -|5 Show &Row...|"
    "6 &Mark Row...|7 -|8 Select C&harts...|9 Select S&tats...|10 -|11 Select &Line Stats...|"
    "12 &Jump to Files\\Charts\\Stats|13 -|14 &Export\\Print Charts|15 -|16 &GRR Mode|17 E&xport\\Print GRR|18 -|"
    "19 Perform PPAP &Item Check |20 -|21 &Settings...",
    "&Data|0 Add &Control Frame|1 &Remove Control Frame|2 -|3 Add &Feature...|4 R&emove Feature|5 -|"
    "6 Add Feature &Note...|7 -|8 A&dd File(s)...|9 Re&move File|10 -|11 Mer&ge File...|12 -|"
    "13 Edit &Axis in Manual Entry|14 -|15 Edit File &Information...|16 Edit File &List...|17 -|"
    "18 Edit Feat&ure Information|19 -|20 Chart &Preview|21 -|22 &Refresh",
    "&Help|0 &Contents|1 &Index|2 &Search|3 -|4 Support at &Kavenmoor|5 Send &Error Logs|6 -|7 &Web Page|"
    "8 &Update Page|9 -|10 We&lcome to Velquor|11 -|12 &About Velquor",
};
// Object names of the menus, in the same order as kMenuTree, since the test pairs the two by
// position. The same position is the first argument of MenuItem: MenuItem(0, 3) is mnuFile_3, Save
// Session.
const char* const kMenuNames[] = {"mnuFile", "mnuEdit", "mnuView", "mnuSpecification", "mnuFormDesigns",
                                  "mnuTools", "mnuData", "mnuHelp"};

// The toolbar in its order: key, tooltip, "hidden" or "", drop-down items "key=caption".
const char* const kToolbar[] = {
    "New|New Session||NewData=Clear Data|NewSpecification=Clear Specification File",
    "Open|Open Session|", "Save|Save Session|", "OpenSpec|Load Specification File|hidden",
    ("DrwImageWizard|Add Image or PDF to Verification Report|hidden|DrwImageWizardAddImagePDF=Add Image|"
     "DrwImageWizardClearImages=Clear Images"),
    "PPAPWizard|Show PPAP Wizard|hidden", "PPAPItemCheck|Perform PPAP Item Check|",
    "PPAPVerification|Preview PPAP Verification Report|hidden", "Import|Import Measurement Data|",
    "Export|Export Reults to PDF|", "SummaryReport|Preview Summary Report|",
    "ExportExcel|Export All Data Grid to Excel|",
    "DocumentPreview|Document Preview||DocumentPreviewDimensional=Dimensional Report|DocumentPreviewPPAP=PPAP Report",
    "Print|Print Report|", "QuickPrint|Quick Print|", "Refresh|Refresh|", "Cut|Cut|", "Copy|Copy|", "Paste|Paste|",
    "Find|Find|", "ManualEntry|Manual Entry|", "ShowColumn|Show Columns||ShowColumnAllData=All Data|ShowColumnPPAP=PPAP",
    "ShowRow|Show Row|", "MarkRow|Mark Row|", "ChartSelect|Show Charts|", "StatSelect|Show Stats|",
    "LineStats|Show Line Stats|", "GridJump|Jump to Files|", "ChartExport|Export\\Print Charts|",
    "GRRMode|GRR Mode: Off|", "EditFileInfo|Edit File Info|", "GRRExport|Export\\Print GRR|",
    "EditFileList|Edit File List|", "Settings|Settings|", "Help|Help|", "WorkinProgress||hidden",
};

// A session of three samples and two features.
QByteArray sessionFile()
{
    // The header's 3 and 2 match the samples and features that follow; SMMasterID is a fourth SM
    // record but does not count as a sample, as the status bar tests show.
    QByteArray file = SessionRecord({"V2.2", "3", "0", "2", "0", "", "0"}, "HD:") + SessionRecord({}, "DM:", 118);
    for (const char* id : {"SMMasterID", "ID1", "ID2", "ID3"})
        file += SessionRecord({id, "a.txt", "/data"}, "SM:", 6) + SessionRecord({}, "SMR:", 28);
    file += SessionRecord({"HOLE", "1", "Hole"}, "FT:", 31) + SessionRecord({"", "1", "D", "10", "0.1", "0.1"}, "AX:", 51);
    // Only the first element names std::pair; it fixes the type of the list, so the others can be
    // plain braces. Each value is tied to its sample by the ID and belongs to the feature and axis
    // records written just before it.
    for (const auto& [id, value] : {std::pair{"ID1", "10.01"}, {"ID2", "10.02"}, {"ID3", "10.06"}})
        file += SessionRecord({id, value, "~", "~", "~", "0", "~", "~"}, "AC:");
    file += SessionRecord({"SLOT", "1", "Slot"}, "FT:", 31) + SessionRecord({"", "1", "L", "25", "0.2", "0.2"}, "AX:", 51);
    for (const auto& [id, value] : {std::pair{"ID1", "25.05"}, {"ID2", "24.97"}, {"ID3", "25.11"}})
        file += SessionRecord({id, value, "~", "~", "~", "0", "~", "~"}, "AC:");
    // Writes IM01 to IM30; the number is padded to two digits with a zero.
    for (int n = 1; n <= 30; ++n)
        file += SessionRecord({QString("IM%1").arg(n, 2, 10, QChar('0')), ""}, "IM:");
    // The content is the same on each call, so a test can call this again to see whether the file
    // on disk was rewritten.
    return file;
}

// Starts the whole program inside the sandbox folder and hands out its main window. `errors`,
// inProg and mainWindow come from the base class.
class MainWindowTest : public ProgramSandbox {
protected:
    // Returns null when the program's start fails or the main window is of another type, so each
    // test asserts the result before using it. The sandbox has to be made a later run before
    // VQPRInitialize, which does the starting.
    frmVelquor* start()
    {
        makeLaterRun();
        if (!VQPRInitialize())
            return nullptr;
        return qobject_cast<frmVelquor*>(mainWindow());
    }
    // A failed write is not reported here; it shows when the test opens the returned path.
    QString writeSession()
    {
        const QString path = inProg("holes.vqm");
        vqtest::WriteFile(path, sessionFile());
        return path;
    }
    // The key has to name an existing panel, as the result is used without a check.
    static QString statusText(frmVelquor& w, const char* key) { return w.StatusPanel().Panel(key)->text(); }
};

TEST_F(MainWindowTest, MenuTreeAndToolbarAreAsDesigned)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    const QList<QAction*> bar = window->menuBar()->actions();
    // Must stop the test on a mismatch: the loop below indexes the bar and both tables up to 7.
    ASSERT_EQ(bar.size(), 8);
    for (int m = 0; m < 8; ++m) {
        QStringList expected = QString(kMenuTree[m]).split('|');
        // Takes the caption off the front, so `expected` holds only the items and can be compared
        // with `shown` as a whole.
        QString caption = expected.takeFirst();
        const bool menuHidden = caption.startsWith('!');
        // remove() changes `caption` itself, so the failure messages below show it without the
        // "!".
        EXPECT_EQ(bar[m]->text(), caption.remove(0, menuHidden ? 1 : 0));
        EXPECT_EQ(bar[m]->isVisible(), !menuHidden) << caption.toStdString();
        QStringList shown;
        for (QAction* a : bar[m]->menu()->actions()) {
            // The part after the underscore is the item's index: "mnuFile_3" gives "3".
            const QString index = a->objectName().section('_', 1);
            EXPECT_EQ(a->objectName(), QString(kMenuNames[m]) + "_" + index);
            // The actions may carry no shortcut of their own; a key shown to the user must not
            // come from here.
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
            // Builds the same form as the table, such as "3 &Save Session". An item without text
            // keeps the space after its index, so the hidden recent file entries read "!24 " and
            // the trailing spaces in kMenuTree matter.
            shown << QString(a->isVisible() ? "" : "!") + index + " " + (a->isSeparator() ? "-" : a->text());
        }
        EXPECT_EQ(shown, expected) << caption.toStdString();
    }

    QStringList buttons;
    for (QAction* a : window->findChild<QToolBar*>("tlbTB")->actions()) {
        // Separators are skipped, so kToolbar fixes the order of the buttons but not where their
        // groups divide.
        if (a->isSeparator())
            continue;
        // Gives "Save|Save Session|" for a visible button and "OpenSpec|Load Specification
        // File|hidden" for a hidden one. The last bar is there in both cases, so drop-down items
        // follow as further fields.
        QString text = a->property("Key").toString() + "|" + a->toolTip() + "|" + (a->isVisible() ? "" : "hidden");
        // A drop-down item's object name is "tlbTB_" plus its key; the prefix is cut off to get
        // "NewData=Clear Data".
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                text += "|" + item->objectName().mid(QString("tlbTB_").size()) + "=" + item->text();
        buttons << text;
        // WorkinProgress is the one button that may lack an icon.
        EXPECT_FALSE(a->icon().isNull() && a->property("Key") != "WorkinProgress") << text.toStdString();
    }
    QStringList expectedButtons;
    for (const char* b : kToolbar)
        expectedButtons << b;
    EXPECT_EQ(buttons, expectedButtons);

    QTabWidget* tabs = window->Tabs();
    QStringList captions;
    // Hidden tabs are marked with "!" as in the menu table. They still take an index, so the
    // visible tabs keep the numbers 0 to 4 that SelectTab uses.
    for (int t = 0; t < tabs->count(); ++t)
        captions << (tabs->isTabVisible(t) ? "" : "!") + tabs->tabText(t);
    EXPECT_EQ(captions, (QStringList{" All Data ", " PPAP ", " Notes ", " Title Page ", "Traceability",
                                     "!Capability Charts", "!Graphic Charting", "!Plots"}));
    EXPECT_TRUE(window->MenuItem(4, 0)->isChecked()) << "the current form design";
}

TEST_F(MainWindowTest, OpeningASessionEnablesItsCommandsAndFillsTitleRecentFilesAndStatusBar)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Velquor Dovrane");
    EXPECT_FALSE(window->MenuItem(0, 3)->isEnabled()) << "Save Session without data";
    EXPECT_FALSE(window->ToolbarButton("Save")->isEnabled());
    // The picture changes with the state: "Save_S_DB" while the button is disabled, "Save_S" once
    // there is data to save.
    EXPECT_EQ(window->ToolbarButton("Save")->property("ImageKey"), "Save_S_DB");
    EXPECT_EQ(statusText(*window, "SampleCount"), "Sample Count: 0");
    EXPECT_EQ(statusText(*window, "LineCount"), "Lines: 1");
    EXPECT_EQ(statusText(*window, "CharCount"), "Characteristics: 0");
    EXPECT_EQ(statusText(*window, "FeatureCount"), "Features: 0");
    EXPECT_EQ(statusText(*window, "ItemCount"), "Items: 0");
    EXPECT_EQ(statusText(*window, "FormDesign"), "AIAG CFG-1003 4thEd - Portrait");
    EXPECT_EQ(statusText(*window, "Template"), "PC-DMIS");
    // Item 23 is the separator above the recent files, which take items 24 to 28. It is shown only
    // when there is at least one entry.
    EXPECT_FALSE(window->MenuItem(0, 23)->isVisible());

    const QString session = writeSession();
    // Passing the path opens the file without the object browser, so no dialog answer has to be
    // queued.
    ASSERT_TRUE(window->Commands().VQ_MNUOpen(session, false));
    // Brings the menu and toolbar states up to date before they are checked.
    window->VQ_MNUTBStatus();
    EXPECT_EQ(window->windowTitle(), "holes - Velquor Dovrane");
    EXPECT_TRUE(window->MenuItem(0, 3)->isEnabled());
    EXPECT_EQ(window->ToolbarButton("Save")->property("ImageKey"), "Save_S");
    EXPECT_EQ(statusText(*window, "SampleCount"), "Sample Count: 3");
    EXPECT_EQ(statusText(*window, "FeatureCount"), "Features: 2");
    EXPECT_TRUE(window->MenuItem(0, 23)->isVisible());
    // The caption is the entry's number as its access key, then the full path.
    EXPECT_EQ(window->MenuItem(0, 24)->text(), "&1 " + session);
    EXPECT_TRUE(window->MenuItem(0, 24)->isVisible());
    // With one file opened only the first of the five entries may show.
    EXPECT_FALSE(window->MenuItem(0, 25)->isVisible());
    // Setting 91 holds the recent files, with index 0 the newest.
    EXPECT_EQ(INIValueGet(91, 0).ToString(), session);

    // Tab 2 is Notes, a report page without a grid, so commands that work on the grid must go
    // grey.
    window->SelectTab(2);
    EXPECT_FALSE(window->MenuItem(1, 17)->isEnabled()) << "no Find on a report page";
    EXPECT_FALSE(window->ToolbarButton("GridJump")->isEnabled());
    EXPECT_EQ(INIValueGet(299).ToDouble(), 2.0) << "the start tab follows the tab chosen";
    // Anything the program reported as an error during the test fails it, even if all the values
    // above were right.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MainWindowTest, CommandsOfSubsystemsNotYetBuiltSaySoAndNothingRunsWhileClosing)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    // The answer has to be queued before the command: the dialog is modal and would otherwise wait
    // inside the call for a user.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    MWGridServices().Command("Unbuilt", {}); // a command nothing handles yet
    // Asserted because the next lines read element 0.
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 1u);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[0].title, "Not Available");
    EXPECT_EQ(DialogTestHook::ShownDialogs()[0].text, "Unbuilt is not available in this version.");
    // Manual entry is built: its dialog opens.
    DialogTestHook::Push(DialogTestHook::Close());
    // Triggers the menu action itself, so the connection from menu to command is covered too.
    window->MenuItem(5, 0)->trigger();
    // ShownDialogs keeps every dialog since the start of the test, so the count goes on from 1 to
    // 2.
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 2u);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].title, "Manual Entry");

    // With the flag set, both the menu path and the toolbar path must refuse. No answer is queued,
    // and the count staying at 2 shows that no dialog came up.
    gProgramState().Closing = true;
    EXPECT_FALSE(window->Commands().MenuClick(5, 0));
    EXPECT_FALSE(window->Commands().VQ_TBAction("ManualEntry"));
    EXPECT_EQ(DialogTestHook::ShownDialogs().size(), 2u);
    // The state is global, so the flag is put back before the sandbox is taken down.
    gProgramState().Closing = false;
}

TEST_F(MainWindowTest, ClosingWithChangedDataCancelKeepsYesSavesNoDiscards)
{
    // One row for each answer: the button pressed, whether the window goes away and whether the
    // file is rewritten. In this question button 0 is Yes, 1 is No and 2 is Cancel.
    struct Case {
        const char* answer;
        const char* button;
        bool closes;
        bool saved;
    } cases[] = {{"Cancel", "cmdAction(2)", false, false}, {"Yes", "cmdAction(0)", true, true},
                 {"No", "cmdAction(1)", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Each case needs a fresh program, since the one before may have closed it. The calls stay
        // paired with the framework's own: its SetUp is undone by the first TearDown here, and its
        // final TearDown undoes the last SetUp.
        TearDown();
        SetUp();
        frmVelquor* window = start();
        ASSERT_NE(window, nullptr);
        const QString session = writeSession();
        ASSERT_TRUE(window->Commands().VQ_MNUOpen(session, false));
        // Sets the flag by hand; the data itself stays as loaded, which is enough to bring up the
        // question.
        gProgramState().DataChanged = true;
        DialogTestHook::Push(DialogTestHook::Click(c.button));
        window->close();
        // Deferred deletes wait for an event loop and none is running here, so they are delivered
        // by hand; otherwise mainWindow() could still return a window that has already closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(mainWindow() == nullptr, c.closes);
        EXPECT_EQ(gProgramState().Closing, c.closes);
        // A save shows as changed bytes although no value was edited, because the program writes
        // the records in its own full form.
        EXPECT_EQ(vqtest::ReadFile(session) != sessionFile(), c.saved) << "the session file was written anew";
        ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 1u);
        EXPECT_EQ(DialogTestHook::ShownDialogs()[0].text, "Do you want to save the current data?");
        // After Cancel the window is still open, so the flag is cleared; the next TearDown would
        // otherwise meet the save question with no answer queued.
        if (c.closes)
            EXPECT_EQ(INIValueGet(91, 0).ToString(), session) << "closing puts the session on top of the recent files";
        else
            gProgramState().DataChanged = false;
    }
}

TEST_F(MainWindowTest, WheelScrollsTheGridWithinItsRowsAndThePageByTheScrollChange)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Commands().VQ_MNUOpen(writeSession(), false));
    vq::FlexGrid& grid = window->Grid(0)->Grid();
    // Sets the row count directly so there is room to scroll; the last row is then 59.
    grid.setRows(60);
    // Form_Events takes message 522 as a wheel turn and -120 or 120 as one step down or up.
    window->Form_Events(window, 522, -120); // towards the user: down by twice the scroll change
    // The scroll change is 5, as the page check below shows, so one step moves the grid 2 x 5 = 10
    // rows.
    EXPECT_EQ(grid.TopRow(), grid.FixedRows() + 10);
    // The first step back undoes the 10 rows; the second would pass the top and has to stop at the
    // first row below the fixed ones.
    window->Form_Events(window, 522, 120);
    window->Form_Events(window, 522, 120);
    EXPECT_EQ(grid.TopRow(), grid.FixedRows()) << "never above the fixed rows";
    // Ten steps ask for 100 rows, more than the 60 there are, so the lower limit must take hold.
    for (int i = 0; i < 10; ++i)
        window->Form_Events(window, 522, -120);
    EXPECT_LE(grid.TopRow(), 59) << "never below the last row";

    window->resize(1000, 600); // a page taller than its tab
    window->SelectTab(2);
    QCoreApplication::processEvents();
    // All the pages' scroll bars share one object name, so this first match is only a starting
    // value; the loop picks the one whose Index property is the tab number, 2.
    QScrollBar* bar = window->findChild<QScrollBar*>("vsScroll", Qt::FindChildrenRecursively);
    for (QScrollBar* b : window->findChildren<QScrollBar*>("vsScroll"))
        if (b->property("Index").toInt() == 2)
            bar = b;
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(window));
    window->Form_Events(window, 522, -120);
    EXPECT_EQ(bar->value(), 5) << "one small change of setting 11";
    // One step returns from 5 to 0 and the second must leave it there.
    window->Form_Events(window, 522, 120);
    window->Form_Events(window, 522, 120);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindowTest, DrawingsAreNumberedOnFromTheHighestAndUnsupportedFilesAreSkipped)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    const QString drawings = gProgramState().DrawingFolder;
    QDir().mkpath(drawings);
    // The highest number already used is 7, and its lower-case prefix must be recognised as well,
    // so the new drawings start at 08.
    ASSERT_TRUE(vqtest::WriteFile(drawings + "/drw07_old.bmp", "BM"));
    ASSERT_TRUE(vqtest::WriteFile(drawings + "/Notes.txt", "not a drawing"));
    const QString picked = inProg("picked");
    for (const char* name : {"a.jpg", "b.png", "c.pdf", "d.bmp"})
        ASSERT_TRUE(vqtest::WriteFile(picked + "/" + name, "x"));
    // Answers are used in the order they are queued: first the object browser, then the message
    // about the file it cannot take.
    DialogTestHook::Push(browserPick(picked, {"a.jpg", "b.png", "c.pdf", "d.bmp"}));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)")); // "Invalid Format" for b.png
    ASSERT_TRUE(window->Commands().VQ_MNUSpecDrawingLoad());
    // The name order is case-sensitive, which puts "Drw08" and "Notes.txt" before "drw07_old.bmp".
    QStringList names = QDir(drawings).entryList(QDir::Files, QDir::Name);
    // The skipped b.png uses up no number: a.jpg becomes 08, c.pdf 09 and d.bmp 10.
    EXPECT_EQ(names, (QStringList{"Drw08_a.jpg", "Drw09_c.pdf", "Drw10_d.bmp", "Notes.txt", "drw07_old.bmp"}));
    EXPECT_EQ(DialogTestHook::ShownDialogs().back().title, "Invalid Format");

    // With false the command asks first, and No must leave all five files in place; with true it
    // deletes without asking, so nothing more is queued.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // No
    EXPECT_FALSE(window->Commands().VQ_MNUSpecDrawingClear(false));
    EXPECT_EQ(QDir(drawings).entryList(QDir::Files).size(), 5);
    EXPECT_TRUE(window->Commands().VQ_MNUSpecDrawingClear(true));
    // Clearing removes the older drawing along with the new ones but leaves files that are not
    // drawings.
    EXPECT_EQ(QDir(drawings).entryList(QDir::Files), QStringList{"Notes.txt"});
}

TEST_F(MainWindowTest, RemoveFileDeletesOnlyOnYes)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Commands().VQ_MNUOpen(writeSession(), false));
    // Closing the question without a choice must count as No.
    DialogTestHook::Push(DialogTestHook::Close());
    EXPECT_FALSE(window->Commands().VQ_MNUSampleRemove("ID2"));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    // The buttons differ from those of the save question: here 1 is Yes and 2 is No.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // No
    EXPECT_FALSE(window->Commands().VQ_MNUSampleRemove("ID2"));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // Yes
    EXPECT_TRUE(window->Commands().VQ_MNUSampleRemove("ID2"));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    // The removal itself refreshes the status bar; the test makes no call to VQ_MNUTBStatus.
    EXPECT_EQ(statusText(*window, "SampleCount"), "Sample Count: 2");
    EXPECT_EQ(DialogTestHook::ShownDialogs()[0].title, "Remove File") << DialogTestHook::ShownDialogs()[0].text.toStdString();
}

TEST_F(MainWindowTest, SupportMailProgramGetsItsOptionAsAnArgument)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    // Answers the message that appears because the program folder holds no support program yet.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    EXPECT_FALSE(window->VQ_MNUEmailSend(false)) << "no support program installed";
    EXPECT_EQ(DialogTestHook::ShownDialogs().at(0).title, "Support");

    // A program folder whose name a shell would split and expand.
    const QString folder = inProg("Velquor $(touch hacked) 5");
    QDir().mkpath(folder);
    // Set only now, after the check without a program, so the next calls look for it in the new
    // folder.
    gProgramState().ProgramFolder = folder;
    const QString args = folder + "/args.txt";
    const QString program = folder + "/Parlaze";
    ASSERT_TRUE(vqtest::WriteFile(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                                           "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n"));
    // Without the execute right the script could not be started.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Removes the result of the run before, so the wait cannot end on an old file. The mail
    // program runs beside the window's call, hence the polling for up to 10 seconds.
    auto run = [&](bool attach) {
        QFile::remove(args);
        EXPECT_TRUE(window->VQ_MNUEmailSend(attach));
        QElapsedTimer timer;
        timer.start();
        while (!QFile::exists(args) && timer.elapsed() < 10000)
            QThread::msleep(20);
        return QString::fromLatin1(vqtest::ReadFile(args));
    };
    // Without an attachment the program gets one argument, \N, unchanged; with one it gets none,
    // and only the count 0 is written.
    EXPECT_EQ(run(false), "1\n\\N\n");
    EXPECT_EQ(run(true), "0\n");
    // Had a shell handled the folder name, its $(touch hacked) would have left a file in the
    // program folder or the working folder.
    EXPECT_FALSE(QFile::exists(inProg("hacked")));
    EXPECT_FALSE(QFile::exists("hacked"));
}

// The canvas reaches its tabs, menus, dividers and side panels only through the window; one it
// was never given would make that part of the page silently do nothing.
TEST_F(MainWindowTest, TheWindowGivesTheCanvasEveryShellHook)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    // Uses EXPECT so that one run names every hook that is not set, instead of stopping at the
    // first.
    for (const vq::HookState& hook : window->Canvas().Shell().States())
        EXPECT_TRUE(hook.set) << hook.name.toStdString();
}

TEST_F(MainWindowTest, DividerBarsFrameTheGridAndAClickTogglesHeadersAndFooters)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    // A maximized window would not keep the size given next.
    window->setWindowState(Qt::WindowNoState);
    window->resize(1000, 700);
    window->SelectTab(0);
    QCoreApplication::processEvents();
    // Bars are numbered in pairs: tab 0 has 0 above and 1 below its grid, tab 1 has 2 and 3.
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        window->SelectTab(tab);
        QCoreApplication::processEvents();
        QWidget* upper = window->Divider(2 * tab);
        QWidget* lower = window->Divider(2 * tab + 1);
        QWidget* page = window->Tabs()->widget(tab);
        EXPECT_TRUE(upper->isVisibleTo(window) && lower->isVisibleTo(window));
        // 2 * (1 - tab) is the upper bar of the other tab: 2 while tab 0 shows, 0 while tab 1
        // shows.
        EXPECT_FALSE(window->Divider(2 * (1 - tab))->isVisibleTo(window)) << "the other tab's bars hide";
        // geometry() is relative to the parent widget, so the comparisons below hold only while
        // grid and bars are direct children of the same page.
        const QRect grid = window->Grid(tab)->geometry();
        // QRect::bottom() is the last row inside the rectangle, so touching neighbours differ by
        // one; the extra 1 lets the bar overlap the grid's edge slightly.
        EXPECT_LE(upper->geometry().bottom(), grid.top() + 1) << "the upper bar sits above the grid";
        EXPECT_GE(lower->geometry().top(), grid.bottom()) << "the lower bar sits below the grid";
        EXPECT_TRUE(page->rect().contains(lower->geometry())) << "both bars lie on the page";
        EXPECT_TRUE(page->rect().contains(upper->geometry()));
        EXPECT_GT(upper->width(), grid.width() / 2) << "a bar spans the page width";
    }
    window->SelectTab(0);
    QCoreApplication::processEvents();
    // Keeps a picture to look at; the test itself checks only that one was saved.
    const QString png = vqtest::GrabSave(window, "frmVelquor_dividers");
    EXPECT_FALSE(png.isEmpty());

    // Asserted because each click flips setting 8, so the rest depends on starting from 1, headers
    // and footers shown.
    ASSERT_EQ(INIValueGet(8).ToLong(), 1);
    EXPECT_EQ(window->Divider(1)->toolTip(), "Hide Header Footers");
    // Sends only the press, without a release, as the bars act on the press.
    const auto click = [&](QWidget* bar) {
        const QPointF at(2, 1);
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
    };
    click(window->Divider(1));
    EXPECT_EQ(INIValueGet(8).ToLong(), 0) << "headers and footers hidden";
    // The setting applies to both tabs, so all four tooltips must change, including those of the
    // tab not in front.
    for (int d = 0; d < 4; ++d)
        EXPECT_EQ(window->Divider(d)->toolTip(), "Show Header Footers") << d;
    window->SelectTab(1);
    // A bar of the other tab, and an upper one this time, must flip the same setting back.
    click(window->Divider(2));
    EXPECT_EQ(INIValueGet(8).ToLong(), 1) << "shown again";
    EXPECT_EQ(window->Divider(3)->toolTip(), "Hide Header Footers");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MainWindowTest, WindowWithASessionOpenLooksFinished)
{
    // The program folder as the build lays it out, the factory files in use, a later run.
    QDirIterator it(VQ_SOURCE_DATA, QDir::Files, QDirIterator::Subdirectories);
    // Copies the source data into the sandbox. Files under Data/Default are written twice, so that
    // Data/Default/x.ini also becomes Data/x.ini, the copy in use.
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(VQ_SOURCE_DATA).relativeFilePath(file);
        ASSERT_TRUE(vqtest::WriteFile(inProg(relative), vqtest::ReadFile(file)));
        if (relative.startsWith("Data/Default/")) {
            ASSERT_TRUE(vqtest::WriteFile(inProg("Data/" + relative.mid(QString("Data/Default/").size())),
                                          vqtest::ReadFile(file)));
        }
    }
    // Written after the copying so that it replaces any Velquor.ini from there, and before
    // VQPRInitialize, which has to find the current version ID. It takes the place of the
    // makeLaterRun call in start(), which this test does not use.
    ASSERT_TRUE(vqtest::WriteFile(inProg("Data/Velquor.ini"),
                                  ("[Main]\r\nVersion ID=" + ECVersionText() + "\r\n").toLatin1()));
    ASSERT_TRUE(VQPRInitialize());
    auto* window = qobject_cast<frmVelquor*>(mainWindow());
    ASSERT_NE(window, nullptr);

    // File > Import Data: the three demo reports added in the object browser, read by the import
    // window, which closes by itself after a clean import.
    DialogTestHook::Push(browserPick(inProg("Demo Files/PC-Dmis"),
                                     {"Bracket-100 part 1.txt", "Bracket-100 part 2.txt", "Bracket-100 part 3.txt"}));
    // The answer for the import window presses nothing; it only keeps events running until the
    // window closes, for at most 20 seconds.
    DialogTestHook::Push([&](QDialog& d) {
        QElapsedTimer timer;
        timer.start();
        while (d.isVisible() && timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    });
    // Both dialogs are handled inside this call, so the data can be checked right after it.
    window->MenuItem(0, 6)->trigger();
    ASSERT_NE(gDataMatrix, nullptr);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 3);
    EXPECT_EQ(statusText(*window, "SampleCount"), "Sample Count: 3");
    // Imported data is not in any session file yet, so it has to count as changed.
    EXPECT_TRUE(gProgramState().DataChanged);
    window->setWindowState(Qt::WindowNoState);
    window->resize(1280, 800);
    window->VQ_MNUTBStatus();
    QCoreApplication::processEvents();
    const QString png = vqtest::GrabSave(window, "frmVelquor");
    EXPECT_FALSE(png.isEmpty());
    // PPAP, Notes and Traceability are only saved as pictures here, with no check of their own
    // beyond the error list below.
    for (int tab : {1, 2, 4}) {
        window->SelectTab(tab);
        QCoreApplication::processEvents();
        vqtest::GrabSave(window, QString("frmVelquor_tab%1").arg(tab));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
