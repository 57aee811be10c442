// The splitter: the limits of both sides, the fixed right edge, Sync with missing controls.
#include "WidgetTestSupport.h"

#include "vqSeperator.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// 600 x 200 pixels: left control 0..200, splitter 4 wide, right control to 600 (15 twips a pixel).
class SeperatorTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        form.resize(600, 200);
        left = new QWidget(&form);
        left->setGeometry(0, 0, 200, 200);
        sep = new vqSeperator(&form);
        sep->setGeometry(200, 0, 4, 200);
        right = new QWidget(&form);
        right->setGeometry(204, 0, 396, 200);
    }

    // Sends the event straight to the inner widget found by its object name, in that widget's own
    // coordinates, so no real pointer or shown window is needed. A release is sent with no button
    // held, as Qt does it.
    void mouse(QEvent::Type type, int x)
    {
        QWidget* pic = sep->findChild<QWidget*>("picSeperator");
        const QPointF at(x, 10);
        QMouseEvent event(type, at, pic->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pic, &event);
    }
    // A press, one move and a release, with x counted from the inner widget's left edge at the
    // moment of sending.
    void drag(int by)
    {
        mouse(QEvent::MouseButtonPress, 1);
        mouse(QEvent::MouseMove, 1 + by);
        mouse(QEvent::MouseButtonRelease, 1 + by);
    }
    // One past the last pixel, so 204 + 396 = 600; QRect::right() would give 599.
    int rightEdge() const { return right->x() + right->width(); }

    // Parent of the three widgets and therefore their owner; the raw pointers below must not be
    // freed in a tear-down.
    QWidget form;
    QWidget* left = nullptr;
    QWidget* right = nullptr;
    vqSeperator* sep = nullptr;
};

TEST_F(SeperatorTest, SyncLaysOutBothControlsAtTheStoredPlace)
{
    ASSERT_TRUE(sep->Sync(left, right, 2250)); // 150 pixels
    EXPECT_TRUE(sep->isEnabled());
    EXPECT_EQ(sep->x(), 150);
    EXPECT_EQ(sep->Left(), 2250) << "the place the host keeps";
    EXPECT_EQ(left->width(), 150);
    EXPECT_EQ(right->x(), 154);
    EXPECT_EQ(rightEdge(), 600);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(SeperatorTest, BothSidesKeepTheirMinimumAndTheRightEdgeStays)
{
    struct Case {
        int leftMin, rightMin; // twips
        int by;                // pixels dragged
        int leftWidth, rightWidth;
    };
    // Widths follow from 600 = left + 4 + right. A drag of -50 gives 200 - 50 = 150 and 600 - 4 -
    // 150 = 446; a right minimum of 3000 twips is 200 pixels, which leaves 396 for the left.
    const Case cases[] = {
        {0, 0, -50, 150, 446},     // a free move
        {0, 0, -1000, 5, 591},     // stops at 75 twips
        {0, 0, 1000, 591, 5},      // the right side keeps 75 twips
        {1500, 3000, -1000, 100, 496},
        {1500, 3000, 1000, 396, 200},
    };
    for (const Case& c : cases) {
        // The previous case has moved both controls, so the start is laid out again; 3000 twips
        // put the splitter back at 200.
        left->setGeometry(0, 0, 200, 200);
        right->setGeometry(204, 0, 396, 200);
        ASSERT_TRUE(sep->Sync(left, right, 3000, c.leftMin, c.rightMin));
        drag(c.by);
        EXPECT_EQ(left->width(), c.leftWidth) << c.by << " " << c.leftMin;
        EXPECT_EQ(right->width(), c.rightWidth) << c.by << " " << c.rightMin;
        EXPECT_EQ(sep->x(), left->width()) << c.by;
        EXPECT_EQ(right->x(), sep->x() + 4) << c.by;
        EXPECT_EQ(rightEdge(), 600) << c.by;
        EXPECT_EQ(left->x(), 0);
        EXPECT_EQ(left->height(), 200);
    }
}

TEST_F(SeperatorTest, AMoveWithoutAPressDoesNothing)
{
    ASSERT_TRUE(sep->Sync(left, right, 3000));
    // The event reports the left button as held, so a held button alone must not start a drag.
    mouse(QEvent::MouseMove, -100);
    EXPECT_EQ(left->width(), 200);
}

TEST_F(SeperatorTest, AMissingControlDisablesTheSplitter)
{
    EXPECT_FALSE(sep->Sync(left, nullptr, 3000));
    EXPECT_FALSE(sep->isEnabled());
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("vqSeperator: Sync|91|")) << errors[0].toStdString();

    errors.clear();
    ASSERT_TRUE(sep->Sync(left, right, 3000));
    // Deleting a child also takes it out of the form, so it is not freed twice. The splitter still
    // has it from Sync and has to notice the loss during the drag.
    delete right;
    right = nullptr;
    drag(-20);
    EXPECT_FALSE(sep->isEnabled());
    // Press, move and release together report one error, not one for each event.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("vqSeperator: SE_SeperatorMove|91|")) << errors[0].toStdString();
}

} // namespace
