// MCMsgBox as logic code sees it: the queue while no window is loaded, what reaches the
// window layer, the "Always Inform" state and the canned boxes.
#include "CoreTestSupport.h"

#include "basSettings.h"

namespace {

using MsgBoxTest = CoreTest;

// CoreTest clears the presenter, so there is nothing to show a box with. Each call returns 0, even
// the yes/no question, so a caller gets no answer from a queued message and must be able to live
// with 0.
TEST_F(MsgBoxTest, MessagesBeforeAnyWindowAreQueuedNewestFirst)
{
    EXPECT_EQ(MCMsgBox("A", "first", mbCritical), 0);
    EXPECT_EQ(MCMsgBox("B", "second"), 0);
    EXPECT_EQ(MCMsgBox("C", "third", mbYesNo), 0);
    EXPECT_EQ(gProgramState().PendingMessages, "third\r\n\r\nsecond\r\n\r\nfirst");
}

TEST_F(MsgBoxTest, NoWindowLoadedQueuesEvenWithAPresenterUnlessForced)
{
    int shown = 0;
    MsgBoxPresenter p;
    // A presenter is installed, but its report that no window is loaded is enough to send a
    // message to the queue.
    p.windowsLoaded = [] { return false; };
    p.show = [&](MsgBoxRequest&) { ++shown; return 6L; };
    MCMsgBoxPresenterSet(std::move(p));
    EXPECT_EQ(MCMsgBox("T", "queued"), 0);
    // The last argument forces the box past that check. The answer 6 comes back from the
    // presenter, and the text is not queued as well.
    EXPECT_EQ(MCMsgBox("T", "forced", mbYesNo, nullptr, false, false, nullptr, true), 6);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(gProgramState().PendingMessages, "queued");
}

TEST_F(MsgBoxTest, TheRequestCarriesEveryArgumentAndAskComesBack)
{
    MsgBoxRequest seen;
    MsgBoxPresenter p;
    p.windowsLoaded = [] { return true; };
    p.show = [&](MsgBoxRequest& r) {
        // The request is copied before its ask field is changed, so seen keeps the incoming true
        // while the caller's variable receives false.
        seen = r;
        r.ask = false;
        return 13L;
    };
    MCMsgBoxPresenterSet(std::move(p));
    QObject owner;
    bool ask = true;
    EXPECT_EQ(MCMsgBox("Title", "Text", mbYesYesToAllNo, &owner, true, true, &ask), 13);
    EXPECT_EQ(seen.title, "Title");
    EXPECT_EQ(seen.message, "Text");
    EXPECT_EQ(seen.style, -1);
    EXPECT_EQ(seen.owner, &owner);
    // Both flag arguments are passed as true, yet copy arrives as false and askVisible as true, so
    // the two are not handed on in the same way.
    EXPECT_FALSE(seen.copy);
    EXPECT_TRUE(seen.askVisible);
    EXPECT_TRUE(seen.ask);
    EXPECT_FALSE(ask);
    EXPECT_TRUE(gProgramState().PendingMessages.isEmpty());
}

TEST_F(MsgBoxTest, CannedBoxesHaveTheirTitlesTextsAndStyles)
{
    RecordingPresenter presenter;
    presenter.Install();
    MCMsgBoxNumericRequired();
    MCMsgBoxFileCreateError("/tmp/x.vqm");
    MCMsgBoxFileNameValid();
    MCMsgBoxFileNameUnique(true);
    MCMsgBoxFileNameUnique(false);
    // The loop below indexes five boxes, so a wrong count has to end the test here.
    ASSERT_EQ(presenter.boxes.size(), 5u);
    const struct { const char* title; QString text; long style; } expected[] = {
        {"Numeric Required", "Number value required.", 64},
        {"File Error", "An error occurred creating the file:\r\n\r\n/tmp/x.vqm", 16},
        {"Invalid Name", "Names cannot contain the following characters:\r\n\r\n\\/:*?<>|\"", 64},
        {"Invalid Name", "Control name already exists.\r\n\r\nNames must be unique.", 64},
        {"Invalid Name", "File name already exists.\r\n\r\nNames must be unique.", 64},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(presenter.boxes[i].title, expected[i].title) << i;
        EXPECT_EQ(presenter.boxes[i].message, expected[i].text) << i;
        EXPECT_EQ(presenter.boxes[i].style, expected[i].style) << i;
        EXPECT_TRUE(presenter.boxes[i].copy) << i;
    }
}

TEST_F(MsgBoxTest, ProfileNoticeStopsOnceAlwaysInformIsCleared)
{
    gProgramState().MainSettingsFolder = folder;
    INISettingsLoad(3, true);
    RecordingPresenter presenter;
    presenter.Install();
    // The first box leaves the check box set and the second clears it. No answers are queued, so
    // the presenter returns 3 both times.
    presenter.askAnswers = {true, false};
    EXPECT_EQ(MCMsgBoxCHProfile(), 3);
    EXPECT_EQ(INIValueGet(274).ToDouble(), 1.0);
    EXPECT_EQ(MCMsgBoxCHProfile(), 3);
    EXPECT_EQ(INIValueGet(274).ToDouble(), 0.0);
    // Setting 274 is now 0, so no box is shown and the result is 0 instead of an answer; the count
    // of boxes stays at two.
    EXPECT_EQ(MCMsgBoxCHProfile(), 0);
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[0].title, "Chart Copy");
    EXPECT_TRUE(presenter.boxes[0].askVisible);
    EXPECT_TRUE(presenter.boxes[0].ask);
}

} // namespace
