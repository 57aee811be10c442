#pragma once
// The modal error dialog: message, title, icon and buttons chosen by error number; for drive
// errors (61, 68, 71) it can offer Retry and tell whether the problem went away. Long texts
// are shortened in the middle to fit their labels, the whole text in the label's tool tip.

#include "basDriveInfo.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

class frmErrorControl : public QDialog {
    Q_OBJECT
public:
    explicit frmErrorControl(QWidget* parent = nullptr);
    ~frmErrorControl() override;

    void setErrorNumber(long value) { m_errorNumber = value; }
    void setErrorDescription(const QString& value) { m_errorDescription = value; }
    void setMsg(const QString& value) { m_msg = value; }
    void setTitle(const QString& value) { m_title = value; }
    void setAdditionalInfo(const QString& value) { m_additionalInfo = value; }
    void setResolve(bool value) { m_resolve = value; }

    // True once Retry found the drive problem resolved.
    bool Success() const { return m_success; }

    // Sets the dialog up from the properties and shows it modally (or hands it to the modal
    // hook); returns when it is closed.
    void ShowModal();

    // Lays out message, title, icon and buttons from the properties (done by ShowModal).
    void EM_FormInitialize();
    // A button press: 0 is Retry (or the hidden button), 1 Cancel or OK.
    void EM_PeformAction(int index);

    // Icon key shown ("yield", "stop", "lock", "document", a drive kind ...).
    QString IconKey() const { return m_iconKey; }
    bool RetryMode() const { return m_retryMode; }

    // Test hook: when set, ShowModal calls it with the set-up dialog instead of running the
    // modal loop; it answers by pressing buttons (cmdAction(i)->click()).
    using ModalHook = std::function<void(frmErrorControl&)>;
    static void SetModalHook(ModalHook hook);
    // Test hook: when set, drive errors learn the volume of a path from it instead of the system.
    using DriveProbe = std::function<kestrin::DriveInfo(const QString& path)>;
    static void SetDriveProbe(DriveProbe probe);

    QLabel* lblMsg() const { return m_lblMsg; }
    QLabel* lblAdditionalInfo() const { return m_lblAdditionalInfo; }
    QPushButton* cmdAction(int index) const { return m_cmdAction.at(index); }

private:
    // False when a "not ready" error concerns a volume without a removable medium: it reads
    // as the missing-path case instead.
    bool applyDriveError(long& number);
    void logFailure(const QString& place, const QString& value, long number);

    long m_errorNumber = 0;
    QString m_errorDescription;
    QString m_msg;
    QString m_title;
    QString m_additionalInfo;
    bool m_resolve = false;
    bool m_success = false;

    QString m_drivePath;
    double m_freeSpace = 0;
    bool m_retryMode = false;
    QString m_iconKey;

    QLabel* m_imgIcon = nullptr;
    QLabel* m_lblMsg = nullptr;
    QLabel* m_lblAdditionalInfo = nullptr;
    std::array<QPushButton*, 2> m_cmdAction{};
};
