/*
 * Tests the settings dialog's logic without a window. Binding tables carry values between the
 * settings store and an SBValues object standing for the controls: SBRead fills it, a test alters
 * it, and SBWrite stores it and reports what changed. SettingsFileKind handles the files of one
 * kind, and SettingsTransaction puts the earlier state back on cancel. A test calls prepare first,
 * because that makes the folders and loads the store; message boxes are answered from the
 * fixture's queue.
 */
#include "SettingsDialogFixture.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "SettingsBinder.h"
#include "SettingsFileKind.h"
#include "SettingsFormDesignPages.h"
#include "SettingsProjectPages.h"
#include "SettingsTemplatePages.h"
#include "SettingsPages.h"
#include "SettingsTransaction.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QFileInfo>

#include <deque>

namespace {

class SettingsLogic : public settingsfixture::LogicTest {};

// A stored value that differs from the declared default and lies within the bounds, and how
// its control shows it.
vq::Variant otherValue(const SettingBinding& b)
{
    const long index = INIValueIndex(b.id, b.element);
    const SettingRecord& r = SettingsTable()[static_cast<std::size_t>(index)];
    if (b.kind == SBControl::Check)
        return r.defaultValue.ToDouble() != 0 ? 0 : 1;
    // Option values count from optionBase, so with a base of 1 a default of 1 gives 2 and another
    // default gives 1.
    if (b.kind == SBControl::Options)
        return r.defaultValue.ToDouble() == b.optionBase ? b.optionBase + 1 : b.optionBase;
    if (r.type == stText)
        return QStringLiteral("Alpha,Beta");
    const double low = r.minimum.ToDouble();
    const double high = r.maximum.ToDouble();
    // Bounds of 0 and 15 give 7, or 8 if 7 is the default. With whole-number bounds at least one
    // apart the added 1 cannot pass the maximum.
    double value = std::floor((low + high) / 2);
    if (value == r.defaultValue.ToDouble())
        value += 1;
    return value;
}

// Gathers the binding tables of the main, file, project, form design and template pages, with one
// more table for each software panel type, so that a page added to those lists is tested without a
// change here.
std::vector<std::span<const SettingBinding>> allTables()
{
    std::vector<std::span<const SettingBinding>> tables;
    for (const SettingsPageTable& page : SettingsMainPages())
        tables.push_back(page.bindings);
    tables.push_back(SettingsFilePageBindings(0));
    tables.push_back(SettingsFilePageBindings(2));
    for (const PJPageTable& page : PJPageTables())
        tables.push_back(page.bindings);
    for (const FDPageTable& page : FDPageTables())
        tables.push_back(page.bindings);
    for (const TMPageTable& page : TMPageTables())
        tables.push_back(page.bindings);
    for (long type : TMSoftwarePanelTypes())
        tables.push_back(TMSoftwareBindings(type));
    return tables;
}

} // namespace

// Every control of every page carries its setting from the store into the control and back:
// the store is set to non-default values, read into the controls, reset to the defaults and
// written from the controls.
TEST_F(SettingsLogic, EveryPageControlRoundTripsItsSetting)
{
    prepare({"A"}, {"Default Project"}, {"PC-DMIS"});
    for (const auto& table : allTables()) {
        std::vector<vq::Variant> chosen;
        for (const SettingBinding& b : table) {
            // A one-way inverted box can only write 0, so 0 is the one value that can make the
            // round trip.
            chosen.push_back(b.rule == SBRule::InvertedOneWay ? vq::Variant(0) : otherValue(b));
            // A refused value would leave the old one in the store and the comparison below would
            // prove nothing, so the test stops here.
            ASSERT_TRUE(INIValueSet(b.id, chosen.back(), b.element)) << b.control;
        }
        SBValues controls;
        ASSERT_TRUE(SBRead(table, controls));
        INISettingsLoad(3, true); // no main settings file: every setting back to its default
        SBOutcome outcome;
        SBWrite(table, controls, outcome);
        EXPECT_TRUE(outcome.failed.isEmpty());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const SettingBinding& b = table[i];
            const vq::Variant stored = INIValueGet(b.id, b.element);
            // A text control can hold a number or a text. Numbers are compared as doubles, so that
            // a difference in how they are written does not count.
            if (b.kind == SBControl::Text && stored.ToString() != QLatin1String("Alpha,Beta"))
                EXPECT_EQ(stored.ToDouble(), chosen[i].ToDouble()) << b.control;
            else if (b.kind == SBControl::Text)
                EXPECT_EQ(stored.ToString(), chosen[i].ToString()) << b.control;
            else
                EXPECT_EQ(stored.ToDouble(), chosen[i].ToDouble()) << b.control;
        }
    }
}

TEST_F(SettingsLogic, NumericEntriesOutsideTheirBoundsOrNotNumbersKeepTheOldValue)
{
    prepare({"A"}, {"P"}, {"T"});
    const std::span<const SettingBinding> general = SettingsMainPage("General")->bindings;
    // The entries 7 and -1 are out of bounds and the next two are not numbers, so the 3 stays. 4.9
    // is cut to 4 and not rounded to 5.
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"7", 3}, {"-1", 3}, {"abc", 3}, {"", 3}, {"5", 5}, {"4.9", 4}};
    for (const auto& c : cases) {
        // The store is set back to 3 before the controls are read, so each entry is typed over the
        // same old value.
        INIValueSet(62, 3);
        SBValues controls;
        SBRead(general, controls);
        controls.SetValue("txtSetting(1)", QString::fromLatin1(c.typed));
        SBOutcome outcome;
        SBWrite(general, controls, outcome);
        EXPECT_EQ(INIValueGet(62).ToDouble(), c.stored) << c.typed;
        // The running copy follows the store only when a write changes the setting, so after a
        // refused entry it still holds the 0 it started with, although the store holds 3.
        EXPECT_EQ(gProgramState().DecimalPlaces, c.stored == 3 ? 0 : long(c.stored)) << c.typed;
        EXPECT_EQ(outcome.reload, c.stored != 3) << c.typed;
        gProgramState().DecimalPlaces = 0;
    }
}

TEST_F(SettingsLogic, ChangedMarkersRebuildTheListAndClearTheStatisticCaches)
{
    prepare({"A"}, {"P"}, {"T"});
    int resets = 0;
    // The callback refers to a local counter; the fixture's TearDown removes it from the shared
    // services.
    DIServices().ColumnStatResetData = [&] { ++resets; };
    const std::span<const SettingBinding> general = SettingsMainPage("General")->bindings;
    SBValues controls;
    SBRead(general, controls);

    SBOutcome unchanged;
    // Writing back what was just read must count as no change, or each OK in the dialog would
    // rebuild the list.
    SBWrite(general, controls, unchanged);
    EXPECT_FALSE(unchanged.reload);
    EXPECT_EQ(resets, 0);

    controls.SetValue("txtSetting(4)", QStringLiteral("Ok,Good"));
    SBOutcome changed;
    SBWrite(general, controls, changed);
    EXPECT_TRUE(changed.reload);
    EXPECT_EQ(resets, 1);
    // The two words Ok and Good give 1 here, so this value cannot be taken as the number of words.
    EXPECT_EQ(gProgramState().OKKeywordCount, 1);
    EXPECT_EQ(INIValueGet(203).ToString(), QStringLiteral("Ok,Good"));
}

TEST_F(SettingsLogic, EitherFormSelectionBoxEmptiesTheDocumentFormatOnlyWhenChanged)
{
    prepare({"A"}, {"P"}, {"T"});
    const std::span<const SettingBinding> exportPage = SettingsMainPage("GeneralExport")->bindings;
    // The empty name is the control case: no box is touched and the document format has to survive
    // the write.
    for (const char* box : {"", "chkFormSelection(0)", "chkFormSelection(1)"}) {
        INIValueSet(107, QStringLiteral("Bracket Sheet"));
        SBValues controls;
        SBRead(exportPage, controls);
        // Taking the value from 1 turns 0 into 1 and 1 into 0, so the box differs from the store
        // whatever it held.
        if (*box)
            controls.SetValue(box, 1 - controls.Value(box).ToDouble());
        SBOutcome outcome;
        SBWrite(exportPage, controls, outcome);
        EXPECT_EQ(INIValueGet(107).ToString(), *box ? QString() : QStringLiteral("Bracket Sheet")) << box;
    }
    // The first box goes with 127, the second with 128.
    SBValues controls;
    // Opposite values are used so that swapped bindings would show.
    INIValueSet(127, 1);
    INIValueSet(128, 0);
    SBRead(exportPage, controls);
    EXPECT_EQ(controls.Value("chkFormSelection(0)").ToDouble(), 1);
    EXPECT_EQ(controls.Value("chkFormSelection(1)").ToDouble(), 0);
}

TEST_F(SettingsLogic, ShowTemplateSelectionIsInvertedAndOneWay)
{
    prepare({"A"}, {"P"}, {"T"});
    const std::span<const SettingBinding> warnings = SettingsMainPage("GeneralWarnings")->bindings;
    for (const double stored : {0.0, 1.0}) {
        INIValueSet(164, stored);
        SBValues controls;
        SBRead(warnings, controls);
        // The box shows the opposite of the setting: a stored 0 reads as ticked and a stored 1 as
        // cleared.
        EXPECT_EQ(controls.Value("chkSetting(9)").ToDouble(), stored == 0 ? 1 : 0);
        controls.SetValue("chkSetting(9)", 0);
        SBOutcome outcome;
        SBWrite(warnings, controls, outcome);
        EXPECT_EQ(INIValueGet(164).ToDouble(), stored) << "a cleared box stores nothing";
        // Ticking stores 0 in both passes; clearing never stores 1, so this box cannot undo its
        // own tick.
        controls.SetValue("chkSetting(9)", 1);
        SBWrite(warnings, controls, outcome);
        EXPECT_EQ(INIValueGet(164).ToDouble(), 0);
    }
}

TEST_F(SettingsLogic, UniqueNamesCountUpFromTheNameWithoutItsCounter)
{
    prepare({}, {"Default Project"}, {});
    const QString folder = gProgramState().SettingsFolder[1];
    const QString first = VSFileUniqueName(folder + "/Default Project.VQP");
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Default Project(1).VQP"));
    // VSFileUniqueName only proposes a name, so the file has to be made before the next call can
    // find it taken.
    vqtest::WriteFile(first, "");
    // The counter is taken off before counting starts, which gives (2) and not (1)(1).
    EXPECT_EQ(QFileInfo(VSFileUniqueName(first)).fileName(), QStringLiteral("Default Project(2).VQP"));
    EXPECT_EQ(QFileInfo(VSFileUniqueName(folder + "/Default Project.VQP")).fileName(),
              QStringLiteral("Default Project(2).VQP"));
    // A bracket that is not a counter stays part of the name.
    EXPECT_EQ(QFileInfo(VSFileUniqueName(folder + "/Line (A).VQP")).fileName(), QStringLiteral("Line (A)(1).VQP"));
}

TEST_F(SettingsLogic, CopyNamesTheCopiesOneAfterAnother)
{
    prepare({}, {"Default Project"}, {});
    SettingsFileKind kind(1);
    // Fill reads the folder and sets the selection that Copy works from.
    kind.Fill();
    ASSERT_TRUE(kind.Copy());
    EXPECT_EQ(kind.Selected(), QStringLiteral("Default Project(1)"));
    ASSERT_TRUE(kind.Copy());
    // The first copy became the selection, so this one is made from Default Project(1), whose
    // counter is dropped before the next free one is sought.
    EXPECT_EQ(kind.Selected(), QStringLiteral("Default Project(2)"));
    EXPECT_EQ(kind.Tag(), QStringLiteral("Default Project")) << "a copy is not made current";
    EXPECT_EQ(gProgramState().SettingsName[1], QStringLiteral("Default Project(2)")) << "the copy is loaded";
}

TEST_F(SettingsLogic, AnEmptyFolderListsNoneAndNeverMakesItCurrent)
{
    prepare({}, {}, {});
    SettingsFileKind kind(2);
    kind.Fill();
    // The placeholder row stands in for an empty folder; the test stops if it is missing, as the
    // next checks index it.
    ASSERT_EQ(kind.Items().size(), 1u);
    EXPECT_EQ(kind.Items()[0].name, QStringLiteral("[None]"));
    EXPECT_EQ(kind.Items()[0].size, QStringLiteral("N/A"));
    EXPECT_EQ(kind.Items()[0].modified, QStringLiteral("N/A"));
    EXPECT_TRUE(kind.SelectedIsNone());
    EXPECT_FALSE(kind.Copy());
    EXPECT_FALSE(kind.Delete());
    EXPECT_FALSE(kind.RestoreDefaultAvailable());
    // With no file to load the call still succeeds and keeps the default name that prepare set.
    EXPECT_TRUE(kind.LoadCurrent(QString(), true, false, false));
    EXPECT_EQ(kind.Tag(), QStringLiteral("PC-DMIS"));
    EXPECT_EQ(gProgramState().SettingsName[2], QStringLiteral("PC-DMIS"));
    EXPECT_FALSE(kind.SetDefault(QStringLiteral("[None]")));
}

TEST_F(SettingsLogic, DeletingTheCurrentFileMakesTheFirstRemainingOneCurrent)
{
    prepare({}, {"Line B", "Alpha", "Line C"}, {});
    SettingsFileKind kind(1);
    kind.Fill();
    // prepare makes the first name it is given the current one, whatever the order in the folder.
    ASSERT_EQ(kind.Tag(), QStringLiteral("Line B"));
    // Without this entry the fixture answers No and the file would stay.
    answers.push_back({arYes, true}); // "Confirm File Delete"
    ASSERT_TRUE(kind.Delete());
    // Alpha and Line C remain, and Alpha comes first in the list.
    EXPECT_EQ(kind.Tag(), QStringLiteral("Alpha"));
    EXPECT_EQ(gProgramState().SettingsName[1], QStringLiteral("Alpha"));
    EXPECT_TRUE(gProgramState().SettingsKindSaved[1]);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Confirm File Delete")});
}

TEST_F(SettingsLogic, CreatingTheFirstFileMakesItCurrent)
{
    prepare({}, {}, {});
    SettingsFileKind kind(0);
    kind.Fill();
    // Trailing spaces are dropped from the name, as the tag below shows.
    ASSERT_TRUE(kind.Create(QStringLiteral("Bracket Sheet  ")));
    EXPECT_EQ(kind.Tag(), QStringLiteral("Bracket Sheet"));
    EXPECT_TRUE(gProgramState().SettingsKindSaved[0]);
    // The placeholder's name is refused in any case of letters, since a file of that name could
    // not be told from an empty list.
    EXPECT_FALSE(kind.Create(QStringLiteral("[none]")));
}

TEST_F(SettingsLogic, ClearingAlwaysInformTurnsTheFormDesignWarningOff)
{
    prepare({"A"}, {"P"}, {"T"});
    INIValueSet(26, 1);
    // Yes lets the action go on, while the cleared tick stores 0 in setting 26.
    answers.push_back({arYes, false});
    EXPECT_TRUE(VSFileActionWarning(1, false));
    EXPECT_EQ(INIValueGet(26).ToDouble(), 0);
    // The answer queue is empty here, so a box would be answered No and the call would return
    // false.
    EXPECT_TRUE(VSFileActionWarning(6, false)) << "no box once it is off";
    EXPECT_EQ(shown.size(), 1);
    // No other action warns, and No stops the action.
    INIValueSet(26, 1);
    EXPECT_TRUE(VSFileActionWarning(2, false));
    // The second argument makes action 2 warn as well. As the tick stays on, the refusal leaves
    // setting 26 at 1.
    answers.push_back({arNo, true});
    EXPECT_FALSE(VSFileActionWarning(2, true));
    EXPECT_EQ(INIValueGet(26).ToDouble(), 1);
}

TEST_F(SettingsLogic, CancelPutsBackNamesFoldersAndTheDocumentFormat)
{
    prepare({"A", "B"}, {"P"}, {"T"});
    const QString group = root + "/Group";
    QDir().mkpath(group);
    vqtest::WriteFile(group + "/Other.VQF", "");
    INIValueSet(107, QStringLiteral("Sheet"));
    const QString folderBefore = gProgramState().SettingsFolder[0];
    SettingsTransaction transaction;
    // The state has to be taken before the first change, since Restore can only go back to what
    // was taken.
    transaction.Take();

    SettingsFileKind forms(0);
    forms.Fill();
    forms.SetDefault(QStringLiteral("B"));
    forms.folderEnabled = true;
    forms.folder = group;
    forms.sync = true;
    forms.StoreFolderSettings();
    ASSERT_TRUE(forms.FolderChange(true, true));
    // Moving to another folder empties the chosen document format, so the transaction has to bring
    // that back too.
    EXPECT_EQ(INIValueGet(107).ToString(), QString());
    // The name is changed straight in the store, so Restore must put back the store's value as
    // well as the name in the program state.
    INIValueSet(1, QStringLiteral("Other"), 0);

    // Only the form designs have a file list in this test, so the other two places are null.
    transaction.Restore({&forms, nullptr, nullptr});
    const ProgramState& ps = gProgramState();
    EXPECT_EQ(ps.SettingsName[0], QStringLiteral("A"));
    EXPECT_EQ(ps.SettingsFolder[0], folderBefore);
    EXPECT_EQ(INIValueGet(1, 0).ToString(), QStringLiteral("A"));
    EXPECT_EQ(INIValueGet(3, 0).ToDouble(), 0);
    EXPECT_EQ(INIValueGet(7, 0).ToDouble(), 0);
    EXPECT_EQ(INIValueGet(2, 0).ToString().trimmed(), QString());
    EXPECT_EQ(INIValueGet(107).ToString(), QStringLiteral("Sheet"));
}

TEST_F(SettingsLogic, AnEditedFileThatCannotBeWrittenStaysLoaded)
{
    prepare({}, {"Default Project", "Other"}, {});
    SettingsFileKind kind(1);
    kind.Fill();
    ASSERT_TRUE(kind.LoadCurrent(QString(), true, true, true));
    // This edit is not saved yet, so switching to another file has to write it first.
    INIValueSet(63, 42);
    vqtest::FolderLock lock(gProgramState().SettingsFolder[1]);
    // An account that ignores folder permissions can still write here, and the failure under test
    // could not occur.
    if (!lock.Locked())
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    // A failed save returns false and stops the switch, which keeps the edited value of 42 in the
    // store instead of losing it.
    EXPECT_FALSE(kind.LoadCurrent(QStringLiteral("Other"), false, false, true));
    EXPECT_EQ(gProgramState().SettingsName[1], QStringLiteral("Default Project"));
    EXPECT_EQ(INIValueGet(63).ToDouble(), 42);
    EXPECT_EQ(VSUnsavedSettings(1), QStringList{QStringLiteral("[Stats] Tol Warning Cutoff")});
    // The failed write is expected to be reported, and TearDown fails a test that leaves errors
    // behind.
    errors.clear();
}
