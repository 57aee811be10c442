#pragma once
// The in-place edit of the main window's two data grids: Enter or a double click on an
// editable cell opens the cell editor over it; Enter, Tab, Shift+Tab or a click elsewhere
// confirms (Tab and Shift+Tab go on to the next or previous editable cell), Escape cancels. A
// confirmed edit is written back once, into the grid it was started in. Before every command
// the window ends an open canvas text entry or grid edit (VQ_FGADEditCheck).

#include <QObject>

class frmVelquor;
class vqEditBox;

class GridEditor : public QObject {
    Q_OBJECT
public:
    explicit GridEditor(frmVelquor& window);
    ~GridEditor() override;

    // Opens the editor over the current cell of the All Data (PPAP) grid.
    bool VQ_FGADEdit(bool reEdit);
    bool VQ_FGPPAPEdit(bool reEdit);
    // Takes the editor's result to the write-back; with end a command interrupts the edit.
    bool VQ_FGADEditComplete(bool end);
    // After Tab or Shift+Tab: back to the grid and on to the next editable cell.
    bool VQ_FGADEditCompleteAction(bool backward);
    // Enter on a grid opens the editor on an editable cell.
    bool VQ_FGKeyBoardEvents(int grid, int& keyCode, int shift);
    // Ends a canvas text entry or a grid edit before a command.
    bool VQ_FGADEditCheck();

    bool EditActive() const { return m_editActive; }
    bool PPAPEdit() const { return m_ppapEdit; }
    vqEditBox& EditBox() const { return *m_editBox; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool edit(int grid, bool reEdit);
    void editComplete(bool bolNoUpdate);
    void doubleClick(int grid);

    frmVelquor& m_window;
    vqEditBox* m_editBox = nullptr; // child of the window
    bool m_editActive = false;
    bool m_ppapEdit = false;
    bool m_ending = false;
    bool m_backward = false; // the edit was left with Shift+Tab
};

// The grid edit's services in the program's wiring: the command check, the grid reload and the
// status bar the write-back asks for.
void GridEditorInstall();
