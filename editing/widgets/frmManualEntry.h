#pragma once
// "Manual Entry" (mode 1, new features) and "Edit Axis - <name>" (mode 2, one axis of the data
// matrix): the boxes of the characteristic, the value list edited in place by vqMEListEdit and
// the statistics footer. The rules live in clsManualEntry; this window shows them, keeps the
// boxes and the rules' fields in step and stores the dialog's settings after every Add or OK.

#include "DialogProtocol.h"
#include "clsManualEntry.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class vqMEListEdit;

class frmManualEntry : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmManualEntry(QWidget* owner = nullptr);
    ~frmManualEntry() override;

    void setFormType(long type) { m_entry.FormType = type; }
    void setFeatID(const QString& id) { m_entry.FeatID = id; }
    void setAxisID(const QString& id) { m_entry.AxisID = id; }
    long ActionReturnEvent() const { return m_entry.ActionReturnEvent; }

    clsManualEntry& Entry() { return m_entry; }
    QTreeView* List() const { return m_lsvData; }
    vqMEListEdit* ListEdit() const { return m_listEdit; }

    bool ME_FormLoad();
    bool ME_FormActivate();
    bool ME_FormUnload();
    // 0 Clear, 1 Add / OK, 2 Done / Cancel.
    bool ME_FormPeformAction(int index);
    bool ME_STReadWrite(bool write);
    // Enter in the "Actual:" box.
    bool ME_DataListAdd();
    // A command of the value list's context menu by its id.
    bool ME_MNUAction(long id);
    // Turns GD&T nominal mode on or off.
    bool ME_NominalGDTStatus(bool on);

protected:
    bool FormLoad() override { return ME_FormLoad(); }
    bool FormActivate() override { return ME_FormActivate(); }
    bool FormUnload() override { return ME_FormUnload(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void build();
    void ME_FormType();
    void fieldsToEntry();
    void entryToFields();
    void footerShow();
    void listMenuShow(const QPoint& at);
    void nominalMenuShow(const QPoint& at);
    bool addOrWrite();
    void statsRefresh();

    clsManualEntry m_entry;
    std::array<QLineEdit*, meInfoCount> m_txtInfo{};
    std::array<QLabel*, meInfoCount> m_lblInfo{};
    std::array<QCheckBox*, meCheckCount> m_chkSettings{};
    std::array<QComboBox*, 2> m_cboSettings{};
    std::array<QPushButton*, 3> m_cmdAction{};
    std::array<QLabel*, 5> m_lblStats{};
    QLabel* m_lblSample = nullptr;
    QTreeView* m_lsvData = nullptr;
    vqMEListEdit* m_listEdit = nullptr;
    bool m_shift = false;
    bool m_syncing = false;
    QString m_focusText;
};
