// The sample information editor (moving through the files, what it stores, the save question)
// and the sample merge dialog as the user meets them.
#include "EditingDialogTestSupport.h"

#include "frmSampleInfoEdit.h"
#include "frmSampleMerge.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the sample information editor and the sample merge dialog over three samples, whose first
// report field reads S1, S2 and S3. Handlers queued with DialogTestHook::Push act as the user
// while ShowModal blocks, and the checks after it read the global data matrix to see what was
// stored. The ids kept by SetUp follow the file order, so ids[1] is File 2, and they tell
// afterwards which sample was changed or removed.
class SampleDialogTest : public EditingDialogTest {
protected:
    void SetUp() override
    {
        EditingDialogTest::SetUp();
        ids = samples(3);
        DISMMasterInitialize();
    }
    QStringList ids;
};

TEST_F(SampleDialogTest, InformationEditorMovesThroughTheFilesAndStoresTrimmedValues)
{
    frmSampleInfoEdit dialog(owner.get());
    dialog.setSample(ids[1]);
    DialogTestHook::Push(Inspect<frmSampleInfoEdit>([&](frmSampleInfoEdit& d) {
        EXPECT_EQ(d.Position(), "File 2 of 3");
        EXPECT_EQ(child<QLineEdit>(d, "txtInfo(0)")->text(), "S2");
        // Box n edits report field n + 1. Storing removes trailing blanks only, so "  a  " becomes
        // "  a" in field 2, and the blank text below leaves field 1 empty.
        child<QLineEdit>(d, "txtInfo(1)")->setText("  a  ");
        child<QLineEdit>(d, "txtInfo(0)")->setText("   ");
        const struct {
            int nav;
            const char* position;
        } moves[] = {{2, "File 3 of 3"}, {2, "Master File"}, {1, "File 3 of 3"}, {0, "Master File"}, {3, "File 3 of 3"}};
        // The Master File comes after File 3: 2 steps forward onto it and 1 steps back to File 3,
        // while 0 goes straight to the master and 3 to the last file.
        for (const auto& m : moves) {
            d.SI_Navigate(m.nav);
            EXPECT_EQ(d.Position(), m.position) << m.nav;
        }
        // The jump box shows the file asked for, the last one included.
        for (const char* n : {"3", "1"}) {
            child<QLineEdit>(d, "txtJump")->setText(n);
            EXPECT_TRUE(d.SI_Jump());
            EXPECT_EQ(d.Position(), QStringLiteral("File %1 of 3").arg(n));
            EXPECT_TRUE(child<QLineEdit>(d, "txtJump")->text().isEmpty());
        }
        child<QLineEdit>(d, "txtJump")->setText("4");
        EXPECT_FALSE(d.SI_Jump());
        vqtest::GrabSave(&d, "frmSampleInfoEdit");
        child<QPushButton>(d, "cmdAction(0)")->click();
    }));
    EXPECT_EQ(dialog.ShowModal(), arDataChanged);
    const auto second = gDataMatrix->Sample(ids[1]);
    EXPECT_EQ(second->ReportInfo(2).ToString(), "  a");
    EXPECT_TRUE(second->ReportInfo(1).IsEmpty());
    // The last successful jump went to File 1, yet the edits typed on File 2 must be stored there
    // and not in the file shown at the end.
    EXPECT_EQ(gDataMatrix->Sample(ids[0])->ReportInfo(1).ToString(), "S1");
    EXPECT_TRUE(gProgramState().DataChanged);
}

TEST_F(SampleDialogTest, CancelWithChangesAsksAndItsCancelKeepsTheDialogOpen)
{
    // Setting 169 follows the chkAsk box of the save question: it starts at 1 and must read 0
    // after the box is unticked below, although the answer there is No.
    INIValueSet(169, 1);
    frmSampleInfoEdit dialog(owner.get());
    dialog.setSample(ids[0]);
    auto cancel = [](frmSampleInfoEdit& d) { child<QPushButton>(d, "cmdAction(1)")->click(); };
    DialogTestHook::Push(Inspect<frmSampleInfoEdit>([&](frmSampleInfoEdit& d) {
        child<QLineEdit>(d, "txtInfo(0)")->setText("Changed");
        // The click returns only after the question has been answered with its own Cancel, so the
        // next line can check that the editor stayed open.
        cancel(d);
        EXPECT_TRUE(d.isVisible());
        d.close(); // the close box asks as Cancel does
    }));
    DialogTestHook::Push([](QDialog& box) {
        EXPECT_EQ(box.windowTitle(), "Save Changes");
        child<QPushButton>(box, "cmdAction(2)")->click();
    });
    DialogTestHook::Push([](QDialog& box) {
        child<QCheckBox>(box, "chkAsk")->setChecked(false);
        child<QPushButton>(box, "cmdAction(1)")->click(); // No: discard
    });
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(gDataMatrix->Sample(ids[0])->ReportInfo(1).ToString(), "S1");
    EXPECT_EQ(INIValueGet(169).ToDouble(), 0);
    EXPECT_EQ(DialogTestHook::ShownDialogs()[1].text, "Information has changed.  Do you wish to save?");
}

TEST_F(SampleDialogTest, MergeListsTheOtherFilesAndNeedsASample)
{
    // The unknown id has to come second to show that a pass without a sample leaves the result of
    // the first merge alone.
    for (const QString& sample : {ids[1], QStringLiteral("none")}) {
        frmSampleMerge dialog(owner.get());
        dialog.setSampleID(sample);
        DialogTestHook::Push(Inspect<frmSampleMerge>([&](frmSampleMerge& d) {
            auto* merge = child<QPushButton>(d, "cmdAction(0)");
            if (sample == "none") {
                EXPECT_EQ(d.Title(), "No sample selected");
                EXPECT_FALSE(merge->isEnabled());
                d.close();
                return;
            }
            EXPECT_EQ(d.Title(), "Merge File 2");
            EXPECT_EQ(dlgtest::items(child<QComboBox>(d, "cboSMSelect")), (QStringList{"File 1", "File 3"}));
            EXPECT_TRUE(child<QLabel>(d, "lblInfo(4)")->text().endsWith("S1"));
            // Entry 1 is File 3, because File 2 itself is not offered; it is the target that
            // survives the merge.
            child<QComboBox>(d, "cboSMSelect")->setCurrentIndex(1);
            EXPECT_TRUE(child<QLabel>(d, "lblInfo(4)")->text().endsWith("S3"));
            child<QCheckBox>(d, "chkSMOptions(0)")->setChecked(true);
            child<QCheckBox>(d, "chkSMOptions(1)")->setChecked(false);
            child<QCheckBox>(d, "chkSMOptions(2)")->setChecked(true);
            child<QCheckBox>(d, "chkSMOptions(3)")->setChecked(false);
            vqtest::GrabSave(&d, "frmSampleMerge");
            merge->click();
        }));
        const long result = dialog.ShowModal();
        EXPECT_EQ(result, sample == "none" ? arCancel : arDataChanged);
    }
    EXPECT_FALSE(gDataMatrix->SampleExists(ids[1]));
    // File 3 keeps its id but now carries S2, the value of the merged file, in its first field.
    EXPECT_EQ(gDataMatrix->Sample(ids[2])->ReportInfo(1).ToString(), "S2");
    EXPECT_EQ(INIValueGet(163, 0).ToDouble(), 1);
    EXPECT_EQ(INIValueGet(163, 3).ToDouble(), 0);
}

} // namespace
