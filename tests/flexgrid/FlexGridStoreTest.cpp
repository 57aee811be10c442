// The flex grid store headless: texts, structure, formats, merging, sizes and scrolling.
#include "FlexGrid.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace vq;

namespace {

long ErrorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

FlexGrid& Sized(FlexGrid& g, int rows, int cols, int fixedRows = 1, int fixedCols = 1)
{
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(fixedRows);
    g.setFixedCols(fixedCols);
    return g;
}

} // namespace

TEST(FlexGridText, EveryKindOfTextReadsBackAsWritten)
{
    // Inline digits (up to 14), inline Latin-1 (up to 7), and pooled texts beyond either.
    const QString cases[] = {
        "", "0", "-12.345", " 12 ", "1.5E-05", "12345678901234", "123456789012345", "Min", "\u00fc", "Bonus",
        "abcdefgh", "Deviation", "\u03a9", "Total Profile (Worst Case)", "a\tb\r\nc", QString(300, QChar('x'))};
    FlexGrid g;
    Sized(g, 2, int(std::size(cases)) + 1);
    for (int i = 0; i < int(std::size(cases)); ++i)
        g.setTextMatrix(1, i, cases[i]);
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(g.TextMatrix(1, i), cases[i]) << i;
    EXPECT_TRUE(g.TextIsEmpty(1, 0));
    EXPECT_FALSE(g.TextIsEmpty(1, 1));
}

TEST(FlexGridText, EqualTextsCompareEqualWhateverTheirStorage)
{
    FlexGrid g;
    Sized(g, 3, 4);
    const QString texts[] = {"10.25", "Max", "A long title text", "\u03a9mega"};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(1, c, texts[c]);
        g.setTextMatrix(2, c, QString(texts[c])); // another string with the same content
    }
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(g.TextEquals(1, c, 2, c)) << c;
    EXPECT_FALSE(g.TextEquals(1, 0, 1, 1));
    g.setTextMatrix(2, 2, "A long title text!");
    EXPECT_FALSE(g.TextEquals(1, 2, 2, 2));
}

TEST(FlexGridText, LongTextsAreSharedAndFreedWhenOverwritten)
{
    FlexGrid g;
    Sized(g, 101, 300);
    const std::size_t before = g.MemoryUsage();
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c < 300; ++c)
            g.setTextMatrix(r, c, "Characteristic: 12 of the first feature");
    // 29,900 cells, one interned copy: each cell costs its 8-byte word.
    EXPECT_LT(g.MemoryUsage() - before, std::size_t(100 * 300 * 8 + 4096));
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c < 300; ++c)
            g.setTextMatrix(r, c, "1.5");
    g.setTextMatrix(1, 1, "Another long text, used once");
    g.setTextMatrix(1, 1, "");
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c < 300; ++c)
            ASSERT_EQ(g.TextMatrix(r, c), r == 1 && c == 1 ? "" : "1.5");
}

TEST(FlexGridStructure, ResizingKeepsWhatFitsAndClampsPositions)
{
    FlexGrid g;
    EXPECT_EQ(g.Rows(), 2); // the control's defaults
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 1);
    Sized(g, 10, 6);
    g.setTextMatrix(9, 5, "gone");
    g.setTextMatrix(2, 2, "kept");
    g.setRow(9);
    g.setCol(5);
    g.setRows(5);
    g.setCols(4);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(g.TextMatrix(2, 2), "kept");
    g.setRows(10);
    g.setCols(6);
    EXPECT_EQ(g.TextMatrix(9, 5), "");

    // Rows and columns to 0 clear the grid, as the grid load does before sizing it again.
    g.setCols(0);
    g.setRows(0);
    EXPECT_EQ(g.FixedRows(), 0);
    Sized(g, 8, 5, 3, 1);
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.Row(), 3); // the current cell leaves the fixed rows
}

TEST(FlexGridStructure, InvalidArgumentsRaiseTheGridsErrors)
{
    FlexGrid g;
    Sized(g, 3, 3);
    EXPECT_EQ(ErrorOf([&] { g.TextMatrix(3, 0); }), 30009);
    EXPECT_EQ(ErrorOf([&] { g.setTextMatrix(0, -1, "x"); }), 30010);
    EXPECT_EQ(ErrorOf([&] { g.setRow(-1); }), 30009);
    EXPECT_EQ(ErrorOf([&] { g.setFixedRows(3); }), 30009); // one row must stay scrollable
    EXPECT_EQ(ErrorOf([&] { g.setFixedCols(3); }), 30010);
    EXPECT_EQ(ErrorOf([&] { g.setColWidth(0, -5); }), 380);
    EXPECT_EQ(ErrorOf([&] { g.setCellAlignment(10); }), 380);
    EXPECT_EQ(ErrorOf([&] { g.setCellBackColor(0x1000000); }), 380);
    EXPECT_EQ(ErrorOf([&] { g.setMergeCells(5); }), 380);
    EXPECT_EQ(ErrorOf([&] { g.RemoveItem(0); }), 30009);   // a fixed row
    g.RemoveItem(2);
    EXPECT_EQ(ErrorOf([&] { g.RemoveItem(1); }), 30015);   // the last scrollable row
}

TEST(FlexGridStructure, AddItemAndRemoveItemMoveRowsWithTheirCells)
{
    FlexGrid g;
    Sized(g, 3, 3);
    g.setTextMatrix(1, 0, "one");
    g.setTextMatrix(2, 0, "two");
    g.setRow(2);
    g.setCol(1);
    g.setCellBackColor(0x0000FF);
    g.setCellPicture(QImage(4, 4, QImage::Format_RGB32));
    g.setRowHeight(2, 600);
    g.AddItem("new\tcell\tthree\tignored", 1);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), "new");
    EXPECT_EQ(g.TextMatrix(1, 2), "three");
    EXPECT_EQ(g.TextMatrix(3, 0), "two");
    EXPECT_EQ(g.CellStyleAt(3, 1).backColor, 0x0000FF);
    EXPECT_TRUE(g.CellHasPicture(3, 1));
    EXPECT_EQ(g.RowHeight(3), 600);
    g.AddItem("last");
    EXPECT_EQ(g.TextMatrix(4, 0), "last");
    g.RemoveItem(1);
    EXPECT_EQ(g.TextMatrix(1, 0), "one");
    EXPECT_EQ(g.TextMatrix(2, 0), "two");
    EXPECT_TRUE(g.CellHasPicture(2, 1));
}

TEST(FlexGridFormat, CellPropertiesReadBackAndUnformattedCellsReadTheGridsLook)
{
    FlexGrid g;
    Sized(g, 4, 4);
    g.setColAlignment(2, flexAlignRightCenter);
    g.setFixedAlignment(2, flexAlignCenterCenter);

    // An unformatted cell reads what it shows: grid font, grid colours, column alignment.
    g.setRow(2);
    g.setCol(2);
    EXPECT_EQ(g.CellFontName(), g.FontName());
    EXPECT_FLOAT_EQ(g.CellFontSize(), g.FontSize());
    EXPECT_FALSE(g.CellFontBold());
    EXPECT_EQ(g.CellBackColor(), g.BackColor());
    EXPECT_EQ(g.CellForeColor(), g.ForeColor());
    EXPECT_EQ(g.CellAlignment(), flexAlignRightCenter);
    EXPECT_TRUE(g.CellPicture().isNull());
    EXPECT_EQ(g.CellStyleAt(0, 2).alignment, flexAlignCenterCenter); // fixed row: fixed alignment
    EXPECT_EQ(g.CellStyleAt(2, 0).backColor, g.BackColorFixed());   // fixed column: fixed colours
    EXPECT_EQ(g.CellFormatIndex(2, 2), 0u);

    QImage chart(30, 20, QImage::Format_RGB32);
    chart.fill(Qt::green);
    g.setCellFontName("VQGDT");
    g.setCellFontSize(11);
    g.setCellFontBold(true);
    g.setCellFontItalic(true);
    g.setCellFontUnderline(true);
    g.setCellForeColor(0xE050AF); // RGB(175, 80, 224)
    g.setCellBackColor(0xE0FFF0); // RGB(240, 255, 224)
    g.setCellAlignment(flexAlignCenterCenter);
    g.setCellPicture(chart);
    g.setCellPictureAlignment(flexPicAlignStretch);

    g.setRow(1); // elsewhere and back: the values belong to the cell
    g.setRow(2);
    EXPECT_EQ(g.CellFontName(), "VQGDT");
    EXPECT_FLOAT_EQ(g.CellFontSize(), 11.0f);
    EXPECT_TRUE(g.CellFontBold());
    EXPECT_TRUE(g.CellFontItalic());
    EXPECT_TRUE(g.CellFontUnderline());
    EXPECT_FALSE(g.CellFontStrikeThrough());
    EXPECT_EQ(g.CellForeColor(), 0xE050AF);
    EXPECT_EQ(g.CellBackColor(), 0xE0FFF0);
    EXPECT_EQ(g.CellAlignment(), flexAlignCenterCenter);
    EXPECT_EQ(g.CellPicture().pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(g.CellPictureAlignment(), flexPicAlignStretch);
    EXPECT_EQ(g.CellStyleAt(2, 3).backColor, g.BackColor()); // the neighbour is untouched

    // A system colour number is kept as the negative Long it is.
    g.setCellBackColor(static_cast<long>(static_cast<std::int32_t>(0x80000005u)));
    EXPECT_EQ(g.CellBackColor(), static_cast<std::int32_t>(0x80000005u));
    // -1 gives the cell the grid's colour again; a null picture removes the picture.
    g.setCellBackColor(-1);
    g.setCellPicture(QImage());
    EXPECT_EQ(g.CellBackColor(), g.BackColor());
    EXPECT_FALSE(g.CellHasPicture(2, 2));
}

TEST(FlexGridFormat, CopyingALookFromTheRowAboveSharesOneFormat)
{
    FlexGrid g;
    Sized(g, 4, 6);
    for (int c = 1; c < 6; ++c) {
        g.setRow(1);
        g.setCol(c);
        g.setCellFontName("Arial");
        g.setCellBackColor(c % 2 ? 0x74DBFE : 0xFFFFFF);
        g.setCellForeColor(0);
        g.setCellAlignment(flexAlignRightCenter);
    }
    const std::size_t formats = g.FormatCount();
    for (int c = 1; c < 6; ++c) {
        g.setRow(1);
        g.setCol(c);
        const QString font = g.CellFontName();
        const long back = g.CellBackColor(), fore = g.CellForeColor();
        const int align = g.CellAlignment();
        g.setRow(2);
        g.setCellFontName(font);
        g.setCellBackColor(back);
        g.setCellForeColor(fore);
        g.setCellAlignment(align);
        EXPECT_EQ(g.CellFormatIndex(2, c), g.CellFormatIndex(1, c)) << c;
    }
    EXPECT_EQ(g.FormatCount(), formats); // the copies added no format
    // Rows nobody formatted keep no format slots at all.
    EXPECT_EQ(g.CellFormatIndex(3, 1), 0u);
}

TEST(FlexGridFormat, FillStyleRepeatAppliesToTheWholeSelection)
{
    FlexGrid g;
    Sized(g, 5, 6);
    g.setRow(2);
    g.setCol(4);
    g.setRowSel(3);
    g.setColSel(2); // the selection runs backwards: columns 2..4
    g.setFillStyle(flexFillRepeat);
    g.setText("Title");
    g.setCellBackColor(0x45B1FE);
    g.setFillStyle(flexFillSingle);
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 6; ++c) {
            const bool in = r >= 2 && r <= 3 && c >= 2 && c <= 4;
            EXPECT_EQ(g.TextMatrix(r, c), in ? "Title" : "") << r << "," << c;
            EXPECT_EQ(g.CellStyleAt(r, c).backColor == 0x45B1FE, in) << r << "," << c;
        }
    // Setting Row or Col collapses the selection onto the current cell.
    g.setRow(1);
    EXPECT_EQ(g.RowSel(), 1);
    EXPECT_EQ(g.Selection(), (FlexCellRange{1, 2, 1, 4}));
}

TEST(FlexGridMerge, EqualTextsMergeAlongMarkedRowsAndColumnsOnly)
{
    FlexGrid g;
    Sized(g, 8, 6);
    g.setMergeCells(flexMergeFree);
    // A title row: the same text from column 2 on.
    for (int c = 2; c < 6; ++c)
        g.setTextMatrix(2, c, "Feature: 1");
    g.setTextMatrix(2, 1, "1");
    // A numbering column: runs of equal numbers, an empty run at the end.
    const char* numbers[] = {"", "1", "1", "1", "2", "", ""};
    for (int r = 1; r < 8; ++r)
        g.setTextMatrix(r, 1, numbers[r - 1]);
    g.setTextMatrix(1, 3, "1"); // equal to its left neighbour, but row 1 does not merge

    EXPECT_EQ(g.MergedRange(2, 3), (FlexCellRange{2, 3, 2, 3})); // nothing marked yet
    g.setMergeRow(2, true);
    g.setMergeCol(1, true);
    EXPECT_EQ(g.MergedRange(2, 4), (FlexCellRange{2, 2, 2, 5}));
    EXPECT_EQ(g.MergedRange(3, 1), (FlexCellRange{2, 1, 4, 1}));
    EXPECT_EQ(g.MergedRange(5, 1), (FlexCellRange{5, 1, 5, 1}));
    EXPECT_EQ(g.MergedRange(7, 1), (FlexCellRange{6, 1, 7, 1})); // empty cells are equal too
    EXPECT_FALSE(g.MergesLeft(1, 3));
    EXPECT_FALSE(g.MergesUp(1, 1)); // row 1 is the first scrollable row: nothing above it merges

    g.setMergeCells(flexMergeNever);
    EXPECT_EQ(g.MergedRange(3, 1), (FlexCellRange{3, 1, 3, 1}));
}

TEST(FlexGridMerge, RestrictedModesMergeOnlyBesideMergedCells)
{
    // Two merging columns: column 2 merges only where column 1 (to its left) merges too.
    FlexGrid g;
    Sized(g, 5, 3);
    g.setMergeCol(1, true);
    g.setMergeCol(2, true);
    const char* left[] = {"a", "a", "b", "b"};
    const char* right[] = {"x", "x", "x", "x"};
    for (int r = 1; r < 5; ++r) {
        g.setTextMatrix(r, 1, left[r - 1]);
        g.setTextMatrix(r, 2, right[r - 1]);
    }
    g.setMergeCells(flexMergeFree);
    EXPECT_EQ(g.MergedRange(1, 2), (FlexCellRange{1, 2, 4, 2}));
    g.setMergeCells(flexMergeRestrictColumns);
    EXPECT_EQ(g.MergedRange(1, 2), (FlexCellRange{1, 2, 2, 2}));
    EXPECT_EQ(g.MergedRange(4, 2), (FlexCellRange{3, 2, 4, 2}));
    EXPECT_EQ(g.MergedRange(1, 1), (FlexCellRange{1, 1, 2, 1})); // the first column is free
}

TEST(FlexGridSizes, HiddenColumnsAndRowsTakeNoSpace)
{
    FlexGrid g;
    Sized(g, 6, 5);
    g.setColWidth(-1, 1000);
    g.setRowHeight(-1, 240);
    g.setColWidth(2, 0);
    g.setRowHeight(3, 0);
    // Column offsets 0, 1000, 2000, 2000 (column 2 hidden), 3000, total 4000.
    EXPECT_EQ(g.ColOffset(3), 2000);
    EXPECT_EQ(g.ColOffset(5), 4000);
    EXPECT_EQ(g.ColAtX(1999), 1);
    EXPECT_EQ(g.ColAtX(2000), 3); // not the hidden column
    EXPECT_EQ(g.ColAtX(4000), -1);
    EXPECT_EQ(g.RowAtY(3 * 240), 4);
    EXPECT_EQ(g.NextVisibleCol(1, +1), 3);
    EXPECT_EQ(g.NextVisibleCol(3, -1), 1);
    EXPECT_EQ(g.NextVisibleRow(2, +1), 4);
    EXPECT_EQ(g.VisibleColIndex(4), 2); // columns 1 and 3 come before it
    EXPECT_EQ(g.ColAtVisibleIndex(1), 3);
    g.setColWidth(2, -1); // back to the default width
    EXPECT_EQ(g.ColWidth(2), FlexGrid::kDefaultColWidth);
}

TEST(FlexGridScroll, TopRowStaysWithinTheScrollableRowsAndTheLastPage)
{
    FlexGrid g;
    Sized(g, 102, 3, 2, 1); // rows 2..101 scroll, 240 twips each
    EXPECT_EQ(g.TopRow(), 2);
    g.setTopRow(0);
    EXPECT_EQ(g.TopRow(), 2); // never into the fixed rows
    g.setTopRow(101);
    EXPECT_EQ(g.TopRow(), 101); // no client area known: any scrollable row
    // A client area of 2 fixed rows + 10 rows: the last page starts at row 92.
    g.setClientSize(3000, 12 * 240);
    EXPECT_EQ(g.TopRow(), 92);
    EXPECT_EQ(g.MaxTopRow(), 92);
    // Hiding rows of the last page lets the page start earlier.
    g.setRowHeight(100, 0);
    g.setRowHeight(101, 0);
    EXPECT_EQ(g.MaxTopRow(), 90);

    // ShowCell scrolls the least: up to a row above, down until a row below is in view.
    g.setTopRow(50);
    EXPECT_TRUE(g.ShowCell(40, 1));
    EXPECT_EQ(g.TopRow(), 40);
    EXPECT_TRUE(g.ShowCell(60, 1));
    EXPECT_EQ(g.TopRow(), 51); // rows 51..60 fill the ten-row page
    EXPECT_FALSE(g.ShowCell(55, 1));
}

TEST(FlexGridScroll, CellPositionFollowsTheScrollPositionExceptForFixedCells)
{
    FlexGrid g;
    Sized(g, 20, 10, 1, 1);
    g.setColWidth(-1, 1000);
    g.setColWidth(0, 500);
    g.setRowHeight(-1, 300);
    g.setClientSize(3500, 1500);
    g.setTopRow(4);
    g.setLeftCol(3);
    g.setRow(6);
    g.setCol(5);
    // Left: 500 fixed + (5 - 3) * 1000; top: 300 fixed + (6 - 4) * 300.
    EXPECT_EQ(g.CellLeft(), 2500);
    EXPECT_EQ(g.CellTop(), 900);
    EXPECT_EQ(g.CellWidth(), 1000);
    EXPECT_EQ(g.CellHeight(), 300);
    g.setRow(0); // a fixed row stays at the top
    EXPECT_EQ(g.CellTop(), 0);
    EXPECT_EQ(g.RowAtY(350), 4);
    EXPECT_EQ(g.ColAtX(600), 3);
}

TEST(FlexGridRedraw, ChangesWhileRedrawIsOffReachTheViewOnceWhenItComesBack)
{
    struct Counter final : FlexGridListener {
        int calls = 0;
        unsigned last = 0;
        void FlexGridChanged(unsigned changes) override { ++calls, last = changes; }
    } counter;
    FlexGrid g;
    Sized(g, 10, 10);
    g.setListener(&counter);
    g.setRedraw(false);
    for (int r = 1; r < 10; ++r) {
        g.setTextMatrix(r, 1, "x");
        g.setRowHeight(r, 300);
        g.setRow(r);
    }
    EXPECT_EQ(counter.calls, 0);
    g.setRedraw(true);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_TRUE(counter.last & FlexGridListener::Layout);
    EXPECT_TRUE(counter.last & FlexGridListener::Redrawn);
    g.setRedraw(true); // already on: nothing
    EXPECT_EQ(counter.calls, 1);
    g.setListener(nullptr);
}

TEST(FlexGridStore, DeferredPicturesAreMadeByTheSourceOnlyWhenAskedFor)
{
    FlexGrid g;
    Sized(g, 4, 4);
    int made = 0;
    g.setRow(2);
    g.setCol(3);
    g.setCellPictureDeferred(7);
    EXPECT_TRUE(g.CellHasPicture(2, 3));
    EXPECT_EQ(g.CellPictureKeyAt(2, 3), 7);
    EXPECT_TRUE(g.CellPictureAt(2, 3).isNull()); // no source yet
    g.setPictureSource([&](std::int64_t key) {
        ++made;
        return QImage(static_cast<int>(key), 2, QImage::Format_RGB32);
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(g.CellPictureAt(2, 3).width(), 7);
    EXPECT_EQ(made, 1);
    // A plain picture replaces the deferred one, and an empty one removes it.
    g.setCellPicture(QImage(3, 3, QImage::Format_RGB32));
    EXPECT_EQ(g.CellPictureKeyAt(2, 3), -1);
    EXPECT_EQ(g.CellPictureAt(2, 3).width(), 3);
    g.setCellPicture(QImage());
    EXPECT_FALSE(g.CellHasPicture(2, 3));
    EXPECT_EQ(made, 1);
}
