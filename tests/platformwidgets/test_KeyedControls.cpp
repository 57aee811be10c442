// The keyed list view, tree view and image combo, and control arrays.
#include "ControlArray.h"
#include "ImageCombo.h"
#include "ListView.h"
#include "RuntimeError.h"
#include "TreeView.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <memory>

namespace {

// The run-time error number that `call` raises; 0 when it raises none.
long raised(const std::function<void()>& call)
{
    // Other exception types are not caught here, so they fail the test and are not mistaken for
    // "no error".
    try {
        call();
    } catch (const vq::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

// An image list of one red and one blue 8 x 8 picture.
vq::Dictionary<QPixmap> imageList()
{
    vq::Dictionary<QPixmap> images;
    QPixmap red(8, 8), blue(8, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    images.Add("red", red);
    images.Add("blue", blue);
    return images;
}

// Reads one pixel from the middle, which is enough because the pictures are filled with a single
// colour.
QColor iconColour(const QIcon& icon) { return icon.pixmap(8, 8).toImage().pixelColor(4, 4); }

TEST(KeyedControls, ListItemsCarryKeysIconsAndCheckBoxes)
{
    // The list view is given the address of this image list. Declaring it first means it is
    // destroyed after the control.
    const vq::Dictionary<QPixmap> images = imageList();
    vq::ListView list;
    list.setSmallIcons(&images);
    list.AddColumn("Name", "Name");
    list.AddItem("A", "first", "red");
    list.AddItem("B", "second", "nosuch");
    // Index 0 puts the item in front, so the order is now C, A, B and the first two items have
    // moved to 1 and 2.
    list.AddItem("C", "inserted", "", 0);
    EXPECT_EQ(vq::ListView::ItemKey(list.Item(0)), "C");
    // Key lookup ignores case.
    EXPECT_EQ(list.FindKey("b"), list.Item(2));
    EXPECT_EQ(iconColour(list.Item(1)->icon(0)), QColor(Qt::red));
    EXPECT_TRUE(list.Item(2)->icon(0).isNull()) << "an unknown image key shows no icon";
    // The unknown image key is still kept on the item, although no icon is shown for it.
    EXPECT_EQ(vq::ListView::ItemSmallIcon(list.Item(2)), "nosuch");

    // The uniqueness rule ignores case as well, and the next line shows that it also holds when a
    // key is changed later.
    EXPECT_EQ(raised([&] { list.AddItem("a", "again"); }), vq::errKeyNotUnique);
    EXPECT_EQ(raised([&] { list.setItemKey(list.Item(0), "B"); }), vq::errKeyNotUnique);
    // Three items have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(raised([&] { list.Item(3); }), vq::errElementNotFound);
    EXPECT_EQ(raised([&] { list.AddItem("D", "far", "", 9); }), vq::errElementNotFound);

    EXPECT_FALSE(list.Item(0)->flags() & Qt::ItemIsUserCheckable);
    list.setCheckboxes(true);
    EXPECT_TRUE(list.Item(0)->flags() & Qt::ItemIsUserCheckable);
    vq::ListView::setItemChecked(list.Item(1), true);
    EXPECT_TRUE(vq::ListView::ItemChecked(list.Item(1)));
    EXPECT_FALSE(vq::ListView::ItemChecked(list.Item(0)));
    list.setCheckboxes(false);
    EXPECT_FALSE(vq::ListView::ItemChecked(list.Item(1))) << "without check boxes no item is ticked";
    // The check state is removed, not set to unchecked, because Qt draws a box for any item that
    // has a valid state.
    EXPECT_FALSE(list.Item(1)->data(0, Qt::CheckStateRole).isValid()) << "and none shows a box";
}

TEST(KeyedControls, TreeNodesHaveKeysImagesAndBoxesOfTheirOwn)
{
    const vq::Dictionary<QPixmap> images = imageList();
    vq::TreeView tree;
    tree.setImageList(&images);
    tree.setCheckboxes(true);
    QTreeWidgetItem* root = tree.AddNode(nullptr, "R", "Features", "blue");
    // The parent can be given by key, here "r" for the node added as "R", or as an item, as in the
    // next call.
    QTreeWidgetItem* child = tree.AddNode("r", "C1", "Circle 1");
    tree.AddNode(root, "C2", "Circle 2");
    EXPECT_EQ(tree.NodeCount(), 3);
    EXPECT_EQ(tree.FindKey("c1"), child);
    EXPECT_EQ(iconColour(root->icon(0)), QColor(Qt::blue));
    EXPECT_EQ(raised([&] { tree.AddNode("missing", "X", "x"); }), vq::errElementNotFound);
    // Keys are unique across the whole tree: C2 exists below the root, so a node without a parent
    // can't use it either.
    EXPECT_EQ(raised([&] { tree.AddNode(nullptr, "c2", "x"); }), vq::errKeyNotUnique);

    vq::TreeView::setNodeChecked(root, true);
    EXPECT_TRUE(vq::TreeView::NodeChecked(root));
    EXPECT_FALSE(vq::TreeView::NodeChecked(child)) << "a parent's tick is not passed on";
    // The child is ticked before the parent is cleared, which shows that clearing is not passed
    // down either.
    vq::TreeView::setNodeChecked(child, true);
    vq::TreeView::setNodeChecked(root, false);
    EXPECT_TRUE(vq::TreeView::NodeChecked(child));
}

TEST(KeyedControls, ImageComboEntriesAndControlArrays)
{
    const vq::Dictionary<QPixmap> images = imageList();
    vq::ImageCombo combo;
    combo.setImageList(&images);
    combo.AddItem("mm", "Millimetre", "red");
    // AddItem returns the position of the entry. Inserting at 0 moves "mm" to 1, where the
    // following checks look for it.
    EXPECT_EQ(combo.AddItem("in", "Inch", "", 0), 0);
    EXPECT_EQ(combo.FindKey("MM"), 1);
    // An empty key finds nothing.
    EXPECT_EQ(combo.FindKey(""), -1);
    EXPECT_EQ(iconColour(combo.itemIcon(1)), QColor(Qt::red));
    EXPECT_EQ(raised([&] { combo.AddItem("IN", "again"); }), vq::errKeyNotUnique);
    // The refused duplicate must not leave an entry behind.
    EXPECT_EQ(combo.count(), 2);

    // This label is on the heap so that it can be deleted while the array still lists it.
    auto second = std::make_unique<QLabel>();
    QLabel first, third;
    vq::ControlArray labels;
    labels.Add(1, &first);
    labels.Add(2, second.get());
    labels.Add(5, &third);
    EXPECT_EQ(labels.LBound(), 1);
    EXPECT_EQ(labels.UBound(), 5);
    // UBound is the highest index in use, 5, and not a count. An index between the bounds without
    // a control gives a null pointer, so callers have to check.
    EXPECT_EQ(labels(3), nullptr) << "gaps are allowed";
    second.reset();
    EXPECT_EQ(labels.Indexes(), (std::vector<long>{1, 5})) << "a deleted control drops out";
    EXPECT_EQ(labels.Count(), 2);
    // An array without controls reports -1 as its upper bound.
    EXPECT_EQ(vq::ControlArray().UBound(), -1);
}

} // namespace
