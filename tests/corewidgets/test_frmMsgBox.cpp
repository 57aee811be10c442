// The message box: buttons and answers by style, the close box, the copy button, "Always
// Inform" and the title.
#include "WidgetTestSupport.h"

#include "frmMsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

using MsgBoxWindowTest = WidgetTest;

// Indexes 0 to 2 are the answer buttons, filled from the right, so that a box with one button uses
// index 2. Index 3 is the copy button.
QString cmd(int i) { return QString("cmdAction(%1)").arg(i); }

// The captions of buttons 0..2 as shown ("" for a hidden one).
QStringList captions(QDialog& box)
{
    QStringList list;
    for (int i = 0; i < 3; ++i) {
        auto* b = box.findChild<QPushButton*>(cmd(i));
        list << (b && b->isVisible() ? b->text() : QString());
    }
    return list;
}

TEST_F(MsgBoxWindowTest, EachStyleShowsItsButtonsAndEachButtonItsAnswer)
{
    struct Case {
        long style;
        QStringList buttons;
        std::array<long, 3> answers; // per button; 0 for a hidden one
    };
    // The answers are 3 for OK, 4 for Cancel, 6 for Yes, 7 for No and 13 for Yes to All. Style 32
    // alone already gives Yes and No, while 16, 48 and 64 alone give just OK. Combined, the lower
    // part chooses the buttons: 3 + 48 shows the same three as 3.
    const Case cases[] = {
        {1, {"", "OK", "Cancel"}, {0, 3, 4}},
        {3, {"Yes", "No", "Cancel"}, {6, 7, 4}},
        {4, {"", "Yes", "No"}, {0, 6, 7}},
        {32, {"", "Yes", "No"}, {0, 6, 7}},
        {16, {"", "", "OK"}, {0, 0, 3}},
        {-1, {"Yes", "Yes to All", "No"}, {6, 13, 7}},
        {0, {"", "", "OK"}, {0, 0, 3}},
        {48, {"", "", "OK"}, {0, 0, 3}},
        {64, {"", "", "OK"}, {0, 0, 3}},
        // Buttons with an icon beside them.
        {4 + 32, {"", "Yes", "No"}, {0, 6, 7}},
        {3 + 48, {"Yes", "No", "Cancel"}, {6, 7, 4}},
        {1 + 16, {"", "OK", "Cancel"}, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        // An answer closes the box, so a new one is opened for each visible button.
        for (int i = 0; i < 3; ++i) {
            if (c.answers[i] == 0)
                continue;
            QStringList seen;
            DialogTestHook::Push([&, i](QDialog& box) {
                // The captions are read before the click, because afterwards the buttons are
                // hidden.
                seen = captions(box);
                box.findChild<QPushButton*>(cmd(i))->click();
            });
            EXPECT_EQ(MCMsgBox("Question", "Go on?", c.style), c.answers[i]) << c.style << " button " << i;
            EXPECT_EQ(seen, c.buttons) << c.style;
        }
        DialogTestHook::Push(DialogTestHook::Close());
        // The close box answers 4 even where there is no Cancel button, so a caller offering only
        // Yes and No must be ready for a third answer.
        EXPECT_EQ(MCMsgBox("Question", "Go on?", c.style), 4) << c.style << " close box";
    }
}

// Enter answers with the first button shown: Yes rather than No, OK rather than Cancel.
TEST_F(MsgBoxWindowTest, EnterAnswersWithTheFirstButton)
{
    const struct { long style; long answer; } cases[] = {{1, 3}, {3, 6}, {4, 6}, {16, 3}, {-1, 6}, {64, 3}};
    for (const auto& c : cases) {
        DialogTestHook::Push([](QDialog& box) {
            // The key goes to the dialog and not to a button, so the choice of the default button
            // is tested. For style 16 that is index 2, the only one shown.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&box, &enter);
        });
        EXPECT_EQ(MCMsgBox("Question", "Go on?", c.style), c.answer) << c.style;
    }
}

TEST_F(MsgBoxWindowTest, CopyButtonKeepsTheBoxOpenAndPutsThePlainTextOnTheClipboard)
{
    // Known other content makes sure that the final comparison sees what the copy button wrote.
    QApplication::clipboard()->setText("something else");
    bool openAfterCopy = false;
    DialogTestHook::Push(DialogTestHook::Click(cmd(3)));
    // Two steps serve a single call of MCMsgBox: the copy leaves the box open, so the second step
    // still finds it and has to end it.
    DialogTestHook::Push([&](QDialog& box) {
        openAfterCopy = box.isVisible();
        box.findChild<QPushButton*>(cmd(2))->click();
    });
    EXPECT_EQ(MCMsgBox("Copy", "Line one\r\nLine <b>two</b>", mbCritical), 3);
    EXPECT_TRUE(openAfterCopy);
    // The tags come back as typed and the CR LF is kept, so the message is treated as plain text
    // and not as markup.
    EXPECT_EQ(QApplication::clipboard()->text(), "Line one\r\nLine <b>two</b>");

    // noCopy hides the button.
    bool copyVisible = true;
    DialogTestHook::Push([&](QDialog& box) {
        copyVisible = box.findChild<QPushButton*>(cmd(3))->isVisible();
        box.close();
    });
    MCMsgBox("Copy", "text", 0, nullptr, true);
    EXPECT_FALSE(copyVisible);
}

TEST_F(MsgBoxWindowTest, AlwaysInformComesBackOnlyFromAnAnswerButton)
{
    // Untick, then leave by: the Cancel of style 3, the close box, No. Only No reports the tick.
    const struct { QString button; long answer; bool ask; } cases[] = {
        {cmd(2), 4, true}, {QString(), 4, true}, {cmd(1), 7, false}};
    for (const auto& c : cases) {
        bool visible = false;
        DialogTestHook::Push([&](QDialog& box) {
            auto* check = box.findChild<QCheckBox*>("chkAsk");
            // The box must start out visible and ticked, or unticking it would prove nothing.
            visible = check->isVisible() && check->isChecked();
            check->setChecked(false);
            if (c.button.isEmpty())
                box.close();
            else
                box.findChild<QPushButton*>(c.button)->click();
        });
        // Starting with true shows whether the variable was written: after Cancel or the close box
        // it is still true although the tick was removed, and after No it is false.
        bool ask = true;
        EXPECT_EQ(MCMsgBox("Ask", "Inform?", mbYesNoCancel, nullptr, false, true, &ask), c.answer);
        EXPECT_TRUE(visible);
        EXPECT_EQ(ask, c.ask) << c.button.toStdString();
    }
}

TEST_F(MsgBoxWindowTest, TitleIconAndTextAreShown)
{
    QString emptyTitle, title, text;
    bool icon = false;
    // The two steps are used up in order, one for each of the calls below. They copy what they
    // need into locals because the boxes are gone when MCMsgBox returns.
    DialogTestHook::Push([&](QDialog& box) {
        emptyTitle = box.windowTitle();
        box.close();
    });
    DialogTestHook::Push([&](QDialog& box) {
        title = box.windowTitle();
        text = box.findChild<QTextEdit*>("rtfMsg")->toPlainText();
        icon = !box.findChild<QLabel*>("imgIcon")->pixmap().isNull();
        box.close();
    });
    MCMsgBox("", "one");
    MCMsgBox("File Error", "two", mbCritical, owner.get());
    EXPECT_EQ(emptyTitle, "Msg Box");
    EXPECT_EQ(title, "File Error");
    EXPECT_EQ(text, "two");
    EXPECT_TRUE(icon);
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), 2u);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].kind, "frmMsgBox");
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, "two");
}

// Laid out in twips for the program's font: the check box and its caption are not cut.
TEST_F(MsgBoxWindowTest, TheAskBoxShowsWhole)
{
    bool ask = true;
    // The sizes can only be compared while the box is laid out and open. In this style index 1 is
    // Yes, which ends the box.
    DialogTestHook::Push([&](QDialog& box) {
        const auto* chk = box.findChild<QCheckBox*>("chkAsk");
        EXPECT_GE(chk->height(), chk->sizeHint().height());
        EXPECT_EQ(chk->font().family(), "MS Sans Serif");
        vqtest::GrabSave(&box, "frmMsgBox-ask");
        box.findChild<QPushButton*>(cmd(1))->click();
    });
    MCMsgBox("Chart Copy", "Profile charts copied only as static image and not as active chart.", mbYesNo, owner.get(),
             false, true, &ask);
}

TEST_F(MsgBoxWindowTest, WithoutAnyWindowTheMessageIsQueued)
{
    // Removes the window the fixture provides. No answer is queued, because no box may open.
    owner.reset();
    // 0 is none of the button answers, so a caller can tell a queued message from an answered one.
    // Only the text is kept, not the title.
    EXPECT_EQ(MCMsgBox("T", "queued"), 0);
    EXPECT_EQ(gProgramState().PendingMessages, "queued");
    EXPECT_TRUE(DialogTestHook::ShownDialogs().empty());
}

} // namespace
