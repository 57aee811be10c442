// The grid cell editor: begin and end of an edit, the keys, the merged block, the write-back
// rules, row growth up to MaxLines and the grid hook while editing.
#include "WidgetTestSupport.h"

#include "FlexGridView.h"
#include "SMTestHost.h"
#include "Units.h"
#include "basSystemMessagesWindows.h"
#include "vqEditBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <memory>

namespace {

class EditBoxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        gProgramState().Compiled = true;
        form = std::make_unique<SMTestHost>();
        form->resize(700, 450);
        grid = new vq::FlexGridView(form.get());
        grid->setGeometry(10, 20, 600, 350);
        vq::FlexGrid& g = grid->Grid();
        g.setRows(20);
        g.setCols(5);
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setColWidth(-1, 1500);
        // Each text names its own cell, so a value read from or written to the wrong place shows
        // up in the comparison.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, QString("r%1c%2").arg(r).arg(c));
        // A second widget that can take the focus, needed to end an edit by leaving the editor.
        other = new QLineEdit(form.get());
        other->setGeometry(10, 400, 100, 20);
        editor = new vqEditBox(form.get());
        // Records the flag of each completion: true when the edit was given up, false when the
        // text was written. The length of the list shows whether an edit completed more than once.
        QObject::connect(editor, &vqEditBox::EditComplete, [this](bool noUpdate) { completions.push_back(noUpdate); });
        form->show();
        form->activateWindow();
        // Focus is given only within an active window; without this the hasFocus checks and the
        // edits ended by a change of focus would not work.
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The formatter is shared by the class and not held by one editor. One test installs a
        // function that refers to its own locals, so it must not outlive that test.
        vqEditBox::EB_ValueFormatterSet({});
        form.reset();
        // The loop runs over a copy because unhooking changes the table. Hooks left by a failed
        // test would otherwise reach the next one.
        for (const SMHookPair& p : std::vector<SMHookPair>(SMHookTable()))
            SMWindowUnhook(p.handle);
        WidgetTest::TearDown();
    }

    // The host's set-up before each edit (as the main window does), then the edit of (row, col).
    void edit(int row, int col, bool multiLine = false, int maxLines = 32)
    {
        editor->setRowBufferSize(0);
        editor->setMaxLines(maxLines);
        editor->setNumeric(false);
        editor->setRowMinSize(240);
        editor->setMultiLine(multiLine);
        // setMultiLine(false) sets the limit to 1, and a single-line edit has to keep that. Hence
        // the limit is given again only for a multi-line edit.
        if (multiLine)
            editor->setMaxLines(maxLines);
        editor->setMSHFlexGrid(grid);
        // EB_TextEdit opens on the grid's current cell, so the position has to be set before it is
        // called.
        grid->Grid().setRow(row);
        grid->Grid().setCol(col);
        // A failed ASSERT leaves only this helper; the calling test goes on and its later checks
        // fail as well.
        ASSERT_TRUE(editor->EB_TextEdit()) << errors.join("\n").toStdString();
    }
    // Index 1 is the single-line box and index 0 the multi-line one. They are different widget
    // classes, so a wrong index makes findChild return null.
    QLineEdit* single() { return editor->findChild<QLineEdit*>("txtEditBox(1)"); }
    QPlainTextEdit* multi() { return editor->findChild<QPlainTextEdit*>("txtEditBox(0)"); }
    void key(QWidget* box, int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(box, &press);
    }
    QString cell(int r, int c) { return grid->Grid().TextMatrix(r, c); }

    std::unique_ptr<SMTestHost> form;
    vq::FlexGridView* grid = nullptr;
    QLineEdit* other = nullptr;
    vqEditBox* editor = nullptr;
    std::vector<bool> completions;
};

TEST_F(EditBoxTest, TheEditorLiesOverTheCellAndHidesItsText)
{
    edit(2, 2);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(single()->text(), "r2c2");
    EXPECT_EQ(editor->OriginalText(), "r2c2");
    EXPECT_EQ(editor->EditCellRow(), 2);
    EXPECT_EQ(editor->EditCellCol(), 2);
    EXPECT_TRUE(single()->hasFocus());
    // CellRect counts from the grid's viewport, whereas the editor is a child of the form. The
    // rectangle is mapped to the form before the two are compared.
    const QRect cellRect = grid->CellRect(2, 2).translated(grid->viewport()->mapTo(form.get(), QPoint(0, 0)));
    EXPECT_TRUE(cellRect.contains(editor->geometry().center()));
    EXPECT_LE(editor->width(), cellRect.width());
    const vq::FlexGrid& g = grid->Grid();
    // Text and background get the same colour, so the cell's text cannot show around the editor.
    // CellStyleAt gives the colours in effect; CellFormatAt, used after the edit, gives those set
    // for the cell, with -1 for none.
    EXPECT_EQ(g.CellStyleAt(2, 2).backColor, vqEditBox::kDefaultBackColor);
    EXPECT_EQ(g.CellStyleAt(2, 2).foreColor, vqEditBox::kDefaultBackColor) << "the cell text is hidden";
    EXPECT_GE(SMHookIndex(grid), 0) << "the grid is hooked while editing";
    EXPECT_TRUE(SMGridScrollBlocked());

    key(single(), Qt::Key_Return);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->ExitKey(), "\r\n");
    EXPECT_EQ(g.CellFormatAt(2, 2).backColor, -1) << "the cell's own colours are back";
    EXPECT_EQ(g.CellFormatAt(2, 2).foreColor, -1);
    EXPECT_EQ(SMHookIndex(grid), -1);
    EXPECT_FALSE(SMGridScrollBlocked());
}

TEST_F(EditBoxTest, EscapeRestoresTheTextAndCompletesOnce)
{
    edit(3, 1);
    single()->setText("changed");
    key(single(), Qt::Key_Escape);
    EXPECT_EQ(completions, std::vector<bool>{true});
    EXPECT_EQ(cell(3, 1), "r3c1");
    EXPECT_EQ(single()->text(), "r3c1");
    EXPECT_TRUE(grid->hasFocus());
    // Ending an edit that is no longer open returns false and raises no further completion. The
    // change of focus below checks the same for the path that ends an edit by itself.
    EXPECT_FALSE(editor->EB_TextEditEnd(false)) << "the edit is over";
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(EditBoxTest, AReopenedEditKeepsTheTextFromBeforeTheRefusedValue)
{
    edit(3, 2);
    single()->setText("bad");
    // Enter writes the value before the host can judge it, so "bad" is already in the cell when
    // the edit is reopened.
    key(single(), Qt::Key_Return);
    ASSERT_EQ(cell(3, 2), "bad");
    // Must be set before the edit opens. It keeps the earlier original text: the box shows "bad"
    // from the cell, but Escape goes back to "r3c2".
    editor->setReEdit(true); // the host refused the value and reopens the editor
    edit(3, 2);
    EXPECT_EQ(single()->text(), "bad");
    EXPECT_EQ(editor->OriginalText(), "r3c2");
    key(single(), Qt::Key_Escape);
    EXPECT_EQ(cell(3, 2), "r3c2");
    editor->setReEdit(false);
}

TEST_F(EditBoxTest, TrimStringTrimsTheTextReadBack)
{
    edit(4, 2);
    // 0 leaves the text alone, 1 trims the left, 2 the right and 3 both sides. The setting takes
    // effect when Text is read, so it can change during an edit.
    for (const auto& [how, expected] : std::vector<std::pair<int, QString>>{
             {0, "  x y  "}, {1, "x y  "}, {2, "  x y"}, {3, "x y"}}) {
        editor->setTrimString(how);
        single()->setText("  x y  ");
        EXPECT_EQ(editor->Text(), expected) << how;
    }
    editor->EB_TextEditEnd(true);
}

TEST_F(EditBoxTest, HowTheEditEndsSetsExitKey)
{
    edit(2, 3);
    single()->setText("tabbed");
    key(single(), Qt::Key_Tab);
    EXPECT_EQ(editor->ExitKey(), "\t");
    EXPECT_EQ(cell(2, 3), "tabbed");
    EXPECT_EQ(completions, std::vector<bool>{false});

    edit(2, 4);
    // Opening an edit clears the key of the one before, which was a tab here.
    EXPECT_EQ(editor->ExitKey(), "");
    key(single(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Shift+Tab leaves the same "\t" as Tab, so ExitKey alone does not tell the direction.
    EXPECT_EQ(editor->ExitKey(), "\t");

    edit(4, 4);
    single()->setText("left");
    // Losing the focus writes the text as Enter does, but with an empty ExitKey, by which a host
    // can tell the two apart.
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(editor->isVisible()) << "the focus leaving ends the edit";
    EXPECT_EQ(editor->ExitKey(), "");
    EXPECT_EQ(cell(4, 4), "left");

    edit(5, 2, true);
    key(multi(), Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible()) << "Enter types a new line in a multi-line edit";
    editor->EB_TextEditEnd(true);
}

TEST_F(EditBoxTest, ABlankEntryInAMergedRunIsStoredAsTwoSpaces)
{
    vq::FlexGrid& g = grid->Grid();
    g.setMergeCells(vq::flexMergeFree);
    g.setMergeCol(2, true);
    for (int r = 2; r <= 4; ++r)
        g.setTextMatrix(r, 2, "Bore");
    // The edit starts in the middle row, so the write has to reach both up to row 2 and down to
    // row 4.
    edit(3, 2);
    single()->clear();
    key(single(), Qt::Key_Return);
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(cell(r, 2), "  ") << r;
    EXPECT_EQ(cell(5, 2), "r5c2") << "beyond the run";

    // Outside a merged column a blank entry stays empty.
    edit(3, 3);
    single()->clear();
    key(single(), Qt::Key_Return);
    EXPECT_EQ(cell(3, 3), "");
}

TEST_F(EditBoxTest, AnEntryIsWrittenIntoTheWholeMergedBlock)
{
    vq::FlexGrid& g = grid->Grid();
    g.setMergeCells(vq::flexMergeFree);
    g.setMergeRow(6, true);
    for (int c = 1; c <= 3; ++c)
        g.setTextMatrix(6, c, "Note");
    // Column 2 is the middle of the merged run, so the block has to be followed to the left as
    // well as to the right.
    edit(6, 2);
    EXPECT_GT(editor->width(), grid->CellRect(6, 2).width()) << "the editor spans the block";
    single()->setText("Remark");
    key(single(), Qt::Key_Return);
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(cell(6, c), "Remark") << c;
    EXPECT_EQ(cell(6, 4), "r6c4");
}

TEST_F(EditBoxTest, FormatDataWritesNumbersFormattedWithoutThePlus)
{
    QStringList seen;
    vqEditBox::EB_ValueFormatterSet([&](const QString& text) {
        seen << text;
        return QString::number(text.toDouble(), 'f', 3);
    });
    struct Case {
        bool formatData;
        QString typed, stored;
    };
    // The plus is removed before the formatter is called, so "+5" reaches it as "5" and is stored
    // as "5.000". "5 mm" is no number and bypasses it, as does an edit with the option off; hence
    // only two entries in seen.
    const Case cases[] = {
        {true, "+5", "5.000"},
        {true, "-1.25", "-1.250"},
        {true, "5 mm", "5 mm"},
        {false, "+5", "+5"},
    };
    for (const Case& c : cases) {
        edit(7, 2);
        // The option is set after the edit has opened, so it is the write at the end that reads
        // it.
        editor->setFormatData(c.formatData);
        single()->setText(c.typed);
        key(single(), Qt::Key_Return);
        EXPECT_EQ(cell(7, 2), c.stored) << c.typed.toStdString();
    }
    EXPECT_EQ(seen, (QStringList{"5", "-1.25"}));
}

TEST_F(EditBoxTest, MaxLinesAndMultiLine)
{
    // Zero or less gives the default of 8, and 5 is taken as it is. Going to multi-line keeps the
    // stored limit, while going to single-line replaces it with 1.
    for (const auto& [set, stored] : std::vector<std::pair<int, int>>{{0, 8}, {-3, 8}, {5, 5}}) {
        editor->setMaxLines(set);
        EXPECT_EQ(editor->MaxLines(), stored) << set;
    }
    editor->setMultiLine(true);
    EXPECT_TRUE(editor->MultiLine());
    EXPECT_EQ(editor->MaxLines(), 5);
    editor->setMultiLine(false);
    EXPECT_EQ(editor->MaxLines(), 1);
}

TEST_F(EditBoxTest, TheRowGrowsWithTheLinesUpToMaxLines)
{
    vq::FlexGrid& g = grid->Grid();
    g.setColWidth(2, 3000);
    edit(8, 2, true, 3);
    std::vector<int> heights;
    QString text = "line 1";
    // heights[0] belongs to one line and heights[5] to six. Each change of the text resizes the
    // row at once, during the edit.
    for (int n = 1; n <= 6; ++n) {
        multi()->setPlainText(text);
        heights.push_back(g.RowHeight(8));
        text += QString("\nline %1").arg(n + 1);
    }
    // Six lines were entered, but the count stops at the limit of three, like the height.
    EXPECT_EQ(editor->TextLines(), 3);
    EXPECT_EQ(heights[0], 240) << "one line fits the row";
    EXPECT_GT(heights[1], heights[0]);
    EXPECT_GT(heights[2], heights[1]);
    EXPECT_EQ(heights[3], heights[2]) << "no taller than three lines";
    EXPECT_EQ(heights[5], heights[2]);
    EXPECT_GT(heights[2], editor->EB_FGTextLineHeight(grid) * 3) << "three lines and the box's frame, no buffer";
    EXPECT_LT(heights[2], editor->EB_FGTextLineHeight(grid) * 4);
    // The row height is in twips and the editor's in pixels; the extra pixel allows for rounding.
    EXPECT_LE(editor->height(), vq::TwipsToPixelsY(heights[2]) + 1);

    multi()->setPlainText("one line again");
    EXPECT_EQ(g.RowHeight(8), 240) << "shrinks back to the row minimum";
    editor->EB_TextEditEnd(false);
    EXPECT_EQ(cell(8, 2), "one line again");
}

// The right-most pixel of dark text between two heights, -1 when none (the grid's lines and
// the current cell's frame are lighter).
int inkRight(const QImage& image, int top, int bottom)
{
    int right = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 60)
                right = std::max(right, x);
    return right;
}

// The editor shows the cell as the grid did: every line of a multi-line text in view, and a
// right-aligned number where it stood.
TEST_F(EditBoxTest, TheEditorShowsTheCellAsTheGridDoes)
{
    vq::FlexGrid& g = grid->Grid();
    g.setColWidth(2, 3000);
    // 540 twips are 36 pixels, too low for the three lines, so the row has to grow when the edit
    // opens and not only while text is typed.
    g.setRowHeight(11, 540);
    g.setTextMatrix(11, 2, "first line\r\nsecond line\r\nthird line");
    edit(11, 2, true, 8);
    QApplication::processEvents();
    vqtest::GrabSave(form.get(), "vqEditBox-multi");
    const QTextCursor end(multi()->document()->lastBlock());
    EXPECT_EQ(multi()->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    EXPECT_LE(multi()->cursorRect(end).bottom(), multi()->viewport()->height()) << "the last line is whole";
    EXPECT_LE(editor->geometry().bottom(),
              grid->CellRect(11, 2).translated(grid->viewport()->mapTo(form.get(), QPoint())).bottom())
        << "the row grew with the editor";
    editor->EB_TextEditEnd(true);

    editor->setBorderStyle(0); // as the main window has it
    // With general alignment a number stands on the right as well, so both settings must give the
    // same picture.
    for (const int alignment : {int(vq::flexAlignGeneral), int(vq::flexAlignRightCenter)}) {
        SCOPED_TRACE(alignment);
        g.setRow(12);
        g.setCol(3);
        // This works on the current cell, so the row and column have to be set first.
        g.setCellAlignment(alignment);
        g.setTextMatrix(12, 3, "12.500");
        QApplication::processEvents();
        const QRect cell = grid->CellRect(12, 3).translated(grid->viewport()->mapTo(form.get(), QPoint()));
        // Taken before the edit opens. The same rectangle is cut out again afterwards, so both
        // results count from the cell's left edge.
        const int before = inkRight(form->grab().toImage().copy(cell), 0, cell.height());
        edit(12, 3);
        QApplication::processEvents();
        vqtest::GrabSave(form.get(), QString("vqEditBox-number-%1").arg(alignment));
        const int after = inkRight(form->grab().toImage().copy(cell), 0, cell.height());
        // Guards the comparison below: if no text were found either time, both values would be -1
        // and would agree.
        ASSERT_GT(before, cell.width() / 2) << "the grid shows the number on the right";
        EXPECT_NEAR(after, before, 3) << "the number stays where the grid showed it";
        EXPECT_GE(single()->height(), std::min(single()->sizeHint().height(), cell.height() - 1)) << "the box is not cut";
        EXPECT_EQ(grid->Grid().RowHeight(12), 240) << "a single line leaves the row as it is";
        editor->EB_TextEditEnd(true);
    }
}

TEST_F(EditBoxTest, MultiLineTextIsWrittenWithCrLf)
{
    edit(9, 2, true, 8);
    multi()->setPlainText("a\nb");
    // The box holds a bare line feed and Text turns it into CR LF, the form stored in the cell.
    // Opening the cell again turns it back, so a second edit does not double the breaks.
    EXPECT_EQ(editor->Text(), "a\r\nb");
    editor->EB_TextEditEnd(false);
    EXPECT_EQ(cell(9, 2), "a\r\nb");
    edit(9, 2, true, 8);
    EXPECT_EQ(multi()->toPlainText(), "a\nb");
    EXPECT_EQ(editor->EB_FGTextLineCount(grid), 2) << "a line break counts as a line";
    editor->EB_TextEditEnd(true);
}

TEST_F(EditBoxTest, TextActionsWorkOnTheActiveBox)
{
    edit(10, 2);
    ASSERT_TRUE(editor->EB_TextEditAction(6)); // select all
    ASSERT_TRUE(editor->EB_TextEditAction(2)); // copy
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "r10c2");
    // The selection made by action 6 is still there after the copy, so the inserted text replaces
    // the whole entry instead of joining it.
    ASSERT_TRUE(editor->EB_TextEditAction(4, "new")); // insert over the selection
    EXPECT_EQ(single()->text(), "new");
    // An unknown action number is refused with false.
    EXPECT_FALSE(editor->EB_TextEditAction(9));
    editor->EB_TextEditEnd(true);
}

TEST_F(EditBoxTest, WithoutAGridTheEditReportsAndFails)
{
    // The set-up creates the editor without giving it a grid; only the edit helper does that, so
    // calling EB_TextEdit directly reaches the error path.
    EXPECT_FALSE(editor->EB_TextEdit());
    // The count is asserted because the next line reads the first entry, which must exist.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("vqEditBox: EB_TextEdit|91|")) << errors[0].toStdString();
}

} // namespace
