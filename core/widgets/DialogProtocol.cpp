/*
 * Runs a modal dialog from load to unload around the hooks a derived class fills in. ShowModal
 * calls FormLoad, places the dialog, arms the test hook and enters the loop; showing the dialog
 * leads to FormActivate, and a close request leads to FormUnload. The answer travels in
 * m_actionReturnEvent, which derived code must set before its unload agrees, since closeEvent
 * hands that value to done().
 */
#include "DialogProtocol.h"

#include "DialogTestHook.h"
#include "ProgramPictures.h"
#include "RuntimeError.h"
#include "Units.h"
#include "basMisc.h"
#include "basMiscWindows.h"

#include <QCloseEvent>
#include <QPalette>

#include <algorithm>

DialogProtocol::DialogProtocol(QWidget* owner, const QString& name, const QString& caption)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QRect DialogProtocol::TwipsRect(int left, int top, int width, int height)
{
    return QRect(qRound(vq::TwipsToPixelsX(left)), qRound(vq::TwipsToPixelsY(top)), qRound(vq::TwipsToPixelsX(width)),
                 qRound(vq::TwipsToPixelsY(height)));
}

void DialogProtocol::GrowToLine(QWidget* control)
{
    // The control is never made smaller: at 19 pixels with a need of 22 it becomes 22, at 25 it
    // stays. Call this after the control's geometry is set, or the later size undoes the growth.
    const int needed = std::max(control->fontMetrics().height(), control->sizeHint().height());
    if (control->height() < needed)
        control->resize(control->width(), needed);
}

QLabel* DialogProtocol::CommandBar(QWidget* parent)
{
    auto* bar = new QLabel(parent);
    bar->setObjectName(QStringLiteral("picCommandBar"));
    bar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
    bar->setFixedHeight(bar->pixmap().height() / 2);
    bar->setScaledContents(true);
    bar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return bar;
}

void DialogProtocol::setFixedDesign(int widthTwips, int heightTwips, long backColour)
{
    setFixedSize(qRound(vq::TwipsToPixelsX(widthTwips)), qRound(vq::TwipsToPixelsY(heightTwips)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vq::ColorFromLong(backColour));
    setPalette(pal);
}

long DialogProtocol::ShowModal()
{
    return vq::Trap(objectName() + QStringLiteral(": ShowModal"), m_actionReturnEvent, [&] {
        if (!FormLoad())
            return m_actionReturnEvent;
        FormPlace();
        DialogTestHook::Arm(*this, FormText());
        exec();
        return m_actionReturnEvent;
    });
}

void DialogProtocol::FormPlace() { MCFormPositionCentre(this, parentWidget()); }

bool DialogProtocol::FirstActivation()
{
    if (property("Tag").toString() == QLatin1String("Initialized"))
        return false;
    setProperty("Tag", QStringLiteral("Initialized"));
    return true;
}

void DialogProtocol::ActionReturnDefault()
{
    if (m_actionReturnEvent == 0)
        m_actionReturnEvent = arCancel;
}

// The base reject() would end the dialog through done() without asking FormUnload; close() goes
// through closeEvent, which asks it.
void DialogProtocol::reject() { close(); }

void DialogProtocol::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void DialogProtocol::closeEvent(QCloseEvent* event)
{
    // m_unloading is set just around done(), so a close request that arrives while the dialog is
    // being ended is ignored and FormUnload does not run a second time.
    if (m_unloading || !FormUnload()) {
        event->ignore();
        return;
    }
    m_unloading = true;
    QDialog::done(static_cast<int>(m_actionReturnEvent));
    m_unloading = false;
    event->accept();
}
