// The shape of the setting table: what the declarations expand into.
#include "basSettings.h"
#include "basSettingsTable.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

namespace {

// The table is declared without loading a settings file, so the records show the plain
// declarations. If declaring fails, the fatal assertion in SetUp keeps the test body from running.
class SettingTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        INISettingsTableClear();
        ASSERT_TRUE(INISettingsDeclare());
    }
    void TearDown() override { INISettingsTableClear(); }
    // The reference is bound before SetUp fills the table. It sees the records because
    // SettingsTable() hands out the one shared vector.
    const std::vector<SettingRecord>& table = SettingsTable();
};

TEST_F(SettingTableTest, ExpandsTheDeclarationsInIdAndElementOrder)
{
    ASSERT_EQ(table.size(), 872u);
    EXPECT_EQ(table.front().id, 0);
    EXPECT_EQ(table.front().element, -1);
    EXPECT_EQ(table.back().id, 359);
    EXPECT_EQ(table.back().element, -1);
    for (std::size_t i = 1; i < table.size(); ++i) {
        const SettingRecord& a = table[i - 1];
        const SettingRecord& b = table[i];
        // A step goes either to a higher id or to the next element of the same id, so an array's
        // elements lie together without gaps.
        ASSERT_TRUE(a.id < b.id || (a.id == b.id && a.element + 1 == b.element)) << "at record " << i;
    }
}

TEST_F(SettingTableTest, KindsAndKeysAreUnique)
{
    QHash<long, long> settingsOfKind;
    QSet<QString> keys;
    long lastId = -1;
    for (const SettingRecord& r : table) {
        // An array has several records but counts as one setting. Counting at each change of id
        // works because the records are sorted by id. The four sums below add up to 360, matching
        // ids 0 to 359.
        if (r.id != lastId)
            ++settingsOfKind[r.kind];
        lastId = r.id;
        // INI names match ignoring case, so two records must differ beyond case.
        const QString k = QString::number(r.kind) + "|" + r.section.toLower() + "|" + r.key.toLower();
        EXPECT_FALSE(keys.contains(k)) << k.toStdString();
        keys.insert(k);
    }
    EXPECT_EQ(settingsOfKind.value(3), 142);
    EXPECT_EQ(settingsOfKind.value(2), 118);
    EXPECT_EQ(settingsOfKind.value(0), 54);
    EXPECT_EQ(settingsOfKind.value(1), 46);
}

TEST_F(SettingTableTest, ArrayKeysAndElementDefaults)
{
    // Ask only for pairs that exist. INIValueIndex returns -1 otherwise, as for element 0 of id
    // 15, whose array starts at 1, and the cast would turn that into a huge index.
    const auto rec = [&](long id, long element) -> const SettingRecord& {
        return table[static_cast<std::size_t>(INIValueIndex(id, element))];
    };
    EXPECT_EQ(rec(1, 0).key, "VS Name0");
    EXPECT_EQ(rec(59, 76).key, "Column76");
    EXPECT_EQ(rec(15, 10).key, "Folder10");
    EXPECT_EQ(rec(15, 10).firstElement, 1);
    EXPECT_EQ(rec(15, 10).lastElement, 10);
    EXPECT_EQ(INIValueIndex(15, 0), -1);
    EXPECT_EQ(rec(83, 11).defaultValue.ToString(), "Symm.");
    // An element without a declared default is Empty. That differs from a declared empty text,
    // which is a string, as id 13 shows.
    EXPECT_TRUE(rec(83, 12).defaultValue.IsEmpty());
    EXPECT_TRUE(rec(13, 1).defaultValue.IsString());
    EXPECT_EQ(rec(13, 1).defaultValue.ToString(), "");
    EXPECT_TRUE(rec(36, 5).defaultValue.IsEmpty());
    EXPECT_EQ(rec(61, 2).defaultValue.ToString(), "0,7,OK\\Reject");
    EXPECT_EQ(rec(111, 1).maximum.ToDouble(), 99999.0);
    EXPECT_TRUE(rec(2, 0).minimum.IsEmpty());
    EXPECT_TRUE(rec(151, -1).defaultValue.IsBoolean());
    EXPECT_EQ(rec(87, -1).defaultValue.ToDouble(), 1.67);
    EXPECT_EQ(rec(216, 10).defaultValue.ToString(), "1,19,13,7,24,18,25,31,32");
}

} // namespace
