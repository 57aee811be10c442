// The demo reports exported as a dimensional report with the factory form design through the
// export window: every value and statistic of the All Data grid is in the PDF's text, the pages
// are pictured for a look, and the PDF printed onto a PDF-file printer keeps its page count and
// orientation.
#include "DemoReportsTest.h"

#include "GridDataSheet.h"
#include "ProgramState.h"
#include "basExportRun.h"
#include "basSettings.h"
#include "clsPDFViewer.h"
#include "frmExportAction.h"

#include <QDir>
#include <functional>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>

namespace {

class ReportExportTest : public DemoReportsTest {
protected:
    static QString pdfText(const QString& path)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(ReportExportTest, TheDemoSessionExportsAsADimensionalReportWithEveryGridValue)
{
    frmVelquor* window = start();
    ASSERT_NE(window, nullptr);
    window->resize(1600, 900);
    ASSERT_TRUE(importDemoReports(*window));
    // The factory form design with its page regions.
    const QDir factory(QString(VQ_SOURCE_DATA) + "/Data/Default/Form Designs");
    for (const QString& name : factory.entryList(QDir::Files)) {
        QFile::remove(inProg("Data/Form Designs/" + name));
        ASSERT_TRUE(QFile::copy(factory.filePath(name), inProg("Data/Form Designs/" + name)));
    }
    const QString folder = inProg("Reports");
    ASSERT_TRUE(QDir().mkpath(folder));
    INIValueSet(114, vq::Variant(folder));
    INIValueSet(112, vq::Variant(0L)); // not opened on the desktop
    INIValueSet(113, vq::Variant(0L));
    // Both factory form designs, each with its own page regions.
    for (const QString orientation : {QStringLiteral("Portrait"), QStringLiteral("Landscape")}) {
        SCOPED_TRACE(orientation.toStdString());
        INIValueSet(107, vq::Variant("AIAG CFG-1003 4thEd - " + orientation));

        frmExportAction run(window);
        run.setFormType(0);
        run.setFileName("Demo " + orientation);
        // The window closes itself when the run is done; until then the answer waits a turn.
        std::function<void(QDialog&)> wait = [&wait](QDialog&) {
            if (EAJob().ActionReturnEvent == 0)
                DialogTestHook::Push(wait);
        };
        DialogTestHook::Push(wait);
        EXPECT_EQ(run.ShowModal(), 11) << run.ErrorText().toStdString();
        DialogTestHook::Clear(); // the wait queued for a turn that did not come
        const QString pdf = folder + "/Demo " + orientation + ".pdf";
        ASSERT_TRUE(QFileInfo::exists(pdf));

        // Every cell of the axis and statistic rows that the report prints, in the PDF's text.
        const QString text = pdfText(pdf).simplified();
        ASSERT_FALSE(text.isEmpty());
        const vq::FlexGrid& g = window->Grid(0)->Grid();
        const GridInfo& info = gGridInfo[gdAllData];
        const EADataSheetSource source = GridDataSheetSource(g, info, {}, 0);
        long checked = 0;
        for (int r : source.rows) {
            const long kind = std::size_t(r) < info.tpRows.size() ? info.tpRows[std::size_t(r)].enRowType : 0;
            if (kind != rkAxis && kind != rkLineStat && kind != rkMin && kind != rkMax && kind != rkMeas)
                continue;
            for (int c : source.columns) {
                const QString cell = g.TextMatrix(r, c).simplified();
                if (cell.isEmpty() || cell.size() > 12)
                    continue;
                ++checked;
                EXPECT_TRUE(text.contains(cell)) << "row " << r << " column " << c << ": " << cell.toStdString();
            }
        }
        EXPECT_GT(checked, 100);

        // Pages to look at.
        const QString pictures = QString(VQ_BUILD_FOLDER) + "/grabs/DemoReport" + orientation;
        QDir().mkpath(QFileInfo(pictures).absolutePath());
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf, pictures});

        QPdfDocument written(nullptr);
        ASSERT_EQ(written.load(pdf), QPdfDocument::Error::None);
        const int pages = written.pageCount();
        ASSERT_GE(pages, 1);
        const bool landscape = written.pagePointSize(0).width() > written.pagePointSize(0).height();
        EXPECT_EQ(landscape, orientation == "Landscape");

        // Printed onto a PDF-file printer: the same pages, the same orientation.
        clsPDFViewer viewer;
        ASSERT_TRUE(viewer.OpenFile(pdf));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = folder + "/printed " + orientation + ".pdf";
        printer.setOutputFileName(printed);
        EXPECT_EQ(viewer.PrintTo(printer, EAPrintRangeText(viewer.PageCount(), false, 1, 1), true, landscape), QString());
        QPdfDocument back(nullptr);
        ASSERT_EQ(back.load(printed), QPdfDocument::Error::None);
        EXPECT_EQ(back.pageCount(), pages);
        for (int p = 0; p < back.pageCount(); ++p)
            EXPECT_EQ(back.pagePointSize(p).width() > back.pagePointSize(p).height(), landscape) << "page " << p;
    }
}

} // namespace
