// Trapped errors reach the sink with their procedure's label; a module's labels are built once.
#include "RuntimeError.h"

#include <gtest/gtest.h>

namespace {

TEST(TrapLabels, EachProcedureGetsItsOwnLabelBuiltOnce)
{
    vq::TrapLabels labels("basModule: ");
    const QString& first = labels.Get("DIACTGet");
    const QString& second = labels.Get("DIDTLSColour");
    EXPECT_EQ(first, "basModule: DIACTGet");
    EXPECT_EQ(second, "basModule: DIDTLSColour");
    EXPECT_EQ(&labels.Get("DIACTGet"), &first);
    // The same name at another address is the same label.
    const char other[] = "DIACTGet";
    EXPECT_EQ(labels.Get(other), "basModule: DIACTGet");

    QString reported;
    vq::TrapTo([&](long, const QString&, const QString& label) { reported = label; }, labels.Get("DIACTGet"), 0,
               []() -> int { throw vq::RuntimeError(5, QStringLiteral("Invalid procedure call")); });
    EXPECT_EQ(reported, "basModule: DIACTGet");
}

} // namespace
