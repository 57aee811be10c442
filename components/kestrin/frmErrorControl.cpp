#include "frmErrorControl.h"

#include "basDriveInfo.h"
#include "basErrorControl.h"

#include "RuntimeError.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

frmErrorControl::ModalHook& modalHook()
{
    static frmErrorControl::ModalHook hook;
    return hook;
}

// Design sizes are in twips; 15 twips make one pixel at 96 dpi.
constexpr int px(int twips) { return twips / 15; }

constexpr int kHeight = 1710;
constexpr int kWidthRetry = 5200;
constexpr int kWidthPlain = 6375;

// Numbers that show "The following error occurred:" with the description below.
bool listsDescription(long number)
{
    static const QList<long> numbers = {322, 335, 337, 360, 361, 364, 460, 481, 484,
                                        485, 486, 521, 735, 31001, 31036, 31037};
    return numbers.contains(number);
}

QIcon iconFor(const QString& key, QStyle* style)
{
    static const QHash<QString, QStyle::StandardPixmap> standard = {
        {"yield", QStyle::SP_MessageBoxWarning},     {"stop", QStyle::SP_MessageBoxCritical},
        {"information", QStyle::SP_MessageBoxInformation}, {"fixed", QStyle::SP_DriveHDIcon},
        {"cdrom", QStyle::SP_DriveCDIcon},           {"removable", QStyle::SP_DriveFDIcon},
        {"remote", QStyle::SP_DriveNetIcon},         {"folder", QStyle::SP_DirIcon},
        {"document", QStyle::SP_FileIcon},
    };
    if (key == QLatin1String("lock"))
        return QIcon::fromTheme(QStringLiteral("dialog-password"), style->standardIcon(QStyle::SP_MessageBoxWarning));
    return style->standardIcon(standard.value(key, QStyle::SP_MessageBoxCritical));
}

// Sets the wait cursor for the lifetime of the guard.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

long failureNumber(const std::exception& e)
{
    const auto* runtime = dynamic_cast<const vq::RuntimeError*>(&e);
    return runtime ? runtime->Number() : vq::errInvalidCall;
}

} // namespace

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

    m_lblMsg = new QLabel(this);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    m_lblMsg->setGeometry(px(1065), px(250), px(5040), px(195));

    m_lblAdditionalInfo = new QLabel(this);
    m_lblAdditionalInfo->setObjectName(QStringLiteral("lblAdditionalInfo"));
    m_lblAdditionalInfo->setGeometry(px(1065), px(675), px(5040), px(390));
    m_lblAdditionalInfo->setWordWrap(true);
    m_lblAdditionalInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const int lefts[2] = {3525, 4875};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdAction_%1").arg(i));
        button->setGeometry(px(lefts[i]), px(1200), px(1250), px(350));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] { EM_PeformAction(i); });
        m_cmdAction[i] = button;
    }
    setFixedSize(px(kWidthPlain), px(kHeight));
}

frmErrorControl::~frmErrorControl() = default;

void frmErrorControl::SetModalHook(ModalHook hook) { modalHook() = std::move(hook); }

void frmErrorControl::logFailure(const QString& place, const QString& value, long number)
{
    kestrin::EC_LogWrite(QStringLiteral("frmErrorControl: ") + place + u' ' + value + QStringLiteral("  (")
                         + QString::number(number) + u')');
}

void frmErrorControl::ShowModal()
{
    EM_FormInitialize();
    if (const ModalHook hook = modalHook()) {
        hook(*this);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void frmErrorControl::EM_FormInitialize()
{
    const auto mark = [this](const QString& text) {
        return text + (m_additionalInfo.isEmpty() ? QStringLiteral(".") : QStringLiteral(":"));
    };
    const auto defaultTitle = [this](const QString& title) {
        if (m_title.isEmpty())
            m_title = title;
    };
    try {
        unsetCursor();
        m_retryMode = false;
        long number = m_errorNumber;
        switch (number) {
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
            applyDriveError(number);
            break;
        case 70:
        case 419:
            m_msg = QStringLiteral("Permission to use the selected file or object was denied:");
            defaultTitle(QStringLiteral("Permission Denied"));
            if (m_additionalInfo.isEmpty())
                m_additionalInfo = QStringLiteral("Please check your security settings and privileges.");
            m_iconKey = QStringLiteral("lock");
            break;
        case 75:
        case 76:
            m_msg = mark(QStringLiteral("Selected path no longer exists or can not be accessed"));
            defaultTitle(QStringLiteral("Path Error"));
            m_iconKey = QStringLiteral("yield");
            break;
        default:
            if (listsDescription(number)) {
                m_msg = QStringLiteral("The following error occurred:");
                if (m_additionalInfo.isEmpty())
                    m_additionalInfo = m_errorDescription + QStringLiteral(".");
                m_iconKey = QStringLiteral("yield");
            } else {
                m_msg.clear();
                m_iconKey = QStringLiteral("stop");
            }
        }
    } catch (const std::exception& e) {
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
    m_lblMsg->setText(m_msg);
    m_lblAdditionalInfo->setText(m_additionalInfo);
    m_imgIcon->setPixmap(iconFor(m_iconKey, style()).pixmap(px(480), px(480)));
}

// Drive errors: the drive is the volume that holds the path in AdditionalInfo.
void frmErrorControl::applyDriveError(long& number)
{
    const kestrin::DriveInfo drive = kestrin::DriveOf(m_additionalInfo);
    if (drive.exists) {
        m_drivePath = drive.rootPath;
    } else {
        m_drivePath.clear();
        m_resolve = false;
        number = -1;
    }
    switch (number) {
    case 61:
        m_msg = QStringLiteral("Disk is full");
        m_additionalInfo = QStringLiteral("Insert a new disk to continue.");
        if (drive.ready)
            m_freeSpace = drive.freeSpace;
        break;
    case 68:
    case 71:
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
        m_msg = QStringLiteral("Selected drive does not exist");
        m_iconKey = QStringLiteral("yield");
        if (m_title.isEmpty())
            m_title = QStringLiteral("Disk Action");
    }
    m_retryMode = m_resolve;
    m_msg += m_additionalInfo.isEmpty() ? QStringLiteral(".") : QStringLiteral(":");
}

void frmErrorControl::EM_PeformAction(int index)
{
    try {
        if (!m_retryMode || index == 1) {
            done(QDialog::Rejected);
            return;
        }
        bool resolved = false;
        {
            const WaitCursor wait;
            const kestrin::DriveInfo drive = kestrin::DriveOf(m_drivePath);
            switch (m_errorNumber) {
            case 61:
                resolved = drive.ready && drive.freeSpace > m_freeSpace;
                break;
            case 68:
            case 71:
                resolved = drive.ready;
                break;
            default:
                logFailure(QStringLiteral("EM_PeformAction"), QString::number(index), m_errorNumber);
                done(QDialog::Rejected);
                return;
            }
        }
        if (resolved) {
            m_success = true;
            done(QDialog::Accepted);
        }
    } catch (const std::exception& e) {
        logFailure(QStringLiteral("EM_PeformAction"), QString::number(index), failureNumber(e));
        done(QDialog::Rejected);
    }
}
