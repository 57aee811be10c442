#pragma once
// The window of Install: the program folder (location box, "Browse...", "Select"), the check
// for a running program, the progress box with its coloured lines and the action button that
// starts the update ("Start", then "Done", which closes Install).

#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class clsUpdater;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class frmUpdater : public QWidget {
    Q_OBJECT
public:
    struct ProgressLine {
        QString Text;
        long Colour = 0;
    };

    // `folderArgument`: the program folder given on the command line (may be empty).
    frmUpdater(clsUpdater& updater, const QString& folderArgument, QWidget* parent = nullptr);

    // The questions and messages, and the folder browser; replaced by tests. Ask returns true
    // for Yes; Browse returns the chosen folder or an empty text.
    std::function<bool(const QString& text)> Ask;
    std::function<void(const QString& title, const QString& text)> Inform;
    std::function<QString()> Browse;

    // The first activation: finds the package and the program folder.
    bool UP_FormInitialize();
    // Takes `folder` as the program folder when it holds the program; says so either way.
    bool UP_FolderSet(const QString& folder);
    // The action button: starts the update, or closes Install once it is done.
    bool UP_Start();

    bool UpdateInProgress() const { return m_running; }
    const QVector<ProgressLine>& ProgressLines() const { return m_lines; }
    QLineEdit* LocationBox() const { return m_location; }
    QPushButton* BrowseButton() const { return m_browse; }
    QPushButton* SelectButton() const { return m_select; }
    QPushButton* ActionButton() const { return m_action; }
    QPushButton* ExitButton() const { return m_exit; }
    QCheckBox* CheckRunningBox() const { return m_checkRunning; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void line(const QString& text, long colour = 0);
    void buttonsEnable(bool enable);
    void browse();

    clsUpdater& m_updater;
    QString m_argument;
    bool m_initialized = false;
    bool m_running = false;
    bool m_done = false;
    QVector<ProgressLine> m_lines;
    QLineEdit* m_location = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_select = nullptr;
    QPushButton* m_action = nullptr;
    QPushButton* m_exit = nullptr;
    QCheckBox* m_checkRunning = nullptr;
    QTextEdit* m_progress = nullptr;
};
