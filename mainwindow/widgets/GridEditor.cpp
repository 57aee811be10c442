/*
 * Runs a single edit box over the two data grids. Enter or a double click reaches edit(), which
 * sets the box up for the current cell and notes the grid in m_ppapEdit; the box's EditComplete
 * signal then leads through editComplete to VQ_FGADEditComplete, which checks the text and hands
 * it to the write-back. After Tab, a queued VQ_FGADEditCompleteAction looks for the next cell and
 * calls edit() again. A command that interrupts comes in through VQ_FGADEditCheck instead, and
 * m_ending keeps the signal from handling that edit a second time.
 */
#include "GridEditor.h"

#include "CanvasTextEntry.h"
#include "FlexGridView.h"
#include "GridEdit.h"
#include "GridEditWriteBack.h"
#include "GridInfo.h"
#include "GridLayout.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainStatusPanel.h"
#include "RuntimeError.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"
#include "vqEditBox.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

// The grid's KeyDown carries a plain number, so Enter is compared as 13 and not as Qt::Key_Return,
// which has another value.
constexpr int kKeyReturn = 13;

} // namespace

// Both grids must exist before the editor is constructed, since their signals are connected here.
GridEditor::GridEditor(frmVelquor& window)
    : QObject(&window)
    , m_window(window)
    , m_editBox(new vqEditBox(&window))
{
    m_editBox->setObjectName(QStringLiteral("vqEditBox"));
    m_editBox->hide();
    // Shift+Tab is told apart from Tab before the editor ends the edit on either.
    for (QWidget* box : m_editBox->findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box))
            box->installEventFilter(this);
    connect(m_editBox, &vqEditBox::EditComplete, this, [this](bool bolNoUpdate) { editComplete(bolNoUpdate); });
    for (int g = 0; g < 2; ++g) {
        vq::FlexGridView* grid = m_window.Grid(g);
        // The handler changes keyCode through the reference, so it has to run inside the emit; a
        // queued call would be too late to tell the grid that the key was used.
        connect(grid, &vq::FlexGridView::KeyDown, this,
                [this, g](int& keyCode, int shift) { VQ_FGKeyBoardEvents(g, keyCode, shift); }, Qt::DirectConnection);
        connect(grid, &vq::FlexGridView::DblClick, this, [this, g] { doubleClick(g); });
    }
}

GridEditor::~GridEditor() = default;

// Only notes the direction of a Tab and passes the event on, so the box still receives the key.
// Other keys leave m_backward as it was.
bool GridEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab)
            m_backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    }
    return QObject::eventFilter(watched, event);
}

bool GridEditor::edit(int grid, bool reEdit)
{
    return vq::TrapOk(label(grid == gdPPAP ? "VQ_FGPPAPEdit" : "VQ_FGADEdit"), [&] {
        vq::FlexGridView* view = m_window.Grid(grid);
        vq::FlexGrid& g = view->Grid();
        g.ShowCell(g.Row(), g.Col()); // the editor lies over the cell, so the cell must be in view
        vqEditBox& box = *m_editBox;
        // The same box serves both grids, so the settings of the previous edit are reset before
        // those of this cell are applied.
        box.setRowBufferSize(0);
        box.setMaxLines(32);
        box.setNumeric(false);
        box.setRowMinSize(240);
        box.setReEdit(reEdit);
        const GridEditSetup setup = VQ_FGEditSetup(grid, g.Col(), g.Row());
        box.setFormatData(setup.formatData);
        box.setMultiLine(setup.multiLine);
        box.setRowBufferSize(setup.rowBufferSize);
        box.setMSHFlexGrid(view);
        // The state is set before the box opens, so a completion finds the right grid. Clearing
        // m_backward keeps an earlier Shift+Tab from steering this edit.
        m_editActive = true;
        m_ppapEdit = grid == gdPPAP;
        m_backward = false;
        box.EB_TextEdit();
    });
}

bool GridEditor::VQ_FGADEdit(bool reEdit) { return edit(gdAllData, reEdit); }

bool GridEditor::VQ_FGPPAPEdit(bool reEdit) { return edit(gdPPAP, reEdit); }

void GridEditor::editComplete(bool bolNoUpdate)
{
    vq::TrapOk(label("vqEditBox_EditComplete"), [&] {
        if (m_ending)
            return; // the close of an interrupted edit: its text is written back by the interrupt
        m_editActive = false;
        // The write-back picks its grid from m_ppapEdit, so it has to run before that flag is
        // cleared.
        if (!bolNoUpdate)
            VQ_FGADEditComplete(false);
        m_ppapEdit = false;
        m_window.VQ_MNUTBStatus();
        if (!bolNoUpdate && m_editBox->ExitKey() == QLatin1String("\t")) {
            // The direction is copied because edit() clears m_backward, and the zero timer lets
            // this signal handler return before the same box is opened on the next cell.
            const bool backward = m_backward;
            QTimer::singleShot(0, this, [this, backward] { VQ_FGADEditCompleteAction(backward); });
        }
    });
}

bool GridEditor::VQ_FGADEditComplete(bool end)
{
    return vq::TrapOk(label("VQ_FGADEditComplete"), [&] {
        // The grid is taken before the flags are cleared below; read afterwards, an interrupted
        // PPAP edit would be written to the All Data grid.
        const int grid = m_ppapEdit ? gdPPAP : gdAllData;
        vqEditBox& box = *m_editBox;
        if (end) {
            m_editActive = false;
            m_ppapEdit = false;
            m_ending = true;
            // Closing the box may signal EditComplete; m_ending makes editComplete ignore it, so
            // the text is written once, further down. If no box was open there is nothing to
            // write.
            const bool wasOpen = box.EB_TextEditEnd();
            m_ending = false;
            if (!wasOpen)
                return;
        }
        vq::FlexGrid& g = m_window.Grid(grid)->Grid();
        // A text that is not numeric is not written: the grid goes back to the edited cell and the
        // box reopens with reEdit set. An empty text passes this check.
        if (box.Numeric() && !box.Text().isEmpty() && !Utilix().StrNumeric(box.Text())) {
            g.setCol(box.EditCellCol());
            g.setRow(box.EditCellRow());
            MCMsgBoxNumericRequired();
            edit(grid, true);
            return;
        }
        VQ_FGADEditCompleteUpdate(g, grid, box.EditCellCol(), box.EditCellRow(), box.Text(), box.TextLines());
    });
}

bool GridEditor::VQ_FGADEditCompleteAction(bool backward)
{
    return vq::TrapOk(label("picEditTab_GotFocus"), [&] {
        // The grid comes from the selected tab, because editComplete has already cleared
        // m_ppapEdit when this runs.
        const int grid = m_window.SelectedTab() == 1 ? gdPPAP : gdAllData;
        vq::FlexGridView* view = m_window.Grid(grid);
        Utilix().objFocusSet(view);
        if (grid == gdPPAP && gGridRefresh().ppap) {
            // The pending All Data refresh is read before the load and requested again after it,
            // so that loading for the PPAP grid does not lose it.
            const bool allDataPending = gGridRefresh().allData;
            m_window.Commands().GridLoad(false, true);
            if (allDataPending)
                m_window.GridRefreshRequest(gdAllData);
            m_window.VQ_MNUTBStatus();
            m_window.StatusPanel().VQ_SBUpdateSelection(-1);
        }
        if (m_editBox->ExitKey() != QLatin1String("\t"))
            return;
        // The search starts at the cell that was edited, not at the grid's current cell, and moves
        // col and row to its result. Without a next cell the chain of edits ends here.
        long col = m_editBox->EditCellCol(), row = m_editBox->EditCellRow();
        vq::FlexGrid& g = view->Grid();
        if (!VQ_FGADEditNextCell(grid, g, col, row, backward))
            return;
        g.setRow(static_cast<int>(row));
        g.setCol(static_cast<int>(col));
        edit(grid, false);
    });
}

bool GridEditor::VQ_FGKeyBoardEvents(int grid, int& keyCode, int shift)
{
    Q_UNUSED(shift);
    return vq::TrapOk(label("msfGD_KeyDown"), [&] {
        if (keyCode != kKeyReturn)
            return;
        const vq::FlexGrid& g = m_window.Grid(grid)->Grid();
        if (VQ_FGEditValidCell(grid, g, g.Col(), g.Row(), false)) {
            // The key is taken from the grid only when an edit opens; on other cells Enter keeps
            // its normal effect.
            keyCode = 0;
            edit(grid, false);
        }
    });
}

void GridEditor::doubleClick(int grid)
{
    vq::TrapOk(label("msfGD_DblClick"), [&] {
        const vq::FlexGrid& g = m_window.Grid(grid)->Grid();
        if (VQ_FGEditValidCell(grid, g, g.Col(), g.Row(), true))
            edit(grid, false);
    });
}

bool GridEditor::VQ_FGADEditCheck()
{
    return vq::TrapOk(label("VQ_FGADEditCheck"), [&] {
        // An open canvas entry goes first, and one call ends at most one of the two.
        CanvasTextEntry& entry = m_window.Canvas().TextEntry();
        if (entry.Active())
            entry.VQ_CNDataFieldSetExit();
        else if (m_editActive)
            VQ_FGADEditComplete(true);
    });
}

void GridEditorInstall()
{
    // The window is looked up at each call, so these services do nothing while there is none.
    MWGridServices().EditCheck = [] {
        if (frmVelquor* window = frmVelquorFind())
            window->Editor().VQ_FGADEditCheck();
    };
    GridEditHooks& edit = GridEditServices();
    edit.GridsReload = [] {
        if (frmVelquor* window = frmVelquorFind())
            window->Commands().GridLoad(false, true);
    };
    edit.StatusUpdate = [] {
        if (frmVelquor* window = frmVelquorFind())
            window->StatusPanel().VQ_SBUpdate(false);
    };
}
