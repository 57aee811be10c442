// PPAP items of a matrix, the data axis linked to a specification axis or place, and the
// match status of such a link.

#include "DataMatrixTestSupport.h"
#include "basDataInterfacePPAP.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

namespace {

// "featureID/axisID" of every axis reference of an item, in order.
QStringList itemAxes(const clsPrintJobItem& item)
{
    QStringList out;
    const vq::Variant keys = item.AxisEnum();
    // An item without axis references may give no array, so this is tested before Array is called.
    if (!keys.IsArray())
        return out;
    for (const vq::Variant& key : keys.Array().Data()) {
        const auto axis = item.Axis(key.ToString());
        out << axis->AxisInfo(0).ToString() + "/" + axis->AxisInfo(1).ToString();
    }
    return out;
}

} // namespace

// The helpers build data and specification axes that agree with each other, so a test has to
// change just one item to get a mismatch. A link is four keys: items 41 to 44 on a specification
// axis, items 3 to 6 on a place. The match status is kept in item 45 of the axis or item 7 of the
// place.
class PPAPTest : public DataMatrixTest {
protected:
    // A data feature with one axis per name; nominal 10, tolerances 0.1 / 0.1.
    std::shared_ptr<clsFeature> addResult(const QString& name, const QStringList& axisNames)
    {
        // No samples are passed, as linking and matching work on the axis items and need no
        // measured values.
        auto feature = addFeature(name, axisNames, {});
        for (const QString& axisID : feature->AxisKeys()) {
            const auto axis = feature->Axis(axisID);
            axis->setAxisInfo(0, axis->AxisInfo(2)); // match ID as a template would make it
            axis->setAxisInfo(1, 1);
            axis->setAxisInfo(3, "10");
            axis->setAxisInfo(4, "0.1");
            axis->setAxisInfo(5, "0.1");
            axis->setAxisInfo(31, "Diameter");
        }
        return feature;
    }
    // A specification feature of gSpecMatrix with one axis like the data axes above.
    QString addSpec(std::shared_ptr<clsAxis>& axis)
    {
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, "S" + QString::number(gSpecMatrix->FeatureCount() + 1));
        feature->setFeatureInfo(1, 1);
        axis = std::make_shared<clsAxis>();
        axis->setAxisInfo(2, "D");
        axis->setAxisInfo(3, "10");
        axis->setAxisInfo(4, "0.1");
        axis->setAxisInfo(5, "0.1");
        // Differs from the data axes in letter case alone, so the default pair also depends on the
        // type being compared without regard to case.
        axis->setAxisInfo(31, "DIAMETER");
        feature->AxisAdd(axis, "ID1");
        bool select = false;
        return gSpecMatrix->FeatureAdd(feature, false, true, false, select);
    }
    // The four match keys of a data axis.
    static QList<vq::Variant> keysOf(const clsFeature& feature, const QString& axisID)
    {
        // The order matters: feature name and number, then axis name and number, as link, addPlace
        // and DIPPAPSMAxisStatusSet take them.
        const auto axis = feature.Axis(axisID);
        return {feature.FeatureInfo(0), feature.FeatureInfo(1), axis->AxisInfo(0), axis->AxisInfo(1)};
    }
    static void link(clsAxis& spec, const QList<vq::Variant>& keys)
    {
        for (int i = 0; i < 4; ++i)
            spec.setAxisInfo(41 + i, keys[i]);
    }
    static std::shared_ptr<clsPrintJobAxis> addPlace(clsAxis& spec, const QList<vq::Variant>& keys)
    {
        auto place = std::make_shared<clsPrintJobAxis>();
        for (int i = 0; i < 4; ++i)
            place->setAxisInfo(3 + i, keys[i]);
        // The identifier is both the key of the place and its item 2, from which the tests read it
        // back.
        const QString id = spec.AxisPlaceIDGetNext();
        place->setAxisInfo(2, id);
        spec.AxisPlaceAdd(place, id);
        return place;
    }
};

TEST_F(PPAPTest, ItemListSortsNumbersByValueAndJoinsLetterCase)
{
    auto a = addResult("A", {"X", "Y", "Z", "W"});
    auto b = addResult("B", {"X", "Y", "Z", "W"});
    // The first four numbers go to feature A and the rest to B, each to axes ID1 to ID4. "4a" and
    // " 4A " thus land on axes ID3 and ID4 of the second feature.
    const QStringList numbers = {"10", "2", "2-1", "2A", "A10", "A2", "4a", " 4A "};
    for (int i = 0; i < 8; ++i)
        (i < 4 ? a : b)->Axis(QString("ID%1").arg(i % 4 + 1))->setAxisInfo(30, numbers[i]);
    // Its number 1 is missing from the expected keys: the worst-case axis makes no item.
    b->AxisAdd(std::make_shared<clsAxis>(), kProfileWorstCaseAxisID);
    b->Axis(kProfileWorstCaseAxisID)->setAxisInfo(30, "1");
    addResult("C", {"X"}); // no item number

    const PPAPItemList sorted = DIMXPPAPItemList(*gDataMatrix);
    // Runs of digits compare by value, so 2 comes before 10 and A2 before A10, and numbers come
    // before letters.
    EXPECT_EQ(sorted.Keys(), QStringList({"2", "2-1", "2A", "4A", "10", "A2", "A10"}));
    const auto four = sorted.Value("4A");
    // The key is trimmed and in upper case, while item 1 keeps the spelling met first.
    EXPECT_EQ(four->ItemInfo(1).ToString(), "4a");
    EXPECT_EQ(itemAxes(*four), QStringList({"ID2/ID3", "ID2/ID4"}));
    EXPECT_EQ(itemAxes(*sorted.Value("2")), QStringList({"ID1/ID2"}));

    // With true the items stay in the order in which the axes were met, which is why 4A comes
    // last.
    EXPECT_EQ(DIMXPPAPItemList(*gDataMatrix, true).Keys(), QStringList({"10", "2", "2-1", "2A", "A10", "A2", "4A"}));
    EXPECT_EQ(DIMXPPAPItemList(clsDataMatrix()).Count(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(PPAPTest, ItemSortKeyOrdersLongAndZeroPaddedNumbers)
{
    // As plain text "0010" would come first; the key leaves out the leading zeros and compares 9
    // with 10.
    EXPECT_LT(DIPPAPItemSortKey("9"), DIPPAPItemSortKey("0010"));
    EXPECT_EQ(DIPPAPItemSortKey("007"), DIPPAPItemSortKey("7"));
    // Twelve and thirteen digits, more than a 32-bit number can hold, still have to sort by size.
    EXPECT_LT(DIPPAPItemSortKey("999999999999"), DIPPAPItemSortKey("1000000000000"));
    EXPECT_LT(DIPPAPItemSortKey("99"), DIPPAPItemSortKey("a"));
    EXPECT_EQ(DIPPAPItemSortKey("b3c"), DIPPAPItemSortKey("B3C"));
}

TEST_F(PPAPTest, GetDMAxisFollowsTheMainLinkOrThePlace)
{
    auto data = addResult("R", {"X", "Y"});
    std::shared_ptr<clsAxis> spec;
    const QString specFeature = addSpec(spec);
    // The main link leads to data axis ID1 and the first place to ID2, so the result tells which
    // of the two was followed.
    link(*spec, keysOf(*data, "ID1"));
    const auto place = addPlace(*spec, keysOf(*data, "ID2"));
    auto dangling = keysOf(*data, "ID2");
    // Only the axis name is broken; the feature keys still fit, so the lookup has to fail at the
    // axis.
    dangling[2] = "NOSUCHAXIS";
    addPlace(*spec, dangling);

    struct Case {
        QString feature, axis, place, wantFeature, wantAxis;
    } cases[] = {
        {specFeature, "ID1", "", "ID1", "ID1"},
        {specFeature, "ID1", place->AxisInfo(2).ToString(), "ID1", "ID2"},
        {specFeature, "ID1", "ID2", "", ""},      // the place's data axis is gone
        {specFeature, "ID1", "ID9", "", ""},      // no such place
        {specFeature, "ID7", "", "", ""},         // no such specification axis
    };
    for (const Case& c : cases) {
        // Both arguments are input and output: specification identifiers go in and data
        // identifiers come out, or two empty texts when any step fails. Hence the copies.
        QString feature = c.feature, axis = c.axis;
        DIPPAPGetDMAxis(feature, axis, c.place);
        EXPECT_EQ(feature, c.wantFeature) << c.axis.toStdString() << " " << c.place.toStdString();
        EXPECT_EQ(axis, c.wantAxis) << c.axis.toStdString() << " " << c.place.toStdString();
    }
    // Item 43 is the axis name among the four keys; with it empty the main link no longer leads
    // anywhere.
    spec->setAxisInfo(43, "");
    QString feature = specFeature, axis = "ID1";
    DIPPAPGetDMAxis(feature, axis, "");
    EXPECT_TRUE(feature.isEmpty() && axis.isEmpty());
}

TEST_F(PPAPTest, StatusComparesTypeTolerancesAndNominal)
{
    auto data = addResult("R", {"X"});
    const auto result = data->Axis("ID1");
    std::shared_ptr<clsAxis> spec;
    const QString specFeature = addSpec(spec);
    const auto keys = keysOf(*data, "ID1");

    // A status of 1 means a match and 2 a mismatch. Tolerances compare as numbers, so "0.10"
    // equals "0.1", and "[10]" is read as 10 without its brackets. With mirroring on, a nominal of
    // -10 matches 10.
    struct Case {
        const char* what;
        long index;
        QString value;
        double mirror;
        long want;
    } cases[] = {
        {"same (type case ignored)", 31, "diameter", 1, 1},
        {"plus tolerance differs", 4, "0.2", 1, 2},
        {"minus tolerance as another number text", 5, "0.10", 1, 1},
        {"nominal differs", 3, "10.5", 1, 2},
        {"type differs", 31, "Length", 1, 2},
        {"numeric GD&T text stands for the nominal", 15, "[10]", 1, 1},
        {"GD&T text that is no number is ignored", 15, "|0.1|A]", 1, 1},
        {"mirrored negative nominal", 3, "-10", 1, 1},
        {"negative nominal without mirroring", 3, "-10", 0, 2},
    };
    for (const Case& c : cases) {
        // Puts the matching values back first, so the one item set from the case is the sole
        // difference.
        result->setAxisInfo(3, "10");
        result->setAxisInfo(4, "0.1");
        result->setAxisInfo(5, "0.1");
        result->setAxisInfo(15, "");
        result->setAxisInfo(31, "Diameter");
        result->setAxisInfo(c.index, c.value);
        INIValueSet(305, c.mirror);
        // Cleared so that the status read afterwards was stored by this call and is not left from
        // the case before.
        spec->setAxisInfo(45, 0);
        EXPECT_EQ(DIPPAPSMAxisStatusSet(*gSpecMatrix, *gDataMatrix, specFeature, "ID1", keys[0], keys[1], keys[2],
                                        keys[3]),
                  c.want)
            << c.what;
        EXPECT_EQ(spec->AxisInfo(45).ToLong(), c.want) << c.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(PPAPTest, StatusKeepsResolvedStoresInPlacesAndMissesMissingAxes)
{
    auto data = addResult("R", {"X"});
    std::shared_ptr<clsAxis> spec;
    const QString specFeature = addSpec(spec);
    const auto keys = keysOf(*data, "ID1");
    const auto place = addPlace(*spec, keys);
    const QString placeID = place->AxisInfo(2).ToString();
    // 0.3 against the specification's 0.1, so a fresh comparison gives 2.
    data->Axis("ID1")->setAxisInfo(4, "0.3"); // mismatched
    const auto status = [&](const QString& onPlace, bool noStore, bool keep) {
        return DIPPAPSMAxisStatusSet(*gSpecMatrix, *gDataMatrix, specFeature, "ID1", keys[0], keys[1], keys[2],
                                     keys[3], onPlace, noStore, keep);
    };

    // Status 4 marks a resolved mismatch. It survives when asked to keep it, and also when nothing
    // may be stored; only with both flags off is the link compared anew and 4 overwritten.
    spec->setAxisInfo(45, 4);
    EXPECT_EQ(status("", false, true), 4);
    EXPECT_EQ(status("", true, false), 4);
    EXPECT_EQ(spec->AxisInfo(45).ToLong(), 4);
    EXPECT_EQ(status("", false, false), 2); // a new link replaces the resolution
    EXPECT_EQ(spec->AxisInfo(45).ToLong(), 2);

    // With a place given, the status goes into item 7 of the place.
    EXPECT_EQ(status(placeID, false, false), 2);
    EXPECT_EQ(place->AxisInfo(7).ToLong(), 2);
    data->Axis("ID1")->setAxisInfo(4, "0.1");
    // The tolerance fits again, so the call returns a fresh 1 although the place still holds 2:
    // unlike a 4, an old 2 is not kept.
    EXPECT_EQ(status(placeID, true, false), 1);
    EXPECT_EQ(place->AxisInfo(7).ToLong(), 2) << "no-store leaves the place";
    EXPECT_EQ(spec->AxisInfo(45).ToLong(), 2) << "a place's status is not the axis's";

    // A missing data axis, specification axis or place gives 0, and the status stored earlier on
    // the axis stays at 2.
    EXPECT_EQ(DIPPAPSMAxisStatusSet(*gSpecMatrix, *gDataMatrix, specFeature, "ID1", keys[0], keys[1], "NONE", 1), 0);
    EXPECT_EQ(DIPPAPSMAxisStatusSet(*gSpecMatrix, *gDataMatrix, specFeature, "ID5", keys[0], keys[1], keys[2], keys[3]), 0);
    EXPECT_EQ(status("ID9", false, false), 0);
    EXPECT_EQ(spec->AxisInfo(45).ToLong(), 2);
}
