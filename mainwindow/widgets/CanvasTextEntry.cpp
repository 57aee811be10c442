#include "CanvasTextEntry.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basMisc.h"
#include "basSystemMessagesWindows.h"
#include "clsControl.h"
#include "clsControls.h"
#include "clsDataMatrix.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "frmVelquorCanvas.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

bool dataHasSamples() { return gDataMatrix && gDataMatrix->SampleCount(false) > 0; }
bool specificationLoaded() { return gProgramState().SpecExists || !gSpecState().SpecName.isEmpty(); }

bool isTextBox(const QObject* o) { return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QPlainTextEdit*>(o); }

QString textOf(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box))
        return lines->toPlainText();
    return QString();
}

void textSet(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(text);
}

std::shared_ptr<clsControl> designedControl(const QWidget* box)
{
    const QString key = box ? box->property("Tag").toString() : QString();
    return gControls && !key.isEmpty() ? gControls->Control(key) : nullptr;
}

// Focus that moves within the window ends the entry; a menu, a popup or another window taking
// it for a while does not (the command that follows commits the box).
bool leavesForGood(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && reason != Qt::MenuBarFocusReason;
}

} // namespace

CanvasTextEntry::CanvasTextEntry(frmVelquorCanvas& canvas)
    : QObject(&canvas)
    , m_canvas(canvas)
{
}

void CanvasTextEntry::Watch(QWidget* box)
{
    if (box && isTextBox(box))
        box->installEventFilter(this);
}

bool CanvasTextEntry::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    if (!box || !isTextBox(box))
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            VQ_TxtBoxFocusGot(box, qobject_cast<QPlainTextEdit*>(box) != nullptr);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!leavesForGood(reason) || m_validating)
            break;
        // The box's own check first: a refused number keeps the focus in the box.
        if (!m_entryKey.isEmpty() && !VQ_TxtBoxValidate(box, false))
            break;
        VQ_TxtBoxFocusLost(box);
        break;
    }
    case QEvent::KeyPress:
        VQ_TxtBoxKeyDown(box, static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape ? 27 : 0);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool CanvasTextEntry::VQ_TxtBoxFocusGot(QWidget* box, bool hook)
{
    return vq::TrapOk(label("txtTextBox_GotFocus"), [&] {
        if (dataHasSamples())
            m_active = true;
        const QString key = box->property("Tag").toString();
        // Back in a box whose number was refused, the entry goes on with its first text.
        if (key != m_entryKey || m_entryKey.isEmpty())
            m_entryText = textOf(box);
        m_entryKey = key;
        m_canvas.VQ_CNFocusGot(box);
        if (gProgramState().Compiled && hook && m_canvas.Window()) {
            SMWindowHook(box, m_canvas.Window());
            m_hooked = true;
            m_hookedBox = box;
        }
        Utilix().TextBoxTextSelect(box);
    });
}

bool CanvasTextEntry::VQ_TxtBoxFocusLost(QWidget* box)
{
    Q_UNUSED(box);
    return vq::TrapOk(label("txtTextBox_LostFocus"), [&] {
        m_active = false;
        if (m_hooked) {
            if (m_hookedBox)
                SMWindowUnhook(m_hookedBox);
            m_hooked = false;
            m_hookedBox.clear();
        }
        if (!m_entryKey.isEmpty()) {
            const auto c = gControls ? gControls->Control(m_entryKey) : nullptr;
            if (auto* entered = c ? qobject_cast<QWidget*>(c->Object()) : nullptr)
                VQ_TxtBoxValidate(entered, true);
            m_entryKey.clear();
        }
        if (m_canvas.Shell().EnablingUpdate)
            m_canvas.Shell().EnablingUpdate();
    });
}

bool CanvasTextEntry::VQ_TxtBoxKeyDown(QWidget* box, int keyCode)
{
    return vq::TrapOk(label("txtTextBox_KeyDown"), [&] {
        if (keyCode == 27)
            textSet(box, m_entryText);
    });
}

bool CanvasTextEntry::VQ_TxtBoxValidate(QWidget* box, bool silent)
{
    return vq::Trap(label("txtTextBox_Validate"), false, [&] {
        const std::shared_ptr<clsControl> c = designedControl(box);
        if (!c)
            return true;
        const QString text = textOf(box);
        if (c->Numeric() == 1 && !text.isEmpty() && !Utilix().StrNumeric(text)) {
            if (silent)
                return false;
            m_validating = true;
            MCMsgBoxNumericRequired();
            m_validating = false;
            // Back into the box once the focus change that brought us here is over.
            QPointer<QWidget> again(box);
            QTimer::singleShot(0, box, [again] {
                if (again)
                    Utilix().objFocusSet(again);
            });
            return false;
        }
        if (dataHasSamples() || specificationLoaded())
            m_canvas.VQ_CNDataFieldSet(box, QString());
        m_entryKey.clear();
        return true;
    });
}

bool CanvasTextEntry::VQ_CNDataFieldSetExit()
{
    return vq::Trap(label("VQ_CNDataFieldSetExit"), false, [&] {
        QWidget* box = QApplication::focusWidget();
        if (!isTextBox(box) || box->property("Tag").toString().isEmpty())
            return true;
        const std::shared_ptr<clsControl> c = designedControl(box);
        if (!c || (c->ControlType() != ctText && c->ControlType() != ctMultiLineText))
            vq::Raise(vq::errTypeMismatch); // a text box bound to another kind of control
        VQ_TxtBoxValidate(box, true);
        return true;
    });
}
