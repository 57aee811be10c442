#pragma once
// "New Control", "Copy Control" or "Rename Control": asks for the name of a designed control
// and, for a new one, its kind. The name must be usable as a file name and differ, ignoring
// case, from every designed control of the region; a copy is offered a free name with a number
// in parentheses.

#include "DialogProtocol.h"

#include <QString>

#include <array>

class QLineEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmControlNew : public DialogProtocol {
    Q_OBJECT
public:
    enum SendEvent : long { seNew = 1, seCopy = 2, seRename = 10 };

    explicit frmControlNew(QWidget* owner = nullptr);
    ~frmControlNew() override;

    void setContainerType(long region) { m_containerType = region; }
    QString ControlName() const { return m_controlName; }
    void setControlName(const QString& name) { m_controlName = name; }
    long ControlType() const { return m_controlType; }
    void setControlType(long type) { m_controlType = type; }

    bool CN_FormLoad();
    bool CN_FormActivate();
    bool CN_FormUnload();
    bool CN_ButtonStatus();
    bool CN_FormPeformAction(int index);
    // True when the name can be used; with makeUnique a taken name becomes the first free
    // "name(n)" instead of being refused.
    bool CN_NameValid(QString& name, bool makeUnique);

protected:
    bool FormLoad() override { return CN_FormLoad(); }
    bool FormActivate() override { return CN_FormActivate(); }
    bool FormUnload() override { return CN_FormUnload(); }
    QString FormText() const override;

private:
    long m_containerType = 0;
    QString m_controlName;
    long m_controlType = 0;
    bool m_closing = false;

    QLineEdit* m_txtName;
    QGroupBox* m_fraControl;
    std::array<QRadioButton*, 7> m_optControl{};
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};
