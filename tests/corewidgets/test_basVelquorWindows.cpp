// The window side of shutdown: windows left open are unloaded, named first in diagnostic mode.
#include "WidgetTestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

using ShutdownWindowsTest = WidgetTest;

TEST_F(ShutdownWindowsTest, WindowsLeftOpenAreUnloadedAndNamedInDiagnosticMode)
{
    // The fixture's owner goes first, so that it is not among the windows to unload.
    owner.reset();
    for (const bool debug : {true, false}) {
        DialogTestHook::Clear();
        QWidget main;
        main.setObjectName("frmVelquor");
        main.show();
        // On the heap, because WA_DeleteOnClose deletes the dialog when it closes.
        auto* find = new QDialog;
        find->setObjectName("frmFind");
        find->setAttribute(Qt::WA_DeleteOnClose);
        find->show();
        QPointer<QDialog> guard(find);

        // Only the diagnostic pass shows a box; an answer queued in the other would be left over.
        if (debug)
            DialogTestHook::Push([](QDialog& box) { box.accept(); });
        gVQPRServices().OtherWindowsUnload(debug);
        // Deletion on close is deferred, and no event loop runs here to carry it out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(guard.isNull() || !guard->isVisible()) << debug;
        EXPECT_TRUE(main.isVisible()) << "the main window closes by itself";
        QStringList named;
        for (const auto& shown : DialogTestHook::ShownDialogs())
            named << shown.text;
        EXPECT_EQ(named.contains("Form still active:frmFind"), debug) << named.join('|').toStdString();
        EXPECT_FALSE(named.contains("Form still active:frmVelquor"));
        // Frees a dialog that was only hidden; on a null guard this does nothing.
        delete guard.data();
    }
}

} // namespace
