// The program's wiring fills every service hook of every layer: a hook left empty would make a
// lower layer quietly skip what the layer above should have done.
#include "ServiceHooks.h"
#include "VelquorServices.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramWiring, LeavesNoServiceHookEmpty)
{
    VQPRServicesInstall();
    const std::vector<vq::NamedHookTable>& tables = vq::HookTables();
    ASSERT_FALSE(tables.empty());
    for (const vq::NamedHookTable& t : tables) {
        const std::vector<vq::HookState> hooks = t.table->States();
        EXPECT_FALSE(hooks.empty()) << t.name.toStdString();
        for (const vq::HookState& h : hooks)
            EXPECT_TRUE(h.set) << t.name.toStdString() << "()." << h.name.toStdString() << " is not installed";
    }
}

} // namespace
