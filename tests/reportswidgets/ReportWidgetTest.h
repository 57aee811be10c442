#pragma once
// The report windows' tests: the widget test set-up with the main settings at their defaults, a
// Form Designs folder of the test's own, and PDFs of a given page count and orientation.
#include "../corewidgets/WidgetTestSupport.h"

#include "basExportAction.h"
#include "basSettings.h"
#include "clsPDFEngine.h"

#include <QDir>
#include <QImage>
#include <QWidget>

class ReportWidgetTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        ProgramState& ps = gProgramState();
        ps.MainSettingsFolder = folder;
        ps.SettingsFolder[0] = folder + "/Form Designs";
        ps.SettingsExtension = {"VQF", "VQP", "VQT"};
        QDir().mkpath(ps.SettingsFolder[0]);
        INISettingsLoad(3, true);
        EARunReset();
    }
    void TearDown() override
    {
        PDFEngine.reset();
        EARunReset();
        WidgetTest::TearDown();
    }
    // A PDF of that many pages, each with its number as text.
    QString writePdf(const QString& name, int pages, bool landscape = false)
    {
        clsPDFEngine pdf;
        pdf.FileName(folder + "/" + name);
        pdf.PDFPAGE_Orientation(landscape ? clsPDFEngine::poLandscape : clsPDFEngine::poPortrait);
        pdf.BeginDoc();
        pdf.PDFPAGE_Size(clsPDFEngine::psLetter);
        for (int p = 1; p <= pages; ++p) {
            if (p > 1)
                pdf.NewPage();
            pdf.PDFPAGE_SetActiveFont("Arial", true, false, false, false, 40);
            pdf.PDFPAGE_TextOutBox2(50, 50, 400, 100, 0, 0, QString("Page %1").arg(p));
        }
        pdf.EndDoc();
        return folder + "/" + name;
    }
    static void grab(QWidget& w, const QString& name)
    {
        const QString grabs = QString(VQ_BUILD_FOLDER) + "/grabs";
        QDir().mkpath(grabs);
        w.grab().save(grabs + "/" + name);
    }
};
