#pragma once
// Report documents over a data matrix of the test's own: the chart tests' program state and
// matrix helpers, a Form Designs folder with the factory page regions, an export folder, a
// recording PDF writer, the overwrite questions answered from a list, and gauge R&R studies
// built from the samples' appraiser, trial and part.

#include "../statistics/ChartTestSupport.h"
#include "RecordingPDF.h"

#include "ReportServices.h"
#include "basExportAction.h"
#include "basExportDocuments.h"
#include "basExportRun.h"
#include "basExportPages.h"
#include "basGRRSelect.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "clsGRR.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <deque>
#include <vector>

class ReportDataTest : public charttest::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        root = vqtest::TestFolder();
        ProgramState& ps = gProgramState();
        ps.DataFolder = root;
        ps.SettingsFolder[0] = root + "/Form Designs";
        ps.ImagesFolder = root + "/Images";
        for (int r = 0; r < 11; ++r)
            ps.RegionFileExtension[std::size_t(r)] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
        QDir().mkpath(ps.SettingsFolder[0]);
        for (const char* file : {"Header - Landscape.VQH", "Footer - Landscape.VQH", "Header - Portrait.VQH",
                                 "Footer - Portrait.VQH"})
            QFile::copy(QStringLiteral(VQ_FACTORY_FILES "/Form Designs/") + file, ps.SettingsFolder[0] + "/" + file);
        exportFolder = root + "/Export";
        QDir().mkpath(exportFolder);
        INIValueSet(114, exportFolder);
        gUtilix = std::make_unique<clsUtilix>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        EAServices() = EAServiceHooks{};
        // Charts take the All Data grid's sample columns: here every sample in order.
        CHServices().GridSampleKeys = [] {
            QStringList keys;
            const vq::Variant samples = gDataMatrix->SampleEnum(false);
            if (samples.IsArray())
                for (const vq::Variant& id : samples.Array().Data())
                    keys << id.ToString();
            return keys;
        };
        pdf = &RecordingPDFStart();
        pdf->Abort();
        EAJobReset();
        // Export runs must not start a PDF viewer.
        EAJob().ExportOptions.Open = false;
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  questions << r.title + ": " + r.message;
                                  if (answers.empty())
                                      return long(arCancel);
                                  const long a = answers.front();
                                  answers.pop_front();
                                  return a;
                              }});
    }
    void TearDown() override
    {
        MCMsgBoxPresenterSet({});
        EAJobReset();
        gGRR().reset();
        PDFEngine.reset();
        EARunReset();
        gUtilix.reset();
        ChartTest::TearDown();
    }

    // The samples of a study: appraiser, trial and part of each, with the axis value of each in
    // the same order, on one selected axis of feature `featureName`.
    struct StudySample {
        QString op, trial;
        long part;
        QString value;
    };
    QString studyAxis(const QString& featureName, const QString& axisName, const std::vector<StudySample>& rows,
                      charttest::AxisSpec spec)
    {
        auto feature = addFeature(featureName, featureName.toUpper().remove(' '));
        std::vector<QString> values;
        for (const StudySample& r : rows)
            values.push_back(r.value);
        spec.name = axisName;
        const QString axis = addAxis(feature, values, spec);
        feature->Axis(axis)->setAxisInfo(29, true);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto sample = gDataMatrix->Sample(QStringLiteral("ID%1").arg(i + 1));
            sample->setReportInfo(15, rows[i].op);
            sample->setReportInfo(28, rows[i].trial);
            sample->setReportInfo(1, QString::number(rows[i].part));
        }
        return axis;
    }

    // The study of every selected axis with these appraisers and trials and `parts` parts.
    void studyMake(const QStringList& ops, const QStringList& trials, long parts)
    {
        gGRR() = std::make_shared<clsGRR>();
        QString warning;
        ASSERT_TRUE(GRR_InfoSort(*gGRR(), warning)) << warning.toStdString();
        std::vector<vq::Variant> o(ops.begin(), ops.end()), t(trials.begin(), trials.end());
        gGRR()->setSelectionOP(vq::Variant(vq::VArray::FromList(o)));
        gGRR()->setSelectionTR(vq::Variant(vq::VArray::FromList(t)));
        gGRR()->setSelectionSM(parts);
        gGRR()->setHeaderFooter(false, "Header - Landscape");
        gGRR()->setHeaderFooter(true, "Footer - Landscape");
    }

    // The text calls of the log, each as its quoted text.
    QStringList texts() const
    {
        QStringList out;
        for (const QString& line : pdf->calls("Text"))
            out << line.mid(line.indexOf('"') + 1).chopped(1);
        return out;
    }
    // The Text log lines whose text is exactly `text`.
    QStringList textCalls(const QString& text) const { return pdf->calls("Text").filter("\"" + text + "\""); }

    // A fresh recording writer with an open document, for drawing one page.
    void pageStart(long formType)
    {
        pdf = &RecordingPDFStart();
        EARun().FormType = formType;
        ASSERT_TRUE(EA_PDFInitialize(root + "/page.pdf", true));
    }

    // The preview lists emptied for the next run.
    static void previewClear()
    {
        EAJob().PreviewFiles.clear();
        EAJob().PreviewFilesFD.clear();
        EAJob().PreviewFilesOR.clear();
    }

    QString grabsFolder() const
    {
        const QString folder = QStringLiteral(VQ_BUILD_FOLDER "/grabs");
        QDir().mkpath(folder);
        return folder;
    }

    QString root, exportFolder;
    RecordingPDF* pdf = nullptr;
    std::deque<long> answers;
    QStringList questions;
};
