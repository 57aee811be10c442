// The PPAP report: its column set, item list and order, the cells and grid lines of its rows,
// the paging, the counts, and the verification report's issues; and both reports of a small
// specification written as PDFs to look at.
#include "ReportDataFixture.h"

#include "SpecState.h"
#include "basExportElements.h"
#include "basExportPPAP.h"
#include "basExportPPAPCells.h"
#include "basExportPPAPVerification.h"
#include "basExportRecords.h"
#include "basExportRun.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

#include <QProcess>

namespace {

// Sets up a form design on disk, sample data and a recording engine, so a test can run the
// report's steps and read the result from EAPPAP. The usual order is documentStart, writeForm
// where other keys are wanted, axes through itemAxis, then EA_DocPPAPOptionsRead before
// EA_DocPPAPItemsSet. The options are read from the file at that moment, so a form written later
// has no effect on the rows.
class PPAPReport : public ReportDataTest {
protected:
    void SetUp() override
    {
        ReportDataTest::SetUp();
        gProgramState().SettingsExtension = {"VQF", "VQP", "VQT"};
        // The All Data grid's widths: 1000 twips, the sample column 1200.
        EAServices().GridColumn = [](long id, long& width, QString& title) {
            // Sample column 9 is wider than the others, which lets the width and font tests tell
            // it apart.
            width = id == 9 ? 1200 : 1000;
            title = QStringLiteral("Col %1").arg(id);
            return true;
        };
        EARun().DocumentName = "PPAP";
        // Writes a form with the default columns, so that tests which pass no keys of their own
        // still have one to read.
        writeForm({});
    }
    void TearDown() override
    {
        gSpecState() = SpecState{};
        ReportDataTest::TearDown();
    }
    // "PPAP.VQF" with the factory header and footer and these [DataSheet] / [PPAP] keys.
    void writeForm(std::initializer_list<std::pair<const char*, const char*>> keys, const QString& columns = "0,4,5,6,7,8,9,10,11")
    {
        // Keys starting with "!" go to [DataSheet], with "@" to [Line Stats], with "#" to
        // [Data Sheet AD Titles], the others to [PPAP].
        QByteArray text = "[Main]\r\nForm Orientation=2\r\n[CT Names]\r\nName2=Header - Landscape\r\nName3=Footer - Landscape\r\n"
                          "[DataSheet]\r\nPPAPColumns=" + columns.toUtf8() + "\r\n";
        // [DataSheet] is still open at the end of "text", so its keys can be appended there
        // directly. Keys of the other sections are collected apart and joined at the end, because
        // the caller may list them in mixed order.
        QByteArray ppap = "[PPAP]\r\n", lineStats = "[Line Stats]\r\n", titles = "[Data Sheet AD Titles]\r\n";
        bool sampleCount = false;
        for (const auto& [key, value] : keys) {
            const QByteArray line = QByteArray(key) + "=" + value + "\r\n";
            sampleCount = sampleCount || QByteArray(key) == "!SM Sel Count";
            if (QByteArray(key).startsWith("!"))
                text += line.mid(1);
            else if (QByteArray(key).startsWith("@"))
                lineStats += line.mid(1);
            else if (QByteArray(key).startsWith("#"))
                titles += line.mid(1);
            else
                ppap += line;
        }
        // Three sample columns are the default. The line is left out when the caller gave a count,
        // so the key doesn't stand in the section twice.
        if (!sampleCount)
            text += "SM Sel Count=3\r\n";
        // A failed ASSERT in a helper like this one ends only the helper. The test is marked as
        // failed but runs on.
        ASSERT_TRUE(vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/PPAP.VQF", text + ppap + lineStats + titles));
    }
    // An axis with item number, nominal 10 +/- 0.1 and these values of samples ID1..ID3.
    QString itemAxis(const std::shared_ptr<clsFeature>& feature, const QString& item, const std::vector<QString>& values,
                     const QString& name = "D")
    {
        // A value is within tolerance from 9.9 to 10.1, which decides the accept and reject marks
        // expected in the tests.
        charttest::AxisSpec spec;
        spec.name = name;
        spec.plus = "0.1";
        spec.minus = "0.1";
        const QString id = addAxis(feature, values, spec);
        const auto axis = feature->Axis(id);
        axis->setAxisInfo(30, item);
        axis->setAxisInfo(28, true);
        // Entries 0 and 1 are what a specification axis later stores in its entries 43 and 44 to
        // find this result. Names must therefore differ within a feature, or a link could not tell
        // two axes apart.
        axis->setAxisInfo(0, name);
        axis->setAxisInfo(1, 1);
        return id;
    }
    // A column set with three sample columns gives the id 9 three times, so the expected lists
    // show the number of sample columns as well as the order.
    std::vector<long> columnIDs() const
    {
        std::vector<long> ids;
        for (const PPAPColumn& c : EAPPAP().columns)
            ids.push_back(c.columnID);
        return ids;
    }
    // The options come first because the column set is built from them: which ids are listed, how
    // many sample columns there are, and which columns are merged into the nominal.
    void readColumns()
    {
        ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
        ASSERT_TRUE(EA_DocPPAPColumnsInitialize());
    }
    clsPDFEngine& engine() { return *pdf; }
    // An open page of the form design's document, its page set-up made.
    void documentStart()
    {
        pageStart(0);
        EARun().DocumentName = "PPAP";
        EAPageSetupSet();
    }
    // The texts of column id's lines of a row, cell first.
    static QStringList lineTexts(const PPAPRow& row, long id, int nth = 0)
    {
        QStringList out;
        for (const PPAPCell& cell : row.cells)
            if (cell.columnID == id && nth-- == 0) {
                out << cell.text;
                for (const PPAPCellLine& sub : cell.subLines)
                    out << sub.text;
            }
        return out;
    }
};

TEST_F(PPAPReport, ItemKeysSortByTheirNumbersAndJoinLetterCase)
{
    QStringList keys{"10", "2", "2-1", "2A", "A10", "A2"};
    // Runs of digits compare as numbers, so "2" comes before "10" and "A2" before "A10", where a
    // plain text sort would turn both pairs round. Keys beginning with a digit come before those
    // beginning with a letter.
    EA_DocPPAPItemsSort(keys);
    EXPECT_EQ(keys, QStringList({"2", "2-1", "2A", "10", "A2", "A10"}));

    auto feature = addFeature("Bore", "BORE");
    itemAxis(feature, "4a", {"10", "10", "10"}, "X");
    itemAxis(feature, "10", {"10", "10", "10"}, "Y");
    itemAxis(feature, "4A", {"10", "10", "10"}, "Z");
    ASSERT_TRUE(EA_DocPPAPItemList());
    // "4a" and "4A" fall together under one upper-case key and their two axes into one item. The
    // item still shows its number as the first axis spelled it.
    EXPECT_EQ(EAPPAP().itemKeys, QStringList({"4A", "10"}));
    EXPECT_EQ(EAPPAP().items[0]->ItemInfo(1).ToString(), "4a");
    EXPECT_EQ(EAPPAP().items[0]->AxisCount(), 2);
}

TEST_F(PPAPReport, ColumnSetFollowsTheFormDesignOptions)
{
    struct Case {
        const char* what;
        QString columns;
        std::initializer_list<std::pair<const char*, const char*>> keys;
        std::vector<long> want;
    } cases[] = {
        {"samples appended", "4,5,6", {}, {4, 5, 6, 9, 9, 9}},
        {"no columns, no grid", "", {}, {}},
        {"integrated tolerances", "4,6,7,8,9", {{"!Integ Tols", "1"}}, {4, 6, 7, 9, 9, 9}},
        {"tolerances in the nominal", "4,6,7,8,9", {{"!Integ Tols", "1"}, {"Nom Spec Info", "2"}}, {4, 6, 9, 9, 9}},
        {"spec type and note in the nominal", "4,6,64,65,9", {{"Nom Spec Info", "1"}}, {4, 6, 9, 9, 9}},
        {"one measurement range", "4,9,10", {{"!SM Selection", "1"}}, {4, 9, 10}},
    };
    for (const Case& c : cases) {
        writeForm(c.keys, c.columns);
        readColumns();
        EXPECT_EQ(columnIDs(), c.want) << c.what;
    }
    EXPECT_EQ(EA_DocPPAPGridBackcolour(1), 0xF1DFBC);
    EXPECT_EQ(EA_DocPPAPGridBackcolour(4), 0x51C9F9);
}

TEST_F(PPAPReport, ColumnWidthsFillThePageAndTheFontFitsTheSampleColumn)
{
    documentStart();
    readColumns();
    ASSERT_TRUE(EA_DocPPAPColumnsWidthSet());
    const auto& columns = EAPPAP().columns;
    ASSERT_FALSE(columns.empty());
    // The last column must end exactly at the printable width, so rounding of the single widths
    // may not leave a gap or run over the edge.
    EXPECT_DOUBLE_EQ(columns.back().left + columns.back().width, EARun().PrintableWidth);
    ASSERT_TRUE(EA_DocPPAPFontSizeSet());
    // The largest size in quarter points from 12 at which eleven "9"s fit the sample column.
    const double target = std::floor(1200 * EAPPAP().scale);
    const double size = EAPPAP().baseFont;
    engine().PDFPAGE_SetActiveFont("Arial", false, false, false, false, size);
    EXPECT_LE(engine().PDFPAGE_GetTextWidth("99999999999"), target);
    if (size < 12) {
        // A quarter point more must already be too wide, which proves that no larger step was
        // missed. At 12, the upper limit, there is no larger step to try.
        engine().PDFPAGE_SetActiveFont("Arial", false, false, false, false, size + 0.25);
        EXPECT_GT(engine().PDFPAGE_GetTextWidth("99999999999"), target);
    }
    EXPECT_DOUBLE_EQ(std::fmod(size * 4, 1.0), 0.0);
    // The check above may have left the font a quarter point too large. The right size is set
    // again before measuring, because the row height is the height of "Ty" in the base font plus
    // 4.
    engine().PDFPAGE_SetActiveFont("Arial", false, false, false, false, size);
    EXPECT_DOUBLE_EQ(EAPPAP().rowHeight, engine().PDFPAGE_GetTextHeight("Ty") + 4);

    // Columns without any width, and a hidden sample column, still give a finite scale and a
    // readable font.
    EAServices().GridColumn = [](long, long& width, QString& title) {
        // With all widths at zero the total is zero too, so a scale found by plain division would
        // be infinite and spoil the positions and font size that follow from it.
        width = 0;
        title.clear();
        return true;
    };
    readColumns();
    ASSERT_TRUE(EA_DocPPAPColumnsWidthSet());
    EXPECT_TRUE(std::isfinite(EAPPAP().scale));
    ASSERT_TRUE(EA_DocPPAPFontSizeSet());
    EXPECT_GT(EAPPAP().baseFont, 2);
}

TEST_F(PPAPReport, AnItemWithARejectShowsItsMarkUnderRejectOnly)
{
    documentStart();
    auto feature = addFeature("Bore", "BORE");
    // The limits are 9.9 and 10.1, so 10.5 alone is outside. One bad sample rejects the whole
    // item: its mark moves from column 10 to column 11, and it adds one to the rejected count, not
    // one per sample.
    itemAxis(feature, "1", {"10.01", "10.5", "9.99"}, "X");
    itemAxis(feature, "2", {"10.01", "10.02", "9.99"}, "Y");
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    // These pointers lead into EAPPAP().rows and hold only as long as that list isn't built again.
    std::vector<const PPAPRow*> items;
    for (const PPAPRow& row : EAPPAP().rows)
        if (row.kind == prItem)
            items.push_back(&row);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(lineTexts(*items[0], 10), QStringList({""}));
    EXPECT_EQ(lineTexts(*items[0], 11), QStringList({"*"}));
    EXPECT_EQ(lineTexts(*items[1], 10), QStringList({"*"}));
    EXPECT_EQ(lineTexts(*items[1], 11), QStringList({""}));
    EXPECT_EQ(lineTexts(*items[0], 9, 1), QStringList({"10.500"}));
    EXPECT_EQ(EARun().PPAPCounts.reportItems, 2);
    EXPECT_EQ(EARun().PPAPCounts.reportRejected, 1);
}

TEST_F(PPAPReport, CellsAndLinesOfARow)
{
    const PPAPSizing sizing{10, 200, 0};
    PPAPCellFormat format;
    format.use = false;
    format.fontName = "Courier";
    {
        PPAPRow row;
        // The last argument chooses where the text goes: -1 starts a new cell, and another number
        // adds a sub-line to the cell with that index.
        ASSERT_TRUE(EA_DocPPAPItemCreateColAdd(row, {0, 0, 200, 10}, format, -1));
        EXPECT_TRUE(row.cells[0].format.fontName.isEmpty()) << "a format without its use flag stays empty";
        std::vector<double> heights;
        ASSERT_TRUE(EA_DocPPAPItemSize(row, true, heights, false, false, sizing));
        // Sizes have to be set before the lines, since the lines are placed from the finished
        // heights; the bottom line sits at row.height.
        ASSERT_TRUE(EA_DocPPAPLinesSet(row, 0, 1, false, false));
        ASSERT_EQ(row.lines.size(), 1u);
        EXPECT_DOUBLE_EQ(row.lines[0].y1, row.height);
        EXPECT_DOUBLE_EQ(row.lines[0].x2 - row.lines[0].x1, 200);
    }
    {
        // Sample column: a value with Max, Min and Mea lines, then the next axis's value.
        PPAPRow row;
        row.axisCount = 2;
        EA_DocPPAPItemCreateColAdd(row, {0, 0, 100, 10}, format, -1);
        row.cells[0].columnID = 4;
        EA_DocPPAPItemCreateColAdd(row, {100, 0, 100, 10}, format, -1);
        row.cells[1].columnID = 9;
        row.cells[1].specAxisID = "A1";
        for (int k = 0; k < 4; ++k) {
            EA_DocPPAPItemCreateColAdd(row, {100, 0, 100, 10}, format, 1);
            // The first three sub-lines belong to axis A1 together with the cell's own value, and
            // the fourth to A2. The change of axis id is what calls for a dividing line.
            row.cells[1].subLines.back().specAxisID = k < 3 ? "A1" : "A2";
        }
        row.extraValueLines = 3;
        std::vector<double> heights;
        ASSERT_TRUE(EA_DocPPAPItemSize(row, true, heights, false, false, sizing));
        ASSERT_TRUE(EA_DocPPAPLinesSet(row, 0, 1, false, false));
        long inSample = 0;
        for (const PPAPGridLine& l : row.lines)
            if (l.x1 == 100 && l.y1 == l.y2 && l.y1 < row.height)
                ++inSample;
        EXPECT_EQ(inSample, 1) << "one line, between the two axes";
        EXPECT_DOUBLE_EQ(row.height, 50);
        EXPECT_DOUBLE_EQ(row.cells[0].geometry.height, 50) << "the item cell spans all five sample lines";
    }
    {
        // A title row: the shorter cell grows to the tallest; a two-line cell shares the rest.
        PPAPRow row;
        row.kind = prTitle;
        EA_DocPPAPItemCreateColAdd(row, {0, 0, 100, 30}, format, -1);
        EA_DocPPAPItemCreateColAdd(row, {100, 0, 100, 10}, format, -1);
        EA_DocPPAPItemCreateColAdd(row, {100, 0, 100, 5}, format, 1);
        std::vector<double> heights;
        ASSERT_TRUE(EA_DocPPAPItemSize(row, false, heights, false, false, sizing));
        // The row is 30 high and this cell's two lines need 10 + 5 = 15. The 15 left over are
        // shared equally, 7.5 each, giving 17.5 and 12.5, and the second line begins where the
        // first ends.
        EXPECT_DOUBLE_EQ(row.cells[1].geometry.height, 17.5);
        EXPECT_DOUBLE_EQ(row.cells[1].subLines[0].geometry.height, 12.5);
        EXPECT_DOUBLE_EQ(row.cells[1].subLines[0].geometry.top, 17.5);
    }
    {
        // Spans that add up to more than the item's axes are held at the axis count.
        PPAPRow row;
        row.axisCount = 2;
        EA_DocPPAPItemCreateColAdd(row, {0, 0, 100, 10}, format, -1);
        for (int k = 0; k < 3; ++k) {
            EA_DocPPAPItemCreateColAdd(row, {0, 0, 100, 10}, format, 0);
            // Three sub-lines of span 5 ask for far more than the two axes of the item. Spans are
            // cut so that their sum is 2, and the heights list keeps one entry per axis.
            row.cells[0].subLines.back().axisSpan = 5;
        }
        std::vector<double> heights;
        ASSERT_TRUE(EA_DocPPAPItemSize(row, true, heights, false, false, sizing));
        long sum = row.cells[0].axisSpan;
        for (const PPAPCellLine& sub : row.cells[0].subLines)
            sum += sub.axisSpan;
        EXPECT_EQ(sum, 2);
        EXPECT_EQ(heights.size(), 2u);
    }
}

TEST_F(PPAPReport, TextsCutToTheirBoxEndInAnEllipsis)
{
    pageStart(0);
    engine().PDFPAGE_SetActiveFont("Arial", false, false, false, false, 10);
    EXPECT_EQ(EA_DocPPAPTextFit(engine(), "short", 200, 20), "short");
    const QString cut = EA_DocPPAPTextFit(engine(), "a supplier text far too long for this little box", 60, 12);
    EXPECT_TRUE(cut.endsWith(" ...")) << cut.toStdString();
    // The width limit holds for the text with its ellipsis, so room for " ..." has to be left when
    // words are dropped.
    EXPECT_LE(engine().PDFPAGE_GetTextWidth(cut), 60);
}

TEST_F(PPAPReport, AnItemTallerThanThePageIsPlacedClippedAndThePagingEnds)
{
    documentStart();
    auto feature = addFeature("Bore", "BORE");
    // All 120 axes share item number 7 and so form a single item, which has to be split over
    // several pages between its axes.
    for (int i = 0; i < 120; ++i)
        itemAxis(feature, "7", {"10", "10", "10"}, QStringLiteral("A%1").arg(i));
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    long axes = 0, pages = 0;
    for (const PPAPRow& row : EAPPAP().rows) {
        if (row.kind == prItem)
            axes += row.axisCount;
        pages += row.startsPage ? 1 : 0;
        // The small allowance takes up rounding in the summed row heights; the rows themselves
        // must end within the grid.
        EXPECT_LE(row.top + row.height, EAPPAP().gridHeight + 1e-6);
    }
    // The axis counts of the split rows add up to the full 120, so no axis was lost or repeated at
    // a page break.
    EXPECT_EQ(axes, 120);
    EXPECT_GT(pages, 1);
}

TEST_F(PPAPReport, SampleTitlesCarryTheChosenInformationLinesAndAreAbbreviatedOnLaterPages)
{
    auto feature = addFeature("Bore", "BORE");
    itemAxis(feature, "1", {"10", "10", "10"}, "X");
    const auto sample = gDataMatrix->Sample("ID1");
    sample->setFileInfo(1, "partA");
    sample->setFileInfo(4, "2026-12-01");
    sample->setReportInfo(1, "P17");
    sample->setReportInfo(2, "2");
    sample->setReportInfo(3, "L4");
    // The first letter of a name becomes the label in the title: "Sample" gives "S: P17" and "Lot"
    // gives "L: L4".
    DIServices().ReportItemName = [](long item) { return QStringList({"", "Sample", "Cavity", "Lot"}).value(int(item)); };
    PPAPReportState& s = EAPPAP();
    s.sampleIDs = {"ID1", "ID2", "ID3"};
    struct Case {
        bool fileName;
        std::vector<int> shown;
        long abbreviation;
        long index;
        QString want;
    } cases[] = {
        {true, {}, 0, 0, "Sample 1 partA"},
        {false, {}, 0, 0, "Sample 1"},
        {true, {0, 2}, 0, 0, "Sample 1 partA\r\nS: P17\r\nL: L4"},
        {false, {1, 3, 5}, 0, 0, "Sample 1\r\nC: 2\r\npartA\r\n2026-12-01"},
        {true, {0, 2}, 1, 0, "Sample 1 partA"},
        {true, {0, 2}, 2, 0, "Sample 1"},
        {true, {0}, 0, 3, ""},
    };
    for (const Case& c : cases) {
        s.titlesFRN = c.fileName;
        // The switches stay set from one case to the next, so they are all cleared before those of
        // this case are turned on.
        std::fill(std::begin(s.titleInfo), std::end(s.titleInfo), false);
        for (int i : c.shown)
            s.titleInfo[i] = true;
        EXPECT_EQ(EA_DocPPAPSampleTitle(c.index, c.abbreviation), c.want)
            << "shown " << c.shown.size() << ", abbreviation " << c.abbreviation;
    }

    // From the form design: the first page has every line, later pages only the first.
    documentStart();
    writeForm({{"#Titles Abb SP", "1"}, {"#Show0", "1"}, {"#Show1", "0"}, {"#Show2", "1"}, {"#Show3", "0"},
               {"#Show4", "0"}, {"#Show5", "0"}},
              "4,5,9");
    // With the first axis this makes 79 items, enough to need a second page and so a second title
    // row.
    for (int i = 2; i < 80; ++i)
        itemAxis(feature, QString::number(i), {"10", "10", "10"}, QStringLiteral("A%1").arg(i));
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    QStringList titles;
    for (const PPAPRow& row : s.rows)
        if (row.kind == prTitle)
            titles << lineTexts(row, 9).value(0);
    ASSERT_GE(titles.size(), 2);
    EXPECT_EQ(titles[0], "Sample 1 partA\r\nS: P17\r\nL: L4");
    EXPECT_EQ(titles[1], "Sample 1 partA");
    // The hook is shared by the whole program and is cleared so that later tests don't see these
    // names.
    DIServices().ReportItemName = nullptr;
}

TEST_F(PPAPReport, AnAxisTallerThanThePageGetsAPageOfItsOwnAndThePagingGoesOn)
{
    documentStart();
    auto feature = addFeature("Bore", "BORE");
    itemAxis(feature, "1", {"10", "10", "10"}, "A");
    QStringList words;
    for (int i = 0; i < 1500; ++i)
        words << "characteristic";
    // The long name wraps over so many lines that the row of this one axis is higher than a page.
    // An item can be split between its axes but a single axis cannot, so it gets a page to itself.
    itemAxis(feature, "2", {"10", "10", "10"}, words.join(' '));
    itemAxis(feature, "3", {"10", "10", "10"}, "C");
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    QStringList layout; // "T" a title row starting a page, else the item number
    for (const PPAPRow& row : EAPPAP().rows)
        layout << (row.kind == prTitle ? QString(row.startsPage ? "T" : "t") : lineTexts(row, 4).value(0));
    // Item 3 starts a new page instead of being lost or holding up the paging, and the title row
    // is repeated before it.
    EXPECT_EQ(layout, QStringList({"T", "1", "T", "2", "T", "3"}));
    // Row 3 is item 2, after the title, item 1 and the next title. Unlike the rows of a split
    // item, it keeps a height above that of the grid.
    EXPECT_GT(EAPPAP().rows[3].height, EAPPAP().gridHeight);
}

TEST_F(PPAPReport, LaterSamplesRepeatTheGridAndNotesAndChartsHaveTheirCells)
{
    documentStart();
    writeForm({{"Nom Spec Info", "1"}}, "4,6,50,9");
    auto feature = addFeature("Bore", "BORE");
    const QString charted = itemAxis(feature, "1", {"10.01", "10.02", "10.03", "10.04", "10.05"}, "X");
    // Entry 16 asks for a chart of this axis and entry 32 holds its note. The second item has
    // neither, and the checks below look only at the first item's row.
    feature->Axis(charted)->setAxisInfo(16, true);
    feature->Axis(charted)->setAxisInfo(32, "note");
    itemAxis(feature, "2", {"10.01", "10.02", "10.03", "10.04", "10.05"}, "Y");
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    QStringList firstValues;
    const PPAPRow* chartRow = nullptr;
    for (const PPAPRow& row : EAPPAP().rows)
        if (row.kind == prItem) {
            firstValues << lineTexts(row, 9).value(0);
            // Keeps the first item row found, which belongs to item 1 and to the first group of
            // samples.
            chartRow = chartRow ? chartRow : &row;
        }
    // Three sample columns: samples 1 to 3, then the grid again with samples 4 and 5.
    EXPECT_EQ(firstValues, QStringList({"10.010", "10.010", "10.040", "10.040"}));
    EXPECT_EQ(EARun().PPAPCounts.reportItems, 2) << "each item counts once";
    ASSERT_NE(chartRow, nullptr);
    for (const PPAPCell& cell : chartRow->cells) {
        if (cell.columnID == 6) {
            EXPECT_EQ(cell.sideText, "note");
        } else if (cell.columnID == 50) {
            EXPECT_EQ(cell.chartType, 0);
            // The chart cell is three rows high, so the row must grow although its texts need
            // less.
            EXPECT_DOUBLE_EQ(cell.geometry.height, EAPPAP().rowHeight * 3);
        }
    }
}

TEST_F(PPAPReport, ASingleSampleColumnStacksTheChosenLineStatistics)
{
    documentStart();
    writeForm({{"!SM Sel Count", "1"}, {"@Stat1", "1"}, {"@Stat4", "1"}}, "4,9");
    auto feature = addFeature("Bore", "BORE");
    itemAxis(feature, "1", {"10.01"}, "X");
    ASSERT_TRUE(EA_DocPPAPOptionsRead("PPAP"));
    ASSERT_TRUE(EA_DocPPAPItemsSet());
    const PPAPRow& row = EAPPAP().rows.back();
    const QStringList lines = lineTexts(row, 9);
    ASSERT_EQ(lines.size(), 3) << lines.join("|").toStdString();
    EXPECT_EQ(lines[0], "10.010");
    // The value 10.01 less the nominal 10 gives 0.010. The two lines follow from the [Line Stats]
    // keys Stat1 and Stat4, in that order under the value.
    EXPECT_EQ(lines[1], "0.010 DFN");
    EXPECT_TRUE(lines[2].endsWith(" %TL")) << lines[2].toStdString();
    // One box for the value and its lines: no line between them.
    long inside = 0;
    for (const PPAPGridLine& l : row.lines)
        inside += l.y1 == l.y2 && l.y1 > 0 && l.y1 < row.height ? 1 : 0;
    EXPECT_EQ(inside, 0);
}

TEST_F(PPAPReport, PageCountsOfAPageWithoutRowsAreBlank)
{
    pageStart(0);
    // The page exists but has no rows, so a percentage of its rejects would divide by zero. The
    // field must stay blank and the call still return true.
    EARun().PPAPCounts.pageRows = {0};
    EARun().PPAPCounts.pageRejected = {0};
    for (const char* code : {"MC21", "MC22", "MC24", "MC15"}) {
        DeferredPageField field;
        // The record is in twips and the field in points: 2000 / 20 = 100 wide and 240 / 20 = 12
        // high, as set below.
        field.record = EARecordText(0, 0, 2000, 240, 0, 8);
        field.record[cnDataField] = code;
        field.lastIndex = field.record.size() - 1;
        field.controlType = ctLabel;
        field.width = 100;
        field.height = 12;
        field.page = 0;
        ASSERT_TRUE(EA_DocPageCNFill(field));
    }
    EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

// A specification of items linked to result axes of samples ID1..ID3.
class PPAPSpecification : public PPAPReport {
protected:
    struct Item {
        const char* number;
        const char* nominal;
        const char* plus;
        const char* minus;
        const char* type;
        std::vector<QString> values; // the result's values; empty: no result linked
    };
    // One drawing feature of specification axes, each linked to a result axis of the same
    // attributes when it has values.
    void specification(const std::vector<Item>& items)
    {
        auto results = addFeature("Results", "RESULTS");
        auto drawing = std::make_shared<clsFeature>();
        drawing->setFeatureInfo(0, "DRAWING");
        drawing->setFeatureInfo(1, 1);
        drawing->setFeatureInfo(2, "Housing");
        for (const Item& item : items) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, QStringLiteral("Item ") + item.number);
            axis->setAxisInfo(3, item.nominal);
            axis->setAxisInfo(4, item.plus);
            axis->setAxisInfo(5, item.minus);
            axis->setAxisInfo(30, item.number);
            axis->setAxisInfo(31, item.type);
            if (!item.values.empty()) {
                const QString id =
                    itemAxis(results, "", item.values, QStringLiteral("R%1").arg(resultAxes.size() + 1));
                const auto result = results->Axis(id);
                // The result measured what the drawing asks for.
                for (long i : {3L, 4L, 5L, 31L})
                    result->setAxisInfo(i, axis->AxisInfo(i));
                resultAxes << id;
                // Entries 41 to 44 form the link: two values naming the result's feature, then two
                // naming its axis. They copy what the result holds at this point, so the result's
                // own entries must be set first.
                axis->setAxisInfo(41, results->FeatureInfo(0));
                axis->setAxisInfo(42, results->FeatureInfo(1));
                axis->setAxisInfo(43, result->AxisInfo(0));
                axis->setAxisInfo(44, result->AxisInfo(1));
                axis->setAxisInfo(45, 1);
            }
            specAxes << drawing->AxisIDGetNext();
            drawing->AxisAdd(axis, specAxes.back());
        }
        bool select = false;
        gSpecMatrix->FeatureAdd(drawing, false, true, false, select);
        gSpecState().SpecName = "Housing";
        resultFeature = results;
        // Fetched again by key because the matrix decides the id; the drawing is expected to be
        // its first feature.
        specFeature = gSpecMatrix->Feature(gSpecMatrix->FeatureKeys().first());
    }
    // Counts only items that have values, while spec() counts all items. After an item without a
    // result the two indexes part: in the verification test item 12 is spec(6) but result(5).
    std::shared_ptr<clsAxis> result(int i) const { return resultFeature->Axis(resultAxes[i]); }
    std::shared_ptr<clsAxis> spec(int i) const { return specFeature->Axis(specAxes[i]); }
    QStringList issueLines()
    {
        std::vector<VerificationIssue> issues;
        // EXPECT is used because ASSERT returns without a value and doesn't compile in a function
        // that returns one.
        EXPECT_TRUE(EA_DocPPAPVerificationReportResults(issues));
        QStringList out;
        for (const VerificationIssue& i : issues)
            out << i.itemText + ": " + i.issueText;
        return out;
    }
    std::shared_ptr<clsFeature> resultFeature, specFeature;
    QStringList resultAxes, specAxes;
};

TEST_F(PPAPSpecification, VerificationListsEachItemsIssues)
{
    specification({{"1", "10", "0.1", "0.1", "Diameter", {"10.01", "10.02", "9.99"}},
                   {"2", "10", "0.2", "0.3", "diameter", {"10.01", "10.02", "9.99"}},
                   {"3", "10.000", "0.1", "0.10", "Diameter", {"10.01", "10.5", "10.3"}},
                   {"4", "10", "0.1", "0.1", "Diameter", {"REF", "", ""}},
                   {"5", "10", "0.1", "0.1", "Diameter", {"abc", "10", "10"}},
                   {"6", "12", "0.1", "0.1", "Length", {}},
                   {"12", "10", "0.1", "0.1", "Diameter", {"10", "10", "10"}}});
    // The drawing asks for +0.2 and -0.3, so both tolerances now differ and are listed together in
    // one line for item 2.
    result(1)->setAxisInfo(4, "0.1");
    result(1)->setAxisInfo(5, "0.1");
    result(1)->setAxisInfo(31, "DIAMETER"); // the type compares without case
    result(3)->setAxisInfo(13, 3);          // a reference value
    // Item 12 has a second place, linked to item 1's result with other tolerances on its spec.
    auto place = std::make_shared<clsPrintJobAxis>();
    for (long i = 0; i < 4; ++i)
        place->setAxisInfo(3 + i, spec(0)->AxisInfo(41 + i));
    place->setAxisInfo(7, 1);
    spec(6)->AxisPlaceAdd(place, spec(6)->AxisPlaceIDGetNext());
    // The minus tolerance now differs from the 0.1 of both item 1 and item 12, which would give
    // each an issue. Marking item 1 as resolved below leaves only the one at item 12's second
    // place.
    result(0)->setAxisInfo(5, "0.05");
    spec(0)->setAxisInfo(45, 4); // resolved: only its results count
    const QStringList lines = issueLines();
    EXPECT_TRUE(lines.contains("Item 2: + Tol. Mismatch, - Tol. Mismatch")) << lines.join("|").toStdString();
    // The limits are 9.9 and 10.1, so 10.5 and 10.3 are outside and 10.01 is not.
    EXPECT_TRUE(lines.contains("Item 3: Out Of Spec. (2 Samples)")) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.contains("Item 5: Result Invalid")) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.contains("Item 6: Missing Feature")) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.contains("Item 12 pl. 2: - Tol. Mismatch")) << lines.join("|").toStdString();
    // The colon in the pattern matters: it matches item 12's own line but not "Item 12 pl. 2:",
    // which is expected.
    EXPECT_EQ(lines.filter(QRegularExpression("^Item (1|4|12):")).size(), 0) << lines.join("|").toStdString();
    EXPECT_EQ(lines.size(), 5);
}

TEST_F(PPAPSpecification, WithoutASpecificationOnlyResultsAreChecked)
{
    auto feature = addFeature("Bore", "BORE");
    itemAxis(feature, "1", {"10.01", "10.5", "9.99"}, "X");
    itemAxis(feature, "2", {"10", "10", "10"}, "Y");
    // The limits are now those of the result itself, and 10.5 is the one value outside 9.9 to
    // 10.1. An item without issues gives no line, and a single sample is written without the
    // plural s.
    EXPECT_EQ(issueLines(), QStringList({"Item 1: Out Of Spec. (1 Sample)"}));
}

TEST_F(PPAPSpecification, AMissingLayoutIsReportedAndThePageHasNoLayout)
{
    pageStart(0);
    // The call still returns true; the missing layout shows only as an entry in the error text.
    // The test for looking copies the layout files into its folder, and this one does not.
    ASSERT_TRUE(EA_DocPagePPAPVerificationReport(false));
    EXPECT_EQ(EARun().ErrorText, "PPAP Verification Report:\r\nCould not load form component.");
}

// Both reports of a six-item specification with three samples, written as PDFs and turned into
// pictures (pdftoppm) for looking at.
TEST_F(PPAPSpecification, ReportsOfASmallSpecificationForLooking)
{
    specification({{"1", "25", "0.05", "0.05", "Diameter", {"25.01", "24.99", "25.02"}},
                   {"2", "40", "0.1", "0.1", "Diameter", {"40.03", "40.12", "39.98"}},
                   {"2", "40", "0.1", "0.1", "Diameter", {"40.01", "40.02", "40.00"}},
                   {"3", "12.5", "0.02", "0.02", "Length", {"12.51", "12.49", "12.50"}},
                   {"4", "75", "0.1", "0.1", "Diameter", {"75.02", "74.98", "75.01"}},
                   {"5", "8", "0.05", "0.05", "Diameter", {"8.01", "8", "7.99"}},
                   {"6", "30", "0.2", "0.2", "Position", {}}});
    // Item 2's 40.12 is inside the result's own upper limit, now 40.15, but above the drawing's
    // 40.1. The tolerances no longer agree, so the verification report has something to list.
    result(1)->setAxisInfo(4, "0.15");
    for (int i : {0, 1, 3})
        result(i)->setAxisInfo(16, true);
    spec(0)->setAxisInfo(32, "Datum A");
    for (const char* file : {"PPVL.ini", "PPVP.ini"})
        QFile::copy(QStringLiteral(VQ_FACTORY_FILES "/../") + file, root + "/" + file);
    DIServices().ReportItemName = [](long item) { return item == 3 ? QString("Lot") : QString(); };
    for (int i = 1; i <= 3; ++i) {
        gDataMatrix->Sample(QStringLiteral("ID%1").arg(i))->setFileInfo(1, QStringLiteral("cmm_run%1").arg(i));
        gDataMatrix->Sample(QStringLiteral("ID%1").arg(i))->setReportInfo(3, QStringLiteral("L-20%1").arg(i));
    }
    // Show2 is the only title line turned on, so the sample titles carry the lot, for instance "L:
    // L-201" for the first sample.
    writeForm({{"Samples Title", "Measurement Results"}, {"OK Title", "OK"}, {"Reject Title", "NOK"},
               {"Nom Spec Info", "1"}, {"#Show0", "0"}, {"#Show1", "0"}, {"#Show2", "1"},
               {"#Show3", "0"}, {"#Show4", "0"}, {"#Show5", "0"}},
              "0,4,5,6,7,8,9,10,11,12,50");
    EAServices().GridColumn = [](long id, long& width, QString& title) {
        static const QHash<long, QString> titles{{0, "No."}, {4, "Item"}, {5, "Characteristic"}, {6, "Nominal"},
                                                 {7, "+ Tol"}, {8, "- Tol"}, {9, "Sample"}, {10, "OK"},
                                                 {11, "Reject"}, {12, "Out By"}, {50, "Individuals"}};
        width = id == 5 ? 1600 : id == 9 ? 1300 : 900;
        title = titles.value(id);
        return true;
    };
    const QString folder = grabsFolder();
    for (const bool verificationOnly : {false, true}) {
        const QString name = verificationOnly ? "PPAPVerification" : "PPAPReport";
        const QString path = folder + "/" + name + ".pdf";
        // The old file is removed so that the size check below can't pass on the output of an
        // earlier run.
        QFile::remove(path);
        // Each pass gets a new engine, so the second report doesn't start from the first one's.
        pdf = &RecordingPDFStart();
        pdf->Abort();
        EARun().FormType = 0;
        EARun().DocumentName = "PPAP";
        ASSERT_TRUE(EA_PDFInitialize(path, false));
        // The && belongs to the second branch only, so the OK and reject counts are added for the
        // full report and not for the verification report.
        ASSERT_TRUE(verificationOnly ? EA_DocPPAPVerificationCreate("PPAP")
                                     : EA_DocPPAPCreate("PPAP") && EA_DocPPAPItemOKRejCTAdd());
        // Page numbers follow after all pages are made, as "Page x of y" needs the total, and
        // before EA_DocEnd closes the document.
        ASSERT_TRUE(EA_DocPageNumbersAdd());
        ASSERT_TRUE(EA_DocEnd());
        ASSERT_GT(QFileInfo(path).size(), 1000) << EARun().ErrorText.toStdString();
        QProcess render;
        render.start("pdftoppm", {"-png", "-r", "70", path, folder + "/" + name});
        // The pictures need the pdftoppm program on the machine; without it this wait fails and so
        // does the test. The limit is one minute for each report.
        ASSERT_TRUE(render.waitForFinished(60000));
        EXPECT_EQ(render.exitCode(), 0);
    }
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();
    DIServices().ReportItemName = nullptr;
}

} // namespace
