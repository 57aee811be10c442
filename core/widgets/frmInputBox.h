#pragma once
// The program's input box "Input Box": asks for one text, a number within bounds, or a file
// name that must be valid and not yet taken. The caller sets the properties, calls ShowModal,
// reads ActionReturnEvent (3 OK, 4 Cancel or closed) and Text.

#include "DialogProtocol.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmInputBox : public DialogProtocol {
    Q_OBJECT
public:
    explicit frmInputBox(QWidget* owner = nullptr);
    ~frmInputBox() override;

    void setFileEXT(const QString& value) { m_fileExt = value; }
    void setFileNameCheck(bool value) { m_fileNameCheck = value; }
    void setFilePath(const QString& value) { m_filePath = value; }
    void setFileNameUnique(bool value) { m_fileNameUnique = value; }
    void setHelpID(long value) { m_helpId = value; }
    void setMaxLength(long value) { m_maxLength = value; }
    void setMsg(const QString& value) { m_msg = value; }
    void setMultiLine(bool value) { m_multiLine = value; }
    void setNumeric(bool value) { m_numeric = value; }
    void setNumericRange(bool value) { m_numericRange = value; }
    void setNumericLower(double value) { m_numericLower = value; }
    void setNumericUpper(double value) { m_numericUpper = value; }
    // In: the initial text; out: the accepted text (unchanged unless OK passed every check).
    QString Text() const { return m_text; }
    void setText(const QString& value) { m_text = value; }
    void setTitle(const QString& value) { m_title = value; }

    bool IB_FormLoad();
    bool IB_FormActivate();
    bool IB_FormPeformAction(int index);
    bool IB_FormUnload();

protected:
    bool FormLoad() override { return IB_FormLoad(); }
    bool FormActivate() override { return IB_FormActivate(); }
    bool FormUnload() override { return IB_FormUnload(); }
    QString FormText() const override { return m_msg; }

private:
    QString boxText() const;
    bool checksPass();
    void refuse(const QString& message);

    QLabel* m_lblInputBox;
    QLineEdit* m_txtSingle;      // txtInputBox(0)
    QPlainTextEdit* m_txtMulti;  // txtInputBox(1)
    QPushButton* m_cmdOK;        // cmdAction(0)
    QPushButton* m_cmdCancel;    // cmdAction(1)
    QLabel* m_imgCommandBar;

    QString m_fileExt;
    bool m_fileNameCheck = false;
    QString m_filePath;
    bool m_fileNameUnique = false;
    long m_helpId = 0;
    long m_maxLength = 0;
    QString m_msg;
    bool m_multiLine = false;
    bool m_numeric = false;
    bool m_numericRange = false;
    double m_numericLower = 0;
    double m_numericUpper = 0;
    QString m_text;
    QString m_title;
};
