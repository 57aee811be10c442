#pragma once
// "Velquor V5 - Template Selection": the choice of the software template before the main
// window is shown. "Select" stores the chosen name (setting 1 element 2 and ProgramState
// SettingsName[2]) and "Do not show selection next time" (setting 164); ActionReturnEvent is
// 11 after "Select" and 4 when closed, which stores nothing.

#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

class frmTemplateSelection : public QDialog {
    Q_OBJECT
public:
    explicit frmTemplateSelection(QWidget* owner = nullptr);
    ~frmTemplateSelection() override;

    long ActionReturnEvent() const { return m_actionReturnEvent; }
    void setActionSendEvent(long value) { m_actionSendEvent = value; }

    // Loads the dialog and runs it modally; returns ActionReturnEvent.
    long ShowModal();

    bool TS_FormLoad();
    bool TS_FormActivate();
    bool TS_FormPeformAction(int index);
    bool TS_FormUnload();

    void reject() override; // Escape acts as the close box

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* m_lsvTemplates;
    QCheckBox* m_chkTemplateSkipSelection;
    QPushButton* m_cmdSelect;
    long m_actionReturnEvent = 0;
    long m_actionSendEvent = 0;
    bool m_unloading = false;
};
