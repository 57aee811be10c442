#pragma once
// "Settings": the one modal dialog in which every setting is edited. A tree of pages on the
// left, one page on the right, "Save" and "Cancel" below. The root pages edit the main
// settings; the pages under "Form Designs", "Projects" and "Templates" edit the named
// settings file loaded on that kind's page. Save and Cancel are one transaction over what the
// dialog found at open: Cancel (and the close box) put it back and return 4; Save returns 3,
// or keeps the dialog open and names the settings that could not be written.

#include "DialogProtocol.h"
#include "SettingsProjectPages.h"
#include "SettingsTransaction.h"

#include <QHash>

#include <array>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SettingsBoundPage;
class SettingsFilePage;
class SettingsKindPanels;

class frmSettings : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmSettings(QWidget* owner = nullptr);
    ~frmSettings() override;

    // The settings kind (0..2) whose page opens first; any other value opens "General".
    void setVSTab(long kind) { m_vsTab = kind; }

    bool ST_FormLoad();
    bool ST_FormActivate();
    bool ST_FormUnload();
    bool ST_TabSelect(const QString& key);
    // 0 Save, 1 Cancel; closes the dialog unless noUnload or a part of Save failed.
    bool ST_FormPeformAction(long action, bool noUnload);

    QString Title() const;
    QString CurrentKey() const { return m_currentKey; }
    SettingsFilePage* FilePage(long kind) const { return m_filePages[static_cast<std::size_t>(kind)]; }
    QTreeWidget* Tree() const { return m_tree; }

protected:
    bool FormLoad() override { return ST_FormLoad(); }
    bool FormActivate() override { return ST_FormActivate(); }
    bool FormUnload() override { return ST_FormUnload(); }

private:
    void buildTree();
    bool readWrite(bool write, QStringList* failed);
    bool writeFileKinds(bool cancelled, QStringList* failed);
    QWidget* panelFor(const QString& key);

    QLabel* m_lblTitle;
    QTreeWidget* m_tree;
    QStackedWidget* m_stack;
    QPushButton* m_cmdSave;
    QPushButton* m_cmdCancel;
    std::array<SettingsFilePage*, 3> m_filePages{};
    std::vector<SettingsBoundPage*> m_mainPages;
    QHash<QString, QWidget*> m_panels;
    QHash<QString, QTreeWidgetItem*> m_nodes;
    QString m_currentKey;
    long m_vsTab = -2;
    SettingsTransaction m_transaction;
    // The pages under Form Designs, Projects and Templates.
    std::array<SettingsKindPanels*, 3> m_kindPanels{};
    PJRunningCopies m_projectCopies;
};
