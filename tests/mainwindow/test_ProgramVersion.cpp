// The version as the welcome window and the about box write it: the revision has two digits
// at least.
#include "ProgramVersion.h"

#include <gtest/gtest.h>

TEST(ProgramVersion, RevisionIsWrittenWithTwoDigitsAtLeast)
{
    const struct {
        int major, minor, revision;
        const char* text;
    } cases[] = {{5, 1, 2, "5.1.02"}, {5, 0, 3, "5.0.03"}, {5, 0, 0, "5.0.00"}, {6, 2, 17, "6.2.17"}, {5, 0, 123, "5.0.123"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgramVersionText(c.major, c.minor, c.revision), c.text) << c.text;
}
