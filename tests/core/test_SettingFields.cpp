// Records of several fields in one setting value: a field that would break the record is
// quoted, and records written before quoting read as before.
#include "SettingFields.h"

#include <gtest/gtest.h>

TEST(SettingFields, FieldsThatWouldBreakTheRecordAreQuotedAndComeBack)
{
    const struct {
        QStringList fields;
        const char* record;
    } cases[] = {
        {{"r", "w", "-1", "1", "0"}, "r,w,-1,1,0"},
        {{",", ".", "-1", "1", "1"}, "\",\",.,-1,1,1"},
        {{"a \"b\"", "\"q\"", "2"}, "a \"b\",\"\"\"q\"\"\",2"},
        {{" lead", "trail ", "x"}, "\" lead\",\"trail \",x"},
        {{"", "", ""}, ",,"},
        // Quotes first and last would be taken off by the store: a pair to spare.
        {{"\"a\"", "\"b\""}, "\"\"\"\"a\"\"\",\"\"\"b\"\"\"\""},
    };
    for (const auto& c : cases) {
        const QString record = vq::SettingFieldsJoin(c.fields);
        EXPECT_EQ(record.toStdString(), std::string(c.record));
        QString stored = record;
        if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"')
            stored = stored.mid(1, stored.size() - 2);
        EXPECT_EQ(vq::SettingFieldsSplit(stored), c.fields) << c.record;
    }
}

TEST(SettingFields, TheLastFieldMayBeTheRestOfTheRecord)
{
    EXPECT_EQ(vq::SettingFieldsJoin({"A, B", "one, two"}, true), "\"A, B\",one, two");
    EXPECT_EQ(vq::SettingFieldsSplit("\"A, B\",one, two", 2), QStringList({"A, B", "one, two"}));
    // Records of before: the first comma ends the name, the rest is the text.
    EXPECT_EQ(vq::SettingFieldsSplit("Disclaimer 1,", 2), QStringList({"Disclaimer 1", ""}));
    EXPECT_EQ(vq::SettingFieldsSplit("Note,see \"A\", B", 2), QStringList({"Note", "see \"A\", B"}));
    EXPECT_EQ(vq::SettingFieldsSplit("No comma", 2), QStringList({"No comma"}));
}
