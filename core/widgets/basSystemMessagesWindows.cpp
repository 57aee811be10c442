/*
 * Turns Qt events and signals on hooked widgets into numeric messages passed to SMWindowProc, and
 * answers queries about the program's top-level windows. SMWindowHook enters a window in the hook
 * table and then has the single HookFilter attach its event filters and connections;
 * SMWindowUnhook undoes both in the opposite order. The filter keeps two maps that must agree, one
 * from window to what was installed for it and one from filtered object back to its window. A host
 * may unhook a window while it handles a message, so code that runs after a message must not rely
 * on entries found before it.
 */
#include "basSystemMessagesWindows.h"

#include "FlexGridView.h"
#include "basMiscWindows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// What a filtered object is to its hooked window.
enum class Role { Window, ScrollBar, HeaderViewport };

// One filtered object's link back to the hooked window it reports for.
struct Watched {
    const QObject* handle;
    Role role;
    // Null for the other roles; as a QPointer it also turns null when the header is deleted, which
    // header() checks before using it.
    QPointer<QHeaderView> header; // for a header viewport
};

// What was installed for one hooked window, kept so that Detach can take it all back. The two
// flags last from a header press to the next left release and choose which end messages go out.
struct HookState {
    // Children such as scroll bars can be deleted before the window is unhooked; their entries
    // then read as null and Detach skips them.
    std::vector<QPointer<QObject>> filtered;
    std::vector<QMetaObject::Connection> connections;
    bool isGrid = false;
    bool tracking = false; // a header divider is held
    bool dragging = false; // a header column is dragged
};

// Packs buttons and modifiers into one bit mask. Several bits can be set at once: the left button
// with Ctrl gives smkLButton | smkControl.
long keyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    long state = 0;
    if (buttons & Qt::LeftButton)
        state |= smkLButton;
    if (buttons & Qt::RightButton)
        state |= smkRButton;
    if (buttons & Qt::MiddleButton)
        state |= smkMButton;
    if (modifiers & Qt::ShiftModifier)
        state |= smkShift;
    if (modifiers & Qt::ControlModifier)
        state |= smkControl;
    return state;
}

// The wheel message's parameter: the turn in the high word, the key state in the low word.
long wheelParam(const QWheelEvent& event)
{
    // The vertical turn wins; the horizontal one counts only when there is no vertical turn.
    const int turn = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
    // Clamping before narrowing keeps the sign: a turn of 40000 becomes 32767 instead of wrapping
    // to a negative number.
    const auto high = static_cast<std::uint32_t>(static_cast<std::int16_t>(std::clamp(turn, -32768, 32767)));
    // The shift is done on the unsigned value and the cast to 32 bits restores the sign, even
    // where long has 64 bits. A turn of -120 is 0xFFFFFF88 before the shift and 0xFF880000 after
    // it, so the low word is free for the key state.
    return static_cast<std::int32_t>((high << 16) | static_cast<std::uint32_t>(keyState(event.buttons(), event.modifiers())));
}

// Gives -1 for an action that has no scroll code, which the caller in watchScrollBar takes as
// "send nothing". The position matters for SliderMove alone.
long scrollCode(int action, int position)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return smsLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return smsLineDown;
    case QAbstractSlider::SliderPageStepSub: return smsPageUp;
    case QAbstractSlider::SliderPageStepAdd: return smsPageDown;
    case QAbstractSlider::SliderToMinimum: return smsTop;
    case QAbstractSlider::SliderToMaximum: return smsBottom;
    case QAbstractSlider::SliderMove:
        // Position in the high word, code in the low word: position 3 gives 0x00030000 |
        // smsThumbTrack.
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(position & 0xFFFF) << 16) | smsThumbTrack);
    default: return -1;
    }
}

// Lists user input alone, so a blocked scroll bar still receives paint and resize events and can
// still be moved by code.
bool isScrollBarInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Whether a press at `pos` (along the header) grabs a divider between two columns.
bool onDivider(const QHeaderView& header, int pos)
{
    const int grip = header.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &header);
    const int logical = header.logicalIndexAt(pos);
    // Beyond the last section there is no column, and so no divider to grab.
    if (logical < 0)
        return false;
    const int start = header.sectionViewportPosition(logical);
    const int end = start + header.sectionSize(logical);
    // A divider can be grabbed from both sides. With start 100, size 80 and grip 4, positions from
    // 176 on count, and so do 100 to 103 unless the section is the first one shown. The visual
    // index is used because moved columns no longer stand in logical order.
    return pos >= end - grip || (header.visualIndex(logical) > 0 && pos < start + grip);
}

// Receives the filtered events and the connected signals of the hooked windows. m_states and
// m_watched are changed together: watch() fills m_watched and the window's state, Detach() and
// destroyed() empty both.
class HookFilter : public QObject {
public:
    HookFilter()
        : QObject(QCoreApplication::instance())
    {
        // A plain core application has no applicationStateChanged signal, so the connection is
        // made only for a GUI application.
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            connect(app, &QGuiApplication::applicationStateChanged, this, &HookFilter::applicationState);
    }

    static HookFilter& Instance()
    {
        // The application owns the filter and deletes it; the QPointer then turns null, and a
        // later call builds a new filter instead of using a dead one.
        static QPointer<HookFilter> instance;
        if (!instance)
            instance = new HookFilter;
        return *instance;
    }

    void Attach(QWidget* window, bool isGrid)
    {
        HookState& state = m_states[window];
        // Puts an entry already stored under this address back to empty before anything is
        // recorded in it.
        state = HookState{};
        state.isGrid = isGrid;
        watch(state, window, window, Role::Window);
        // QObject emits this signal from its destructor, when the widget part is already gone, so
        // the captured pointer serves only as a key from then on.
        state.connections.push_back(connect(window, &QObject::destroyed, this, [this, window] { destroyed(window); }));
        if (auto* area = qobject_cast<QAbstractScrollArea*>(window)) {
            // In a scroll area the viewport lies under the pointer and gets the wheel event first,
            // so it is watched in the same role as the window itself.
            watch(state, window, area->viewport(), Role::Window);
            watchScrollBar(state, window, area->horizontalScrollBar(), smHScroll);
            watchScrollBar(state, window, area->verticalScrollBar(), smVScroll);
        }
        for (QHeaderView* header : headersOf(window))
            watchHeader(state, window, header);
    }

    void Detach(const QObject* handle)
    {
        const auto it = m_states.find(handle);
        if (it == m_states.end())
            return;
        for (const auto& object : it->second.filtered)
            if (object) {
                object->removeEventFilter(this);
                m_watched.erase(object.data());
            }
        // Removing the event filters does not stop signals: without this, the scroll bars and
        // headers would go on sending messages for an unhooked window.
        for (const auto& c : it->second.connections)
            disconnect(c);
        m_states.erase(it);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // True keeps the event from its object. An error inside gives false, so the event then
        // takes its normal course.
        return SMTrapQuiet(false, [&] {
            const auto it = m_watched.find(object);
            if (it == m_watched.end())
                return false;
            // A copy, because the host may unhook the window during the call, and Detach erases
            // the map entry.
            const Watched w = it->second;
            switch (w.role) {
            case Role::Window:
                return event->type() == QEvent::Wheel && wheel(w.handle, static_cast<QWheelEvent&>(*event));
            case Role::ScrollBar:
                // The block is asked for at each event and does not look at which window the bar
                // belongs to, so it holds the scroll bars of every hooked scroll area.
                return SMGridScrollBlocked() && isScrollBarInput(event->type());
            case Role::HeaderViewport:
                header(w, *event);
                // Header events are only observed; the header still does its own resizing and
                // dragging.
                return false;
            }
            return false;
        });
    }

private:
    void watch(HookState& state, const QObject* handle, QObject* object, Role role, QHeaderView* header = nullptr)
    {
        if (!object)
            return;
        object->installEventFilter(this);
        state.filtered.emplace_back(object);
        m_watched[object] = Watched{handle, role, header};
    }

    void watchScrollBar(HookState& state, const QObject* handle, QScrollBar* bar, long msg)
    {
        if (!bar)
            return;
        watch(state, handle, bar, Role::ScrollBar);
        // Qt emits actionTriggered after adjusting sliderPosition but before changing the value,
        // so sliderPosition() is already the place being scrolled to, while value() would give the
        // old one.
        state.connections.push_back(connect(bar, &QAbstractSlider::actionTriggered, this, [handle, bar, msg](int action) {
            const long code = scrollCode(action, bar->sliderPosition());
            if (code >= 0)
                SMWindowProc(handle, msg, code, 0);
        }));
    }

    void watchHeader(HookState& state, const QObject* handle, QHeaderView* header)
    {
        // Mouse events on a header arrive at its viewport, so a filter on the header itself would
        // miss the presses.
        watch(state, handle, header->viewport(), Role::HeaderViewport, header);
        // This also fires when code or the layout resizes a section, so the message can come
        // without a begin or end of tracking around it.
        state.connections.push_back(connect(header, &QHeaderView::sectionResized, this, [handle] {
            SMWindowProc(handle, smNotify, 0, smnHeaderItemChanging);
        }));
    }

    // Other kinds of widget give an empty list and so send no header messages.
    static std::vector<QHeaderView*> headersOf(QWidget* window)
    {
        if (auto* tree = qobject_cast<QTreeView*>(window))
            return {tree->header()};
        if (auto* table = qobject_cast<QTableView*>(window))
            return {table->horizontalHeader(), table->verticalHeader()};
        return {};
    }

    bool wheel(const QObject* handle, const QWheelEvent& event)
    {
        const bool passOn = SMWindowProc(handle, smMouseWheel, wheelParam(event), 0);
        // Looked up only after the message: if the host has just unhooked the window there is no
        // entry, and the result of SMWindowProc alone decides.
        const auto it = m_states.find(handle);
        // A hooked grid is being edited over: its own wheel scrolling would leave the editor
        // over another cell, so only the host moves it.
        if (it != m_states.end() && it->second.isGrid && SMGridScrollBlocked())
            return true;
        // The two results have opposite senses: SMWindowProc says true to let the event through,
        // while an event filter says true to stop it.
        return !passOn;
    }

    void header(const Watched& w, QEvent& event)
    {
        if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonRelease)
            return;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        const auto it = m_states.find(w.handle);
        if (mouse.button() != Qt::LeftButton || it == m_states.end() || !w.header)
            return;
        HookState& state = it->second;
        const QObject* handle = w.handle;
        const auto notify = [handle](long code) { SMWindowProc(handle, smNotify, 0, code); };
        if (event.type() == QEvent::MouseButtonPress) {
            const QPoint p = mouse.position().toPoint();
            const int along = w.header->orientation() == Qt::Horizontal ? p.x() : p.y();
            // The divider is tested first, so a press near an edge counts as resizing even where
            // columns can be moved. A press that is neither sends nothing, but its release still
            // sends smnReleasedCapture.
            if (onDivider(*w.header, along)) {
                state.tracking = true;
                notify(smnHeaderBeginTrack);
            } else if (w.header->sectionsMovable()) {
                state.dragging = true;
                notify(smnHeaderBeginDrag);
            }
            return;
        }
        // The state is read before notifying: the host may unhook the window meanwhile.
        const bool tracking = std::exchange(state.tracking, false);
        // Exchanging also clears the flags, so a second release cannot send the same end message
        // again.
        const bool dragging = std::exchange(state.dragging, false);
        if (tracking)
            notify(smnHeaderEndTrack);
        if (dragging)
            notify(smnHeaderEndDrag);
        notify(smnReleasedCapture);
    }

    void destroyed(const QObject* handle)
    {
        const auto it = m_states.find(handle);
        if (it != m_states.end()) {
            for (const auto& c : it->second.connections)
                disconnect(c);
            // The child objects may be gone by now and their QPointers null, so the entries are
            // found by the window they point back to instead of through `filtered`.
            for (auto w = m_watched.begin(); w != m_watched.end();)
                w = w->second.handle == handle ? m_watched.erase(w) : std::next(w);
            m_states.erase(it);
        }
        // Goes out last, when neither map holds anything about the window.
        SMWindowProc(handle, smDestroy, 0, 0);
    }

    void applicationState(Qt::ApplicationState state)
    {
        // Inactive, hidden and suspended all count as 0.
        const long active = state == Qt::ApplicationActive ? 1 : 0;
        std::vector<const QObject*> windows;
        // The handles are gathered first because SMWindowProc can lead to changes in the hook
        // table, which must not happen while it is being walked.
        for (const SMHookPair& pair : SMHookTable())
            if (auto* w = qobject_cast<QWidget*>(pair.window.data()); w && w->isWindow())
                windows.push_back(pair.handle);
        for (const QObject* handle : windows) // looked up again for each: a host may unhook
            SMWindowProc(handle, smActivateApp, active, 0);
    }

    std::unordered_map<const QObject*, HookState> m_states;
    // Searched for every event that passes through the filter, hence keyed by the filtered object
    // and not by its window.
    std::unordered_map<const QObject*, Watched> m_watched;
};

// Only methods known to the meta-object system are found, such as slots and Q_INVOKABLE ones, and
// the parameter types must match exactly.
bool hasFormEvents(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    return meta->indexOfMethod(QMetaObject::normalizedSignature("Form_Events(QObject*,long,long)")) >= 0;
}

// Blocked by a modal dialog: another window is modal and this one is not owned by it.
bool blockedByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window)
        return false;
    // A window opened from the modal dialog has it among its parents and stays usable.
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget())
        if (w == modal)
            return false;
    // An application-modal dialog blocks whatever was not let through above; a window-modal one
    // blocks only the windows in its own chain of parents.
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) // window modal: its owners
        if (w->window() == &window)
            return true;
    return false;
}

// The shared first step of the handle queries: settles handle or title to one window, or null when
// there is none.
QWidget* windowOf(quintptr handle, const QString& title)
{
    const quintptr valid = SMWindowValidate(handle, title);
    return valid ? MCFormbyHandle(valid) : nullptr;
}

} // namespace

bool SMWindowHook(QWidget* object, QObject* host)
{
    return SMTrapQuiet(false, [&] {
        if (!object || SMHookIndex(object) >= 0)
            return false;
        if (!host) {
            if (!hasFormEvents(*object))
                return false;
            host = object;
        }
        const bool isGrid = qobject_cast<vq::FlexGridView*>(object) != nullptr;
        // The table decides first, so a refused pair leaves no filters behind.
        if (!SMHookTableAdd(object, host, isGrid))
            return false;
        HookFilter::Instance().Attach(object, isGrid);
        return true;
    });
}

bool SMWindowUnhook(const QObject* handle)
{
    return SMTrapQuiet(false, [&] {
        if (SMHookIndex(handle) < 0)
            return false;
        // Filters go before the table entry, so no event can send a message for a handle the table
        // no longer knows.
        HookFilter::Instance().Detach(handle);
        return SMHookTableRemove(handle);
    });
}

bool SMWindowListGet(QStringList& titles, std::vector<quintptr>& handles)
{
    return SMTrapQuiet(false, [&] {
        QStringList foundTitles;
        std::vector<quintptr> foundHandles;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            SMWindowInfo info;
            // Unlike winId(), internalWinId() does not create a native window. A window that has
            // none yet gives 0 and is counted as not visible below.
            info.handle = w->internalWinId();
            info.hasParent = w->parentWidget() != nullptr;
            info.visible = w->isVisible() && info.handle != 0;
            info.enabled = w->isEnabled() && !blockedByModal(*w);
            info.text = w->windowTitle();
            info.className = QString::fromLatin1(w->metaObject()->className());
            SMWindowEnumProc(info, foundTitles, foundHandles);
        }
        if (foundHandles.empty())
            return false;
        // The caller's lists are written only on success; on false they keep their contents.
        titles = foundTitles;
        handles = foundHandles;
        return true;
    });
}

bool SMWindowTitleExists(const QString& text)
{
    return SMTrapQuiet(false, [&] {
        QStringList titles;
        std::vector<quintptr> handles;
        if (!SMWindowListGet(titles, handles))
            return false;
        for (const QString& title : titles)
            if (title.startsWith(text, Qt::CaseInsensitive))
                return true;
        return false;
    });
}

quintptr SMWindowFind(const QString& title)
{
    return SMTrapQuiet(quintptr(0), [&]() -> quintptr {
        // Without this an empty title would match the first untitled window.
        if (title.trimmed().isEmpty())
            return 0;
        // Compares the whole title with case, unlike SMWindowTitleExists, and takes hidden windows
        // too. Among equal titles the first in Qt's order wins.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->internalWinId() != 0 && w->windowTitle() == title)
                return w->internalWinId();
        return 0;
    });
}

quintptr SMWindowValidate(quintptr handle, const QString& title)
{
    return SMTrapQuiet(quintptr(0), [&]() -> quintptr {
        // The title helps only when the handle is 0; a handle that no longer names a window gives
        // 0 even if the title would match.
        const quintptr h = handle != 0 ? handle : SMWindowFind(title);
        return h != 0 && MCFormbyHandle(h) ? h : 0;
    });
}

quintptr SMWindowParentGet(quintptr handle, const QString& title)
{
    return SMTrapQuiet(quintptr(0), [&]() -> quintptr {
        const QWidget* w = windowOf(handle, title);
        const QWidget* owner = w ? w->parentWidget() : nullptr;
        // The parent may be a widget inside the owner window, so window() climbs to the top level.
        return owner ? owner->window()->internalWinId() : 0;
    });
}

bool SMWindowIsVisible(quintptr handle, const QString& title)
{
    return SMTrapQuiet(false, [&] {
        const QWidget* w = windowOf(handle, title);
        return w && w->isVisible();
    });
}

bool SMWindowIsEnabled(quintptr handle, const QString& title)
{
    return SMTrapQuiet(false, [&] {
        const QWidget* w = windowOf(handle, title);
        return w && w->isEnabled() && !blockedByModal(*w);
    });
}
