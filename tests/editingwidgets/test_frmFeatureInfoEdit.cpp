// The feature information editor: its caption and boxes, what OK stores (texts with their line
// counts, the characteristic on its whole run) and that Cancel stores nothing.
#include "EditingDialogTestSupport.h"

#include "frmFeatureInfoEdit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using FeatureInfoEditTest = EditingDialogTest;

// Bore and Slot are neighbours with the same characteristic and form the run; Pin has another one
// and ends it. The dialog is opened on Bore alone, yet OK must rename Slot too and leave Pin as it
// was.
TEST_F(FeatureInfoEditTest, OKStoresTextsWithLineCountsAndRenamesTheCharacteristicRun)
{
    const QStringList ids = samples(1);
    const auto first = feature("Bore", "Pattern A", {"X"}, ids);
    const auto second = feature("Slot", "Pattern A", {"X"}, ids);
    const auto third = feature("Pin", "Pattern B", {"X"}, ids);
    // Filled beforehand so that the box of blanks has a text and a count to clear.
    first->setFeatureInfo(5, "Top");
    first->setFeatureInfo(6, 1);
    frmFeatureInfoEdit dialog(owner.get());
    dialog.setFeatureID(Ids(gDataMatrix->FeatureEnum())[0]);
    dialog.setFeatureNumber(5);
    // Pushed before ShowModal, which does not return until the dialog has closed.
    DialogTestHook::Push(Inspect<frmFeatureInfoEdit>([](frmFeatureInfoEdit& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Feature Information - 5");
        EXPECT_EQ(child<QLabel>(d, "lblInfo(0)")->text(), "Chartacteristic:");
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtInfo(0)")->toPlainText(), "Pattern A");
        // Each box stores a text and its line count side by side: box 0 in info 11 and 12, box 1
        // in 2 and 3, box 2 in 5 and 6, box 3 in 8 and 9.
        child<QPlainTextEdit>(d, "txtInfo(0)")->setPlainText("Ring\nGroove");
        child<QPlainTextEdit>(d, "txtInfo(1)")->setPlainText("Bore\nDia\nDepth");
        child<QPlainTextEdit>(d, "txtInfo(2)")->setPlainText("   ");
        child<QPlainTextEdit>(d, "txtInfo(3)")->setPlainText("Note");
        vqtest::GrabSave(&d, "frmFeatureInfoEdit");
        child<QPushButton>(d, "cmdAction(0)")->click();
    }));
    EXPECT_EQ(dialog.ShowModal(), arDataChanged);
    // The boxes break lines with a line feed, but the matrix gets carriage return and line feed.
    // Two breaks make the line count 3.
    EXPECT_EQ(first->FeatureInfo(2).ToString(), "Bore\r\nDia\r\nDepth");
    EXPECT_EQ(first->FeatureInfo(3).ToDouble(), 3);
    EXPECT_EQ(first->FeatureInfo(11).ToString(), "Ring\r\nGroove");
    EXPECT_EQ(first->FeatureInfo(12).ToDouble(), 2);
    EXPECT_EQ(second->FeatureInfo(11).ToString(), "Ring\r\nGroove");
    EXPECT_EQ(third->FeatureInfo(11).ToString(), "Pattern B");
    // A box of blanks clears the text and its line count.
    EXPECT_TRUE(first->FeatureInfo(5).IsEmpty() || first->FeatureInfo(5).ToString().isEmpty());
    EXPECT_TRUE(first->FeatureInfo(6).IsEmpty());
    EXPECT_EQ(first->FeatureInfo(8).ToString(), "Note");
    EXPECT_EQ(first->FeatureInfo(9).ToDouble(), 1);
    EXPECT_TRUE(gProgramState().DataChanged);
}

TEST_F(FeatureInfoEditTest, CancelAndTheCloseBoxStoreNothing)
{
    const QStringList ids = samples(1);
    const auto f = feature("Bore", "Pattern", {"X"}, ids);
    // The empty name stands for the close box, which must behave like the Cancel button.
    for (const char* button : {"cmdAction(1)", ""}) {
        frmFeatureInfoEdit dialog(owner.get());
        dialog.setFeatureID(Ids(gDataMatrix->FeatureEnum())[0]);
        // No feature number was set, so the caption has no number after it.
        EXPECT_EQ(dialog.windowTitle(), "Edit Feature Information");
        DialogTestHook::Push(Inspect<frmFeatureInfoEdit>([button](frmFeatureInfoEdit& d) {
            child<QPlainTextEdit>(d, "txtInfo(1)")->setPlainText("Changed");
            if (*button)
                child<QPushButton>(d, button)->click();
            else
                d.close();
        }));
        EXPECT_EQ(dialog.ShowModal(), 0);
        EXPECT_EQ(f->FeatureInfo(2).ToString(), "Bore");
    }
    EXPECT_FALSE(gProgramState().DataChanged);
}

TEST(FeatureInfoLineCount, CountsLinesAsBreaksPlusOne)
{
    EXPECT_EQ(frmFeatureInfoEdit::LineCount("one"), 1);
    EXPECT_EQ(frmFeatureInfoEdit::LineCount("a\nb\nc"), 3);
    // Carriage return and line feed together are one break, giving 2 and not 3.
    EXPECT_EQ(frmFeatureInfoEdit::LineCount("a\r\nb"), 2);
}

} // namespace
