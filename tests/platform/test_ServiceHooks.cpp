// Hook tables list their hooks by name and set state; resetting a table by assigning a fresh
// one empties the hooks without disturbing that list.
#include "ServiceHooks.h"

#include <gtest/gtest.h>

namespace {

struct SampleHooks : vq::HookTable {
    vq::Hook<int(int)> Twice{*this, "Twice"};
    vq::Hook<void()> Ping{*this, "Ping"};
};

std::vector<std::pair<std::string, bool>> states(const vq::HookTable& t)
{
    std::vector<std::pair<std::string, bool>> out;
    for (const vq::HookState& s : t.States())
        out.emplace_back(s.name.toStdString(), s.set);
    return out;
}

using States = std::vector<std::pair<std::string, bool>>;

TEST(ServiceHooks, ListEachHookWithItsStateThroughAssignments)
{
    SampleHooks hooks;
    EXPECT_EQ(states(hooks), (States{{"Twice", false}, {"Ping", false}}));
    hooks.Twice = [](int x) { return 2 * x; };
    EXPECT_EQ(states(hooks), (States{{"Twice", true}, {"Ping", false}}));
    EXPECT_EQ(hooks.Twice(21), 42);

    SampleHooks copy;
    copy = hooks; // copies the functions; each table keeps listing its own hooks
    EXPECT_EQ(states(copy), (States{{"Twice", true}, {"Ping", false}}));
    EXPECT_EQ(copy.Twice(4), 8);

    hooks = SampleHooks{};
    EXPECT_EQ(states(hooks), (States{{"Twice", false}, {"Ping", false}}));
    EXPECT_EQ(copy.Twice(5), 10);
    copy.Twice = nullptr;
    EXPECT_EQ(states(copy), (States{{"Twice", false}, {"Ping", false}}));
}

TEST(ServiceHooks, NamedTablesAreListedOnceUnderTheirName)
{
    SampleHooks& a = vq::HookTableNamed<SampleHooks>("SampleServices");
    SampleHooks& b = vq::HookTableNamed<SampleHooks>("SampleServices");
    EXPECT_EQ(&a, &b);
    int listed = 0;
    for (const vq::NamedHookTable& t : vq::HookTables())
        if (t.name == "SampleServices" && t.table == &a)
            ++listed;
    EXPECT_EQ(listed, 1);
}

} // namespace
