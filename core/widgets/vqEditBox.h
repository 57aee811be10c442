#pragma once
// vqEditBox: the in-place editor of a flex grid cell. The host sets its properties, hands it
// the grid (MSHFlexGrid) and calls EB_TextEdit: the editor reads the grid's current cell, lays
// itself over the cell's merged block inside the grid's container, grows or shrinks the grid
// row as the user types more or fewer lines (up to MaxLines), and when the edit ends writes the
// result into every cell of the block and raises EditComplete.
//
// Two borderless boxes: txtEditBox(0) for several lines (MultiLine), txtEditBox(1) for one;
// exactly one, the active box, is shown. Sizes are twips, colours &HBBGGRR numbers. Text
// comparisons ignore case. Multi-line text is read and written with CR LF line breaks.
//
// Keys: Enter ends a single-line edit (ExitKey CR LF); Escape ends it keeping the text from
// before (EditComplete(true)) and gives the grid the focus; Tab or Shift+Tab ends it with
// ExitKey = a tab character; the focus leaving ends it with ExitKey "". A second end of the
// same edit does nothing.
//
// While the program runs compiled the grid is hooked for the edit (basSystemMessagesWindows.h),
// so its scroll bars do nothing and the wheel goes to the grid's form.
//
// With FormatData a number typed is written formatted: the first "+" goes and the text passes
// through the installed value formatter (the data matrix's display formatting, installed by the
// program's wiring with EB_ValueFormatterSet; without one the text is written as typed).
//
// Errors are reported to the error sink as "vqEditBox: <procedure>".

#include "FlexGridView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QFont;
class QLineEdit;
class QPlainTextEdit;


class vqEditBox : public QWidget {
    Q_OBJECT
public:
    // The display text of a numeric text (no "+" sign left in it).
    using ValueFormatter = std::function<QString(const QString& text)>;
    static void EB_ValueFormatterSet(ValueFormatter formatter);

    static constexpr long kDefaultBackColor = 0x9DF7FB; // light yellow

    explicit vqEditBox(QWidget* parent = nullptr);
    ~vqEditBox() override;

    // Look of both boxes: 0 flat / 1 3-D; &HBBGGRR colours; 0 no border / 1 single; pointer.
    int Appearance() const { return m_appearance; }
    void setAppearance(int value);
    long BackColor() const { return m_backColor; }
    void setBackColor(long value);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int value);
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long value);
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int value);

    int EditCellCol() const { return m_editCellCol; }
    int EditCellRow() const { return m_editCellRow; }
    // How the last edit ended: "" (focus left), a tab character, or CR LF.
    const QString& ExitKey() const { return m_exitKey; }
    bool FormatData() const { return m_formatData; }
    void setFormatData(bool value) { m_formatData = value; }
    // Most lines the row may grow to; 0 or less stores 8.
    int MaxLines() const { return m_maxLines; }
    void setMaxLines(int value);
    vq::FlexGridView* MSHFlexGrid() const { return m_grid; }
    void setMSHFlexGrid(vq::FlexGridView* grid) { m_grid = grid; }
    // True shows txtEditBox(0); False shows txtEditBox(1) and sets MaxLines to 1.
    bool MultiLine() const { return m_multiLine; }
    void setMultiLine(bool value);
    // The host's flag that the cell takes numbers only (kept for the host).
    bool Numeric() const { return m_numeric; }
    void setNumeric(bool value) { m_numeric = value; }
    const QString& OriginalText() const { return m_originalText; }
    // True: the next EB_TextEdit keeps OriginalText (the host reopens after refusing a value).
    bool ReEdit() const { return m_reEdit; }
    void setReEdit(bool value) { m_reEdit = value; }
    void setRowBufferSize(long twips) { m_rowBufferSize = twips; }
    void setRowMinSize(long twips) { m_rowMinSize = twips; }
    // Trim of Text: 0 none, 1 leading, 2 trailing, 3 both (blanks).
    void setTrimString(int value) { m_trimString = value; }
    QString Text() const;
    int TextLines() const { return m_textLines; }

    // Begins an edit of the grid's current cell; false (reported) without a grid.
    bool EB_TextEdit();
    // Ends the edit; bolNoUpdate discards the typed text. False when no edit is open.
    bool EB_TextEditEnd(bool bolNoUpdate = false);

    // Lines the text (the current cell's own text when none is given) takes in the current
    // column in the cell's font (or `font`); 1 for a text without blanks or line breaks,
    // 0 for a hidden column.
    int EB_FGTextLineCount(vq::FlexGridView* grid, const QString* text = nullptr, const QFont* font = nullptr) const;
    // Twips of that many lines of the font (the current cell's font when none is given).
    long EB_FGTextLineHeight(vq::FlexGridView* grid, const QString* text = nullptr, const QFont* font = nullptr) const;
    // First (last with bottom/right) row (column) of the current cell's block: the run of equal
    // texts along a merged column (row); the current row (column) where the grid does not merge.
    static int EB_FGCellRow(const vq::FlexGrid& grid, bool bottom = false, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    static int EB_FGCellCol(const vq::FlexGrid& grid, bool right = false, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    // From (row, col) along its column (or row), the last index before the text changes, walking
    // forward (down/right) or back (up/left) and stopping at the grid's edge.
    static int FGTextRunEnd(const vq::FlexGrid& grid, int row, int col, bool alongRow, bool forward,
                            Qt::CaseSensitivity cs);
    // Height the cells of the row (the current row when -1) need, in twips: the tallest of its
    // cells' texts (at most MaxLines lines; merged columns no taller than the row less
    // RowBufferSize unless skipMergedAdjustment), at least RowMinSize, plus RowBufferSize.
    long EB_FGTextHeightMin(vq::FlexGridView* grid, int row = -1, bool skipMergedCells = false,
                            bool skipMergedAdjustment = false, bool includeCurrent = false);
    // Cut 1, copy 2, paste 3, insert `text` 4, clear 5, select all 6 on the active box.
    bool EB_TextEditAction(int action, const QString& text = QString());

signals:
    void EditComplete(bool bolNoUpdate);
    void SelectionChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Block {
        int top = 0, bottom = 0, left = 0, right = 0;
    };

    QWidget* ActiveBox() const;
    void SetBoxText(const QString& text);
    void ApplyLook();
    void FitBox();
    bool EB_TextResize(bool firstTime);
    bool EB_WriteBack(bool bolNoUpdate);
    void PaintBlock(long backColor, long foreColor);
    int ActiveBoxLineCount() const;
    long BlockHeight() const;
    int CellLineCount(const vq::FlexGrid& grid, int row, int col, const QString* text, const QFont* font) const;
    // Pixels of one line of that font as the edit boxes lay it out.
    int BoxLinePixels(const QFont& font) const;
    // Twips the active box needs besides its lines: its frame and inner margins.
    long BoxChrome() const;
    void KeyDown(QKeyEvent& event, bool& handled);

    QPlainTextEdit* m_txtMulti; // txtEditBox(0)
    QLineEdit* m_txtSingle;     // txtEditBox(1)
    QPlainTextEdit* m_txtLines; // hidden: counts the lines a cell text wraps to
    QPointer<vq::FlexGridView> m_grid;

    int m_appearance = 0;
    long m_backColor = kDefaultBackColor;
    int m_borderStyle = 1;
    long m_foreColor = 0;
    int m_mousePointer = 0;
    int m_maxLines = 8;
    bool m_multiLine = false;
    bool m_formatData = false;
    bool m_numeric = false;
    bool m_reEdit = false;
    long m_rowBufferSize = 100;
    long m_rowMinSize = 400;
    int m_trimString = 0;

    QString m_exitKey;
    QString m_originalText;
    int m_editCellRow = 0;
    int m_editCellCol = 0;
    int m_resizeRow = 0;
    Block m_block;
    int m_textLines = 0;
    long m_availableHeight = 0;
    long m_minRowHeight = 0;
    QString m_editFontName;
    long m_cellLineHeight = 0;
    long m_boxChrome = 0;
    long m_gridLineHeight = 0;
    long m_savedBackColor = -1; // the edit cell's own colours (-1: the grid's)
    long m_savedForeColor = -1;
    int m_leftPx = 0;
    int m_widthPx = 0;
    bool m_ending = false;
};
