// clsUtilix: text boxes (QLineEdit, QPlainTextEdit, QTextEdit) and the clipboard list.
//
// Lines are the lines the box shows: a multi-line box that wraps counts each wrapped line, as
// the Windows edit control does. They are laid out here with the box's font, wrap mode and
// text width, so a hidden box (the cell editor measures cell texts in one) counts the same.

#include "clsUtilix.h"

#include "clsUtilixMember.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <type_traits>
#include <vector>

namespace {

const QString kTextBoxLabel = QStringLiteral("basControlSet: ");

struct ShownLine {
    int start;  // document position (= index into the plain text)
    int length; // without the line break
};

// The width lines wrap at in a box that wraps at its own width.
qreal wrapWidth(const QAbstractScrollArea* box, const QTextDocument* doc, int cursorWidth)
{
    int viewport = box->viewport()->width();
    if (!box->isVisible()) {
        // A hidden box has not laid out its viewport: take the inside of its frame.
        viewport = box->contentsRect().width();
        if (box->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
            viewport -= box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box);
    }
    return std::max<qreal>(1, viewport - 2 * doc->documentMargin() - cursorWidth);
}

std::vector<ShownLine> layoutLines(const QTextDocument* doc, qreal width, QTextOption::WrapMode wrap)
{
    std::vector<ShownLine> lines;
    QTextOption option;
    option.setWrapMode(width > 0 ? wrap : QTextOption::NoWrap);
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout layout(text, doc->defaultFont());
        layout.setTextOption(option);
        layout.beginLayout();
        const std::size_t before = lines.size();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width > 0 ? width : 1e9);
            lines.push_back({block.position() + line.textStart(), line.textLength()});
        }
        layout.endLayout();
        if (lines.size() == before)
            lines.push_back({block.position(), 0});
    }
    return lines;
}

std::vector<ShownLine> shownLines(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return {{0, static_cast<int>(line->text().size())}};
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box)) {
        const bool wraps = plain->lineWrapMode() == QPlainTextEdit::WidgetWidth;
        return layoutLines(plain->document(), wraps ? wrapWidth(plain, plain->document(), plain->cursorWidth()) : 0,
                           plain->wordWrapMode());
    }
    if (const auto* rich = qobject_cast<const QTextEdit*>(box)) {
        qreal width = 0;
        switch (rich->lineWrapMode()) {
        case QTextEdit::NoWrap: break;
        case QTextEdit::WidgetWidth: width = wrapWidth(rich, rich->document(), rich->cursorWidth()); break;
        case QTextEdit::FixedPixelWidth: width = rich->lineWrapColumnOrWidth(); break;
        case QTextEdit::FixedColumnWidth:
            width = rich->lineWrapColumnOrWidth() * QFontMetricsF(rich->document()->defaultFont()).averageCharWidth();
            break;
        }
        return layoutLines(rich->document(), width, rich->wordWrapMode());
    }
    vq::Raise(438);
}

// Calls `edit` with the box as the QPlainTextEdit or QTextEdit it is (their text-cursor
// interfaces are the same); anything else does not support the call (438).
template <typename Box, typename Edit>
decltype(auto) onTextEdit(Box* box, Edit&& edit)
{
    using Plain = std::conditional_t<std::is_const_v<Box>, const QPlainTextEdit, QPlainTextEdit>;
    using Rich = std::conditional_t<std::is_const_v<Box>, const QTextEdit, QTextEdit>;
    if (auto* plain = qobject_cast<Plain*>(box))
        return edit(plain);
    if (auto* rich = qobject_cast<Rich*>(box))
        return edit(rich);
    vq::Raise(438);
}

QString plainText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    return onTextEdit(box, [](const auto* edit) { return edit->toPlainText(); });
}

int selectionEnd(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->hasSelectedText() ? line->selectionEnd() : line->cursorPosition();
    return onTextEdit(box, [](const auto* edit) { return edit->textCursor().selectionEnd(); });
}

QString selectedText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->selectedText();
    return onTextEdit(box, [](const auto* edit) { return edit->textCursor().selectedText(); })
        .replace(QChar::ParagraphSeparator, u'\n');
}

// The selection replaced by the text (deleted for an empty text).
void replaceSelection(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->insert(text);
        return;
    }
    onTextEdit(box, [&](auto* edit) {
        QTextCursor cursor = edit->textCursor();
        cursor.insertText(text);
        edit->setTextCursor(cursor);
    });
}

void selectAll(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else
        onTextEdit(box, [](auto* edit) { edit->selectAll(); });
}

QClipboard& clipboard()
{
    QClipboard* board = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    if (!board)
        vq::Raise(vq::errDeviceUnavailable);
    return *board;
}

void setClipboardText(const QString& text)
{
    QClipboard& board = clipboard();
    board.clear();
    board.setText(text);
}

} // namespace

bool clsUtilix::TextBoxTextSelect(QWidget* txtTextBox)
{
    return Member("TextBoxTextSelect", false, [&] {
        utx::Required(txtTextBox);
        selectAll(txtTextBox);
        return true;
    });
}

bool clsUtilix::TextBoxAction(QWidget* txtTextBox, enTextActionValue enTextAction, const QString& strText)
{
    return Member("TextBoxAction", false, [&] {
        utx::Required(txtTextBox);
        switch (enTextAction) {
        case TA_Cut:
            setClipboardText(selectedText(txtTextBox));
            replaceSelection(txtTextBox, QString());
            break;
        case TA_Copy: setClipboardText(selectedText(txtTextBox)); break;
        case TA_Paste: replaceSelection(txtTextBox, clipboard().text()); break;
        case TA_Insert: replaceSelection(txtTextBox, strText); break;
        case TA_Clear: replaceSelection(txtTextBox, QString()); break;
        case TA_SelectAll: selectAll(txtTextBox); break;
        default: vq::Raise(0, QStringLiteral("Unknown text action %1").arg(static_cast<int>(enTextAction)));
        }
        return true;
    });
}

std::int32_t clsUtilix::TextBoxLineCount(const QWidget* lngHandle)
{
    return MemberLabelled(kTextBoxLabel + QStringLiteral("TextBoxLineCount"), std::int32_t(0), [&] {
        utx::Required(lngHandle);
        return static_cast<std::int32_t>(shownLines(lngHandle).size());
    });
}

QString clsUtilix::TextBoxLine(const QWidget* lngHandle, std::int32_t lngLine)
{
    return MemberLabelled(kTextBoxLabel + QStringLiteral("TextBoxLine"), QString(), [&] {
        utx::Required(lngHandle);
        const std::vector<ShownLine> lines = shownLines(lngHandle);
        if (lngLine < 1 || static_cast<std::size_t>(lngLine) > lines.size())
            return QString();
        const ShownLine& line = lines[static_cast<std::size_t>(lngLine - 1)];
        return plainText(lngHandle).mid(line.start, line.length);
    });
}

std::int32_t clsUtilix::TextBoxCurrentLine(const QWidget* lngHandle)
{
    return MemberLabelled(kTextBoxLabel + QStringLiteral("TextBoxCurrentLine"), std::int32_t(0), [&] {
        utx::Required(lngHandle);
        const std::vector<ShownLine> lines = shownLines(lngHandle);
        const int pos = selectionEnd(lngHandle);
        // The last line starting at or before the position: a position where a line wraps
        // belongs to the line that begins there.
        std::int32_t current = 1;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].start <= pos)
                current = static_cast<std::int32_t>(i + 1);
        return current;
    });
}

bool clsUtilix::TextBoxScrollEnd(QWidget* lngHandle)
{
    return MemberLabelled(kTextBoxLabel + QStringLiteral("TextBoxScrollEnd"), false, [&] {
        utx::Required(lngHandle);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(lngHandle)) {
            QScrollBar* bar = area->verticalScrollBar();
            bar->setValue(bar->maximum());
        } else if (!qobject_cast<QLineEdit*>(lngHandle)) {
            vq::Raise(438);
        }
        return true;
    });
}

QString clsUtilix::CLPStringGetList()
{
    return Member("CLPStringGetList", QString(), [&] {
        QString text = clipboard().text();
        if (text.isEmpty())
            return QString();
        // Line breaks of any system count as CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        static const QString candidates[] = {QStringLiteral("\t"), QStringLiteral("\r\n"), QStringLiteral(","),
                                             QStringLiteral(" ")};
        QString delimiter;
        for (const QString& candidate : candidates) {
            if (!text.contains(candidate))
                continue;
            if (delimiter.isEmpty())
                delimiter = candidate;
            else
                text.replace(candidate, delimiter);
        }
        if (delimiter.isEmpty())
            return text;
        // Only what ends the last value goes: trailing delimiters and line breaks.
        while (text.endsWith(delimiter) || text.endsWith(u'\r') || text.endsWith(u'\n'))
            text.chop(text.endsWith(delimiter) ? delimiter.size() : 1);
        return text.split(delimiter).join(u',');
    });
}
