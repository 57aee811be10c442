#pragma once
// The main window "Velquor Dovrane". For now its shell only: the load restores its placement,
// the first activation shows the messages queued during start-up ("Load Errors") and opens the
// session file named on the command line, and the unload asks to save unsaved data, stores the
// placement and runs the shutdown road. Closing it ends the program.

#include <QMainWindow>

class frmVelquor : public QMainWindow {
    Q_OBJECT
public:
    explicit frmVelquor(QWidget* parent = nullptr);
    ~frmVelquor() override;

    long ActionReturnEvent() const { return m_actionReturnEvent; }
    void setActionSendEvent(long value) { m_actionSendEvent = value; }

    bool VQ_FormLoad();
    bool VQ_FormActivate();
    bool VQ_FormUnload();
    bool VQ_FormTitleSet();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    long m_actionReturnEvent = 0;
    long m_actionSendEvent = 0;
    bool m_unloaded = false;
};

// Creates, loads and shows the main window (modeless); false when its load failed.
bool frmVelquorShow();
