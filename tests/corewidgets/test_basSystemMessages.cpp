// The window-message hook: the hook table, routing to the host's Form_Events, the blocked
// grid scroll bars, the wheel, header notifications, activation, destruction, and the list of
// the program's top-level windows.
#include "WidgetTestSupport.h"

#include "FlexGridView.h"
#include "SMTestHost.h"
#include "basSystemMessages.h"
#include "basSystemMessagesWindows.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

namespace {

// Shows a host form with a grid of far more rows than fit its height. Nothing is hooked here, so
// each test sets up just the hooks it is about.
class SystemMessagesTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        host = std::make_unique<SMTestHost>();
        host->setObjectName("frmHost");
        host->resize(500, 400);
        // Owned by the host as its Qt parent, so the plain pointer must not be used after
        // host.reset().
        grid = new vq::FlexGridView(host.get());
        grid->setGeometry(10, 10, 400, 300);
        vq::FlexGrid& g = grid->Grid();
        g.setRows(200);
        g.setCols(8);
        g.setFixedRows(1);
        g.setFixedCols(1);
        for (int r = 0; r < g.Rows(); ++r)
            g.setTextMatrix(r, 1, QString::number(r));
        host->show();
        // Lets the layout run, so that the scroll bars have their size and range before a test
        // clicks them.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Goes over a copy, because SMWindowUnhook takes pairs out of the table while the loop
        // runs.
        for (const SMHookPair& p : std::vector<SMHookPair>(SMHookTable()))
            SMWindowUnhook(p.handle);
        host.reset();
        WidgetTest::TearDown();
    }

    // A wheel turn over the grid's cells (120 a notch, negative towards the user).
    void wheel(QWidget* target, int angle)
    {
        const QPointF at(50, 50);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so a test can check the routed calls straight after.
        QApplication::sendEvent(target, &event);
    }
    // A click into the vertical scroll bar's groove near its bottom (a page down).
    void clickScrollBar()
    {
        QScrollBar* bar = grid->verticalScrollBar();
        // Takes the arrow button to be as tall as the bar is wide and aims 4 pixels above it. For
        // a bar 16 wide and 300 tall this gives x 8 and y 280.
        const QPointF at(bar->width() / 2.0, bar->height() - bar->width() - 4);
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
    }

    std::unique_ptr<SMTestHost> host;
    vq::FlexGridView* grid = nullptr;
};

TEST_F(SystemMessagesTest, AWindowIsHookedOnceAndNeedsAHost)
{
    EXPECT_TRUE(SMWindowHook(grid, host.get()));
    EXPECT_FALSE(SMWindowHook(grid, host.get())) << "hooked twice";
    EXPECT_FALSE(SMWindowHook(grid)) << "hooked twice, no host";
    EXPECT_EQ(SMHookTable().size(), 1u);

    QWidget plain(host.get());
    // Being a child of the host is not enough: the host is not looked up through the parent.
    EXPECT_FALSE(SMWindowHook(&plain)) << "no host and no Form_Events of its own";
    EXPECT_FALSE(SMWindowHook(nullptr, host.get()));
    EXPECT_TRUE(SMWindowHook(host.get())) << "a form hosting itself";
    EXPECT_EQ(SMHookIndex(host.get()), 1);

    EXPECT_TRUE(SMWindowUnhook(grid));
    EXPECT_FALSE(SMWindowUnhook(grid));
    // Places move down when an earlier pair goes, here from 1 to 0, so an index must not be kept
    // across an unhook.
    EXPECT_EQ(SMHookIndex(host.get()), 0);
}

TEST_F(SystemMessagesTest, WhileAGridIsHookedItsScrollBarsDoNothing)
{
    QScrollBar* bar = grid->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const int top = grid->Grid().TopRow();

    ASSERT_TRUE(SMWindowHook(grid, host.get()));
    // Takes no window: one hooked grid is enough to set the block.
    EXPECT_TRUE(SMGridScrollBlocked());
    clickScrollBar();
    QApplication::processEvents();
    EXPECT_EQ(grid->Grid().TopRow(), top);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(host->calls.empty()) << "a swallowed scroll is not routed either";

    ASSERT_TRUE(SMWindowUnhook(grid));
    EXPECT_FALSE(SMGridScrollBlocked());
    // The same click now scrolls, which shows that the first one was aimed at a spot that works.
    clickScrollBar();
    QApplication::processEvents();
    EXPECT_GT(grid->Grid().TopRow(), top) << "scrolling works again after the unhook";
}

TEST_F(SystemMessagesTest, ScrollActionsOfAHookedListAreRoutedWhenNoGridIsHooked)
{
    QTreeWidget list(host.get());
    list.setGeometry(0, 0, 200, 100);
    for (int i = 0; i < 100; ++i)
        list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::number(i)}));
    // A child added after its parent was shown stays hidden until it is shown itself.
    list.show();
    QApplication::processEvents();
    ASSERT_TRUE(SMWindowHook(&list, host.get()));
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0].msg, smVScroll);
    EXPECT_EQ(host->calls[0].param, smsLineDown);
    EXPECT_EQ(host->calls[1].param, smsPageUp);
    EXPECT_EQ(host->calls[0].handle, &list);
}

TEST_F(SystemMessagesTest, TheWheelIsRoutedAndKeepsTheTopRowInTheScrollableRows)
{
    // The form hooks itself, as the main window does; the grid scrolls by the wheel itself.
    ASSERT_TRUE(SMWindowHook(host.get()));
    vq::FlexGrid& g = grid->Grid();
    for (int i = 0; i < 100; ++i)
        wheel(grid->viewport(), -120);
    EXPECT_EQ(g.TopRow(), g.MaxTopRow()) << "never past the last page";
    for (int i = 0; i < 100; ++i)
        wheel(grid->viewport(), 120);
    // Rows count from 0, so with one fixed row the first scrollable one is row 1.
    EXPECT_EQ(g.TopRow(), g.FixedRows()) << "never above the first scrollable row";

    // A turn no child takes reaches the form (sent there, as Qt passes it up) and is routed
    // with its direction.
    wheel(host.get(), -240);
    // Exactly one: the 200 turns taken by the grid were not routed.
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0].msg, smMouseWheel);
    EXPECT_LT(host->calls[0].param, 0);
    // The angle sits above the lower 16 bits: with those empty, -240 * 65536 = -15728640, and
    // shifting that right by 16 gives -240 with its sign.
    EXPECT_EQ(host->calls[0].param >> 16, -240);
    EXPECT_EQ(host->calls[0].handle, host.get());
}

TEST_F(SystemMessagesTest, AHookedGridLeavesTheWheelToItsHost)
{
    vq::FlexGrid& g = grid->Grid();
    // Row 50 is away from both ends, so a scroll either way would show.
    g.setTopRow(50);
    ASSERT_TRUE(SMWindowHook(grid, host.get()));
    wheel(grid->viewport(), 120);
    EXPECT_EQ(g.TopRow(), 50) << "the grid does not scroll under its cell editor";
    ASSERT_EQ(host->Messages(), std::vector<long>{smMouseWheel});
    EXPECT_GT(host->calls[0].param, 0);
    EXPECT_EQ(host->calls[0].handle, grid);
}

TEST_F(SystemMessagesTest, AHostMayUnhookWhileAMessageIsRouted)
{
    ASSERT_TRUE(SMWindowHook(grid, host.get()));
    // Removes the pair while the hook is still working on its message, so the routing must not
    // rely on the pair after the host returns.
    host->onEvent = [&](QObject* handle, long, long) { SMWindowUnhook(handle); };
    wheel(grid->viewport(), -120);
    wheel(grid->viewport(), -120);
    EXPECT_EQ(host->calls.size(), 1u) << "the second turn finds no hook";
    EXPECT_TRUE(SMHookTable().empty());
    EXPECT_GT(grid->Grid().TopRow(), grid->Grid().FixedRows()) << "the grid scrolls itself again";
}

TEST_F(SystemMessagesTest, DestroyingAHookedWindowRemovesItsPair)
{
    auto* second = new vq::FlexGridView(host.get());
    ASSERT_TRUE(SMWindowHook(host.get()));
    ASSERT_TRUE(SMWindowHook(second, host.get()));
    ASSERT_TRUE(SMGridScrollBlocked());
    delete second;
    EXPECT_EQ(SMHookTable().size(), 1u);
    // second was the only hooked grid, and the form's own pair does not count for the block.
    EXPECT_FALSE(SMGridScrollBlocked());
    EXPECT_EQ(SMHookIndex(second), -1);
    EXPECT_TRUE(SMWindowHook(grid, host.get())) << "the hook goes on working";
    EXPECT_TRUE(host->calls.empty()) << "destruction is not routed";
}

TEST_F(SystemMessagesTest, HeaderTrackingOfAHookedListIsRouted)
{
    QTreeWidget list(host.get());
    list.setColumnCount(3);
    list.setGeometry(0, 0, 400, 150);
    list.header()->setSectionsMovable(true);
    list.show();
    QApplication::processEvents();
    ASSERT_TRUE(SMWindowHook(&list, host.get()));
    // A header view is a scroll area, so its mouse events arrive at the viewport.
    QWidget* header = list.header()->viewport();
    const auto click = [&](int x) {
        const QPointF at(x, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, header->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(header, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(header, &release);
    };
    // The first section starts at 0, so its width is also the x of the divider. With a width of
    // 100 the clicks below fall at 99, in the grip, and at 50, in the middle of the section.
    const int divider = list.header()->sectionSize(0);
    click(divider - 1);
    // Begin and end both come although the mouse does not move between press and release.
    EXPECT_EQ(host->Messages(), (std::vector<long>{smnHeaderBeginTrack, smnHeaderEndTrack, smnReleasedCapture}));

    host->calls.clear();
    click(divider / 2);
    EXPECT_EQ(host->Messages(), (std::vector<long>{smnHeaderBeginDrag, smnHeaderEndDrag, smnReleasedCapture}));

    host->calls.clear();
    // A resize from code has no mouse tracking around it, so only the change is reported.
    list.header()->resizeSection(1, 150);
    EXPECT_EQ(host->Messages(), std::vector<long>{smnHeaderItemChanging});
}

TEST_F(SystemMessagesTest, ActivationOfTheProgramReachesHookedTopLevelWindowsOnly)
{
    ASSERT_TRUE(SMWindowHook(host.get()));
    ASSERT_TRUE(SMWindowHook(grid, host.get())); // a child window: not told
    // Raises the signal by name, which stands in for a real switch to another program and needs no
    // change of focus.
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    // The grid's pair names the same host, so telling child windows too would give four calls.
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0].msg, smActivateApp);
    EXPECT_EQ(host->calls[0].param, 0);
    EXPECT_EQ(host->calls[1].param, 1);
    EXPECT_EQ(host->calls[1].handle, host.get());
}

TEST_F(SystemMessagesTest, TheWindowListHoldsTheProgramsVisibleUnownedWindows)
{
    host->setWindowTitle("Velquor - Session");
    QWidget untitled;
    untitled.show();
    QWidget hidden;
    hidden.setWindowTitle("Hidden");
    QDialog owned(host.get());
    owned.setWindowTitle("Owned");
    owned.show();
    QWidget disabled;
    disabled.setWindowTitle("Disabled");
    disabled.setEnabled(false);
    disabled.show();
    QApplication::processEvents();

    QStringList titles;
    std::vector<quintptr> handles;
    ASSERT_TRUE(SMWindowListGet(titles, handles));
    ASSERT_EQ(titles.size(), static_cast<qsizetype>(handles.size()));
    EXPECT_TRUE(titles.contains("Velquor - Session"));
    EXPECT_TRUE(titles.contains("QWidget")) << "an untitled window is listed by its class name";
    EXPECT_FALSE(titles.contains("Hidden"));
    EXPECT_FALSE(titles.contains("Owned"));
    EXPECT_FALSE(titles.contains("Disabled"));

    EXPECT_TRUE(SMWindowTitleExists("velquor"));
    // The search matches the start of a title without regard to case; a word further on is not
    // enough.
    EXPECT_FALSE(SMWindowTitleExists("Session"));
    const quintptr main = SMWindowFind("Velquor - Session");
    EXPECT_NE(main, 0u);
    EXPECT_EQ(SMWindowFind("Velquor"), 0u) << "the exact title only";
    EXPECT_EQ(SMWindowFind("  "), 0u);
    // With handle 0 the window is looked up by title; below, a valid handle is given back as it
    // is, and having neither gives 0.
    EXPECT_EQ(SMWindowValidate(0, "Velquor - Session"), main);
    EXPECT_EQ(SMWindowValidate(main), main);
    EXPECT_EQ(SMWindowValidate(0, ""), 0u);
    // Found by title although the list above leaves owned windows out.
    EXPECT_EQ(SMWindowParentGet(0, "Owned"), main);
    EXPECT_EQ(SMWindowParentGet(main), 0u);
    EXPECT_TRUE(SMWindowIsVisible(0, "Owned"));
    EXPECT_FALSE(SMWindowIsEnabled(0, "Disabled"));
    EXPECT_FALSE(SMWindowIsVisible(0, "No such window"));
}

TEST(SystemMessagesHelpers, TrimNullAndArrayCount)
{
    EXPECT_EQ(SMStringTrimNull(QString("Title") + QChar(u'\0') + "rest"), "Title");
    EXPECT_EQ(SMStringTrimNull("Title"), "Title");
    EXPECT_EQ(SMArrayCount(vq::Variant()), 0);
    vq::Variant array;
    // The bounds are inclusive: 1 to 3 gives 3 - 1 + 1 = 3, and 0 to -1 further down gives 0.
    array = vq::Variant(vq::VArray(1, 3));
    EXPECT_EQ(SMArrayCount(array), 3);
    array = vq::Variant(vq::VArray(0, -1));
    EXPECT_EQ(SMArrayCount(array), 0);
    // Two dimensions of 2 and 3 elements: the count is 0, not 6.
    array = vq::Variant(vq::VArray(std::vector<std::pair<long, long>>{{0, 1}, {0, 2}}));
    EXPECT_EQ(SMArrayCount(array), 0) << "not one-dimensional";
}

} // namespace
