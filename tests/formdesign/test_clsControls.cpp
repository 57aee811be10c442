// The control collection: generated keys, enumeration by type, and the region look-ups.
#include "FormDesignTestSupport.h"
#include "basMiscFormDesign.h"

namespace {

// Checks how the control collection hands out keys, lists them by type and by region, and which
// texts a control accepts. Keys follow the order of adding, so the expected lists can be worked
// out by counting the additions in each test. The key lists arrive as variants holding an array,
// or empty when nothing matches; this helper turns both into a string list, so a test that cares
// about the difference has to look at the variant itself.
QStringList keysOf(const vq::Variant& v)
{
    QStringList keys;
    if (v.IsArray() && v.Array().IsAllocated())
        for (long i = v.Array().LBound(); i <= v.Array().UBound(); ++i)
            keys << v.Array()(i).ToString();
    return keys;
}

class ControlsTest : public FormDesignTest {};

TEST_F(ControlsTest, KeysCountUpAndAreNeverHandedOutTwice)
{
    auto first = std::make_shared<clsControl>();
    auto second = std::make_shared<clsControl>();
    auto logo = std::make_shared<clsControl>();
    ASSERT_TRUE(logo->SetName("Logo"));
    EXPECT_EQ(gControls->ControlAdd(first), "ID1");
    EXPECT_EQ(gControls->ControlAdd(second), "ID2");
    EXPECT_EQ(gControls->ControlAdd(logo), "ID3");
    // A control added without a name takes its key as its name; one that already has a name keeps
    // it.
    EXPECT_EQ(first->Name(), "ID1");
    EXPECT_EQ(second->Name(), "ID2");
    EXPECT_EQ(logo->Name(), "Logo");

    ASSERT_TRUE(gControls->ControlRemove("ID2"));
    EXPECT_FALSE(gControls->ControlExists("ID2"));
    // The counter does not go back to the freed ID2. ID1, ID3 and ID4 remain, hence the count of
    // 3.
    EXPECT_EQ(gControls->ControlAdd(std::make_shared<clsControl>()), "ID4");
    EXPECT_EQ(gControls->ControlCount(), 3);
    EXPECT_EQ(gControls->Control("ID3"), logo);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    // Keys compare exactly; a missing key is reported by both members that need one.
    EXPECT_EQ(gControls->Control("id3"), nullptr);
    EXPECT_FALSE(gControls->ControlRemove("ID2"));
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("clsControls: Get Control|"));
    EXPECT_TRUE(errors[1].startsWith("clsControls: ControlRemove|"));
}

TEST_F(ControlsTest, EnumerationByType)
{
    EXPECT_TRUE(gControls->ControlEnum(10).IsEmpty());
    EXPECT_TRUE(gControls->ControlEnum(1).IsEmpty());
    const vq::Variant all = gControls->ControlEnum(0);
    EXPECT_TRUE(all.IsArray()) << "an empty collection lists no keys, but still as an array";
    EXPECT_TRUE(keysOf(all).isEmpty());

    // The position in this list gives the key: the two controls of type 13 come fourth and last,
    // so they are ID4 and ID8.
    for (long type : {1L, 12L, 2L, 13L, 16L, 1L, 10L, 13L})
        addControl(type, 0);
    const struct { long type; QStringList keys; } cases[] = {
        {0, {"ID1", "ID2", "ID3", "ID4", "ID5", "ID6", "ID7", "ID8"}},
        {10, {"ID2", "ID4", "ID5", "ID7", "ID8"}}, // designed controls only: no region, no grid
        {13, {"ID4", "ID8"}},
        {1, {"ID1", "ID6"}},
        {2, {"ID3"}},
    };
    for (const auto& c : cases) {
        const vq::Variant v = gControls->ControlEnum(c.type);
        ASSERT_TRUE(v.IsArray()) << c.type;
        EXPECT_EQ(v.Array().LBound(), 0);
        EXPECT_EQ(keysOf(v), c.keys) << c.type;
    }
    EXPECT_TRUE(gControls->ControlEnum(14).IsEmpty());
}

TEST_F(ControlsTest, RegionLookUps)
{
    EXPECT_EQ(MCCTNameGet(0), "");
    EXPECT_EQ(MCCTGetID(0), "");
    // The ten regions take ID1 to ID10, so region n has the key ID(n+1), and the grid added next
    // is ID11.
    for (long region = 0; region < kRegionCount; ++region) {
        auto r = std::make_shared<clsControl>();
        r->SetControlType(ctRegion);
        r->SetContainer(region);
        r->SetName(CTRegionName(region));
        gControls->ControlAdd(r);
    }
    addControl(ctGrid, 0);
    addControl(ctLabel, 5, "Label1");
    addControl(ctLabel, 0, "Label1");
    addControl(ctText, 5, "Text1");

    EXPECT_EQ(MCCTNameGet(0), "All Data Header");
    EXPECT_EQ(MCCTNameGet(9), "Plots");
    EXPECT_EQ(MCCTGetID(6), "ID7");
    EXPECT_EQ(keysOf(MCCNListbyContainer(5)), QStringList({"ID12", "ID14"}));
    // Neither the region control nor the grid of region 0 is listed, only the label. The name
    // "Label1" may occur in two regions.
    EXPECT_EQ(keysOf(MCCNListbyContainer(0)), QStringList({"ID13"}));
    EXPECT_TRUE(MCCNListbyContainer(4).IsEmpty());
}

TEST_F(ControlsTest, NamesAndCaptionsStayOnOneLine)
{
    clsControl c;
    ASSERT_TRUE(c.SetName("Part"));
    for (const char* bad : {"Part\tNo", "Part\nNo", "Part\rNo"}) {
        EXPECT_FALSE(c.SetName(bad));
        EXPECT_FALSE(c.InfoSet(cnName, QString(bad)));
    }
    EXPECT_EQ(c.Name(), "Part");
    // Three bad texts, each refused by both ways of setting the name, give one error apiece.
    EXPECT_EQ(errors.size(), 6);

    // A line break is stored as "~", a TAB as a blank.
    c.SetCaption("Line one\r\nLine two\nthree\rfour\tfive");
    // The pair CR LF counts as one break here and gives a single "~".
    EXPECT_EQ(c.Caption(), "Line one~Line two~three~four five");
    c.SetDataField("MC07\t- Matrix\r\nFile");
    // In a data field each of the three characters becomes its own blank, so CR LF leaves two.
    EXPECT_EQ(c.DataField(), "MC07 - Matrix  File");
}

} // namespace
