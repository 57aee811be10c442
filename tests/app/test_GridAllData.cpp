// The All Data grid in the real main window: the demo PC-DMIS reports imported through the
// import command, every feature and axis with its attributes, values and statistics, the same
// texts after the session is saved, cleared and opened again, and a picture of the grid.
#include "DemoReportsTest.h"
#include "DialogTestHook.h"
#include "FlexGridView.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridEvents.h"
#include "GridRowSelection.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainEnablingTable.h"
#include "ProgramSandbox.h"
#include "DataMatrixGlobals.h"
#include "SpecState.h"
#include "clsPrintJobAxis.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basImportStart.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "frmVelquor.h"

#include <QDialog>
#include <QDirIterator>
#include <QElapsedTimer>

namespace {

// Colours are stored with red in the low byte, then green, then blue: 254 + 84 * 256 + 8 * 65536 =
// 546046. A constant written in 0xRRGGBB order would compare as another colour.
constexpr long kRedOrange = 546046; // RGB 254, 84, 8
constexpr long kYellow = 5234175;   // RGB 255, 221, 79
constexpr long kWhite = 16777215;

// Adds nothing to the base fixture; it gives these tests their own suite name while they use the
// base's start(), importDemoReports(), axisRow() and cellTexts().
class AllDataGridTest : public DemoReportsTest {};

TEST_F(AllDataGridTest, ImportedReportsShowEveryAxisWithValuesAndStatisticsAndSurviveASession)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    window->resize(1900, 900);
    ASSERT_TRUE(importDemoReports(*window));
    // The value loop below runs over exactly three sample columns, so any other count has to stop
    // the test here.
    ASSERT_EQ(gDataMatrix->SampleCount(false), 3);
    // Both are references to the live grid and its layout, not copies. They follow each reload, so
    // the same names read the cleared grid and the reopened session further down.
    const vq::FlexGrid& g = window->Grid(0)->Grid();
    const GridInfo& info = gGridInfo[gdAllData];
    // Column IDs are not column positions: info.Column() translates one into the other. The bare
    // numbers 10, 11, 12, 19 and 22 used below are IDs too and must go through this helper or
    // back().
    auto cell = [&](long row, long columnID) { return g.TextMatrix(static_cast<int>(row), static_cast<int>(info.Column(columnID))); };
    auto back = [&](long row, long columnID) {
        return g.CellStyleAt(static_cast<int>(row), static_cast<int>(info.Column(columnID))).backColor;
    };
    EXPECT_EQ(g.TextMatrix(0, static_cast<int>(info.lngSampleColStart)), "File: 1");

    // Tallies over the whole walk. Without them the loops would pass silently if the matrix held
    // no features or no rejects.
    long axes = 0, rejects = 0;
    // The walk goes from the data to the grid, so an axis that is missing from the grid is
    // noticed.
    for (const QString& featureID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        bool titled = false;
        // One single row has to meet all three conditions: it is a title row, it belongs to this
        // feature, and its title column shows the feature's FeatureInfo(2).
        for (std::size_t r = 0; r < info.tpRows.size(); ++r)
            titled = titled || (info.tpRows[r].enRowType == rkFeatureTitle && info.tpRows[r].strFeatureID == featureID &&
                                g.TextMatrix(static_cast<int>(r), static_cast<int>(info.lngTitleColStart)) ==
                                    feature->FeatureInfo(2).ToString());
        EXPECT_TRUE(titled) << featureID.toStdString();
        for (const QString& axisID : feature->AxisKeys()) {
            // The worst-case profile axis is neither looked up in the grid nor counted in the
            // totals.
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            ++axes;
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            const long row = axisRow(featureID, axisID);
            // The row is used as an index by every lookup that follows, so a negative result has
            // to end the test before the first of them.
            ASSERT_GE(row, 0) << axisID.toStdString();
            const std::string where = (feature->FeatureInfo(2).ToString() + " " + axis->AxisInfo(2).ToString()).toStdString();
            EXPECT_EQ(cell(row, gcAxis), axis->AxisInfo(2).ToString()) << where;
            // AxisInfo(15) is filled once an axis has a control frame, and its Nominal cell is
            // then set in a symbol font. Only axes without one are compared as plain numbers here.
            if (axis->AxisInfo(15).ToString().isEmpty()) {
                EXPECT_DOUBLE_EQ(cell(row, gcNominal).toDouble(), axis->AxisInfo(3).ToDouble()) << where;
                EXPECT_DOUBLE_EQ(cell(row, gcPlusTol).toDouble(), axis->AxisInfo(4).ToDouble()) << where;
                EXPECT_DOUBLE_EQ(cell(row, gcMinusTol).toDouble(), axis->AxisInfo(5).ToDouble()) << where;
            }
            long values = 0;
            for (long s = 0; s < 3; ++s) {
                // The column supplies the sample ID and the axis is asked by that ID, so a value
                // shown under the wrong file's column fails the comparison.
                const GridColumn& column = info.tpColumns[static_cast<std::size_t>(info.lngSampleColStart + s)];
                const std::shared_ptr<clsActual> actual = axis->Actual(column.strSampleID);
                // An axis need not have a value in each report. Such a sample is skipped and left
                // out of the count that OK and Reject are compared with.
                if (!actual)
                    continue;
                ++values;
                // The cell holds rounded text, so the match allows half a unit of the third
                // decimal: 7.2504 shown as 7.250 is off by 0.0004 and passes, while 7.254 shown as
                // 7.25 is off by 0.004 and fails.
                EXPECT_NEAR(g.TextMatrix(static_cast<int>(row), static_cast<int>(info.lngSampleColStart + s)).toDouble(),
                            DIACTGet(actual).ToDouble(), 5e-4) // shown to the axis's decimals
                    << where << " sample " << s;
            }
            // OK and Reject count the values; a reject colours its cell, an Out By other than 0
            // is coloured too.
            const long ok = cell(row, 10).toLong(), reject = cell(row, 11).toLong();
            // With values in two of the three samples and one of them out of tolerance, OK 1 and
            // Reject 1 must add up to 2. An empty cell converts to 0.
            EXPECT_EQ(ok + reject, values) << where;
            EXPECT_EQ(back(row, 11), reject > 0 ? kRedOrange : kWhite) << where;
            // Empty or non-numeric text converts to 0 as well, so a blank Out By cell is expected
            // to be white.
            if (cell(row, 12).toDouble() != 0)
                EXPECT_TRUE(back(row, 12) == kRedOrange || back(row, 12) == kYellow) << where;
            else
                EXPECT_EQ(back(row, 12), kWhite) << where;
            rejects += reject;
            for (long s : {19L, 22L}) {
                // The expected statistic is computed afresh from the axis and put through the same
                // formatting as the cell text, so the strings must match exactly. The numeric
                // check after it compares the text with the unformatted value, and skips empty
                // cells because they would read as 0.
                const vq::Variant stat = STColumnStat(axis, s, featureID, true);
                EXPECT_EQ(cell(row, s), DIDTCSFormat(stat, s).ToString()) << where << " stat " << s;
                if (!cell(row, s).isEmpty())
                    EXPECT_NEAR(cell(row, s).toDouble(), stat.ToDouble(), 0.01) << where << " stat " << s;
            }
        }
    }
    EXPECT_GE(axes, 10);
    EXPECT_GT(rejects, 0) << "the demo reports hold out-of-tolerance values";

    const QString png = QString(VQ_BUILD_FOLDER) + "/AllDataGrid.png";
    window->SelectTab(0);
    // Pending layout and paint events have to run after the tab change, before the grid is
    // grabbed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Grid(0)->grab().save(png));
    // And scrolled to the values and the statistics beside them.
    window->Grid(0)->Grid().setLeftCol(static_cast<int>(info.Column(gcPlusTol)));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Grid(0)->grab().save(QString(VQ_BUILD_FOLDER) + "/AllDataGridValues.png"));
    // Puts the first scrolling column back at the left edge. The call goes through the window
    // because g is a const reference to the same grid.
    window->Grid(0)->Grid().setLeftCol(g.FixedCols());

    // A copy of the texts, taken while the data is still loaded; g itself will show other contents
    // after the clear.
    const QStringList before = cellTexts(g);
    const QString session = inProg("demo.vqm");
    ASSERT_TRUE(DIMXSave(session, false));
    ASSERT_TRUE(DIMXClear(false));
    ASSERT_TRUE(window->Commands().GridLoad(false, false));
    // Shows that the clear really removed rows. Otherwise the comparison after the open could pass
    // on a grid that had never been emptied.
    EXPECT_LT(g.Rows(), before.size());
    ASSERT_TRUE(window->Commands().VQ_MNUOpen(session, false));
    const QStringList after = cellTexts(g);
    // The loop indexes both lists by the length of the first, so the sizes must agree before it
    // runs.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype r = 0; r < before.size(); ++r)
        EXPECT_EQ(after[r].toStdString(), before[r].toStdString()) << "row " << r;
}

TEST_F(AllDataGridTest, PPAPGridShowsALoadedSpecificationJoinedToItsResults)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    window->resize(1900, 900);
    ASSERT_TRUE(importDemoReports(*window));
    // A drawing of six items: five linked to the first axes of the reports (item 3 with a
    // second place, item 4 with another nominal), item 6 with nothing measured yet.
    QList<std::pair<QString, QString>> results;
    // Collects the first six axes in key order, leaving out the worst-case profile. Item n of the
    // drawing is built from entry n - 1.
    for (const QString& featureID : gDataMatrix->FeatureKeys())
        for (const QString& axisID : gDataMatrix->Feature(featureID)->AxisKeys())
            if (axisID != kProfileWorstCaseAxisID && results.size() < 6)
                results.append({featureID, axisID});
    ASSERT_EQ(results.size(), 6);
    auto drawing = std::make_shared<clsFeature>();
    drawing->setFeatureInfo(0, "DRAWING");
    drawing->setFeatureInfo(1, 1);
    drawing->setFeatureInfo(2, "Drawing 4711 rev. C");
    drawing->setFeatureInfo(11, "Housing");
    for (int item = 1; item <= 6; ++item) {
        // Item 6 is described from entry 5 but not linked to it; the same entry serves as the
        // second place of item 3.
        const auto& [featureID, axisID] = results[item - 1];
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        const std::shared_ptr<clsAxis> data = feature->Axis(axisID);
        auto axis = std::make_shared<clsAxis>();
        // Name, nominal, plus and minus tolerance and the control frame text are copied, so the
        // drawing item starts out equal to the measured axis.
        for (long i : {2L, 3L, 4L, 5L, 15L})
            axis->setAxisInfo(i, data->AxisInfo(i));
        axis->setAxisInfo(30, QString::number(item));
        axis->setAxisInfo(31, item == 5 ? "Position" : "Dimension");
        // Item 4 keeps its link although its nominal is 0.5 away from the data. It must still
        // appear as one row, so the join cannot depend on equal nominals.
        if (item == 4)
            axis->setAxisInfo(3, data->AxisInfo(3).ToDouble() + 0.5);
        // Fields 41 to 44 are the link to the results: the first two fields of the feature, then
        // the first two of the axis. Item 6 leaves them unset, and its grid row therefore has no
        // axis ID.
        if (item != 6) {
            axis->setAxisInfo(41, feature->FeatureInfo(0));
            axis->setAxisInfo(42, feature->FeatureInfo(1));
            axis->setAxisInfo(43, data->AxisInfo(0));
            axis->setAxisInfo(44, data->AxisInfo(1));
        }
        if (item == 3) {
            // A further place holds the same four link values in its fields 3 to 6. It gives item
            // 3 a second row in the grid.
            const auto& [otherFeature, otherAxis] = results[5];
            auto place = std::make_shared<clsPrintJobAxis>();
            place->setAxisInfo(3, gDataMatrix->Feature(otherFeature)->FeatureInfo(0));
            place->setAxisInfo(4, gDataMatrix->Feature(otherFeature)->FeatureInfo(1));
            place->setAxisInfo(5, gDataMatrix->Feature(otherFeature)->Axis(otherAxis)->AxisInfo(0));
            place->setAxisInfo(6, gDataMatrix->Feature(otherFeature)->Axis(otherAxis)->AxisInfo(1));
            // The place ID is drawn from the owning axis and stored in the place first, because
            // the add on the next line uses it as the key.
            place->setAxisInfo(2, axis->AxisPlaceIDGetNext());
            axis->AxisPlaceAdd(place, place->AxisInfo(2).ToString());
        }
        drawing->AxisAdd(axis, drawing->AxisIDGetNext());
    }
    bool select = false;
    gSpecMatrix->FeatureAdd(drawing, false, true, false, select);
    gSpecState().SpecName = "Drawing 4711";
    // The drawing was added to the specification matrix directly, so the grids have to be loaded
    // again before they can show it.
    ASSERT_TRUE(window->Commands().GridLoad(false, false));

    const vq::FlexGrid& g = window->Grid(1)->Grid();
    const GridInfo& info = gGridInfo[gdPPAP];
    QStringList items;
    long unlinked = -1;
    for (std::size_t r = 0; r < info.tpRows.size(); ++r)
        if (info.tpRows[r].enRowType == rkAxis) {
            items << g.TextMatrix(static_cast<int>(r), static_cast<int>(info.Column(gcItem)));
            // A row without an axis ID is a drawing item with no result. The index stays -1 if
            // there is none, which the assertion below catches.
            if (info.tpRows[r].strAxisID.isEmpty())
                unlinked = static_cast<long>(r);
        }
    // Six items give seven rows, since item 3 appears once for each of its two places.
    EXPECT_EQ(items, QStringList({"1", "2", "3", "3", "4", "5", "6"}));
    ASSERT_GE(unlinked, 0);
    EXPECT_EQ(g.TextMatrix(static_cast<int>(unlinked), static_cast<int>(info.lngSampleColStart)), "");
    // The first row below the headers belongs to item 1, which is linked and so must show a value
    // where item 6 shows none.
    const long firstRow = info.lngFixedRows;
    EXPECT_FALSE(g.TextMatrix(static_cast<int>(firstRow), static_cast<int>(info.lngSampleColStart)).isEmpty());

    window->SelectTab(1);
    window->Grid(1)->resize(1800, 320);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Grid(1)->grab().save(QString(VQ_BUILD_FOLDER) + "/PPAPGridSpecification.png"));
    // Starts the picture two columns before the first sample, to keep some of the specification in
    // view beside the values.
    window->Grid(1)->Grid().setLeftCol(static_cast<int>(info.lngSampleColStart - 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Grid(1)->grab().save(QString(VQ_BUILD_FOLDER) + "/PPAPGridSpecificationValues.png"));
    // The specification state is global and outlives this test, so the name set above is taken out
    // again.
    gSpecState().SpecName.clear();
}

TEST_F(AllDataGridTest, IndividualsChartsSampleToggleAndMarksInTheRealWindow)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    window->resize(1900, 1000);
    // The chart column has to be switched on before the import, because the grid is built with
    // these settings when the reports are loaded.
    INIValueSet(59, "1,1250,4,Individuals,50,10", gcChart1);
    ASSERT_TRUE(importDemoReports(*window));
    vq::FlexGrid& g = window->Grid(0)->Grid();
    const GridInfo& info = gGridInfo[gdAllData];
    const int chartCol = static_cast<int>(info.Column(gcChart1));
    ASSERT_GT(chartCol, 0);
    EXPECT_EQ(g.ColWidth(chartCol), 2880);
    long charted = 0;
    for (std::size_t r = 0; r < info.tpRows.size(); ++r) {
        // A chart counts only if its picture is in the cell of an axis row. The total is then held
        // against the number the chart state reports as drawn, so the two have to agree.
        if (info.tpRows[r].enRowType != rkAxis || !g.CellHasPicture(static_cast<int>(r), chartCol))
            continue;
        ++charted;
        EXPECT_EQ(g.RowHeight(static_cast<int>(r)), 2160) << r;
    }
    EXPECT_GE(charted, 5);
    EXPECT_EQ(GridChartStateGet(gdAllData).drawn, charted);

    // A picture of the values beside their charts.
    window->SelectTab(0);
    g.setLeftCol(static_cast<int>(info.lngSampleColStart));
    g.setTopRow(g.FixedRows());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->Grid(0)->grab().save(QString(VQ_BUILD_FOLDER) + "/AllDataGridCharts.png"));
    g.setLeftCol(g.FixedCols());

    // "Hide Samples" and "Show Samples" of the right-click menu.
    const long firstAxisRow = [&] {
        for (std::size_t r = 0; r < info.tpRows.size(); ++r)
            if (info.tpRows[r].enRowType == rkAxis)
                return static_cast<long>(r);
        // Row 0 is a header, so the assertion for a row above 0 rejects both this -1 and a wrongly
        // typed header.
        return -1L;
    }();
    ASSERT_GT(firstAxisRow, 0);
    // Hidden statistic rows stay in the row list and only get height 0, so visibility has to be
    // read from the height, not from the list.
    auto shownStatisticRows = [&] {
        long shown = 0;
        for (std::size_t r = 0; r < info.tpRows.size(); ++r)
            if (info.tpRows[r].enRowType == rkLineStat && g.RowHeight(static_cast<int>(r)) > 0)
                ++shown;
        return shown;
    };
    EXPECT_GT(shownStatisticRows(), 0);
    // Cleared first so that the check after both toggles means something: hiding and showing
    // samples changes the view, not the session data.
    gProgramState().DataChanged = false;
    ASSERT_TRUE(VQ_FGADMNUEvent(*window, gdAllData, 42, chartCol, firstAxisRow));
    // The first character of the setting tells where samples are shown: 1 in both grids, 2 in All
    // Data only, 3 in neither as toggled from here. The same menu command takes 1 to 3 and back to
    // 1.
    EXPECT_EQ(INIValueGet(59, gcSamples).ToString().left(1), "3");
    EXPECT_EQ(g.ColWidth(static_cast<int>(info.lngSampleColStart)), 0);
    EXPECT_EQ(shownStatisticRows(), 0);
    // The chart column must keep its width while the sample columns beside it collapse to 0.
    EXPECT_EQ(g.ColWidth(static_cast<int>(info.Column(gcChart1))), 2880);
    ASSERT_TRUE(VQ_FGADMNUEvent(*window, gdAllData, 42, chartCol, firstAxisRow));
    EXPECT_EQ(INIValueGet(59, gcSamples).ToString().left(1), "1");
    EXPECT_GT(g.ColWidth(static_cast<int>(info.lngSampleColStart)), 0);
    EXPECT_GT(shownStatisticRows(), 0);
    EXPECT_FALSE(gProgramState().DataChanged);
    // In the PPAP grid, with the samples shown in both grids: shown in the All Data grid only.
    ASSERT_TRUE(VQ_FGADMNUEvent(*window, gdPPAP, 42, gGridInfo[gdPPAP].lngSampleColStart, gGridInfo[gdPPAP].lngFixedRows));
    EXPECT_EQ(INIValueGet(59, gcSamples).ToString().left(1), "2");
    EXPECT_GT(g.ColWidth(static_cast<int>(info.lngSampleColStart)), 0);
    ASSERT_TRUE(VQ_FGADMNUEvent(*window, gdPPAP, 42, gGridInfo[gdPPAP].lngSampleColStart, gGridInfo[gdPPAP].lngFixedRows));
    EXPECT_EQ(INIValueGet(59, gcSamples).ToString().left(1), "1");

    // A double click on the Mark cell marks the axis, another unmarks it.
    g.setRow(static_cast<int>(firstAxisRow));
    // GridDoubleClick() is given no cell; it acts on the current one, so row and column must be
    // set before the loop.
    g.setCol(static_cast<int>(info.Column(gcMark)));
    for (const bool marked : {true, false}) {
        // The flag is reset in each round, so marking and unmarking each have to set it on their
        // own.
        gProgramState().DataChanged = false;
        ASSERT_TRUE(GridDoubleClick(*window, gdAllData));
        EXPECT_EQ(g.TextMatrix(static_cast<int>(firstAxisRow), static_cast<int>(info.Column(gcMark))),
                  marked ? GridMarkText() : QString());
        EXPECT_TRUE(gProgramState().DataChanged);
    }
}

} // namespace
