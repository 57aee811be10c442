// basMisc: the message box and its canned boxes.
#include "basMisc.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

namespace {

// Built on first use, so start-up code can fill it at any point; until MCMsgBoxPresenterSet is
// called both functions are empty.
MsgBoxPresenter& presenter()
{
    static MsgBoxPresenter p;
    return p;
}

bool windowsLoaded()
{
    // Both functions are tested before the call, because calling an empty std::function throws.
    const MsgBoxPresenter& p = presenter();
    return p.show && p.windowsLoaded && p.windowsLoaded();
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void MCMsgBoxPresenterSet(MsgBoxPresenter p) { presenter() = std::move(p); }

long MCMsgBox(const QString& title, const QString& message, long style, QObject* owner, bool noCopy,
              bool askVisible, bool* ask, bool force)
{
    return vq::Trap(QStringLiteral("basMisc: MCMsgBox"), 0L, [&]() -> long {
        // force skips the test for a loaded window but still needs a show function to call. The 0
        // returned here is not an answer code, and ask keeps the caller's value. The title, style
        // and owner of a queued message are dropped.
        if (!windowsLoaded() && !(force && presenter().show)) {
            // Newest first: the main window shows the whole text once it is activated.
            QString& pending = gProgramState().PendingMessages;
            pending = pending.isEmpty() ? message : message + kCrLf + kCrLf + pending;
            return 0;
        }
        MsgBoxRequest request;
        request.title = title;
        request.message = message;
        request.style = style;
        request.owner = owner;
        request.copy = !noCopy;
        request.askVisible = askVisible;
        request.ask = ask ? *ask : false;
        // show works on the request itself, which is how the check box state comes back for the
        // line below.
        const long result = presenter().show(request);
        if (ask)
            *ask = request.ask;
        return result;
    });
}

long MCMsgBoxNumericRequired()
{
    return vq::Trap(QStringLiteral("basMisc: MCMsgBoxNumericRequired"), 0L, [] {
        return MCMsgBox(QStringLiteral("Numeric Required"), QStringLiteral("Number value required."), mbInformation);
    });
}

long MCMsgBoxFileCreateError(const QString& path)
{
    return vq::Trap(QStringLiteral("basMisc: MCMsgBoxFileCreateError"), 0L, [&] {
        return MCMsgBox(QStringLiteral("File Error"),
                        QStringLiteral("An error occurred creating the file:") + kCrLf + kCrLf + path, mbCritical);
    });
}

long MCMsgBoxFileNameValid()
{
    // MCMsgBox has a trap of its own; this one also covers the building of the text, such as
    // FilInValidChars.
    return vq::Trap(QStringLiteral("basMisc: MCMsgBoxFileNameValid"), 0L, [] {
        return MCMsgBox(QStringLiteral("Invalid Name"),
                        QStringLiteral("Names cannot contain the following characters:") + kCrLf + kCrLf +
                            Utilix().FilInValidChars(false),
                        mbInformation);
    });
}

long MCMsgBoxFileNameUnique(bool isControl)
{
    return vq::Trap(QStringLiteral("basMisc: MCMsgBoxFileNameUnique"), 0L, [&] {
        return MCMsgBox(QStringLiteral("Invalid Name"),
                        QString(isControl ? "Control" : "File") + QStringLiteral(" name already exists.") + kCrLf +
                            kCrLf + QStringLiteral("Names must be unique."),
                        mbInformation);
    });
}

long MCMsgBoxCHProfile()
{
    return vq::Trap(QStringLiteral("basMisc: MCMsgBoxCHProfile"), 0L, [] {
        if (INIValueGet(274).ToDouble() != 1)
            return 0L;
        bool ask = true;
        const long result =
            MCMsgBox(QStringLiteral("Chart Copy"),
                     QStringLiteral("Profile charts copied only as static image and not as active chart."),
                     mbInformation, nullptr, false, true, &ask);
        // A message that was only queued leaves ask true, so setting 274 stays 1 and the user is
        // told again next time. Clearing the tick changes the setting in the table;
        // INISettingsSave has to write it to the file.
        if (!ask)
            INIValueSet(274, 0.0);
        return result;
    });
}
