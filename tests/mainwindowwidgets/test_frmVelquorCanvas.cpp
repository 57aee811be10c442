// The report-page canvas: regions sized from their files and the form design's orientation,
// designed controls as window controls at their places with their kinds' looks, the load
// messages of a region, the text of bound controls and typed text going back, the tab order,
// the headers toggle and scrolling a page. A picture of the factory form design filled from
// three samples is written under the build folder.
#include "../mainwindow/DataFieldTestSupport.h"

#include "CanvasPicture.h"
#include "CanvasPictures.h"
#include "CanvasShapes.h"
#include "CanvasTextEntry.h"
#include "FontSubstitutions.h"
#include "Units.h"
#include "basMiscCTFile.h"
#include "basMiscFormDesign.h"
#include "clsControls.h"
#include "frmVelquorCanvas.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <map>

namespace {

// The folder of the factory files, set by the build. The tests copy from it and do not write to
// it.
const QString kFactory = QStringLiteral(VQ_FACTORY_FILES);

// Builds a canvas without the main window. The Shell callbacks write what the canvas asks of the
// window into maps that the tests read, and the helpers write region files and find the controls
// loaded from them.
class CanvasTest : public DataFieldTest {
protected:
    void SetUp() override
    {
        DataFieldTest::SetUp();
        formDesignFolderUse(2);
        presenter.Install();
        // The registry of controls is global, so each test starts with an empty one. It has to
        // exist before the canvas loads anything, because loaded controls are looked up through
        // it.
        gControls = std::make_shared<clsControls>();
        window = std::make_unique<QWidget>();
        // The window is the Qt parent and owner; the plain pointer is not to be deleted.
        canvas = new frmVelquorCanvas(window.get());
        canvas->Shell().TabEnable = [this](long tab, bool on) { tabEnabled[tab] = on; };
        // A tab counts as enabled until the canvas says otherwise. Without the count() test,
        // operator[] would add a missing tab as false and report it disabled.
        canvas->Shell().TabEnabled = [this](long tab) { return !tabEnabled.count(tab) || tabEnabled[tab]; };
        canvas->Shell().TabIcon = [this](long tab, const QString& key) { tabIcons[tab] = key; };
        canvas->Shell().ViewMenuEnable = [this](long item, bool on) { viewMenu[item] = on; };
        canvas->Shell().CurrentTab = [this] { return currentTab; };
        canvas->Shell().TabSelect = [this](long tab) { currentTab = tab; };
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // half-built canvas.
        ASSERT_TRUE(canvas->VQ_CTInitialize());
    }
    void TearDown() override
    {
        // The service hooks are global and a test may have put a lambda there, as the
        // bound-controls test does, so they go back to empty ones.
        FDServices() = FDServiceHooks{};
        // Deletes the canvas with its window while the registry still exists; the registry goes
        // afterwards.
        window.reset();
        gControls.reset();
        DataFieldTest::TearDown();
    }

    // A region file: [Main] Height (none when "") and one [Controls] line "CTn=" + line per
    // line; a line starting with "=" is written without its key.
    void writeRegion(const QString& fileName, const QString& height, const QStringList& lines)
    {
        QByteArray text;
        // Without a height the whole [Main] section is left out, not just its key.
        if (!height.isEmpty())
            text += "[Main]\r\nHeight=" + height.toUtf8() + "\r\n";
        text += "[Controls]\r\n";
        // The number counts every line, including those written without a key. In the bad-line
        // test the second line is written bare and the third is still CT2.
        for (qsizetype i = 0; i < lines.size(); ++i)
            text += (lines[i].startsWith('=') ? lines[i].mid(1).toUtf8() : "CT" + QByteArray::number(i) + "=" + lines[i].toUtf8()) +
                    "\r\n";
        ASSERT_TRUE(write("Form Designs/" + fileName, text));
    }
    // A control line of the type: the name, left, top, width, height, then positions 6.. as
    // given (the rest at their defaults).
    static QString line(long type, const QString& name, long left, long top, long width, long height,
                        const std::map<long, QString>& more = {})
    {
        // Writes 33 tab-separated fields, positions 0 to 32. A plain text box line reads 16, f1,
        // 100, 100, 500, 240, then 1 at position 6 and 26 empty fields. For a line control the two
        // size fields hold its end point instead.
        QStringList f{QString::number(type), name, QString::number(left), QString::number(top), QString::number(width),
                      QString::number(height)};
        for (long p = 6; p <= 32; ++p)
            f << (more.count(p) ? more.at(p) : p == 6 ? QString("1") : QString());
        return f.join('\t');
    }

    // Searches by the design's name, because the registry's keys are made while loading.
    // ControlKeys(ctCheckBox) returns labels, lines, shapes, text boxes and pictures as well, but
    // not the regions. Gives null when no control has the name.
    std::shared_ptr<clsControl> named(const QString& name) const
    {
        for (const QString& key : gControls->ControlKeys(ctCheckBox))
            if (gControls->Control(key)->Name() == name)
                return gControls->Control(key);
        return nullptr;
    }
    template <class W> W* widget(const QString& name) const
    {
        // Null both for an unknown name and for a window control of another class, so a non-null
        // result confirms the kind as well.
        const auto c = named(name);
        return c ? qobject_cast<W*>(c->Object()) : nullptr;
    }
    // A region is itself an entry in the registry, under the key MCCTGetID gives for its number,
    // and carries the region's size in twips.
    std::shared_ptr<clsControl> region(long r) const { return gControls->Control(MCCTGetID(r)); }

    RecordingPresenter presenter;
    std::unique_ptr<QWidget> window;
    frmVelquorCanvas* canvas = nullptr;
    std::map<long, bool> tabEnabled, viewMenu;
    std::map<long, QString> tabIcons;
    // Read by the CurrentTab callback and written by TabSelect, so a test can both choose the tab
    // and see the canvas move away from it.
    long currentTab = 0;
};

TEST_F(CanvasTest, RegionLoadReportsEachBadLineInOneBox)
{
    // Four faults and one good line. lblLeft starts left of the region, and linLong ends at 14800,
    // beyond the region width in either orientation (14720 or 11320).
    writeRegion("Head.VQH", "1000",
                {line(12, "lblLeft", -10, 100, 500, 200), "=no control type here\tlblNothing",
                 line(99, "oddOne", 100, 100, 500, 200), line(13, "linLong", 100, 100, 14800, 100),
                 line(12, "lblFine", 100, 300, 500, 200)});
    // Setting 4, indexed by region, names the region's file without folder or ending.
    INIValueSet(4, vq::Variant(QString("Head")), 0);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 0));
    ASSERT_EQ(presenter.boxes.size(), 1u);
    EXPECT_EQ(presenter.boxes[0].title, "Form Design Load: All Data Header");
    // One box collects the messages in file order, one per line; the good line adds none.
    EXPECT_EQ(presenter.boxes[0].message.split("\r\n"),
              QStringList({"Control out of bounds: lblLeft", "Invalid Control Type", "Unrecognized control: oddOne(99)",
                           "Control out of bounds: linLong"}));
    // The box offers the "Always Inform" tick and it starts ticked.
    EXPECT_TRUE(presenter.boxes[0].askVisible && presenter.boxes[0].ask);
    // Out of bounds is placed all the same; the unknown kind is not.
    EXPECT_NE(widget<QLabel>("lblLeft"), nullptr);
    EXPECT_NE(widget<vqCanvasLine>("linLong"), nullptr);
    EXPECT_EQ(named("oddOne"), nullptr);

    // Unticking "Always Inform" silences later loads; a reload replaces the controls.
    presenter.askAnswers = {false};
    // This load still shows its box; the answer given there is what turns setting 5 to 0. The load
    // after it is the first silent one, which is why the count stays at 2.
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 0));
    EXPECT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(INIValueGet(5).ToLong(), 0);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 0));
    EXPECT_EQ(presenter.boxes.size(), 2u);
    // Three loads of the same file leave three controls, the two out of bounds and the good one,
    // so nothing is left over from the loads before.
    EXPECT_EQ(gControls->ControlKeys(ctCheckBox).size(), 3);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CanvasTest, RegionSizesFollowTheFileAndTheOrientation)
{
    writeRegion("Tall.VQH", "6000", {});
    writeRegion("NoHeight.VQH", "", {});
    writeRegion("Unreadable.VQH", "tall", {});
    writeRegion("Short.VQH", "720", {});
    writeRegion("Page.VQN", "", {});
    // Headers and footers take their width from the orientation and their height from the file. A
    // page takes both from the orientation, so 14720 by 11320 turns into 11320 by 14720. A file
    // without a height gives 0, not the default.
    struct { long region; const char* name; long orientation; long width, height; } cases[] = {
        {0, "Tall", 2, 14720, 1000},     // above 5000: the default
        {1, "Unreadable", 2, 14720, 1000}, // not a number: the default
        {1, "NoHeight", 2, 14720, 0},
        {2, "Short", 1, 11320, 720},
        {4, "Page", 2, 14720, 11320},
        {4, "Page", 1, 11320, 14720},
    };
    for (const auto& c : cases) {
        // Set before the load, because the region is sized while it is loaded.
        gProgramState().FormOrientation = c.orientation;
        INIValueSet(4, vq::Variant(QString(c.name)), c.region);
        ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, c.region));
        EXPECT_EQ(region(c.region)->Width(), c.width) << c.name;
        EXPECT_EQ(region(c.region)->Height(), c.height) << c.name;
        // The registry holds twips and the surface pixels, so the expected height is converted and
        // rounded first.
        EXPECT_EQ(canvas->Surface(c.region)->height(), std::lround(vq::TwipsToPixelsY(c.height))) << c.name;
    }

    // A missing file: the form design forgets it, the region has no size, nothing is shown.
    INIValueSet(4, vq::Variant(QString("Gone")), 6);
    // A missing file is not a failed load: the call still answers true.
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 6));
    EXPECT_EQ(INIValueGet(4, 6).ToString(), "[None]");
    EXPECT_EQ(region(6)->Width(), 0);
    EXPECT_EQ(region(6)->Height(), 0);
    EXPECT_TRUE(presenter.boxes.empty());
    // The map would give false for a tab never mentioned, so this also proves that the canvas
    // enabled it. Regions 4, 5 and 6 are shown on tabs 2, 3 and 4.
    EXPECT_TRUE(tabEnabled[4]);

    // No name: the page's tab, icon and View item are off and the current tab leaves it.
    currentTab = 3;
    INIValueSet(4, vq::Variant(QString()), 5);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 5));
    EXPECT_FALSE(tabEnabled[3]);
    EXPECT_EQ(tabIcons[3], "TitlePage_S_DB");
    EXPECT_FALSE(viewMenu[5]);
    // The test stood on tab 3, the one just disabled, so the canvas had to choose another.
    EXPECT_EQ(currentTab, 0);
}

TEST_F(CanvasTest, EachKindGetsItsWindowControlAndLooks)
{
    // The positions used here: 6 visible, 10 back colour, 11 back style, 13 border, 15 font, 19
    // strike-out, 29 shape, 31 ticked and 32 caption.
    writeRegion("Kinds.VQH", "3000",
                {line(10, "chkDone", 100, 100, 1500, 240, {{31, "1"}, {32, "Done"}}),
                 line(12, "lblClear", 100, 400, 1500, 240, {{11, "1"}, {32, "Clear"}}),
                 line(12, "lblSolid", 100, 700, 1500, 240, {{11, "0"}, {10, "255"}, {32, "Solid"}}),
                 line(15, "shpOval", 2000, 100, 800, 500, {{29, "1"}}),
                 line(15, "shpRound", 3000, 100, 800, 500, {{29, "2"}}),
                 line(15, "shpFive", 4000, 100, 800, 500, {{29, "5"}}),
                 line(16, "txtBorder", 5000, 100, 2000, 240, {{13, "1"}, {15, "No Such Font 42"}}),
                 line(16, "txtPlain", 5000, 400, 2000, 240, {{13, "0"}, {15, "Arial"}, {19, "True"}}),
                 line(14, "txtMemo", 5000, 700, 4000, 1200, {{13, "1"}}),
                 line(13, "linRule", 100, 2000, 9000, 2000),
                 line(12, "lblHidden", 100, 2400, 1500, 240, {{6, "0"}})});
    INIValueSet(4, vq::Variant(QString("Kinds")), 0);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 0));
    EXPECT_TRUE(presenter.boxes.empty());

    auto* check = widget<QCheckBox>("chkDone");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(check->text(), "Done");
    // The object name tells the kind of window control, not the design's name; that one is kept in
    // the clsControl.
    EXPECT_EQ(check->objectName(), "chkCheckBox");
    // The Tag property holds the registry key, so the way from widget to control and back must end
    // at the same widget.
    EXPECT_EQ(gControls->Control(check->property("Tag").toString())->Object(), check);
    EXPECT_EQ(check->geometry(), QRect(std::lround(vq::TwipsToPixelsX(100)), std::lround(vq::TwipsToPixelsY(100)),
                                       std::lround(vq::TwipsToPixelsX(1500)), std::lround(vq::TwipsToPixelsY(240))));
    // The stored 1 is transparent, 0 opaque.
    EXPECT_FALSE(widget<QLabel>("lblClear")->autoFillBackground());
    EXPECT_TRUE(widget<QLabel>("lblSolid")->autoFillBackground());
    // Colours are stored with red in the lowest byte, so 255 is pure red and not blue.
    EXPECT_EQ(widget<QLabel>("lblSolid")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(widget<vqCanvasShape>("shpOval")->ShapeKind(), vqCanvasShape::Oval);
    EXPECT_EQ(widget<vqCanvasShape>("shpRound")->ShapeKind(), vqCanvasShape::RoundedRectangle);
    // 1 gives the oval and 2 the rounded rectangle; 5 is drawn as a plain rectangle.
    EXPECT_EQ(widget<vqCanvasShape>("shpFive")->ShapeKind(), vqCanvasShape::Rectangle);
    auto* bordered = widget<QLineEdit>("txtBorder");
    EXPECT_TRUE(bordered->hasFrame());
    EXPECT_EQ(bordered->objectName(), "txtTextBoxBR");
    EXPECT_EQ(bordered->font().family(), "MS Sans Serif"); // not installed
    auto* plain = widget<QLineEdit>("txtPlain");
    EXPECT_FALSE(plain->hasFrame());
    EXPECT_EQ(plain->font().family(), "Arial");
    EXPECT_TRUE(plain->font().strikeOut());
    EXPECT_EQ(widget<QPlainTextEdit>("txtMemo")->objectName(), "txtTextBoxMLBR");
    auto* rule = widget<vqCanvasLine>("linRule");
    // Each end is rounded to pixels by itself. Converting the difference of 8900 twips in one go
    // could be a pixel off.
    EXPECT_EQ(rule->To() - rule->From(), QPoint(std::lround(vq::TwipsToPixelsX(9000)) - std::lround(vq::TwipsToPixelsX(100)), 0));
    // isHidden() tells whether the control itself was hidden. The window is never shown in this
    // test, so isVisible() would be false for lblClear too.
    EXPECT_TRUE(widget<QLabel>("lblHidden")->isHidden());
    EXPECT_FALSE(widget<QLabel>("lblClear")->isHidden());

    // Removing a control takes its window control with it.
    QPointer<QWidget> gone = plain;
    // Copied before the removal, after which the widget must not be touched.
    const QString key = plain->property("Tag").toString();
    EXPECT_TRUE(canvas->VQ_CNControlRemove(key));
    // The guarded pointer is null right after the call, so the widget is deleted at once and not
    // left for the event loop.
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(gControls->ControlExists(key));
    EXPECT_TRUE(canvas->VQ_CTClear(0));
    EXPECT_TRUE(gControls->ControlKeys(ctCheckBox).isEmpty());
    EXPECT_EQ(named("chkDone"), nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CanvasTest, BoundControlsShowTheirFieldAndTakeTypedText)
{
    // The file fields are cut from this path: MC07 shows the name alone, MC08 the full path.
    gProgramState().SessionFile = "/runs/Bracket.vqm";
    addSample(*gDataMatrix, "ID1", {{7, "PN-100"}});
    // Gives the DC03 field the text it shows before anything is typed. Text typed into the field
    // goes to note 5.
    gProgramState().DCDataFields[3] = {"Disclaimer 3", "Sizes in mm"};
    writeRegion("Bound.VQN", "",
                {line(16, "txtA", 100, 100, 3000, 240, {{8, "DC03 - Disclaimer 3"}}),
                 line(16, "txtB", 100, 400, 3000, 240, {{8, "DC03 - Disclaimer 3"}}),
                 line(12, "lblC", 100, 700, 3000, 240, {{8, "DC03 - Disclaimer 3"}}),
                 line(12, "lblPart", 100, 1000, 3000, 240, {{8, "FI07"}}),
                 line(12, "lblFile", 100, 1300, 3000, 240, {{8, "MC07 - Matrix File Name"}}),
                 line(14, "txtCaption", 100, 1600, 3000, 600, {{32, "One~Two"}}),
                 line(16, "txtCompany", 100, 2400, 3000, 240, {{8, "CI01"}}),
                 line(12, "lblPath", 100, 2700, 2000, 240, {{8, "MC08 - Matrix File Path"}})});
    // A path is shortened to its control's box.
    FDServices().DataFieldShortPath = [](const QString& p, long h, long w) { return QString("%1|%2|%3").arg(p).arg(h).arg(w); };
    INIValueSet(4, vq::Variant(QString("Bound")), 4);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    // The load creates the controls; this call fills in the fields bound to them.
    ASSERT_TRUE(canvas->VQ_CTDataFillVR(false));
    EXPECT_EQ(widget<QLineEdit>("txtA")->text(), "Sizes in mm");
    EXPECT_EQ(widget<QLabel>("lblC")->text(), "Sizes in mm");
    EXPECT_EQ(widget<QLabel>("lblPart")->text(), "PN-100");
    EXPECT_EQ(widget<QLabel>("lblFile")->text(), "Bracket.vqm");
    // A tilde in a stored caption stands for a line break.
    EXPECT_EQ(widget<QPlainTextEdit>("txtCaption")->toPlainText(), "One\nTwo");
    // The hook gets the height before the width, so the box of 2000 by 240 appears as 240 and then
    // 2000.
    EXPECT_EQ(widget<QLabel>("lblPath")->text(), "/runs/Bracket.vqm|240|2000");

    widget<QLineEdit>("txtA")->setText("Sizes in inches");
    // Changing the text in code does not store it. This call carries it to the note and to the
    // other text box with the same field.
    EXPECT_TRUE(canvas->VQ_CNDataFieldSet(widget<QLineEdit>("txtA"), QString()));
    EXPECT_EQ(gDataMatrix->NoteInfo(5).ToString(), "Sizes in inches");
    EXPECT_EQ(widget<QLineEdit>("txtB")->text(), "Sizes in inches");
    EXPECT_EQ(widget<QLabel>("lblC")->text(), "Sizes in mm"); // until the next refill
    EXPECT_TRUE(gProgramState().DataChanged);
    ASSERT_TRUE(canvas->VQ_CTDataFillVR(false));
    EXPECT_EQ(widget<QLabel>("lblC")->text(), "Sizes in inches");

    // A company line is shown, never written.
    gProgramState().DataChanged = false;
    widget<QLineEdit>("txtCompany")->setText("Typed");
    // Answers true although nothing is stored, so the result alone does not tell a caller that
    // data changed; DataChanged does.
    EXPECT_TRUE(canvas->VQ_CNDataFieldSet(widget<QLineEdit>("txtCompany"), QString()));
    EXPECT_FALSE(gProgramState().DataChanged);
    // A label is not typed into, so it is refused with false even though it has a field.
    EXPECT_FALSE(canvas->VQ_CNDataFieldSet(widget<QLabel>("lblPart"), QString()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CanvasTest, TabOrderRunsRegionByRegionAndByTabOrder)
{
    // Children of the same window as the canvas, because Qt keeps one focus chain per window.
    QWidget strip(window.get()), allData(window.get()), ppap(window.get());
    // A plain QWidget takes no focus by default and would be skipped by the walk below.
    for (QWidget* w : {&strip, &allData, &ppap})
        w->setFocusPolicy(Qt::StrongFocus);
    canvas->Shell().TabStrip = [&] { return &strip; };
    ASSERT_TRUE(canvas->VQ_CTFGInitialize(&allData, &ppap));
    // h2 is written first but has tab order 2, so finding h1 ahead of it shows that position 30
    // decides and not the place in the file.
    writeRegion("H.VQH", "1000", {line(16, "h2", 100, 100, 500, 240, {{30, "2"}}), line(16, "h1", 700, 100, 500, 240, {{30, "1"}})});
    writeRegion("F.VQH", "1000", {line(16, "f1", 100, 100, 500, 240)});
    writeRegion("N.VQN", "", {line(10, "n1", 100, 100, 500, 240), line(12, "nLabel", 100, 400, 500, 240)});
    // Even regions get H and odd ones F, so the same names turn up once around each of the two
    // grids.
    for (long r : {0, 1, 2, 3})
        INIValueSet(4, vq::Variant(QString(r % 2 ? "F" : "H")), r);
    INIValueSet(4, vq::Variant(QString("N")), 4);
    // Region -1 loads the whole form design, where the other calls name a single region.
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, -1));

    // The focusable widgets from the tab strip on, by their names.
    QStringList order;
    QWidget* w = &strip;
    // The focus chain is a ring, so the walk ends when it is back at the strip; the limit of 20
    // names ends it if the strip is not met again.
    do {
        if (!(w->focusPolicy() & Qt::TabFocus))
            ; // labels, lines and shapes take no focus
        else if (w->property("Tag").isValid())
            order << gControls->Control(w->property("Tag").toString())->Name();
        else if (w == &allData || w == &ppap || w == &strip)
            order << (w == &allData ? "AllData" : w == &ppap ? "PPAP" : "Strip");
        w = w->nextInFocusChain();
    } while (w != &strip && order.size() < 20);
    // Region 0, the first grid, region 1, then region 2, the second grid, region 3, and last the
    // page of region 4. nLabel is missing because a label takes no focus.
    EXPECT_EQ(order.join(' '), "Strip h1 h2 AllData f1 h1 h2 PPAP f1 n1");
}

TEST_F(CanvasTest, HeadersToggleAndPagesScroll)
{
    long layouts = 0;
    canvas->Shell().TabResize = [&] { ++layouts; };
    std::map<long, QString> cursors;
    canvas->Shell().DividerStyle = [&](long d, const QString& key, const QString&) { cursors[d] = key; };
    // Setting 8 is 1 while the headers are shown and 0 while they are hidden.
    INIValueSet(8, vq::Variant(1));
    // Called with true, it sets the dividers for the present state and keeps the setting: the
    // toggle that follows still finds 1 and turns it to 0.
    ASSERT_TRUE(canvas->VQ_HFHideShow(true));
    EXPECT_EQ(cursors[0], "CTDividerUp");
    EXPECT_EQ(cursors[1], "CTDividerDown");
    ASSERT_TRUE(canvas->VQ_HFHideShow(false));
    EXPECT_EQ(INIValueGet(8).ToLong(), 0);
    // Hiding the headers turns the first divider's key around, from up to down.
    EXPECT_EQ(cursors[0], "CTDividerDown");
    ASSERT_TRUE(canvas->VQ_HFHideShow(false));
    EXPECT_EQ(INIValueGet(8).ToLong(), 1);
    // Three calls were made, yet the layout was asked for twice.
    EXPECT_EQ(layouts, 2);

    // Design mode shows hidden headers while it lasts.
    INIValueSet(8, vq::Variant(0));
    // False as the last argument enters design mode and true leaves it. The setting is changed to
    // 1 in between and has to return to the 0 it had before.
    ASSERT_TRUE(canvas->VQ_CTEdit(0, QString(), false));
    EXPECT_EQ(INIValueGet(8).ToLong(), 1);
    ASSERT_TRUE(canvas->VQ_CTEdit(0, QString(), true));
    EXPECT_EQ(INIValueGet(8).ToLong(), 0);

    // A Notes page 11320 twips high in a region that shows half of it.
    writeRegion("Long.VQN", "", {line(16, "txtBottom", 100, 10000, 2000, 600)});
    INIValueSet(4, vq::Variant(QString("Long")), 4);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    // Half the page is 5660 twips; the extra 25 leave the region slightly taller than that.
    canvas->Region(4)->resize(canvas->Surface(4)->width(), std::lround(vq::TwipsToPixelsY(5660 + 25)));
    ASSERT_TRUE(canvas->VQ_ScrollSet());
    canvas->setLoaded(true);
    // Tab 2 is the one that shows region 4, and its scroll bar is number 2 as well.
    currentTab = 2;
    QScrollBar* bar = canvas->ScrollBar(2);
    ASSERT_TRUE(canvas->VQ_CNFocusGot(widget<QLineEdit>("txtBottom"))); // the first call records the window state
    ASSERT_TRUE(canvas->VQ_CNFocusGot(widget<QLineEdit>("txtBottom")));
    // The bar counts in hundredths of the page. The bottom edge of the box lies at 10600 of 11320
    // twips, 93.6 percent, which rounds to 94.
    EXPECT_EQ(bar->value(), 94); // (10000 + 600) / 11320
    // Scrolling moves the surface up inside the region, so its top becomes negative.
    EXPECT_LT(canvas->Surface(4)->y(), 0);
    // A page that fits stays at the top.
    canvas->Region(4)->resize(canvas->Surface(4)->width(), canvas->Surface(4)->height() + 10);
    ASSERT_TRUE(canvas->VQ_CNFocusGot(widget<QLineEdit>("txtBottom")));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(canvas->Surface(4)->y(), 0);
}

// The factory landscape form design with three samples, as the main window shows it.
TEST_F(CanvasTest, UserImagesFollowTheirSlotAndStretchingIsSavedOnlyIntoAWholeDesign)
{
    addSample(*gDataMatrix, "ID1", {});
    QImage red(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path("Images/one.png")));
    ASSERT_TRUE(red.save(path("Images/kept.png")));
    gDataMatrix->setImageInfo(5, vq::Variant(path("Images/one.png")));
    // Both pictures are bound to the same slot, IM05, and start unstretched.
    const std::map<long, QString> editable{{cnDataField, "IM05"}, {cnNumeric, "1"}, {cnFillStyle, "0"}};
    writeRegion("Pics.VQN", "", {line(ctImage, "imgA", 100, 100, 1500, 1500, editable),
                                 line(ctImage, "imgB", 2000, 100, 1500, 1500, editable)});
    INIValueSet(4, vq::Variant(QString("Pics")), 4);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    auto* a = widget<vqCanvasPicture>("imgA");
    auto* b = widget<vqCanvasPicture>("imgB");
    ASSERT_TRUE(a && b);
    // No refill was called, so loading the region is enough to show the slot's picture.
    EXPECT_TRUE(a->Box().HasPicture());
    EXPECT_TRUE(b->Box().HasPicture());

    // Clearing one image of the slot clears the other.
    ASSERT_TRUE(canvas->VQ_PicMNUEvent(pmClear, a));
    // Clearing empties the slot itself and not just the picture on show, which is why the second
    // image follows.
    EXPECT_EQ(gDataMatrix->ImageInfo(5).ToString(), "");
    EXPECT_FALSE(a->Box().HasPicture());
    EXPECT_FALSE(b->Box().HasPicture());
    // A picture the program keeps itself is not reloaded by a refill, only by a change of its slot.
    gDataMatrix->setImageInfo(5, vq::Variant("[CB]" + path("Images/kept.png")));
    ASSERT_TRUE(canvas->VQ_CTDataFillVR(false));
    EXPECT_FALSE(a->Box().HasPicture());
    // The tag names the control the change came from. That one is passed over, so a gets the
    // picture while b stays empty.
    ASSERT_TRUE(canvas->VQ_CTDataImageVRUpdate(b->Box().Tag()));
    EXPECT_TRUE(a->Box().HasPicture());
    EXPECT_FALSE(b->Box().HasPicture());

    // "Stretch Image to Fit" is kept in the design's file.
    ASSERT_TRUE(canvas->VQ_PicMNUEvent(pmStretch, a));
    // Loading from the file again shows that the stretch was written there. The reload replaces
    // the window controls, so a and b must not be used after this line.
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    // The stretch belongs to one control's line; its neighbour on the same slot keeps 0.
    EXPECT_EQ(named("imgA")->FillStyle(), 1);
    EXPECT_EQ(named("imgB")->FillStyle(), 0);
    EXPECT_TRUE(presenter.boxes.empty());

    // A design with a line that could not be read is never written back without it.
    writeRegion("Part.VQN", "", {line(ctImage, "imgC", 100, 100, 1500, 1500, editable), "=no control type here\tlblNothing"});
    // Kept as raw bytes, so that any rewriting of the file would show, even one with the same
    // meaning.
    const QByteArray before = vqtest::ReadFile(path("Form Designs/Part.VQN"));
    INIValueSet(4, vq::Variant(QString("Part")), 4);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    ASSERT_TRUE(canvas->VQ_PicMNUEvent(pmStretch, widget<vqCanvasPicture>("imgC")));
    // The stretch does take effect on the loaded control; it just does not reach the file.
    EXPECT_EQ(named("imgC")->FillStyle(), 1);
    EXPECT_EQ(vqtest::ReadFile(path("Form Designs/Part.VQN")), before);
    // The first box reports the bad line at the load, the second comes from the refused saving.
    ASSERT_EQ(presenter.boxes.size(), 2u);
    EXPECT_EQ(presenter.boxes[1].title, "Stretch Image to Fit");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CanvasTest, FactoryFormDesignShowsFilledFields)
{
    // Works on copies in the test folder, so the design is found the usual way and the factory
    // files stay as they are.
    QDirIterator it(kFactory + "/Form Designs", QDir::Files);
    while (it.hasNext()) {
        it.next();
        ASSERT_TRUE(QFile::copy(it.filePath(), path("Form Designs/" + it.fileName())));
    }
    gProgramState().SettingsName[0] = "AIAG CFG-1003 4thEd - Landscape";
    ASSERT_TRUE(INISettingsLoad(0, true));
    // The orientation comes from setting 6 of the design just loaded, so it can be read only after
    // the load and has to be set before the regions are sized.
    gProgramState().FormOrientation = INIValueGet(6).ToLong();
    // The company line and the logo are set after the settings are loaded, since values from the
    // factory file could otherwise replace them.
    INIValueSet(10, vq::Variant(QString("Velquor Precision Works, 12 Mill Lane, Harbour City")), 0);
    QImage logo(240, 112, QImage::Format_RGB32);
    logo.fill(QColor(20, 60, 140));
    // The painter is a temporary and ends with this statement, so the image is finished and free
    // before it is saved.
    QPainter(&logo).fillRect(20, 20, 200, 72, QColor(240, 200, 40));
    ASSERT_TRUE(logo.save(path("Images/Works Logo.png")));
    // A bare file name; the picture itself lies in the Images folder.
    INIValueSet(17, vq::Variant(QString("Works Logo.png")));
    gProgramState().SessionFile = "/home/user/Reports/Bracket 4471 Lot 12.vqm";
    // The three samples carry the same values, so a field reads the same whichever sample it is
    // filled from.
    for (const char* id : {"ID1", "ID2", "ID3"})
        addSample(*gDataMatrix, id,
                  {{7, "BR-4471-02"}, {8, "Mounting Bracket"}, {11, "Plant 2 Metrology Lab"}, {15, "J. Hollis"},
                   {16, "20 °C, 45 % RH"}, {17, "12/30/2026"}, {19, "CMM Ventra 7106"}, {20, "0.0021 mm"},
                   {21, "Velquor Precision Works"}, {22, "VPW-0031"}, {25, "C"}, {26, "ECN 2291"}});
    gDataMatrix->setNoteInfo(1, vq::Variant(QString("All characteristics measured on three parts of lot 12.\r\nDatum A on the mounting face.")));
    gDataMatrix->setNoteInfo(2, vq::Variant(QString("Gauge R&R study GRR-118 applies.")));
    gDataMatrix->setNoteInfo(20, vq::Variant(QString("Quality Engineer")));
    gDataMatrix->setNoteInfo(21, vq::Variant(QString("12/31/2026")));

    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(true, -1));
    ASSERT_TRUE(canvas->VQ_CTDataFillVR(false));
    // The text after the check is evaluated only when the check fails, that is when there is a
    // first box to read.
    EXPECT_TRUE(presenter.boxes.empty()) << presenter.boxes[0].message.toStdString();
    EXPECT_EQ(widget<QLineEdit>("txtFI07")->text(), "BR-4471-02");
    EXPECT_EQ(widget<QLabel>("lblCompany1")->text(), "Velquor Precision Works, 12 Mill Lane, Harbour City");
    EXPECT_EQ(widget<QLabel>("lblMatrixFile")->text(), "Bracket 4471 Lot 12.vqm");
    EXPECT_TRUE(widget<vqCanvasPicture>("imgLogo")->Box().HasPicture());
    EXPECT_EQ(gDataMatrix->NoteInfo(20).ToString(), "Quality Engineer"); // UR01 kept its note
    EXPECT_EQ(region(5)->Height(), 0); // no Title Page

    // The headers and footers over and under a stand-in for the grid, then the two pages.
    QWidget host;
    host.setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    // Moves a region out of the canvas into the host, which owns it from then on. It is fixed to
    // the full size of its surface so that nothing is cut off, and shown again because setParent
    // hides a widget.
    const auto place = [&](QWidget* w, long r) {
        w->setParent(&host);
        w->setFixedSize(canvas->Surface(r)->size());
        layout->addWidget(w);
        w->show();
    };
    place(canvas->Region(0), 0);
    auto* grid = new QLabel("(All Data grid)", &host);
    grid->setAlignment(Qt::AlignCenter);
    grid->setFixedHeight(60);
    layout->addWidget(grid);
    place(canvas->Region(1), 1);
    place(canvas->Region(4), 4);
    place(canvas->Region(6), 6);
    // Lets the layout settle at its full size first, so the picture holds every row.
    host.adjustSize();
    host.show();
    const QImage shot = host.grab().toImage();
    const QString out = QStringLiteral(VQ_BUILD_FOLDER) + "/pictures/canvas-factory-landscape.png";
    // Saving an image does not create missing folders.
    QDir().mkpath(QFileInfo(out).path());
    ASSERT_TRUE(shot.save(out));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(CanvasTest, ANumericTextBoxWritesOnlyNumbersAndEscapeRestoresTheEntry)
{
    writeRegion("Typed.VQN", "", {line(16, "txtA", 100, 100, 3000, 240, {{8, "DC03 - Disclaimer 3"}})});
    INIValueSet(4, vq::Variant(QString("Typed")), 4);
    ASSERT_TRUE(canvas->VQ_FormLoadFormDesign(false, 4));
    auto* box = widget<QLineEdit>("txtA");
    ASSERT_NE(box, nullptr);
    // The control is made numeric after the load instead of by its line in the file.
    gControls->Control(box->property("Tag").toString())->SetNumeric(1);
    CanvasTextEntry& entry = canvas->TextEntry();
    QStringList shown;
    // Takes the place of the fixture's presenter, so messages in this test go to shown and not to
    // presenter.boxes.
    MCMsgBoxPresenterSet({[] { return true; }, [&](MsgBoxRequest& r) {
                              shown << r.title + ": " + r.message;
                              return 3L;
                          }});

    // Without samples or a specification the text stays in the box.
    entry.VQ_TxtBoxFocusGot(box, false);
    box->setText("4.5");
    entry.VQ_TxtBoxFocusLost(box);
    // With no sample there is nothing to hold the note, so it stays empty. The box keeps "4.5",
    // which becomes the text Escape gives back further down.
    EXPECT_TRUE(gDataMatrix->NoteInfo(5).ToString().isEmpty());

    addSample(*gDataMatrix, "ID1", {});
    entry.VQ_TxtBoxFocusGot(box, false);
    EXPECT_TRUE(entry.Active());
    box->setText("abc");
    // The second argument asks for silence: the entry is refused either way, and the message
    // appears only with false.
    EXPECT_FALSE(entry.VQ_TxtBoxValidate(box, true)) << "silent: refused, nothing shown";
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(entry.VQ_TxtBoxValidate(box, false));
    EXPECT_EQ(shown, QStringList{"Numeric Required: Number value required."});
    entry.VQ_TxtBoxFocusGot(box, false); // the focus comes back to the refused box
    // 27 is the code of the Escape key.
    entry.VQ_TxtBoxKeyDown(box, 27);
    // The box held "abc" when the focus came back, so returning to a refused box does not begin a
    // new entry; its starting text is still "4.5".
    EXPECT_EQ(box->text(), "4.5") << "Escape gives back the text from the start of the entry";
    box->setText("12.5");
    // Leaving the box checks the text, writes the number to the note and ends the entry.
    entry.VQ_TxtBoxFocusLost(box);
    EXPECT_FALSE(entry.Active());
    EXPECT_EQ(gDataMatrix->NoteInfo(5).ToString(), "12.5");
    // An empty text counts as a number.
    entry.VQ_TxtBoxFocusGot(box, false);
    box->setText("");
    EXPECT_TRUE(entry.VQ_TxtBoxValidate(box, true));
    // The note is already cleared by the validation, before the box loses the focus.
    EXPECT_TRUE(gDataMatrix->NoteInfo(5).ToString().isEmpty());
    // The presenter refers to the local list, so it is removed before that list goes out of scope.
    MCMsgBoxPresenterSet({});
}

} // namespace
