#pragma once
// "Add Remove Files": the import window. It hands its lists to the headless import engine,
// shows where the per-file loop is (status lines and a progress bar), lets the user stop it
// with Cancel, shows the warnings of the files read (the details view) and merges the private
// matrix when the user imports despite them. ActionReturnEvent: 11 when a matrix was changed,
// 4 when cancelled or closed without a merge.

#include "DialogProtocol.h"
#include "clsAddRemoveFiles.h"

#include <QElapsedTimer>

class QLabel;
class QPushButton;
class QTextEdit;
class vqProgressBar;

class frmAddRemoveFiles : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmAddRemoveFiles(QWidget* owner = nullptr);
    ~frmAddRemoveFiles() override;

    void setFileAddList(const QStringList& files) { m_engine.FileAddList = files; }
    void setFileRemoveList(const QStringList& sampleIDs) { m_engine.FileRemoveList = sampleIDs; }
    clsAddRemoveFiles& Engine() { return m_engine; }

    bool AR_FormLoad();
    bool AR_FormActivate();
    bool AR_FormUnload();
    bool AR_FormType(bool initial);
    bool AR_FormPeformAction(int index);

protected:
    bool FormLoad() override { return AR_FormLoad(); }
    bool FormActivate() override { return AR_FormActivate(); }
    bool FormUnload() override { return AR_FormUnload(); }
    QString FormText() const override;

private:
    void run();
    void progress(long number, long count, const QString& status);

    clsAddRemoveFiles m_engine;
    QLabel* m_lblTitle[2];
    vqProgressBar* m_vqPB;
    QTextEdit* m_rtfMsg;
    QPushButton* m_cmdAction[4];
    QLabel* m_imgCommandBar;
    QElapsedTimer m_started; // monotonic: the window closes no sooner than 0.25 s after loading
    bool m_mayClose = false;
    bool m_mergeBusy = false;
};
