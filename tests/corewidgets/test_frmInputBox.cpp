// The input box: numeric checks with bounds, file-name checks, and what OK, Cancel and the
// close box leave in ActionReturnEvent and Text.
#include "WidgetTestSupport.h"

#include "frmInputBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

class InputBoxTest : public WidgetTest {
protected:
    // Types `text` and presses OK; a refusal box is answered with OK and the input box is
    // then closed through its close box.
    long answer(frmInputBox& box, const QString& text, bool refused, const QString& edit = "txtInputBox(0)")
    {
        // The steps are queued in the order in which the dialogs need them, and before ShowModal,
        // which does not return until the box is closed. The two extra steps are added only for a
        // refusal, since unused ones would be left for a later dialog.
        DialogTestHook::Push(DialogTestHook::Type(edit, text, "cmdAction(0)"));
        if (refused) {
            DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
            DialogTestHook::Push(DialogTestHook::Close());
        }
        return box.ShowModal();
    }
    // Collects only the message boxes, each as "title: text", so that one comparison checks the
    // title, the wording and the number of boxes.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto& shown : DialogTestHook::ShownDialogs())
            if (shown.kind == "frmMsgBox")
                texts << shown.title + ": " + shown.text;
        return texts;
    }
};

const char* const kOutOfRange = "Invalid number specified.\r\nEnter a number from 1 to 1000.";

// A fraction such as 12.5 is accepted, so the check asks for a number within bounds and not for a
// whole one. Blanks count as no number, just as an empty answer does.
TEST_F(InputBoxTest, NumberWithinBounds)
{
    // Bounds 1..1000 belong to the range; an empty answer is no number either.
    const struct { const char* text; const char* refusal; } cases[] = {
        {"0", kOutOfRange},                   {"1001", kOutOfRange},
        {"abc", "Numeric value required."},   {"", "Numeric value required."},
        {"  ", "Numeric value required."},    {"1", nullptr},
        {"1000", nullptr},                    {"12.5", nullptr},
    };
    for (const auto& c : cases) {
        // Empties the record of the previous case, because boxTexts is compared as a whole list.
        DialogTestHook::Clear();
        frmInputBox box(owner.get());
        box.setTitle("Sample Size");
        box.setNumeric(true);
        box.setNumericRange(true);
        box.setNumericLower(1);
        box.setNumericUpper(1000);
        // The caller's text differs from each typed value, so the check of Text below can tell a
        // kept value from a stored one.
        box.setText("5");
        const bool refused = c.refusal != nullptr;
        // 3 is the answer of OK and 4 that of leaving without it. A refused "1001" ends with 4
        // because the box stays open after the refusal and is then closed, and Text is still "5".
        EXPECT_EQ(answer(box, c.text, refused), refused ? 4 : 3) << c.text;
        EXPECT_EQ(box.Text(), refused ? QString("5") : QString(c.text)) << c.text;
        EXPECT_EQ(boxTexts(), refused ? QStringList{QString("Sample Size: ") + c.refusal} : QStringList()) << c.text;
    }
}

// The refusal opens off the input box, so the prompt and the typed value stay in view, and it
// names the bounds the box was given.
TEST_F(InputBoxTest, TheRefusalLeavesTheInputBoxInView)
{
    owner->setGeometry(100, 100, 900, 600);
    owner->show();
    frmInputBox box(owner.get());
    box.setTitle("Sample Size");
    box.setMsg("Number of parts per subgroup (1 to 25):");
    box.setNumeric(true);
    box.setNumericRange(true);
    box.setNumericLower(1);
    box.setNumericUpper(25);
    QRect input, refusal, prompt;
    QString text;
    DialogTestHook::Push(DialogTestHook::Type("txtInputBox(0)", "40", "cmdAction(0)"));
    // This step runs while the message box lies over the open input box, the only time at which
    // both positions can be measured. It ends by pressing OK, which hands control back to the
    // input box for the third step.
    DialogTestHook::Push([&](QDialog& msg) {
        refusal = msg.frameGeometry();
        input = box.frameGeometry();
        const QLabel* label = box.findChild<QLabel*>("lblInputBox");
        EXPECT_GE(label->height(), label->sizeHint().height()) << "the prompt's descenders are not cut";
        // A label's geometry counts from its parent, while the frames are in screen coordinates.
        // The shift uses geometry and not frameGeometry, because the label lies below the title
        // bar.
        prompt = label->geometry().translated(box.geometry().topLeft());
        text = msg.findChild<QTextEdit*>("rtfMsg")->toPlainText();
        vqtest::GrabSave(&box, "frmInputBox-refused");
        vqtest::GrabSave(&msg, "frmMsgBox-refusal");
        msg.findChild<QPushButton*>("cmdAction(2)")->click();
    });
    DialogTestHook::Push(DialogTestHook::Close());
    EXPECT_EQ(box.ShowModal(), 4);
    // The text control returns its lines separated by a bare line feed, so the CR LF of the
    // message does not appear here.
    EXPECT_EQ(text, "Invalid number specified.\nEnter a number from 1 to 25.");
    EXPECT_NE(refusal.topLeft(), input.topLeft());
    EXPECT_GT(refusal.top(), prompt.bottom()) << "the prompt stays in view";
    EXPECT_TRUE(input.intersects(refusal)) << "still close to the box it refers to";
}

TEST_F(InputBoxTest, FileNameMustBeValidAndUnique)
{
    // The file gives the first case something to collide with: "Portrait" typed, with the folder
    // and the extension set below, leads to this very name. Without it the name would be accepted
    // and the queued steps would no longer fit.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Portrait.VQF"), "[Main]\r\n"));
    const struct { const char* text; const char* refusal; } cases[] = {
        {"Portrait", "Invalid Name: File name already exists.\r\n\r\nNames must be unique."},
        {"a?b", "Invalid Name: Names cannot contain the following characters:\r\n\r\n\\/:*?<>|\""},
        {"Landscape", nullptr},
    };
    for (const auto& c : cases) {
        DialogTestHook::Clear();
        frmInputBox box(owner.get());
        box.setFileNameCheck(true);
        box.setFileNameUnique(true);
        box.setFilePath(folder);
        box.setFileEXT("VQF");
        const bool refused = c.refusal != nullptr;
        EXPECT_EQ(answer(box, c.text, refused), refused ? 4 : 3) << c.text;
        // The title of these boxes is "Invalid Name", so the expected strings already include it
        // before the colon.
        EXPECT_EQ(boxTexts(), refused ? QStringList{c.refusal} : QStringList()) << c.text;
    }
}

TEST_F(InputBoxTest, CancelAndCloseKeepTheCallersText)
{
    // The empty string stands for the close box and the other value for the Cancel button; both
    // must end the same way.
    for (const QString& leave : {QString("cmdAction(1)"), QString()}) {
        frmInputBox box(owner.get());
        box.setText("initial");
        DialogTestHook::Push([&](QDialog& d) {
            // Text is typed first so that a box which copied its field on every exit would be
            // caught.
            d.findChild<QLineEdit*>("txtInputBox(0)")->setText("typed");
            if (leave.isEmpty())
                d.close();
            else
                d.findChild<QPushButton*>(leave)->click();
        });
        EXPECT_EQ(box.ShowModal(), 4);
        EXPECT_EQ(box.Text(), "initial");
    }
}

TEST_F(InputBoxTest, MultiLineTextAndLengthLimit)
{
    frmInputBox box(owner.get());
    box.setMultiLine(true);
    box.setMaxLength(8);
    box.setMsg("Note:");
    EXPECT_EQ(answer(box, "line 1\nline 2", false, "txtInputBox(1)"), 3);
    EXPECT_EQ(box.Text(), "line 1\nl");
}

} // namespace
