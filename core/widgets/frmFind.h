#pragma once
// frmFind ("Find"): finds text in the cells of one flex grid. The main window sets msfGrid to
// the grid of its current tab and shows the dialog without blocking, owned by the main window.
// One dialog serves the whole run (Default()): its search history (10 texts, most recent
// first), options (direction "Down"/"Up", "Find Whole Word Only", "Match Case") and place stay
// from one showing to the next.
//
// Find Next searches the grid's scrolling part from the cell after the current one, along the
// row and then row by row (Down: left to right, downwards; Up: right to left, upwards),
// skipping hidden rows and columns, without wrapping. A hit becomes the current cell, scrolled
// to the top left; a merged block counts as found as a whole, so the next Find Next moves past
// it. No hit: the program's message box "Find" says "Cannot find "<text>"".
//
// Errors are reported to the error sink as "frmFind: <procedure>".

#include <QDialog>
#include "FlexGridView.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;


class frmFind : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHistorySize = 10;

    explicit frmFind(QWidget* owner = nullptr);
    ~frmFind() override;

    // The program's one find dialog, made on first use with that owner.
    static frmFind& Default(QWidget* owner = nullptr);

    void setMsfGrid(vq::FlexGridView* grid) { m_grid = grid; }
    vq::FlexGridView* msfGrid() const { return m_grid; }

    // First (last with bottom) row of the run of equal texts around the cell in its column
    // (-1: the current row / column).
    static int FD_FGMergedItemRow(const vq::FlexGrid& grid, bool bottom = false, int row = -1, int col = -1);
    // The cell editor's merged-block walk from the current cell, comparing with regard to case.
    static int FD_FGCellRow(const vq::FlexGrid& grid, bool bottom = false);
    // Whether a cell's text matches: its first occurrence of the text, with "Find Whole Word
    // Only" bounded by no ASCII letter or digit on either side and, for a numeric text, not
    // followed (or, at the end, preceded) by ".".
    static bool FD_TextMatches(const QString& cellText, const QString& search, bool wholeWord, bool matchCase);

    // Find Next with the combo's text; false on no hit (or no grid).
    bool FD_FindNext();
    bool FD_FormActivate();
    bool FD_FormUnload();

    const QStringList& History() const { return m_history; }

    void reject() override; // Cancel, Escape and the close box

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HistoryAdd(const QString& text);
    void HistoryFill();
    // The search walks every cell, so the key is a number, not a text.
    static quint64 FoundKey(int row, int col)
    {
        return (static_cast<quint64>(static_cast<quint32>(col)) << 32) | static_cast<quint32>(row);
    }
    void FoundAdd(int row, int col) { m_found.insert(FoundKey(row, col)); }
    bool IsFound(int row, int col) const { return m_found.contains(FoundKey(row, col)); }
    bool SearchFrom(vq::FlexGrid& g, const QString& text, int& hitRow, int& hitCol) const;

    QComboBox* m_cboFind;
    std::array<QRadioButton*, 2> m_optDirection{};
    std::array<QCheckBox*, 2> m_chkOption{}; // whole word, match case
    std::array<QPushButton*, 2> m_cmdAction{}; // Find Next, Cancel

    QPointer<vq::FlexGridView> m_grid;
    QStringList m_history;
    int m_direction = 0; // 0 Down, 1 Up
    bool m_wholeWord = false;
    bool m_matchCase = false;
    long m_left = 0; // twips; 0 until first closed
    long m_top = 0;
    QSet<quint64> m_found; // the cells reported in this search run
    QString m_lastText;
    int m_lastRow = -1;
    int m_lastCol = -1;
};
