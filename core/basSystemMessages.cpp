#include "basSystemMessages.h"

#include <QMetaObject>

#include <algorithm>

namespace {

std::vector<SMHookPair>& table()
{
    static std::vector<SMHookPair> pairs;
    return pairs;
}

bool& gridScrollBlocked()
{
    static bool blocked = false;
    return blocked;
}

// Calls the host's Form_Events by name; a host that is gone (or has no such method) gets nothing.
void route(int index, long msg, long param)
{
    const SMHookPair pair = table()[static_cast<std::size_t>(index)]; // the host may unhook meanwhile
    QObject* host = pair.host.data();
    if (!host)
        return;
    QObject* window = const_cast<QObject*>(pair.handle);
    QMetaObject::invokeMethod(host, "Form_Events", Qt::DirectConnection, Q_ARG(QObject*, window), Q_ARG(long, msg),
                              Q_ARG(long, param));
}

bool isRoutedNotification(long code)
{
    switch (code) {
    case smnHeaderItemChanging:
    case smnHeaderBeginTrack:
    case smnHeaderEndTrack:
    case smnHeaderBeginDrag:
    case smnHeaderEndDrag:
    case smnReleasedCapture:
        return true;
    default:
        return false;
    }
}

} // namespace

const std::vector<SMHookPair>& SMHookTable()
{
    return table();
}

bool SMGridScrollBlocked()
{
    return gridScrollBlocked();
}

int SMHookIndex(const QObject* handle)
{
    return SMTrapQuiet(-1, [&] {
        if (!handle)
            return -1;
        const auto& pairs = table();
        const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const SMHookPair& p) { return p.handle == handle; });
        return it == pairs.end() ? -1 : static_cast<int>(it - pairs.begin());
    });
}

bool SMHookTableAdd(QObject* window, QObject* host, bool isGrid)
{
    return SMTrapQuiet(false, [&] {
        if (!window || !host || SMHookIndex(window) >= 0)
            return false;
        if (isGrid)
            gridScrollBlocked() = true;
        table().push_back(SMHookPair{window, window, host});
        return true;
    });
}

bool SMHookTableRemove(const QObject* handle)
{
    return SMTrapQuiet(false, [&] {
        const int index = SMHookIndex(handle);
        if (index < 0)
            return false;
        gridScrollBlocked() = false;
        table().erase(table().begin() + index);
        return true;
    });
}

bool SMWindowProc(const QObject* handle, long msg, long wParam, long lParam)
{
    return SMTrapQuiet(true, [&] {
        const int index = SMHookIndex(handle);
        return index < 0 || SMMessageRoute(index, msg, wParam, lParam);
    });
}

bool SMMessageRoute(int index, long msg, long wParam, long lParam)
{
    return SMTrapQuiet(true, [&] {
        if (index < 0 || index >= static_cast<int>(table().size()))
            return true;
        switch (msg) {
        case smDestroy:
            SMHookTableRemove(table()[static_cast<std::size_t>(index)].handle);
            return true;
        case smActivateApp:
        case smMouseWheel:
            route(index, msg, wParam);
            return true;
        case smNotify:
            if (isRoutedNotification(lParam))
                route(index, lParam, wParam);
            return true;
        case smHScroll:
        case smVScroll:
            if (SMGridScrollBlocked())
                return false;
            route(index, msg, wParam);
            return true;
        default:
            return true;
        }
    });
}

// ---- window list ------------------------------------------------------------------------------

long SMWindowEnumProc(const SMWindowInfo& window, QStringList& titles, std::vector<quintptr>& handles)
{
    SMTrapQuiet(false, [&] {
        if (window.hasParent || !window.visible || !window.enabled)
            return false;
        const QString title = window.text.isEmpty() ? window.className.left(64) : window.text;
        titles << SMStringTrimNull(title);
        handles.push_back(window.handle);
        return true;
    });
    return 1;
}

QString SMStringTrimNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

long SMArrayCount(const vq::Variant& array)
{
    return SMTrapQuiet(0L, [&] {
        if (!array.IsArray())
            return 0L;
        const vq::VArray& a = array.Array();
        if (a.Dimensions() != 1)
            return 0L;
        return a.UBound() - a.LBound() + 1;
    });
}
