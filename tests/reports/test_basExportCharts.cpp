// Chart page and combo-chart documents, and the document run they share with the gauge R&R
// report.
#include "ReportDataFixture.h"

#include "basExportCharts.h"
#include "basExportCombo.h"
#include "basExportPages.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

// Runs chart documents over axes made by axesMake, then checks the writer's log, the preview lists
// and the pages of the files written.
class ChartDocuments : public ReportDataTest {
protected:
    // `axes` selected axes "D" of features "Shaft 1".. with 25 values around 12 +/- 0.1.
    void axesMake(int axes, const QString& firstName = "Shaft 1")
    {
        for (int n = 1; n <= axes; ++n) {
            auto feature = addFeature(n == 1 ? firstName : QStringLiteral("Shaft %1").arg(n),
                                      QStringLiteral("SHAFT%1").arg(n));
            std::vector<QString> values;
            // The sine moves a value by at most 0.03 and the second term adds up to 0.016, so all
            // values stay between 11.97 and 12.046. The phase n makes the axes differ; the first
            // value of axis 1 is 12 + 0.03 x sin(1) = 12.0252.
            for (int i = 0; i < 25; ++i)
                values.push_back(QString::number(12 + 0.03 * std::sin(i * 1.7 + n) + 0.004 * (i % 5), 'f', 4));
            const QString axis = addAxis(feature, values, {"D", "12", "0.1", "0.1", 3});
            feature->Axis(axis)->setAxisInfo(29, true);
            // featIDs.back() is the feature just added, so this must come before the next
            // addFeature. Axis n ends up in ids[n - 1].
            ids.emplace_back(featIDs.back(), axis);
        }
    }
    // The PDF pages of a file.
    static int pagesOf(const QString& path)
    {
        QProcess info;
        // Needs the pdfinfo tool on the path.
        info.start("pdfinfo", {path});
        info.waitForFinished();
        const QRegularExpressionMatch m =
            QRegularExpression("Pages:\\s+(\\d+)").match(QString(info.readAllStandardOutput()));
        // A missing tool or an unreadable file prints no page count and gives -1, which fails the
        // comparison instead of passing as an empty document.
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    std::vector<std::pair<QString, QString>> ids;
};

} // namespace

// Five charts in one shared document count up to 5; with a document for each chart the count
// starts again at 1 of 1.
TEST_F(ChartDocuments, ChartPagesNumberTheirPagesByDocument)
{
    axesMake(5);
    INIValueSet(221, "MC02", 2); // field 2: "Page n of m"
    struct Case {
        long onePerDocument;
        QStringList pages;
        int documents;
    };
    const Case cases[] = {{0, {"Page 1 of 5", "Page 2 of 5", "Page 3 of 5", "Page 4 of 5", "Page 5 of 5"}, 1},
                          {1, {"Page 1 of 1", "Page 1 of 1", "Page 1 of 1", "Page 1 of 1", "Page 1 of 1"}, 5}};
    for (const Case& c : cases) {
        // The log would otherwise still hold the pages of the case before, and the comparisons
        // below are of whole lists.
        pdf->log.clear();
        previewClear();
        INIValueSet(116, c.onePerDocument);
        EARun().FormType = 12;
        ASSERT_TRUE(EA_DocCreateCP({CT_Individuals, {}, {}, {}, {}, {}}));
        EXPECT_EQ(texts().filter(QRegularExpression("^Page ")), c.pages);
        const QStringList files = EAJob().PreviewFiles.split('\t');
        ASSERT_EQ(files.size(), c.documents);
        // 5 / 1 = 5 pages in the shared file, 5 / 5 = 1 page in each single one.
        EXPECT_EQ(pagesOf(files.front()), 5 / c.documents);
        // Every page has its chart in the box below the top fields.
        EXPECT_EQ(pdf->calls("Image"), QStringList(5, "Image 24 54 736 506"));
    }
}

TEST_F(ChartDocuments, ChartPagePreviewNamesAndFields)
{
    const QString longName = "Bearing seat diameter, drive end 001"; // 36 characters
    axesMake(2, longName);
    INIValueSet(222, "Batch:", 0);
    INIValueSet(221, "ZZ99", 0); // a field nobody resolves: the caption alone
    INIValueSet(221, "", 1);     // no code, no caption: nothing
    for (long onePerDocument : {1L, 0L}) {
        pdf->log.clear();
        previewClear();
        INIValueSet(116, onePerDocument);
        EARun().FormType = 12;
        ASSERT_TRUE(EA_DocCreateCP({CT_Individuals, {}, {}, {}, {}, {}}));
        // One tab-separated entry per document: the axis names when each chart has its own, a
        // single general name when they share one.
        EXPECT_EQ(EAJob().PreviewFilesFD,
                  onePerDocument ? QString("Bearing seat diameter, drive end... - D\tShaft 2 - D") : QString("Charts"));
        EXPECT_EQ(EAJob().PreviewFilesOR, onePerDocument ? "True\tTrue" : "True");
        // One caption per page, and two charts make two pages in either mode.
        EXPECT_EQ(textCalls("Batch:").size(), 2);
        EXPECT_TRUE(textCalls("Batch:")[0].startsWith("Text 24 24 358 15 0 0"));
    }
    // 35 characters still stay whole. The 36 of longName are cut to the first 32 and three dots,
    // which is 35 again.
    EXPECT_EQ(EADocumentAxisName(QString(35, 'x'), "A"), QString(35, 'x') + " - A");
}

TEST_F(ChartDocuments, ASingleChartGoesUnderTheTypedName)
{
    axesMake(1);
    INIValueSet(113, 0);
    EARun().FormType = 6;
    // With a feature and axis named, only that chart is made, and the typed name becomes the file
    // name in the export folder.
    ASSERT_TRUE(EA_DocCreateCP({CT_MovingRange, ids[0].first, ids[0].second, {}, {}, "Shaft chart"}));
    EXPECT_EQ(pagesOf(exportFolder + "/Shaft chart.pdf"), 1);
    EXPECT_EQ(pdf->calls("Image").size(), 1);
    // A folder that does not exist makes the call fail.
    INIValueSet(114, root + "/no such folder");
    EXPECT_FALSE(EA_DocCreateCP({CT_MovingRange, ids[0].first, ids[0].second, {}, {}, "Shaft chart"}));
}

TEST_F(ChartDocuments, AFailedPageInASharedDocumentIsLeftOutAndTheRestGoIn)
{
    EARun().FormType = 14;
    EADocumentLoop loop;
    // Fills in the folder and name of the loop, so it has to come before the run.
    ASSERT_TRUE(EADocumentTarget(true, "Shared", loop.Folder, loop.Name));
    loop.TypedName = "Shared";
    loop.Count = 4;
    loop.Title = [](long j) { return QStringLiteral("Chart %1").arg(j); };
    loop.Page = [&](long j) {
        EA_DocPageCTAdd({}, 0, 0);
        EAPDF().PDFPAGE_TextOutBox2(30, 30, 200, 20, 0, 0, QStringLiteral("Report %1").arg(j));
        // The first and third reports cannot be made, the third after adding a page of its own.
        if (j == 3)
            EA_DocPageInitialize(true);
        // The text is already drawn when false is returned, so the run has to take back pages and
        // not merely skip a report.
        return j != 1 && j != 3;
    };
    // True although two of the four reports failed; the failures show only in ErrorText, under
    // their titles.
    ASSERT_TRUE(EADocumentsRun(loop));
    EXPECT_EQ(pagesOf(exportFolder + "/Shared.pdf"), 2);
    EXPECT_TRUE(EARun().ErrorText.contains("Chart 1")) << EARun().ErrorText.toStdString();
    EXPECT_TRUE(EARun().ErrorText.contains("Chart 3"));
    QProcess text;
    // The "-" sends the text to standard output. The page count alone could not tell whether the
    // right two reports were kept.
    text.start("pdftotext", {exportFolder + "/Shared.pdf", "-"});
    text.waitForFinished();
    const QString written = text.readAllStandardOutput();
    EXPECT_TRUE(written.contains("Report 2") && written.contains("Report 4"));
    EXPECT_FALSE(written.contains("Report 1") || written.contains("Report 3"));
}

TEST_F(ChartDocuments, ComboChartsDefaultAndStandInForAChartThatCannotBeDrawn)
{
    EXPECT_EQ(EAComboChartType(0), CT_Individuals);
    EXPECT_EQ(EAComboChartType(1), CT_MovingRange);
    EXPECT_EQ(EAComboChartType(2), CT_Histogram);
    axesMake(1);
    // An x-bar chart of subgroups of 30 has no subgroup in 25 values.
    gProgramState().SubGroupSize = 30;
    // Makes sure the chart really cannot be drawn; otherwise the placeholder below would have no
    // reason to appear.
    ASSERT_FALSE(CHChartDraw(&recorder, CT_XBarR, ids[0].first, ids[0].second, true));
    // Replaces the second of the three charts, so two images remain beside the placeholder.
    INIValueSet(273, CT_XBarR, 1);
    pageStart(15);
    ASSERT_TRUE(EA_DocFDLoad(QString()));
    ASSERT_TRUE(EA_DocCreateCCDraw(ids[0].first, ids[0].second, false));
    const QStringList placeholder = textCalls("Selected Chart Not Available");
    ASSERT_EQ(placeholder.size(), 1);
    // The last Color line before the placeholder is the colour in force when its text was drawn.
    const qsizetype at = pdf->log.indexOf(placeholder[0]);
    EXPECT_EQ(pdf->log.mid(0, at).filter(QRegularExpression("^Color ")).last(), "Color 192 192 192");
    EXPECT_EQ(pdf->calls("Image").size(), 2);
    // Statistics beside the two charts drawn only: the line chart's "Mean" and the box chart's "Cp".
    EXPECT_EQ(textCalls("Mean:").size(), 1);
    EXPECT_EQ(textCalls("Cp:").size(), 1);
    EXPECT_TRUE(textCalls("OK:").isEmpty());
}

TEST_F(ChartDocuments, ComboBlocksTileWithoutOverlap)
{
    axesMake(1);
    pageStart(15);
    ASSERT_TRUE(EA_DocFDLoad(QString()));
    ASSERT_TRUE(EA_DocCreateCCDraw(ids[0].first, ids[0].second, false));
    const QStringList images = pdf->calls("Image");
    ASSERT_EQ(images.size(), 3);
    // Layout units are 20 to the point: 2780 / 20 = 139, and with the margin of 24 the first chart
    // may start at 163. After that, below is the bottom of the chart before.
    double below = 24 + (2210 + 570) / 20.0; // the axis information's bottom
    // The right limit of each chart, where its statistics begin: 480, 480 and 338.5.
    const double statistics[] = {24 + 9120 / 20.0, 24 + 9120 / 20.0, 24 + 6290 / 20.0};
    for (int i = 0; i < 3; ++i) {
        // Field 0 is the word "Image", so x, y, width and height are fields 1 to 4.
        const QStringList f = images[i].split(' ');
        const double x = f[1].toDouble(), y = f[2].toDouble(), w = f[3].toDouble(), h = f[4].toDouble();
        EXPECT_GE(y, below) << i;
        EXPECT_LE(x + w, statistics[i]) << i;
        below = y + h;
    }
    // The page area ends at 24 + 14720 / 20 = 760; the footer's height, in the same units, is
    // taken off that.
    const double footerTop = 24 + (14720 - EARun().Regions[1].height) / 20.0;
    EXPECT_LE(below, footerTop);
    // The axis information's third value column has room for its values.
    const QStringList usl = pdf->calls("Text").filter(QRegularExpression("\"12\\.100\"$"));
    ASSERT_FALSE(usl.isEmpty()); // the axis information first, the statistics column after
    // Field 3 of a Text line is the box width.
    EXPECT_GT(usl[0].split(' ')[3].toDouble(), 50);
}

TEST_F(ChartDocuments, ComboPreviewNamesAndDataPages)
{
    axesMake(2);
    for (long onePerDocument : {1L, 0L}) {
        previewClear();
        INIValueSet(116, onePerDocument);
        EARun().FormType = 15;
        ASSERT_TRUE(EA_DocCreateCC(QString()));
        EXPECT_EQ(EAJob().PreviewFilesFD, onePerDocument ? "Shaft 1 - D\tShaft 2 - D" : "Combo Chart");
        EXPECT_EQ(EAJob().PreviewFilesOR, onePerDocument ? "False\tFalse" : "False");
        // A chart page and a data page per axis.
        EXPECT_EQ(pagesOf(EAJob().PreviewFiles.split('\t').front()), onePerDocument ? 2 : 4);
    }
}

// A combo page of demo-like data, for looking at.
TEST_F(ChartDocuments, ComboPageForLooking)
{
    axesMake(1, "Bore 3 - Bearing seat");
    INIValueSet(116, 1);
    INIValueSet(114, grabsFolder());
    // This folder outlives the test. An old file could bring up the overwrite question, which the
    // fixture cancels when no answer is queued, and its pages could be counted in place of new
    // ones.
    QFile::remove(grabsFolder() + "/Combo.pdf");
    EARun().FormType = 14;
    ASSERT_TRUE(EA_DocCreateCC("Combo"));
    EXPECT_EQ(pagesOf(grabsFolder() + "/Combo.pdf"), 2);
    QFile::remove(grabsFolder() + "/ChartPage.pdf");
    EARun().FormType = 6;
    ASSERT_TRUE(EA_DocCreateCP({CT_Individuals, ids[0].first, ids[0].second, {}, {}, "ChartPage"}));
}
