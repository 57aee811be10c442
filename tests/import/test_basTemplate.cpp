// The software template record: how TMInitialize prepares markers, lists, headers and rules,
// the software-type names, and the factory templates shipped in data/.
#include "ImportTestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList uppers(const TemplateList& list)
{
    // Upper is the last valid index and -1 for an empty list. The loop must follow it and not
    // Items.size(), since an empty list can still hold one blank item.
    QStringList out;
    for (long i = 0; i <= list.Upper; ++i)
        out << list.Items[static_cast<std::size_t>(i)].TextUpper;
    return out;
}

TEST_F(ImportTest, DefaultTemplateOrdersTheLineMarkersLongestFirstAndDerivesTheManualEntryMarker)
{
    ASSERT_TRUE(loadTemplate());
    const TemplateSettingsRecord& t = TemplateSettings();
    QStringList texts;
    QList<long> kinds;
    // Text and kind are collected together, so the two checks below also show that sorting keeps
    // each kind with its marker.
    for (const LineMarker& m : t.LineMarkers) {
        texts << m.Text;
        kinds << m.Kind;
    }
    // A longer marker must be tried before one it begins with: otherwise ">" would match a line
    // starting with ">>", and "." one starting with ".ME".
    EXPECT_EQ(texts, QStringList({"{None}", ".ME", ">>", "!", ">", "."}));
    EXPECT_EQ(kinds, QList<long>({2, 3, 5, 6, 4, 1}));
    EXPECT_EQ(t.LineMarkers[0].TextUpper, "{NONE}") << "no control word: the braces stay";
    // The manual entry marker is ".ME" without the leading ".", which is the marker of kind 1 in
    // the list above.
    EXPECT_EQ(t.MEMarker.Text, "ME");
    EXPECT_EQ(t.MEMarker.TextUpper, "ME");
    EXPECT_EQ(t.MEMarker.Length, 2);
    EXPECT_EQ(t.TemplateName, "Test");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ImportTest, DefaultTemplatePreparesSingleMarkersAndHeaders)
{
    // Both delimiters are given as a lone blank, which counts as not set, so the defaults take
    // their place.
    ASSERT_TRUE(loadTemplate("[Main]\r\nInfo Delimiters= \r\n[Calypso]\r\nDelimiter= \r\n"));
    const TemplateSettingsRecord& t = TemplateSettings();
    // Text keeps the control word as written, while TextUpper holds the character it stands for.
    EXPECT_EQ(t.InfoDelimiters.Text, "{COMMA}");
    EXPECT_EQ(t.InfoDelimiters.TextUpper, ",");
    EXPECT_EQ(t.CalypsoDelimiter.Text, "{TAB}");
    EXPECT_EQ(t.CalypsoDelimiter.TextUpper, "\t");
    EXPECT_EQ(t.BPMarkers[3].TextUpper, ",");
    EXPECT_EQ(t.BPMarkers[1].TextUpper, "ITEM");
    // "{Blankline}" names the blank line: one entry, nothing to match.
    ASSERT_EQ(t.FeatureDividers.Upper, 0);
    EXPECT_EQ(t.FeatureDividers.Items[0].TextUpper, "");
    EXPECT_EQ(t.FeatureDividers.Items[0].Length, 0);
    // Two blanks, then a tab, may follow an axis label.
    EXPECT_EQ(uppers(t.AxesPostDeliminator), QStringList({"  ", "\t"}));

    // The column info is an AxisInfo number where axis is true and an ActualInfo number otherwise.
    // So 3 means the nominal for NOMINAL but the bonus for BONUS, and the two fields must be read
    // together.
    const struct { std::size_t h; const char* text; bool axis; int info; } headers[] = {
        {0, "AX", true, 2}, {1, "NOMINAL", true, 3}, {2, "+TOL", true, 4}, {3, "-TOL", true, 5},
        {4, "MEAS", false, 0}, {5, "BONUS", false, 3}, {6, "DEV", false, 4}, {7, "MAX", false, 1}, {8, "MIN", false, 2},
        {9, "NAME", true, 2}, {12, "TZ SIZE", true, 4}, {13, "ITEM", true, 30},
    };
    for (const auto& h : headers) {
        EXPECT_EQ(t.MeasurementHeaders[h.h].TextUpper, h.text) << h.h;
        EXPECT_EQ(t.MeasurementHeaders[h.h].IsAxisValue, h.axis) << h.h;
        EXPECT_EQ(t.MeasurementHeaders[h.h].InfoIndex, h.info) << h.h;
    }
    EXPECT_TRUE(t.MeasurementHeaders[10].IsFeatureName);
    EXPECT_FALSE(t.MeasurementHeaders[12].IsFeatureName);
    // The PowerInspect preset of the default text.
    EXPECT_EQ(std::vector<std::int16_t>(t.PowerInspectPresetColumns.begin(), t.PowerInspectPresetColumns.end()),
              std::vector<std::int16_t>({1, 7, 6, 5, 10, -1, 13, -1, -1}));
    // Nominal overwrite is on only where no match ID uses the nominal.
    EXPECT_FALSE(t.AxisIDOverwriteActive[0]);
}

TEST_F(ImportTest, ListsKeepTheirEntriesAsWrittenAndDropOnlyBlankOnes)
{
    // The first list has five parts. The empty and the blank one are dropped, which leaves three
    // entries and an Upper of 2, while the blanks around PT stay.
    ASSERT_TRUE(loadTemplate("[Axes]\r\nBonus Applicable=TP,, , PT ,{tab}X\r\nDev As Meas= \r\n"
                             "[Main]\r\nMS Find Text={abc},{Space}Q\r\nMS BOM Markers={abc}\r\n"
                             "[Axes List]\r\nAxis13=tp,Position\r\n"));
    const TemplateSettingsRecord& t = TemplateSettings();
    EXPECT_EQ(t.AxesBonusApplicable.Upper, 2);
    EXPECT_EQ(t.AxesBonusApplicable.Items[1].Text, " PT ");
    EXPECT_EQ(uppers(t.AxesBonusApplicable), QStringList({"TP", " PT ", "\tX"}));
    // A list without entries has Upper -1 but still one blank item, so Items.size() does not tell
    // whether a list is empty.
    EXPECT_EQ(t.AxesDevAsMeas.Upper, -1);
    ASSERT_EQ(t.AxesDevAsMeas.Items.size(), 1u);
    EXPECT_EQ(t.AxesDevAsMeas.Items[0].TextUpper, "");
    // Only the find texts of the measurement start lose braces that name no control word.
    EXPECT_EQ(uppers(t.MSFindText), QStringList({"ABC", " Q"}));
    EXPECT_EQ(uppers(t.MSBOMMarkers), QStringList({"{ABC}"}));
    EXPECT_EQ(uppers(t.AxesList[13].Names), QStringList({"TP", "POSITION"}));
    EXPECT_EQ(t.AxesList[13].Names.Items[0].Text, "tp");
    // The spec code depends on the position in the list and not on the names: axis 13 is TP though
    // its first name is written "tp", and axis 7 has a code without being set here.
    EXPECT_EQ(t.AxesList[13].SpecCode, "TP");
    EXPECT_EQ(t.AxesList[7].SpecCode, "Cirlty");
}

TEST_F(ImportTest, ControlWordsRepeatAndShortTextsStayAsTheyAre)
{
    // A number in square brackets repeats the control word that follows it, so "{[3]{space}}"
    // gives three blanks. Control words match in any case, and braces around anything else stay.
    const struct { const char* in; const char* out; } cases[] = {
        {"{[3]{space}}", "   "},
        {"{TAB}", "\t"},
        {"{}", "{}"},
        {"ab", "ab"},
        {"{None}", "{None}"},
        {"{crlf}", "\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TMControlWordsReplace(c.in), QString(c.out)) << c.in;
}

TEST_F(ImportTest, ReplaceRulesNeedExactlyFiveParts)
{
    // The parts are find text, replacement, occurrences, compare mode and active flag. RI2 has
    // only three, so that rule keeps its defaults: inactive, no texts, -1 occurrences and compare
    // mode 1.
    ASSERT_TRUE(loadTemplate("[Replace Table]\r\nRI1=CHR(9),{space},-1,0,1\r\nRI2=a,b,2\r\nRI3=x,y,z,1,0\r\n"
                             "RI4=\",\",.,-1,1,1\r\n"));
    const TemplateSettingsRecord& t = TemplateSettings();
    EXPECT_EQ(t.ReplaceRules[1].Active, 1);
    EXPECT_EQ(t.ReplaceRules[1].Find, "CHR(9)");
    EXPECT_EQ(t.ReplaceRules[1].Replace, "{space}");
    EXPECT_EQ(t.ReplaceRules[1].Occurrences, -1);
    EXPECT_EQ(t.ReplaceRules[1].CompareMode, 0);
    EXPECT_EQ(t.ReplaceRules[2].Active, 0);
    EXPECT_EQ(t.ReplaceRules[2].Find, "");
    EXPECT_EQ(t.ReplaceRules[2].Occurrences, -1);
    EXPECT_EQ(t.ReplaceRules[2].CompareMode, 1);
    // RI3 has five parts and is therefore taken, with "z" in the place of the occurrences.
    EXPECT_EQ(t.ReplaceRules[3].Occurrences, 0) << "a part that is no number counts as 0";
    // A quoted text keeps its comma.
    EXPECT_EQ(t.ReplaceRules[4].Find, ",");
    EXPECT_EQ(t.ReplaceRules[4].Replace, ".");
    EXPECT_EQ(t.ReplaceRules[4].Active, 1);
}

TEST_F(ImportTest, ReportItemsPresetColumnsAndVersionFromTheFile)
{
    // The first part of a field is its display name and the rest are keywords. Field2 has none, so
    // its KeywordsUpper is -1; Field3 keeps one after the empty parts are dropped.
    ASSERT_TRUE(loadTemplate("[Sample Field Info]\r\nField2=Cavity\r\nField3=Lot, Lot No ,,\r\n"
                             "[PowerInspect]\r\nCM Preset=,,6\r\n[Software Interface]\r\nType=13\r\n"));
    const TemplateSettingsRecord& t = TemplateSettings();
    EXPECT_EQ(t.SoftwareType, 13);
    EXPECT_EQ(t.ReportInfoItems[2].DisplayName, "Cavity");
    EXPECT_EQ(t.ReportInfoItems[2].KeywordsUpper, -1);
    EXPECT_EQ(t.ReportInfoItems[3].KeywordsUpper, 0);
    EXPECT_EQ(t.ReportInfoItems[3].Keywords[0].Text, " Lot No ");
    EXPECT_EQ(t.ReportInfoItems[3].Keywords[0].TextUpper, " LOT NO ");
    // Item 1 is not in the file and keeps its default keywords.
    EXPECT_EQ(t.ReportInfoItems[1].Index, 1);
    EXPECT_EQ(t.ReportInfoItems[1].KeywordsUpper, 1);
    // The array is turned round against the setting: the third entry, 6, puts its zero-based
    // position 2 into element 4. Elements that no entry names are -1.
    EXPECT_EQ(std::vector<std::int16_t>(t.PowerInspectPresetColumns.begin(), t.PowerInspectPresetColumns.end()),
              std::vector<std::int16_t>({-1, -1, -1, -1, 2, -1, -1, -1, -1}));
}

TEST_F(ImportTest, AFailedRebuildKeepsThePreviousRecord)
{
    // Sets up a valid record with type 5 that the failing call further down must leave alone.
    ASSERT_TRUE(loadTemplate("[Software Interface]\r\nType=5\r\n"));
    // Without the common-functions object no control word can be resolved.
    gUtilix.reset();
    // The file now says type 7, so a record replaced in part would show up in the checks below.
    ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath("Test.VQT"), "[Software Interface]\r\nType=7\r\n"));
    INISettingsLoad(2, true);
    EXPECT_FALSE(TMInitialize());
    EXPECT_EQ(TemplateSettings().SoftwareType, 5);
    EXPECT_EQ(TemplateSettings().InfoDelimiters.TextUpper, ",");
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(ImportTest, SoftwareTypeNames)
{
    EXPECT_EQ(TMSITypeInfoNameGet(0), "PC-DMIS");
    EXPECT_EQ(TMSITypeInfoNameGet(16), "QC 5000 - IK 5000");
    EXPECT_EQ(TMSITypeInfoNameGet(30), "MCosmos Excel");
    EXPECT_EQ(TMSITypeInfoNameGet(31), "Unknown");
    EXPECT_EQ(TMSITypeInfoNameGet(-1), "Unknown");
    // Going from number to name and back gives the same number, which also proves that no two
    // types share a name.
    for (long type = 0; type <= 30; ++type)
        EXPECT_EQ(TMSITypeInfoTypeGet(TMSITypeInfoNameGet(type)), type);
    // Names are matched with their exact case, and "Unknown" is only the answer for a number out
    // of range, not a type.
    EXPECT_EQ(TMSITypeInfoTypeGet("pc-dmis"), -1);
    EXPECT_EQ(TMSITypeInfoTypeGet("Unknown"), -1);
    EXPECT_EQ(TMFINamesEnum(), QStringList({"File Name", "File Folder", "File Size", "File Modified", "Template"}));
    // File information names count from 1, so 0 has no name and 5 is the last of the five.
    EXPECT_EQ(TMFINameGet(0), "");
    EXPECT_EQ(TMFINameGet(5), "Template");
}

TEST_F(ImportTest, EveryFactoryTemplateLoadsQuietlyAndRoundTripsByteIdentical)
{
    QStringList seen;
    QDirIterator it(VQ_FACTORY_TEMPLATES, {"*.VQT"}, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        const QString name = file.completeBaseName();
        seen << name;
        const QByteArray original = vqtest::ReadFile(file.filePath());
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(name + ".VQT"), original));
        gProgramState().SettingsName[2] = name;
        ASSERT_TRUE(INISettingsLoad(2, true)) << name.toStdString();
        ASSERT_TRUE(TMInitialize()) << name.toStdString();
        // A template must bear the exact name of its software type, and the comparison of names
        // after the loop asks for one file per type from 0 to 30. A new type therefore needs both
        // a name and a template.
        EXPECT_EQ(TemplateSettings().SoftwareType, TMSITypeInfoTypeGet(name)) << "a template is named after its type";
        EXPECT_EQ(TemplateSettings().TemplateName, name);
        // Saving goes over the copy in the test folder. The bytes are compared with the text read
        // from the factory file, so any change made by loading, preparing or saving shows.
        ASSERT_TRUE(INISettingsSave(2, true));
        EXPECT_EQ(vqtest::ReadFile(QDir(folder).filePath(name + ".VQT")), original) << name.toStdString();
    }
    // QDirIterator promises no order, so both lists are sorted before they are compared.
    seen.sort();
    QStringList expected;
    for (long type = 0; type <= 30; ++type)
        expected << TMSITypeInfoNameGet(type);
    expected.sort();
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(gProgramState().PendingMessages.isEmpty()) << gProgramState().PendingMessages.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
