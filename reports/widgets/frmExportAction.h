#pragma once
// "Exporting": the modal window of one export run (basExportRun). It shows the run's two message
// lines and its progress, serves Cancel while the run polls, and, when anything failed, stays
// open with "Errors Occurred" and the whole error text, a copy button and "Close".
//
// Caller protocol: set FormType and what the job needs, ShowModal(), read ActionReturnEvent (11
// done, 4 cancelled, closed or nothing made) and, after a preview run, the three preview lists.

#include "DialogProtocol.h"

#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QTextEdit;
class vqProgressBar;

class frmExportAction : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmExportAction(QWidget* owner = nullptr);
    ~frmExportAction() override;

    void setFormType(long formType);
    long FormType() const;
    void setChartType(long chartType);
    void setChartIDs(const QString& featID, const QString& axisID, const QString& specFeatID = QString(),
                     const QString& specAxisID = QString());
    void setFileName(const QString& name);
    void setSummaryReport(bool on);
    void setPPAPVerificationReport(bool on);
    void setPreviewFiles(const QString& files, const QString& names, const QString& orientations);
    QString PreviewFiles() const;
    QString PreviewFilesFD() const;
    QString PreviewFilesOR() const;
    // The run's error text (what the window shows after errors).
    QString ErrorText() const;

    bool EA_FormLoad();
    bool EA_FormActivate();
    bool EA_FormUnload();
    // 0 Cancel (Close after errors), 1 copy the error text.
    bool EA_FormPeformAction(int index);

protected:
    bool FormLoad() override { return EA_FormLoad(); }
    bool FormActivate() override { return EA_FormActivate(); }
    bool FormUnload() override { return EA_FormUnload(); }
    QString FormText() const override;

private:
    void run();
    void errorsShow();

    std::array<QLabel*, 2> m_lblMsg{};
    vqProgressBar* m_vqPB;
    std::array<QPushButton*, 2> m_cmdAction{};
    QTextEdit* m_rtfMsg;
    QLabel* m_imgCommandBar;
    bool m_running = false;
    bool m_unloaded = false;
};
