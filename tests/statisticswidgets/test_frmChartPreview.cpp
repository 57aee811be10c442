// The chart preview dialog through the dialog test hook, and a screenshot of it.
#include "StatisticsWidgetTestSupport.h"

#include "PictureBox.h"
#include "Units.h"
#include "frmChartPreview.h"

#include <QAction>
#include <QToolButton>

using namespace charttest;

namespace {

// Runs the modal chart preview against one axis of 25 values. Since ShowModal blocks, each test
// first queues its answers with DialogTestHook::Push, and they are used in that order: an Inspect
// answer looks at the open dialog and leaves it open, while a click or close acts on whichever
// dialog is then showing. A message box raised by a click therefore needs its own answer before
// the one that closes the preview. After ShowModal returns, the tests check its result, the chart
// kind, the list of shown dialogs and what the replaced service hooks recorded.
const std::vector<QString> kValues = Texts({10.012, 10.031, 9.987, 10.004, 10.022, 9.995, 10.041, 10.018, 9.978, 10.009,
                                            10.027, 10.002, 9.991, 10.035, 10.014, 10.006, 9.984, 10.025, 10.011, 9.998,
                                            10.019, 10.033, 9.989, 10.007, 10.016});

} // namespace

class ChartPreviewTest : public DialogTest {
protected:
    // The base set-up installs the services and the owner window before the axis is added. The
    // featID and axisID used by prepare then name that axis.
    void SetUp() override
    {
        DialogTest::SetUp();
        oneAxis(kValues, AxisSpec{"D", "10", "0.05", "0.05", 3});
    }
    // Has to run before ShowModal. A test that wants another axis calls setAxisID again
    // afterwards, which replaces the one given here.
    void prepare(frmChartPreview& d, long kind)
    {
        d.setChartType(kind);
        d.setFeatID(featID);
        d.setAxisID(axisID);
    }
};

TEST_F(ChartPreviewTest, CaptionAndScreenshotOfAnXBarRChart)
{
    // Assigned only inside the inspection, so the check at the end that it is not empty also
    // proves that the inspection ran.
    QString shot;
    DialogTestHook::Push(Inspect<frmChartPreview>([&](frmChartPreview& d) {
        EXPECT_EQ(d.windowTitle(), "Chart Preview - XBar(R): Hole 1, D");
        EXPECT_EQ(child<QComboBox>(d, "cboChartType")->currentText(), "XBar(R)");
        EXPECT_EQ(child<QComboBox>(d, "cboChartType")->count(), 12);
        EXPECT_TRUE(child<QLabel>(d, "lblWarning")->isHidden());
        EXPECT_TRUE(child<QToolButton>(d, "Export")->isEnabled());
        // Update is hidden because this test does not call setAllowUpdate(true).
        EXPECT_TRUE(child<QPushButton>(d, "cmdUpdate")->isHidden());
        shot = shotFolder() + "/frmChartPreview-XBarR.png";
        EXPECT_TRUE(d.grab().save(shot));
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, CT_XBarR);
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(dialog.ChartType(), CT_XBarR);
    // The place is kept in setting 213 (default "275,100,14775,10600,0").
    EXPECT_EQ(INIValueDefault(213).ToString(), "275,100,14775,10600,0");
    EXPECT_EQ(INIValueGet(213).ToString().split(',').size(), 5);
    EXPECT_FALSE(shot.isEmpty());
}

TEST_F(ChartPreviewTest, AChartThatCannotBeDrawnDisablesTheOutputAndUpdateStaysOpen)
{
    DialogTestHook::Push(Inspect<frmChartPreview>([&](frmChartPreview& d) {
        EXPECT_FALSE(child<QLabel>(d, "lblWarning")->isHidden());
        EXPECT_EQ(child<QLabel>(d, "lblWarning")->text(), "can not draw chart with selected data points");
        // Commands that output the chart depend on its being drawable; the two set-up commands
        // checked below do not.
        for (const char* key : {"Export", "Print", "QuickPrint", "Copy"})
            EXPECT_FALSE(child<QToolButton>(d, key)->isEnabled()) << key;
        for (const char* key : {"PrintSetup", "Settings"})
            EXPECT_TRUE(child<QToolButton>(d, key)->isEnabled()) << key;
    }));
    // With an undrawable kind, Update raises a message box and leaves the preview open. That is
    // why two more answers follow: one for the box, one for the preview.
    DialogTestHook::Push(DialogTestHook::Click("cmdUpdate"));
    DialogTestHook::Push(DialogTestHook::Close()); // the "Chart Not Possible" box
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, CT_Scatter); // a plain axis has no Scatter chart
    dialog.setAllowUpdate(true);
    EXPECT_EQ(dialog.ShowModal(), arCancel);
    EXPECT_EQ(dialog.ChartType(), CT_Scatter);
    const auto& shown = DialogTestHook::ShownDialogs();
    // Entry 0 is the preview and entry 1 the box. The assertion stops the test before shown[1]
    // could be read out of range.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Chart Not Possible");
    EXPECT_EQ(shown[1].text, "Can not draw specified chart with axis selected.");
}

TEST_F(ChartPreviewTest, UpdateWithADrawableKindReturnsItsKind)
{
    DialogTestHook::Push(Inspect<frmChartPreview>([](frmChartPreview& d) {
        // The rows of this list match the kind numbers directly, so no offset is added. The title
        // must follow the change at once, before Update is clicked.
        child<QComboBox>(d, "cboChartType")->setCurrentIndex(CT_MovingRange);
        EXPECT_EQ(d.windowTitle(), "Chart Preview - Moving Range: Hole 1, D");
    }));
    DialogTestHook::Push(DialogTestHook::Click("cmdUpdate"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, 42); // outside 0..11: starts as Individuals
    dialog.setAllowUpdate(true);
    // A drawable kind lets Update close the dialog itself, so no click on cmdClose is queued.
    EXPECT_EQ(dialog.ShowModal(), arOK);
    EXPECT_EQ(dialog.ChartType(), CT_MovingRange);
}

TEST_F(ChartPreviewTest, CopyDrawsALandscapeChartAndKeepsItsLinkUnlessWorstCase)
{
    std::vector<QString> stored;
    // Stands in for the clipboard link and records one "kind|feature|axis" text per call, so the
    // size of stored tells how many links were made.
    STWindowServices().ChartClipboardSet = [&](long kind, const QString& feat, const QString& axis, const QString&,
                                               const QString&) {
        stored.push_back(QString("%1|%2|%3").arg(kind).arg(feat, axis));
    };
    DialogTestHook::Push(DialogTestHook::Click("Copy"));
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    {
        // The inner scope destroys this preview before the second one is created on the same
        // owner.
        frmChartPreview dialog(owner.get());
        prepare(dialog, CT_Individuals);
        dialog.ShowModal();
        // The size is expected in twips, wider than high. One pixel's worth of twips is allowed
        // for rounding to whole pixels.
        EXPECT_NEAR(dialog.CopyPicture().WidthTwips(), 21450, vq::TwipsPerPixelX());
        EXPECT_NEAR(dialog.CopyPicture().HeightTwips(), 11545, vq::TwipsPerPixelY());
    }
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], QString("0|%1|%2").arg(featID, axisID));

    // The worst-case profile axis is copied as a picture only, with the notice.
    auto worst = std::make_shared<clsAxis>();
    // Builds the axis by hand with the same 25 values, keyed ID1 to ID25: i = 0 gives ID1.
    for (std::size_t i = 0; i < kValues.size(); ++i) {
        auto actual = std::make_shared<clsActual>();
        actual->setActualInfo(0, kValues[i]);
        worst->ActualAdd(actual, QStringLiteral("ID%1").arg(i + 1), false);
    }
    gDataMatrix->Feature(featID)->AxisAdd(worst, kProfileWorstCaseAxisID);
    DialogTestHook::Push(DialogTestHook::Click("Copy"));
    DialogTestHook::Push(DialogTestHook::Close()); // "Chart Copy"
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, CT_Individuals);
    // Replaces the plain axis that prepare has just set.
    dialog.setAxisID(kProfileWorstCaseAxisID);
    dialog.ShowModal();
    // Still the single link from the first copy: the second copy must not call the hook.
    EXPECT_EQ(stored.size(), 1u);
    EXPECT_EQ(DialogTestHook::ShownDialogs().back().title, "Chart Copy");
}

TEST_F(ChartPreviewTest, AClickShowsTheHitAreaUnderIt)
{
    DialogTestHook::Push(Inspect<frmChartPreview>([](frmChartPreview& d) {
        // Read inside the inspection, while the preview is open and its chart has been drawn.
        const std::vector<ChartMapEntry> map = CHChartMapInfo();
        ASSERT_FALSE(map.empty());
        const ChartMapEntry& first = map.front();
        auto* view = child<QWidget>(d, "picChart");
        // Chart units to the preview's pixels: 10000 wide, 10000 + box high, y upward.
        const double top = 14000;
        // Takes the middle of the hit area and scales it to the widget. With Left 4900 and Right
        // 5100 the middle is 5000, which is x = 400 in a view 800 wide. The subtraction from 1
        // flips the height, because widget y grows downward: a middle of 3500 out of 14000 lands
        // at three quarters of the view's height.
        const QPoint at(static_cast<int>((first.Left + first.Right) / 2.0 * view->width() / 10000),
                        static_cast<int>((1 - (first.Bottom + first.Top) / 2.0 / top) * view->height()));
        // A click on empty space also returns true, so the result alone cannot show a miss. The
        // count of two shown dialogs does: this click opened no box.
        EXPECT_TRUE(d.CP_ChartClick(QPoint(1, view->height() - 2))); // the bottom-left corner: nothing
        EXPECT_TRUE(d.CP_ChartClick(at));
    }));
    DialogTestHook::Push(DialogTestHook::Close()); // the information box of the point
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, CT_Individuals);
    dialog.ShowModal();
    const auto& shown = DialogTestHook::ShownDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "Data Point 1");
    EXPECT_EQ(shown[1].text, "Value: 10.012");
}

TEST_F(ChartPreviewTest, ExportAsksForTheFileAndRunsTheChartExport)
{
    std::vector<ExportActionRequest> runs;
    ReportOutputServices().ExportSettings = [](const ExportSettingsRequest& request) {
        EXPECT_TRUE(request.SingleDoc);
        EXPECT_EQ(request.SingleDocName, "Chart Preview - Median: Hole 1, D");
        // Form type 0 is answered with 11 and a file name, which lets the export go on; other
        // types get 4, which counts as cancelled.
        return ExportSettingsResult{request.FormType == 0 ? 11L : 4L, "/tmp/chart.pdf"};
    };
    ReportOutputServices().ExportAction = [&](const ExportActionRequest& run) {
        runs.push_back(run);
        return ExportActionResult{11, {}};
    };
    DialogTestHook::Push(DialogTestHook::Click("Export"));
    DialogTestHook::Push(DialogTestHook::Click("Print")); // the settings dialog is cancelled
    DialogTestHook::Push(DialogTestHook::Click("QuickPrint"));
    DialogTestHook::Push(DialogTestHook::Click("cmdClose"));
    frmChartPreview dialog(owner.get());
    prepare(dialog, CT_Median);
    dialog.ShowModal();
    // Three commands are clicked but only Export and QuickPrint run, because Print stops at its
    // cancelled settings. Entry 1 is therefore QuickPrint.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].FormType, 6);
    EXPECT_EQ(runs[0].FileName, "/tmp/chart.pdf");
    EXPECT_EQ(runs[0].ChartType, CT_Median);
    EXPECT_EQ(runs[0].ChartAxisID, axisID);
    EXPECT_EQ(runs[1].FormType, 5);
}
