#pragma once
// Service hooks: how a lower layer reaches a layer above it. A table of hooks is a struct
// deriving from vq::HookTable whose members are vq::Hook<Signature>; each hook names itself in
// its table, so a table can list which of its hooks are set, and the program's wiring can be
// checked for hooks it left empty without a hand-kept list.
//
//   struct DIFooHooks : vq::HookTable {
//       vq::Hook<bool(long)> Bar{*this, "Bar"};
//   };
//   DIFooHooks& DIFooServices() { return vq::HookTableNamed<DIFooHooks>("DIFooServices"); }
//
// A hook behaves as the std::function it is. Assigning one table to another copies the
// functions only, so `DIFooServices() = DIFooHooks{}` empties every hook.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vq {

struct HookState {
    QString name;
    bool set = false;
};

class HookTable {
public:
    HookTable() = default;
    HookTable(const HookTable&) = delete;
    // The hooks copy themselves; the list of them stays this table's own.
    HookTable& operator=(const HookTable&) { return *this; }
    HookTable& operator=(HookTable&&) noexcept { return *this; }
    ~HookTable() = default;

    // Every hook of the table in declaration order, with whether it holds a function.
    std::vector<HookState> States() const
    {
        std::vector<HookState> out;
        out.reserve(m_slots.size());
        for (const Slot& s : m_slots)
            out.push_back({QString::fromLatin1(s.name), s.isSet(s.hook)});
        return out;
    }

private:
    template <class>
    friend class Hook;
    struct Slot {
        const char* name;
        const void* hook;
        bool (*isSet)(const void* hook);
    };
    void add(const char* name, const void* hook, bool (*isSet)(const void*)) { m_slots.push_back({name, hook, isSet}); }
    std::vector<Slot> m_slots;
};

template <class Signature>
class Hook : public std::function<Signature> {
    using Function = std::function<Signature>;

public:
    Hook(HookTable& table, const char* name)
    {
        table.add(name, this, [](const void* hook) { return static_cast<bool>(*static_cast<const Hook*>(hook)); });
    }
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook& other)
    {
        Function::operator=(static_cast<const Function&>(other));
        return *this;
    }
    Hook& operator=(Hook&& other) noexcept
    {
        Function::operator=(static_cast<Function&&>(other));
        return *this;
    }
    using Function::operator=;
};

struct NamedHookTable {
    QString name;
    const HookTable* table = nullptr;
};

// Every table made through HookTableNamed so far, in the order of their first use.
std::vector<NamedHookTable>& HookTables();

// The one table of type T, listed in HookTables() under name on its first use.
template <class T>
T& HookTableNamed(const char* name)
{
    static T& table = [name]() -> T& {
        static T made;
        HookTables().push_back({QString::fromLatin1(name), &made});
        return made;
    }();
    return table;
}

} // namespace vq
