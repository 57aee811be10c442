#pragma once
// "Velquor V5 - Template Selection": the choice of the software template before the main
// window is shown. "Select" stores the chosen name (setting 1 element 2 and ProgramState
// SettingsName[2]) and "Do not show selection next time" (setting 164); ActionReturnEvent is
// 11 after "Select" and 4 when closed, which stores nothing.

#include "DialogProtocol.h"

#include <QIcon>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

class frmTemplateSelection : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmTemplateSelection(QWidget* owner = nullptr);
    ~frmTemplateSelection() override;

    bool TS_FormLoad();
    bool TS_FormImagesLoad();
    bool TS_FormInitialize();
    bool TS_FormActivate();
    bool TS_FormPeformAction(int index);
    bool TS_FormUnload();
    bool TS_STReadWrite(bool write);

protected:
    bool FormLoad() override { return TS_FormLoad(); }
    bool FormActivate() override { return TS_FormActivate(); }
    bool FormUnload() override { return TS_FormUnload(); }
    void FormPlace() override {} // centred on the screen by its first activation

private:
    QLabel* m_imgLogo;
    QLabel* m_imgCommandBar;
    QToolButton* m_cmdHelp;
    QTreeWidget* m_lsvTemplates;
    QCheckBox* m_chkTemplateSkipSelection;
    QPushButton* m_cmdSelect;
    QString m_remembered;
    QIcon m_templateIcon;
};
