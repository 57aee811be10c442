// The Control Action dialog: the proposed name of a copy, the refusals of the name test, the
// OK rule and what Cancel and the close box hand back.
#include "ControlDesignTestSupport.h"

#include "frmControlNew.h"

#include <QRadioButton>

namespace {

// Runs frmControlNew modally with its answers queued beforehand and checks what it shows and hands
// back. SetUp writes three taken names, and run() sets the properties a caller would set.
// ShowModal returns once the dialog is closed, so the DialogTestHook steps must be queued first;
// they are used in order by whichever dialog is up, the form or its message box. The results are
// then read from the dialog object.
class ControlNewTest : public ControlDesignTest {
protected:
    void SetUp() override
    {
        ControlDesignTest::SetUp();
        // Label1 already has a numbered copy and Title has none, so a proposal can be seen both
        // skipping a taken number and starting at (1).
        writeHeader("Standard", "1000",
                    {line(12, "Label1", 100, 100, 500, 200), line(12, "Label1(1)", 100, 400, 500, 200),
                     line(12, "Title", 100, 700, 500, 200)});
    }
    long run(long sendEvent, const QString& name, long type, frmControlNew& dialog)
    {
        dialog.setActionSendEvent(sendEvent);
        dialog.setContainerType(0);
        dialog.setControlName(name);
        dialog.setControlType(type);
        return dialog.ShowModal();
    }
};

TEST_F(ControlNewTest, CopyProposesTheFirstFreeNumberedName)
{
    // A number in brackets is dropped before counting starts: Label1(1) goes back to Label1, finds
    // (1) taken and gets (2), while Title(7) becomes Title(1) because Title is taken. Fresh is
    // free and stays unnumbered, and (x) is no number, so Odd(x) is kept whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Label1", "Label1(2)"}, {"Label1(1)", "Label1(2)"}, {"Title", "Title(1)"}, {"Title(7)", "Title(1)"},
        {"Fresh", "Fresh"}, {"Odd(x)", "Odd(x)"}};
    for (const auto& [from, proposed] : cases) {
        QString shown;
        DialogTestHook::Push(Inspect<frmControlNew>([&](frmControlNew& d) {
            EXPECT_EQ(d.windowTitle(), "Copy Control");
            shown = child<QLineEdit>(d, "txtName")->text();
            EXPECT_FALSE(child<QWidget>(d, "fraControl")->isEnabled());
            EXPECT_TRUE(child<QRadioButton>(d, "optControl(2)")->isChecked());
            EXPECT_TRUE(child<QPushButton>(d, "cmdAction(0)")->isEnabled());
        }));
        DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
        frmControlNew dialog(window.get());
        EXPECT_EQ(run(frmControlNew::seCopy, from, ctLabel, dialog), arOK) << from;
        EXPECT_EQ(shown, proposed) << from;
        EXPECT_EQ(dialog.ControlName(), proposed) << from;
        EXPECT_EQ(dialog.ControlType(), ctLabel);
    }
}

TEST_F(ControlNewTest, NameTestRefusesTakenAndInvalidNamesAndKeepsTheDialogOpen)
{
    const QString taken = "Control name already exists.\r\n\r\nNames must be unique.";
    const QString invalid = "Names cannot contain the following characters:\r\n\r\n\\/:*?<>|\"";
    const std::tuple<long, const char*, QString> cases[] = {
        {frmControlNew::seNew, "label1", taken},
        {frmControlNew::seNew, "What?", invalid},
        {frmControlNew::seNew, "a/b", invalid},
        {frmControlNew::seRename, "Title", taken}, // its own name
        {frmControlNew::seRename, "TITLE", taken},
    };
    for (const auto& [send, name, message] : cases) {
        // Empties the record of shown dialogs, so that the count of 2 below holds for this name
        // alone.
        DialogTestHook::Clear();
        DialogTestHook::SetStrict(true);
        // A new control starts without a kind, and OK would stay disabled; a rename brings its
        // kind along.
        if (send == frmControlNew::seNew)
            DialogTestHook::Push([](QDialog& d) { child<QRadioButton>(d, "optControl(6)")->setChecked(true); });
        DialogTestHook::Push(DialogTestHook::Type("txtName", name, "cmdAction(0)"));
        DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)")); // the message box's OK
        DialogTestHook::Push(DialogTestHook::Click("cmdAction(1)")); // then Cancel
        frmControlNew dialog(window.get());
        EXPECT_EQ(run(send, send == frmControlNew::seRename ? "Title" : "", send == frmControlNew::seNew ? 0L : long(ctLabel), dialog),
                  arCancel)
            << name;
        // The form and one message box: the refusal leaves the same form up, and Cancel then acts
        // on it.
        ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 2u) << name;
        EXPECT_EQ(DialogTestHook::ShownDialogs()[1].title, "Invalid Name");
        EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, message) << name;
        // Cancel wipes both properties, even for a rename that came in with Title and ctLabel.
        EXPECT_EQ(dialog.ControlName(), "");
        EXPECT_EQ(dialog.ControlType(), 0);
    }
}

TEST_F(ControlNewTest, NewNeedsANameAndAKindAndHandsBackTheTrimmedName)
{
    DialogTestHook::Push(Inspect<frmControlNew>([](frmControlNew& d) {
        EXPECT_EQ(d.windowTitle(), "New Control");
        auto* ok = child<QPushButton>(d, "cmdAction(0)");
        EXPECT_FALSE(ok->isEnabled());
        child<QLineEdit>(d, "txtName")->setText("   ");
        child<QRadioButton>(d, "optControl(4)")->setChecked(true);
        EXPECT_FALSE(ok->isEnabled()); // blanks only
        // OK depends on there being a name, not on its being free; the clash with Label1 shows
        // after the click, with case and the trailing blank ignored.
        child<QLineEdit>(d, "txtName")->setText("label1 ");
        EXPECT_TRUE(ok->isEnabled());
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(0)"));
    // Dismisses the refusal, or the next step would meet the message box instead of the form.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    // Another region does not hold Label1: the name is free there.
    DialogTestHook::Push(DialogTestHook::Type("txtName", "Notes Field  ", "cmdAction(0)"));
    frmControlNew dialog(window.get());
    dialog.setActionSendEvent(frmControlNew::seNew);
    dialog.setContainerType(0);
    EXPECT_EQ(dialog.ShowModal(), arOK);
    EXPECT_EQ(dialog.ControlName(), "Notes Field");
    EXPECT_EQ(dialog.ControlType(), ctMultiLineText);

    DialogTestHook::Push([](QDialog& d) { child<QRadioButton>(d, "optControl(0)")->setChecked(true); });
    DialogTestHook::Push(DialogTestHook::Type("txtName", "label1", "cmdAction(0)"));
    frmControlNew other(window.get());
    other.setActionSendEvent(frmControlNew::seNew);
    other.setContainerType(4);
    EXPECT_EQ(other.ShowModal(), arOK);
    EXPECT_EQ(other.ControlName(), "label1");
    EXPECT_EQ(other.ControlType(), ctCheckBox);
}

TEST_F(ControlNewTest, CloseBoxLeavesThePropertiesAndAPictureIsTaken)
{
    DialogTestHook::Push([](QDialog& d) {
        d.grab().save(shotFolder() + "/frmControlNew.png");
    });
    DialogTestHook::Push(DialogTestHook::Close());
    frmControlNew dialog(window.get());
    // Unlike Cancel, the close box returns arCancel with name and kind untouched, so the result
    // code alone does not tell a caller whether they were cleared.
    EXPECT_EQ(run(frmControlNew::seRename, "Title", ctLabel, dialog), arCancel);
    EXPECT_EQ(dialog.ControlName(), "Title");
    EXPECT_EQ(dialog.ControlType(), ctLabel);
}

} // namespace
