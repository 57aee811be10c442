/*
 * Drives the update window around one clsUpdater. The first show looks for the package and a
 * program folder; a folder from the command line, the browser or the location box goes through
 * UP_FolderSet, which checks it before Start is enabled. UP_Start then asks what it needs to and
 * calls clsUpdater::Run, which works on the window's own thread: its progress comes back through
 * line, and events are handled between files. m_running is set for that time, so a second start or
 * a close that arrives during the run is refused.
 */
#include "frmUpdater.h"

#include "clsUpdater.h"
#include "frmUserAction.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// An RGB whole number (red in the low byte) as a colour name.
QString colourName(long rgb)
{
    // Blue sits in the third byte, so the usual #rrggbb order is reversed: ColourSuccess 49152 is
    // 0xC000, which gives red 0, green 192, blue 0, or #00c000.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)).name();
}

const QString kCrLf = QStringLiteral("\n");

} // namespace

// The updater is kept by reference and must outlive the window. Browse, Select and Start begin
// disabled; UP_FormInitialize and UP_FolderSet enable them as their conditions are met.
frmUpdater::frmUpdater(clsUpdater& updater, const QString& folderArgument, QWidget* parent)
    : QWidget(parent), m_updater(updater), m_argument(folderArgument)
{
    setObjectName(QStringLiteral("frmUpdater"));
    setWindowTitle(QStringLiteral("Updater"));
    Ask = [this](const QString& text) { return frmUserAction::Ask(text, this); };
    Inform = [this](const QString& title, const QString& text) {
        QMessageBox::information(this, title, text);
    };
    Browse = [this] { return QFileDialog::getExistingDirectory(this, QStringLiteral("Select Program Folder")); };

    m_location = new QLineEdit(this);
    m_browse = new QPushButton(QStringLiteral("Browse..."), this);
    m_select = new QPushButton(QStringLiteral("Select"), this);
    m_browse->setEnabled(false);
    m_select->setEnabled(false);
    m_progress = new QTextEdit(this);
    m_progress->setReadOnly(true);
    m_checkRunning = new QCheckBox(QStringLiteral("Check if program running"), this);
    m_checkRunning->setChecked(true);
    m_action = new QPushButton(QStringLiteral("Start"), this);
    m_action->setEnabled(false);
    m_exit = new QPushButton(QStringLiteral("Exit"), this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Program folder:"), this), 0, 0, 1, 4);
    layout->addWidget(m_location, 1, 0, 1, 2);
    layout->addWidget(m_browse, 1, 2);
    layout->addWidget(m_select, 1, 3);
    layout->addWidget(m_progress, 2, 0, 1, 4);
    layout->addWidget(m_checkRunning, 3, 0);
    layout->setColumnStretch(1, 1);
    layout->addWidget(m_action, 3, 2);
    layout->addWidget(m_exit, 3, 3);
    resize(560, 380);

    connect(m_browse, &QPushButton::clicked, this, &frmUpdater::browse);
    connect(m_select, &QPushButton::clicked, this, [this] { UP_FolderSet(m_location->text().trimmed()); });
    // textEdited fires for the user's typing but not for setText, so a folder that UP_FolderSet
    // writes into the box leaves Select disabled.
    connect(m_location, &QLineEdit::textEdited, this, [this] { m_select->setEnabled(!m_running); });
    connect(m_action, &QPushButton::clicked, this, [this] { UP_Start(); });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
}

void frmUpdater::line(const QString& text, long colour)
{
    m_lines.append({text, colour});
    // The box reads this as HTML, so the text is escaped to keep a & or < in a folder name
    // literal. Both arguments go into one arg call, so a %1 inside the text is not replaced.
    m_progress->append(QStringLiteral("<span style=\"color:%1\">%2</span>")
                           .arg(colourName(colour), text.toHtmlEscaped()));
}

void frmUpdater::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_initialized)
        UP_FormInitialize();
}

bool frmUpdater::UP_FormInitialize()
{
    // Set before any work, so showing the window again, or for the first time after a direct call,
    // does not repeat the search.
    m_initialized = true;
    m_browse->setEnabled(true);
    if (!m_updater.PackageFound()) {
        line(QStringLiteral("Install files not found."), clsUpdater::ColourFailure);
        return false;
    }
    setWindowTitle(QStringLiteral("Velquor Updater") + QStringLiteral(" (Program Update: ") +
                   UPVersionText(m_updater.PackageVersion()) + QStringLiteral(")"));
    const QString folder = m_updater.ProgramFolderLocate(m_argument);
    if (folder.isEmpty()) {
        line(QStringLiteral("Press ") + QStringLiteral("Browse") + QStringLiteral(" to select install folder..."));
        // Deferred to the event loop, so the modal folder browser opens after showEvent has
        // returned.
        QTimer::singleShot(0, this, &frmUpdater::browse);
        return true;
    }
    return UP_FolderSet(folder);
}

void frmUpdater::browse()
{
    // A cancelled browser, or an empty Browse, gives an empty text and leaves the folder as it
    // was.
    const QString folder = Browse ? Browse() : QString();
    if (!folder.isEmpty())
        UP_FolderSet(folder);
}

bool frmUpdater::UP_FolderSet(const QString& folder)
{
    m_select->setEnabled(false);
    if (!clsUpdater::ProgramFolderConfirmed(folder)) {
        line(QStringLiteral("Program not found in folder: ") + folder, clsUpdater::ColourFailure);
        m_action->setEnabled(false);
        return false;
    }
    m_updater.SetProgramFolder(folder);
    m_location->setText(folder);
    line(QStringLiteral("Current program version number: ") + UPVersionText(m_updater.InstalledVersion()));
    if (m_updater.InstalledCompared() > 0)
        line(QStringLiteral("Currently installed program version is newer than update!"));
    line(QStringLiteral("Press ") + QStringLiteral("Start") + QStringLiteral(" to begin."));
    // A folder can be chosen even when no package was found, so the package is tested again here.
    m_action->setEnabled(m_updater.PackageFound());
    return true;
}

// Select is only switched off here; typing in the location box is what enables it again.
void frmUpdater::buttonsEnable(bool enable)
{
    m_browse->setEnabled(enable);
    m_action->setEnabled(enable);
    m_location->setEnabled(enable);
    if (!enable)
        m_select->setEnabled(false);
}

bool frmUpdater::UP_Start()
{
    if (m_done) {
        close();
        return true;
    }
    if (m_running || m_updater.ProgramFolder().isEmpty())
        return false;
    // Comes before the buttons are disabled, so the user can close the program and press Start
    // again.
    if (m_checkRunning->isChecked() && clsUpdater::ProgramRunning()) {
        Inform(QStringLiteral("Close Program"), QStringLiteral("Please close Velquor and Corvandel before continuing"));
        return false;
    }
    buttonsEnable(false);
    const int compared = m_updater.InstalledCompared();
    QString question;
    if (compared > 0)
        question = QStringLiteral("Currently installed program version is newer than update!") + kCrLf + kCrLf +
                   QStringLiteral("Version %1 would replace the installed version %2.")
                       .arg(UPVersionText(m_updater.PackageVersion()), UPVersionText(m_updater.InstalledVersion())) +
                   kCrLf + kCrLf + QStringLiteral("Do you wish to proceed?");
    else if (compared == 0)
        question = QStringLiteral("Curently installed version is already up to date.") + kCrLf + kCrLf +
                   QStringLiteral("Do you wish to proceed?");
    // An older installed version (compared is -1) leaves the question empty and starts at once.
    // For 0 or 1 a Yes is needed, and an empty Ask counts as No.
    if (!question.isEmpty() && !(Ask && Ask(question))) {
        buttonsEnable(true);
        return false;
    }
    m_running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Run returns only when the update has ended. Handling events between files keeps the window
    // painted, but also lets clicks and close requests in, which m_running holds off.
    const bool ok = m_updater.Run([this](const QString& text, long colour) { line(text, colour); },
                                  [] { QApplication::processEvents(); });
    QApplication::restoreOverrideCursor();
    m_running = false;
    buttonsEnable(true);
    // After a failure the button still says Start and the run can be tried again. After success it
    // stays enabled to close the window, while the folder can no longer be changed.
    if (ok) {
        m_done = true;
        m_action->setText(QStringLiteral("Done"));
        m_browse->setEnabled(false);
        m_location->setEnabled(false);
    }
    return ok;
}

void frmUpdater::closeEvent(QCloseEvent* event)
{
    if (!m_running) {
        QWidget::closeEvent(event);
        return;
    }
    // A run stopped half-way would leave the program folder between two versions.
    event->ignore();
    // With the default Inform, the run waits inside its yield call until this message is
    // dismissed, then goes on with the next file.
    Inform(QStringLiteral("Updater"), QStringLiteral("Program update is in progress.") + kCrLf +
                                          QStringLiteral("Exiting may stop the program from running.") + kCrLf +
                                          QStringLiteral("Please wait until the update has finished."));
}
