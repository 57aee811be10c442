#pragma once
// "Merge File": merges the current sample (SampleID) of the data matrix into another sample the
// user picks. ActionReturnEvent 11 merged, 4 otherwise.

#include "DialogProtocol.h"

#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class frmSampleMerge : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmSampleMerge(QWidget* owner = nullptr);
    ~frmSampleMerge() override;

    void setSampleID(const QString& id) { m_sampleID = id; }

    bool SM_FormLoad();
    bool SM_FormActivate();
    bool SM_FormUnload();
    // 0 Merge, 1 Cancel.
    bool SM_FormPeformAction(int index);
    QString Title() const;

protected:
    bool FormLoad() override { return SM_FormLoad(); }
    bool FormActivate() override { return SM_FormActivate(); }
    bool FormUnload() override { return SM_FormUnload(); }

private:
    void infoShow(int block, const QString& sampleID);

    QString m_sampleID;
    QStringList m_targets;
    bool m_busy = false;
    QLabel* m_lblTitle;
    QComboBox* m_cboSMSelect;
    std::array<QCheckBox*, 4> m_chkSMOptions{};
    std::array<QLabel*, 8> m_lblInfo{};
    std::array<QPushButton*, 2> m_cmdAction{};
};
