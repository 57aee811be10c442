/*
 * Drives the document preview window and its viewer with PDFs made by writePdf. The preview takes
 * its documents as tab-separated lists that must be set before the form is loaded. Most checks
 * then call the window's own actions directly, without showing it, and read the result from the
 * viewer, the page text or the stored settings. One test runs the window modally, and the last
 * prints from a viewer alone into a PDF and reads that back.
 */
#include "ReportWidgetTest.h"

#include "clsPDFViewer.h"
#include "frmDocumentPreview.h"

#include <QLineEdit>
#include <QPdfDocument>
#include <QPrinter>

namespace {

class DocumentPreview : public ReportWidgetTest {
protected:
    // A preview loaded (not shown) with the documents.
    std::unique_ptr<frmDocumentPreview> loaded(const QStringList& paths, const QStringList& names)
    {
        // The three lists match by position, so one "False" is added for each path.
        auto preview = std::make_unique<frmDocumentPreview>(owner.get());
        preview->setPreviewFiles(paths.join('\t'));
        preview->setPreviewFilesFD(names.join('\t'));
        QStringList flags;
        for (int i = 0; i < paths.size(); ++i)
            flags << "False";
        preview->setPreviewFilesOR(flags.join('\t'));
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(preview->DP_FormLoad());
        return preview;
    }
};

TEST_F(DocumentPreview, OneDocumentOfOnePage)
{
    const QString pdf = writePdf("one.pdf", 1);
    // Queued before ShowModal, which does not return until the dialog is closed. The checks
    // therefore run inside the hook, and its close() is what lets the test go on.
    DialogTestHook::Push([](QDialog& d) {
        auto& preview = static_cast<frmDocumentPreview&>(d);
        EXPECT_EQ(preview.windowTitle(), "Document Preview - 1 Document");
        EXPECT_EQ(preview.PageInfo(), "1 Page  -  Page 1 of 1");
        preview.resize(1250, 700);
        grab(preview, "frmDocumentPreview.png");
        preview.close();
    });
    frmDocumentPreview preview(owner.get());
    preview.setPreviewFiles(pdf);
    preview.setPreviewFilesFD("Report");
    preview.setPreviewFilesOR("False");
    EXPECT_EQ(preview.ShowModal(), 4);
}

TEST_F(DocumentPreview, GoToMovesOnlyToAPageThatExists)
{
    const QString pdf = writePdf("three.pdf", 3);
    auto preview = loaded({pdf, writePdf("other.pdf", 1)}, {"Report", "Other"});
    EXPECT_EQ(preview->windowTitle(), "Document Preview - 2 Documents");
    // The page count is that of the document on view, the first one, not the four pages of both
    // together.
    EXPECT_EQ(preview->PageInfo(), "3 Pages  -  Page 1 of 3");
    auto* box = preview->findChild<QLineEdit*>("txtPageGoTo");
    // For -1 the page number is taken from the box. An entry that is no existing page leaves both
    // the page and the typed text alone, yet the call still returns true.
    for (const char* typed : {"0", "-3", "abc", "4", ""}) {
        box->setText(typed);
        EXPECT_TRUE(preview->DP_DocPGGoTo(-1));
        EXPECT_EQ(preview->Viewer().CurrentPage(), 1) << typed;
        EXPECT_EQ(box->text(), typed);
    }
    // A fraction is rounded, so 2.6 goes to page 3. An accepted entry clears the box.
    box->setText("2.6");
    preview->DP_DocPGGoTo(-1);
    EXPECT_EQ(preview->Viewer().CurrentPage(), 3);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(preview->PageInfo(), "3 Pages  -  Page 3 of 3");
    preview->DP_DocPGGoTo(34); // Page Down on the last page
    EXPECT_EQ(preview->Viewer().CurrentPage(), 3);
    preview->DP_DocPGGoTo(36);
    EXPECT_EQ(preview->Viewer().CurrentPage(), 1);
    preview->DP_DocPGGoTo(33); // Page Up on the first page
    EXPECT_EQ(preview->Viewer().CurrentPage(), 1);
    // Two pages side by side: Page Down moves two.
    preview->DP_TBAction("PagesContinuous");
    preview->DP_DocPGGoTo(34);
    EXPECT_EQ(preview->Viewer().CurrentPage(), 3);
    // The number of pages side by side is kept in setting 180.
    EXPECT_EQ(INIValueGet(180).ToLong(), 2);
    // Two pages side by side, each fitted, to look at.
    preview->resize(1250, 700);
    preview->Viewer().show();
    preview->DP_TBAction("PagesSingle");
    preview->DP_TBAction("ZoomPage");
    preview->DP_TBAction("PageRotateRight");
    // Nothing is checked from here on; the picture is saved in the build folder's grabs.
    grab(*preview, "frmDocumentPreviewColumns.png");
}

TEST_F(DocumentPreview, ZoomStepsAndTheZoomModeKeptForTheNextPreview)
{
    const QString pdf = writePdf("two.pdf", 2);
    {
        // The first preview is destroyed at the end of this block, so the second can only get its
        // zoom mode from setting 179.
        auto preview = loaded({pdf}, {"Report"});
        preview->Viewer().setZoom(25);
        preview->DP_TBAction("ZoomOut");
        // From 25 the zoom goes down to the step at 10, which is also the lowest. The next step up
        // from there is 30.
        EXPECT_EQ(preview->Viewer().Zoom(), 10);
        preview->DP_TBAction("ZoomOut");
        EXPECT_EQ(preview->Viewer().Zoom(), 10);
        preview->DP_TBAction("ZoomIn");
        EXPECT_EQ(preview->Viewer().Zoom(), 30);
        preview->DP_TBAction("ZoomPage");
        EXPECT_EQ(INIValueGet(179).ToLong(), 2);
    }
    auto next = loaded({pdf}, {"Report"});
    EXPECT_EQ(next->Viewer().ZoomMode(), clsPDFViewer::zmPage);
}

TEST_F(DocumentPreview, TheViewerPrintsARangeInTheOrientationAsked)
{
    const QString pdf = writePdf("landscape.pdf", 3, true);
    clsPDFViewer viewer;
    ASSERT_TRUE(viewer.OpenFile(pdf));
    struct Case {
        const char* range;
        int pages;
    };
    // Both ends of a range are included: 2-3 is two pages and 3-3 is one.
    for (const Case& c : {Case{"2-3", 2}, Case{"1-3", 3}, Case{"3-3", 1}}) {
        // Each range gets a new printer set to PDF output, so no real printer is needed. All write
        // to the same file, which is read back before the next pass.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString printed = folder + "/printed.pdf";
        printer.setOutputFileName(printed);
        // PrintTo returns the error text, and an empty one means success.
        ASSERT_EQ(viewer.PrintTo(printer, c.range, true, true), QString()) << c.range;
        QPdfDocument back(nullptr);
        ASSERT_EQ(back.load(printed), QPdfDocument::Error::None);
        EXPECT_EQ(back.pageCount(), c.pages) << c.range;
        EXPECT_GT(back.pagePointSize(0).width(), back.pagePointSize(0).height()) << c.range;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder + "/none.pdf");
    // The document has three pages, so 4-5 lies wholly outside it and must give an error text.
    EXPECT_NE(viewer.PrintTo(printer, "4-5", true, true), QString());
}

} // namespace
