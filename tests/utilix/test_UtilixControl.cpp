// Combo boxes, control arrays, focus, flex grids and texts shortened to a control's width.
#include "UtilixTestSupport.h"

#include "ControlArray.h"
#include "FlexGrid.h"
#include "FlexGridView.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using UtilixControlTest = UtilixTest;

// The text is matched without regard to case. A miss returns false but still moves to entry 0,
// whereas an empty box has nothing to fall back to and stays at -1.
TEST_F(UtilixControlTest, ComboSelectsTheEntryByTextOrFallsBackToTheFirst)
{
    QComboBox combo;
    combo.addItems({"Alpha", "Beta", "Gamma"});
    EXPECT_TRUE(utx.cboSelectedItemByText(&combo, "beta"));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_FALSE(utx.cboSelectedItemByText(&combo, "Delta"));
    EXPECT_EQ(combo.currentIndex(), 0);
    QComboBox empty;
    EXPECT_FALSE(utx.cboSelectedItemByText(&empty, "Alpha"));
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST_F(UtilixControlTest, OptionAndControlArrays)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    vq::ControlArray options;
    // The keys start at 1, so the result of OptSelected below can be told from a position: the
    // middle button gives 2, not 1. With no button checked it gives -1.
    for (long i = 1; i <= 3; ++i) {
        auto* option = new QRadioButton(&form);
        layout->addWidget(option);
        options.Add(i, option);
    }
    EXPECT_EQ(utx.OptSelected(options), -1);
    static_cast<QRadioButton*>(options(2))->setChecked(true);
    EXPECT_EQ(utx.OptSelected(options), 2);

    // Children of a form that is not shown report themselves invisible anyway, so without this the
    // hide check would prove nothing.
    form.show();
    EXPECT_TRUE(utx.CtrlArrayHide(options));
    for (long i = 1; i <= 3; ++i)
        EXPECT_FALSE(options(i)->isVisible());
    // The same call with true undoes it: it shows the controls again, and for CtrlArrayDisable it
    // enables them.
    EXPECT_TRUE(utx.CtrlArrayHide(options, true));
    EXPECT_TRUE(options(3)->isVisible());
    EXPECT_TRUE(utx.CtrlArrayDisable(options));
    EXPECT_FALSE(options(1)->isEnabled());
    EXPECT_TRUE(utx.CtrlArrayDisable(options, true));
    EXPECT_TRUE(options(1)->isEnabled());

    // An array without controls counts as a failure.
    EXPECT_FALSE(utx.CtrlArrayHide(vq::ControlArray()));
    EXPECT_FALSE(utx.CtrlArrayDisable(vq::ControlArray()));
}

TEST_F(UtilixControlTest, FocusGoesOnlyToShownEnabledControlsAndNamesDropTheIndex)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* name = new QLineEdit(&form);
    // Carries an index in its name, as members of a control array do; ctrlActiveName must cut it
    // off and give "txtName".
    name->setObjectName("txtName(2)");
    auto* disabled = new QLineEdit(&form);
    disabled->setEnabled(false);
    layout->addWidget(name);
    layout->addWidget(disabled);
    EXPECT_FALSE(utx.objFocusSet(nullptr));

    EXPECT_TRUE(utx.objFocusSet(name)) << "a hidden control is skipped without failing";
    EXPECT_EQ(form.focusWidget(), nullptr);

    form.show();
    // A disabled control is treated like a hidden one: the call succeeds, and the focus stays
    // where it was.
    EXPECT_TRUE(utx.objFocusSet(disabled));
    EXPECT_EQ(form.focusWidget(), nullptr);
    EXPECT_TRUE(utx.objFocusSet(name));
    EXPECT_EQ(form.focusWidget(), name);
    EXPECT_EQ(utx.ctrlActiveName(&form), "txtName");
    // Nothing inside this box holds the focus, so there is no name to give.
    EXPECT_EQ(utx.ctrlActiveName(disabled), "");
}

// Row 0 and column 0 are fixed, column 1 has no width, and rows 1 and 2 have no height. The first
// cell left to see is therefore row 3, column 2.
TEST_F(UtilixControlTest, FirstVisibleCellSkipsHiddenColumnsAndRows)
{
    vq::FlexGridView view;
    vq::FlexGrid& grid = view.Grid();
    grid.setRows(5);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setColWidth(1, 0);
    grid.setRowHeight(1, 0);
    grid.setRowHeight(2, 0);
    EXPECT_TRUE(utx.msfCellSetFirstVisible(&view));
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 2);

    // With every row below the fixed one hidden, no cell qualifies and the call fails.
    for (int r = 1; r < 5; ++r)
        grid.setRowHeight(r, 0);
    EXPECT_FALSE(utx.msfCellSetFirstVisible(&grid));
    // The cast says which pointer type is meant, as the member takes both a view and a grid.
    EXPECT_FALSE(utx.msfCellSetFirstVisible(static_cast<vq::FlexGrid*>(nullptr)));
}

// Measures texts with the label's own font, so the tests hold for whatever font the machine
// supplies.
class PathEllipseTest : public UtilixTest {
protected:
    void SetUp() override
    {
        UtilixTest::SetUp();
        label.resize(220, 20);
    }
    // The width a text may take is 97 percent of the label, rounded: 213 of 220 pixels, or 58 of
    // 60. It is computed on each call and so follows a resize.
    int room() const { return static_cast<int>(vq::RoundBankers(0.97 * label.width())); }
    int advance(const QString& s) const { return QFontMetrics(label.font()).horizontalAdvance(s); }

    QLabel label;
    const QString longPath =
        "/home/inspector/Measurements/Customer Programs/Housing 4711/Second Shift/Run 2024-11/report housing.vqm";
};

TEST_F(PathEllipseTest, PathEllipsisKeepsTheFileNameAndTheFolderStart)
{
    const QString shortened = utx.PathEllipseGet(&label, longPath);
    EXPECT_TRUE(shortened.endsWith("/report housing.vqm")) << shortened.toStdString();
    EXPECT_TRUE(shortened.contains("..."));
    const QString head = shortened.left(shortened.indexOf("..."));
    EXPECT_TRUE(longPath.startsWith(head));
    EXPECT_LE(advance(shortened), room());
    // One more character of the folder would overflow, which shows that the text was not cut
    // shorter than needed.
    EXPECT_GT(advance(longPath.left(head.size() + 1) + "..." + "/report housing.vqm"), room())
        << "as much of the folder as fits is kept";

    label.resize(60, 20);
    EXPECT_EQ(utx.PathEllipseGet(&label, longPath, DT_PATH_ELLIPSIS), ".../report housing.vqm")
        << "the file name stays whole even when only it is left";
}

TEST_F(PathEllipseTest, EndAndWordEllipsesAndShortTexts)
{
    EXPECT_EQ(utx.PathEllipseGet(&label, "C:/short.vqm"), "C:/short.vqm");
    const QString words = "The quick brown fox jumps over the lazy dog and keeps on running far away";
    const QString end = utx.PathEllipseGet(&label, words, DT_END_ELLIPSIS);
    EXPECT_TRUE(end.endsWith("...")) << end.toStdString();
    // Without its three dots the result must be an unchanged beginning of the text.
    EXPECT_TRUE(words.startsWith(end.chopped(3)));
    EXPECT_LE(advance(end), room());
    const QString word = utx.PathEllipseGet(&label, words, DT_WORD_ELLIPSIS);
    EXPECT_TRUE(words.startsWith(word.chopped(3)));
    // The length less the dots is the index of the first character dropped. Had "The quick..."
    // come out, 12 - 3 = 9 would be the space after "quick".
    EXPECT_EQ(words.at(word.size() - 3), u' ') << "cut at a word boundary: " << word.toStdString();
    EXPECT_EQ(utx.PathEllipseGet(&label, words, DT_WORDBREAK), words) << "no ellipsis style, no change";
}

TEST_F(PathEllipseTest, DrawSetsTextTagAndToolTip)
{
    // When the text is shortened, the full path goes into the Tag and the tool tip, so it can
    // still be read back.
    EXPECT_TRUE(utx.PathEllipseDraw(&label, longPath));
    EXPECT_NE(label.text(), longPath);
    EXPECT_EQ(label.property("Tag").toString(), longPath);
    EXPECT_EQ(label.toolTip(), longPath);

    // A text that fits clears both, so no earlier path lingers there.
    EXPECT_TRUE(utx.PathEllipseDraw(&label, "/a/b.vqm"));
    EXPECT_EQ(label.text(), "/a/b.vqm");
    EXPECT_EQ(label.property("Tag").toString(), "");
    EXPECT_EQ(label.toolTip(), "");

    // A value set beforehand tells a Tag left alone from one that was cleared or rewritten. With
    // the last arguments true and false, the tool tip is set and the Tag is not.
    label.setProperty("Tag", "kept");
    EXPECT_TRUE(utx.PathEllipseDraw(&label, longPath, DT_PATH_ELLIPSIS, true, false));
    EXPECT_EQ(label.property("Tag").toString(), "kept");
    EXPECT_EQ(label.toolTip(), longPath);

    QLineEdit box;
    box.resize(220, 20);
    EXPECT_TRUE(utx.PathEllipseDraw(&box, longPath));
    EXPECT_TRUE(box.text().endsWith("/report housing.vqm"));
    // A button is not a supported control, so the call fails.
    QPushButton button;
    EXPECT_FALSE(utx.PathEllipseDraw(&button, longPath));
}

} // namespace
