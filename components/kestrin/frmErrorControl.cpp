/*
 * Shows an error as a small modal dialog and, for drive errors, lets the user retry until the
 * drive is usable. The setters must run before ShowModal, which has EM_FormInitialize turn the
 * error number into message, title, icon and buttons. Drive errors pass through applyDriveError,
 * which decides on retry mode and records the drive path and free space that EM_PeformAction
 * compares on each Retry. The modal hook and the drive probe are process-wide replacements for the
 * event loop and the drive lookup.
 */
#include "frmErrorControl.h"

#include "basDriveInfo.h"
#include "basErrorControl.h"

#include "ProgramPictures.h"
#include "RuntimeError.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

// A function-local static, made on first use, so the hook can be set from another file's static
// initialisation.
frmErrorControl::ModalHook& modalHook()
{
    static frmErrorControl::ModalHook hook;
    return hook;
}

frmErrorControl::DriveProbe& driveProbe()
{
    static frmErrorControl::DriveProbe probe;
    return probe;
}

kestrin::DriveInfo driveOf(const QString& path)
{
    // An installed probe replaces the real lookup both when the dialog is filled and on each
    // Retry.
    return driveProbe() ? driveProbe()(path) : kestrin::DriveOf(path);
}

// Only a drive whose medium can be taken out can be helped by inserting a disk.
bool removableMedia(int kind)
{
    return kind == kestrin::dkRemovable || kind == kestrin::dkCDRom;
}

// Design sizes are in twips; 15 twips make one pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

constexpr int kHeight = 1710;
constexpr int kWidthRetry = 5200;
constexpr int kWidthPlain = 6375;
constexpr int kTextLeft = 1065;
// 6375 - 1065 - 5040 leaves 270 twips, the right margin that both dialog widths keep.
constexpr int kTextRightMargin = kWidthPlain - 1065 - 5040; // the labels end this far from the edge

const QString kEllipsis = QStringLiteral("\u2026");

// The text broken into lines of at most `width` pixels: at blanks, and inside a word (a path)
// longer than a whole line.
QStringList wrapped(const QFontMetrics& fm, const QString& text, int width)
{
    // Lines are filled greedily, and each line feed in the text starts a new one. An empty
    // paragraph still adds an empty line, so blank lines are kept and counted.
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (QString word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fm.horizontalAdvance(candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            // Cuts a word wider than a line into the longest pieces that fit. A piece has at least
            // one character even if that is too wide, so the loop always gets shorter and ends.
            while (word.size() > 1 && fm.horizontalAdvance(word) > width) {
                qsizetype n = word.size() - 1;
                while (n > 1 && fm.horizontalAdvance(word.left(n)) > width)
                    --n;
                lines << word.left(n);
                word = word.mid(n);
            }
            // What is left of the word opens the next line, so following words can still join it.
            line = word;
        }
        lines << line;
    }
    return lines;
}

// The text as it fits `lines` lines of `width` pixels: whole when it does, else with its
// middle left out ("..."), so the start and the end (the file name of a path) stay in view.
QString fitted(const QFontMetrics& fm, const QString& text, int width, int lines, bool* shortened)
{
    *shortened = false;
    QStringList shown = wrapped(fm, text, width);
    if (shown.size() <= lines)
        return shown.join(QLatin1Char('\n'));
    *shortened = true;
    // Keeps `kept` characters, the odd one at the start: of 5, three come from the front and two
    // from the end.
    const auto cut = [&](qsizetype kept) {
        return text.left(kept - kept / 2) + kEllipsis + text.right(kept / 2);
    };
    // Binary search for the most characters that still fit. The whole text is known not to fit,
    // hence size - 1. The middle is rounded up so that low = mid always moves on; with low 4 and
    // high 5, rounding down would repeat 4 forever.
    qsizetype low = 0, high = text.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (wrapped(fm, cut(mid), width).size() <= lines)
            low = mid;
        else
            high = mid - 1;
    }
    // If no cut fits, low is still 0 and the ellipsis alone is shown.
    return wrapped(fm, cut(low), width).join(QLatin1Char('\n'));
}

// Shows `text` in a label of `lines` lines; a shortened text is whole in the tool tip.
void showFitted(QLabel* label, const QString& text, int lines)
{
    bool shortened = false;
    // Fits the text to the label's present width, so the label must have its final size before
    // this is called.
    label->setText(fitted(label->fontMetrics(), text, label->width(), lines, &shortened));
    label->setToolTip(shortened ? text : QString());
}

// Numbers that show "The following error occurred:" with the description below.
bool listsDescription(long number)
{
    static const QList<long> numbers = {322, 335, 337, 360, 361, 364, 460, 481, 484,
                                        485, 486, 521, 735, 31001, 31036, 31037};
    return numbers.contains(number);
}

// Sets the wait cursor for the lifetime of the guard.
struct WaitCursor {
    // Override cursors form a stack in Qt, so each set needs its restore; the destructor does that
    // on early returns and exceptions too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

long failureNumber(const std::exception& e)
{
    // Only the program's own error type carries a number; other exceptions are logged as
    // errInvalidCall.
    const auto* runtime = dynamic_cast<const vq::RuntimeError*>(&e);
    return runtime ? runtime->Number() : vq::errInvalidCall;
}

} // namespace

// Builds the widgets once in the plain layout with both buttons hidden. Texts, icon and the final
// layout come later from EM_FormInitialize.
frmErrorControl::frmErrorControl(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmErrorControl"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);

    m_imgIcon = new QLabel(this);
    m_imgIcon->setObjectName(QStringLiteral("imgIcon"));
    m_imgIcon->setGeometry(px(225), px(225), px(480), px(480));
    m_imgIcon->setAlignment(Qt::AlignCenter);

    m_lblMsg = new QLabel(this);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // The design height of 195 twips is 13 pixels; a taller font raises it so that the line is not
    // cut off.
    m_lblMsg->setGeometry(px(kTextLeft), px(250), px(5040), std::max(px(195), fontMetrics().height()));

    m_lblAdditionalInfo = new QLabel(this);
    m_lblAdditionalInfo->setObjectName(QStringLiteral("lblAdditionalInfo"));
    // Room for two lines of the current font, matching the two lines that showFitted is given for
    // this label.
    m_lblAdditionalInfo->setGeometry(px(kTextLeft), px(675), px(5040),
                                     std::max(px(390), fontMetrics().lineSpacing() + fontMetrics().height()));
    m_lblAdditionalInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int lefts[2] = {3525, 4875};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdAction_%1").arg(i));
        button->setGeometry(px(lefts[i]), px(1200), px(1250), px(350));
        button->hide();
        // The index is captured by value, so each button reports its own: 0 is Retry, 1 is Cancel
        // or OK.
        connect(button, &QPushButton::clicked, this, [this, i] { EM_PeformAction(i); });
        m_cmdAction[i] = button;
    }
    setFixedSize(px(kWidthPlain), px(kHeight));
}

frmErrorControl::~frmErrorControl() = default;

void frmErrorControl::SetModalHook(ModalHook hook) { modalHook() = std::move(hook); }

void frmErrorControl::SetDriveProbe(DriveProbe probe) { driveProbe() = std::move(probe); }

void frmErrorControl::logFailure(const QString& place, const QString& value, long number)
{
    kestrin::EC_LogWrite(QStringLiteral("frmErrorControl: ") + place + u' ' + value + QStringLiteral("  (")
                         + QString::number(number) + u')');
}

// Fills the dialog and runs it until it is closed. With a hook installed the hook gets the
// finished dialog instead, and neither the centring nor the event loop runs.
void frmErrorControl::ShowModal()
{
    EM_FormInitialize();
    // Works on a copy, so the hook may replace or clear the installed one while it runs.
    if (const ModalHook hook = modalHook()) {
        hook(*this);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

// Picks message, title, icon and mode from the error number, fills what is still empty with
// general texts and then lays out the dialog. The layout comes last because the text fitting
// depends on the width of the chosen mode.
void frmErrorControl::EM_FormInitialize()
{
    // The message ends in a colon when further text follows below it, otherwise in a full stop.
    const auto mark = [this](const QString& text) {
        return text + (m_additionalInfo.isEmpty() ? QStringLiteral(".") : QStringLiteral(":"));
    };
    // A title given by the caller is kept; the defaults only fill an empty one.
    const auto defaultTitle = [this](const QString& title) {
        if (m_title.isEmpty())
            m_title = title;
    };
    try {
        unsetCursor();
        m_retryMode = false;
        // A local copy, since applyDriveError may change the number while m_errorNumber has to
        // stay as reported.
        long number = m_errorNumber;
        switch (number) {
        // Number 0 is a plain message: the caller's text is shown as it is.
        case 0:
            m_iconKey = QStringLiteral("yield");
            break;
        case 53:
        case 55:
        case 58:
        case 321: {
            static const QHash<long, QString> texts = {{53, "Selected file not found"},
                                                       {55, "Selected file already open"},
                                                       {58, "Selected file already exists"},
                                                       {321, "Invalid file format"}};
            m_msg = mark(texts.value(number));
            defaultTitle(QStringLiteral("File Error"));
            m_iconKey = QStringLiteral("document");
            break;
        }
        case 61:
        case 68:
        case 71:
            // False is returned before any member is changed, so the path error below starts from
            // the caller's own values.
            if (applyDriveError(number))
                break;
            // A fixed or network volume has no disk to insert: the folder is what is missing.
            [[fallthrough]];
        case 75:
        case 76:
            m_msg = mark(QStringLiteral("Selected path no longer exists or can not be accessed"));
            defaultTitle(QStringLiteral("Path Error"));
            m_iconKey = QStringLiteral("yield");
            break;
        case 70:
        case 419:
            m_msg = QStringLiteral("Permission to use the selected file or object was denied:");
            defaultTitle(QStringLiteral("Permission Denied"));
            // The caller's details, such as a file name, take precedence over the general advice.
            if (m_additionalInfo.isEmpty())
                m_additionalInfo = QStringLiteral("Please check your security settings and privileges.");
            m_iconKey = QStringLiteral("lock");
            break;
        default:
            // The listed numbers show the description unless the caller gave details of its own.
            if (listsDescription(number)) {
                m_msg = QStringLiteral("The following error occurred:");
                if (m_additionalInfo.isEmpty())
                    m_additionalInfo = m_errorDescription + QStringLiteral(".");
                m_iconKey = QStringLiteral("yield");
            } else {
                // Clearing the message makes the general text for internal errors take over
                // further down.
                m_msg.clear();
                m_iconKey = QStringLiteral("stop");
            }
        }
    } catch (const std::exception& e) {
        // A failure here is only logged: the defaults below still give the dialog a title, a
        // message and an icon.
        kestrin::EC_LogWrite(QStringLiteral("frmErrorControl: EM_FormInitialize  (%1)").arg(failureNumber(e)));
    }

    defaultTitle(QStringLiteral("Velquor Error"));
    if (m_msg.isEmpty()) {
        m_msg = QStringLiteral("An internal program error occurred:");
        if (m_additionalInfo.isEmpty())
            m_additionalInfo = QStringLiteral("Please contact Kavenmoor if this occurs again.");
    }
    if (m_iconKey.isEmpty())
        m_iconKey = QStringLiteral("stop");

    // The labels follow the dialog width: 6375 - 1065 - 270 is 5040 twips or 336 pixels in the
    // plain form, and 5200 - 1065 - 270 is 3865 twips or 257 pixels in retry mode.
    const int width = m_retryMode ? kWidthRetry : kWidthPlain;
    for (QLabel* label : {m_lblMsg, m_lblAdditionalInfo})
        label->resize(px(width - kTextLeft - kTextRightMargin), label->height());
    // Retry mode is narrower and shows two buttons, with Retry as the default. The plain form
    // hides button 0 and turns button 1 into OK.
    if (m_retryMode) {
        setFixedSize(px(kWidthRetry), px(kHeight));
        m_cmdAction[0]->setText(QStringLiteral("Retry"));
        m_cmdAction[0]->move(px(2350), m_cmdAction[0]->y());
        m_cmdAction[1]->setText(QStringLiteral("Cancel"));
        m_cmdAction[1]->move(px(3700), m_cmdAction[1]->y());
        m_cmdAction[0]->show();
        m_cmdAction[0]->setDefault(true);
    } else {
        setFixedSize(px(kWidthPlain), px(kHeight));
        m_cmdAction[0]->hide();
        m_cmdAction[0]->move(px(3525), m_cmdAction[0]->y());
        m_cmdAction[1]->setText(QStringLiteral("OK"));
        m_cmdAction[1]->move(px(4875), m_cmdAction[1]->y());
        m_cmdAction[1]->setDefault(true);
    }
    m_cmdAction[1]->show();

    setWindowTitle(m_title);
    // Runs after the resize above, as the wrapping uses the label's width.
    showFitted(m_lblMsg, m_msg, 1);
    showFitted(m_lblAdditionalInfo, m_additionalInfo, 2);
    m_imgIcon->setPixmap(vq::ProgramPicture(m_iconKey, px(480)));
}

// Drive errors: the drive is the volume that holds the path in AdditionalInfo.
bool frmErrorControl::applyDriveError(long& number)
{
    const kestrin::DriveInfo drive = driveOf(m_additionalInfo);
    if (drive.exists && (number == 68 || number == 71) && !removableMedia(drive.kind))
        return false;
    if (drive.exists) {
        m_drivePath = drive.rootPath;
    } else {
        m_drivePath.clear();
        // With no drive there is nothing to retry, so the resolve request is dropped and the
        // dialog gets a single OK button.
        m_resolve = false;
        number = -1;
    }
    switch (number) {
    case 61:
        m_msg = QStringLiteral("Disk is full");
        m_additionalInfo = QStringLiteral("Insert a new disk to continue.");
        // The free space at the time of the error is the mark that a later Retry has to beat.
        if (drive.ready)
            m_freeSpace = drive.freeSpace;
        break;
    case 68:
    case 71:
        // The path moves into the message itself, so the details are cleared below and the text
        // ends in a full stop.
        m_msg = (QStringLiteral("Please insert a disk into drive ") + m_drivePath).trimmed();
        if (!m_drivePath.isEmpty())
            m_additionalInfo.clear();
        break;
    default:
        m_msg.clear();
    }
    if (drive.exists) {
        if (m_title.isEmpty())
            m_title = QStringLiteral("Insert Disk");
        static const QHash<int, QString> icons = {{kestrin::dkRemovable, "removable"},
                                                  {kestrin::dkFixed, "fixed"},
                                                  {kestrin::dkRemote, "remote"},
                                                  {kestrin::dkCDRom, "cdrom"}};
        m_iconKey = icons.value(drive.kind, QStringLiteral("yield"));
    } else {
        // Replaces the message that the default branch has just cleared; the caller's details stay
        // and are shown below it.
        m_msg = QStringLiteral("Selected drive does not exist");
        m_iconKey = QStringLiteral("yield");
        if (m_title.isEmpty())
            m_title = QStringLiteral("Disk Action");
    }
    // Retry is offered only if the caller asked to resolve the error and the drive exists.
    m_retryMode = m_resolve;
    // Added last, because the branches above may have set or cleared the details that decide
    // between full stop and colon.
    m_msg += m_additionalInfo.isEmpty() ? QStringLiteral(".") : QStringLiteral(":");
    return true;
}

// Handles a click on either button. Cancel and OK close the dialog as rejected; Retry looks at the
// drive again and closes it only when the problem is gone.
void frmErrorControl::EM_PeformAction(int index)
{
    try {
        if (!m_retryMode || index == 1) {
            done(QDialog::Rejected);
            return;
        }
        bool resolved = false;
        {
            // The guard's block ends before the dialog is closed on success, so the wait cursor
            // covers only the drive lookup.
            const WaitCursor wait;
            const kestrin::DriveInfo drive = driveOf(m_drivePath);
            switch (m_errorNumber) {
            case 61:
                // A full disk counts as resolved only with more free space than before: if 1,000
                // bytes were free, another 1,000 are not enough but 1,001 are.
                resolved = drive.ready && drive.freeSpace > m_freeSpace;
                break;
            case 68:
            case 71:
                // For a missing disk it is enough that the volume is ready now.
                resolved = drive.ready;
                break;
            default:
                logFailure(QStringLiteral("EM_PeformAction"), QString::number(index), m_errorNumber);
                done(QDialog::Rejected);
                return;
            }
        }
        // If the drive is still not usable nothing happens here: the dialog stays open and the
        // user can retry or cancel.
        if (resolved) {
            m_success = true;
            done(QDialog::Accepted);
        }
    } catch (const std::exception& e) {
        // Exceptions must not escape into Qt's event loop, so the failure is logged and the dialog
        // closes as not resolved.
        logFailure(QStringLiteral("EM_PeformAction"), QString::number(index), failureNumber(e));
        done(QDialog::Rejected);
    }
}
