#pragma once
// Install's own Yes/No dialog: caption "User Action Required", the question and the buttons
// "Yes" and "No".

#include <QDialog>

class QPushButton;

class frmUserAction : public QDialog {
    Q_OBJECT
public:
    frmUserAction(const QString& text, QWidget* parent = nullptr);
    // Shows the question modally; true for Yes.
    static bool Ask(const QString& text, QWidget* parent);
    QPushButton* YesButton() const { return m_yes; }
    QPushButton* NoButton() const { return m_no; }

private:
    QPushButton* m_yes = nullptr;
    QPushButton* m_no = nullptr;
};
