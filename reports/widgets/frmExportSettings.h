#pragma once
// "Export to PDF" / "Print": the settings shown before a report is exported or printed: the
// form designs (or the ready documents), the printer, rows and samples, the page range and
// copies, the output folder, file name and suffix, and open / print. ActionReturnEvent 11 after
// Export or Print, 4 after Cancel, Save & Exit or the close box; FileName the name typed.

#include "DialogProtocol.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

class frmExportSettings : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmExportSettings(QWidget* owner = nullptr);
    ~frmExportSettings() override;

    void setFormType(long type) { m_formType = type; }
    long FormType() const { return m_formType; }
    void setGRR(bool on) { m_grr = on; }
    void setSingleDoc(bool on) { m_singleDoc = on; }
    void setSingleDocName(const QString& name) { m_singleDocName = name; }
    void setCharts(bool on, long chartType)
    {
        m_charts = on;
        m_chartType = chartType;
    }
    void setPreviewDocuments(const std::vector<long>& documents) { m_previewDocuments = documents; }
    std::vector<long> PreviewDocuments() const { return m_previewDocuments; }
    void setPreviewDocumentsFD(const QStringList& names) { m_previewDocumentsFD = names; }
    QString FileName() const { return m_fileName; }
    // The output folder the dialog holds.
    QString Folder() const { return m_folder; }

    bool ES_FormLoad();
    bool ES_FormActivate();
    bool ES_FormUnload();
    // 0 Export/Print, 1 Cancel, 2 Browse..., 3 Save & Exit.
    bool ES_PerformAction(int index);

protected:
    bool FormLoad() override { return ES_FormLoad(); }
    bool FormActivate() override { return ES_FormActivate(); }
    bool FormUnload() override { return ES_FormUnload(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void settingsRead();
    void settingsWrite();
    void layoutForFormType();
    void printerSelect();
    bool printerChoose();
    void listFill();
    void samplesFill();
    void samplesEnable();
    void pagesEnable();
    void folderShow();
    bool confirmChecks();

    long m_formType = 0;
    bool m_grr = false, m_singleDoc = false, m_charts = false;
    long m_chartType = 0;
    QString m_singleDocName;
    std::vector<long> m_previewDocuments;
    QStringList m_previewDocumentsFD;
    long m_documentCount = 0;
    bool m_busy = false;
    QString m_fileName;
    QString m_folder;

    QListWidget* m_shlPrinters;
    QTreeWidget* m_lsvDocFormats;
    QGroupBox *m_fraReportType, *m_fraRowSelection, *m_fraDocOptions, *m_fraFilePath, *m_fraDocument, *m_fraPages,
        *m_fraCopies;
    std::array<QRadioButton*, 2> m_optReportType{};
    std::array<QRadioButton*, 3> m_optRowSelection{};
    std::array<QRadioButton*, 2> m_optDocType{};
    std::array<QRadioButton*, 2> m_optPages{};
    QCheckBox *m_chkAllSamples, *m_chkOpen, *m_chkPrint, *m_chkScale;
    QComboBox *m_cboStart, *m_cboEnd;
    QLabel *m_lblStart, *m_lblEnd;
    QLineEdit *m_txtFileName, *m_txtFileSuffix, *m_txtFrom, *m_txtTo, *m_txtCopies;
    std::array<QPushButton*, 4> m_cmdAction{};
};

// The printer the program prints on (device name; "" the system's default printer).
QString& EACurrentPrinter();
