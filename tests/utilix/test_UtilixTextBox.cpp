// Text boxes: shown (wrapped) lines, the current line, actions with the clipboard; the
// clipboard list.
#include "UtilixTestSupport.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace {

using UtilixTextBoxTest = UtilixTest;

int wordWidth(const QFont& font)
{
    const QFontMetrics fm(font);
    return std::max(fm.horizontalAdvance("mmmmmmmmmmmm"), fm.horizontalAdvance("MMMMMMMMMMMM"));
}

// Three words that each fill more than half the box's width: every word wraps onto a line of
// its own, so the box shows three lines.
struct WrappedBox {
    WrappedBox()
    {
        box.resize(wordWidth(box.font()) * 3 / 2 + 40, 200);
        box.setPlainText("mmmmmmmmmmmm MMMMMMMMMMMM mmmmmmmmmmmm");
    }
    // The line count of the box's own layout once it is on screen.
    int layoutLines()
    {
        box.show();
        QApplication::processEvents();
        int lines = 0;
        for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next())
            lines += b.layout()->lineCount();
        return lines;
    }
    QPlainTextEdit box;
};

TEST_F(UtilixTextBoxTest, WrappedLinesCountAsTheBoxShowsThem)
{
    WrappedBox hidden;
    EXPECT_EQ(utx.TextBoxLineCount(&hidden.box), 3) << "a hidden box is measured as it would show";
    EXPECT_EQ(utx.TextBoxLine(&hidden.box, 2).trimmed(), "MMMMMMMMMMMM");
    EXPECT_EQ(utx.TextBoxLine(&hidden.box, 4), "");

    WrappedBox shown;
    EXPECT_EQ(shown.layoutLines(), 3);
    EXPECT_EQ(utx.TextBoxLineCount(&shown.box), 3);

    shown.box.setLineWrapMode(QPlainTextEdit::NoWrap);
    EXPECT_EQ(utx.TextBoxLineCount(&shown.box), 1);

    QTextEdit rich;
    rich.setLineWrapMode(QTextEdit::FixedPixelWidth);
    rich.setLineWrapColumnOrWidth(wordWidth(rich.font()) * 3 / 2);
    rich.setPlainText("mmmmmmmmmmmm MMMMMMMMMMMM mmmmmmmmmmmm");
    EXPECT_EQ(utx.TextBoxLineCount(&rich), 3);
}

TEST_F(UtilixTextBoxTest, LineBreaksEmptyLinesAndTheCurrentLine)
{
    QPlainTextEdit box;
    box.resize(400, 200);
    box.setPlainText("first\n\nthird line");
    EXPECT_EQ(utx.TextBoxLineCount(&box), 3);
    EXPECT_EQ(utx.TextBoxLine(&box, 1), "first");
    EXPECT_EQ(utx.TextBoxLine(&box, 2), "");
    EXPECT_EQ(utx.TextBoxLine(&box, 3), "third line");

    QTextCursor cursor = box.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(8, QTextCursor::KeepAnchor); // the selection ends in "third line"
    box.setTextCursor(cursor);
    EXPECT_EQ(utx.TextBoxCurrentLine(&box), 3);
    cursor.setPosition(2);
    box.setTextCursor(cursor);
    EXPECT_EQ(utx.TextBoxCurrentLine(&box), 1);

    WrappedBox wrapped;
    QTextCursor end = wrapped.box.textCursor();
    end.movePosition(QTextCursor::End);
    wrapped.box.setTextCursor(end);
    EXPECT_EQ(utx.TextBoxCurrentLine(&wrapped.box), 3);

    QLineEdit single("one line");
    EXPECT_EQ(utx.TextBoxLineCount(&single), 1);
    EXPECT_EQ(utx.TextBoxLine(&single, 1), "one line");
    EXPECT_EQ(utx.TextBoxCurrentLine(&single), 1);
}

TEST_F(UtilixTextBoxTest, LineMembersReportUnderTheirOwnLabel)
{
    EXPECT_EQ(utx.TextBoxLineCount(nullptr), 0);
    QWidget notABox;
    EXPECT_EQ(utx.TextBoxLine(&notABox, 1), "");
    const QStringList log = logTexts();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("basControlSet: TextBoxLineCount: ")) << log[0].toStdString();
    EXPECT_EQ(log[1], "basControlSet: TextBoxLine: Object doesn't support this property or method (438)");
}

TEST_F(UtilixTextBoxTest, ScrollEndShowsTheLastLine)
{
    QPlainTextEdit box;
    showScrolling(box, QSize(200, 80), 100);
    ASSERT_GT(box.verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(utx.TextBoxScrollEnd(&box));
    EXPECT_EQ(box.verticalScrollBar()->value(), box.verticalScrollBar()->maximum());
}

TEST_F(UtilixTextBoxTest, ActionsOnTheSelectionAndTheClipboard)
{
    QClipboard* board = QApplication::clipboard();
    const struct {
        enTextActionValue action;
        const char* text;
        const char* clipboardBefore;
        const char* expectText;
        const char* expectClipboard;
    } cases[] = {
        {TA_Cut, "", "old", "Hello ", "World"},
        {TA_Copy, "", "old", "Hello World", "World"},
        {TA_Paste, "", "Moon", "Hello Moon", "Moon"},
        {TA_Insert, "There", "old", "Hello There", "old"},
        {TA_Clear, "", "old", "Hello ", "old"},
    };
    for (const auto& c : cases) {
        for (QWidget* box : {static_cast<QWidget*>(new QLineEdit), static_cast<QWidget*>(new QPlainTextEdit)}) {
            std::unique_ptr<QWidget> owner(box);
            if (auto* line = qobject_cast<QLineEdit*>(box)) {
                line->setText("Hello World");
                line->setSelection(6, 5);
            } else {
                auto* plain = static_cast<QPlainTextEdit*>(box);
                plain->setPlainText("Hello World");
                QTextCursor cursor = plain->textCursor();
                cursor.setPosition(6);
                cursor.setPosition(11, QTextCursor::KeepAnchor);
                plain->setTextCursor(cursor);
            }
            board->setText(c.clipboardBefore);
            const char* kind = box->metaObject()->className();
            EXPECT_TRUE(utx.TextBoxAction(box, c.action, c.text)) << kind << " " << c.action;
            const QString text = qobject_cast<QLineEdit*>(box) ? static_cast<QLineEdit*>(box)->text()
                                                               : static_cast<QPlainTextEdit*>(box)->toPlainText();
            EXPECT_EQ(text, c.expectText) << kind << " " << c.action;
            EXPECT_EQ(board->text(), c.expectClipboard) << kind << " " << c.action;
        }
    }

    QLineEdit box("select me");
    EXPECT_TRUE(utx.TextBoxAction(&box, TA_SelectAll));
    EXPECT_EQ(box.selectedText(), "select me");
    box.deselect();
    EXPECT_TRUE(utx.TextBoxTextSelect(&box));
    EXPECT_EQ(box.selectedText(), "select me");

    EXPECT_FALSE(utx.TextBoxAction(&box, static_cast<enTextActionValue>(9)));
    ASSERT_EQ(logTexts().size(), 1);
    EXPECT_TRUE(logTexts()[0].startsWith("Utilix: TextBoxAction: ")) << logTexts()[0].toStdString();
    EXPECT_TRUE(logTexts()[0].endsWith("(0)"));
}

TEST_F(UtilixTextBoxTest, ClipboardListKeepsTheLastValue)
{
    const struct {
        const char* clipboard;
        const char* list;
    } cases[] = {
        {"1.25\t2.5", "1.25,2.5"},          // the last character stays
        {"1\t2\t3\r\n", "1,2,3"},
        {"1\r\n2\r\n3\r\n", "1,2,3"},
        {"1\n2\n3\n", "1,2,3"},             // line breaks of this system
        {"1\t2\r\n3\t4\r\n", "1,2,3,4"},    // rows become one list
        {"1,2,3", "1,2,3"},
        {"1 2 3", "1,2,3"},
        {"1.5 mm\t2", "1.5,mm,2"},          // later candidates become the first one found
        {"1\t\t2\t\t", "1,,2"},             // only trailing delimiters go
        {"42", "42"},                       // no delimiter: unchanged
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        EXPECT_EQ(utx.CLPStringGetList(), c.list) << QString(c.clipboard).toStdString();
    }
    QApplication::clipboard()->clear();
    EXPECT_EQ(utx.CLPStringGetList(), "");
}

} // namespace
