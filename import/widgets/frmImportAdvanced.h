#pragma once
// "Import Advanced": the software template for one import, where its files go (End, First,
// Custom from a chosen file on) and whether they overwrite existing measurements. OK stores
// the choices (settings 235-238) and returns 3; Cancel or the close box return 4.

#include "DialogProtocol.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmImportAdvanced : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmImportAdvanced(QWidget* owner = nullptr);
    ~frmImportAdvanced() override;

    QString Template() const { return m_template; }
    void setTemplate(const QString& name) { m_template = name; }
    long FileStartOption() const { return m_fileStartOption; }
    long FileStart() const { return m_fileStart; }
    long Overwrite() const { return m_overwrite; }

    bool IA_FormLoad();
    bool IA_FormActivate();
    bool IA_FormUnload();
    bool IA_FormPeformAction(int index);

protected:
    bool FormLoad() override { return IA_FormLoad(); }
    bool FormActivate() override { return IA_FormActivate(); }
    bool FormUnload() override { return IA_FormUnload(); }

private:
    void enablingSet();

    QComboBox* m_cboList[2];
    QRadioButton* m_optFile[3];
    QCheckBox* m_chkCheckBox;
    QPushButton* m_cmdAction[2];
    QLabel* m_imgCommandBar;
    QString m_template;
    long m_fileStartOption = 0;
    long m_fileStart = 0;
    long m_overwrite = 0;
};
