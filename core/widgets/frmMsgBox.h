#pragma once
// The program's message box "Msg Box": an icon, the message in a read-only text box, up to
// three answer buttons by style, a copy-to-clipboard button and an optional "Always Inform"
// check box. Created for one MCMsgBox call (basMisc), shown modally, then read and released.

#include "DialogProtocol.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class frmMsgBox : public DialogProtocol {
    Q_OBJECT
public:
    // One answer button of a style: an empty caption hides it; code 0 sets no answer
    // (the unload then gives 4).
    struct ButtonSpec {
        QString caption;
        long code = 0;
    };
    struct StyleSpec {
        QString icon; // icon resource name
        std::array<ButtonSpec, 3> buttons;
    };
    // Icon and buttons 0..2 of a message-box style.
    static StyleSpec StyleTable(long style);

    explicit frmMsgBox(QWidget* owner = nullptr);
    ~frmMsgBox() override;

    bool Ask() const { return m_ask; }
    void setAsk(bool value) { m_ask = value; }
    void setCopy(bool value) { m_copy = value; }
    void setAskVisible(bool value) { m_askVisible = value; }
    void setMsg(const QString& value) { m_msg = value; }
    void setMsgBoxStyle(long value) { m_style = value; }
    void setTitle(const QString& value) { m_title = value; }

    bool MB_FormLoad();
    bool MB_FormTypeInitialize();
    bool MB_FormActivate();
    bool MB_FormPeformAction(int index);
    bool MB_FormUnload();

protected:
    bool FormLoad() override { return MB_FormLoad(); }
    bool FormActivate() override { return MB_FormActivate(); }
    bool FormUnload() override { return MB_FormUnload(); }
    QString FormText() const override { return m_msg; }
    void FormPlace() override;

private:
    QLabel* m_imgIcon;
    QTextEdit* m_rtfMsg;
    QCheckBox* m_chkAsk;
    std::array<QPushButton*, 4> m_cmdAction{};
    QLabel* m_imgCommandBar;

    bool m_ask = false;
    bool m_copy = false;
    bool m_askVisible = false;
    QString m_msg;
    long m_style = 0;
    QString m_title;
};
