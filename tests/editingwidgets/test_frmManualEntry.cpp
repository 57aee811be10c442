// Manual entry as the user meets it: typed rows, the question of "Done", the list editor's
// moves through the two editable columns, and a picture of the dialog with three rows.
#include "EditingDialogTestSupport.h"

#include "MEDataList.h"
#include "frmManualEntry.h"
#include "vqMEListEdit.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

// The tests run the real dialog modally. What a test does inside it is pushed to the hook first
// and takes place during ShowModal; the return value and the matrix are compared after it.
class ManualEntryDialogTest : public EditingDialogTest {
protected:
    // Adds each value as a list row by calling the dialog's own add step, without a button or key.
    // The other boxes keep what they hold, so nominal and tolerances must be set before.
    void type(frmManualEntry& d, const QStringList& values)
    {
        auto* actual = child<QLineEdit>(d, "txtInfo(7)");
        for (const QString& v : values) {
            actual->setText(v);
            d.ME_DataListAdd();
        }
    }
};

TEST_F(ManualEntryDialogTest, DoneAsksBeforeItDropsTheRowsAndAlwaysInformCanBeTurnedOff)
{
    samples(2);
    // Turns on the question that Done asks while rows are waiting. Clearing its check box must
    // bring this setting to 0.
    INIValueSet(152, 1);
    frmManualEntry dialog(owner.get());
    dialog.setFormType(1);
    auto done = [](frmManualEntry& d) { child<QPushButton>(d, "cmdAction(2)")->click(); };
    DialogTestHook::Push(Inspect<frmManualEntry>([&](frmManualEntry& d) {
        EXPECT_EQ(d.windowTitle(), "Manual Entry");
        child<QLineEdit>(d, "txtInfo(0)")->setText("Flange");
        child<QLineEdit>(d, "txtInfo(2)")->setText("Bore");
        child<QLineEdit>(d, "txtInfo(4)")->setText("25");
        child<QLineEdit>(d, "txtInfo(5)")->setText("0.05");
        child<QLineEdit>(d, "txtInfo(6)")->setText("0.05");
        // With 25 and 0.05 on both sides the limits are 24.95 and 25.05, so 24.93, the row with
        // index 1, is the reject.
        type(d, {"25.01", "24.93", "25.02"});
        vqtest::GrabSave(&d, "frmManualEntry-three-rows");
        done(d);
    }));
    // The pushed steps are used in order: dialog, question, dialog, question. Cancel in the first
    // question must leave the dialog open with its three rows, which the next step checks.
    DialogTestHook::Push([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Add Items");
        child<QPushButton>(box, "cmdAction(2)")->click(); // Cancel
    });
    DialogTestHook::Push(Inspect<frmManualEntry>([&](frmManualEntry& d) {
        EXPECT_EQ(d.Entry().List().Count(), 3);
        EXPECT_EQ(d.Entry().List().Row(1).reject, true);
        done(d);
    }));
    DialogTestHook::Push([](QDialog& box) {
        child<QCheckBox>(box, "chkAsk")->setChecked(false);
        child<QPushButton>(box, "cmdAction(1)")->click(); // No
    });
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(INIValueGet(152).ToDouble(), 0);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 0);
    const auto& shown = DialogTestHook::ShownDialogs();
    // Guards the index below: entry 0 is the dialog itself and entry 1 the first question.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, "Do you wish to add current items?");
}

TEST_F(ManualEntryDialogTest, AddMakesTheFeatureAndKeepsTheDialogOpen)
{
    samples(1);
    frmManualEntry dialog(owner.get());
    dialog.setFormType(1);
    DialogTestHook::Push(Inspect<frmManualEntry>([&](frmManualEntry& d) {
        type(d, {"3.5", "3.6"});
        child<QPushButton>(d, "cmdAction(1)")->click();
        // Adding hands the rows over and empties the list. That is why Done can close at once,
        // with no answer pushed for a question.
        EXPECT_EQ(d.Entry().List().Count(), 0);
        EXPECT_EQ(gDataMatrix->FeatureCount(), 1);
        child<QPushButton>(d, "cmdAction(2)")->click(); // Done on an empty list closes
    }));
    EXPECT_EQ(dialog.ShowModal(), arDataChanged);
    // One sample existed and two values were entered, so one more sample was made for the second
    // value.
    EXPECT_EQ(gDataMatrix->SampleCount(false), 2);
    EXPECT_TRUE(gProgramState().DataChanged);
}

TEST_F(ManualEntryDialogTest, ListEditorMovesThroughNameAndValueColumnsAndFailsPastEitherEnd)
{
    frmManualEntry dialog(owner.get());
    dialog.setFormType(1);
    DialogTestHook::Push(Inspect<frmManualEntry>([&](frmManualEntry& d) {
        type(d, {"1", "2", "3"});
        vqMEListEdit* edit = d.ListEdit();
        MEDataList& list = d.Entry().List();
        // Selects a single row and starts editing it. Shift decides the column: with it the edit
        // begins in the name (column 3), without it in the value (column 4).
        auto startAt = [&](int row, bool shift) {
            list.SelectAll(false);
            list.Select(row, true);
            // NoUpdate moves the current index without touching the selection made just above.
            list.Selection().setCurrentIndex(list.index(row, 0), QItemSelectionModel::NoUpdate);
            edit->setShift(shift);
            return edit->EB_TextEdit(vqMEListEdit::edStart);
        };
        const struct {
            int startRow;
            bool shift;
            int direction;
            bool moved;
            int row, column;
        } moves[] = {
            {0, false, vqMEListEdit::edForward, true, 1, 3},
            {1, true, vqMEListEdit::edBackward, true, 0, 4},
            {1, false, vqMEListEdit::edBackward, true, 1, 3},
            {0, true, vqMEListEdit::edBackward, false, -1, 0},
            {0, false, vqMEListEdit::edUp, false, -1, 0},
            {2, false, vqMEListEdit::edDown, false, -1, 0},
            {2, false, vqMEListEdit::edForward, false, -1, 0},
            {1, false, vqMEListEdit::edDown, true, 2, 4},
        };
        for (const auto& m : moves) {
            ASSERT_TRUE(startAt(m.startRow, m.shift));
            EXPECT_EQ(edit->EB_TextEditMove(m.direction), m.moved) << m.startRow << " " << m.direction;
            // A move past either end does not stay where it was: it closes the editor.
            EXPECT_EQ(edit->Editing(), m.moved);
            if (m.moved) {
                EXPECT_EQ(list.Find(edit->Key()), m.row);
                EXPECT_EQ(edit->Column(), m.column);
                EXPECT_EQ(list.SelectedRows(), std::vector<int>{m.row});
            }
            // Ends the edit so that the next case starts afresh; after a failed move there is none
            // left to end.
            edit->EB_TextEditEnd(true, false);
        }

        // Esc puts back the text of the start; Tab from the last value stores it and ends.
        ASSERT_TRUE(startAt(2, false));
        // The typed 3 is shown with the two decimals of the manual entry format.
        EXPECT_EQ(edit->Editor()->text(), "3.00");
        edit->Editor()->setText("x");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Editor(), &esc);
        // Esc drops the "x" but leaves the editor open, so the next text can be typed straight
        // away.
        EXPECT_EQ(edit->Editor()->text(), "3.00");
        EXPECT_TRUE(edit->Editing());
        edit->Editor()->setText("7.5");
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Editor(), &tab);
        EXPECT_FALSE(edit->Editing());
        // The row keeps the text as typed in its tag and the formatted text for display.
        EXPECT_EQ(list.Row(2).tag, "7.5");
        EXPECT_EQ(list.Row(2).shown, "7.50");
        EXPECT_EQ(d.Entry().Footer.count, "3");

        // A name changed only in letter case is no change.
        ASSERT_TRUE(startAt(0, true));
        edit->Editor()->setText("me 1");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit->Editor(), &enter);
        EXPECT_EQ(list.Row(0).sample, "ME 1");
        d.close();
    }));
    // Set in time because the steps pushed above do not run until ShowModal. The prefix and a
    // running number make the sample name "ME 1" that is compared there.
    INIValueSet(195, 1);
    INIValueSet(196, "ME ");
    dialog.ShowModal();
}

TEST_F(ManualEntryDialogTest, EditAxisShowsTheAxisAndCancelWritesNothing)
{
    const QStringList ids = samples(2);
    const auto f = feature("Hole", "Pattern", {"X"}, ids, "4.25");
    frmManualEntry dialog(owner.get());
    // Form type 2 edits an existing axis, so the feature and axis IDs must be set before the
    // dialog is shown. It lists one row per sample and locks the feature's name.
    dialog.setFormType(2);
    dialog.setFeatID(Ids(gDataMatrix->FeatureEnum())[0]);
    dialog.setAxisID("ID1");
    DialogTestHook::Push(Inspect<frmManualEntry>([&](frmManualEntry& d) {
        EXPECT_EQ(d.windowTitle(), "Edit Axis - X");
        EXPECT_EQ(child<QPushButton>(d, "cmdAction(1)")->text(), "OK");
        EXPECT_FALSE(child<QLineEdit>(d, "txtInfo(2)")->isEnabled());
        EXPECT_EQ(child<QLineEdit>(d, "txtInfo(2)")->text(), "Hole");
        EXPECT_EQ(d.Entry().List().Count(), 2);
        // Row gives a copy here, so the change has to be put back with setRow. It then stands in
        // the list only; the matrix still has 4.25, and Cancel must leave it so.
        MERow row = d.Entry().List().Row(0);
        row.tag = "9";
        d.Entry().List().setRow(0, row);
        child<QPushButton>(d, "cmdAction(2)")->click();
    }));
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(f->Axis("ID1")->Actual(ids[0])->ActualInfo(0).ToString(), "4.25");
    EXPECT_FALSE(gProgramState().DataChanged);
}

} // namespace
