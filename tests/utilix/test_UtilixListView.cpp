// List views: counts, keys, highlight and check boxes; tree node parents.
#include "UtilixTestSupport.h"

#include "ListView.h"
#include "RuntimeError.h"
#include "TreeView.h"

namespace {

// Starts each test with five items, ID1 to ID5, in a list that allows several highlights.
// Positions count from 0, so Item(1) is ID2.
class UtilixListViewTest : public UtilixTest {
protected:
    void SetUp() override
    {
        UtilixTest::SetUp();
        list.AddColumn("Name", "Name", 1500);
        list.AddColumn("Size", "Size", 900, vq::lvwColumnRight);
        for (int i = 1; i <= 5; ++i)
            list.AddItem(QStringLiteral("ID%1").arg(i), QStringLiteral("File %1").arg(i));
        list.setMultiSelect(true);
    }

    // Turns a key array into a string list for comparing. EnumRange gives the highest index, and
    // -1 for an array without bounds, so the loop then does not run and the list comes back empty.
    QStringList keys(const vq::Variant& array)
    {
        QStringList out;
        for (long i = 0; i <= utx.EnumRange(array); ++i)
            out << array.Array()(i).ToString();
        return out;
    }

    vq::ListView list;
};

TEST_F(UtilixListViewTest, SelectionCountsAndKeysFollowSelectInvertAndDeselect)
{
    EXPECT_EQ(utx.lsvItemCount(&list), 5);
    EXPECT_EQ(keys(utx.lsvItemKeys(&list)), QStringList({"ID1", "ID2", "ID3", "ID4", "ID5"}));

    ASSERT_TRUE(utx.lsvItemSelect(list.Item(1)));
    // Adds to the highlight rather than replacing it, because the list allows several.
    ASSERT_TRUE(utx.lsvItemSelect(list.Item(3), true));
    EXPECT_EQ(keys(utx.lsvItemSelectedKeys(&list)), QStringList({"ID2", "ID4"}));
    EXPECT_EQ(utx.lsvSelectedCount(&list), 2);
    EXPECT_EQ(utx.lsvItemSelectedCount(&list), 2);
    EXPECT_EQ(list.SelectedItem(), list.Item(3)) << "the item selected last is the focused one";

    // Each item flips: ID2 and ID4 lose the highlight, and the other three gain it.
    ASSERT_TRUE(utx.lsvItemSelectionInvert(&list));
    EXPECT_EQ(keys(utx.lsvItemSelectedKeys(&list)), QStringList({"ID1", "ID3", "ID5"}));
    EXPECT_EQ(utx.lsvSelectedCount(&list), 3);

    ASSERT_TRUE(utx.lsvItemSelectAll(&list));
    EXPECT_EQ(utx.lsvItemSelectedCount(&list), 5);

    ASSERT_TRUE(utx.lsvItemsDeselectAll(&list));
    EXPECT_EQ(utx.lsvSelectedCount(&list), 0);
    const vq::Variant none = utx.lsvItemSelectedKeys(&list);
    EXPECT_TRUE(none.IsArray());
    EXPECT_EQ(utx.EnumRange(none), -1) << "no highlighted item gives an array without bounds";
    EXPECT_EQ(utx.AryDimCount(none), 0);
    // Asking for the keys of an empty selection is an ordinary case and must not leave a line in
    // the error log.
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(UtilixListViewTest, KeysMatchIgnoringCase)
{
    EXPECT_TRUE(utx.lsvItemKeyExists(&list, "ID3"));
    EXPECT_TRUE(utx.lsvItemKeyExists(&list, "id3"));
    EXPECT_FALSE(utx.lsvItemKeyExists(&list, "ID9"));
    EXPECT_FALSE(utx.lsvItemKeyExists(&list, ""));
    // AddItem has to throw, as "id2" equals the existing ID2 when case is ignored. The failure
    // line is reached only if it does not, and the count below shows that the refused item was not
    // half added.
    try {
        list.AddItem("id2", "again");
        ADD_FAILURE() << "a key used twice must be refused";
    } catch (const vq::RuntimeError& e) {
        EXPECT_EQ(e.Number(), vq::errKeyNotUnique);
    }
    EXPECT_EQ(list.ItemCount(), 5);
}

// Selecting a second item moves the single highlight: after Item(0) and Item(2), only ID3 is left.
TEST_F(UtilixListViewTest, SingleSelectionListKeepsOneHighlight)
{
    list.setMultiSelect(false);
    ASSERT_TRUE(utx.lsvItemSelect(list.Item(0)));
    ASSERT_TRUE(utx.lsvItemSelect(list.Item(2)));
    EXPECT_EQ(keys(utx.lsvItemSelectedKeys(&list)), QStringList{"ID3"});
    // Select all reaches every item even here, as the one item-state message does.
    ASSERT_TRUE(utx.lsvItemSelectAll(&list));
    EXPECT_EQ(utx.lsvSelectedCount(&list), 5);
}

TEST_F(UtilixListViewTest, CheckBoxesAreTickedAndClearedTogether)
{
    list.setCheckboxes(true);
    EXPECT_EQ(utx.lsvSelectedCheckBoxCount(&list), 0);
    // Ticks one box directly on the item, so the count is tested apart from the members that tick
    // all.
    vq::ListView::setItemChecked(list.Item(4), true);
    EXPECT_EQ(utx.lsvSelectedCheckBoxCount(&list), 1);
    ASSERT_TRUE(utx.lsvCheckBoxSelectAll(&list));
    EXPECT_EQ(utx.lsvSelectedCheckBoxCount(&list), 5);
    ASSERT_TRUE(utx.lsvCheckBoxDeSelectAll(&list));
    EXPECT_EQ(utx.lsvSelectedCheckBoxCount(&list), 0);
    EXPECT_EQ(utx.lsvSelectedCount(&list), 0) << "check boxes are not the highlight";
}

// A null list gives 0 or false from all four members; they differ only in whether the error log
// hears of it.
TEST_F(UtilixListViewTest, MissingListIsReportedExceptByTheTwoQuietCounts)
{
    EXPECT_EQ(utx.lsvItemCount(nullptr), 0);
    EXPECT_EQ(utx.lsvItemSelectedCount(nullptr), 0);
    EXPECT_FALSE(QFile::exists(logPath)) << "lsvItemCount and lsvItemSelectedCount report nothing";

    EXPECT_EQ(utx.lsvSelectedCount(nullptr), 0);
    EXPECT_FALSE(utx.lsvItemSelect(nullptr));
    const QStringList log = logTexts();
    // The size is asserted before the lines are indexed. Two loud calls must give two lines, one
    // each and in call order.
    ASSERT_EQ(log.size(), 2);
    // Only the beginning is compared: the member's name and the start of the error text.
    EXPECT_TRUE(log[0].startsWith("Utilix: lsvSelectedCount: Object variable")) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith("Utilix: LsvItemSelect: ")) << log[1].toStdString();
}

TEST_F(UtilixListViewTest, TreeNodeParentName)
{
    vq::TreeView tree;
    QTreeWidgetItem* root = tree.AddNode(nullptr, "R", "Features");
    // The parent is looked up by key, and "r" finds the node added as "R". FindKey below ignores
    // case in the same way.
    QTreeWidgetItem* child = tree.AddNode("r", "C", "Circle 1");
    EXPECT_EQ(utx.TvwNodeParentName(child), "Features");
    // A top node has no parent, which gives an empty name and not an error.
    EXPECT_EQ(utx.TvwNodeParentName(root), "");
    EXPECT_EQ(tree.FindKey("c"), child);
}

} // namespace
