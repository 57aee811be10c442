#pragma once
// "Select": the check tree through which the user chooses the grid columns, the line
// statistics, or the features and axes of the data matrix that are shown, marked, charted,
// taken into statistics or selected for export, with the item and statistic filters and the
// quick selections; for a chart link (row kind 5) one axis and a chart kind.
// ActionReturnEvent 3 after OK, 4 after Cancel or the close box.

#include "DialogProtocol.h"
#include "clsSelect.h"

#include <array>

struct ChartSelection;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class frmSelect : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmSelect(QWidget* owner = nullptr);
    ~frmSelect() override;

    void setFormType(long type) { m_model.FormType = type; }
    void setGrid(long grid) { m_model.Grid = grid; }
    void setRowType(long type) { m_model.RowType = type; }
    // The chart link record of row kind 5: read at load, written by OK.
    void setChartLink(ChartSelection* link) { m_link = link; }

    clsSelect& Model() { return m_model; }
    QTreeWidget* Tree() const { return m_tvSelection; }
    QTreeWidgetItem* Node(const QString& key) const;

    bool SL_FormLoad();
    bool SL_FormActivate();
    bool SL_FormUnload();
    // The buttons cmdAction 0..13.
    bool SL_FormPeformAction(int index);

protected:
    bool FormLoad() override { return SL_FormLoad(); }
    bool FormActivate() override { return SL_FormActivate(); }
    bool FormUnload() override { return SL_FormUnload(); }

private:
    void build();
    QWidget* itemTab();
    QWidget* statTab();
    QWidget* settingsTab();
    void treeFill();
    void treeRead();
    void treeShow();
    void filtersShow();
    void filtersRead();
    void tabEnable(int tab);
    bool okRows();
    void okEnable();

    clsSelect m_model;
    ChartSelection* m_link = nullptr;
    QTreeWidget* m_tvSelection;
    QTabWidget* m_sstFilters;
    QCheckBox* m_chkDividers;
    QComboBox* m_cboChart;
    QLabel* m_lblSelect;
    QListWidget* m_lstAxes;
    std::array<QPushButton*, 14> m_cmdAction{};
    std::array<QCheckBox*, 5> m_chkItem{};
    std::array<QCheckBox*, 2> m_chkStat{};
    std::array<QCheckBox*, 9> m_chkSettings{};
    std::array<QComboBox*, 5> m_cboOperator{};
    std::array<QComboBox*, 5> m_cboValue{};
    QComboBox* m_cboCustom;
    std::array<QRadioButton*, 4> m_optRows{}; // item All/Selected, stat All/Selected
    bool m_expanded = true;
};
