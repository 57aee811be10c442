// A quality engineer's walk through the real main window with the demo reports imported: the
// grid's scroll bars and the mouse wheel move it, a feature typed in through manual entry shows
// in the grid and in the status bar's counts, and the file information dialog opens whole over
// the main window.
#include "DemoReportsTest.h"

#include "GridEditor.h"
#include "MainStatusPanel.h"
#include "vqEditBox.h"
#include "clsManualEntry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Tests that use the window as a person would, through dialogs, keys, scroll bars and the wheel.
class UserWalkTest : public DemoReportsTest {
protected:
    frmVelquor* startWithDemoReports()
    {
        frmVelquor* window = start();
        // Failure is reported as a null pointer, because the framework's ASSERT macros cannot be
        // used in a function that returns a value. Each test therefore checks the result first.
        if (!window)
            return nullptr;
        window->setGeometry(0, 0, 1280, 900);
        if (!importDemoReports(*window))
            return nullptr;
        return window;
    }
    // The key must name an existing panel, since the result is dereferenced unchecked.
    static QString panel(frmVelquor& window, const char* key)
    {
        return window.StatusPanel().Panel(QString::fromLatin1(key))->text();
    }
};

TEST_F(UserWalkTest, AFeatureAddedInManualEntryIsCountedInTheStatusBar)
{
    frmVelquor* window = startWithDemoReports();
    ASSERT_NE(window, nullptr);
    const long before = gDataMatrix->FeatureCount();
    EXPECT_EQ(panel(*window, "FeatureCount").toStdString(), QString("Features: %1").arg(before).toStdString());

    // This runs while the dialog is open inside ManualEntry() below, so everything is typed and
    // confirmed before that call returns.
    DialogTestHook::Push([](QDialog& d) {
        auto box = [&d](int info) { return d.findChild<QLineEdit*>(QString("txtInfo(%1)").arg(info)); };
        box(meCharacteristic)->setText("DIA");
        box(meFeature)->setText("HOLE9");
        box(meNominal)->setText("5");
        box(mePlusTol)->setText("0.1");
        box(meMinusTol)->setText("0.1");
        // Setting the text does not raise returnPressed, so it is emitted by hand to enter each
        // value. With 5 and 0.1 either way the limits are 4.9 and 5.1: 5.02 lies inside, 5.15 is
        // 0.05 over.
        for (const char* value : {"5.02", "5.15"}) {
            box(meActual)->setText(value);
            emit box(meActual)->returnPressed();
        }
        vqtest::GrabSave(&d, "UserWalkManualEntry");
        d.findChild<QPushButton*>("cmdAction(1)")->click(); // Add
        d.findChild<QPushButton*>("cmdAction(2)")->click(); // Done
    });
    ASSERT_TRUE(MWDialogServices().ManualEntry());
    // Two values were entered, but they belong to one feature, so the count rises by one.
    ASSERT_EQ(gDataMatrix->FeatureCount(), before + 1);
    EXPECT_EQ(panel(*window, "FeatureCount").toStdString(), QString("Features: %1").arg(before + 1).toStdString());
    EXPECT_TRUE(cellTexts(window->Grid(0)->Grid()).join('\n').contains("HOLE9"));
    vqtest::GrabSave(window, "UserWalkAfterManualEntry");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(UserWalkTest, TheFileInformationDialogOpensWholeOverTheMainWindow)
{
    frmVelquor* window = startWithDemoReports();
    ASSERT_NE(window, nullptr);
    vq::FlexGrid& g = window->Grid(0)->Grid();
    g.setRow(static_cast<int>(axisRow(gDataMatrix->FeatureKeys().front(),
                                      gDataMatrix->Feature(gDataMatrix->FeatureKeys().front())->AxisKeys().front())));
    // The command is given no column; the current cell, here in the second sample column, is the
    // only hint of which file is meant.
    g.setCol(static_cast<int>(gGridInfo[gdAllData].lngSampleColStart + 1));
    QRect shown;
    // The list of shown dialogs keeps growing, so the new one is recognised by comparing with the
    // count from before.
    const std::size_t earlier = DialogTestHook::ShownDialogs().size();
    DialogTestHook::Push([&](QDialog& d) {
        // The geometry has to be taken while the dialog is open, as it is closed two lines later.
        shown = d.frameGeometry();
        vqtest::GrabSave(&d, "UserWalkFileInformation");
        d.close();
    });
    MWGridServices().Command("FileInfo", {});
    ASSERT_EQ(DialogTestHook::ShownDialogs().size(), earlier + 1);
    EXPECT_EQ(DialogTestHook::ShownDialogs().back().title, "Edit File Information");
    // A rectangle that was never filled in is not contained in anything, so this also fails if the
    // dialog callback did not run.
    EXPECT_TRUE(window->frameGeometry().contains(shown)) << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

TEST_F(UserWalkTest, TheScrollBarsAndTheWheelMoveTheGridBeforeAndAfterACellEdit)
{
    frmVelquor* window = startWithDemoReports();
    ASSERT_NE(window, nullptr);
    window->setGeometry(0, 0, 1280, 700); // fewer rows than the demo reports have
    QCoreApplication::processEvents();
    vq::FlexGridView* view = window->Grid(0);
    vq::FlexGrid& g = view->Grid();
    // If all rows fitted the window, the scroll checks below could not succeed, so this
    // precondition is tested first.
    ASSERT_GT(g.MaxTopRow(), g.FixedRows());
    auto clickEnd = [](QScrollBar* bar) { // the arrow at the bar's far end
        // Three pixels in from the bottom right corner hits the end arrow of a vertical and of a
        // horizontal bar alike.
        const QPointF at(bar->width() - 3, bar->height() - 3);
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &press);
        QCoreApplication::sendEvent(bar, &release);
    };
    auto wheelDown = [view] {
        const QPointF at(20, 20);
        // An angle delta of -120 is one notch of a standard wheel towards the user, which scrolls
        // down.
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
    };
    // The second round repeats the same steps after the first has opened and left a cell edit, to
    // show that scrolling still works then.
    for (int round = 0; round < 2; ++round) {
        // Back to the first scrolling row and column, so that each round has to move the grid by
        // itself.
        g.setTopRow(g.FixedRows());
        g.setLeftCol(g.FixedCols());
        clickEnd(view->verticalScrollBar());
        EXPECT_GT(g.TopRow(), g.FixedRows()) << "round " << round;
        clickEnd(view->horizontalScrollBar());
        EXPECT_GT(g.LeftCol(), g.FixedCols()) << "round " << round;
        // Taken after the arrow click, so the wheel must move the grid further than the scroll bar
        // already did.
        const int top = g.TopRow();
        wheelDown();
        EXPECT_GT(g.TopRow(), top) << "round " << round;
        // A cell edited and left, then the same again.
        g.setRow(static_cast<int>(axisRow(gDataMatrix->FeatureKeys().front(),
                                          gDataMatrix->Feature(gDataMatrix->FeatureKeys().front())->AxisKeys().front())));
        g.setCol(static_cast<int>(gGridInfo[gdAllData].lngSampleColStart));
        view->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window->Editor().EditActive());
        // Escape goes to the visible line edit, as that is where a person's key press would land.
        // The events processed afterwards let the editor finish closing before it is checked.
        for (QLineEdit* line : window->Editor().EditBox().findChildren<QLineEdit*>())
            if (line->isVisible()) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(line, &escape);
            }
        QCoreApplication::processEvents();
        ASSERT_FALSE(window->Editor().EditActive());
    }
}

} // namespace
