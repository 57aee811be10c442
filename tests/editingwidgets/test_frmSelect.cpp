// The grid selection dialog as the user meets it: kind 4 refusing OK without an axis, Cancel
// leaving every flag, the chart link refusing an axis it cannot chart.
#include "EditingDialogTestSupport.h"

#include "basCharting.h"
#include "frmSelect.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// Runs the grid selection dialog in its export and chart link modes over one feature with the axes
// ID1 and ID2, and checks that a refused OK leaves it open and the caller's data unchanged. The
// form and row type are set before ShowModal; the queued handlers then click through the dialog
// and its message boxes in push order.
class SelectDialogTest : public EditingDialogTest {
protected:
    void SetUp() override
    {
        EditingDialogTest::SetUp();
        ids = samples(2);
        f = feature("Bore", "Pattern", {"X", "Y"}, ids, "OK");
        // Flag 29 starts set so that the export test can tell whether Deselect All reached the
        // axis in spite of Cancel.
        f->Axis("ID1")->setAxisInfo(29, true);
        gProgramState().DataChanged = false;
    }
    static void click(QDialog& d, int i) { child<QPushButton>(d, QStringLiteral("cmdAction(%1)").arg(i))->click(); }
    QStringList ids;
    std::shared_ptr<clsFeature> f;
};

TEST_F(SelectDialogTest, ExportSelectionWithoutAnAxisSaysSoStaysOpenAndCancelKeepsTheFlags)
{
    frmSelect dialog(owner.get());
    dialog.setFormType(1);
    dialog.setRowType(slExport);
    DialogTestHook::Push(Inspect<frmSelect>([](frmSelect& d) {
        EXPECT_EQ(d.windowTitle(), "Select Axes to Export or Print");
        vqtest::GrabSave(&d, "frmSelect-export");
        click(d, 3); // Deselect All
        click(d, 0);
    }));
    DialogTestHook::Push([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Axes Selection");
        box.close();
    });
    // The same dialog again once the box is closed; the refused OK must not have closed it.
    DialogTestHook::Push(Inspect<frmSelect>([](frmSelect& d) {
        EXPECT_TRUE(d.isVisible());
        click(d, 1);
    }));
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, "No axes have been selected to perform action.");
    EXPECT_TRUE(f->Axis("ID1")->AxisInfo(29).ToBool());
}

TEST_F(SelectDialogTest, ChartLinkRefusesAnAxisItCannotChart)
{
    // The dialog is given the address of link, so link has to live until ShowModal returns.
    ChartSelection link;
    link.ChartType = 0;
    link.FeatID = gDataMatrix->FeatureKeys()[0];
    link.AxisID = "ID2";
    frmSelect dialog(owner.get());
    dialog.setFormType(1);
    dialog.setRowType(slChartLink);
    dialog.setChartLink(&link);
    DialogTestHook::Push(Inspect<frmSelect>([](frmSelect& d) {
        EXPECT_EQ(d.windowTitle(), "Select Chart for Link");
        ASSERT_NE(d.Tree()->currentItem(), nullptr);
        // The button is enabled even for ID2; the refusal comes only with the click, through the
        // message box below.
        EXPECT_TRUE(child<QPushButton>(d, "cmdAction(0)")->isEnabled());
        click(d, 0);
    }));
    DialogTestHook::Push([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Chart Not Possible");
        box.close();
    });
    DialogTestHook::Push(Inspect<frmSelect>([](frmSelect& d) { click(d, 1); }));
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(link.AxisID, "ID2");
}

} // namespace
