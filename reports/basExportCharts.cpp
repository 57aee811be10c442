/*
 * Puts one SPC chart with eight surrounding text fields on a PDF page, for a single requested
 * chart or for the selected axes. EA_DocCreateCP stores the chart kind and sample list in a shared
 * ChartRun, then either writes one document itself or fills an EADocumentLoop whose callbacks draw
 * the pages. EA_DocCreateCPDraw reads that shared state, so the run must set it first, and hands
 * the chart to EAChartImageDraw, which renders into an off-screen picture and places it on the
 * current page. Page sizes and margins come from EARun(), the open document from EAPDF().
 */
#include "basExportCharts.h"

#include "DataMatrixGlobals.h"
#include "PictureBox.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basExportAction.h"
#include "basExportDocuments.h"
#include "basExportPages.h"
#include "basExportRun.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsControl.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPDFEngine.h"
#include "clsUtilix.h"
#include "basVelquor.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

QString today() { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); }
QString now() { return QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat); }

// The text of one information field of a chart page.
QString fieldText(long i, const QString& dateText, const QString& timeText, long pageCount)
{
    // Setting 222 holds the caption and setting 221 the code of field i. With both empty the
    // result is empty too, and the caller then prints nothing at that position.
    const QString caption = INIValueGet(222, i).ToString();
    const QString code = INIValueGet(221, i).ToString().trimmed();
    clsPDFEngine& pdf = EAPDF();
    QString value;
    if (code.compare(QLatin1String("MC01"), Qt::CaseInsensitive) == 0) {
        // One is added for the printed number: a PageNumber() of 2 prints as "Page 3", and with a
        // pageCount of 5 the next branch gives "Page 3 of 5".
        value = QStringLiteral("Page ") + QString::number(pdf.PageNumber() + 1);
    } else if (code.compare(QLatin1String("MC02"), Qt::CaseInsensitive) == 0) {
        value = QStringLiteral("Page ") + QString::number(pdf.PageNumber() + 1) + QStringLiteral(" of ") +
                QString::number(pageCount > 0 ? pageCount : pdf.pageCount());
    } else if (code.compare(QLatin1String("MC03"), Qt::CaseInsensitive) == 0) {
        value = dateText.isEmpty() ? today() : dateText;
    } else if (code.compare(QLatin1String("MC04"), Qt::CaseInsensitive) == 0) {
        value = timeText.isEmpty() ? now() : timeText;
    } else if (!code.isEmpty()) {
        // A code outside MC01 to MC04 is looked up as a data field. An empty code leaves the value
        // empty, so a caption can stand alone.
        bool isPath = false;
        value = EADataFieldGet(ctText, code, QString(), nullptr, &isPath);
    }
    // The space follows a caption even when there is no value; trimming then removes it.
    return ((caption.isEmpty() ? QString() : caption + u' ') + value).trimmed();
}

// The chart kind and values of the run's charts.
struct ChartRun {
    long chartType = 0;
    vq::Variant sampleIDs;
};
ChartRun& chartRun()
{
    // Built at the first call and kept for the life of the program, so a page drawn without a new
    // run uses the kind and samples the last run left here.
    static ChartRun run;
    return run;
}

} // namespace

// The result depends on the screen resolution: at 15 twips to the pixel it is about 2133 pixels.
double EAChartPixelsWide() { return 32000.0 / vq::TwipsPerPixelX(); }

vq::Variant EAExportSampleList()
{
    // An Empty result means no restriction. It is also the answer without a data matrix or when
    // the list below cannot be made, so callers test for an array before using it.
    if (INIValueGet(115).ToDouble() == 1 || !gDataMatrix)
        return {};
    vq::VArray ids;
    long count = 0;
    if (!DISMExportList(ids, count, 0, 0, -1, -1, -1, 0) || count < 0)
        return {};
    return vq::Variant(ids);
}

bool EAChartImageDraw(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                      const QString& specAxisID, const vq::Variant& sampleIDs, double x, double y, double width,
                      double height, double pixelsWide)
{
    return trap("EAChartImageDraw", [&] {
        // The width is a divisor in the picture size below, so an empty box has to leave here.
        if (width <= 0 || height <= 0)
            return false;
        const double twipsPerPixel = vq::TwipsPerPixelX();
        vq::PictureBox picture;
        // The height follows from the box's proportions: 2100 pixels across a box of 700 by 400
        // points gives 1200 pixels down. The picture is sized in twips, hence the factor on both
        // sides.
        picture.setSizeTwips(pixelsWide * twipsPerPixel, std::round(pixelsWide * height / width) * twipsPerPixel);
        picture.Cls();
        const QString title =
            CHChartTitleGet(chartType, featID, axisID, false, false, specFeatID, specAxisID);
        // A failed drawing returns before the picture is added, so the document gains no unused
        // image.
        if (!CHChartDraw(&picture, chartType, featID, axisID, false, title, false, sampleIDs, true, true, specFeatID,
                         specAxisID))
            return false;
        clsPDFEngine& pdf = EAPDF();
        const long index = pdf.AddImageFromBitmapHandle(picture.Image());
        pdf.PDFPAGE_ShowImage(index, x, y, width, height);
        return true;
    });
}

// Draws on the page that is already open and neither starts nor ends one; that is left to the
// caller.
bool EA_DocCreateCPDraw(const QString& featID, const QString& axisID, const QString& dateText,
                        const QString& timeText, long pageCount, const QString& specFeatID, const QString& specAxisID)
{
    return trap("EA_DocCreateCPDraw", [&] {
        const EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        const double W = run.PrintableWidth, H = run.PrintableHeight;
        const double left = run.LeftMargin, top = run.TopMargin;
        pdf.PDFPAGE_SetRGBColor(0, 0, 0);
        pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, 8);
        struct Field {
            double x, y, width;
            long align;
        };
        // The position in this table is also the index into settings 221 and 222: 0 and 1 top
        // left, 2 and 3 top right, 4 and 5 bottom left, 6 and 7 bottom right. Reordering the rows
        // would move the users' fields.
        const Field fields[8] = {
            {left, top, (W - 20) / 2, clsPDFEngine::haLeft},       {left, top + 10, (W - 20) / 2, clsPDFEngine::haLeft},
            {(W + 50) / 2, top, W / 2, clsPDFEngine::haRight},     {(W + 50) / 2, top + 10, W / 2, clsPDFEngine::haRight},
            {left, H, (W - 20) / 2, clsPDFEngine::haLeft},         {left, H + 10, (W - 20) / 2, clsPDFEngine::haLeft},
            {(W + 50) / 2, H, W / 2, clsPDFEngine::haRight},       {(W + 50) / 2, H + 10, W / 2, clsPDFEngine::haRight},
        };
        for (long i = 0; i < 8; ++i) {
            const QString text = fieldText(i, dateText, timeText, pageCount);
            if (!text.isEmpty())
                pdf.PDFPAGE_TextOutBox2(fields[i].x, fields[i].y, fields[i].width, 15, fields[i].align,
                                        clsPDFEngine::vaTop, text);
        }
        // A chart that cannot be drawn leaves its box empty; the fields still make the page.
        EAChartImageDraw(chartRun().chartType, featID, axisID, specFeatID, specAxisID, chartRun().sampleIDs, left,
                         top + 30, W, H - 60, EAChartPixelsWide());
        return true;
    });
}

bool EA_DocCreateCP(const EAChartRequest& request)
{
    return trap("EA_DocCreateCP", [&] {
        EAExportRun& run = EARun();
        const long formType = run.FormType;
        // Clears the sample list of an earlier run as well. The single chart below leaves it Empty
        // and so draws with all samples.
        chartRun() = ChartRun{request.ChartType, {}};
        QString folder, name;
        if (!EADocumentTarget(formType == 6 || formType == 8, request.FileName, folder, name))
            return false;
        // Read once, so the pages of a long run carry the same date and time even when the minute
        // changes meanwhile.
        const QString dateText = today(), timeText = now();

        if (formType == 5 || formType == 6) {
            const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
            if (!EA_PDFInitialize(path, false))
                return false;
            EAProgress(1, 4, 1);
            EAMessage(0, QStringLiteral("Creating Document"));
            // The PDF is already open at this point, so a cancelled run has to abort it before
            // leaving.
            if (run.CancelRequested) {
                EAPDF().Abort();
                return false;
            }
            EA_DocCreateCPDraw(request.FeatID, request.AxisID, dateText, timeText, 1, request.SpecFeatID,
                               request.SpecAxisID);
            EA_DocPageWatermark();
            // The document must be ended before it is delivered; if that fails, nothing is handed
            // on.
            if (!EA_DocEnd())
                return false;
            EAProgress(1, 4, 2);
            long opened = 0;
            EADocumentDeliver(path, name, EADocumentUseOf(formType), opened);
            EAProgress(1, 4, 4);
            EAMessage(0, QStringLiteral("Done"));
            return true;
        }

        // Set before the selection query and the page callbacks, since both read it.
        chartRun().sampleIDs = EAExportSampleList();
        QString firstFeat, firstAxis;
        long count = 0;
        vq::VArray featIDs, axisIDs;
        // The selection query takes a picture to work with; this small one serves for that alone
        // and never reaches a page.
        vq::PictureBox probe(QSize(200, 150));
        CHChartSelectionInfo(&probe, request.ChartType, firstFeat, firstAxis, count, featIDs, axisIDs,
                             chartRun().sampleIDs);
        EADocumentLoop loop;
        // The bounds are read only from an allocated array, so an empty selection gives a loop
        // with no entries. Both arrays share one index.
        for (long i = featIDs.IsAllocated() ? featIDs.LBound() : 0; featIDs.IsAllocated() && i <= featIDs.UBound(); ++i) {
            loop.FeatIDs << featIDs(i).ToString();
            loop.AxisIDs << axisIDs(i).ToString();
        }
        loop.TypedName = request.FileName;
        loop.Folder = folder;
        loop.Name = name;
        loop.OnePerDocument = INIValueGet(116).ToDouble() == 1;
        loop.Count = long(loop.FeatIDs.size());
        loop.SharedName = QStringLiteral("Charts");
        loop.PageNumbers = true;
        // The callbacks count from 1, the lists from 0. They capture locals by reference and so
        // must not outlive this call.
        loop.Title = [&](long j) {
            return CHChartTitleGet(request.ChartType, loop.FeatIDs[j - 1], loop.AxisIDs[j - 1], false, false);
        };
        // With one chart per document each page is told a total of 1; in a shared document the
        // total is the number of selected axes.
        loop.Page = [&](long j) {
            return EA_DocCreateCPDraw(loop.FeatIDs[j - 1], loop.AxisIDs[j - 1], dateText, timeText,
                                      loop.OnePerDocument ? 1 : loop.Count);
        };
        return EADocumentsRun(loop);
    });
}
