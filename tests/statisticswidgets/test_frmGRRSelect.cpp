// The gauge R&R selection dialog through the dialog test hook.
#include "StatisticsWidgetTestSupport.h"

#include "clsGRR.h"
#include "frmGRRSelect.h"

using namespace charttest;

namespace {

// Stands in for the service that fills the layout combo boxes. Region 0 gets "GRR Header" and the
// other region "GRR Footer", each as the second entry after "[None]". Selected = 1 picks that
// entry, so a test that never touches the layout boxes still ends with both layouts chosen.
void layoutsOffered()
{
    STWindowServices().LayoutListFill = [](long region, const QString&, long) {
        STLayoutList list;
        list.Items = {"[None]", region == 0 ? "GRR Header" : "GRR Footer"};
        list.Selected = 1;
        list.Enabled = true;
        return list;
    };
}

} // namespace

TEST_F(DialogTest, GRRSelectWithNineteenSamplesWarnsAndOffersNothing)
{
    // resize drops the tail of the list and leaves exactly 19 readings, the count the warning is
    // expected for.
    std::vector<GRRSample> rows = full({"A", "B"}, {"1"}, 10);
    rows.resize(19);
    study(rows);
    // ShowModal blocks, so whatever should happen inside the dialog has to be queued beforehand.
    // The steps run in the order they were pushed: this inspection first, then the click that ends
    // the dialog.
    DialogTestHook::Push(Inspect<frmGRRSelect>([](frmGRRSelect& d) {
        EXPECT_EQ(child<QLabel>(d, "lblWarning")->text(), "Not enough samples to peform Gauge R & R");
        for (const char* name : {"cboOps(0)", "cboOps(1)", "cboOps(2)", "cboTrials", "cboSamples"})
            EXPECT_FALSE(child<QComboBox>(d, name)->isEnabled()) << name;
        for (const char* name : {"cmdAction(0)", "cmdAction(1)", "cmdAction(4)"})
            EXPECT_FALSE(child<QPushButton>(d, name)->isEnabled()) << name;
    }));
    // Button 2 is not among the disabled ones and is the way out here; it returns arCancel.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    frmGRRSelect dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(DialogTestHook::ShownDialogs().at(0).text, "Not enough samples to peform Gauge R & R");
    // A refused study leaves no gauge R&R object behind for later code to pick up.
    EXPECT_EQ(gGRR(), nullptr);
}

TEST_F(DialogTest, GRRSelectReturnCodesAndTheStoredChoice)
{
    study(full({"Ann", "Bob", "Cy"}, {"1", "2", "3"}, 10));
    layoutsOffered();
    // Each button that closes the dialog has its own return value, and callers tell the chosen
    // action by it alone.
    const std::pair<const char*, long> cases[] = {
        {"cmdAction(0)", 18}, {"cmdAction(1)", 19}, {"cmdAction(5)", 20}, {"cmdAction(2)", 4}};
    // Every pass queues one click and builds a fresh dialog, since that click ends the modal loop.
    for (const auto& [button, code] : cases) {
        DialogTestHook::Push(DialogTestHook::Click(button));
        frmGRRSelect dialog(owner.get());
        EXPECT_EQ(dialog.ShowModal(), code) << button;
    }
    // Closing the window without a button must count as a cancel, not as an export.
    DialogTestHook::Push(DialogTestHook::Close());
    {
        frmGRRSelect dialog(owner.get());
        EXPECT_EQ(dialog.ShowModal(), arCancel);
    }

    // Export stores the three appraisers, three trials, ten parts and the layouts.
    DialogTestHook::Push(Inspect<frmGRRSelect>([](frmGRRSelect& d) {
        // Names are offered in upper case, and each box leaves out those chosen in the boxes
        // before it. With ANN in the first, the second starts at BOB; with BOB there, the third
        // has only CY, plus "[None]" because a third appraiser is optional.
        EXPECT_EQ(items(child<QComboBox>(d, "cboOps(0)")), QStringList({"ANN", "BOB", "CY"}));
        EXPECT_EQ(items(child<QComboBox>(d, "cboOps(1)")), QStringList({"BOB", "CY"}));
        EXPECT_EQ(items(child<QComboBox>(d, "cboOps(2)")), QStringList({"CY", "[None]"}));
        EXPECT_EQ(child<QComboBox>(d, "cboTrials")->currentText(), "3");
        // The part counts run from 5 up to the ten parts measured, with the largest preselected.
        EXPECT_EQ(items(child<QComboBox>(d, "cboSamples")), QStringList({"5", "6", "7", "8", "9", "10"}));
        EXPECT_EQ(child<QComboBox>(d, "cboSamples")->currentText(), "10");
        EXPECT_TRUE(d.grab().save(shotFolder() + "/frmGRRSelect.png"));
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    frmGRRSelect dialog(owner.get());
    ASSERT_EQ(dialog.ShowModal(), 18);
    // Stops the test here if nothing was stored, as the checks below dereference the pointer.
    ASSERT_NE(gGRR(), nullptr);
    EXPECT_EQ(Ids(gGRR()->SelectionOP()), QStringList({"ANN", "BOB", "CY"}));
    EXPECT_EQ(Ids(gGRR()->SelectionTR()), QStringList({"1", "2", "3"}));
    EXPECT_EQ(gGRR()->SelectionSM(), 10);
    EXPECT_EQ(gGRR()->HeaderFooter(false), "GRR Header");
    EXPECT_EQ(gGRR()->HeaderFooter(true), "GRR Footer");
    // The layouts also go into the settings under 264, index 0 for the header and 1 for the
    // footer, so they outlast the object.
    EXPECT_EQ(INIValueGet(264, 0).ToString(), "GRR Header");
    EXPECT_EQ(INIValueGet(264, 1).ToString(), "GRR Footer");
}

// Four trials are shared by both appraisers, yet the choice ends at three.
TEST_F(DialogTest, GRRSelectOffersTwoOrThreeOfFourSharedTrials)
{
    study(full({"A", "B"}, {"T1", "T2", "T3", "T4"}, 5));
    DialogTestHook::Push(Inspect<frmGRRSelect>([](frmGRRSelect& d) {
        EXPECT_EQ(items(child<QComboBox>(d, "cboTrials")), QStringList({"2", "3"}));
        EXPECT_FALSE(child<QComboBox>(d, "cboOps(2)")->isEnabled());
        // Choosing a count takes that many trials from the front: "2" gives T1 and T2. The box
        // then goes back to "3", so the export below is expected to store T1 to T3.
        child<QComboBox>(d, "cboTrials")->setCurrentIndex(0);
        EXPECT_EQ(d.GRR_TrialsChosen(), QStringList({"T1", "T2"}));
        child<QComboBox>(d, "cboTrials")->setCurrentIndex(1);
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)"));
    frmGRRSelect dialog(owner.get());
    ASSERT_EQ(dialog.ShowModal(), 19);
    EXPECT_EQ(Ids(gGRR()->SelectionTR()), QStringList({"T1", "T2", "T3"}));
    EXPECT_EQ(Ids(gGRR()->SelectionOP()), QStringList({"A", "B"}));
    EXPECT_EQ(gGRR()->SelectionSM(), 5);
}

TEST_F(DialogTest, GRRSelectPreviewRunsTheExportAndStaysOpen)
{
    study(full({"A", "B"}, {"1", "2"}, 5));
    long previewForm = -1;
    QString previewed;
    ReportOutputServices().ExportAction = [&](const ExportActionRequest& run) {
        previewForm = run.FormType;
        ExportActionResult result;
        result.ActionReturnEvent = 11;
        result.Preview.Files = "/tmp/grr.pdf";
        return result;
    };
    ReportOutputServices().DocumentPreview = [&](const PreviewFileLists& files) { previewed = files.Files; };
    bool edited = false;
    // Assigns and returns true in one go, telling the dialog that the samples were edited.
    STWindowServices().SampleInfoEdit = [&] { return edited = true; };
    // Three clicks serve a single ShowModal: the preview and the edit leave the dialog open, and
    // only button 5 ends it with 20. Had an earlier click closed it, the return value would
    // differ.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(4)"));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(3)"));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(5)"));
    frmGRRSelect dialog(owner.get());
    EXPECT_EQ(dialog.ShowModal(), 20);
    EXPECT_EQ(previewForm, 11);
    EXPECT_EQ(previewed, "/tmp/grr.pdf");
    EXPECT_TRUE(edited);
    ASSERT_NE(gGRR(), nullptr); // built anew after the edit
    EXPECT_EQ(gGRR()->OPCount(), 2);
}
