#include "vqEditBox.h"

#include "FlexGridView.h"
#include "ProgramState.h"
#include "ControlProperties.h"
#include "RuntimeError.h"
#include "Units.h"
#include "Variant.h"
#include "basSystemMessagesWindows.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "clsMouseStyle.h"
#include "clsUtilixTypes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* procedure)
{
    return QStringLiteral("vqEditBox: ") + QLatin1String(procedure);
}

vqEditBox::ValueFormatter& valueFormatter()
{
    static vqEditBox::ValueFormatter formatter;
    return formatter;
}

int pxX(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsX(twips))); }
int pxY(double twips) { return static_cast<int>(std::lround(vq::TwipsToPixelsY(twips))); }
long twX(double pixels) { return std::lround(vq::PixelsToTwipsX(pixels)); }
long twY(double pixels) { return std::lround(vq::PixelsToTwipsY(pixels)); }

bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

// LTrim / RTrim / Trim by the TrimString code (blanks only).
QString trimmed(const QString& text, int how)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    if (how == 1 || how == 3)
        while (first < last && text[first] == QLatin1Char(' '))
            ++first;
    if (how == 2 || how == 3)
        while (last > first && text[last - 1] == QLatin1Char(' '))
            --last;
    return text.mid(first, last - first);
}

QFont cellFont(const vq::FlexGrid& g, int row, int col)
{
    const vq::FlexCellStyle s = g.CellStyleAt(row, col);
    QFont f(s.fontName);
    f.setPointSizeF(s.fontSize > 0 ? s.fontSize : 8.25);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    f.setUnderline(s.underline);
    f.setStrikeOut(s.strikeThrough);
    return f;
}

// Client position (twips) of a column's left / a row's top edge, scrolling applied.
long clientX(const vq::FlexGrid& g, int col)
{
    if (col < g.FixedCols())
        return static_cast<long>(g.ColOffset(col));
    return static_cast<long>(g.FixedWidth() + g.ColOffset(col) - g.ColOffset(g.LeftCol()));
}

long clientY(const vq::FlexGrid& g, int row)
{
    if (row < g.FixedRows())
        return static_cast<long>(g.RowOffset(row));
    return static_cast<long>(g.FixedHeight() + g.RowOffset(row) - g.RowOffset(g.TopRow()));
}

// Puts the grid's current cell, selection and redraw back however the work in between ended.
class GridStateGuard {
public:
    GridStateGuard(vq::FlexGrid& g, bool redrawOff)
        : m_g(g), m_row(g.Row()), m_col(g.Col()), m_rowSel(g.RowSel()), m_colSel(g.ColSel()), m_redraw(g.Redraw())
    {
        if (redrawOff)
            g.setRedraw(false);
    }
    ~GridStateGuard()
    {
        try {
            m_g.setRow(m_row);
            m_g.setCol(m_col);
            m_g.setRowSel(m_rowSel);
            m_g.setColSel(m_colSel);
        } catch (...) {
        }
        try {
            m_g.setRedraw(m_redraw);
        } catch (...) {
        }
    }
    GridStateGuard(const GridStateGuard&) = delete;
    GridStateGuard& operator=(const GridStateGuard&) = delete;

private:
    vq::FlexGrid& m_g;
    int m_row, m_col, m_rowSel, m_colSel;
    bool m_redraw;
};

void setBoxColours(QWidget* box, const QColor& back, const QColor& fore)
{
    QPalette pal = box->palette();
    if (back.isValid())
        pal.setColor(QPalette::Base, back);
    if (fore.isValid())
        pal.setColor(QPalette::Text, fore);
    box->setPalette(pal);
}

} // namespace

void vqEditBox::EB_ValueFormatterSet(ValueFormatter formatter)
{
    valueFormatter() = std::move(formatter);
}

vqEditBox::vqEditBox(QWidget* parent)
    : QWidget(parent), m_txtMulti(new QPlainTextEdit(this)), m_txtSingle(new QLineEdit(this)),
      m_txtLines(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("vqEditBox"));
    m_txtMulti->setObjectName(QStringLiteral("txtEditBox(0)"));
    m_txtSingle->setObjectName(QStringLiteral("txtEditBox(1)"));
    m_txtLines->setObjectName(QStringLiteral("txtLines"));
    for (QPlainTextEdit* box : {m_txtMulti, m_txtLines}) {
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        box->setFrameStyle(QFrame::NoFrame);
        box->document()->setDocumentMargin(0);
    }
    m_txtMulti->setTabChangesFocus(true);
    m_txtLines->hide();
    m_txtSingle->setTextMargins(0, 0, 0, 0);
    for (QObject* o : {static_cast<QObject*>(m_txtMulti), static_cast<QObject*>(m_txtMulti->viewport()),
                       static_cast<QObject*>(m_txtSingle)})
        o->installEventFilter(this);
    connect(m_txtMulti, &QPlainTextEdit::textChanged, this, [this] {
        if (m_multiLine && !isHidden())
            EB_TextResize(false);
    });
    setAutoFillBackground(true);
    m_txtMulti->hide();
    ApplyLook();
    hide();
}

vqEditBox::~vqEditBox() = default;

// ---- properties ---------------------------------------------------------------------------------

QWidget* vqEditBox::ActiveBox() const
{
    return m_multiLine ? static_cast<QWidget*>(m_txtMulti) : static_cast<QWidget*>(m_txtSingle);
}

void vqEditBox::ApplyLook()
{
    const QColor back = vq::ColorFromLong(m_backColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    const QColor fore = vq::ColorFromLong(m_foreColor);
    setBoxColours(m_txtMulti, back, fore);
    setBoxColours(m_txtSingle, back, fore);
    const bool border = m_borderStyle != 0;
    m_txtSingle->setFrame(border);
    if (!border)
        m_txtMulti->setFrameStyle(QFrame::NoFrame);
    else
        m_txtMulti->setFrameStyle(m_appearance == 0 ? (QFrame::Box | QFrame::Plain) : (QFrame::StyledPanel | QFrame::Sunken));
}

void vqEditBox::setAppearance(int value)
{
    vq::TrapOk(label("Appearance"), [&] {
        ControlFlagCheck(value);
        m_appearance = value;
        ApplyLook();
    });
}

void vqEditBox::setBackColor(long value)
{
    vq::TrapOk(label("BackColor"), [&] {
        ControlColourCheck(value);
        m_backColor = value;
        ApplyLook();
    });
}

void vqEditBox::setBorderStyle(int value)
{
    vq::TrapOk(label("BorderStyle"), [&] {
        ControlFlagCheck(value);
        m_borderStyle = value;
        ApplyLook();
    });
}

void vqEditBox::setForeColor(long value)
{
    vq::TrapOk(label("ForeColor"), [&] {
        ControlColourCheck(value);
        m_foreColor = value;
        ApplyLook();
    });
}

void vqEditBox::setMousePointer(int value)
{
    vq::TrapOk(label("MousePointer"), [&] {
        m_mousePointer = value;
        for (QWidget* box : {static_cast<QWidget*>(m_txtMulti->viewport()), static_cast<QWidget*>(m_txtSingle)}) {
            if (value == vbDefault)
                box->unsetCursor();
            else
                box->setCursor(clsMouseStyle::CursorShape(value));
        }
    });
}

void vqEditBox::setMaxLines(int value)
{
    m_maxLines = value <= 0 ? 8 : value;
}

void vqEditBox::setMultiLine(bool value)
{
    vq::TrapOk(label("MultiLine"), [&] {
        m_multiLine = value;
        m_txtMulti->setVisible(value);
        m_txtSingle->setVisible(!value);
        if (!value)
            m_maxLines = 1;
        FitBox();
    });
}

QString vqEditBox::Text() const
{
    return vq::Trap(label("Text"), QString(), [&] {
        QString text = m_multiLine ? m_txtMulti->toPlainText() : m_txtSingle->text();
        if (m_multiLine)
            text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return trimmed(text, m_trimString);
    });
}

void vqEditBox::SetBoxText(const QString& text)
{
    if (m_multiLine) {
        QString plain = text;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_txtMulti->setPlainText(plain);
    } else {
        m_txtSingle->setText(text);
    }
}

// ---- measuring --------------------------------------------------------------------------------

int vqEditBox::CellLineCount(const vq::FlexGrid& g, int row, int col, const QString* text, const QFont* font) const
{
    const int width = g.ColWidth(col);
    if (width == 0)
        return 0;
    const QString s = text ? *text : g.TextMatrix(row, col);
    // Without a blank or a line break the grid shows the text on one line.
    if (!s.contains(QLatin1Char(' ')) && !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')))
        return 1;
    // Measured in the hidden box, sized as the cell's text area.
    m_txtLines->setFont(font ? *font : cellFont(g, row, col));
    const int height = g.RowHeight(row);
    m_txtLines->resize(std::max(pxX(width - 85), 1), std::max(pxY(height > 40 ? height - 40 : height), 1));
    QString plain = s;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_txtLines->setPlainText(plain);
    return Utilix().TextBoxLineCount(m_txtLines);
}

int vqEditBox::BoxLinePixels(const QFont& font) const
{
    // Laid out in the measuring box, which lays out lines as the edit box does: a line may be
    // taller than the font's own height.
    m_txtLines->setFont(font);
    m_txtLines->setPlainText(QStringLiteral("A"));
    QTextDocument* document = m_txtLines->document();
    const QRectF line = document->documentLayout()->blockBoundingRect(document->firstBlock());
    return std::max(static_cast<int>(std::ceil(line.height() - 2 * document->documentMargin())),
                    QFontMetrics(font).height());
}

long vqEditBox::BoxChrome() const
{
    // A multi-line box counts its last line as shown only with one pixel to spare below it.
    if (m_multiLine)
        return twY(2 * m_txtMulti->frameWidth() + 2 * m_txtMulti->document()->documentMargin() + 1);
    return twY(std::max(0, m_txtSingle->sizeHint().height() - m_txtSingle->fontMetrics().height()));
}

int vqEditBox::EB_FGTextLineCount(vq::FlexGridView* grid, const QString* text, const QFont* font) const
{
    return vq::Trap(label("EB_FGTextLineCount"), 0, [&] {
        if (!grid)
            vq::Raise(vq::errObjectNotSet);
        const vq::FlexGrid& g = grid->Grid();
        return CellLineCount(g, g.Row(), g.Col(), text, font);
    });
}

long vqEditBox::EB_FGTextLineHeight(vq::FlexGridView* grid, const QString* text, const QFont* font) const
{
    return vq::Trap(label("EB_FGTextLineHeight"), 0L, [&] {
        if (!grid)
            vq::Raise(vq::errObjectNotSet);
        const vq::FlexGrid& g = grid->Grid();
        const QFont f = font ? *font : cellFont(g, g.Row(), g.Col());
        const int lines = std::max(CellLineCount(g, g.Row(), g.Col(), text, &f), 1);
        return twY(lines * BoxLinePixels(f));
    });
}

int vqEditBox::FGTextRunEnd(const vq::FlexGrid& g, int row, int col, bool alongRow, bool forward, Qt::CaseSensitivity cs)
{
    const QString text = g.TextMatrix(row, col);
    const int step = forward ? 1 : -1;
    const int last = alongRow ? g.Cols() - 1 : g.Rows() - 1;
    int at = alongRow ? col : row;
    while (true) {
        const int next = at + step;
        if (next < 0 || next > last)
            break;
        const QString other = alongRow ? g.TextMatrix(row, next) : g.TextMatrix(next, col);
        if (other.compare(text, cs) != 0)
            break;
        at = next;
    }
    return at;
}

int vqEditBox::EB_FGCellRow(const vq::FlexGrid& g, bool bottom, Qt::CaseSensitivity cs)
{
    return vq::Trap(label("EB_FGCellRow"), 0, [&] {
        if (!g.MergeCol(g.Col()))
            return g.Row();
        return FGTextRunEnd(g, g.Row(), g.Col(), false, bottom, cs);
    });
}

int vqEditBox::EB_FGCellCol(const vq::FlexGrid& g, bool right, Qt::CaseSensitivity cs)
{
    return vq::Trap(label("EB_FGCellCol"), 0, [&] {
        if (!g.MergeRow(g.Row()))
            return g.Col();
        return FGTextRunEnd(g, g.Row(), g.Col(), true, right, cs);
    });
}

long vqEditBox::EB_FGTextHeightMin(vq::FlexGridView* grid, int row, bool skipMergedCells, bool skipMergedAdjustment,
                                   bool includeCurrent)
{
    return vq::Trap(label("EB_FGTextHeightMin"), 0L, [&] {
        if (!grid)
            vq::Raise(vq::errObjectNotSet);
        const vq::FlexGrid& g = grid->Grid();
        const int r = row < 0 ? g.Row() : row;
        long largest = 0;
        for (int c = 0; c < g.Cols(); ++c) {
            if ((c == g.Col() && !includeCurrent) || (skipMergedCells && g.MergeCol(c)) || g.ColWidth(c) < 1)
                continue;
            const int lines = std::min(CellLineCount(g, r, c, nullptr, nullptr), m_maxLines);
            const bool editFont = g.CellStyleAt(r, c).fontName.compare(m_editFontName, Qt::CaseInsensitive) == 0;
            long height = lines * (editFont ? m_cellLineHeight : m_gridLineHeight);
            if (g.MergeCol(c) && !skipMergedAdjustment)
                height = std::min(height, g.RowHeight(r) - m_rowBufferSize);
            largest = std::max(largest, height);
        }
        return std::max(largest, m_rowMinSize) + m_rowBufferSize;
    });
}

int vqEditBox::ActiveBoxLineCount() const
{
    return Utilix().TextBoxLineCount(ActiveBox());
}

long vqEditBox::BlockHeight() const
{
    const vq::FlexGrid& g = m_grid->Grid();
    if (m_block.top == m_block.bottom)
        return g.RowHeight(m_block.top);
    return static_cast<long>(g.RowOffset(m_block.bottom + 1) - g.RowOffset(m_block.top));
}

// ---- the edit -----------------------------------------------------------------------------------

bool vqEditBox::EB_TextEdit()
{
    return vq::Trap(label("EB_TextEdit"), false, [&] {
        if (!m_grid)
            vq::Raise(vq::errObjectNotSet);
        vq::FlexGridView* grid = m_grid;
        vq::FlexGrid& g = grid->Grid();
        m_exitKey.clear();
        if (gProgramState().Compiled)
            SMWindowHook(grid, grid->window());

        const QFont font = cellFont(g, g.Row(), g.Col());
        m_editFontName = g.CellFontName();
        const QString a = QStringLiteral("A");
        m_cellLineHeight = EB_FGTextLineHeight(grid, &a, &font);
        QFont gridFont(g.FontName());
        gridFont.setPointSizeF(g.FontSize() > 0 ? g.FontSize() : 8.25);
        gridFont.setBold(g.FontBold());
        m_gridLineHeight = EB_FGTextLineHeight(grid, &a, &gridFont);
        m_editCellCol = g.Col();
        m_editCellRow = g.Row();

        QWidget* box = ActiveBox();
        box->setFont(font);
        m_boxChrome = BoxChrome();
        setBoxColours(box, QColor(), vq::ColorFromLong(g.CellForeColor()));
        // Where the grid shows the text: a number of the general alignment stands on the right.
        const Qt::Alignment places[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        const Qt::Alignment horizontal =
            places[vq::FlexGridView::HorizontalPlace(g.CellAlignment(), g.TextMatrix(g.Row(), g.Col()))];
        m_txtSingle->setAlignment(horizontal | Qt::AlignVCenter);
        QTextOption option = m_txtMulti->document()->defaultTextOption();
        option.setAlignment(horizontal);
        m_txtMulti->document()->setDefaultTextOption(option);

        QString text = g.TextMatrix(g.Row(), g.Col());
        if (isBlank(text))
            text.clear();
        SetBoxText(text);
        if (!m_reEdit)
            m_originalText = text;

        m_resizeRow = g.Row();
        m_block = Block{EB_FGCellRow(g, false), EB_FGCellRow(g, true), EB_FGCellCol(g, false), EB_FGCellCol(g, true)};
        m_textLines = EB_FGTextLineCount(grid);

        const vq::FlexCellFormat& own = g.CellFormatAt(g.Row(), g.Col());
        m_savedBackColor = own.backColor;
        m_savedForeColor = own.foreColor;
        PaintBlock(m_backColor, m_backColor); // the cell text disappears under the editor
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        m_availableHeight = BlockHeight();
        m_minRowHeight = std::min(EB_FGTextHeightMin(grid, -1, false, false, false), m_availableHeight);

        // Over the cell, inside the grid's container.
        QWidget* container = grid->parentWidget() ? grid->parentWidget() : grid;
        if (parentWidget() != container)
            setParent(container);
        const QPoint origin = (container == grid ? QPoint(0, 0) : grid->pos()) + grid->viewport()->pos();
        const long cellLeft = clientX(g, m_block.left);
        const long cellWidth = static_cast<long>(g.ColOffset(m_block.right + 1) - g.ColOffset(m_block.left));
        long width = cellWidth - 65;
        if (g.MergeRow(m_editCellRow) && m_block.left != m_block.right) {
            width = twX(grid->width()) - (cellLeft + 500);
            if (cellWidth < width)
                width = cellWidth - 25;
        }
        m_leftPx = origin.x() + pxX(cellLeft + 30);
        m_widthPx = std::max(pxX(width), 1);
        setGeometry(m_leftPx, origin.y() + pxY(clientY(g, m_block.top)), m_widthPx, std::max(height(), 1));
        FitBox();

        if (m_multiLine)
            m_txtMulti->selectAll();
        else
            m_txtSingle->selectAll();
        EB_TextResize(true);
        show();
        raise();
        box->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

bool vqEditBox::EB_TextResize(bool firstTime)
{
    return vq::Trap(label("EB_TextResize"), false, [&] {
        if (!m_grid)
            return false;
        vq::FlexGridView* grid = m_grid;
        vq::FlexGrid& g = grid->Grid();
        int n = ActiveBoxLineCount();
        const int previous = firstTime ? 0 : m_textLines;
        if (n == previous)
            return true;
        const bool over = n > m_maxLines;
        // The box's frame and margins come on top of its lines, or the last line is cut; a
        // single line takes what the cell has and leaves the row as it is.
        const long chrome = m_multiLine ? m_boxChrome : 0;
        const long oldH = m_textLines * m_cellLineHeight + chrome + m_rowBufferSize;
        const long newH = n * m_cellLineHeight + chrome + m_rowBufferSize;
        const long cellHeight = m_availableHeight; // the cell is its whole merged block
        if (newH < oldH && !over) {
            long h = newH <= m_minRowHeight ? m_minRowHeight : newH;
            if (newH > m_minRowHeight && newH < m_rowMinSize)
                h = m_rowMinSize + m_rowBufferSize;
            g.setRowHeight(m_resizeRow, static_cast<int>(std::max(h, m_rowMinSize)));
        } else if (newH >= m_availableHeight) {
            long h;
            if (over) {
                const long cap = m_rowBufferSize + m_maxLines * m_cellLineHeight + chrome;
                h = g.MergeCol(m_editCellCol) ? std::min(cap, newH) + g.RowHeight(m_resizeRow) - cellHeight : cap;
            } else {
                h = std::max(newH, m_rowMinSize);
            }
            if (h >= m_rowMinSize && h != 0)
                g.setRowHeight(m_resizeRow, static_cast<int>(h));
        }
        if (over)
            n = m_maxLines;

        m_availableHeight = BlockHeight();
        const long cellTop = clientY(g, m_block.top);
        const long clientHeight = Utilix().ObjGetWorkArea(grid).Bottom;
        const long space = cellTop + m_availableHeight > clientHeight ? clientHeight - cellTop : m_availableHeight;
        const long h = std::max(std::min(space, n * m_cellLineHeight + m_boxChrome), 1L);
        const QPoint origin = (parentWidget() == grid ? QPoint(0, 0) : grid->pos()) + grid->viewport()->pos();
        setGeometry(m_leftPx, origin.y() + pxY(cellTop + (space - h) / 2), m_widthPx, std::max(pxY(h), 1));
        FitBox();
        m_textLines = n;
        return true;
    });
}

bool vqEditBox::EB_TextEditEnd(bool bolNoUpdate)
{
    return vq::Trap(label("EB_TextEditEnd"), false, [&] {
        if (isHidden() || m_ending)
            return false;
        m_ending = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_ending};
        if (m_grid) {
            if (gProgramState().Compiled)
                SMWindowUnhook(m_grid.data());
            if (bolNoUpdate)
                SetBoxText(m_originalText);
            EB_WriteBack(bolNoUpdate);
            PaintBlock(m_savedBackColor, m_savedForeColor);
        }
        hide();
        emit EditComplete(bolNoUpdate);
        return true;
    });
}

void vqEditBox::PaintBlock(long backColor, long foreColor)
{
    vq::FlexGrid& g = m_grid->Grid();
    GridStateGuard guard(g, true);
    for (int r = m_block.top; r <= m_block.bottom; ++r)
        for (int c = m_block.left; c <= m_block.right; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setCellBackColor(backColor);
            g.setCellForeColor(foreColor);
        }
}

bool vqEditBox::EB_WriteBack(bool bolNoUpdate)
{
    return vq::Trap(label("EB_WriteBack"), false, [&] {
        vq::FlexGrid& g = m_grid->Grid();
        GridStateGuard guard(g, true);
        QString text;
        if (bolNoUpdate) {
            text = m_originalText;
        } else {
            text = Text();
            if ((g.MergeCol(m_editCellCol) || g.MergeRow(m_editCellRow)) && isBlank(text)) {
                text += QStringLiteral("  "); // a blank cell of a merged run stays apart from its neighbours
            } else if (m_formatData && vq::Variant(text).IsNumeric()) {
                const qsizetype plus = text.indexOf(QLatin1Char('+'));
                if (plus >= 0)
                    text.remove(plus, 1);
                if (const ValueFormatter& format = valueFormatter())
                    text = format(text);
            }
        }
        for (int r = m_block.top; r <= m_block.bottom; ++r)
            for (int c = m_block.left; c <= m_block.right; ++c)
                g.setTextMatrix(r, c, text);
        return true;
    });
}

bool vqEditBox::EB_TextEditAction(int action, const QString& text)
{
    return vq::Trap(label("EB_TextEditAction"), false, [&] {
        return Utilix().TextBoxAction(ActiveBox(), static_cast<enTextActionValue>(action), text);
    });
}

// ---- layout and keys ----------------------------------------------------------------------------

void vqEditBox::FitBox()
{
    if (QWidget* box = ActiveBox())
        box->setGeometry(rect());
}

void vqEditBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitBox();
}

void vqEditBox::KeyDown(QKeyEvent& event, bool& handled)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_multiLine)
            return; // a new line is typed
        m_exitKey = QStringLiteral("\r\n");
        handled = true;
        EB_TextEditEnd(false);
        return;
    case Qt::Key_Escape: {
        handled = true;
        QPointer<vq::FlexGridView> grid = m_grid;
        EB_TextEditEnd(true);
        if (grid)
            grid->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Leaving by Tab: the host moves on to the next cell.
        m_exitKey = QStringLiteral("\t");
        handled = true;
        EB_TextEditEnd(false);
        return;
    default:
        return;
    }
}

bool vqEditBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_txtMulti && watched != m_txtSingle && watched != m_txtMulti->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        bool handled = false;
        KeyDown(static_cast<QKeyEvent&>(*event), handled);
        return handled;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        emit SelectionChange();
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu or another program taking the focus for a while does not end the edit.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && watched == ActiveBox())
            EB_TextEditEnd(false);
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
