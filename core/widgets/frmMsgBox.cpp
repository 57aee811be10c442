#include "frmMsgBox.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "clsUtilixTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include <algorithm>

namespace {

// Client size and back colour (&H00EEE7DD&) of the box.
constexpr int kWidthTw = 7725;
constexpr int kHeightTw = 2895;
constexpr long kBackColour = 0xEEE7DD;
// How far the box moves off an owner it would otherwise cover.
constexpr int kOwnerOffsetTw = 900;

} // namespace

frmMsgBox::StyleSpec frmMsgBox::StyleTable(long style)
{
    const QString information = QStringLiteral("Information_M");
    const QString question = QStringLiteral("Question_M");
    // A style may carry an icon beside its buttons (Yes/No with the question mark, 4 + 32):
    // the buttons decide the box, else a Yes/No question would show only OK.
    const long buttons = style > 0 ? (style & 0x0F) : style;
    if (buttons != 0)
        style = buttons;
    switch (style) {
    case mbOKCancel:
        return {information, {{{}, {QStringLiteral("OK"), arOK}, {QStringLiteral("Cancel"), arCancel}}}};
    case mbYesNoCancel:
        // Its Cancel sets no answer: the unload gives 4 and the check box state is not taken.
        return {question, {{{QStringLiteral("Yes"), arYes}, {QStringLiteral("No"), arNo}, {QStringLiteral("Cancel"), 0}}}};
    case mbYesNo:
    case mbQuestion:
        return {question, {{{}, {QStringLiteral("Yes"), arYes}, {QStringLiteral("No"), arNo}}}};
    case mbCritical:
        return {QStringLiteral("Error_M"), {{{}, {}, {QStringLiteral("OK"), arOK}}}};
    case mbYesYesToAllNo:
        return {question,
                {{{QStringLiteral("Yes"), arYes}, {QStringLiteral("Yes to All"), arYesToAll}, {QStringLiteral("No"), arNo}}}};
    default:
        return {information, {{{}, {}, {QStringLiteral("OK"), arOK}}}};
    }
}

frmMsgBox::frmMsgBox(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmMsgBox"), QStringLiteral("Msg Box"))
{
    setFixedDesign(kWidthTw, kHeightTw, kBackColour);

    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setGeometry(TwipsRect(-30, 2200, 10050, 700));
    m_imgCommandBar->setScaledContents(true);

    m_imgIcon = new QLabel(this);
    m_imgIcon->setObjectName(QStringLiteral("imgIcon"));
    m_imgIcon->setGeometry(TwipsRect(200, 200, 480, 480));
    m_imgIcon->setScaledContents(true);

    m_rtfMsg = new QTextEdit(this);
    m_rtfMsg->setObjectName(QStringLiteral("rtfMsg"));
    m_rtfMsg->setGeometry(TwipsRect(960, 200, 6555, 1560));
    m_rtfMsg->setReadOnly(true);
    m_rtfMsg->setAcceptRichText(false);

    m_chkAsk = new QCheckBox(QStringLiteral("Always Inform"), this);
    m_chkAsk->setObjectName(QStringLiteral("chkAsk"));
    m_chkAsk->setGeometry(TwipsRect(200, 1890, 2580, 200));
    GrowToLine(m_chkAsk);

    const int lefts[3] = {3590, 4950, 6320};
    for (int i = 0; i < 3; ++i) {
        m_cmdAction[i] = new QPushButton(this);
        m_cmdAction[i]->setGeometry(TwipsRect(lefts[i], 2380, 1250, 350));
    }
    m_cmdAction[3] = new QPushButton(this);
    m_cmdAction[3]->setGeometry(TwipsRect(200, 2400, 315, 315));
    m_cmdAction[3]->setToolTip(QStringLiteral("Copy"));
    for (int i = 0; i < 4; ++i) {
        m_cmdAction[i]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        m_cmdAction[i]->setAutoDefault(false);
        connect(m_cmdAction[i], &QPushButton::clicked, this, [this, i] { MB_FormPeformAction(i); });
    }
    m_imgCommandBar->lower();
}

frmMsgBox::~frmMsgBox() = default;

bool frmMsgBox::MB_FormLoad()
{
    return vq::TrapOk(QStringLiteral("frmMsgBox: MB_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        m_cmdAction[3]->setIcon(QIcon(LoadResPicture(QStringLiteral("Copy_S"), true)));
        MB_FormTypeInitialize();
    });
}

bool frmMsgBox::MB_FormTypeInitialize()
{
    return vq::TrapOk(QStringLiteral("frmMsgBox: MB_FormTypeInitialize"), [&] {
        m_rtfMsg->setPlainText(m_msg);
        m_cmdAction[3]->setVisible(m_copy);

        const StyleSpec spec = StyleTable(m_style);
        m_imgIcon->setPixmap(LoadResPicture(spec.icon, true));
        for (int i = 0; i < 3; ++i) {
            m_cmdAction[i]->setText(spec.buttons[i].caption);
            m_cmdAction[i]->setVisible(!spec.buttons[i].caption.isEmpty());
        }
        // The first shown button takes Enter, as in any message box: Yes, OK.
        for (int i = 0; i < 3; ++i) {
            if (!spec.buttons[i].caption.isEmpty()) {
                m_cmdAction[i]->setDefault(true);
                break;
            }
        }

        m_chkAsk->setChecked(m_ask);
        m_chkAsk->setVisible(m_askVisible);
        if (!m_title.isEmpty())
            setWindowTitle(m_title);

        // Newer systems wrap the text inside the box; older Windows builds kept long lines whole.
        const ProgramWinVersion& os = gProgramState().WinVersion;
        if (os.PlatformID == kPlatformLinux || os.BuildNo > 7000) {
            m_rtfMsg->setLineWrapMode(QTextEdit::FixedPixelWidth);
            m_rtfMsg->setLineWrapColumnOrWidth(qRound(vq::TwipsToPixelsX(6250)));
        } else {
            m_rtfMsg->setLineWrapMode(QTextEdit::NoWrap);
        }
    });
}

void frmMsgBox::FormPlace()
{
    DialogProtocol::FormPlace();
    // Centred on an owner no larger than itself (an input box that refuses a value) the box
    // would hide it: it opens lower and to the right, so the owner's title and the line it
    // refers to stay in view.
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const int slack = qRound(vq::TwipsToPixelsX(kOwnerOffsetTw)) * 2;
    if (!owner || !owner->isVisible() || owner->width() > width() + slack || owner->height() > height() + slack)
        return;
    QRect place = geometry().translated(qRound(vq::TwipsToPixelsX(kOwnerOffsetTw)), qRound(vq::TwipsToPixelsY(kOwnerOffsetTw)));
    if (const QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        place.moveRight(std::min(place.right(), area.right()));
        place.moveBottom(std::min(place.bottom(), area.bottom()));
    }
    move(place.topLeft());
}

bool frmMsgBox::MB_FormActivate()
{
    return vq::TrapOk(QStringLiteral("frmMsgBox: MB_FormActivate"), [&] {
        if (FirstActivation())
            update();
    });
}

bool frmMsgBox::MB_FormPeformAction(int index)
{
    return vq::TrapOk(QStringLiteral("frmMsgBox: MB_FormPeformAction"), [&] {
        if (index == 3) {
            QClipboard* clipboard = QApplication::clipboard();
            clipboard->clear();
            clipboard->setText(m_msg);
            return;
        }
        if (index < 0 || index > 2 || !m_cmdAction[index]->isVisible())
            return;
        const long code = StyleTable(m_style).buttons[index].code;
        if (code != 0) {
            m_actionReturnEvent = code;
            m_ask = m_chkAsk->isChecked();
        }
        close();
    });
}

bool frmMsgBox::MB_FormUnload()
{
    return vq::TrapOk(QStringLiteral("frmMsgBox: MB_FormUnload"), [&] {
        ActionReturnDefault();
        QApplication::processEvents();
        hide();
        QApplication::processEvents();
    });
}
