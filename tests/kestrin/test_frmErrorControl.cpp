// The error dialog: texts, titles, icons and buttons by error number, and the Retry answer.
#include "clsErrorControl.h"
#include "frmErrorControl.h"

#include "SpecialFolders.h"
#include "TestSupport.h"
#include "vqBuildConfig.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStorageInfo>

#include <optional>

namespace {

// What the dialog showed.
struct Shown {
    QString title, msg, info, icon;
    bool okOnly = false;  // only the OK button
    bool retry = false;   // Retry and Cancel
};

class ErrorDialogTest : public ::testing::Test {
protected:
    void TearDown() override { frmErrorControl::SetModalHook({}); }

    // Shows the dialog through ErrorMsg, records it and presses `button` (-1: none).
    std::optional<Shown> show(long number, const QString& description, const QString& additionalInfo,
                              const QString& title = {}, bool resolve = false, int button = 1, bool* result = nullptr)
    {
        std::optional<Shown> shown;
        frmErrorControl::SetModalHook([&](frmErrorControl& dialog) {
            Shown s;
            s.title = dialog.windowTitle();
            s.msg = dialog.lblMsg()->text();
            s.info = dialog.lblAdditionalInfo()->text();
            s.icon = dialog.IconKey();
            const QPushButton* first = dialog.cmdAction(0);
            const QPushButton* second = dialog.cmdAction(1);
            s.okOnly = first->isHidden() && !second->isHidden() && second->text() == "OK";
            s.retry = !first->isHidden() && first->text() == "Retry" && second->text() == "Cancel";
            shown = s;
            if (button >= 0)
                dialog.cmdAction(button)->click();
        });
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        const bool ok = control.ErrorMsg(number, description, "basX: Y", true, true, {}, title, additionalInfo, resolve);
        if (result)
            *result = ok;
        return shown;
    }
};

TEST_F(ErrorDialogTest, TextsTitlesAndIconsByNumber)
{
    const struct {
        long number;
        QString description, info, title;
        Shown expected;
    } cases[] = {
        {53, "File not found", "/data/in/r1.txt", "",
         {"File Error", "Selected file not found:", "/data/in/r1.txt", "document", true}},
        {53, "File not found", "", "", {"File Error", "Selected file not found.", "", "document", true}},
        {58, "File already exists", "", "Export", {"Export", "Selected file already exists.", "", "document", true}},
        {70, "Permission denied", "", "",
         {"Permission Denied", "Permission to use the selected file or object was denied:",
          "Please check your security settings and privileges.", "lock", true}},
        {70, "Permission denied", "/data/locked.vqd", "",
         {"Permission Denied", "Permission to use the selected file or object was denied:", "/data/locked.vqd",
          "lock", true}},
        {76, "Path not found", "/gone", "",
         {"Path Error", "Selected path no longer exists or can not be accessed:", "/gone", "yield", true}},
        {360, "Object already loaded", "", "",
         {"Velquor Error", "The following error occurred:", "Object already loaded.", "yield", true}},
        {9, "Subscript out of range", "", "",
         {"Velquor Error", "An internal program error occurred:", "Please contact Kavenmoor if this occurs again.",
          "stop", true}},
        {0, "", "", "", {}},  // number 0 without a message shows nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const std::optional<Shown> shown = show(c.number, c.description, c.info, c.title);
        if (c.number == 0) {
            EXPECT_FALSE(shown.has_value());
            continue;
        }
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, c.expected.title);
        EXPECT_EQ(shown->msg, c.expected.msg);
        EXPECT_EQ(shown->info, c.expected.info);
        EXPECT_EQ(shown->icon, c.expected.icon);
        EXPECT_TRUE(shown->okOnly);
    }
}

// A path that names no volume (here a Windows drive path) is a missing drive: no Retry even
// when the caller asked to resolve, and the path stays below the message.
TEST_F(ErrorDialogTest, MissingDriveOffersOnlyOK)
{
    for (const long number : {61L, 68L, 71L}) {
        SCOPED_TRACE(number);
        bool result = true;
        const auto shown = show(number, "Disk not ready", "Q:\\Reports\\r1.txt", {}, true, 1, &result);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->msg, "Selected drive does not exist:");
        EXPECT_EQ(shown->info, "Q:\\Reports\\r1.txt");
        EXPECT_EQ(shown->title, "Disk Action");
        EXPECT_EQ(shown->icon, "yield");
        EXPECT_TRUE(shown->okOnly);
        EXPECT_FALSE(result);
    }
}

TEST_F(ErrorDialogTest, DriveErrorsOnAnExistingVolume)
{
    const QString folder = vqtest::SandboxFolder();
    const QString root = QStorageInfo(folder).rootPath();

    auto shown = show(71, "Disk not ready", folder + "/missing/r1.txt", {}, true, 1);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->msg, "Please insert a disk into drive " + root + ".");
    EXPECT_EQ(shown->info, "");
    EXPECT_EQ(shown->title, "Insert Disk");
    EXPECT_TRUE(shown->retry);

    shown = show(61, "Disk full", folder, "Save", false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->msg, "Disk is full:");
    EXPECT_EQ(shown->info, "Insert a new disk to continue.");
    EXPECT_EQ(shown->title, "Save");
    EXPECT_TRUE(shown->okOnly);
}

TEST_F(ErrorDialogTest, ResolveResultFollowsTheAnswer)
{
    const QString folder = vqtest::SandboxFolder();
    bool result = false;
    // Retry on a ready volume resolves the "insert a disk" error
    ASSERT_TRUE(show(68, "Device unavailable", folder, {}, true, 0, &result).has_value());
    EXPECT_TRUE(result);
    // Cancel leaves it unresolved
    result = true;
    ASSERT_TRUE(show(68, "Device unavailable", folder, {}, true, 1, &result).has_value());
    EXPECT_FALSE(result);
    // without resolve the answer does not matter
    ASSERT_TRUE(show(53, "File not found", "", {}, false, 1, &result).has_value());
    EXPECT_TRUE(result);
}

TEST_F(ErrorDialogTest, ShownErrorIsStillLogged)
{
    const QString log = QDir(vq::PublicDocumentsFolder()).filePath("ErrorLog.txt");
    QFile::remove(log);
    frmErrorControl::SetModalHook([](frmErrorControl& dialog) { dialog.cmdAction(1)->click(); });
    clsErrorControl control;
    control.setPassword(VQ_KESTRIN_LOCK);
    ASSERT_TRUE(control.ErrorMsg(53, "File not found", "Utilix: FilExists", true, false, {}, {}, "/r1.txt"));
    EXPECT_TRUE(vqtest::ReadFile(log).endsWith("  Utilix: FilExists: File not found (53)\r\n"));
}

} // namespace
