#pragma once
// "Welcome to Velquor": the program's version, a short description and two links into the help,
// shown after an update and from the Help menu. ActionReturnEvent: 11 after "OK", 4 after the
// close box.

#include "DialogProtocol.h"

#include <array>

class QLabel;
class QPushButton;

class frmVersionChange : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmVersionChange(QWidget* owner = nullptr);
    ~frmVersionChange() override;

    bool VC_FormLoad();
    bool VC_FormImagesLoad();
    bool VC_FormActivate();
    bool VC_FormUnload();
    bool VC_FormPeformLabelAction(int index);
    bool TS_FormPeformAction(int index);

protected:
    bool FormLoad() override { return VC_FormLoad(); }
    bool FormActivate() override { return VC_FormActivate(); }
    bool FormUnload() override { return VC_FormUnload(); }
    void FormPlace() override {} // centred on the screen by its first activation
    QString FormText() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_imgLogo;
    QLabel* m_imgCommandBar;
    std::array<QLabel*, 7> m_lblTitle{};
    QPushButton* m_cmdOK;
};
