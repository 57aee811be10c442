#pragma once
// "Select GRR": builds the gauge R&R study gGRR from the selected axes and the samples, and lets
// the user choose operators A, B and optionally C, the number of trials and parts and the report
// header and footer. ActionReturnEvent 18 Export, 19 Print, 20 Back, 4 Cancel; Preview runs the
// export engine and the document preview and stays open.

#include "DialogProtocol.h"

#include <QStringList>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class frmGRRSelect : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmGRRSelect(QWidget* owner = nullptr);
    ~frmGRRSelect() override;

    bool GRR_FormLoad();
    bool GRR_FormActivate();
    bool GRR_FormUnload();
    // Builds gGRR afresh and fills the lists; false (with the warning shown) when no study can
    // be made.
    bool GRR_StudyBuild();
    // Refills the lists below the one that changed: 0 A, 1 B, 2 C, 3 trials.
    bool GRR_ListsFill(int changed);
    // 0 Export, 1 Print, 2 Cancel, 3 sample information, 4 Preview, 5 Back.
    bool GRR_PeformAction(int index);

    // The trials the study will use (the first n common trials).
    QStringList GRR_TrialsChosen() const;

protected:
    bool FormLoad() override { return GRR_FormLoad(); }
    bool FormActivate() override { return GRR_FormActivate(); }
    bool FormUnload() override { return GRR_FormUnload(); }
    QString FormText() const override;

private:
    QStringList chosenOperators() const;
    void warningShow(const QString& text);
    void listsEnable(bool enabled);
    void selectionStore();

    QStringList m_commonTrials;
    bool m_headerFooterFilled = false;

    std::array<QComboBox*, 3> m_cboOps{};
    QComboBox* m_cboTrials;
    QComboBox* m_cboSamples;
    std::array<QComboBox*, 2> m_cboHF{};
    std::array<QPushButton*, 6> m_cmdAction{};
    QLabel* m_lblWarning;
};
