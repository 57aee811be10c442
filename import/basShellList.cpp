/*
 * Answers questions about a shell file list and changes its selection through the ShellList
 * interface, holding no state of its own. The public procedures run inside a trap, so an error
 * ends in the procedure's fallback value instead of reaching the caller. They share one kind
 * filter and one choice of value.
 */
#include "basShellList.h"

#include "RuntimeError.h"

namespace {

QString label(const char* name) { return QStringLiteral("basMisc: ") + QLatin1String(name); }

// Kind 0 passes items that are no files as well; a kind other than 0 and 1 matches nothing.
bool ofKind(const ShellList& list, int item, long kind) { return kind == 0 || MCshlItemFileObjectType(list, item, kind); }

QString valueOf(const ShellList& list, int item, long what)
{
    switch (what) {
    case 1: return list.name(item);
    // The attribute word is written as a signed 32-bit number: 0x80000000 gives -2147483648.
    case 2: return QString::number(static_cast<qint64>(static_cast<std::int32_t>(list.attributes(item))));
    case 3: return list.path(item);
    // The caller's trap turns this into its fallback: an empty list from MCshlListSelected, a
    // single -1 from MCshlListItems.
    default: throw vq::RuntimeError(5, QStringLiteral("Invalid value choice %1").arg(what));
    }
}

} // namespace

bool MCshlItemFileObjectType(const ShellList& list, int item, long kind)
{
    return vq::Trap(label("MCshlItemFileObjectType"), false, [&] { return kind == 1 && list.isFile(item); });
}

bool MCshlItemNameExists(const ShellList& list, const QString& name)
{
    return vq::Trap(label("MCshlItemNameExists"), false, [&] {
        // Ignores case, unlike the two searches below, so a name can exist here and still not be
        // found by MCshlListSearchName.
        for (int i = 0; i < list.count(); ++i)
            if (list.name(i).compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
}

std::optional<int> MCshlListSearchName(const ShellList& list, const QString& name)
{
    return vq::Trap(label("MCshlListSearchName"), std::optional<int>(), [&]() -> std::optional<int> {
        // Among equal names the first in list order wins.
        for (int i = 0; i < list.count(); ++i)
            if (list.name(i) == name)
                return i;
        return std::nullopt;
    });
}

std::optional<int> MCshlListSearchSelectedName(const ShellList& list, const QString& name)
{
    return vq::Trap(label("MCshlListSearchSelectedName"), std::optional<int>(), [&]() -> std::optional<int> {
        for (int i = 0; i < list.count(); ++i)
            if (list.isSelected(i) && list.name(i) == name)
                return i;
        return std::nullopt;
    });
}

bool MCshlItemSelect(ShellList& list, const QString& name, bool noCurrent)
{
    return vq::Trap(label("MCshlItemSelect"), false, [&] {
        if (name.isEmpty())
            return false;
        const std::optional<int> item = MCshlListSearchName(list, name);
        if (!item)
            return false;
        // Adds to the selection; items selected before stay selected.
        list.setSelected(*item, true);
        if (!noCurrent)
            list.makeCurrent(*item);
        return true;
    });
}

long MCshlListSelectedCount(const ShellList& list, long kind)
{
    return vq::Trap(label("MCshlListSelectedCount"), 0L, [&] {
        long n = 0;
        for (int i = 0; i < list.count(); ++i)
            if (list.isSelected(i) && ofKind(list, i, kind))
                ++n;
        return n;
    });
}

bool MCshlListSelectAll(ShellList& list, long kind)
{
    return vq::TrapOk(label("MCshlListSelectAll"), [&] {
        // Nothing is undone after an error: items selected up to then stay selected.
        for (int i = 0; i < list.count(); ++i)
            if (ofKind(list, i, kind))
                list.setSelected(i, true);
    });
}

bool MCshlListDeselectAll(ShellList& list, long kind)
{
    return vq::TrapOk(label("MCshlListDeselectAll"), [&] {
        for (int i = 0; i < list.count(); ++i)
            if (list.isSelected(i) && ofKind(list, i, kind))
                list.setSelected(i, false);
    });
}

QStringList MCshlListSelected(const ShellList& list, long what, long kind, bool firstOnly)
{
    return vq::Trap(label("MCshlListSelected"), QStringList(), [&] {
        QStringList values;
        for (int i = 0; i < list.count(); ++i) {
            if (!list.isSelected(i) || !ofKind(list, i, kind))
                continue;
            const QString v = valueOf(list, i, what);
            if (v.isEmpty())
                continue;
            // Blank values were skipped above, so firstOnly gives the first selected item that has
            // a value, which need not be the first selected one.
            values << v;
            if (firstOnly)
                break;
        }
        return values;
    });
}

QStringList MCshlListItems(const ShellList& list, long what, long kind)
{
    // An error and a list without matching items give the same answer, so a caller cannot tell
    // them apart.
    return vq::Trap(label("MCshlListItems"), QStringList{QStringLiteral("-1")}, [&] {
        // Blank values are kept here, unlike in MCshlListSelected, so the entries match the
        // filtered items one to one.
        QStringList values;
        for (int i = 0; i < list.count(); ++i)
            if (ofKind(list, i, kind))
                values << valueOf(list, i, what);
        if (values.isEmpty())
            values << QStringLiteral("-1");
        return values;
    });
}
