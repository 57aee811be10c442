// The window, control, picture, font, document and shell members of a locked object: each gives
// its failure value at once and leaves its controls alone; SysGetMetrics and WndUnLock need no key.
#include "UtilixTestSupport.h"

#include "ControlArray.h"
#include "FlexGrid.h"
#include "ListView.h"
#include "PictureBox.h"
#include "TreeView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Should a locked member open a menu or a chooser after all, it is closed rather than left
// waiting, so that the test fails instead of hanging.
class UtilixLockedTest : public UtilixTest {
protected:
    void SetUp() override
    {
        UtilixTest::SetUp();
        // An open menu or modal dialog runs its own event loop, so the timer still fires while the
        // test is stuck in the call. A popup is closed first, then a dialog is rejected, which
        // counts as a cancelled choice.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start(100);
    }
    QTimer closer;
};

// Every control is first put into a state that the member under test would change or report. A
// failure value alone could come from an empty control; together with the untouched state it shows
// that the lock stopped the call.
TEST_F(UtilixLockedTest, WindowAndControlMembers)
{
    // No password is set on this one, so it stays locked, while `utx` from the fixture is unlocked
    // and helps with the setup.
    clsUtilix locked;
    vq::ListView list;
    list.setMultiSelect(true);
    list.setCheckboxes(true);
    for (int i = 1; i <= 3; ++i)
        list.AddItem(QStringLiteral("K%1").arg(i), QStringLiteral("Item %1").arg(i));
    // One item is highlighted and ticked and the others are not, so selecting, clearing and
    // inverting would each leave a visible trace.
    list.Item(0)->setSelected(true);
    vq::ListView::setItemChecked(list.Item(0), true);
    vq::TreeView tree;
    tree.AddNode(nullptr, "R", "Root");
    QTreeWidgetItem* child = tree.AddNode("R", "C", "Child");
    QComboBox combo;
    combo.addItems({"x", "y"});
    // Away from the first entry, so that picking "x" would move the index from 1 to 0.
    combo.setCurrentIndex(1);

    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    vq::ControlArray options;
    for (long i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(&form);
        layout->addWidget(option);
        options.Add(i, option);
    }
    // The unlocked answer would be 1, so the 0 expected below can only be the failure value; it
    // also differs from the -1 given when no button is checked.
    static_cast<QRadioButton*>(options(1))->setChecked(true);
    auto* box = new QPlainTextEdit(&form);
    box->setObjectName("txtValues");
    // A hundred lines in a box this low leave plenty to scroll.
    box->setPlainText(numberedLines(100));
    box->resize(200, 80);
    auto* label = new QLabel("before", &form);
    label->setObjectName("lblPath");
    label->resize(40, 20);
    layout->addWidget(box);
    layout->addWidget(label);
    // Visibility, focus and the scroll range are only real once the form is shown and its events
    // are handled, so this comes before the checks that use them.
    form.show();
    QApplication::processEvents();
    // Gives ctrlActiveName a name it could return, and makes a focus that moves to the label
    // noticeable.
    box->setFocus();
    QScrollBar* bar = box->verticalScrollBar();
    // If there were nothing to scroll, the checks that the bar stays at 0 would pass for the wrong
    // reason.
    ASSERT_GT(bar->maximum(), 0);

    vq::FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    // Row 2 is not the first visible one, so a jump to the first visible cell would show.
    grid.setRow(2);
    // Gives CLPStringGetList something to return, so an empty list means that the lock held.
    QApplication::clipboard()->setText("1\t2");
    ASSERT_EQ(utx.MseCapture(&form), &form) << "a capture the locked object must not report";
    const std::vector<tpMNUStructureGroup> rows = {{1, "", "Open"}};

    // The calls run in the order listed and share the controls above. Each lambda is true only if
    // the failure value came back and, where the member changes something, the control is as it
    // was. The log must still be absent at the end, so nothing in the setup may report an error
    // either.
    expectLockedFailures({
        {"lsvItemCount", [&] { return locked.lsvItemCount(&list) == 0; }},
        {"lsvItemSelectedCount", [&] { return locked.lsvItemSelectedCount(&list) == 0; }},
        {"lsvSelectedCount", [&] { return locked.lsvSelectedCount(&list) == 0; }},
        {"lsvSelectedCheckBoxCount", [&] { return locked.lsvSelectedCheckBoxCount(&list) == 0; }},
        {"lsvItemKeyExists", [&] { return !locked.lsvItemKeyExists(&list, "K1"); }},
        {"lsvItemKeys", [&] { return !locked.lsvItemKeys(&list).Array().IsAllocated(); }},
        {"lsvItemSelectedKeys", [&] { return !locked.lsvItemSelectedKeys(&list).Array().IsAllocated(); }},
        {"lsvItemSelect", [&] { return !locked.lsvItemSelect(list.Item(2)) && !list.Item(2)->isSelected(); }},
        {"lsvItemSelectAll", [&] { return !locked.lsvItemSelectAll(&list) && !list.Item(1)->isSelected(); }},
        {"lsvItemsDeselectAll", [&] { return !locked.lsvItemsDeselectAll(&list) && list.Item(0)->isSelected(); }},
        {"lsvItemSelectionInvert",
         [&] { return !locked.lsvItemSelectionInvert(&list) && list.Item(0)->isSelected() && !list.Item(1)->isSelected(); }},
        {"lsvCheckBoxSelectAll",
         [&] { return !locked.lsvCheckBoxSelectAll(&list) && !vq::ListView::ItemChecked(list.Item(1)); }},
        {"lsvCheckBoxDeSelectAll",
         [&] { return !locked.lsvCheckBoxDeSelectAll(&list) && vq::ListView::ItemChecked(list.Item(0)); }},
        {"TvwNodeParentName", [&] { return locked.TvwNodeParentName(child).isEmpty(); }},
        {"cboSelectedItemByText", [&] { return !locked.cboSelectedItemByText(&combo, "x") && combo.currentIndex() == 1; }},
        {"OptSelected", [&] { return locked.OptSelected(options) == 0; }},
        {"CtrlArrayHide", [&] { return !locked.CtrlArrayHide(options, false) && options(0)->isVisible(); }},
        {"CtrlArrayDisable", [&] { return !locked.CtrlArrayDisable(options, false) && options(0)->isEnabled(); }},
        {"objFocusSet", [&] { return !locked.objFocusSet(label) && form.focusWidget() == box; }},
        {"ctrlActiveName", [&] { return locked.ctrlActiveName(&form).isEmpty(); }},
        {"msfCellSetFirstVisible", [&] { return !locked.msfCellSetFirstVisible(&grid) && grid.Row() == 2; }},
        {"TextBoxTextSelect", [&] { return !locked.TextBoxTextSelect(box) && !box->textCursor().hasSelection(); }},
        {"TextBoxAction", [&] { return !locked.TextBoxAction(box, TA_SelectAll) && !box->textCursor().hasSelection(); }},
        {"TextBoxLineCount", [&] { return locked.TextBoxLineCount(box) == 0; }},
        {"TextBoxLine", [&] { return locked.TextBoxLine(box, 1).isEmpty(); }},
        {"TextBoxCurrentLine", [&] { return locked.TextBoxCurrentLine(box) == 0; }},
        {"TextBoxScrollEnd", [&] { return !locked.TextBoxScrollEnd(box) && bar->value() == 0; }},
        {"CLPStringGetList", [&] { return locked.CLPStringGetList().isEmpty(); }},
        {"WndLock", [&] { return !locked.WndLock(&form) && form.updatesEnabled(); }},
        {"WndSetActive", [&] { return !locked.WndSetActive(&form); }},
        {"WndPlacementGet", [&] { return locked.WndPlacementGet(&form).Length == 0; }},
        {"ObjGetWorkArea", [&] { return locked.ObjGetWorkArea(&form).Right == 0; }},
        {"ScrGetWorkArea", [&] { return locked.ScrGetWorkArea().Right == 0; }},
        {"RectGet", [&] { return locked.RectGet(1, 2, 3, 4).Bottom == 0; }},
        {"CrsGetPosition", [&] { const POINTAPI p = locked.CrsGetPosition(); return p.X == 0 && p.Y == 0; }},
        {"MseCaptureGetHandle", [&] { return locked.MseCaptureGetHandle() == nullptr; }},
        {"MseCapture", [&] { return locked.MseCapture(nullptr) == nullptr && QWidget::mouseGrabber() == &form; }},
        {"ScrollMove", [&] { return !locked.ScrollMove(box, sbVertMove, sbdPageRight) && bar->value() == 0; }},
        {"ScrollGetInfo", [&] { return locked.ScrollGetInfo(box, sbVertInfo).cbSize == 0; }},
        {"PathEllipseGet", [&] { return locked.PathEllipseGet(label, "/a/b").isEmpty(); }},
        {"PathEllipseDraw", [&] { return !locked.PathEllipseDraw(label, "/a/b/c/d/e/f.txt") && label->text() == "before"; }},
        {"MenuPopup", [&] { return locked.MenuPopup(&form, 0, 0, rows) == 0; }},
    });
    // Releases the capture taken above. The locked object could not do so, and the form would
    // otherwise keep grabbing the mouse.
    EXPECT_EQ(utx.MseCapture(nullptr), nullptr);

    EXPECT_EQ(locked.SysGetMetrics(0), utx.SysGetMetrics(0)) << "SysGetMetrics needs no key";
    // The unlocked object stops the form's painting and the locked one resumes it. WndUnLock takes
    // no window, so the locked window is known beyond the object that locked it.
    ASSERT_TRUE(utx.WndLock(&form));
    EXPECT_TRUE(locked.WndUnLock()) << "nor does WndUnLock";
    EXPECT_TRUE(form.updatesEnabled());
}

TEST_F(UtilixLockedTest, PictureFontDocumentAndShellMembers)
{
    clsUtilix locked;
    // The box is larger than the 4 by 4 picture put into it. Pixel (9, 9) lies outside the picture
    // and would change colour if the picture were stretched over the box.
    vq::PictureBox box(QSize(10, 10));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString png = path("blue.png");
    ASSERT_TRUE(picture.save(png, "PNG"));
    // Loading needs a box without a picture and clearing needs one with a picture, hence two
    // boxes.
    vq::PictureBox empty(QSize(10, 10));
    box.setPicture(picture);
    // Read after the picture is set, since this is the state that PicStretch must leave alone.
    const QRgb corner = box.Image().pixel(9, 9);
    QFont target("Sans", 8);
    const QFont before = target;
    // Differs from the target in family, size and weight, so copying even one of them would break
    // the comparison with `before`.
    QFont source("Serif", 16);
    source.setBold(true);
    // The text drawing call can write to these, so a start value other than 0 shows whether it
    // did.
    std::int32_t x = 100, y = 100;
    tpWinVersionGroup version;
    vq::Variant custom = vq::VArray::FromList({vq::Variant(0xFF)}, 0);

    // A program that leaves a mark when it runs.
    const QString mark = path("ran");
    const QString script = path("mark.sh");
    // The mark's path is quoted so that the shell takes it as one word.
    ASSERT_TRUE(vqtest::WriteFile(script, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(mark).toUtf8()));
    // Without the execute permission the script could not run at all, and a missing mark would
    // prove nothing about the lock.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Several arguments are ones that could succeed when unlocked, such as the application's own
    // font family for FontExists or a real picture file for picLoad. That leaves the lock as the
    // reason for the failure. The colour and font choosers are covered by the closing timer should
    // they open.
    expectLockedFailures({
        {"picLoad", [&] { return !locked.picLoad(&empty, png) && !empty.HasPicture(); }},
        {"picClear", [&] { return !locked.picClear(&box) && box.HasPicture(); }},
        {"PicStretch", [&] { return !locked.PicStretch(&box) && box.Image().pixel(9, 9) == corner; }},
        {"imgGradient", [&] { return locked.imgGradient(&box, 0, 0, 0, 9, 9, 9).IsEmpty(); }},
        {"txtDrawRotated", [&] { return !locked.txtDrawRotated(&box, QFont(), 0, "t", x, y) && x == 100 && y == 100; }},
        {"colLongtoRGB", [&] { return locked.colLongtoRGB(0xFF).dblRed == 0; }},
        {"colGetColour", [&] { return locked.colGetColour(nullptr, 0xFF, &custom) == 0; }},
        {"FontSelect", [&] { return !locked.FontSelect(&target) && target == before; }},
        {"fnFontSet", [&] { return !locked.fnFontSet(target, source) && target == before; }},
        {"FontExists", [&] { return !locked.FontExists(QApplication::font().family()); }},
        {"prtName", [&] { return locked.prtName().isEmpty(); }},
        {"ProgramOpen", [&] { return !locked.ProgramOpen(script); }},
        {"DocOpen", [&] { return !locked.DocOpen(script); }},
        {"WebPageOpen", [&] { return !locked.WebPageOpen(script); }},
        {"DocPrint", [&] { return !locked.DocPrint(script); }},
        {"ProgramIsCompiled", [&] { return !locked.ProgramIsCompiled(); }},
        {"OSGetWinVersion", [&] { return locked.OSGetWinVersion(version).isEmpty() && version.PlatformID == 0; }},
        {"Pause", [&] { return !locked.Pause(0); }},
        {"FilDLLRegister", [&] { return !locked.FilDLLRegister(UTX_LIB_PICTAVO); }},
    });
    // A started program runs on its own, so its mark may appear after the call has returned.
    // Checking at once could miss it and let the test pass.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(mark)) << "no program was started";
}

} // namespace
