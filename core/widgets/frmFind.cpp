/*
 * Runs a modeless Find dialog that searches a grid from its current cell, down or up, without
 * wrapping round. Each Find Next stores the text in the history, lets SearchFrom pick the next
 * matching cell, makes that cell current and records it in m_found. That list keeps cells already
 * hit, and the rest of their merged block, from being hit again; it is emptied when the text,
 * direction or current cell changes and when the dialog closes. The settings and the position live
 * in members, so they survive hiding and are put back by FD_FormActivate.
 */
#include "frmFind.h"

#include "FlexGridView.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "vqEditBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString label(const char* procedure)
{
    return QStringLiteral("frmFind: ") + QLatin1String(procedure);
}

// Decides where words end. Only ASCII letters and digits belong to a word, so "x" stands as a
// whole word in "x_1" but not in "x1".
bool isAsciiAlnum(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

} // namespace

frmFind::frmFind(QWidget* owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    m_cboFind = new QComboBox(this);
    m_cboFind->setObjectName(QStringLiteral("cboFind"));
    m_cboFind->setEditable(true);
    // HistoryAdd and HistoryFill keep the list, so the box must not add entries of its own on
    // Enter.
    m_cboFind->setInsertPolicy(QComboBox::NoInsert);
    m_cboFind->setMinimumContentsLength(24);
    m_cboFind->lineEdit()->installEventFilter(this);

    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    direction->setObjectName(QStringLiteral("fraDirection"));
    auto* directionLayout = new QHBoxLayout(direction);
    const char* directions[] = {"Down", "Up"};
    for (int i = 0; i < 2; ++i) {
        m_optDirection[i] = new QRadioButton(QLatin1String(directions[i]), direction);
        m_optDirection[i]->setObjectName(QStringLiteral("optDirection(%1)").arg(i));
        directionLayout->addWidget(m_optDirection[i]);
    }
    // Done before the signals are connected, so it does not run the direction handler.
    m_optDirection[0]->setChecked(true);

    const char* options[] = {"Find Whole Word Only", "Match Case"};
    for (int i = 0; i < 2; ++i) {
        m_chkOption[i] = new QCheckBox(QLatin1String(options[i]), this);
        m_chkOption[i]->setObjectName(QStringLiteral("chkOption(%1)").arg(i));
    }
    const char* captions[] = {"Find Next", "Cancel"};
    for (int i = 0; i < 2; ++i) {
        m_cmdAction[i] = new QPushButton(QLatin1String(captions[i]), this);
        m_cmdAction[i]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        // Push buttons in a dialog are auto-default unless told otherwise, and QDialog would press
        // one on Enter; eventFilter handles that key instead.
        m_cmdAction[i]->setAutoDefault(false);
    }

    auto* layout = new QGridLayout(this);
    auto* findWhat = new QLabel(QStringLiteral("Find what:"), this);
    findWhat->setBuddy(m_cboFind);
    layout->addWidget(findWhat, 0, 0);
    layout->addWidget(m_cboFind, 0, 1, 1, 2);
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_chkOption[0]);
    checks->addWidget(m_chkOption[1]);
    layout->addLayout(checks, 1, 0, 1, 2);
    layout->addWidget(direction, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdAction[0]);
    buttons->addWidget(m_cmdAction[1]);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 3, 2, 1);

    m_cmdAction[0]->setEnabled(false);
    connect(m_cboFind, &QComboBox::editTextChanged, this,
            [this](const QString& text) { m_cmdAction[0]->setEnabled(!text.isEmpty()); });
    connect(m_cmdAction[0], &QPushButton::clicked, this, [this] { FD_FindNext(); });
    connect(m_cmdAction[1], &QPushButton::clicked, this, &frmFind::reject);
    for (int i = 0; i < 2; ++i)
        connect(m_optDirection[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Both buttons emit toggled on a change, and only the one switched on counts. The
            // comparison also lets FD_FormActivate restore the same direction without ending the
            // search run.
            if (on && m_direction != i) {
                m_direction = i;
                m_found.clear(); // a new direction starts a new search run
            }
        });
    setFixedSize(sizeHint());
}

frmFind::~frmFind() = default;

frmFind& frmFind::Default(QWidget* owner)
{
    // The owner matters only when the dialog is created. If that owner deletes it, the pointer
    // turns null and the next call builds a new dialog.
    static QPointer<frmFind> instance;
    if (!instance)
        instance = new frmFind(owner);
    return *instance;
}

// ---- grid walks ---------------------------------------------------------------------------------

int frmFind::FD_FGMergedItemRow(const vq::FlexGrid& grid, bool bottom, int row, int col)
{
    return vq::Trap(label("FD_FGMergedItemRow"), 0, [&] {
        // A negative row or column stands for the grid's current one.
        const int r = row < 0 ? grid.Row() : row;
        const int c = col < 0 ? grid.Col() : col;
        return vqEditBox::FGTextRunEnd(grid, r, c, false, bottom, Qt::CaseSensitive);
    });
}

int frmFind::FD_FGCellRow(const vq::FlexGrid& grid, bool bottom)
{
    return vqEditBox::EB_FGCellRow(grid, bottom, Qt::CaseSensitive);
}

bool frmFind::FD_TextMatches(const QString& cellText, const QString& search, bool wholeWord, bool matchCase)
{
    const qsizetype at = cellText.indexOf(search, 0, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    // An empty search text would be found at position 0 of every cell, so it is ruled out here.
    if (at < 0 || search.isEmpty())
        return false;
    if (!wholeWord)
        return true;
    const qsizetype end = at + search.size();
    const bool hasBefore = at > 0;
    const bool hasAfter = end < cellText.size();
    // The edges of the cell count as word boundaries: "7" is whole in "7 mm" but not in "A7",
    // where the character before it is a letter.
    if ((hasBefore && isAsciiAlnum(cellText[at - 1])) || (hasAfter && isAsciiAlnum(cellText[end])))
        return false;
    // A number is not found inside a longer number: 5 is not 5.2 nor 1.5.
    if (vq::Variant(search).IsNumeric()) {
        // If something follows the hit, that character is checked, otherwise the one before it.
        // For 5 in "1.5" the hit is at 2 with nothing after it, and the dot at 1 rejects it.
        if (hasAfter ? cellText[end] == QLatin1Char('.') : (hasBefore && cellText[at - 1] == QLatin1Char('.')))
            return false;
    }
    return true;
}

// ---- Find Next ----------------------------------------------------------------------------------

void frmFind::HistoryAdd(const QString& text)
{
    // Removing the text first keeps it in the list once: repeating an old search moves it to the
    // front.
    m_history.removeAll(text);
    m_history.prepend(text);
    while (m_history.size() > kHistorySize)
        m_history.removeLast();
}

void frmFind::HistoryFill()
{
    const QSignalBlocker block(m_cboFind);
    m_cboFind->clear();
    for (const QString& entry : m_history)
        if (!entry.isEmpty())
            m_cboFind->addItem(entry);
    // FD_FindNext has just put its text at the front, so the box shows the same text again after
    // the refill.
    m_cboFind->setEditText(m_history.isEmpty() ? QString() : m_history.first());
    // The blocked signals also silence editTextChanged, so the button's state is set by hand.
    m_cmdAction[0]->setEnabled(!m_cboFind->currentText().isEmpty());
}

bool frmFind::SearchFrom(vq::FlexGrid& g, const QString& text, int& hitRow, int& hitCol) const
{
    const bool down = m_direction == 0;
    const int step = down ? 1 : -1;
    int r = g.Row();
    // One step past the current cell, so the search never returns the cell it stands on first.
    int c = g.Col() + step;
    if (r < g.FixedRows()) { // from a fixed row: the scrolling part from its start
        // Nothing lies above the fixed rows, so an upward search ends at once.
        if (!down)
            return false;
        r = g.FixedRows();
        c = g.FixedCols();
    }
    const int firstCol = down ? g.FixedCols() : g.Cols() - 1;
    // The starting column applies to the first row only; later rows start at firstCol. With 5
    // columns, 1 of them fixed, and the cursor in column 4 going down, c begins at 5, the inner
    // loop does not run, and the next row starts at column 1.
    for (; down ? r < g.Rows() : r >= g.FixedRows(); r += step, c = firstCol) {
        // A height of 0 means a hidden row, which is never a hit.
        if (g.RowHeight(r) == 0)
            continue;
        // When the current column is a fixed one, a downward search moves up to the first
        // scrolling column.
        c = down ? std::max(c, g.FixedCols()) : std::min(c, g.Cols() - 1);
        // Hidden columns are stepped over; the rest of the row is still searched.
        for (; down ? c < g.Cols() : c >= g.FixedCols(); c += step) {
            if (g.ColWidth(c) == 0 || IsFound(r, c))
                continue;
            if (FD_TextMatches(g.TextMatrix(r, c), text, m_wholeWord, m_matchCase)) {
                hitRow = r;
                hitCol = c;
                return true;
            }
        }
    }
    return false;
}

bool frmFind::FD_FindNext()
{
    return vq::Trap(label("FD_FindNext"), false, [&] {
        if (!m_grid)
            return false;
        vq::FlexGridView* grid = m_grid;
        vq::FlexGrid& g = grid->Grid();
        // Read before HistoryFill, which clears the box and fills it again.
        const QString text = m_cboFind->currentText();
        m_wholeWord = m_chkOption[0]->isChecked();
        m_matchCase = m_chkOption[1]->isChecked();
        HistoryAdd(text);
        HistoryFill();
        // The run goes on only while the text is the same and the cursor still stands where the
        // last hit put it; if the user has moved, cells found earlier may be hit again.
        if (text != m_lastText || g.Row() != m_lastRow || g.Col() != m_lastCol)
            m_found.clear();
        m_lastText = text;

        int row = -1;
        int col = -1;
        // A miss leaves the current cell and the remembered hit as they were.
        if (!SearchFrom(g, text, row, col)) {
            MCMsgBox(QStringLiteral("Find"), QStringLiteral("Cannot find \"%1\"").arg(text), mbInformation, parentWidget());
            grid->setFocus(Qt::OtherFocusReason);
            activateWindow();
            m_cboFind->setFocus(Qt::OtherFocusReason);
            return false;
        }
        g.setRow(row);
        g.setCol(col);
        m_lastRow = row;
        m_lastCol = col;
        // Scrolls to the first row of a merged block, not to the row of the hit, so the block
        // shows from its top.
        g.setTopRow(FD_FGMergedItemRow(g, false, row, col));
        g.setLeftCol(col);
        grid->setFocus(Qt::OtherFocusReason);
        FoundAdd(row, col);
        // The cells of a merged block hold the same text, so all its rows are marked; otherwise
        // the next press would stop at the same visible block again.
        if (g.MergeCol(col)) {
            for (int r = FD_FGCellRow(g, false), last = FD_FGCellRow(g, true); r <= last; ++r)
                FoundAdd(r, col);
        } else if (g.MergeRow(row)) {
            // In a merged row all scrolling columns are marked, whatever their text, so such a row
            // is hit once in a run.
            for (int c = g.FixedCols(); c < g.Cols(); ++c)
                FoundAdd(row, c);
        }
        return true;
    });
}

// ---- showing and closing ------------------------------------------------------------------------

bool frmFind::FD_FormActivate()
{
    return vq::TrapOk(label("FD_FormActivate"), [&] {
        // Both at 0 means that no position has been saved yet, and the dialog is centred.
        if (m_left != 0 || m_top != 0) {
            const QString placement = MCFormPositionGet(this).section(QLatin1Char(','), 2, 3);
            // Keeps the third and fourth fields of the present placement and replaces the first
            // two. With 200 and 150 saved, "10,20,300,180" becomes "200,150,300,180,0".
            MCFormPositionSet(this, QStringLiteral("%1,%2,%3,0").arg(m_left).arg(m_top).arg(placement));
        } else {
            MCFormPositionCentre(this, parentWidget());
        }
        HistoryFill();
        m_optDirection[m_direction]->setChecked(true);
        m_chkOption[0]->setChecked(m_wholeWord);
        m_chkOption[1]->setChecked(m_matchCase);
        m_cboFind->setFocus(Qt::OtherFocusReason);
        m_cboFind->lineEdit()->selectAll();
    });
}

bool frmFind::FD_FormUnload()
{
    return vq::TrapOk(label("FD_FormUnload"), [&] {
        const QStringList placement = MCFormPositionGet(this).split(QLatin1Char(','));
        // A placement with fewer than two fields leaves the earlier position in force.
        if (placement.size() >= 2) {
            m_left = placement[0].toLong();
            m_top = placement[1].toLong();
        }
        m_found.clear();
    });
}

void frmFind::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored; the position and the typed text must then stay as they are.
    if (!event->spontaneous())
        FD_FormActivate();
}

// Cancel, Escape and the close box (QDialog's close event rejects): the dialog hides and stays
// for the next showing.
void frmFind::reject()
{
    // Comes before the hiding, while the dialog is still in place for its position to be read.
    FD_FormUnload();
    QDialog::reject();
}

bool frmFind::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_cboFind->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_cmdAction[0]->isEnabled())
                m_cmdAction[0]->click();
            // Enter is swallowed even when the button is disabled, so it does not travel on to the
            // dialog.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
