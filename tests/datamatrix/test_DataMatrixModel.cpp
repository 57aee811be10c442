// The object model: containers, identifiers, enumerations, normalisation on store, the read
// rules (hidden tolerances, mirroring) and the statistic caches.

#include "DataMatrixTestSupport.h"
#include "PackedValue.h"
#include "clsPrintJobAxis.h"
#include "clsSampleNew.h"
#include "clsTolInfo.h"

using vq::Variant;

// Reading from empty containers gives empty lists, empty values or null pointers, and none of it
// is reported as an error. Callers can therefore ask for a child without checking first that it
// exists.
TEST_F(DataMatrixTest, NewMatrixIsEmptyAndNumbersFeaturesFromOne)
{
    clsDataMatrix m;
    EXPECT_EQ(m.FeatureCount(), 0);
    EXPECT_EQ(m.SampleCount(true), 0);
    EXPECT_TRUE(m.FeatureEnum().IsEmpty());
    EXPECT_TRUE(m.SampleEnum(true).IsEmpty());
    EXPECT_TRUE(m.SampleEnum(false).IsEmpty());
    EXPECT_EQ(m.Feature("ID1"), nullptr);
    EXPECT_TRUE(m.NoteInfo(5).IsEmpty());
    EXPECT_EQ(m.FeatureIDGetNext(), "ID1");
    // Asking for an ID uses it up even though no feature was added.
    EXPECT_EQ(m.FeatureIDGetNext(), "ID2");
    // This counter is separate and has no ID prefix: it starts at 1 although two IDs were given
    // out above.
    EXPECT_EQ(m.FeatureIDGetNextME(), "1");

    clsFeature f;
    EXPECT_EQ(f.AxisCount(true), 0);
    EXPECT_TRUE(f.AxisEnum(true).IsEmpty());
    EXPECT_TRUE(f.BPInfoEnum().IsEmpty());
    clsAxis a;
    EXPECT_TRUE(a.ActualEnum(true).IsEmpty());
    EXPECT_TRUE(a.AxisPlaceEnum().IsEmpty());
    EXPECT_EQ(a.Actual("ID1"), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The master sample sits in the same container as the measured ones, so each count or list says
// through its argument whether to include it.
TEST_F(DataMatrixTest, SampleMasterIsCountedAndListedOnlyWhenAsked)
{
    clsDataMatrix m;
    ASSERT_TRUE(m.SampleAdd(std::make_shared<clsSample>(), kSampleMasterID));
    EXPECT_EQ(m.SampleCount(false), 0);
    EXPECT_EQ(m.SampleCount(true), 1);
    EXPECT_TRUE(m.SampleEnum(false).IsEmpty());

    auto first = std::make_shared<clsSample>();
    ASSERT_TRUE(m.SampleAdd(first, "ID1"));
    // A duplicate ID is refused rather than replaced, and the check below confirms that the first
    // object is still there.
    EXPECT_FALSE(m.SampleAdd(std::make_shared<clsSample>(), "ID1")); // refused, the first stays
    EXPECT_EQ(m.Sample("ID1"), first);
    ASSERT_TRUE(m.SampleAdd(std::make_shared<clsSample>(), "ID2"));
    EXPECT_EQ(Ids(m.SampleEnum(true)), (QStringList{"SMMasterID", "ID1", "ID2"}));
    EXPECT_EQ(Ids(m.SampleEnum(false)), (QStringList{"ID1", "ID2"}));
    // The list is still numbered from 0 when the master sample in front of it is left out.
    EXPECT_EQ(m.SampleEnum(false).Array().LBound(), 0);
}

// The worst-case axis shares the container with the ordinary axes, but it is not numbered with
// them and can be left out of lists and counts.
TEST_F(DataMatrixTest, WorstCaseAxisIsListedFirstOnlyWhenIncluded)
{
    clsFeature f;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(f.AxisAdd(std::make_shared<clsAxis>(), f.AxisIDGetNext()));
    // Added last on purpose: the list below must still show it first.
    ASSERT_TRUE(f.AxisAdd(std::make_shared<clsAxis>(), kProfileWorstCaseAxisID));
    EXPECT_FALSE(f.AxisAdd(std::make_shared<clsAxis>(), "ID1"));
    EXPECT_EQ(Ids(f.AxisEnum(true)), (QStringList{"AXPofileWC", "ID1", "ID2"}));
    EXPECT_EQ(Ids(f.AxisEnum(false)), (QStringList{"ID1", "ID2"}));
    EXPECT_EQ(f.AxisCount(true), 3);
    EXPECT_EQ(f.AxisCount(false), 2);
    // The worst-case axis keeps its fixed match ID; the others are numbered by occurrence.
    EXPECT_EQ(f.Axis(kProfileWorstCaseAxisID)->AxisInfo(0).ToString(), "AXPOFILEWC");
    // Neither ordinary axis was given a match ID, so both share the empty one and the second
    // becomes occurrence 2.
    EXPECT_EQ(f.Axis("ID2")->AxisInfo(1).ToLong(), 2);
    // Counters only grow: a removed identifier is not given again.
    ASSERT_TRUE(f.AxisRemove("ID2"));
    // ID2 is free again but is not reused, so an ID kept elsewhere cannot come to mean another
    // axis.
    EXPECT_EQ(f.AxisIDGetNext(), "ID3");
}

// The argument chooses between order of insertion and order by number. Sorting as text would put
// ID10 and ID100 before ID2.
TEST_F(DataMatrixTest, ActualEnumSortsByTheNumberAfterID)
{
    clsAxis a;
    for (const char* id : {"ID10", "ID9", "ID1", "ID100", "ID2"})
        ASSERT_TRUE(a.ActualAdd(std::make_shared<clsActual>(), id, false));
    // Adding an ID that exists is refused and does not change the order checked next.
    EXPECT_FALSE(a.ActualAdd(std::make_shared<clsActual>(), "ID9", false));
    EXPECT_EQ(Ids(a.ActualEnum(false)), (QStringList{"ID10", "ID9", "ID1", "ID100", "ID2"}));
    EXPECT_EQ(Ids(a.ActualEnum(true)), (QStringList{"ID1", "ID2", "ID9", "ID10", "ID100"}));
    EXPECT_EQ(a.ActualCount(), 5);
    ASSERT_TRUE(a.ActualRemove("ID9"));
    EXPECT_FALSE(a.ActualExists("ID9"));
    // ID100 was stored behind the removed ID9, so this also shows that later entries are still
    // found after a removal.
    EXPECT_TRUE(a.ActualExists("ID100"));
    EXPECT_EQ(Ids(a.ActualEnum(false)), (QStringList{"ID10", "ID1", "ID100", "ID2"}));
}

// Adding stores the shared object itself. A change made through one pointer is seen by every axis
// that holds the value, so a caller that wants separate values must make its own copies.
TEST_F(DataMatrixTest, ChildrenAreHeldByReference)
{
    auto value = std::make_shared<clsActual>();
    clsAxis a, b;
    a.ActualAdd(value, "ID1", false);
    b.ActualAdd(value, "ID1", false);
    value->setActualInfo(0, "2.5");
    EXPECT_EQ(a.Actual("ID1"), value);
    EXPECT_EQ(b.Actual("ID1")->ActualInfo(0).ToString(), "2.5");
}

TEST_F(DataMatrixTest, ValuesAreNormalisedOnStore)
{
    struct Case {
        const char* what;
        bool euro;
        // Stores and reads back only when called, because the comma rule is applied on storing and
        // the loop has to set the format option first.
        std::function<Variant()> read;
        Variant expected;
    };
    auto f = std::make_shared<clsFeature>();
    auto a = std::make_shared<clsAxis>();
    auto v = std::make_shared<clsActual>();
    // Wraps each store-and-read step in a plain call. The steps capture shared pointers, so all
    // cases work on the same three objects and later ones overwrite slots used earlier.
    auto set = [&](auto&& store) { return [store] { return store(); }; };
    // Flag slots become true only for the Boolean or the text True; 1, -1 and Yes all give false.
    // Numeric text gains its leading zero, .5 becoming 0.5, but the note in slot 7 is left as
    // typed. A decimal comma is converted only with the euro format on.
    const std::vector<Case> cases = {
        {"FeatureInfo 0 upper-cased", false, set([f] { f->setFeatureInfo(0, "plane1"); return f->FeatureInfo(0); }), Variant("PLANE1")},
        {"other FeatureInfo kept", false, set([f] { f->setFeatureInfo(2, "plane1"); return f->FeatureInfo(2); }), Variant("plane1")},
        {"AxisInfo 0 upper-cased", false, set([a] { a->setAxisInfo(0, "x"); return a->AxisInfo(0); }), Variant("X")},
        {"AxisInfo 16 text True", false, set([a] { a->setAxisInfo(16, "True"); return a->AxisInfo(16); }), Variant(true)},
        {"AxisInfo 16 Boolean", false, set([a] { a->setAxisInfo(16, true); return a->AxisInfo(16); }), Variant(true)},
        {"AxisInfo 16 number 1", false, set([a] { a->setAxisInfo(16, 1); return a->AxisInfo(16); }), Variant(false)},
        {"AxisInfo 29 -1", false, set([a] { a->setAxisInfo(29, -1); return a->AxisInfo(29); }), Variant(false)},
        {"AxisInfo 7 Yes", false, set([a] { a->setAxisInfo(7, "Yes"); return a->AxisInfo(7); }), Variant(false)},
        {"AxisInfo 15 slashes", false, set([a] { a->setAxisInfo(15, "[A/B\\C]1,5"); return a->AxisInfo(15); }), Variant("[A|B|C]1,5")},
        {"AxisInfo 15 euro comma", true, set([a] { a->setAxisInfo(15, "[A/B]1,5"); return a->AxisInfo(15); }), Variant("[A|B]1.5")},
        {"nominal .5", false, set([a] { a->setAxisInfo(3, ".5"); return a->AxisInfo(3); }), Variant("0.5")},
        {"nominal text", false, set([a] { a->setAxisInfo(3, "MMC"); return a->AxisInfo(3); }), Variant("MMC")},
        {"value .5", false, set([v] { v->setActualInfo(0, ".5"); return v->ActualInfo(0); }), Variant("0.5")},
        {"value ,5 with euro", true, set([v] { v->setActualInfo(0, ",5"); return v->ActualInfo(0); }), Variant("0.5")},
        {"value -1,25 with euro", true, set([v] { v->setActualInfo(4, "-1,25"); return v->ActualInfo(4); }), Variant("-1.25")},
        {"value ,5 without euro", false, set([v] { v->setActualInfo(0, ",5"); return v->ActualInfo(0); }), Variant(",5")},
        {"note not normalised", false, set([v] { v->setActualInfo(7, ".5"); return v->ActualInfo(7); }), Variant(".5")},
        {"value keeps its type", false, set([v] { v->setActualInfo(1, 2.25); return v->ActualInfo(1); }), Variant(2.25)},
    };
    for (const Case& c : cases) {
        gProgramState().EuroZoneFormat = c.euro;
        const Variant got = c.read();
        // SameAs is used so that the type counts as well: a flag that came back as the text True
        // would fail here.
        EXPECT_TRUE(got.SameAs(c.expected)) << c.what << ": got " << got.TypeName().toStdString() << " "
                                            << (got.IsArray() ? "" : got.ToString().toStdString());
    }
}

// Mirroring and hiding act on reading and leave the stored values alone. Mirroring also depends on
// shared state: fetching a value through its axis records that axis's nominal in gCurrentNominal,
// and the value reads itself by that nominal until the next fetch.
TEST_F(DataMatrixTest, HiddenTolerancesAndMirroringOfNegativeNominals)
{
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(3, "-5");
    axis->setAxisInfo(4, "0.1");
    axis->setAxisInfo(5, "0.2");
    auto value = std::make_shared<clsActual>();
    value->setActualInfo(0, "-5.05");
    value->setActualInfo(3, "0.3"); // bonus
    value->setActualInfo(4, "-0.05");
    axis->ActualAdd(value, "ID1", false);

    EXPECT_EQ(axis->AxisInfo(3).ToString(), "-5");
    gMirrorNegNominal = true;
    EXPECT_EQ(axis->AxisInfo(3).ToDouble(), 5.0);
    // The tolerances trade places because the limits turn round: -5 with plus 0.1 and minus 0.2
    // spans -5.2 to -4.9, which mirrors to 4.9 to 5.2, or 5 with plus 0.2 and minus 0.1.
    EXPECT_EQ(axis->AxisInfo(4).ToString(), "0.2");
    EXPECT_EQ(axis->AxisInfo(5).ToString(), "0.1");
    // The fetch must come before the reads below, since it sets the nominal that decides whether
    // they are mirrored.
    const auto fetched = axis->Actual("ID1");
    EXPECT_EQ(gCurrentNominal.ToString(), "-5");
    EXPECT_EQ(fetched->ActualInfo(0).ToDouble(), 5.05);
    EXPECT_EQ(fetched->ActualInfo(4).ToDouble(), 0.05);
    EXPECT_EQ(fetched->ActualInfo(3).ToString(), "0.3"); // the bonus is a magnitude

    // A positive nominal mirrors nothing; a missing nominal keeps the last one recorded.
    auto plain = std::make_shared<clsAxis>();
    plain->setAxisInfo(3, "5");
    plain->setAxisInfo(4, "0.1");
    plain->ActualAdd(value, "ID1", false);
    plain->Actual("ID1");
    // This is the same object that read 5.05 above; fetching it through an axis with nominal 5
    // switched the mirroring off for it.
    EXPECT_EQ(value->ActualInfo(0).ToString(), "-5.05");
    EXPECT_EQ(plain->AxisInfo(4).ToString(), "0.1");
    clsAxis noNominal;
    noNominal.ActualAdd(value, "ID1", false);
    // No nominal was ever set on this axis, so the fetch leaves the 5 from the previous axis in
    // place.
    noNominal.Actual("ID1");
    EXPECT_EQ(gCurrentNominal.ToString(), "5");
    // An empty nominal takes a negative number from the annotation text.
    clsAxis gdt;
    gdt.setAxisInfo(3, "");
    gdt.setAxisInfo(15, "[-2.5|0.1]");
    gdt.ActualAdd(value, "ID1", false);
    gdt.Actual("ID1");
    EXPECT_EQ(gCurrentNominal.ToDouble(), -2.5);
    // The flag is global, so it is reset here before the stored value is checked.
    gMirrorNegNominal = false;
    EXPECT_EQ(value->ActualInfo(0).ToString(), "-5.05");

    // "No XYZ Tol" hides the tolerances of tolerance kind 4 only.
    axis->setAxisInfo(14, 4);
    gProgramState().ProfilesNoXYZTol = true;
    EXPECT_TRUE(axis->AxisInfo(4).IsEmpty());
    EXPECT_TRUE(axis->AxisInfo(5).IsEmpty());
    // With kind 3 the tolerances show again while the option is still on.
    axis->setAxisInfo(14, 3);
    EXPECT_EQ(axis->AxisInfo(4).ToString(), "0.1");
    axis->setAxisInfo(14, 4);
    gProgramState().ProfilesNoXYZTol = false;
    // The tolerance was hidden, not deleted: it reads 0.2 again once the option is off.
    EXPECT_EQ(axis->AxisInfo(5).ToString(), "0.2");
}

// Line statistics belong to a value and column statistics to an axis. Most entries are cached
// results that may be cleared, but some line entries are really stored data and have to survive.
TEST_F(DataMatrixTest, LineAndColumnStatisticCaches)
{
    clsActual v;
    v.setLineStat(0, "a note");
    v.setLineStat(5, "12");
    v.setLineStat(1, 0.25);
    v.setLineStat(2, "Reject");
    v.setLineStat(6, "");
    // Line entries 0 and 5 are kept in ActualInfo slots 7 and 6.
    EXPECT_EQ(v.ActualInfo(7).ToString(), "a note");
    EXPECT_EQ(v.ActualInfo(6).ToString(), "12");
    EXPECT_EQ(v.LineStat(1).ToDouble(), 0.25);
    // An empty text is a stored result and differs from an entry that was never set.
    EXPECT_TRUE(v.LineStat(6).SameAs(Variant("")));
    EXPECT_TRUE(v.LineStat(3).IsEmpty());
    EXPECT_TRUE(v.LineStatClear());
    for (long id : {1, 2, 3, 4, 6})
        EXPECT_TRUE(v.LineStat(id).IsEmpty()) << id;
    // The note and entry 5 remain after clearing, because they cannot be worked out again from the
    // measured value.
    EXPECT_EQ(v.LineStat(0).ToString(), "a note");
    EXPECT_EQ(v.LineStat(5).ToString(), "12");
    // Slot 8 is one past the last, 7. Reading it gives an empty value and adds an entry to the
    // error list instead of stopping the program.
    EXPECT_TRUE(v.ActualInfo(8).IsEmpty());
    // Exactly one error: the reads of cleared or unset entries above did not add any.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.value(0).startsWith("clsActual: Get ActualInfo|9")) << errors.value(0).toStdString();

    clsAxis a;
    // Fills the entries from 10 to 39 with their own number, so reading from the wrong place gives
    // a wrong number.
    for (long id = 10; id <= 39; ++id)
        a.setColumnStat(id, Variant(static_cast<double>(id)));
    a.setColumnStat(62, Variant(""));
    a.setColumnStat(63, 7);
    EXPECT_EQ(a.ColumnStat(39).ToDouble(), 39.0);
    EXPECT_TRUE(a.ColumnStat(62).SameAs(Variant("")));
    EXPECT_EQ(a.ColumnStat(63).ToLong(), 7);
    // A new value clears the cache only when asked.
    a.ActualAdd(std::make_shared<clsActual>(), "ID1", false);
    EXPECT_EQ(a.ColumnStat(10).ToDouble(), 10.0);
    // The last argument asks for the cache to be cleared. Passing false, as above, leaves
    // statistics that do not yet include the new value.
    a.ActualAdd(std::make_shared<clsActual>(), "ID2", true);
    for (long id : {10, 25, 39, 62, 63})
        EXPECT_TRUE(a.ColumnStat(id).IsEmpty()) << id;
}

// A value has to come back with the same type and the same text. The hard cases are texts that
// look like numbers but would change if stored as one: 007 would lose its zeros, 10.0230 its last
// zero and -0 its sign.
TEST_F(DataMatrixTest, PackedValuesKeepTypeAndText)
{
    const std::vector<Variant> values = {
        Variant(), Variant(true), Variant(false), Variant(std::int16_t(-7)), Variant(123456), Variant(1.5f),
        Variant(-2.675), Variant(std::nan("")), Variant(""), Variant("OK"), Variant("0"), Variant("-0"),
        Variant("10.0230"), Variant("0.0045"), Variant("-12.5"), Variant("999999999999"), Variant("4398046511104"),
        Variant("1.00000000000000000000001"), Variant("007"), Variant("1e5"), Variant("5."), Variant("Reject word"),
        Variant("Grüße"), Variant("日本"), Variant::Null(), Variant::Date(45000.25),
    };
    for (const Variant& v : values) {
        PackedValue p(v);
        // Converting a copy also shows that the packed form can be copied without losing its
        // content.
        const Variant back = PackedValue(p).ToVariant(); // through a copy
        // NaN is not equal to itself, so it needs a check of its own.
        if (v.VarType() == vq::vbDouble && std::isnan(v.ToDouble()))
            EXPECT_TRUE(std::isnan(back.ToDouble()));
        else
            EXPECT_TRUE(back.SameAs(v)) << v.TypeName().toStdString() << " "
                                        << (v.IsNull() ? "Null" : v.ToString().toStdString());
    }
    double d = 0;
    EXPECT_TRUE(PackedValue(Variant("-0.0045")).TryNumber(&d));
    // Compared exactly: the packed text must give the same double as the literal.
    EXPECT_EQ(d, -0.0045);
    EXPECT_FALSE(PackedValue(Variant("MMC")).TryNumber(&d));
}

// Match ID and occurrence form a pair. Simply joined, A1 with 1 and A with 11 would both read A11,
// and two different features would be merged.
TEST_F(DataMatrixTest, MatchKeysKeepNameAndOccurrenceApart)
{
    auto make = [](const char* matchID, int occurrence) {
        auto f = std::make_shared<clsFeature>();
        f->setFeatureInfo(0, matchID);
        f->setFeatureInfo(1, occurrence);
        auto axis = std::make_shared<clsAxis>();
        f->AxisAdd(axis, f->AxisIDGetNext());
        return f;
    };
    clsDataMatrix m;
    bool select = false;
    const QString a = m.FeatureAdd(make("A1", 1), false, false, false, select);
    const QString b = m.FeatureAdd(make("A", 11), false, false, false, select);
    EXPECT_NE(a, b);
    EXPECT_EQ(m.FeatureCount(), 2);
    EXPECT_EQ(m.FeatureMatchIDGetFeat(Variant("A"), Variant(11)), b);
    // The key returned for a feature can be passed straight back to look it up.
    EXPECT_EQ(m.FeatureMatchIDGetFeat(m.FeatureFeatGetMatchID(a)), a);
    // The same key merges into the feature already there.
    EXPECT_EQ(m.FeatureAdd(make("A1", 1), false, false, false, select), a);
    EXPECT_EQ(m.FeatureCount(), 2);

    // Removing a feature removes its index entry, so the next file's feature is added anew.
    ASSERT_TRUE(m.FeatureRemove(a));
    // The lookup must work both ways round after a removal; a leftover entry would lead the next
    // import to a feature that is gone.
    EXPECT_TRUE(m.FeatureMatchIDGetFeat(Variant("A1"), Variant(1)).isEmpty());
    EXPECT_TRUE(m.FeatureFeatGetMatchID(a).isEmpty());
    const QString again = m.FeatureAdd(make("A1", 1), false, false, false, select);
    // ID1 is not reused, and the merge of the equal key above did not use up a number, so the next
    // one is ID3.
    EXPECT_EQ(again, "ID3");
    EXPECT_TRUE(m.FeatureExists(again));
}

// Adds features with one and the same key. A value for a new sample is added, while a value for a
// known sample is replaced only when the fourth argument is true.
TEST_F(DataMatrixTest, MergingAddsMissingValuesAndOverwritesOnlyWhenAsked)
{
    // Builds a feature that matches on every call, with axes X and Y holding the same value for
    // the given sample.
    auto make = [](const char* sample, const char* value) {
        auto f = std::make_shared<clsFeature>();
        f->setFeatureInfo(0, "PLANE");
        f->setFeatureInfo(1, 1);
        for (const char* name : {"X", "Y"}) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, name);
            auto v = std::make_shared<clsActual>();
            v->setActualInfo(0, value);
            v->setActualInfo(7, "note");
            axis->ActualAdd(v, sample, false);
            f->AxisAdd(axis, f->AxisIDGetNext());
        }
        return f;
    };
    clsDataMatrix m;
    bool select = false;
    const QString id = m.FeatureAdd(make("ID1", "1.0"), false, true, false, select);
    const auto x = m.Feature(id)->Axis("ID1");
    // A marker in the cache: it must last until a value is really replaced.
    x->setColumnStat(27, 1.0);
    m.FeatureAdd(make("ID2", "2.0"), false, false, false, select);
    m.FeatureAdd(make("ID1", "9.0"), false, false, false, select);
    EXPECT_EQ(m.FeatureCount(), 1);
    EXPECT_EQ(Ids(x->ActualEnum(false)), (QStringList{"ID1", "ID2"}));
    // The incoming 9.0 for ID1 was ignored, because that sample already had a value.
    EXPECT_EQ(x->Actual("ID1")->ActualInfo(0).ToString(), "1.0");
    EXPECT_EQ(x->ColumnStat(27).ToDouble(), 1.0);

    auto incoming = make("ID1", "9.0");
    // The note is emptied to show that overwriting copies empty texts too, instead of keeping the
    // old note.
    incoming->Axis("ID1")->Actual("ID1")->setActualInfo(7, "");
    m.FeatureAdd(incoming, false, false, true, select);
    EXPECT_EQ(x->Actual("ID1")->ActualInfo(0).ToString(), "9.0");
    EXPECT_TRUE(x->Actual("ID1")->ActualInfo(7).SameAs(Variant("")));
    // The cached statistic was based on the old value, so it goes with it.
    EXPECT_TRUE(x->ColumnStat(27).IsEmpty());
}

TEST_F(DataMatrixTest, SmallRecordsAndTheirBags)
{
    clsSample s;
    s.setFileInfo(4, "2024-01-02");
    s.setReportInfo(17, "2023-12-31");
    EXPECT_EQ(s.FileInfo(4), "2024-01-02");
    gProgramState().FIUseInspectionDate = true;
    // With the option on, file slot 4 gives report slot 17 instead, here the date 2023-12-31.
    EXPECT_EQ(s.FileInfo(4), "2023-12-31");
    EXPECT_EQ(s.FileInfo(2), "");

    clsSampleNew staged;
    // Two calls return the same object, so changes made through one are not lost.
    EXPECT_EQ(staged.Sample(), staged.Sample());
    EXPECT_EQ(staged.FeatureIDGetNext(), "ID1");
    EXPECT_EQ(staged.FeatureIDGetNextME(), "1");
    ASSERT_TRUE(staged.FeatureAdd(std::make_shared<clsFeature>(), "ID1"));
    ASSERT_TRUE(staged.FeatureAdd(std::make_shared<clsFeature>(), "ID2"));
    EXPECT_FALSE(staged.FeatureAdd(std::make_shared<clsFeature>(), "ID1"));
    // Staged samples number their features as well: neither has a match ID, so the second is
    // occurrence 2.
    EXPECT_EQ(staged.Feature("ID2")->FeatureInfo(1).ToLong(), 2); // same match ID, second occurrence

    clsTolInfo t;
    EXPECT_TRUE(t.TolInfo(3).IsEmpty());
    t.setTolInfo(3, "0.05");
    EXPECT_EQ(t.TolInfo(3).ToString(), "0.05");

    clsFeature f;
    // Blank text is not stored; the list below holds only the two real entries.
    f.setBPInfo("  ");
    f.setBPInfo("Item 4");
    f.setBPInfo("Spec A");
    EXPECT_EQ(Ids(f.BPInfoEnum()), (QStringList{"Item 4", "Spec A"}));
    f.BPInfoRemove();
    EXPECT_TRUE(f.BPInfoEnum().IsEmpty());

    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(2, "X");
    f.AxisAdd(axis, f.AxisIDGetNext());
    // The key is the match ID, a comma and the occurrence. The match ID is empty here, since the
    // name in slot 2 does not fill it, which leaves ",1"; the comma is part of the key, so "1"
    // finds nothing.
    EXPECT_EQ(f.AxisAXGetMatchID("ID1"), ",1");
    EXPECT_EQ(f.AxisMatchIDGetAxis(",1"), "ID1");
    EXPECT_EQ(f.AxisMatchIDGetAxis("1"), "");
    EXPECT_FALSE(f.PPAPIDExists());
    // The feature holds the axis itself, so setting slot 41 after it was added is seen at once.
    axis->setAxisInfo(41, "PLANE");
    EXPECT_TRUE(f.PPAPIDExists());

    auto place = std::make_shared<clsPrintJobAxis>();
    const QString placeID = axis->AxisPlaceIDGetNext();
    EXPECT_EQ(placeID, "ID1");
    EXPECT_TRUE(axis->AxisPlaceAdd(place, placeID));
    EXPECT_FALSE(axis->AxisPlaceAdd(place, placeID));
    EXPECT_EQ(axis->AxisPlace("ID1"), place);
    // Refusing a duplicate place or feature is a normal result and is not reported as an error.
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}
