#pragma once
// "Loading Data": the modal progress dialog inside which a long grid load runs. The dialog
// starts the load itself once it is on screen, shows the bar and the feature being filled,
// offers a Cancel that asks first, and closes when the load returns, also after an error.
// ActionReturnEvent 11 once the load has run to its end (a cancelled or failed load leaves 0).

#include "DialogProtocol.h"

#include <functional>

class QLabel;
class QPushButton;
class vqProgressBar;

class frmDataLoad : public DialogProtocol {
    Q_OBJECT
public:
    // The load: runs once, inside the dialog; false when it did not finish.
    using Load = std::function<bool(frmDataLoad& dialog)>;

    explicit frmDataLoad(QWidget* owner = nullptr);
    ~frmDataLoad() override;

    void setLoad(Load load) { m_load = std::move(load); }
    void setKeepCellPos(bool keep) { m_keepCellPos = keep; }
    void setMECellPos(bool* meCellPos) { m_meCellPos = meCellPos; }
    bool KeepCellPos() const { return m_keepCellPos; }
    bool* MECellPos() const { return m_meCellPos; }

    // Shows "Loading: " + text and lets pending window messages run (which serves Cancel).
    void setMsg(const QString& text);
    void setSBMax(long maximum);
    void setSBValue(long value);
    QString Msg() const;

    // True once the user confirmed Cancel; the load stops at its next feature.
    bool CancelRequested() const { return m_cancelRequested; }
    // How often the load ran (0 or 1).
    int LoadRuns() const { return m_loadRuns; }

    bool DL_FormLoad();
    bool DL_FormActivate();
    bool DL_FormUnload();
    bool DL_FormPeformAction();

protected:
    bool FormLoad() override { return DL_FormLoad(); }
    bool FormActivate() override { return DL_FormActivate(); }
    bool FormUnload() override { return DL_FormUnload(); }

private:
    void run();

    Load m_load;
    bool m_keepCellPos = false;
    bool* m_meCellPos = nullptr;
    bool m_cancelRequested = false;
    bool m_finished = false;
    int m_loadRuns = 0;
    QLabel* m_lblMsg;
    vqProgressBar* m_progress;
    QPushButton* m_cmdCancel;
};
