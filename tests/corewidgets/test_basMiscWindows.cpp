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
#include <QDialog>
#include <QVBoxLayout>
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
        // On screen the frame adds title bar and borders to the geometry, so this check asks more
        // than the one before show().
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(workArea().contains(frame)) << text << " frame " << frame.x() << "," << frame.y() << " "
                                                << frame.width() << "x" << frame.height();
        // The last field is the window state: 0 must stay a normal window even where 99999 by
        // 99999 is cut down to fit the work area.
        EXPECT_FALSE(window.isMaximized());
    }
}

TEST_F(MiscWindowsTest, PlacementReadsBackAsItWasStored)
{
    QWidget window;
    ASSERT_TRUE(MCFormPositionSet(&window, "1500,1200,6000,4500,0"));
    window.show();
    // The whole text is compared, so position, size and state must come back exactly, without a
    // rounding step.
    EXPECT_EQ(MCFormPositionGet(&window), "1500,1200,6000,4500,0");
    // Stored and restored again, the window keeps its size.
    QWidget again;
    // Feeds the read-back text straight in: a size that grew by the frame on each round would show
    // in the second read.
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
    // A refused text must leave the window where it was, so a bad field may not be found only
    // after others were applied.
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
    // Two pixels of play cover the halves lost when centres are worked out in whole pixels.
    EXPECT_NEAR(frame.center().x(), workArea().center().x(), 2);
    EXPECT_NEAR(frame.center().y(), workArea().center().y(), 2);

    // A dialog laid out but not shown yet is centred at the size it shows with.
    QWidget owner;
    // This local hides the fixture's owner. Its centre by QRect is (0 + 999) / 2 = 499 across and
    // (0 + 799) / 2 = 399 down, within two pixels of the 500 and 400 expected below.
    owner.setGeometry(0, 0, 1000, 800);
    QDialog dialog(&owner);
    auto* layout = new QVBoxLayout(&dialog);
    auto* body = new QWidget(&dialog);
    // The minimum size forces the layout to a size the dialog does not have before it is laid out;
    // centring on the earlier default size would leave it off centre once shown.
    body->setMinimumSize(400, 300);
    layout->addWidget(body);
    ASSERT_TRUE(MCFormPositionCentre(&dialog, &owner));
    dialog.show();
    const QRect shown = dialog.geometry();
    EXPECT_GE(shown.width(), 400);
    EXPECT_NEAR(shown.center().x(), 500, 2);
    EXPECT_NEAR(shown.center().y(), 400, 2);
}

TEST_F(MiscWindowsTest, PicturesAndImageLists)
{
    for (const char* name : {"CommandBar", "Copy_S", "Information_M", "Question_M", "Error_M"})
        EXPECT_FALSE(LoadResPicture(name, true).isNull()) << name;
    vq::Dictionary<QPixmap> list;
    // An empty key stands for the picture's own name, as the key list at the end shows.
    EXPECT_TRUE(MCImageListLoad(list, "Copy_S", "", true));
    EXPECT_TRUE(MCImageListLoad(list, "Copy_S", "Copy", true));
    EXPECT_FALSE(MCImageListLoad(list, ""));
    EXPECT_FALSE(MCImageListLoad(list, "Copy_S")) << "the key is taken";
    // Refused loads leave no entry behind, and the keys keep the order they were added in.
    EXPECT_EQ(list.Keys(), QStringList({"Copy_S", "Copy"}));
}

TEST_F(MiscWindowsTest, PictureComboListsSupportedPictures)
{
    gProgramState().ImagesFolder = folder;
    // The files hold just an x, so the list has to go by the extension; a.JPG shows that its case
    // does not matter.
    for (const char* f : {"b.bmp", "a.JPG", "c.png", "d.emf"})
        ASSERT_TRUE(vqtest::WriteFile(QDir(folder).filePath(f), "x"));
    QComboBox combo;
    combo.addItem("old");
    ASSERT_TRUE(MCImageCBOFill(&combo, true, "[None]"));
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    // b.bmp was written first, so the order is not that of writing; the old entry is gone and
    // c.png is left out as well.
    EXPECT_EQ(items, QStringList({"[None]", "a.JPG", "b.bmp"})); // metafiles cannot be shown here
}

// Stands in for the object browser: keeps what each chooser asked and answers with the queued
// results (an empty path: closed without OK).
class ChooserTest : public MiscWindowsTest {
protected:
    void SetUp() override
    {
        MiscWindowsTest::SetUp();
        // The stub holds a pointer to this fixture, so TearDown has to take it out again before
        // the fixture goes.
        MCBrowseServices().ObjectBrowserShow = [this](const ObjectBrowserRequest& request, QWidget* window) {
            // Recorded before the answer is looked up, so cancelled calls count as well.
            asked.push_back(request);
            owners.push_back(window);
            ObjectBrowserResult result;
            if (answers.empty())
                return result;
            // Copied, not referenced, because the erase below destroys the front element.
            const QStringList paths = answers.front();
            answers.erase(answers.begin());
            if (paths.isEmpty() || paths.constFirst().isEmpty())
                return result;
            result.ActionReturnEvent = 11;
            // Both fields get the first path, so one stub serves the file and the folder choosers.
            result.File = result.Folder = paths.constFirst();
            if (request.MultiSelectImages)
                result.FileAddList = paths;
            return result;
        };
    }
    void TearDown() override
    {
        // Must be undone for the tests that follow:
        // ChoosersWithoutTheBrowserReportItAndGiveNothing relies on no browser being installed.
        MCBrowseServices() = MCBrowseHooks{};
        MiscWindowsTest::TearDown();
    }
    void pick(const QStringList& paths) { answers.push_back(paths); }

    std::vector<QStringList> answers;
    std::vector<ObjectBrowserRequest> asked;
    std::vector<QWidget*> owners;
};

TEST_F(ChooserTest, APickedPictureIsCopiedIntoTheImagesFolderOnlyWhenSupported)
{
    const QString source = QDir(folder).filePath("source");
    gProgramState().ImagesFolder = QDir(folder).filePath("Images");
    QDir().mkpath(gProgramState().ImagesFolder);
    // Each file holds its own name as content, so a copy can be told from the "kept" text written
    // later.
    for (const char* f : {"logo.bmp", "photo.png"})
        ASSERT_TRUE(vqtest::WriteFile(QDir(source).filePath(f), f));
    const QString logo = QDir(source).filePath("logo.bmp");

    pick({logo});
    EXPECT_EQ(MCImageAdd(owner.get()), "logo.bmp");
    EXPECT_EQ(vqtest::ReadFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp")), "logo.bmp");

    // Not a supported format: the "Invalid Format" box, nothing copied.
    pick({QDir(source).filePath("photo.png")});
    // Queued before the call, since the box is answered while MCImageAdd is still running.
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    EXPECT_EQ(MCImageAdd(owner.get()), "");
    EXPECT_FALSE(QFileInfo::exists(QDir(gProgramState().ImagesFolder).filePath("photo.png")));

    // The same name again: the replace question, answered No, keeps the copy there.
    ASSERT_TRUE(vqtest::WriteFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp"), "kept"));
    pick({logo});
    DialogTestHook::Push(DialogTestHook::Click("cmdAction(2)"));
    EXPECT_EQ(MCImageAdd(owner.get()), "");
    EXPECT_EQ(vqtest::ReadFile(QDir(gProgramState().ImagesFolder).filePath("logo.bmp")), "kept");

    pick({""});
    EXPECT_EQ(MCImageAdd(owner.get()), "") << "cancelled";

    // Every pick is one picture in the browser's picture mode.
    ASSERT_EQ(asked.size(), 4u);
    for (const ObjectBrowserRequest& r : asked) {
        EXPECT_EQ(r.FormType, 5);
        EXPECT_FALSE(r.MultiSelectImages);
    }
    QStringList titles;
    for (const auto& shown : DialogTestHook::ShownDialogs())
        titles << shown.title;
    // Two boxes only: the good copy and the cancelled choice ask nothing.
    EXPECT_EQ(titles, (QStringList{"Invalid Format", "Confirm File Copy"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ChooserTest, ChoosersGiveFullPathsAndLeaveTheAddListAloneWhenCancelled)
{
    const QString a = QDir(folder).filePath("a.bmp");
    const QString b = QDir(folder).filePath("b.jpg");

    QStringList added{"before"};
    pick({a, b});
    EXPECT_EQ(MCBrowseFile(a, true, owner.get(), "Select Drawing Image", true, &added), a);
    // The picks replace the list and are not appended to it: "before" is gone.
    EXPECT_EQ(added, (QStringList{a, b}));

    // One picture only: the add list stays as it was; a cancelled choice gives "".
    added = {"before"};
    pick({b});
    EXPECT_EQ(MCBrowseFile(QString(), true, owner.get(), QString(), false, &added), b);
    pick({""});
    // Several pictures are allowed here, yet the cancel must not empty the list first.
    EXPECT_EQ(MCBrowseFile(QString(), true, owner.get(), QString(), true, &added), "");
    EXPECT_EQ(added, QStringList{"before"});
    pick({a});
    EXPECT_EQ(MCBrowseFile(a, false, owner.get()), a);

    pick({folder});
    EXPECT_EQ(MCBrowseFolder(QString(), owner.get()), folder);
    pick({""});
    EXPECT_EQ(MCBrowseFolder(folder, owner.get()), "");

    // What each call asked of the browser: mode, title, the given file or folder, several pictures.
    ASSERT_EQ(asked.size(), 6u);
    // One row for each call above, in the same order; titles left out arrive as empty text.
    const struct { long type; const char* title; QString file, folder; bool multi; } expected[] = {
        {5, "Select Drawing Image", a, "", true}, {5, "", "", "", false}, {5, "", "", "", true},
        {1, "", a, "", false},                    {2, "", "", "", false}, {2, "", "", folder, false}};
    for (std::size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].FormType, expected[i].type) << i;
        EXPECT_EQ(asked[i].FormTitle, expected[i].title) << i;
        EXPECT_EQ(asked[i].File, expected[i].file) << i;
        EXPECT_EQ(asked[i].Folder, expected[i].folder) << i;
        EXPECT_EQ(asked[i].MultiSelectImages, expected[i].multi) << i;
        EXPECT_EQ(owners[i], owner.get()) << i;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(MiscWindowsTest, ChoosersWithoutTheBrowserReportItAndGiveNothing)
{
    QStringList added{"before"};
    // The plain fixture installs no browser. The result looks like a cancel; the recorded error
    // tells the two apart.
    EXPECT_EQ(MCBrowseFile(QString(), true, owner.get(), QString(), true, &added), "");
    EXPECT_EQ(MCBrowseFolder(QString(), owner.get()), "");
    EXPECT_EQ(added, QStringList{"before"});
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].startsWith("basMisc: MCBrowseFile|")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith("basMisc: MCBrowseFolder|")) << errors[1].toStdString();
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
    // The first call finds a difference and writes both the setting and stored; the repeat below
    // compares equal and returns false.
    EXPECT_TRUE(MCSTChanged(&edit, 85, -1, stored, true, true));
    EXPECT_EQ(stored.ToDouble(), 1.5);
    EXPECT_EQ(INIValueGet(85).ToDouble(), 1.5);
    EXPECT_FALSE(MCSTChanged(&edit, 85, -1, stored, true, true)) << "unchanged";

    edit.setText("7,9");
    // stored still holds 1.5 from the other setting. With the last argument true only the whole
    // part is kept: 7,9 is stored as 7, cut and not rounded to 8.
    EXPECT_TRUE(MCSTChanged(&edit, 69, -1, stored, true, true, true));
    EXPECT_EQ(INIValueGet(69).ToDouble(), 7.0);

    QCheckBox check;
    // Set to the opposite of the current setting, so the call has a change to find whatever the
    // default is.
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
    // Override cursors form a stack in Qt, so null here means that both styles were taken back,
    // not just the last.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QWidget widget;
    // An I-beam, so that restoring the earlier cursor differs from falling back to the default
    // arrow.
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
