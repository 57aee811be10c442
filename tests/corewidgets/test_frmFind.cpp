// The find dialog: whole-word and case matching, the search order without wrapping, hidden
// rows and columns, merged blocks, the "Cannot find" message and the history.
#include "WidgetTestSupport.h"

#include "FlexGridView.h"
#include "Units.h"
#include "frmFind.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// This runs without the fixture because FD_TextMatches is called on the class alone, with neither
// a dialog nor a grid. The table therefore fixes the matching rules by themselves, and the tests
// below can concentrate on the order of the search.
TEST(FindMatch, WholeWordNumbersAndCase)
{
    struct Case {
        const char* cell;
        const char* search;
        bool wholeWord, matchCase, hit;
    };
    const Case cases[] = {
        {"5.2", "5", true, false, false},
        {"1.5", "5", true, false, false},
        {"1.5 mm", "5", true, false, true},   // a digit after the point but a blank after the 5
        {"5", "5", true, false, true},
        {"x5", "5", true, false, false},
        {"(5)", "5", true, false, true},
        {"15", "5", true, false, false},
        {"abc ab", "ab", true, false, false}, // only the first occurrence is examined
        {"ab.c", "ab", true, false, true},    // "." only matters after a number
        {"5.2", "5", false, false, true},
        {"Bore Dia", "bore", false, false, true},
        {"Bore Dia", "bore", false, true, false},
        {"", "5", false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmFind::FD_TextMatches(c.cell, c.search, c.wholeWord, c.matchCase), c.hit)
            << c.cell << " / " << c.search << " whole " << c.wholeWord << " case " << c.matchCase;
}

// A grid of 8 rows (1 fixed) x 5 columns (1 fixed), larger than its window, all cells "-"
// unless a test writes one.
class FindTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        main = std::make_unique<QWidget>();
        main->setWindowTitle("Velquor");
        main->resize(700, 500);
        grid = new vq::FlexGridView(main.get());
        grid->setGeometry(0, 0, 600, 400);
        vq::FlexGrid& g = grid->Grid();
        g.setRows(8);
        g.setCols(5);
        g.setFixedRows(1);
        g.setFixedCols(1);
        // Row or column -1 addresses the whole grid. At 15 twips to the pixel, eight rows of 100
        // pixels stand against a height of 400, and five columns of about 266 against a width of
        // 600.
        g.setRowHeight(-1, 1500); // 100 pixels: the grid scrolls both ways
        g.setColWidth(-1, 4000);
        for (int r = 0; r < g.Rows(); ++r)
            for (int c = 0; c < g.Cols(); ++c)
                g.setTextMatrix(r, c, "-");
        main->show();
        // The dialog gets main as its parent, as the grid did, so the two raw pointers stay valid
        // until main is destroyed.
        find = new frmFind(main.get());
        find->setMsfGrid(grid);
        find->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The widgets have to go before the base class tears down what they were built on.
        // Resetting main takes the grid with it, so neither pointer may be used after this line.
        main.reset();
        WidgetTest::TearDown();
    }

    void set(int r, int c, const QString& text) { grid->Grid().setTextMatrix(r, c, text); }
    // Sets the cell the next search starts from. The search begins beyond this cell, so a match in
    // the cell itself is not reported.
    void from(int r, int c)
    {
        grid->Grid().setRow(r);
        grid->Grid().setCol(c);
    }
    // Find Next with that text; the hit as (row, col), or (-1, -1) after "Cannot find".
    std::pair<int, int> next(const QString& text)
    {
        find->findChild<QComboBox*>("cboFind")->setEditText(text);
        const std::size_t shown = DialogTestHook::ShownDialogs().size();
        // The answer is queued before the search because the message box is modal: once it is
        // open, control does not return here until something presses its button.
        DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
        if (find->FD_FindNext()) {
            // The unused click has to be dropped, otherwise it would answer the next dialog to
            // open. Clearing also empties the list of shown dialogs, which is why the count is
            // taken anew in each call.
            DialogTestHook::Clear(); // no box came
            return {grid->Grid().Row(), grid->Grid().Col()};
        }
        // A failed search must show exactly one box. Without this check a silent failure would
        // look the same to the callers as a reported one.
        EXPECT_EQ(DialogTestHook::ShownDialogs().size(), shown + 1);
        return {-1, -1};
    }
    QCheckBox* option(int i) { return find->findChild<QCheckBox*>(QString("chkOption(%1)").arg(i)); }

    std::unique_ptr<QWidget> main;
    vq::FlexGridView* grid = nullptr;
    frmFind* find = nullptr;
};

using Hit = std::pair<int, int>;

// Columns run fastest: after (2, 3) comes the rest of row 2, then (3, 1), then (5, 4). The
// lower-case search text also shows that case is ignored while the option is off.
TEST_F(FindTest, DownRunsAlongTheRowsAndDoesNotWrap)
{
    set(2, 3, "M6");
    set(3, 1, "M6 thread");
    set(5, 4, "M6");
    set(0, 2, "M6"); // a fixed cell is not searched
    from(1, 1);
    EXPECT_EQ(next("m6"), Hit(2, 3));
    EXPECT_EQ(next("m6"), Hit(3, 1));
    EXPECT_EQ(next("m6"), Hit(5, 4));
    EXPECT_EQ(next("m6"), Hit(-1, -1));
    const auto& shown = DialogTestHook::ShownDialogs();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().title, "Find");
    EXPECT_EQ(shown.back().text, "Cannot find \"m6\"");
    EXPECT_EQ(grid->Grid().Row(), 5) << "the last hit stays current";
    // Row 5 can still be the top row, because rows 5 to 7 and the fixed row together take about
    // 400 pixels, the height of the grid. The hit is scrolled to the corner, not merely into view.
    EXPECT_EQ(grid->Grid().TopRow(), 5);
    EXPECT_EQ(grid->Grid().LeftCol(), 4);
}

// The Find window keeps the focus after a hit; the grid still shows which cell was found.
TEST_F(FindTest, TheHitIsMarkedWhileTheFindWindowKeepsTheFocus)
{
    // Smaller cells, 30 by 100 pixels, bring the whole grid into view, so the hit and both
    // neighbours checked below are in the picture.
    grid->Grid().setRowHeight(-1, 450);
    grid->Grid().setColWidth(-1, 1500);
    set(3, 2, "Bore Dia");
    from(1, 1);
    ASSERT_EQ(next("bore"), Hit(3, 2));
    find->findChild<QComboBox*>("cboFind")->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(grid->hasFocus());
    const QImage image = grid->viewport()->grab().toImage();
    vqtest::GrabSave(grid, "frmFind-hit");
    vqtest::GrabSave(find, "frmFind");
    // Samples one line of pixels just under the cell's top edge, where the text does not
    // interfere. More than half must have the selection colour, so grid lines at the sides do not
    // matter.
    const auto marked = [&](int r, int c) {
        const QRect cell = grid->CellRect(r, c);
        int n = 0;
        for (int x = cell.left(); x < cell.right(); ++x)
            n += image.pixelColor(x, cell.top() + 1) == vq::ColorFromLong(grid->Grid().BackColorSel()) ? 1 : 0;
        return n > cell.width() / 2;
    };
    EXPECT_TRUE(marked(3, 2));
    EXPECT_FALSE(marked(3, 3));
    EXPECT_FALSE(marked(4, 2));
}

TEST_F(FindTest, UpRunsBackwardsToTheFirstScrollableRow)
{
    set(2, 3, "X");
    set(4, 1, "X");
    set(4, 4, "X");
    // From (6, 4) the columns run down as well as the rows, so (4, 4) comes before (4, 1) although
    // both are in row 4.
    from(6, 4);
    find->findChild<QRadioButton*>("optDirection(1)")->setChecked(true);
    EXPECT_EQ(next("X"), Hit(4, 4));
    EXPECT_EQ(next("X"), Hit(4, 1));
    EXPECT_EQ(next("X"), Hit(2, 3));
    EXPECT_EQ(next("X"), Hit(-1, -1));
}

TEST_F(FindTest, HiddenRowsAndColumnsAreSkippedButTheRestOfTheRowIsSearched)
{
    set(2, 2, "Y");
    set(2, 4, "Y");
    set(3, 2, "Y");
    set(4, 1, "Y");
    // A size of zero is what hides a row or column. It leaves (2, 4) as the only reachable match:
    // (2, 2) and (3, 2) lie in the hidden column and (4, 1) in the hidden row.
    grid->Grid().setColWidth(2, 0);
    grid->Grid().setRowHeight(4, 0);
    from(2, 1);
    EXPECT_EQ(next("Y"), Hit(2, 4)) << "past the hidden column, in the same row";
    EXPECT_EQ(next("Y"), Hit(-1, -1));
}

TEST_F(FindTest, WholeWordSearchOfANumber)
{
    set(1, 1, "5.2");
    set(2, 2, "1.5");
    set(3, 3, "1.5 mm");
    // Column 0 is fixed, but it can be the current cell. Starting there makes (1, 1) the first
    // cell examined, which a start at (1, 1) would skip.
    from(1, 0);
    option(0)->setChecked(true);
    EXPECT_EQ(next("5"), Hit(3, 3));
    option(0)->setChecked(false);
    from(1, 0);
    EXPECT_EQ(next("5"), Hit(1, 1));
}

TEST_F(FindTest, AMergedBlockIsFoundOnceAsAWhole)
{
    vq::FlexGrid& g = grid->Grid();
    g.setMergeCells(vq::flexMergeFree);
    g.setMergeCol(2, true);
    for (int r = 2; r <= 4; ++r)
        set(r, 2, "Bore");
    set(6, 3, "Bore");
    // Column 4 is the last one, so the search goes on at (4, 1) and meets the block in its last
    // row. The hit is reported there, not at the block's first row.
    from(3, 4); // inside the block's rows: the search starts in row 4
    EXPECT_EQ(next("Bore"), Hit(4, 2));
    EXPECT_EQ(g.TopRow(), 2) << "the block's first row at the top";
    EXPECT_EQ(next("Bore"), Hit(6, 3)) << "past the whole block";
    EXPECT_EQ(next("Bore"), Hit(-1, -1));

    // Entered from above, the block is reported at row 2, and rows 3 and 4 are not reported again
    // before (6, 3).
    from(1, 1); // a new run
    EXPECT_EQ(next("Bore"), Hit(2, 2));
    EXPECT_EQ(next("Bore"), Hit(6, 3));
}

TEST_F(FindTest, SearchingDownFromTheLastCellFindsNothing)
{
    set(7, 4, "Z");
    from(7, 4);
    EXPECT_EQ(next("Z"), Hit(-1, -1));
}

TEST_F(FindTest, TheHistoryKeepsTheTenMostRecentTexts)
{
    // None of these texts is in the grid, so a failed search enters the history too. After twelve
    // searches t3 to t12 remain; searching t5 again moves it to the front instead of adding a
    // second entry, which leaves t12 next.
    for (int i = 1; i <= 12; ++i)
        next(QString("t%1").arg(i));
    next("t5");
    const QStringList& history = find->History();
    ASSERT_EQ(history.size(), 10);
    EXPECT_EQ(history.first(), "t5");
    EXPECT_EQ(history[1], "t12");
    EXPECT_EQ(history.count("t5"), 1);
    EXPECT_FALSE(history.contains("t2")) << "dropped out";
    auto* combo = find->findChild<QComboBox*>("cboFind");
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->currentText(), "t5");
}

TEST_F(FindTest, FindNextNeedsATextAndAGrid)
{
    auto* combo = find->findChild<QComboBox*>("cboFind");
    auto* findNext = find->findChild<QPushButton*>("cmdAction(0)");
    combo->setEditText("");
    EXPECT_FALSE(findNext->isEnabled());
    combo->setEditText("-");
    EXPECT_TRUE(findNext->isEnabled());
    // Each cell holds "-", so one press of Enter moves the current cell exactly one column, from 1
    // to 2.
    from(1, 1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(combo->lineEdit(), &enter);
    EXPECT_EQ(grid->Grid().Col(), 2) << "Enter in the combo presses Find Next";
    find->setMsfGrid(nullptr);
    EXPECT_FALSE(find->FD_FindNext());
    EXPECT_TRUE(DialogTestHook::ShownDialogs().empty());
}

TEST_F(FindTest, TheDialogIsModelessAndKeepsItsPlaceAndOptions)
{
    EXPECT_FALSE(find->isModal());
    option(1)->setChecked(true);
    next("kept");
    // The window is moved off its first position so that a dialog placed afresh on each show would
    // fail the comparison. Closing only hides it, which is why the same object can be shown again.
    find->move(find->pos() + QPoint(40, 30));
    QApplication::processEvents();
    const QPoint place = find->pos();
    find->close();
    EXPECT_FALSE(find->isVisible());
    find->show();
    QApplication::processEvents();
    EXPECT_EQ(find->pos(), place);
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(find->findChild<QComboBox*>("cboFind")->currentText(), "kept");
}

} // namespace
