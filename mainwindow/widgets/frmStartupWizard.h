#pragma once
// "Welcome to Velquor Dovrane": the four ways to begin and the recently used session files,
// shown by the main window at its first activation. ActionReturnEvent: 1 new project, 14 import
// data, 15 manual entry, 16 "More Files...", 17 a recent file (its path in Selection), 21 load
// a specification, 4 cancelled or closed. Except for Cancel and the close box, the choice
// stores "Do not show selection window next time" as setting 165 (0 ticked, 1 not).

#include "DialogProtocol.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QTreeWidget;

class frmStartupWizard : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmStartupWizard(QWidget* owner = nullptr);
    ~frmStartupWizard() override;

    QString Selection() const { return m_selection; }

    bool SW_FormLoad();
    bool SW_FormImagesLoad();
    bool SW_FormInitialize();
    bool SW_FormActivate();
    bool SW_FormUnload();
    bool SW_FormPeformAction(int index);
    bool SW_STReadWrite(bool write);

protected:
    bool FormLoad() override { return SW_FormLoad(); }
    bool FormActivate() override { return SW_FormActivate(); }
    bool FormUnload() override { return SW_FormUnload(); }

private:
    QLabel* m_imgBanner;
    QLabel* m_lblTitle;
    QLabel* m_imgCommandBar;
    std::array<QAbstractButton*, 6> m_cmdAction{};
    QTreeWidget* m_lsvMatrixes;
    QCheckBox* m_chkDoNotShow;
    QString m_selection;
};
