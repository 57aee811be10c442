// The document-information fields DC01..DC15 read from setting 124: the name before the first
// comma, the rest as the content with each TAB as a line break.
#include "ProgramState.h"
#include "TestSupport.h"
#include "basMiscFormDesign.h"
#include "basSettings.h"
#include "basSettingsTable.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentFields, NameBeforeTheFirstCommaAndTabsAsLineBreaks)
{
    gProgramState() = ProgramState{};
    INISettingsTableClear();
    // A project file that does not exist: every element of setting 124 has its declared default.
    gProgramState().SettingsFolder[1] = vqtest::SandboxFolder();
    gProgramState().SettingsName[1] = "no such project";
    gProgramState().SettingsExtension[1] = "VQP";
    ASSERT_FALSE(INISettingsLoad(1, true));
    ASSERT_TRUE(INIValueSet(124, "Customer,ACME\tPlant 2\tGate 4", 1));
    ASSERT_TRUE(INIValueSet(124, "Part No", 2));
    ASSERT_TRUE(INIValueSet(124, "Note,a, b", 3));
    ASSERT_TRUE(INIValueSet(124, ",only text", 5));

    ASSERT_TRUE(MCDataFieldsDCInitialize());
    const auto& f = gProgramState().DCDataFields;
    const struct { int index; const char* title; const char* text; } cases[] = {
        {1, "Customer", "ACME\r\nPlant 2\r\nGate 4"},
        {2, "Part No", ""},       // no comma: all of it is the name
        {3, "Note", "a, b"},      // only the first comma separates
        {4, "Disclaimer 4", ""},  // the declared default
        {5, "", "only text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f[c.index].Title, c.title) << c.index;
        EXPECT_EQ(f[c.index].Text, c.text) << c.index;
    }
    INISettingsTableClear();
    gProgramState() = ProgramState{};
}

} // namespace
