// The pages under Form Designs, Projects and Templates in the dialog: what they show of the
// file being edited, what Save and Cancel do with it, and pictures of every page.
#include "SettingsDialogWidgetTest.h"

#include "DataMatrixGlobals.h"
#include "PathJoin.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "SettingsPages.h"
#include "basSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

template <class T>
T* child(frmSettings& d, const char* name)
{
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    // Reports a missing control by name. A fatal assertion cannot be used here, because the
    // function returns a value.
    EXPECT_TRUE(w) << name;
    return w;
}

// Answers the next message box with a button and keeps its title.
void answerBox(QStringList& titles, const char* button = "")
{
    // Call this before the action that opens the box, as that action does not return until the box
    // is closed. The title list is held by reference and has to outlive the box; an empty button
    // name closes the box instead of clicking.
    DialogTestHook::Push([&titles, button](QDialog& box) {
        titles << box.windowTitle();
        if (*button)
            DialogTestHook::Click(QString::fromLatin1(button))(box);
        else
            box.close();
    });
}

QString kindFile(long kind, const QString& name)
{
    const ProgramState& ps = gProgramState();
    // Builds the path from the program state at the time of the call: the folder of the kind, the
    // name, a dot and the extension of the kind.
    return vq::PathJoin(ps.SettingsFolder[std::size_t(kind)], name) + '.' + ps.SettingsExtension[std::size_t(kind)];
}

} // namespace

// A project loaded for editing fills the pages from its own file and Save writes what was
// typed into that file; the project in use and what the grids show change only when it was
// the one edited.
TEST_F(frmSettingsTest, AnEditedProjectIsWrittenAndOnlyTheProjectInUseReloadsTheGrids)
{
    for (const char* edited : {"Second", "Default Project"}) {
        prepare({"Form"}, {"Default Project", "Second"}, {"PC-DMIS"});
        // Gives the second project a value of its own, 9, so the page can be told apart from one
        // filled with the 5 of the project in use.
        vqtest::WriteFile(kindFile(1, "Second"), "[Stats]\r\nSub Group Size=9\r\n");
        const bool current = QLatin1String(edited) == QLatin1String("Default Project");
        show(1, [&](frmSettings& d) {
            QTreeWidget* list = child<QTreeWidget>(d, "lsvVSNames(1)");
            emit list->itemClicked(list->findItems(edited, Qt::MatchExactly).value(0), 0);
            // While the dialog is open, SettingsName[1] names the file being edited. A single
            // click only loads it for editing, so after Save the name is back at "Default
            // Project".
            ASSERT_EQ(gProgramState().SettingsName[1], QString::fromLatin1(edited));
            d.ST_TabSelect("PJStatistics");
            QLineEdit* size = child<QLineEdit>(d, "txtPJSTTextBox(0)");
            EXPECT_EQ(size->text(), current ? "5" : "9") << "the edited file's own value";
            EXPECT_TRUE(child<QCheckBox>(d, "chkPJSTCheckBox(2)")->isEnabled());
            size->setText("7");
        }, DialogTestHook::Click("cmdAction(0)"));
        EXPECT_EQ(INIKeyRead(kindFile(1, edited), "Stats", "Sub Group Size"), "7") << edited;
        EXPECT_EQ(gProgramState().SettingsName[1], QStringLiteral("Default Project"));
        // Editing "Second" writes 7 to its file but leaves the store at 5; editing "Default
        // Project" changes both to 7.
        EXPECT_EQ(INIValueGet(69).ToDouble(), current ? 7 : 5) << "the store holds the project in use";
        EXPECT_EQ(gProgramState().GridReloadRequested, current) << edited;
    }
}

TEST_F(frmSettingsTest, AlertLevelsAndTwoLineDisclaimersShowAsStored)
{
    prepare();
    INIValueSet(87, 1.5);
    // Written to the file before the dialog opens, so the level is there for the dialog to load.
    ASSERT_TRUE(INISettingsSave(1));
    show(1, [&](frmSettings& d) {
        d.ST_TabSelect("PJDisclaimers");
        EXPECT_EQ(child<QComboBox>(d, "cboPJSALevel(0)")->currentText(), "1.50");
        EXPECT_EQ(child<QComboBox>(d, "cboPJSALevel(0)")->count(), 3);
        child<QPlainTextEdit>(d, "txtPJDisclaimer(1)")->setPlainText("First line\nSecond line");
        child<QLineEdit>(d, "txtPJDisclaimer(0)")->setText("Steel, hardened");
        child<QPushButton>(d, "cmdPJDisclaimer(0)")->click();
    }, DialogTestHook::Click("cmdAction(0)"));
    // The first text is quoted because it contains the comma that separates the two; the line
    // break of the second is stored as a tab, which keeps the value on one line.
    EXPECT_EQ(INIValueGet(124, 1).ToString(), "\"Steel, hardened\",First line\tSecond line");
    EXPECT_EQ(INIValueGet(87).ToDouble(), 1.5);
    // A second dialog has to undo both encodings: the quotes go and the tab becomes a line break
    // again.
    show(1, [&](frmSettings& d) {
        EXPECT_EQ(child<QLineEdit>(d, "txtPJDisclaimer(0)")->text(), "Steel, hardened");
        EXPECT_EQ(child<QPlainTextEdit>(d, "txtPJDisclaimer(1)")->toPlainText(), "First line\nSecond line");
    }, DialogTestHook::Click("cmdAction(1)"));
}

TEST_F(frmSettingsTest, ChartViewEditsAreKeptWhenTheChartTypeIsSwitched)
{
    prepare();
    // Lives outside the handler because the stored flag is compared with it after the dialog has
    // closed.
    bool titleBefore = false;
    show(1, [&](frmSettings& d) {
        QComboBox* type = child<QComboBox>(d, "cboPJCHChartType");
        type->setCurrentIndex(0);
        QCheckBox* title = child<QCheckBox>(d, "chkPJCHInfo(0)");
        titleBefore = title->isChecked();
        title->setChecked(!titleBefore);
        child<QComboBox>(d, "cboPJCHBoxStat(1)")->setCurrentIndex(0);
        type->setCurrentIndex(8);
        child<QCheckBox>(d, "chkPJCHCurves(2)")->setChecked(true);
        // Going back to type 0 and then to 8 shows that each type keeps its own unsaved edits
        // while the controls are shared.
        type->setCurrentIndex(0);
        EXPECT_EQ(title->isChecked(), !titleBefore);
        type->setCurrentIndex(8);
        EXPECT_TRUE(child<QCheckBox>(d, "chkPJCHCurves(2)")->isChecked());
    }, DialogTestHook::Click("cmdAction(0)"));
    EXPECT_EQ(INIValueGet(215, 0).ToString().section(',', 0, 0), titleBefore ? "0" : "1");
    // The first entry of the statistic list is stored as -1, not as its list index 0.
    EXPECT_EQ(INIValueGet(216, 0).ToString().section(',', 0, 0), "-1");
    EXPECT_EQ(INIValueGet(217, 8).ToString().section(',', 2, 2), "1");
    // The type selected last is saved as well, here 8.
    EXPECT_EQ(INIValueGet(218).ToDouble(), 8);
}

TEST_F(frmSettingsTest, HeaderFilesAndTheStatBoxScale)
{
    prepare({"Form"});
    ProgramState& ps = gProgramState();
    for (std::size_t r = 0; r < ps.RegionFileExtension.size(); ++r)
        ps.RegionFileExtension[r] = r == 4 || r == 6 ? "VQN" : r == 5 ? "VQT" : "VQH";
    vqtest::WriteFile(vq::PathJoin(ps.SettingsFolder[0], "Top.VQH"), "[Main]\r\n");
    // Stored in lower case while the file is "Top.VQH": the combo must find it regardless of case
    // and show the file's spelling.
    INIValueSet(4, "top", 0);
    INIValueSet(295, 2);
    ASSERT_TRUE(INISettingsSave(0));
    QStringList boxes;
    show(0, [&](frmSettings& d) {
        d.ST_TabSelect("FDHF");
        QComboBox* combo = child<QComboBox>(d, "cboFDContainer(0)");
        EXPECT_EQ(combo->currentText(), "Top");
        EXPECT_TRUE(child<QToolButton>(d, "cmdFDAction(4)")->isEnabled());
        // Queued before the click, which opens the question and waits for its answer. After it the
        // file is gone, the combo falls back to "[None]" and the button is disabled.
        answerBox(boxes, "cmdAction(1)"); // "Form Design Info": Yes
        child<QToolButton>(d, "cmdFDAction(4)")->click();
        EXPECT_EQ(combo->currentText(), "[None]");
        EXPECT_FALSE(child<QToolButton>(d, "cmdFDAction(4)")->isEnabled());
        child<QLineEdit>(d, "txtFDCOStatBox")->setText("3.7");
    }, DialogTestHook::Click("cmdAction(0)"));
    EXPECT_EQ(boxes, QStringList{"Form Design Info"});
    EXPECT_FALSE(QFileInfo::exists(vq::PathJoin(ps.SettingsFolder[0], "Top.VQH")));
    EXPECT_EQ(INIValueGet(4, 0).ToString(), "");
    // 3.7 is cut to 3, not rounded to 4. The 9 entered below is rejected and leaves this 3 in
    // place.
    EXPECT_EQ(INIValueGet(295).ToDouble(), 3) << "the whole part";
    show(0, [&](frmSettings& d) { child<QLineEdit>(d, "txtFDCOStatBox")->setText("9"); },
         DialogTestHook::Click("cmdAction(0)"));
    EXPECT_EQ(INIValueGet(295).ToDouble(), 3) << "outside 1 to 4: kept";
}

TEST_F(frmSettingsTest, ReplaceRulesAndTheSoftwarePage)
{
    prepare();
    QStringList boxes;
    show(2, [&](frmSettings& d) {
        d.ST_TabSelect("TMReplaceTable");
        EXPECT_EQ(node(d, "TMSoftware")->text(0), "PC-DMIS");
        EXPECT_EQ(child<QPlainTextEdit>(d, "rtfTMSample")->toPlainText(), "No sample available.");
        const auto add = [&](const QString& find, const QString& with) {
            child<QLineEdit>(d, "txtTMRTReplace(0)")->setText(find);
            child<QLineEdit>(d, "txtTMRTReplace(1)")->setText(with);
            child<QPushButton>(d, "cmdTMRTAction(0)")->click();
        };
        // Meant for the first add() only: an empty search text raises "Invalid Entry" and adds no
        // rule.
        answerBox(boxes);
        add("", "x");
        add(",", ".");
        // The comma rule is the first, and r2 to r20 add 19 more, which makes the limit of 20. r21
        // is then refused with "Maximum Limit".
        for (int n = 2; n <= 20; ++n)
            add(QStringLiteral("r%1").arg(n), "w");
        answerBox(boxes);
        add("r21", "w");
        EXPECT_EQ(child<QTreeWidget>(d, "lsvTMReplaceTable")->topLevelItemCount(), 20);
    }, DialogTestHook::Click("cmdAction(0)"));
    EXPECT_EQ(boxes, QStringList({"Invalid Entry", "Maximum Limit"}));
    // Rules are numbered from 1, so the comma rule is RI1 and r20 has index 20. A comma as search
    // text is quoted, as it also separates the fields.
    EXPECT_EQ(INIKeyRead(kindFile(2, "PC-DMIS"), "Replace Table", "RI1"), "\",\",.,-1,1,1");
    EXPECT_EQ(INIValueGet(27, 20).ToString(), "r20,w,-1,1,1");
    // Reads the saved rule back in a new dialog, where the third and fourth columns show words
    // instead of the stored numbers.
    show(2, [&](frmSettings& d) {
        QTreeWidgetItem* first = child<QTreeWidget>(d, "lsvTMReplaceTable")->topLevelItem(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->text(0), ",");
        EXPECT_EQ(first->text(1), ".");
        EXPECT_EQ(first->text(2), "All");
        EXPECT_EQ(first->text(3), "No");
    }, DialogTestHook::Click("cmdAction(1)"));
}

// "Apply Now" changes the data only when the dialog is saved: Cancel leaves it as it was.
TEST_F(frmSettingsTest, ApplyNowRunsOnTheLoadedDataAtSave)
{
    prepare();
    INIValueSet(39, "TP");
    ASSERT_TRUE(INISettingsSave(2));
    gDataMatrix = std::make_shared<clsDataMatrix>();
    gDataMatrix->SampleAdd(std::make_shared<clsSample>(), "ID1");
    auto feature = std::make_shared<clsFeature>();
    auto axis = std::make_shared<clsAxis>();
    // The axis carries the same "TP" that setting 39 was given above.
    axis->setAxisInfo(2, "TP");
    feature->AxisAdd(axis, "ID1");
    bool selection = false;
    gDataMatrix->FeatureAdd(feature, false, true, false, selection);
    // Cancel has to come first: once Save has set value 27 of the axis, a later Cancel could no
    // longer show that it leaves the data untouched.
    for (const char* close : {"cmdAction(1)", "cmdAction(0)"}) {
        gProgramState().GridReloadRequested = false;
        show(2, [&](frmSettings& d) {
            d.ST_TabSelect("TMGDTBonus");
            child<QPushButton>(d, "cmdTMGDTAction(0)")->click();
        }, DialogTestHook::Click(close));
        const bool saved = QLatin1String(close) == QLatin1String("cmdAction(0)");
        EXPECT_EQ(axis->AxisInfo(27).ToDouble() != 0, saved) << close;
        EXPECT_EQ(gProgramState().GridReloadRequested, saved) << close;
    }
    // The matrix is global, so an empty one replaces it and the sample and feature do not reach
    // later tests.
    gDataMatrix = std::make_shared<clsDataMatrix>();
}

TEST_F(frmSettingsTest, ScreenshotsOfTheKindPages)
{
    prepare();
    show(1, [&](frmSettings& d) {
        for (const SettingsNode& n : SettingsTreeNodes(false)) {
            // Skips nodes without a parent kind and those whose key is also their caption, leaving
            // the pages below the three kinds.
            if (n.parentKind < 0 || QString::fromLatin1(n.key) == QString::fromLatin1(n.text))
                continue;
            ASSERT_TRUE(d.ST_TabSelect(n.key)) << n.key;
            QApplication::processEvents(); // the scrolled pages take their width
            vqtest::GrabSave(&d, QStringLiteral("frmSettings_") + QString::fromLatin1(n.key));
        }
    }, DialogTestHook::Click("cmdAction(1)"));
}
