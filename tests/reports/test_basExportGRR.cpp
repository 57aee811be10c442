// The gauge R&R report: its number format, what a page shows of a study, the guarded
// statistics, and the documents of a run.
#include "GRRManualExample.h"
#include "ReportDataFixture.h"

#include "basExportGRR.h"
#include "basExportPages.h"

#include <QFileInfo>
#include <QProcess>

namespace {

const QStringList kAppraisers = {"ANNA", "BERT", "CLEO"};

class GRRReport : public ReportDataTest {
protected:
    void SetUp() override
    {
        ReportDataTest::SetUp();
        gProgramState().StatDecimalFormat = "0.0000";
    }

    // One axis per entry of `axes` (feature "Bore <n>", axis "D"), every appraiser measuring
    // each part three times, trial by trial, nominal 25 +/- 0.05; `scale` multiplies the
    // deviations (0: every value equal).
    void manualStudy(int appraisers = 3, int axes = 1, double scale = 0.01)
    {
        for (int n = 1; n <= axes; ++n) {
            std::vector<StudySample> rows;
            for (int t = 0; t < 3; ++t)
                for (int a = 0; a < appraisers; ++a)
                    for (int p = 0; p < 10; ++p)
                        rows.push_back({kAppraisers[a], QString::number(t + 1), p + 1,
                                        QString::number(25 + scale * kGRRManualExample[a][t][p], 'f', 4)});
            const QString axis = studyAxis(QStringLiteral("Bore %1").arg(n), "D", rows, {"D", "25", "0.05", "0.05", 3});
            ids.emplace_back(featIDs.back(), axis);
        }
        studyMake(kAppraisers.mid(0, appraisers), {"1", "2", "3"}, 10);
    }

    void pageDraw()
    {
        pageStart(11);
        ASSERT_TRUE(EA_DocFDLoad(QString()));
        ASSERT_TRUE(EA_DocCreateGRRDraw(ids[0].first, ids[0].second));
    }

    // The text drawn right after a label on the same row; "<none>" when the row has none.
    QString after(const QString& label) const
    {
        const QStringList calls = pdf->calls("Text");
        for (qsizetype i = 0; i + 1 < calls.size(); ++i) {
            if (!calls[i].endsWith(" \"" + label + "\""))
                continue;
            const QString next = calls[i + 1];
            if (next.split(' ')[2] != calls[i].split(' ')[2])
                return "<none>";
            return next.mid(next.indexOf('"') + 1).chopped(1);
        }
        return "<none>";
    }

    std::vector<std::pair<QString, QString>> ids;
};

} // namespace

TEST_F(GRRReport, NumberFormatOfTheReport)
{
    manualStudy();
    struct Case {
        vq::Variant value;
        long statID;
        bool percent;
        QString expected;
    };
    const Case cases[] = {
        {12.0 + 1.0 / 3, CS_Mean, true, "12.33%"},
        {0.2018566, CS_Mean, false, "0.2019"},
        {"25.0041", -1, false, "25.004"},
        {"n/a", CS_Mean, false, "n/a"},
        {"", CS_Mean, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EA_DocCreateGRRFormatValue(ids[0].first, ids[0].second, c.value, c.statID, c.percent), c.expected)
            << c.value.ToString().toStdString();
}

TEST_F(GRRReport, APageShowsTheStudyOfTheManualsExample)
{
    manualStudy();
    pageDraw();
    const QStringList t = texts();
    for (const char* heading : {"(A) Inspected By: ANNA", "(B) Inspected By: BERT", "(C) Inspected By: CLEO",
                                "Trial 1", "Range", "Average", "Part Avg", "Sample", "Totals:", "Averages:",
                                "Characteristic:", "Nominal:", "Upper Spec Limit:", "Statistics",
                                "Measurement Unit Analysis", "% TV Analysis", "% Tol Analysis"})
        EXPECT_TRUE(t.contains(heading)) << heading;
    // The manual's figures in hundredths: EV 0.20188, AV 0.22963, GRR 0.30575, PV 1.10456,
    // TV 1.14610, ndc 5; a tolerance of 0.1 puts a sixth of it at 0.016667.
    EXPECT_EQ(after("Repeatability - Equipment Variation (EV):"), "0.0020");
    EXPECT_EQ(after("Reproducibility - Appraiser Variation (AV):"), "0.0023");
    EXPECT_EQ(after("Repeatability and Reproducibility (GRR):"), "0.0031");
    EXPECT_EQ(after("Part Variation (PV):"), "0.0110");
    EXPECT_EQ(after("Total Variation (TV):"), "0.0115");
    EXPECT_EQ(after("Tolerance Width (Tol):"), "0.1000");
    EXPECT_EQ(after("ndc:"), "5");
    EXPECT_TRUE(t.contains("17.61%") && t.contains("20.04%") && t.contains("96.38%") && t.contains("26.68%"));
    // % of tolerance: 100 x 0.0020186 / (0.1 / 6) = 12.11.
    EXPECT_TRUE(t.contains("12.11%"));
    EXPECT_FALSE(t.contains("Repeatability - Appraiser Variation (AV):"));
    // R bar A 0.184 and X-bar A 25.0019 (hundredths), Rp 0.0351.
    EXPECT_EQ(after("R bar A:"), "0.0018");
    EXPECT_EQ(after("X-bar A:"), "25.0019");
    // Part 1 of appraiser A: 25.0029, 25.0041, 25.0064; range 0.0035.
    EXPECT_FALSE(textCalls("25.003").isEmpty());
    EXPECT_FALSE(textCalls("0.0035").isEmpty());
}

TEST_F(GRRReport, TheStudyReadsMeasuredValuesWhateverTheBonusDisplay)
{
    manualStudy();
    // Bonus-scaled values of 99 on every value, shown in place of the values elsewhere.
    gProgramState().CPUCalcPosition = 1;
    const auto axis = gDataMatrix->Feature(ids[0].first)->Axis(ids[0].second);
    const vq::Variant samples = gDataMatrix->SampleEnum(false);
    for (const vq::Variant& sample : samples.Array().Data())
        if (auto actual = axis->Actual(sample.ToString()))
            actual->setLineStat(LS_XRatio, 99.0);
    const GRRStudyValues v = EA_DocCreateGRRValues(ids[0].first, ids[0].second);
    EXPECT_NEAR(v.value[0][0][0], 25.0029, 1e-9);
    EXPECT_NEAR(v.value[2][2][9], 25 - 0.0216, 1e-9);
    EXPECT_DOUBLE_EQ(v.upperTolerance, 0.05);
}

TEST_F(GRRReport, TwoAppraisersLeaveTheThirdColumnsEmpty)
{
    manualStudy(2);
    pageDraw();
    const QStringList t = texts();
    EXPECT_TRUE(t.contains("(B) Inspected By: BERT"));
    EXPECT_FALSE(t.contains("R bar C:"));
    EXPECT_FALSE(t.contains("X-bar C:"));
    for (const QString& s : t)
        EXPECT_FALSE(s.startsWith("(C)"));
    // Nothing in the study table right of appraiser B's columns but the part averages: x from
    // 24 + 9480 / 20 to 24 + 13730 / 20 points, y inside the table block.
    for (const QString& line : pdf->calls("Text")) {
        const QStringList f = line.split(' ');
        const double x = f[1].toDouble(), y = f[2].toDouble();
        if (y > 24 + 2810 / 20.0 && y < 24 + 8010 / 20.0) {
            EXPECT_FALSE(x > 24 + 9480 / 20.0 && x < 24 + 13730 / 20.0) << line.toStdString();
        }
    }
    EXPECT_EQ(after("Inspectors:"), "2");
}

TEST_F(GRRReport, NothingToDivideByBlanksOnlyTheQuotients)
{
    manualStudy(3, 1, 0.0); // every value 25: no variation at all
    pageDraw();
    const QStringList t = texts();
    EXPECT_EQ(after("Repeatability - Equipment Variation (EV):"), "0.0000");
    EXPECT_EQ(after("Total Variation (TV):"), "0.0000");
    EXPECT_EQ(after("Tolerance Width (Tol):"), "0.1000");
    EXPECT_EQ(after("ndc:"), "<none>");
    for (const QString& s : t)
        EXPECT_FALSE(s.contains("inf") || s.contains("nan")) << s.toStdString();
    // The tolerance still divides: EV, AV, PV and GRR are 0% of it; the % of TV stays blank.
    EXPECT_EQ(t.filter(QRegularExpression("%$")), QStringList({"0.00%", "0.00%", "0.00%", "0.00%"}));
    EXPECT_EQ(t.filter("% GRR:").size(), 2);
}

TEST_F(GRRReport, OneDocumentPerStudyWithItsNumberedNames)
{
    manualStudy(3, 3);
    INIValueSet(116, 1);
    // Empty files stand for documents of an earlier run; "Study" is the name typed, replaced
    // unasked. Sizes afterwards: 0 kept, 1 written, -1 none.
    struct Case {
        const char* what;
        QStringList existing;
        std::deque<long> answers;
        int questions;
        bool cancelled;
        int study2, study3;
    };
    const Case cases[] = {
        {"No keeps that one", {"Study", "Study_3"}, {arNo}, 1, false, 1, 0},
        {"Yes to All asks once", {"Study_2", "Study_3"}, {arYesToAll}, 1, false, 1, 1},
        {"Yes asks again", {"Study_2", "Study_3"}, {arYes, arNo}, 2, false, 1, 0},
        {"a closed question cancels", {"Study_2"}, {}, 1, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& f : QDir(exportFolder).entryList(QDir::Files))
            QFile::remove(exportFolder + "/" + f);
        for (const QString& name : c.existing)
            QFile(exportFolder + "/" + name + ".pdf").open(QIODevice::WriteOnly);
        answers = c.answers;
        questions.clear();
        EARun().CancelRequested = false;
        EARun().FormType = 10;
        ASSERT_TRUE(EA_DocCreateGRR("Study"));
        ASSERT_EQ(questions.size(), c.questions);
        EXPECT_TRUE(questions[0].startsWith("File Exists: File already exists:\r\nStudy_"));
        EXPECT_TRUE(questions[0].endsWith("\r\n\r\nDo you wish to overwrite?"));
        EXPECT_EQ(EARun().CancelRequested, c.cancelled);
        const auto state = [&](const char* name) {
            const QFileInfo f(exportFolder + "/" + name + ".pdf");
            return !f.exists() ? -1 : f.size() > 1000 ? 1 : 0;
        };
        EXPECT_EQ(state("Study"), 1);
        EXPECT_EQ(state("Study_2"), c.study2);
        EXPECT_EQ(state("Study_3"), c.study3);
    }
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();
}

TEST_F(GRRReport, APreviewOfOneSharedDocumentIsNamedGRR)
{
    manualStudy(3, 2);
    // Through the export run, as the gauge R&R dialog's Preview starts it.
    EAJobReset();
    EA_FormTypeInitialize(11);
    EXPECT_EQ(EA_EXRun(), 11) << EARun().ErrorText.toStdString();
    const EAExportJob& run = EAJob();
    EXPECT_EQ(run.PreviewFilesFD, "GRR");
    EXPECT_EQ(run.PreviewFilesOR, "True");
    ASSERT_TRUE(QFileInfo(run.PreviewFiles).isFile());
    EXPECT_TRUE(run.PreviewFiles.endsWith(".pdf"));
    QProcess info;
    info.start("pdfinfo", {run.PreviewFiles});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_TRUE(QString(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+2")));
}

TEST_F(GRRReport, WithoutAStudyNothingIsWritten)
{
    EARun().FormType = 10;
    EXPECT_FALSE(EA_DocCreateGRR("Study"));
    EXPECT_TRUE(QDir(exportFolder).isEmpty());
}

// The report of the manual's example as a quality engineer files it, for looking at.
TEST_F(GRRReport, ManualExampleReportForLooking)
{
    manualStudy();
    INIValueSet(116, 1);
    INIValueSet(114, grabsFolder());
    QFile::remove(grabsFolder() + "/GaugeRR.pdf");
    EARun().FormType = 10;
    ASSERT_TRUE(EA_DocCreateGRR("GaugeRR"));
    EXPECT_TRUE(QFileInfo(grabsFolder() + "/GaugeRR.pdf").size() > 1000);
}
