#pragma once
// "PPAP Wizard": links the measured result axes of the data matrix (DM) to the items of the PPAP
// specification (SM). The list of specification rows, the current assignment of the selected
// row, the tree of available results, and the commands that assign, clear, resolve and reset.
// ActionReturnEvent 3 Accept (links kept), 4 Discard or close (every link as at opening).

#include "DialogProtocol.h"
#include "clsPPAPWizard.h"

#include <array>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class frmPPAPWizard : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmPPAPWizard(QWidget* owner = nullptr);
    ~frmPPAPWizard() override;

    void setDM(std::shared_ptr<clsDataMatrix> matrix) { m_model.DM = std::move(matrix); }
    void setSM(std::shared_ptr<clsDataMatrix> matrix) { m_model.SM = std::move(matrix); }
    clsPPAPWizard& Model() { return m_model; }

    bool PW_FormLoad();
    bool PW_FormActivate();
    bool PW_FormUnload();
    // 0 Discard, 1 Accept, 2 Clear >, 3 Auto Assign, 4 < Assign, 5 Places Mode, 6 Filter On,
    // 7 Reset, 8 Resolve.
    bool PW_FormPeformAction(int index);
    // The picture buttons 0 to 5.
    bool PW_FDAction(int index);
    // Selects the row of the list (-1 none) and refreshes the current assignment and buttons.
    bool PW_RowSelect(int row);
    // Selects (or, in places mode, checks) the result nodes of those tree positions.
    bool PW_ResultsChoose(const std::vector<int>& results);

    QString Title() const;
    QString CountText(int index) const; // 0 total, 1 unassigned, 2 matched, 3 mismatched
    QTreeWidget* Items() const { return m_lsvItems; }
    QTreeWidget* Data() const { return m_tvData; }
    QTreeWidget* Selection() const { return m_tvSelection; }
    QPushButton* Action(int index) const { return m_cmdAction.at(static_cast<std::size_t>(index)); }

protected:
    bool FormLoad() override { return PW_FormLoad(); }
    bool FormActivate() override { return PW_FormActivate(); }
    bool FormUnload() override { return PW_FormUnload(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void itemsFill();
    void rowShow(int row);
    void dataFill();
    void resultNodeShow(int result);
    void selectionFill();
    void countsShow();
    void buttonsSet();
    void placesMode(bool on);
    int selectedRow() const;
    std::vector<int> chosenResults() const;

    clsPPAPWizard m_model;
    bool m_autoUsed = false;
    bool m_placesMode = false;
    bool m_accepted = false;
    std::vector<QTreeWidgetItem*> m_resultNodes;
    QTreeWidget* m_lsvItems;
    QTreeWidget* m_tvSelection;
    QTreeWidget* m_tvData;
    QLabel* m_lblItemsTitle;
    QLabel* m_lblStatus;
    std::array<QLabel*, 4> m_lblCounts{};
    std::array<QPushButton*, 9> m_cmdAction{};
    std::array<QPushButton*, 6> m_cmdFDAction{};
    QWidget* m_filter;
};
