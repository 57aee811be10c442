// The form-design services for other windows: the CT file list of a region, the data-file
// fields and the document fields.
#include "FormDesignTestSupport.h"
#include "SpecState.h"
#include "basMiscFormDesign.h"

#include <QObject>

namespace {

// Runs the form-design services against real files and live objects and checks what they leave in
// lists, widget properties and program state. Each test sets up its input first (region files in
// the test folder, controls bound to plain objects, or elements of setting 124), then calls one
// service and reads the result. The hooks and the specification state are globals, so they go back
// to their defaults after each test, before the base class takes down the rest.
class ServicesTest : public FormDesignTest {
protected:
    void TearDown() override
    {
        FDServices() = FDServiceHooks{};
        gSpecState() = SpecState{};
        FormDesignTest::TearDown();
    }
};

TEST_F(ServicesTest, CTListOfARegionKindAndHeight)
{
    ASSERT_TRUE(write("Std.VQH", "[Controls]\r\nCT0=12\tA\r\n"));
    ASSERT_TRUE(write("big.vqh", "[Main]\r\nHeight=3000\r\n"));
    ASSERT_TRUE(write("Notes.VQN", "[Main]\r\n"));
    ASSERT_TRUE(write("Odd.VQH", "[Main]\r\nHeight=tall\r\n"));
    ASSERT_TRUE(write("Design.VQF", "[Main]\r\n"));
    // The height limit is inclusive, and 0 switches it off: "big" with height 3000 is left out at
    // 2200 but listed at 0 and at 3000. Names sort and match the current file without regard to
    // case, so "STD" selects entry 3 of [None], big, Odd, Std.
    const struct { long region; const char* folder; const char* current; long limit; QStringList items; int selected; } cases[] = {
        {0, "here", "", 2200, {"[None]", "Odd", "Std"}, 0}, // a height that is not a number counts as 0
        {0, "here", "STD", 0, {"[None]", "big", "Odd", "Std"}, 3},
        {1, "", "BIG", 3000, {"[None]", "big", "Odd", "Std"}, 1}, // the folder listed last
        {4, "", "notes", 2200, {"[None]", "Notes"}, 1},
        {5, "", "", 0, {"[None]"}, 0},
    };
    for (const auto& c : cases) {
        CTListContent list;
        // A leftover entry shows that the fill replaces the list instead of adding to it.
        list.Items << "stale";
        ASSERT_TRUE(MCCTListFill(list, c.region, QString(c.folder) == "here" ? folder : QString(), c.current, c.limit));
        EXPECT_EQ(list.Items, c.items) << c.region << " " << c.limit;
        EXPECT_EQ(list.Selected, c.selected) << c.region << " " << c.limit;
        // "[None]" is always the first entry, so a list of one offers no choice and is disabled.
        EXPECT_EQ(list.Enabled, c.items.size() > 1);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ServicesTest, DataFileFieldsShowTheSessionAndSpecificationFiles)
{
    QObject name, pathText, spec, other;
    name.setObjectName("label");
    for (QObject* o : {&name, &pathText, &spec, &other})
        o->setProperty("text", "old");
    // A field counts by its leading code: the bare "MC08" is served just like the codes followed
    // by a name.
    const struct { QObject* object; const char* field; } bound[] = {
        {&name, "MC07 - Matrix File Name"}, {&pathText, "MC08"}, {&spec, "MC10 - Specification File Name"}, {&other, "MC09"}};
    for (const auto& b : bound) {
        auto c = addControl(ctLabel, 0);
        c->SetDataField(b.field);
        c->SetWidth(2000);
        c->SetHeight(240);
        c->SetObject(b.object);
    }
    QStringList shortened;
    // The hook stands in for the path shortening and records what it is given, the path, then the
    // control's height and width.
    FDServices().DataFieldShortPath = [&](const QString& p, long height, long width) {
        shortened << QString("%1 %2 %3").arg(p).arg(height).arg(width);
        return QString("/a/.../m.vqm");
    };

    // Nothing open: every control keeps what it shows.
    EXPECT_TRUE(MCDataFileUpdate().SameAs(true));
    for (QObject* o : {&name, &pathText, &spec, &other})
        EXPECT_EQ(o->property("text").toString(), "old");

    gProgramState().SessionFile = "/data/jobs/m.vqm";
    gSpecState().SpecName = "Part 7.xml";
    EXPECT_TRUE(MCDataFileUpdate().SameAs(true));
    EXPECT_EQ(name.property("text").toString(), "m.vqm");
    EXPECT_EQ(pathText.property("text").toString(), "/a/.../m.vqm");
    // One entry in all: the update with nothing open never called the hook, and only the MC08
    // control needs a shortened path.
    EXPECT_EQ(shortened, QStringList({"/data/jobs/m.vqm 240 2000"}));
    EXPECT_EQ(spec.property("text").toString(), "Part 7.xml");
    EXPECT_EQ(other.property("text").toString(), "old");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ServicesTest, DocumentFieldsNameBeforeTheFirstCommaAndTabsAsLineBreaks)
{
    // A project file that does not exist: every element of setting 124 has its declared default.
    gProgramState().SettingsFolder[1] = folder;
    gProgramState().SettingsName[1] = "no such project";
    // The load returns false for the missing file but still puts the defaults in place, which rows
    // 4 and 15 rely on. It has to come before the values set below.
    ASSERT_FALSE(INISettingsLoad(1, true));
    ASSERT_TRUE(INIValueSet(124, "Warranty,ACME\tPlant 2\tGate 4", 1));
    ASSERT_TRUE(INIValueSet(124, "Part No", 2));
    ASSERT_TRUE(INIValueSet(124, "Note,a, b", 3));
    ASSERT_TRUE(INIValueSet(124, ",only text", 5));

    ASSERT_TRUE(MCDataFieldsDCInitialize());
    const auto& f = gProgramState().DCDataFields;
    const struct { int index; const char* title; const char* text; } cases[] = {
        {1, "Warranty", "ACME\r\nPlant 2\r\nGate 4"},
        {2, "Part No", ""},       // no comma: all of it is the name
        {3, "Note", "a, b"},      // only the first comma separates
        {4, "Disclaimer 4", ""},  // the declared default
        {5, "", "only text"},
        {15, "Disclaimer 15", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f[c.index].Title, c.title) << c.index;
        EXPECT_EQ(f[c.index].Text, c.text) << c.index;
    }
}

} // namespace
