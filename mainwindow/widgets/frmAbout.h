#pragma once
// "About Velquor V5": the program name, its build, the notice of rights and the credits of the
// outside components; "View License" opens the licence agreement shipped beside the program.

#include "DialogProtocol.h"

class QLabel;
class QPushButton;

class frmAbout : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner = nullptr);
    ~frmAbout() override;

    bool AB_FormLoad();
    bool AB_FormImagesLoad();
    bool AB_FormActivate();
    bool AB_FormUnload();
    bool AB_FormPeformAction(int index);

protected:
    bool FormLoad() override { return AB_FormLoad(); }
    bool FormActivate() override { return AB_FormActivate(); }
    bool FormUnload() override { return AB_FormUnload(); }
    QString FormText() const override;

private:
    QLabel* m_imgBanner;
    QLabel* m_imgCommandBar;
    QLabel* m_lblBuild;
};
