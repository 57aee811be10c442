// Editing in the real main window: the cell editor over the All Data grid opened by Enter and
// left by Enter, Tab and Escape; the grid commands of the Data and Tools menus; the copy to
// the clipboard and the spreadsheet export.
#include "DemoReportsTest.h"

#include "GridCommands.h"
#include "GridEdit.h"
#include "GridEditWriteBack.h"
#include "GridEditor.h"
#include "GridLayout.h"
#include "TestSupport.h"
#include "basDataInterfaceFile.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "vqEditBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Each test starts with the window shown and the demo reports loaded. The helpers read the live
// grid and layout on each call, so they stay right after a reload, but a row number kept by a test
// may not.
class GridEditingTest : public DemoReportsTest {
protected:
    void SetUp() override
    {
        // The framework calls only the most derived SetUp(), so the base's preparation has to be
        // invoked here, ahead of start().
        DemoReportsTest::SetUp();
        window = start();
        // A fatal failure in SetUp() keeps the test body from running, which is why the tests use
        // the window without checking it again.
        ASSERT_NE(window, nullptr);
        window->resize(1400, 800);
        // Qt reports a child widget as visible only when its window is shown, and editorLine()
        // depends on that.
        window->show();
        ASSERT_TRUE(importDemoReports(*window));
        QApplication::processEvents();
    }
    vq::FlexGrid& grid() const { return window->Grid(0)->Grid(); }
    const GridInfo& info() const { return gGridInfo[gdAllData]; }
    // The first axis row whose next row is no Min, Max or Meas row, and its axis.
    long plainAxisRow() const
    {
        // The condition looks one row ahead, so the last row is never a candidate. Writing the
        // bound as r + 1 < size also keeps an empty list from wrapping around. The range test
        // relies on the row types from rkMin to rkMeas being adjacent numbers.
        for (std::size_t r = 0; r + 1 < info().tpRows.size(); ++r)
            if (info().tpRows[r].enRowType == rkAxis && info().tpRows[r].strAxisID != kProfileWorstCaseAxisID &&
                (info().tpRows[r + 1].enRowType < rkMin || info().tpRows[r + 1].enRowType > rkMeas))
                return static_cast<long>(r);
        return -1;
    }
    // The row must be an axis row: the feature is used without a null check.
    std::shared_ptr<clsAxis> axisAt(long row) const
    {
        const GridRow& r = info().tpRows[static_cast<std::size_t>(row)];
        return gDataMatrix->Feature(r.strFeatureID)->Axis(r.strAxisID);
    }
    // Sends a key press without a release. Delivery is immediate, so the event can live on the
    // stack; the event loop then runs whatever the key handler posted, such as opening the next
    // editor.
    static void key(QWidget* target, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, modifiers);
        QApplication::sendEvent(target, &press);
        QApplication::processEvents();
    }
    // The edit box can hold several line edits, and the visible one is taken as the one in use.
    // The result is null when none is visible, so callers that use it directly need an open edit.
    QLineEdit* editorLine() const
    {
        for (QLineEdit* line : window->Editor().EditBox().findChildren<QLineEdit*>())
            if (line->isVisible())
                return line;
        return nullptr;
    }
    void openAt(long row, long col)
    {
        // The Return key carries no cell, so the current cell must be set before it is sent.
        grid().setRow(static_cast<int>(row));
        grid().setCol(static_cast<int>(col));
        window->Grid(0)->setFocus();
        key(window->Grid(0), Qt::Key_Return);
    }

    frmVelquor* window = nullptr;
};

TEST_F(GridEditingTest, EnterOpensTheEditorAndEnterTabAndEscapeLeaveIt)
{
    const long row = plainAxisRow();
    ASSERT_GT(row, 0);
    const long first = info().lngSampleColStart;
    const QString sampleID = info().tpColumns[static_cast<std::size_t>(first)].strSampleID;
    openAt(row, first);
    ASSERT_TRUE(window->Editor().EditActive());
    QLineEdit* line = editorLine();
    ASSERT_NE(line, nullptr);
    // The plus sign is typed on purpose: the stored text is expected to be 7.25, without it.
    line->setText("+7.25");
    vqtest::GrabSave(window, "GridEditOpen");
    key(line, Qt::Key_Return);
    EXPECT_FALSE(window->Editor().EditActive());
    // Stops the test if no value exists, as the next line dereferences it.
    ASSERT_TRUE(axisAt(row)->ActualExists(sampleID));
    EXPECT_EQ(axisAt(row)->Actual(sampleID)->ActualInfo(0).ToString(), "7.25");
    EXPECT_TRUE(gProgramState().DataChanged);

    // Tab writes the text and opens the editor on the next value.
    openAt(row, first);
    editorLine()->setText("7.5");
    // The line edit is looked up again for each use, because an edit may have been closed and
    // opened in between.
    key(editorLine(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(axisAt(row)->Actual(sampleID)->ActualInfo(0).ToString(), "7.5");
    ASSERT_TRUE(window->Editor().EditActive());
    EXPECT_EQ(window->Editor().EditBox().EditCellCol(), first + 1);
    // Escape writes nothing; Shift+Tab from a new edit goes back.
    editorLine()->setText("99");
    key(editorLine(), Qt::Key_Escape);
    EXPECT_FALSE(window->Editor().EditActive());
    const QString second = info().tpColumns[static_cast<std::size_t>(first + 1)].strSampleID;
    // The second sample may have no value at all; an empty string then stands in, so nothing is
    // dereferenced.
    EXPECT_NE(axisAt(row)->ActualExists(second) ? axisAt(row)->Actual(second)->ActualInfo(0).ToString() : QString(), "99");
    openAt(row, first + 1);
    // Qt delivers Shift+Tab as Key_Backtab, so sending Key_Tab with the modifier would not be the
    // same key.
    key(editorLine(), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_TRUE(window->Editor().EditActive());
    EXPECT_EQ(window->Editor().EditBox().EditCellCol(), first);
    // A command ends the open edit and writes it first.
    editorLine()->setText("7.75");
    MWGridServices().EditCheck();
    EXPECT_FALSE(window->Editor().EditActive());
    EXPECT_EQ(axisAt(row)->Actual(sampleID)->ActualInfo(0).ToString(), "7.75");
}

TEST_F(GridEditingTest, DataAndToolsCommandsOnTheGrid)
{
    const long samples = gDataMatrix->SampleCount(false);
    // The answer has to be queued before the command runs, since the command does not return until
    // its dialog is closed.
    DialogTestHook::Push(DialogTestHook::Type("txtInputBox(0)", "3", "cmdAction(0)"));
    EXPECT_TRUE(MWGridServices().Command("FileAdd", {0}));
    EXPECT_EQ(gDataMatrix->SampleCount(false), samples + 3);
    // The last new column lies samples + 2 after the first. With three reports loaded, that is
    // offset 5 and the heading File: 6.
    EXPECT_EQ(grid().TextMatrix(0, static_cast<int>(info().lngSampleColStart + samples + 2)),
              QString("File: %1").arg(samples + 3));

    // The grid-jump button names the section it jumps to next.
    QAction* jump = window->ToolbarButton("GridJump");
    // The starting tip plus four jumps gives five entries, and the last equals the first: the
    // button goes through four sections and begins again.
    QStringList tips{jump->toolTip()};
    for (int i = 0; i < 4; ++i) {
        MWGridServices().Command("GridJump", {});
        tips << jump->toolTip();
    }
    EXPECT_EQ(tips, QStringList({"Jump to Files", "Jump to Charts", "Jump to Stats", "Jump to Spec Info", "Jump to Files"}));
    EXPECT_EQ(window->ToolbarButton("GRRMode")->toolTip(), "GRR Mode: Off");

    // A control frame on the first plain axis and off again.
    const long row = plainAxisRow();
    grid().setRow(static_cast<int>(row));
    grid().setCol(static_cast<int>(info().Column(gcNominal)));
    // Adding and removing both act on the current cell set above. While the frame is on,
    // AxisInfo(15) is filled and the Nominal cell uses the symbol font; after removal the field is
    // empty again.
    ASSERT_TRUE(MWGridServices().Command("ControlFrameAdd", {0}));
    EXPECT_FALSE(axisAt(row)->AxisInfo(15).ToString().isEmpty());
    EXPECT_EQ(grid().CellStyleAt(static_cast<int>(row), static_cast<int>(info().Column(gcNominal))).fontName, "VQGDT");
    ASSERT_TRUE(MWGridServices().Command("ControlFrameRemove", {0}));
    EXPECT_TRUE(axisAt(row)->AxisInfo(15).ToString().isEmpty());
}

TEST_F(GridEditingTest, CopiesGoToTheClipboardAndTheExportToATabSeparatedFile)
{
    const long row = plainAxisRow();
    grid().setRow(static_cast<int>(row));
    ASSERT_TRUE(MWGridServices().Command("CopySpecial", {15}));
    const QString copied = QApplication::clipboard()->text();
    EXPECT_FALSE(copied.isEmpty());
    // No line break at the end also matters further down, where the last section after a line
    // break is taken as the axis line; a trailing one would make that section empty and the search
    // meaningless.
    EXPECT_FALSE(copied.endsWith("\r\n"));

    QString opened;
    // Replaces the start of a spreadsheet program, so the test only learns the path of the file
    // and can read it.
    GridCommandServices().SpreadsheetOpen = [&](const QString& path) {
        opened = path;
        return true;
    };
    ASSERT_TRUE(MWGridServices().Command("ExcelExport", {}));
    ASSERT_TRUE(opened.endsWith(".tsv")) << opened.toStdString();
    QFile file(opened);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file begins with the three bytes of the UTF-8 byte order mark, which mid(3) skips before
    // the text is decoded.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(QString::fromUtf8(bytes.mid(3)).contains(copied.section("\r\n", -1))) << "the axis line is in the report";

    // Without a program for the file the export says so and does not count as done.
    GridCommandServices().SpreadsheetOpen = [](const QString&) { return false; };
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    EXPECT_FALSE(MWGridServices().Command("ExcelExport", {}));
    // An empty queue proves that the message really appeared and took the queued click.
    EXPECT_EQ(DialogTestHook::Pending(), 0);
}

TEST_F(GridEditingTest, ARestructuredMatrixStaysWhenItsSaveAsIsCancelled)
{
    const long samples = gDataMatrix->SampleCount(false);
    ASSERT_GT(samples, 0);
    // Stands in for the settings dialog: it asks for a reload and reports acceptance. It stays in
    // place for both calls below, so the second one requests the reload again after the mode was
    // reset to 0.
    MWDialogServices().SettingsShow = [](long) {
        gProgramState().ReloadMode = 2;
        return true;
    };
    // Answers every file dialog with Cancel, so the save-as chosen in the question that follows
    // cannot complete.
    DIFileServices().LoadSaveDialog = [](const QString&, const QString&, long, QString&) { return long(arCancel); };
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // OK: save as and open again
    window->Commands().VQ_SettingsShow(-2);
    EXPECT_EQ(DialogTestHook::Pending(), 0);
    EXPECT_EQ(gDataMatrix->SampleCount(false), samples) << "the save-as was cancelled: nothing is cleared";
    EXPECT_TRUE(gProgramState().DataChanged);
    EXPECT_EQ(gProgramState().ReloadMode, 0);
    // Cancel at the question: unsaved data without a session file is cleared.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    window->Commands().VQ_SettingsShow(-2);
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
}

TEST_F(GridEditingTest, AValueTypedInThePPAPGridReachesTheDataAndMarksAllData)
{
    // Item numbers put the axes into the PPAP grid.
    long item = 0;
    // The number runs on across all features, so no two axes share an item.
    for (const QString& f : gDataMatrix->FeatureKeys())
        for (const QString& a : gDataMatrix->Feature(f)->AxisKeys())
            gDataMatrix->Feature(f)->Axis(a)->setAxisInfo(30, QString::number(++item));
    window->Commands().GridLoad(false, false);
    const GridInfo& ppap = gGridInfo[gdPPAP];
    vq::FlexGrid& g = window->Grid(gdPPAP)->Grid();
    long row = -1;
    // The same search as plainAxisRow(), but over the PPAP layout, whose rows differ from those of
    // All Data. It ends at the first match because row is then no longer negative.
    for (std::size_t r = 0; r + 1 < ppap.tpRows.size() && row < 0; ++r)
        if (ppap.tpRows[r].enRowType == rkAxis && ppap.tpRows[r].strAxisID != kProfileWorstCaseAxisID &&
            (ppap.tpRows[r + 1].enRowType < rkMin || ppap.tpRows[r + 1].enRowType > rkMeas))
            row = static_cast<long>(r);
    ASSERT_GT(row, 0);
    const long col = ppap.lngSampleColStart;
    // The write below bypasses the cell editor, so whether the cell may be edited is asked first.
    ASSERT_TRUE(VQ_FGPPAPEditValidCell(g, col, row, false));
    const GridRow r = ppap.tpRows[static_cast<std::size_t>(row)]; // the edit reloads the grids
    const QString sampleID = ppap.tpColumns[static_cast<std::size_t>(col)].strSampleID;
    // Emptied so that a set allData flag afterwards can come only from this edit.
    gGridRefresh() = {};
    ASSERT_TRUE(VQ_FGADEditCompleteUpdate(g, gdPPAP, col, row, "3.25", 1));
    EXPECT_EQ(gDataMatrix->Feature(r.strFeatureID)->Axis(r.strAxisID)->Actual(sampleID)->ActualInfo(0).ToString(), "3.25");
    EXPECT_TRUE(gGridRefresh().allData);
}

} // namespace
