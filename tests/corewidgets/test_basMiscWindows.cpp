// Window placement, the program's pictures, picture combos, the settings read-back of
// controls and the busy cursor.
#include "WidgetTestSupport.h"

#include "Units.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "clsMouseStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>

namespace {

using MiscWindowsTest = WidgetTest;

QRect workArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST_F(MiscWindowsTest, StoredPlacementIsClampedIntoTheWorkArea)
{
    // Oversized, off to the left and above, and off past the bottom right; on a window not yet
    // shown and on one on screen, whose frame must fit as well.
    for (const char* text : {"275,100,99999,99999,0", "-3000,-3000,4500,3000,0", "99999,99999,4500,3000,0"}) {
        QWidget window;
        ASSERT_TRUE(MCFormPositionSet(&window, text, true)) << text;
        EXPECT_TRUE(workArea().contains(window.geometry())) << text;
        window.show();
        ASSERT_TRUE(MCFormPositionSet(&window, text, true)) << text;
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(workArea().contains(frame)) << text << " frame " << frame.x() << "," << frame.y() << " "
                                                << frame.width() << "x" << frame.height();
        EXPECT_FALSE(window.isMaximized());
    }
}

TEST_F(MiscWindowsTest, PlacementReadsBackAsItWasStored)
{
    QWidget window;
    ASSERT_TRUE(MCFormPositionSet(&window, "1500,1200,6000,4500,0"));
    window.show();
    EXPECT_EQ(MCFormPositionGet(&window), "1500,1200,6000,4500,0");
    // Stored and restored again, the window keeps its size.
    QWidget again;
    ASSERT_TRUE(MCFormPositionSet(&again, MCFormPositionGet(&window)));
    again.show();
    EXPECT_EQ(MCFormPositionGet(&again), "1500,1200,6000,4500,0");
}

TEST_F(MiscWindowsTest, MaximisedStateAndBadText)
{
    QWidget window;
    ASSERT_TRUE(MCFormPositionSet(&window, "0,0,15000,10000,2", false));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);

    QWidget other;
    const QRect before = other.geometry();
    EXPECT_FALSE(MCFormPositionSet(&other, "1,2,3", true));
    EXPECT_FALSE(MCFormPositionSet(&other, "1,2,x,4,0", true));
    EXPECT_EQ(other.geometry(), before);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("basMisc: MCFormPositionSet|13|")) << errors[0].toStdString();
}

TEST_F(MiscWindowsTest, CentreOnTheOwnerOrTheWorkArea)
{
    QWidget window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(MCFormPositionCentre(&window));
    const QRect frame = window.geometry();
    EXPECT_NEAR(frame.center().x(), workArea().center().x(), 2);
    EXPECT_NEAR(frame.center().y(), workArea().center().y(), 2);
}

TEST_F(MiscWindowsTest, PicturesAndImageLists)
{
    for (const char* name : {"CommandBar", "Copy_S", "Information_M", "Question_M", "Error_M"})
        EXPECT_FALSE(LoadResPicture(name, true).isNull()) << name;
    vq::Dictionary<QPixmap> list;
    EXPECT_TRUE(MCImageListLoad(list, "Copy_S", "", true));
    EXPECT_TRUE(MCImageListLoad(list, "Copy_S", "Copy", true));
    EXPECT_FALSE(MCImageListLoad(list, ""));
    EXPECT_FALSE(MCImageListLoad(list, "Copy_S")) << "the key is taken";
    EXPECT_EQ(list.Keys(), QStringList({"Copy_S", "Copy"}));
}

TEST_F(MiscWindowsTest, PictureComboListsSupportedPictures)
{
    gProgramState().ImagesFolder = folder;
    for (const char* f : {"b.bmp", "a.JPG", "c.png", "d.emf"})
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(f), "x"));
    QComboBox combo;
    combo.addItem("old");
    ASSERT_TRUE(MCImageCBOFill(&combo, true, "[None]"));
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, QStringList({"[None]", "a.JPG", "b.bmp", "d.emf"}));
}

// Answers the file dialog of a chooser with the typed file names ("" cancels).
DialogTestHook::Answer pick(const QString& typed)
{
    return [typed](QDialog& dialog) {
        if (typed.isEmpty()) {
            dialog.close();
            return;
        }
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(typed);
        dialog.accept(); // the file dialog's own accept checks the typed names
    };
}

TEST_F(MiscWindowsTest, APickedPictureIsCopiedIntoTheImagesFolderOnlyWhenSupported)
{
    const QString source = QDir(folder).filePath("source");
    gProgramState().ImagesFolder = QDir(folder).filePath("Images");
    QDir().mkpath(gProgramState().ImagesFolder);
    for (const char* f : {"logo.bmp", "photo.png"})
        ASSERT_TRUE(vqtest::WriteFile(QDir(source).filePath(f), f));
    const QString logo = QDir(source).filePath("logo.bmp");

    DialogTestHook::Push(pick(logo));
    EXPECT_EQ(MCImageAdd(owner.get()), "logo.bmp");
    EXPECT_EQ(vqtest::ReadFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp")), "logo.bmp");

    // Not a supported format: the "Invalid Format" box, nothing copied.
    DialogTestHook::Push(pick(QDir(source).filePath("photo.png")));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    EXPECT_EQ(MCImageAdd(owner.get()), "");
    EXPECT_FALSE(QFileInfo::exists(QDir(gProgramState().ImagesFolder).filePath("photo.png")));

    // The same name again: the replace question, answered No, keeps the copy there.
    ASSERT_TRUE(vqtest::WriteFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp"), "kept"));
    DialogTestHook::Push(pick(logo));
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    EXPECT_EQ(MCImageAdd(owner.get()), "");
    EXPECT_EQ(vqtest::ReadFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp")), "kept");

    DialogTestHook::Push(pick(""));
    EXPECT_EQ(MCImageAdd(owner.get()), "") << "cancelled";

    QStringList titles;
    for (const auto& shown : DialogTestHook::ShownDialogs())
        titles << shown.title;
    EXPECT_EQ(titles, (QStringList{"Select Picture", "Select Picture", "Invalid Format", "Select Picture",
                                   "Confirm File Copy", "Select Picture"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MiscWindowsTest, ChoosersGiveFullPathsAndLeaveTheAddListAloneWhenCancelled)
{
    for (const char* f : {"a.bmp", "b.jpg"})
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(f), "x"));
    const QString a = QDir(folder).filePath("a.bmp");
    const QString b = QDir(folder).filePath("b.jpg");

    QStringList added{"before"};
    DialogTestHook::Push(pick("\"a.bmp\" \"b.jpg\""));
    EXPECT_EQ(MCBrowseFile(a, true, owner.get(), "Select Drawing Image", true, &added), a);
    EXPECT_EQ(added, (QStringList{a, b}));

    // One picture only: the add list stays as it was; a cancelled choice gives "".
    added = {"before"};
    DialogTestHook::Push(pick(b));
    EXPECT_EQ(MCBrowseFile(QString(), true, owner.get(), QString(), false, &added), b);
    DialogTestHook::Push(pick(""));
    EXPECT_EQ(MCBrowseFile(QString(), true, owner.get(), QString(), true, &added), "");
    EXPECT_EQ(added, QStringList{"before"});

    DialogTestHook::Push(pick(folder));
    EXPECT_EQ(MCBrowseFolder(QString(), owner.get()), folder);
    DialogTestHook::Push(pick(""));
    EXPECT_EQ(MCBrowseFolder(folder, owner.get()), "");
    EXPECT_EQ(DialogTestHook::ShownDialogs().front().title, "Select Drawing Image");
}

TEST_F(MiscWindowsTest, ControlValuesAreStoredOnlyWhenChanged)
{
    ProgramState& ps = gProgramState();
    ps.MainSettingsFolder = ps.SettingsFolder[1] = folder;
    ps.SettingsName[1] = "Project";
    ps.SettingsExtension[1] = "VQP";
    INISettingsLoad(3, true);
    INISettingsLoad(1, true);
    ps.EuroZoneFormat = true; // typed with a decimal comma on a decimal-point system

    QLineEdit edit;
    edit.setText("1,5");
    vq::Variant stored;
    EXPECT_TRUE(MCSTChanged(&edit, 85, -1, stored, true, true));
    EXPECT_EQ(stored.ToDouble(), 1.5);
    EXPECT_EQ(INIValueGet(85).ToDouble(), 1.5);
    EXPECT_FALSE(MCSTChanged(&edit, 85, -1, stored, true, true)) << "unchanged";

    edit.setText("7,9");
    EXPECT_TRUE(MCSTChanged(&edit, 69, -1, stored, true, true, true));
    EXPECT_EQ(INIValueGet(69).ToDouble(), 7.0);

    QCheckBox check;
    check.setChecked(INIValueGet(274).ToDouble() != 1);
    EXPECT_TRUE(MCSTChanged(&check, 274, -1, stored));
    EXPECT_EQ(INIValueGet(274).ToDouble(), check.isChecked() ? 1.0 : 0.0);

    QObject plain;
    EXPECT_FALSE(MCSTChanged(&plain, 274, -1, stored));
}

TEST_F(MiscWindowsTest, BusyCursorComesBackWhenTheGuardEnds)
{
    {
        clsMouseStyle mouse;
        mouse.setStyle(vbHourglass);
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        mouse.setStyle(vbArrowHourglass);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QWidget widget;
    widget.setCursor(Qt::IBeamCursor);
    {
        clsMouseStyle mouse;
        mouse.setObject(&widget);
        mouse.setStyle(vbHourglass);
        EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(widget.cursor().shape(), Qt::IBeamCursor);
}

} // namespace
