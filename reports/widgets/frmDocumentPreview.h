#pragma once
// "Document Preview": the preview PDFs an export run wrote, one at a time in the viewer, with
// page navigation, zoom, view modes, rotation, copying a page, and printing or exporting of the
// previewed files (through the export run, without composing them again).

#include "DialogProtocol.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class clsPDFViewer;

class frmDocumentPreview : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmDocumentPreview(QWidget* owner = nullptr);
    ~frmDocumentPreview() override;

    void setPreviewFiles(const QString& files) { m_files = files; }
    void setPreviewFilesFD(const QString& names) { m_filesFD = names; }
    void setPreviewFilesOR(const QString& orientations) { m_filesOR = orientations; }

    bool DP_FormLoad();
    bool DP_FormActivate();
    bool DP_FormUnload();
    bool DP_FormResize();
    bool DP_DocFillList();
    bool DP_DocLoad();
    // A page key (33 Page Up, 34 Page Down, 35 End, 36 Home) or -1 for Enter in the go-to box.
    bool DP_DocPGGoTo(long keyCode);
    // A toolbar button by its key ("Export", "Print", "QuickPrint", "ZoomOut", ...).
    bool DP_TBAction(const QString& key);

    clsPDFViewer& Viewer() { return *m_viewer; }
    QString PageInfo() const;

protected:
    bool FormLoad() override { return DP_FormLoad(); }
    bool FormActivate() override { return DP_FormActivate(); }
    bool FormUnload() override { return DP_FormUnload(); }
    void FormPlace() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pageInfoShow();
    bool exportRun(long kind);

    QString m_files, m_filesFD, m_filesOR;
    QStringList m_paths, m_names, m_flags;
    long m_last = -1;
    QString m_pageCountText;

    QToolBar* m_tlbTB;
    QComboBox* m_cboDocuments;
    QLineEdit* m_txtPageGoTo;
    QLabel* m_lblPageInfo[2];
    QLabel* m_lblMsg;
    clsPDFViewer* m_viewer;
    QPushButton* m_cmdClose;
    QLabel* m_imgCommandBar;
};
