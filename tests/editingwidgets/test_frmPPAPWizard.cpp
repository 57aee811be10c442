// The PPAP wizard as the user meets it: the list and trees of a loaded specification and
// results, Auto Assign with its questions and report, and Discard putting the links back.
#include "EditingDialogTestSupport.h"

#include "../editing/PPAPWizardTestSupport.h"
#include "SpecState.h"
#include "frmPPAPWizard.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Runs the PPAP wizard modally on the global data and specification matrices and checks its
// counts, buttons, message boxes and return code. Tests fill the matrices through the fixture
// helpers, queue handlers with DialogTestHook::Push and then call run(), which blocks while the
// handlers take the dialogs in push order. A handler that opens a box relies on the next one to
// answer it, so the push order must match the order of appearance.
class PPAPWizardDialogTest : public EditingDialogTest, protected PPAPFixture {
protected:
    void SetUp() override
    {
        EditingDialogTest::SetUp();
        samples(1);
        INIValueSet(298, "275,100,14775,9000,0");
    }
    // Both matrices go in before the wizard is shown; the result tells how it was left, arCancel
    // after button 0 and arOK after button 1.
    long run(frmPPAPWizard& wizard)
    {
        wizard.setDM(gDataMatrix);
        wizard.setSM(gSpecMatrix);
        return wizard.ShowModal();
    }
    static void click(QDialog& d, int action) { child<QPushButton>(d, QStringLiteral("cmdAction(%1)").arg(action))->click(); }
};

TEST_F(PPAPWizardDialogTest, AnEmptySpecificationShowsItsTitleAndZeroCountsAndAutoAssignFindsNothing)
{
    frmPPAPWizard wizard(owner.get());
    DialogTestHook::Push(Inspect<frmPPAPWizard>([](frmPPAPWizard& d) {
        EXPECT_EQ(d.windowTitle(), "PPAP Wizard");
        EXPECT_EQ(d.Title(), "Specification Items");
        EXPECT_EQ(d.CountText(0), "Total Items: 0");
        EXPECT_EQ(d.CountText(1), "Unassigned: 0");
        EXPECT_EQ(d.CountText(2), "Matched(OK): 0");
        EXPECT_EQ(d.CountText(3), "Mismatched(MM): 0");
        EXPECT_TRUE(d.Action(7)->isEnabled());
        EXPECT_FALSE(d.Action(6)->isEnabled());
        click(d, 0);
    }));
    EXPECT_EQ(run(wizard), arCancel);
}

TEST_F(PPAPWizardDialogTest, AutoAssignAsksReportsAndDiscardPutsTheLinksBack)
{
    gSpecState().SpecName = "Housing.xml";
    specAdd("Drawing", {"1", "2", "3"});
    specAdd("Sheet 2", {"4"}, "Dia.", "25", "0.05");
    resultAdd("Bore", {{"X", "1"}, {"Y", "2"}, {"Diameter", "4"}});
    // Depth has no item number, so it links to nothing, and the report below does not count it
    // among the results that are unknown to the specification.
    resultAdd("Slot", {{"Width", "3"}, {"Depth", ""}}, "12");
    QStringList messages;
    DialogTestHook::Push(Inspect<frmPPAPWizard>([](frmPPAPWizard& d) {
        EXPECT_EQ(d.windowTitle(), "PPAP Wizard - Housing.xml");
        EXPECT_EQ(d.Title(), "Specification Items (4 items)");
        EXPECT_EQ(d.Items()->topLevelItemCount(), 4);
        EXPECT_EQ(d.CountText(0), "Total Items: 4");
        click(d, 3);
    }));
    DialogTestHook::Push([&](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Overwrite Items");
        child<QPushButton>(box, "cmdAction(1)")->click(); // Yes
    });
    DialogTestHook::Push([&](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Operation Complete");
        box.close();
    });
    // Takes over the wizard again once both boxes are closed; 2 matched and 2 mismatched add up to
    // the 4 assigned in the report.
    DialogTestHook::Push(Inspect<frmPPAPWizard>([](frmPPAPWizard& d) {
        EXPECT_EQ(d.CountText(2), "Matched(OK): 2");
        EXPECT_EQ(d.CountText(3), "Mismatched(MM): 2");
        EXPECT_FALSE(d.Action(3)->isEnabled()) << "Auto Assign waits for Reset";
        d.PW_RowSelect(0);
        EXPECT_GT(d.Selection()->topLevelItemCount(), 0);
        vqtest::GrabSave(&d, "frmPPAPWizard");
        click(d, 0); // Discard
    }));
    frmPPAPWizard wizard(owner.get());
    EXPECT_EQ(run(wizard), arCancel);
    const auto& shown = DialogTestHook::ShownDialogs();
    // Index 0 is the wizard, 1 the question and 2 the report; the assertion ends the test before
    // an index could run past the end.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "Any current item assignments will be overwriten.\r\n\r\nDo you wish to continue?");
    EXPECT_EQ(shown[2].text, "4 item(s) assigned.\r\n0 item(s) not found.\r\n\r\n0 item(s) found in results that do not "
                             "exist in Specification Items.");
    // Field 43 must be empty on each axis, or links made by Auto Assign would have outlived
    // Discard.
    for (const QString& f : gSpecMatrix->FeatureKeys())
        for (const QString& a : gSpecMatrix->Feature(f)->AxisKeys())
            EXPECT_TRUE(gSpecMatrix->Feature(f)->Axis(a)->AxisInfo(43).IsEmpty());
    EXPECT_FALSE(gMirrorNegNominal);
    // The name sits in global state and shows in the window title, while the empty-specification
    // test expects the bare title.
    gSpecState().SpecName.clear();
}

TEST_F(PPAPWizardDialogTest, AutoAssignWithoutItemNumbersSaysSo)
{
    specAdd("Drawing", {"1"});
    resultAdd("Bore", {{"X", ""}});
    DialogTestHook::Push(Inspect<frmPPAPWizard>([](frmPPAPWizard& d) { click(d, 3); }));
    // The only result axis has an empty number, so no overwrite question comes first and this
    // report is the second dialog, index 1 below.
    DialogTestHook::Push([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Items Not Found");
        box.close();
    });
    DialogTestHook::Push(Inspect<frmPPAPWizard>([](frmPPAPWizard& d) { click(d, 1); }));
    frmPPAPWizard wizard(owner.get());
    EXPECT_EQ(run(wizard), arOK);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, "No items were assigned.");
}

} // namespace
