#include "frmInputBox.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr long kBackColour = 0xEEE7DD; // &H00EEE7DD&

// The number a typed text stands for: "." always separates decimals, and on a decimal-comma
// system "," does too.
bool readNumber(const QString& text, double* value)
{
    if (vq::ParseNumber(text, value))
        return true;
    if (gProgramState().DecimalCommaLocale && !text.contains(QLatin1Char('.')))
        return vq::ParseNumber(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), value);
    return false;
}

} // namespace

frmInputBox::frmInputBox(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmInputBox"), QStringLiteral("Input Box"))
{
    setFixedDesign(7725, 2895, kBackColour);

    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setGeometry(TwipsRect(-15, 2200, 10050, 705));
    m_imgCommandBar->setScaledContents(true);

    m_lblInputBox = new QLabel(this);
    m_lblInputBox->setObjectName(QStringLiteral("lblInputBox"));
    m_lblInputBox->setGeometry(TwipsRect(375, 275, 7000, 200));
    GrowToLine(m_lblInputBox);

    m_txtSingle = new QLineEdit(this);
    m_txtSingle->setObjectName(QStringLiteral("txtInputBox(0)"));
    m_txtSingle->setGeometry(TwipsRect(375, 575, 7000, 315));

    m_txtMulti = new QPlainTextEdit(this);
    m_txtMulti->setObjectName(QStringLiteral("txtInputBox(1)"));
    m_txtMulti->setGeometry(TwipsRect(375, 575, 7000, 1325));
    m_txtMulti->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMulti->hide();

    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setObjectName(QStringLiteral("cmdAction(0)"));
    m_cmdOK->setGeometry(TwipsRect(4950, 2380, 1250, 350));
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdAction(1)"));
    m_cmdCancel->setGeometry(TwipsRect(6320, 2380, 1250, 350));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { IB_FormPeformAction(0); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { IB_FormPeformAction(1); });

    // The multi-line box has no length limit of its own.
    connect(m_txtMulti, &QPlainTextEdit::textChanged, this, [this] {
        if (m_maxLength > 0 && m_txtMulti->toPlainText().size() > m_maxLength) {
            m_txtMulti->setPlainText(m_txtMulti->toPlainText().left(m_maxLength));
            m_txtMulti->moveCursor(QTextCursor::End);
        }
    });
    m_imgCommandBar->lower();
}

frmInputBox::~frmInputBox() = default;

bool frmInputBox::IB_FormLoad()
{
    return vq::TrapOk(QStringLiteral("frmInputBox: IB_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        setProperty("HelpContextID", static_cast<qlonglong>(m_helpId));
        if (!m_title.isEmpty())
            setWindowTitle(m_title);
        m_lblInputBox->setText(m_msg);
        m_txtSingle->setVisible(!m_multiLine);
        m_txtMulti->setVisible(m_multiLine);
        if (m_multiLine) {
            m_txtMulti->setPlainText(m_text);
            m_txtMulti->moveCursor(QTextCursor::End);
            Utilix().TextBoxScrollEnd(m_txtMulti);
        } else {
            if (m_maxLength > 0)
                m_txtSingle->setMaxLength(static_cast<int>(m_maxLength));
            m_txtSingle->setText(m_text);
            m_txtSingle->setCursorPosition(static_cast<int>(m_txtSingle->text().size()));
        }
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
    });
}

bool frmInputBox::IB_FormActivate()
{
    return vq::TrapOk(QStringLiteral("frmInputBox: IB_FormActivate"), [&] {
        if (!FirstActivation())
            return;
        if (m_multiLine)
            m_txtMulti->setFocus();
        else
            m_txtSingle->setFocus();
        update();
    });
}

QString frmInputBox::boxText() const { return m_multiLine ? m_txtMulti->toPlainText() : m_txtSingle->text(); }

void frmInputBox::refuse(const QString& message)
{
    MCMsgBox(windowTitle(), message, mbInformation, this);
    QWidget* box = m_multiLine ? static_cast<QWidget*>(m_txtMulti) : m_txtSingle;
    Utilix().TextBoxTextSelect(box);
    Utilix().objFocusSet(box);
}

bool frmInputBox::checksPass()
{
    const QString text = boxText();
    if (m_numeric) {
        double value = 0;
        // An empty or blank answer is no number either.
        if (text.trimmed().isEmpty() || !readNumber(text, &value)) {
            refuse(QStringLiteral("Numeric value required."));
            return false;
        }
        if (m_numericRange && !(m_numericLower <= value && value <= m_numericUpper)) {
            refuse(QStringLiteral("Invalid number specified.\r\nEnter a number from ") + vq::Variant(m_numericLower).ToString()
                   + QStringLiteral(" to ") + vq::Variant(m_numericUpper).ToString() + QStringLiteral("."));
            return false;
        }
    }
    if (m_fileNameCheck) {
        if (!Utilix().FilValidName(text)) {
            MCMsgBoxFileNameValid();
            return false;
        }
        if (m_fileNameUnique) {
            QString name = text;
            if (!m_fileExt.isEmpty())
                name += QLatin1Char('.') + m_fileExt;
            if (!m_filePath.isEmpty())
                name = Utilix().PathBuild(m_filePath, name);
            if (Utilix().FilExists(name)) {
                MCMsgBoxFileNameUnique(false);
                return false;
            }
        }
    }
    return true;
}

bool frmInputBox::IB_FormPeformAction(int index)
{
    return vq::TrapOk(QStringLiteral("frmInputBox: IB_FormPeformAction"), [&] {
        if (index == 0) {
            if (!checksPass())
                return;
            m_actionReturnEvent = arOK;
            m_text = boxText();
            close();
        } else if (index == 1) {
            m_actionReturnEvent = arCancel;
            close();
        }
    });
}

bool frmInputBox::IB_FormUnload()
{
    return vq::TrapOk(QStringLiteral("frmInputBox: IB_FormUnload"), [&] {
        ActionReturnDefault();
        hide();
    });
}
