// The page logic under Projects, Form Designs and Templates: what a changed project setting
// does to the data matrix, the Chart View and disclaimer strings, the page-region files and
// the replace table.
#include "SettingsDialogFixture.h"

#include "DataMatrixGlobals.h"
#include "SettingsFormDesignPages.h"
#include "SettingsProjectPages.h"
#include "SettingsTemplatePages.h"
#include "basVelquor.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// Adds to the headless fixture one file of each kind and the extensions of the page-region files,
// and gives each test its own data matrix to leave behind.
class KindPages : public settingsfixture::LogicTest {
protected:
    void SetUp() override
    {
        // The base call resets the whole program state, so the extensions can only be set after
        // it.
        LogicTest::SetUp();
        prepare({"Form"}, {"Default Project"}, {"PC-DMIS"});
        ProgramState& ps = gProgramState();
        for (std::size_t r = 0; r < ps.RegionFileExtension.size(); ++r)
            ps.RegionFileExtension[r] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
    }
    void TearDown() override
    {
        // The matrix is global; replacing it keeps the features of one test out of the next.
        gDataMatrix = std::make_shared<clsDataMatrix>();
        LogicTest::TearDown();
    }
    QString region(const QString& name, long r = 0) const { return FDContainers::Path(r, name); }
};

// A data matrix of one sample and one feature whose axis and value hold cached statistics,
// with the feature's profile worst-case axis.
struct CachedMatrix {
    CachedMatrix()
    {
        gDataMatrix = std::make_shared<clsDataMatrix>();
        gDataMatrix->SampleAdd(std::make_shared<clsSample>(), "ID1");
        auto feature = std::make_shared<clsFeature>();
        axis = std::make_shared<clsAxis>();
        actual = std::make_shared<clsActual>();
        axis->ActualAdd(actual, "ID1", false);
        feature->AxisAdd(axis, "ID1");
        // This second axis is there only so that a test can see whether it was removed.
        feature->AxisAdd(std::make_shared<clsAxis>(), kProfileWorstCaseAxisID);
        bool selection = false;
        featureID = gDataMatrix->FeatureAdd(feature, false, true, false, selection);
        gProgramState().DataExists = true;
        // The numbers are mere markers: the tests ask only whether the cached entries are still
        // there.
        axis->setColumnStat(27, 5.0);
        actual->setLineStat(1, 0.25);
    }
    bool columnCached() const { return !axis->ColumnStat(27).IsEmpty(); }
    bool lineCached() const { return !actual->LineStat(1).IsEmpty(); }
    bool worstCaseKept() const { return gDataMatrix->Feature(featureID)->AxisExists(kProfileWorstCaseAxisID); }

    std::shared_ptr<clsAxis> axis;
    std::shared_ptr<clsActual> actual;
    QString featureID;
};

} // namespace

// What the end of the dialog does for a changed value of the project in use.
TEST_F(KindPages, AChangedProjectValueClearsWhatDependsOnIt)
{
    // Each row gives a setting, its new value and which of the three cached things must go. An
    // element of -1 is used for settings addressed without one.
    const struct {
        const char* what;
        long id;
        long element;
        double value;
        bool lines, columns, worstCase;
    } cases[] = {
        {"CR\\PR as percentage", 77, -1, 0, false, false, false},
        {"bonus use", 64, -1, 0, true, true, false},
        {"report worst case (99)", 99, -1, 0, true, true, true},
        {"worst case of profiles (233)", 233, 1, 2, true, true, true},
        {"show min max (98)", 98, -1, 0, false, false, false},
        {"sub group size", 69, -1, 7, false, true, false},
    };
    for (const auto& c : cases) {
        // Each row needs a newly filled matrix, because the row before may have emptied its
        // caches.
        CachedMatrix m;
        gProgramState().GridReloadRequested = false;
        PJRunningCopies copies;
        // Take records the values in use, and Apply compares them with the store, so the change
        // has to fall between the two.
        copies.Take();
        ASSERT_TRUE(INIValueSet(c.id, c.value, c.element)) << c.what;
        const unsigned effects = copies.Apply();
        // A reload is asked for in each row, even where nothing cached is lost. The sub group size
        // clears the column statistics but leaves the line statistics alone.
        EXPECT_TRUE(effects & sbReload) << c.what;
        EXPECT_TRUE(gProgramState().GridReloadRequested) << c.what;
        EXPECT_EQ(m.lineCached(), !c.lines) << c.what;
        EXPECT_EQ(m.columnCached(), !c.columns) << c.what;
        EXPECT_EQ(m.worstCaseKept(), !c.worstCase) << c.what;
    }
    // Nothing changed: nothing is cleared or reloaded.
    CachedMatrix m;
    gProgramState().GridReloadRequested = false;
    PJRunningCopies copies;
    copies.Take();
    EXPECT_EQ(copies.Apply(), 0u);
    EXPECT_FALSE(gProgramState().GridReloadRequested);
    EXPECT_TRUE(m.lineCached() && m.columnCached() && m.worstCaseKept());
}

TEST_F(KindPages, DisclaimersKeepTheirLinesAndACommaInTheName)
{
    // A record is the name, a comma and the text. Line breaks become tabs to keep it on one line,
    // and a name with a comma is quoted. The text needs no quotes, as everything after the
    // separating comma belongs to it.
    const struct {
        PJDisclaimer page;
        const char* stored;
    } cases[] = {
        {{"Note", "Line one\r\nLine two"}, "Note,Line one\tLine two"},
        {{"Disclaimer 3", ""}, "Disclaimer 3,"},
        {{"Steel, hardened", "Text, with a comma"}, "\"Steel, hardened\",Text, with a comma"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PJDisclaimerRecord(c.page).toStdString(), std::string(c.stored));
        const PJDisclaimer back = PJDisclaimerFromRecord(QString::fromLatin1(c.stored));
        EXPECT_EQ(back.name, c.page.name);
        EXPECT_EQ(back.text, c.page.text);
    }
    // Saving what was read changes nothing.
    INISettingsSave(1);
    EXPECT_FALSE(PJDisclaimersWrite(PJDisclaimersRead()));
    EXPECT_FALSE(INISettingsChanged(1));
}

TEST_F(KindPages, ChartViewStringsReadAndWrite)
{
    INIValueSet(215, " 1,0,1", 3);         // short: the rest cleared
    INIValueSet(214, "1,1,0,0,0,0,0,1", 3); // its Nominal wins over the view's
    INIValueSet(216, "22,999,-4", 3);      // 999 is no entry
    // The short string gives 1, 0, 1 and leaves the rest off, but info[7] is then taken from the
    // first field of 214, which is 1.
    const PJChartView v = PJChartViewRead(3);
    EXPECT_TRUE(v.info[0]);
    EXPECT_FALSE(v.info[1]);
    EXPECT_TRUE(v.info[2]);
    EXPECT_FALSE(v.info[8]);
    EXPECT_TRUE(v.info[7]) << "Nominal of the control lines";
    const auto entries = PJCHFillListStats();
    // The list is the [None] entry followed by groups of 6, 8 and 30, 45 in all; the second group
    // therefore starts at index 7.
    ASSERT_EQ(entries.size(), 1u + 6 + 8 + 30);
    EXPECT_EQ(entries[0], (std::pair<QString, long>{"[None]", -1}));
    EXPECT_EQ(entries[7], (std::pair<QString, long>{"Chart Min", -2}));
    EXPECT_EQ(entries[PJCHStatIndex(entries, 22)].first, "Cp");
    // An unknown number such as 999 falls back to index 0, so the box shows [None] instead of
    // failing.
    EXPECT_EQ(PJCHStatIndex(entries, v.box[1]), 0) << "no entry: [None]";
    EXPECT_EQ(entries[PJCHStatIndex(entries, v.box[2])].first, "Chart Mean");

    // The comparison is by meaning: "1,0,1" already reads as this view, so it is not filled up to
    // nine fields.
    PJChartViewWrite(3, v);
    EXPECT_EQ(INIValueGet(215, 3).ToString().trimmed(), "1,0,1") << "what reads as the view is not rewritten";
    PJChartView w = v;
    w.info[7] = false;
    w.curves = {true, false, true, false};
    PJChartViewWrite(3, w);
    // After a real change all nine fields are written, and the cleared info[7] also turns the
    // first field of 214 to 0.
    EXPECT_EQ(INIValueGet(215, 3).ToString(), "1,0,1,0,0,0,0,0,0");
    EXPECT_EQ(INIValueGet(214, 3).ToString(), "0,1,0,0,0,0,0,1");
    PJChartViewWrite(8, w);
    EXPECT_EQ(INIValueGet(217, 8).ToString(), "1,0,1,0");
}

TEST_F(KindPages, PageRegionFilesAreAddedCopiedRenamedAndDeletedByTheirNames)
{
    FDContainers c;
    // Names that are blank, equal the placeholder or contain a path part are refused, since the
    // name becomes a file name in the region's folder.
    for (const char* name : {"[none]", "  ", "../x", "a/b", "a\\b", ".."})
        EXPECT_FALSE(c.Add(0, QString::fromLatin1(name))) << name;
    EXPECT_EQ(FDContainers::Names(0), QStringList());
    EXPECT_TRUE(c.Add(0, "Header(1)  "));
    EXPECT_TRUE(QFileInfo::exists(region("Header(1)")));
    // The comparison ignores letter case, so this is the file just made.
    EXPECT_FALSE(c.Add(0, "header(1)")) << "taken";
    vqtest::WriteFile(region("Header(2)"), "[Main]\r\n");
    c.name[0] = "Header(2)";
    // The counter is dropped from Header(2), and with 1 and 2 taken the copy becomes Header(3) and
    // the selected name.
    EXPECT_EQ(c.Copy(0), "Header(3)");
    EXPECT_EQ(c.name[0], "Header(3)");

    // A rename is checked as a new name is; the settings naming the file follow it.
    INIValueSet(4, "Header(3)", 0);
    INIValueSet(24, "Header(3)", 1);
    // This field is held in the object and not in the store, so a rename has to update both.
    c.supplementary[1] = "Header(3)";
    for (const char* name : {"../x", "a/b", "Header(1)", "[None]", ""})
        EXPECT_FALSE(c.Rename(0, QString::fromLatin1(name))) << name;
    ASSERT_TRUE(c.Rename(0, "Top"));
    EXPECT_TRUE(QFileInfo::exists(region("Top")));
    EXPECT_EQ(INIValueGet(4, 0).ToString(), "Top");
    EXPECT_EQ(INIValueGet(24, 1).ToString(), "Top");
    EXPECT_EQ(c.supplementary[1], "Top");

    ASSERT_TRUE(c.Delete(0));
    EXPECT_FALSE(QFileInfo::exists(region("Top")));
    EXPECT_EQ(c.name[0], "");
    // Settings that named the deleted file are emptied, so they do not point at a file that is
    // gone.
    EXPECT_EQ(INIValueGet(4, 0).ToString(), "");
    EXPECT_EQ(INIValueGet(24, 1).ToString(), "");
    // Reading again from the store shows that the empty name was stored and not only set in the
    // object.
    c.Read();
    EXPECT_EQ(c.name[0], "");
    EXPECT_EQ(FDContainers::Names(0), QStringList({"Header(1)", "Header(2)"}));
    // Twelve names are refused in this test but only eight boxes have Invalid in their title; the
    // others are turned down in another way.
    EXPECT_EQ(shown.filter("Invalid").size(), 8) << messages.join('\n').toStdString();
}

TEST_F(KindPages, ReplaceRulesAreStoredAsFiveFieldsUpToTwenty)
{
    TMReplaceRule rule;
    rule.find = "r";
    rule.with = "w";
    rule.caseSensitive = false;
    rule.checked = false;
    // The fields are find, with, occurrences, case and checked. The case field runs opposite to
    // the flag: not case sensitive is stored as 1, while not checked is stored as 0.
    EXPECT_EQ(TMReplaceRecord(rule), "r,w,-1,1,0");
    EXPECT_EQ(TMOccurrencesShown(-1), "All");
    EXPECT_EQ(TMOccurrencesEntered("All"), -1);
    EXPECT_EQ(TMOccurrencesEntered("3"), 3);

    std::vector<TMReplaceRule> rules;
    TMReplaceRule empty;
    EXPECT_FALSE(TMReplaceAdd(rules, empty));
    EXPECT_EQ(messages, QStringList{"Invalid Entry: You must enter a replace string."});
    // The comma is also the field separator, so this rule shows that it survives being stored and
    // read back.
    TMReplaceRule comma{",", ".", -1, true, true};
    for (int n = 0; n < kTMReplaceRules; ++n)
        ASSERT_TRUE(TMReplaceAdd(rules, n == 0 ? comma : rule));
    EXPECT_FALSE(TMReplaceAdd(rules, rule));
    EXPECT_EQ(messages.last(), "Maximum Limit: The maximum number of replace items is 20.");
    // With an index the rule replaces the one in that place, so the table does not grow and the
    // limit of 20 does not apply.
    EXPECT_TRUE(TMReplaceAdd(rules, rule, 19)) << "an update of a full table";

    TMReplaceWrite(rules);
    ASSERT_TRUE(INISettingsSave(2));
    // The forced reload makes the rules come from the file and not from the values still in
    // memory.
    INISettingsLoad(2, true);
    const std::vector<TMReplaceRule> back = TMReplaceRead();
    ASSERT_EQ(back.size(), 20u);
    EXPECT_EQ(back[0].find, ",");
    EXPECT_EQ(back[0].with, ".");
    EXPECT_TRUE(back[0].caseSensitive);
    // Elements count from 1, so the twentieth rule, back[19], is element 20.
    EXPECT_EQ(INIValueGet(27, 20).ToString(), "r,w,-1,1,0");
}

// The sample box and the language pack read their files through the rich-text loader.
TEST_F(KindPages, SamplesAndLanguagePacksReadThroughTheRichTextLoader)
{
    VQPRProgramFolderSet(root);
    // No sample file exists yet, so the fallback text is returned.
    EXPECT_EQ(TMSampleText(3), "No sample available.");
    EXPECT_EQ(TMSampleText(20), "No sample available.") << "a type without a sample";
    QDir(root).mkpath("Input Data Examples");
    // The font table must not show up in the text, the escape e4 becomes the letter ä, and the
    // paragraph mark becomes CR LF.
    vqtest::WriteFile(root + "/Input Data Examples/MCosmos Sample.txt", "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}L\\'e4nge\\par 2}");
    EXPECT_EQ(TMSampleText(3), "L\u00e4nge\r\n2");

    const QString pack = TMLanguagePackPath("Test.rtf");
    EXPECT_EQ(pack, root + "/Templates/Test.rtf");
    // Braces and the backslash are control characters in rich text, and the Chinese characters lie
    // outside the ANSI range, so saving has to escape them for the text to come back the same.
    const QString rules = QString::fromUtf8("L\u00e4nge=Length\r\n{Durchmesser}=Diameter\\\r\n\u76f4\u5f84=Dia");
    ASSERT_TRUE(TMLanguagePackSave(pack, rules));
    EXPECT_EQ(TMLanguagePackText(pack), rules);
    EXPECT_EQ(TMLanguagePackText(root + "/missing.rtf"), "");
    // The program folder is not part of what TearDown resets, so the test clears it itself.
    VQPRProgramFolderSet(QString());
}
