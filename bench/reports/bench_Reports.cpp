// A dimensional report of about 100 pages: an All Data grid of 4,600 rows by 12 columns (texts,
// numbers, coloured cells) laid out under the factory portrait form design and written to PDF.
// Reported: the time of composition and writing together, the page count and the file size.
#include "FlexGrid.h"
#include "ProgramState.h"
#include "basExportDataSheet.h"
#include "basExportPages.h"
#include "basExportRun.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsPDFEngine.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// Makes the application on the first call and returns the same one afterwards. It is never
// deleted, so it lasts until the process ends.
QGuiApplication& App()
{
    // QGuiApplication takes argc by reference and keeps using argv, so both must live as long as
    // the application does.
    static int argc = 1;
    static char name[] = "bench_reports";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        // Qt picks its platform plugin while the application is constructed, so the variable has
        // to be set before that; "offscreen" needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

const QString kForm = QStringLiteral("AIAG CFG-1003 4thEd - Portrait");

// Points the global program state at the given folder, copies the factory form designs into it and
// loads settings kind 3 last, when folders and extensions are in place.
void Setup(const QString& folder)
{
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = folder;
    ps.SettingsFolder[0] = folder + "/Form Designs";
    ps.SettingsExtension = {"VQF", "VQP", "VQT"};
    // Of the eleven region extensions, indices 4 and 6 get VQN, index 5 gets VQT and the rest VQH.
    for (int r = 0; r < 11; ++r)
        ps.RegionFileExtension[std::size_t(r)] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
    QDir().mkpath(ps.SettingsFolder[0]);
    const QDir factory(QStringLiteral(VQ_FACTORY_FILES) + "/Form Designs");
    for (const QString& name : factory.entryList(QDir::Files))
        QFile::copy(factory.filePath(name), ps.SettingsFolder[0] + "/" + name);
    gUtilix = std::make_unique<clsUtilix>();
    gUtilix->setPassword(VQ_UTILIX_LOCK);
    INISettingsLoad(3, true);
}

// Title rows between blocks of value rows, as the All Data grid lays out a feature.
void Fill(vq::FlexGrid& g, int rows, int cols)
{
    g.setRows(rows + 1);
    g.setCols(cols);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (int c = 0; c < cols; ++c) {
        g.setColWidth(c, c == 0 ? 500 : 900);
        g.setTextMatrix(0, c, c == 0 ? QStringLiteral("Line") : QStringLiteral("File: %1").arg(c));
    }
    // A title stands at rows 1, 13, 25 and so on, with 11 value rows after each. Values come from
    // the row and column alone, so each run lays out the same grid: row 2, column 1 gives 120567 %
    // 121 = 51, less 60 is -9, written as 24.991.
    for (int r = 1; r <= rows; ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        const bool title = r % 12 == 1;
        for (int c = 1; c < cols; ++c)
            g.setTextMatrix(r, c, title ? QStringLiteral("CIR%1 - CIRCLE").arg(r / 12)
                                        : QString::number(25.0 + ((r * 7919 + c * 104729) % 121 - 60) / 1000.0, 'f', 3));
        if (title) {
            g.setMergeRow(r, true);
            g.setRow(r);
            g.setCol(1);
            g.setCellBackColor(0xFFEBDD);
        } else if (r % 7 == 0) {
            // With 12 columns the coloured column is r % 11 + 1, so row 7 colours column 8 and the
            // fixed column 0 is never chosen. A title row divisible by 7, such as 49, takes the
            // branch above instead.
            g.setRow(r);
            g.setCol(r % (cols - 1) + 1);
            g.setCellBackColor(0x0854FE);
        }
    }
    g.setMergeCells(vq::flexMergeFree);
}

void BM_DimensionalReport100Pages(benchmark::State& state)
{
    App();
    QTemporaryDir folder;
    Setup(folder.path());
    vq::FlexGrid grid;
    Fill(grid, 4600, 12);
    EADataSheetSource source;
    source.grid = &grid;
    // The source lists every row and column of the grid, header included; the fixed counts below
    // tell how many of the leading ones are headings.
    for (int c = 0; c < grid.Cols(); ++c)
        source.columns.push_back(c);
    for (int r = 0; r < grid.Rows(); ++r)
        source.rows.push_back(r);
    source.fixedRows = 1;
    source.fixedColumns = 1;
    const QString path = folder.path() + "/Report.pdf";
    double pages = 0, sizeMB = 0;
    for (auto _ : state) {
        // The job state and the engine are global, so each pass starts by resetting the one and
        // replacing the other.
        EAJobReset();
        PDFEngine = std::make_shared<clsPDFEngine>();
        EARun().DocumentName = kForm;
        EADataSheetGrid sheet(source);
        // The chain stops at the first step that fails. The page count is read before EA_DocEnd
        // closes the document, and the comma operator drops its value, so only the result of
        // EA_DocEnd decides that last link.
        const bool ok = EA_PDFInitialize(path, false) && EA_DocPages(kForm, &sheet) && EA_DocPageNumbersAdd() &&
                        (pages = double(EAPDF().pageCount()), EA_DocEnd());
        if (!ok)
            state.SkipWithError("the report was not written");
    }
    sizeMB = double(QFileInfo(path).size()) / 1e6;
    state.counters["pages"] = pages;
    state.counters["file_MB"] = sizeMB;
}
BENCHMARK(BM_DimensionalReport100Pages)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
