// The data-load dialog: it runs its load once after it shows, shows the feature being loaded,
// asks before a cancel and always ends, also when the load fails.
#include "EditingDialogTestSupport.h"

#include "frmDataLoad.h"

#include <QPushButton>

namespace {

class DataLoadTest : public EditingDialogTest {
protected:
    void SetUp() override
    {
        EditingDialogTest::SetUp();
        // The load serves its own Cancel inside the dialog: answers come from a message box
        // that answers at once.
        DialogTestHook::SetStrict(false);
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  asked << r.title + "|" + r.message;
                                  return answers.isEmpty() ? long(arCancel) : answers.takeFirst();
                              }});
    }
    QStringList asked;
    QList<long> answers;
};

TEST_F(DataLoadTest, CancelAnsweredNoLetsTheLoadFinishOnce)
{
    answers = {arNo};
    frmDataLoad dialog(owner.get());
    dialog.setLoad([&](frmDataLoad& d) {
        d.setSBMax(2);
        d.setSBValue(1);
        d.setMsg("Bore");
        EXPECT_EQ(d.Msg(), "Loading: Bore");
        child<QPushButton>(d, "cmdCancel")->click();
        d.close(); // the close box does nothing while loading
        EXPECT_TRUE(d.isVisible());
        return !d.CancelRequested();
    });
    EXPECT_EQ(dialog.ShowModal(), arDataChanged);
    EXPECT_EQ(dialog.LoadRuns(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(asked, QStringList{"Cancel Import|Cancelling now will clear all data.\r\n\r\nDo you wish to cancel?"});
}

TEST_F(DataLoadTest, CancelWithUnsavedDataOffersToSaveAndAFailedLoadStillCloses)
{
    gProgramState().DataChanged = true;
    bool saveAsked = false;
    DIServices().SaveQuery = [&] {
        saveAsked = true;
        return true;
    };
    answers = {arYes};
    frmDataLoad dialog(owner.get());
    dialog.setLoad([&](frmDataLoad& d) {
        child<QPushButton>(d, "cmdCancel")->click();
        EXPECT_TRUE(d.CancelRequested());
        vq::Raise(vq::errInvalidCall, "the fill stopped");
        return true;
    });
    EXPECT_EQ(dialog.ShowModal(), 0);
    EXPECT_TRUE(saveAsked);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(errors.size(), 1);
    errors.clear();
    DIServices().SaveQuery = nullptr;
}

} // namespace
