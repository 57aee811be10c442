#pragma once
// Reading and changing the items of a shell file list: counting, selecting, finding by name and
// collecting names, attribute words or full paths. The list itself is the window's; these
// procedures see it through ShellList so that the selection logic runs and is tested headless.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class ShellList {
public:
    virtual ~ShellList() = default;
    virtual int count() const = 0;
    virtual QString name(int item) const = 0;
    virtual QString path(int item) const = 0;
    virtual std::uint32_t attributes(int item) const = 0;
    virtual bool isFile(int item) const = 0;
    virtual bool isSelected(int item) const = 0;
    virtual void setSelected(int item, bool selected) = 0;
    // Makes the item the current one and scrolls it into view.
    virtual void makeCurrent(int item) = 0;
};

// Kind filter: 0 every item, 1 file items only. Value choice: 1 name, 2 attribute word, 3 path.
bool MCshlItemFileObjectType(const ShellList& list, int item, long kind);
bool MCshlItemNameExists(const ShellList& list, const QString& name);
std::optional<int> MCshlListSearchName(const ShellList& list, const QString& name);
std::optional<int> MCshlListSearchSelectedName(const ShellList& list, const QString& name);
bool MCshlItemSelect(ShellList& list, const QString& name, bool noCurrent = false);
long MCshlListSelectedCount(const ShellList& list, long kind);
bool MCshlListSelectAll(ShellList& list, long kind);
bool MCshlListDeselectAll(ShellList& list, long kind);
// The chosen value of every selected item of that kind (blank values skipped); empty when none.
QStringList MCshlListSelected(const ShellList& list, long what, long kind, bool firstOnly = false);
// The chosen value of every item of that kind in list order; {"-1"} when there is none.
QStringList MCshlListItems(const ShellList& list, long what, long kind);
