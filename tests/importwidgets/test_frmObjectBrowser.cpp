// The object browser on real folders: captions per mode, OK only with a file chosen, the add
// list, the settings written after OK and the history at every close, the file commands, the
// toolbar pictures, and a look at the window.
#include "../corewidgets/WidgetTestSupport.h"

#include "ProgramState.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "frmObjectBrowser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMimeData>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolBar>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

namespace {

// Opens the object browser on small real folders and works it as a user would, in each of its
// modes. A test sets mode and folder, queues an answer and calls ShowModal; the answer runs inside
// the dialog's loop, waits for the file list to fill and then uses buttons, toolbar events or
// selections. What it sees goes mostly into locals that are compared after the dialog has closed,
// together with the returned result, the stored settings and the files on disk. SetUp builds the
// Reports folder with a.txt, b.txt and the folder Sub, which is why a filled list has three rows.
class ObjectBrowserTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        INISettingsDeclare();
        ProgramState& ps = gProgramState();
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        templates = QDir(folder).filePath("Templates");
        reports = QDir(folder).filePath("Reports");
        QDir().mkpath(templates);
        // mkpath creates missing parents as well, so this one call makes both Reports and Sub. The
        // folders must exist before the two files are written.
        QDir().mkpath(reports + "/Sub");
        ps.SettingsFolder[2] = templates;
        // Just the name is set; no template file is written here. Tests that need PC-DMIS.VQT put
        // it into the Templates folder themselves.
        ps.SettingsName[2] = "PC-DMIS";
        ps.MainSettingsFolder = folder;
        INISettingsLoad(3, true); // no file: the main settings at their defaults
        // a.txt holds a header line and b.txt none, so one can be matched to a template and the
        // other cannot.
        ASSERT_TRUE(vqtest::WriteFile(QDir(reports).filePath("a.txt"), "AX NOMINAL +TOL -TOL MEAS DEV \r\n"));
        ASSERT_TRUE(vqtest::WriteFile(QDir(reports).filePath("b.txt"), "no header\r\n"));
    }
    static bool waitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        // Gives up after 10 seconds. The short sleep leaves time to the background thread that
        // reads folders for QFileSystemModel, while processEvents delivers its results.
        while (!done() && timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        return done();
    }
    static QTreeView* fileList(QDialog& d) { return d.findChild<QTreeView*>("shlFiles"); }
    // Waits until the folder shown has the given number of rows, subfolders included: 3 for
    // Reports, 0 for Sub at first. It compares the number alone, not which folder is shown.
    static bool listed(QDialog& d, int rows)
    {
        return waitFor([&] {
            QTreeView* v = fileList(d);
            return v->model()->rowCount(v->rootIndex()) == rows;
        });
    }
    // Button 0 is Add, 1 is OK and 2 is Cancel.
    static QPushButton* button(QDialog& d, int i) { return d.findChild<QPushButton*>(QString("cmdAction(%1)").arg(i)); }
    // The key is the object name of a label in the dialog; it has to exist, since the result of
    // the search is used directly.
    static QString panel(QDialog& d, const char* key) { return d.findChild<QLabel*>(key)->text(); }
    void shot(QDialog& d, const QString& name)
    {
        // The result of saving is not looked at, so a picture that cannot be written does not fail
        // a test.
        d.grab().save(QDir(qEnvironmentVariable("VQ_BIN_DIR", folder)).filePath("../test-output/" + name));
    }

    QString templates;
    QString reports;
};

} // namespace

TEST_F(ObjectBrowserTest, CaptionOfEachMode)
{
    const std::vector<std::pair<long, QString>> cases = {
        {1, "Select File"}, {2, "Select Folder"}, {3, "Import Files"}, {4, "Edit Files"}, {5, "Select Picture"}};
    for (const auto& [type, caption] : cases) {
        // Each mode gets a new browser, so nothing from the mode before can carry over.
        frmObjectBrowser browser(owner.get());
        browser.setFormType(type);
        browser.setFolder(reports);
        QString shown;
        bool addVisible = false;
        DialogTestHook::Push([&](QDialog& d) {
            shown = d.windowTitle();
            // isVisibleTo asks whether the button would show whenever the dialog does, so the
            // answer does not depend on the state of the dialog itself.
            addVisible = button(d, 0)->isVisibleTo(&d);
            button(d, 2)->click();
        });
        EXPECT_EQ(browser.ShowModal(), 4);
        EXPECT_EQ(shown, caption);
        // Only importing and editing work with a list of files, so only modes 3 and 4 offer the
        // Add button.
        EXPECT_EQ(addVisible, type == 3 || type == 4) << type;
    }
    frmObjectBrowser titled(owner.get());
    titled.setFormType(1);
    // A title given by the caller replaces the caption of the mode, which would be \"Select File\"
    // here.
    titled.setFormTitle("Select Drawing Image");
    QString shown;
    DialogTestHook::Push([&](QDialog& d) { shown = d.windowTitle(); d.close(); });
    titled.ShowModal();
    EXPECT_EQ(shown, "Select Drawing Image");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ObjectBrowserTest, UnknownFormTypeReportsInitializationError)
{
    frmObjectBrowser browser(owner.get());
    // The known modes are 1 to 5, so 9 runs into the error path: a message appears and the file
    // list is disabled.
    browser.setFormType(9);
    bool disabled = false;
    auto message = [] {
        for (const auto& s : DialogTestHook::ShownDialogs())
            if (s.title == "Initialization Error" && s.text.contains("initializing object browser"))
                return true;
        return false;
    };
    // The browser takes the first answer. While that answer waits, the error message opens on top
    // and is closed by the second one, so the two must be queued in this order.
    DialogTestHook::Push([&](QDialog& d) {
        disabled = !fileList(d)->isEnabled();
        EXPECT_TRUE(waitFor(message));
        d.close();
    });
    DialogTestHook::Push([](QDialog& d) { d.close(); });
    EXPECT_EQ(browser.ShowModal(), 4);
    EXPECT_TRUE(disabled);
    errors.clear(); // the unknown type is reported to the sink as well
}

TEST_F(ObjectBrowserTest, SelectFileNeedsAFileAndKeepsTheGivenFolder)
{
    // Setting 13 holds the folder used for importing. A different value is stored to show that
    // selecting a file neither opens that folder nor overwrites it.
    INIValueSet(13, "/somewhere/else", 0);
    frmObjectBrowser browser(owner.get());
    browser.setFormType(1);
    // The folder comes from the path of the given file: the three rows awaited below are those of
    // Reports.
    browser.setFile(QDir(reports).filePath("b.txt"));
    std::vector<bool> okStates;
    DialogTestHook::Push([&](QDialog& d) {
        ASSERT_TRUE(listed(d, 3));
        auto& b = static_cast<frmObjectBrowser&>(d);
        // The given file is chosen only after the list has filled, so OK is waited for. The later
        // states follow directly from a selection and are read at once.
        okStates.push_back(waitFor([&] { return button(d, 1)->isEnabled(); })); // the given file is chosen
        // A folder is no valid choice in file mode, so OK goes off and comes back with a.txt. That
        // gives the sequence true, false, true.
        b.OB_ItemsSelect({"Sub"});
        okStates.push_back(button(d, 1)->isEnabled());
        b.OB_ItemsSelect({"a.txt"});
        okStates.push_back(button(d, 1)->isEnabled());
        button(d, 1)->click();
    });
    EXPECT_EQ(browser.ShowModal(), 11);
    EXPECT_EQ(okStates, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(browser.File(), QDir(reports).filePath("a.txt"));
    EXPECT_EQ(INIValueGet(13, 0).ToString(), "/somewhere/else");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ObjectBrowserTest, ImportAddListSettingsAndHistory)
{
    ASSERT_TRUE(vqtest::WriteFile(QDir(templates).filePath("PC-DMIS.VQT"), "[Software Interface]\r\nType=0\r\n"));
    // No folder is set on the browser in this test; import mode starts in the one stored in
    // setting 13.
    INIValueSet(13, reports, 0);
    const QString defaultPlace = INIValueGet(181).ToString();
    // Cancel: the view style and placement stay as stored, the history is written all the same.
    {
        frmObjectBrowser browser(owner.get());
        browser.setFormType(3);
        DialogTestHook::Push([&](QDialog& d) {
            auto& b = static_cast<frmObjectBrowser&>(d);
            ASSERT_TRUE(listed(d, 3));
            // Views without a menu name moves on to the next style, here from the stored 3 to 4.
            // After the cancel setting 14 still reads 3.
            b.OB_TBEvent("Views");
            EXPECT_EQ(b.ViewStyle(), 4);
            b.OB_ItemsSelect({"a.txt"});
            button(d, 0)->click();
            // Visiting Sub and coming back puts folders into the history, with Reports the latest.
            // It is therefore the first entry, setting 15 at index 1, even though the dialog is
            // cancelled.
            b.OB_FolderShow(reports + "/Sub");
            b.OB_FolderShow(reports);
            ASSERT_TRUE(listed(d, 3));
            b.OB_ItemsSelect({"a.txt"});
            button(d, 0)->click();
            button(d, 2)->click();
        });
        EXPECT_EQ(browser.ShowModal(), 4);
        // a.txt was added twice in the dialog, but a cancelled browser hands back no files.
        EXPECT_TRUE(browser.FileAddList().isEmpty());
        EXPECT_EQ(INIValueGet(14, 0).ToLong(), 3);
        EXPECT_EQ(INIValueGet(181).ToString(), defaultPlace);
        EXPECT_EQ(INIValueGet(15, 1).ToString(), reports);
    }
    // OK: an added file is listed once, its template proposed, the settings stored.
    frmObjectBrowser browser(owner.get());
    browser.setFormType(3);
    QString filesToAdd;
    DialogTestHook::Push([&](QDialog& d) {
        auto& b = static_cast<frmObjectBrowser&>(d);
        ASSERT_TRUE(listed(d, 3));
        b.OB_ItemsSelect({"a.txt"});
        button(d, 0)->click();
        // a.txt is already in the list, so adding both files brings in b.txt alone and the panel
        // counts 2, not 3. The toolbar event does the same as the Add button.
        b.OB_ItemsSelect({"a.txt", "b.txt"});
        b.OB_TBEvent("AddFiles");
        filesToAdd = panel(d, "ActiveFiles");
        // Choosing the list view by name gives style 2, which OK writes to setting 14.
        b.OB_TBEvent("Views", "mnuList");
        b.OB_ItemsSelect({"Sub"}); // a folder selected is not added
        button(d, 1)->click();
    });
    EXPECT_EQ(browser.ShowModal(), 11);
    EXPECT_EQ(filesToAdd, "Files to Add: 2");
    // The files come back in the order they were added, with full paths.
    EXPECT_EQ(browser.FileAddList().join("|").toStdString(),
              (QDir(reports).filePath("a.txt") + "|" + QDir(reports).filePath("b.txt")).toStdString());
    EXPECT_EQ(browser.Template().toStdString(), "PC-DMIS");
    EXPECT_EQ(INIValueGet(14, 0).ToLong(), 2);
    EXPECT_EQ(INIValueGet(13, 0).ToString(), reports);
    EXPECT_NE(INIValueGet(181).ToString(), QString());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ObjectBrowserTest, LookOnTheDemoReports)
{
    ASSERT_TRUE(vqtest::WriteFile(QDir(templates).filePath("PC-DMIS.VQT"),
                                  vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/PC-DMIS.VQT")));
    // The second template is an exact copy under another name, so a report that fits one fits
    // both. That is what makes the software label begin with \"Multiple\".
    ASSERT_TRUE(vqtest::WriteFile(QDir(templates).filePath("Second PC-DMIS.VQT"),
                                  vqtest::ReadFile(QString(VQ_FACTORY_TEMPLATES) + "/PC-DMIS.VQT")));
    INISettingsLoad(2, true);
    ASSERT_TRUE(TMInitialize());
    const QString demo = QString(VQ_DEMO_FILES) + "/PC-Dmis";
    frmObjectBrowser browser(owner.get());
    browser.setFormType(3);
    browser.setFolder(demo);
    QString software;
    DialogTestHook::Push([&](QDialog& d) {
        auto& b = static_cast<frmObjectBrowser&>(d);
        d.resize(1000, 640);
        QTreeView* list = fileList(d);
        ASSERT_TRUE(waitFor([&] { return list->model()->rowCount(list->rootIndex()) >= 3; }));
        b.OB_ItemsSelect({"Bracket-100 part 1.txt"});
        button(d, 0)->click();
        b.OB_ItemsSelect({"Bracket-100 part 2.txt"});
        // Pending events are handled first, so that the preview of the new selection is complete
        // before its text and the picture are taken.
        QCoreApplication::processEvents();
        software = d.findChild<QLabel*>("lblInfo(0)")->text();
        shot(d, "object-browser.png");
        button(d, 2)->click();
    });
    browser.ShowModal();
    EXPECT_EQ(software.toStdString(), "Multiple; PC-DMIS");
}

TEST_F(ObjectBrowserTest, CopyCutPasteAndRenameInTheFileList)
{
    // The clipboard is shared by the whole program. Emptied here, it lets the first recorded state
    // of Paste be off.
    QGuiApplication::clipboard()->clear();
    frmObjectBrowser browser(owner.get());
    browser.setFormType(3);
    browser.setFolder(reports);
    std::vector<bool> pasteOn;
    QString renamed;
    DialogTestHook::Push([&](QDialog& d) {
        auto& b = static_cast<frmObjectBrowser&>(d);
        auto* paste = d.findChild<QAction*>("Paste");
        ASSERT_TRUE(listed(d, 3));
        b.OB_TBEvent("Refresh");
        ASSERT_TRUE(listed(d, 3)) << "the refreshed list shows its folder again";
        pasteOn.push_back(paste->isEnabled());
        b.OB_ItemsSelect({"a.txt"});
        b.OB_TBEvent("Copy");
        pasteOn.push_back(paste->isEnabled());
        b.OB_FolderShow(reports + "/Sub");
        ASSERT_TRUE(listed(d, 0));
        // What was copied can be pasted repeatedly. The first paste keeps the name a.txt; the
        // second finds it taken and becomes \"a (2).txt\", which makes the two rows.
        b.OB_TBEvent("Paste");
        b.OB_TBEvent("Paste"); // a second copy beside the first
        ASSERT_TRUE(listed(d, 2));
        b.OB_ItemsSelect({"a (2).txt"});
        b.OB_TBEvent("Cut");
        b.OB_FolderShow(reports);
        ASSERT_TRUE(listed(d, 3));
        // Reports has no \"a (2).txt\" yet, so the name is kept and the rows go from 3 to 4. Paste
        // then switches off, because a cut file has left its old place.
        b.OB_TBEvent("Paste");
        pasteOn.push_back(paste->isEnabled()); // what was cut is pasted once
        ASSERT_TRUE(listed(d, 4));

        // A name another item has, in any letter case, is refused; a new one is taken.
        QTreeView* list = fileList(d);
        auto* model = static_cast<QFileSystemModel*>(list->model());
        const QModelIndex a = model->index(QDir(reports).filePath("a.txt"));
        // b.txt exists, and B.TXT differs from it only in letter case. The rename is refused with
        // false, and the message is waited for separately.
        EXPECT_FALSE(model->setData(a, "B.TXT"));
        auto nameExists = [] {
            for (const auto& s : DialogTestHook::ShownDialogs())
                if (s.title == "Name Exists" && s.text == "New name already exists.")
                    return true;
            return false;
        };
        EXPECT_TRUE(waitFor(nameExists));
        EXPECT_TRUE(model->setData(a, "c.txt"));
        // The information panel is read right after the rename and must already show the new name.
        renamed = panel(d, "ObjectInfo");
        b.OB_PerformAction(2);
    });
    // Second in the queue, this closes the message that opens while the browser's answer is still
    // waiting for it.
    DialogTestHook::Push([](QDialog& d) { d.close(); }); // "Name Exists"
    browser.ShowModal();
    EXPECT_EQ(pasteOn, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(vqtest::ReadFile(QDir(reports).filePath("Sub/a.txt")), "AX NOMINAL +TOL -TOL MEAS DEV \r\n");
    EXPECT_FALSE(QFileInfo::exists(QDir(reports).filePath("Sub/a (2).txt"))) << "moved by the cut";
    EXPECT_TRUE(QFileInfo::exists(QDir(reports).filePath("a (2).txt")));
    EXPECT_TRUE(QFileInfo::exists(QDir(reports).filePath("b.txt")));
    EXPECT_TRUE(QFileInfo::exists(QDir(reports).filePath("c.txt")));
    EXPECT_EQ(renamed, "c.txt");
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ObjectBrowserTest, EveryToolbarButtonHasItsPictureAndItsDisabledForm)
{
    frmObjectBrowser browser(owner.get());
    browser.setFormType(3);
    browser.setFolder(reports);
    QStringList missing;
    DialogTestHook::Push([&](QDialog& d) {
        for (QAction* a : d.findChild<QToolBar*>("tlbToolBar")->actions()) {
            // Separators are actions too, but have no picture.
            if (a->isSeparator())
                continue;
            if (a->icon().pixmap(16, 16, QIcon::Normal).isNull())
                missing << a->objectName();
            // The disabled form is the program's grey picture, not the plain one.
            const QImage normal = a->icon().pixmap(16, 16, QIcon::Normal).toImage();
            const QImage grey = a->icon().pixmap(16, 16, QIcon::Disabled).toImage();
            // Three buttons are left out of the comparison of normal and grey, though not out of
            // the check for a missing picture. The added _DB tells the two failures apart in the
            // message.
            if (a->objectName() != "Delete" && a->objectName() != "EditMode" && a->objectName() != "ContentsIndex"
                && normal == grey)
                missing << a->objectName() + "_DB";
        }
        static_cast<frmObjectBrowser&>(d).OB_PerformAction(2);
    });
    browser.ShowModal();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(",").toStdString();
}

TEST_F(ObjectBrowserTest, SelectPictureShowsThumbnailsAndPreviewsThePicture)
{
    const QString pictures = QDir(folder).filePath("Pictures");
    QDir().mkpath(pictures);
    // One picture is a JPEG, so thumbnails are tried on more than one format; blue.jpg is the one
    // examined below.
    for (const auto& [name, colour] : {std::pair{"red.bmp", Qt::red}, {"blue.jpg", Qt::blue}, {"green.bmp", Qt::darkGreen}}) {
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(QDir(pictures).filePath(name)));
    }
    frmObjectBrowser browser(owner.get());
    browser.setFormType(5);
    browser.setFile(QDir(pictures).filePath("red.bmp"));
    // The start values are the opposite of what is expected, so an answer that stops early cannot
    // pass the checks by accident.
    long style = -1;
    bool previewShown = false, rowsShown = true;
    QSize thumbSize;
    QColor thumbColour;
    DialogTestHook::Push([&](QDialog& d) {
        auto& b = static_cast<frmObjectBrowser&>(d);
        d.resize(900, 560);
        ASSERT_TRUE(listed(d, 3));
        ASSERT_TRUE(waitFor([&] { return button(d, 1)->isEnabled(); })); // the given picture is chosen
        QCoreApplication::processEvents();
        style = b.ViewStyle();
        auto* model = static_cast<QFileSystemModel*>(fileList(d)->model());
        const QPixmap thumb = qvariant_cast<QPixmap>(
            model->data(model->index(QDir(pictures).filePath("blue.jpg")), Qt::DecorationRole));
        ASSERT_FALSE(thumb.isNull()) << "a thumbnail of the picture, not a file icon";
        thumbSize = thumb.size();
        // The centre pixel is taken, well away from the edges, where scaling could blend colours.
        thumbColour = thumb.toImage().pixelColor(thumb.width() / 2, thumb.height() / 2);
        previewShown = d.findChild<QLabel*>("picPreview")->isVisible();
        rowsShown = d.findChild<QLabel*>("lblInfo(0)")->isVisible();
        shot(d, "object-browser-pictures.png");
        button(d, 1)->click();
    });
    EXPECT_EQ(browser.ShowModal(), 11);
    EXPECT_EQ(style, 4) << "pictures open in thumbnails";
    // 120 by 80 has to fit into a square of 96: the longer side gives the factor 96 / 120 = 0.8,
    // and 80 * 0.8 = 64.
    EXPECT_EQ(thumbSize, QSize(96, 64)) << "scaled into the thumbnail square, its shape kept";
    // JPEG does not keep colours exactly, so the blue is checked by limits and not for equality.
    EXPECT_GT(thumbColour.blue(), 200);
    EXPECT_LT(thumbColour.red(), 60);
    EXPECT_TRUE(previewShown);
    // In picture mode the preview takes the place of the text rows, so the two are not shown
    // together.
    EXPECT_FALSE(rowsShown);
    EXPECT_EQ(browser.File(), QDir(pictures).filePath("red.bmp"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(ObjectBrowserTest, PreviewRowsWithoutRoomBesideTheButtonsStayHidden)
{
    frmObjectBrowser browser(owner.get());
    browser.setFormType(3);
    browser.setFolder(reports);
    std::vector<QStringList> shown;
    DialogTestHook::Push([&](QDialog& d) {
        auto& b = static_cast<frmObjectBrowser&>(d);
        ASSERT_TRUE(listed(d, 3));
        // The same dialog is made narrow first and then wide, so the second round also shows that
        // hidden rows come back.
        for (int width : {640, 1400}) {
            d.resize(width, 560);
            QCoreApplication::processEvents();
            b.OB_ItemsSelect({"b.txt"});
            b.OB_ItemsSelect({"a.txt"}); // a new selection fills the preview again
            QCoreApplication::processEvents();
            QStringList rows;
            // The nine labels form three columns of three: 0 to 2, 3 to 5 and 6 to 8. Whole
            // columns are shown or hidden.
            for (int i = 0; i < 9; ++i)
                if (d.findChild<QLabel*>(QString("lblInfo(%1)").arg(i))->isVisible())
                    rows << QString::number(i);
            shown.push_back(rows);
        }
        button(d, 2)->click();
    });
    browser.ShowModal();
    // 640 pixels are 9600 twips: the Add button starts at 5460, so only the first column's
    // values (2050 + 2250 = 4300) have room; at 1400 pixels all three columns do.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (QStringList{"0", "1", "2"}));
    EXPECT_EQ(shown[1], (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
}
