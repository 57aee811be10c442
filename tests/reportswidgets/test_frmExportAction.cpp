/*
 * Runs the export progress window modally: each window test stores settings, queues handlers on
 * DialogTestHook and calls ShowModal, which returns once a handler has closed the window. The
 * handlers inspect the live dialog, and the checks after ShowModal cover its result and the files
 * left behind. The last test needs no window and checks the texts chosen for a form type.
 */
#include "ReportWidgetTest.h"

#include "basExportRun.h"
#include "frmExportAction.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <functional>
#include <QPushButton>
#include <QTextEdit>

namespace {

class ExportWindow : public ReportWidgetTest {};

TEST_F(ExportWindow, ErrorsKeepTheWindowOpenWithTheirTextUntilClose)
{
    INIValueSet(107, vq::Variant(QString("Missing")));
    INIValueSet(114, vq::Variant(folder));
    // The run starts once the window's loop turns: until its errors show, the answer waits
    // for the next turn.
    std::function<void(QDialog&)> answer = [&answer](QDialog& d) {
        auto* close = d.findChild<QPushButton*>("cmdAction(0)");
        if (close->text() != "Close") {
            DialogTestHook::Push(answer);
            return;
        }
        EXPECT_EQ(d.windowTitle(), "Errors Occurred");
        EXPECT_EQ(d.findChild<QTextEdit*>("rtfMsg")->toPlainText(), "Missing:\nCould not load form.");
        EXPECT_TRUE(d.findChild<QPushButton*>("cmdAction(1)")->isVisible());
        grab(d, "frmExportAction.png");
        close->click();
    };
    // The handler refers to the local variable through its own capture, so that variable has to
    // outlive ShowModal.
    DialogTestHook::Push(answer);
    frmExportAction run(owner.get());
    run.setFormType(0);
    run.setFileName("Report");
    EXPECT_EQ(run.ShowModal(), 4) << "nothing was written";
    // The error text keeps its CR LF pair, while toPlainText above gives the same break as a lone
    // LF.
    EXPECT_EQ(run.ErrorText(), "Missing:\r\nCould not load form.");
}

TEST_F(ExportWindow, ClosedBeforeItsRunBeginsMakesNothing)
{
    INIValueSet(114, vq::Variant(folder));
    // With the design present and a folder set, a missing PDF comes from the early close and not
    // from a failed load.
    vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/Report.VQF", "[Main]\r\n");
    INIValueSet(107, vq::Variant(QString("Report")));
    DialogTestHook::Push(DialogTestHook::Close());
    {
        frmExportAction run(owner.get());
        run.setFormType(0);
        run.setFileName("Report");
        EXPECT_EQ(run.ShowModal(), 4);
    }
    // The window is already destroyed here; turning the loop lets a start still queued show
    // itself.
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(folder + "/Report.pdf"));
}

TEST_F(ExportWindow, CaptionsAndActionWordsByFormType)
{
    struct Case {
        long formType;
        const char* caption;
        const char* word;
    };
    for (const Case& c : {Case{1, "Printing", "Printing"}, Case{13, "Printing", "Printing"}, Case{2, "Generating Preview", "Generating"},
                          Case{12, "Generating Preview", "Generating"}, Case{0, "Export to PDF", "Exporting"},
                          Case{14, "Export to PDF", "Exporting"}}) {
        EXPECT_EQ(EA_FormTypeInitialize(c.formType), c.caption) << c.formType;
        // The word is read from the shared run state, so the initialising call has to come first.
        EXPECT_EQ(EARun().ActionWord, c.word) << c.formType;
    }
}

} // namespace
