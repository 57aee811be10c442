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
    // The order of the members matters: the table of expected values fills them by position, with
    // okOnly as the fifth and retry left at false.
    QString title, msg, info, icon;
    bool okOnly = false;  // only the OK button
    bool retry = false;   // Retry and Cancel
};

// Drives the dialog without a user. The modal hook receives the dialog, reads its labels and
// clicks a button, while the drive probe replaces the look at the real volumes.
class ErrorDialogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Both hooks are static and outlive a test, and the lambdas capture local variables by
        // reference. Left installed, they would refer to variables that no longer exist.
        frmErrorControl::SetModalHook({});
        frmErrorControl::SetDriveProbe({});
    }

    // Drive errors see every path on one volume of that kind.
    void probe(kestrin::DriveKind kind, const QString& root, bool ready)
    {
        // Captures by copy, because the probe is called after this method has returned. The path
        // is ignored, so the answer is the same whatever file the error names.
        frmErrorControl::SetDriveProbe([=](const QString&) {
            kestrin::DriveInfo info;
            info.exists = true;
            info.rootPath = root;
            info.kind = kind;
            info.ready = ready;
            return info;
        });
    }

    // Shows the dialog through ErrorMsg, records it and presses `button` (-1: none).
    std::optional<Shown> show(long number, const QString& description, const QString& additionalInfo,
                              const QString& title = {}, bool resolve = false, int button = 1, bool* result = nullptr)
    {
        // Stays empty when the hook is never called, which is how a test sees that ErrorMsg showed
        // no dialog.
        std::optional<Shown> shown;
        frmErrorControl::SetModalHook([&](frmErrorControl& dialog) {
            Shown s;
            s.title = dialog.windowTitle();
            s.msg = dialog.lblMsg()->text();
            s.info = dialog.lblAdditionalInfo()->text();
            s.icon = dialog.IconKey();
            const QPushButton* first = dialog.cmdAction(0);
            const QPushButton* second = dialog.cmdAction(1);
            // isHidden() tells whether the button itself was hidden, even if its window is not on
            // the screen; isVisible() would also depend on the window.
            s.okOnly = first->isHidden() && !second->isHidden() && second->text() == "OK";
            s.retry = !first->isHidden() && first->text() == "Retry" && second->text() == "Cancel";
            shown = s;
            // Clicked last, since the click may change the dialog or end it, and the record must
            // show what it looked like before.
            if (button >= 0)
                dialog.cmdAction(button)->click();
        });
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        // Shows the error but does not log it, so the dialog tests leave no lines in the log. The
        // label "basX: Y" has no part in the expected texts.
        const bool ok = control.ErrorMsg(number, description, "basX: Y", true, true, {}, title, additionalInfo, resolve);
        if (result)
            *result = ok;
        return shown;
    }
};

TEST_F(ErrorDialogTest, TextsTitlesAndIconsByNumber)
{
    // With a path the message ends in a colon and the path stands below it; without one, error 53
    // ends in a full stop. Error 70 fills the empty place with a hint instead, and 360 with its
    // own description. A given title such as "Export" replaces the default one.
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
        // Its expected record is empty and is not compared; the round ends once it is clear that
        // no dialog came.
        if (c.number == 0) {
            EXPECT_FALSE(shown.has_value());
            continue;
        }
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->title, c.expected.title);
        EXPECT_EQ(shown->msg, c.expected.msg);
        EXPECT_EQ(shown->info, c.expected.info);
        EXPECT_EQ(shown->icon, c.expected.icon);
        // Not taken from the table, because each row that shows a dialog expects the OK button
        // alone.
        EXPECT_TRUE(shown->okOnly);
    }
}

// A path that names no volume (here a Windows drive path) is a missing drive: no Retry even
// when the caller asked to resolve, and the path stays below the message.
TEST_F(ErrorDialogTest, MissingDriveOffersOnlyOK)
{
    for (const long number : {61L, 68L, 71L}) {
        SCOPED_TRACE(number);
        // Starts as true so that the final check proves that ErrorMsg returned false, and not
        // merely that the variable was left alone.
        bool result = true;
        // Presses button 1, which is the OK button here. As the caller asked to resolve the error,
        // acknowledging it counts as not resolved.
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

// A "not ready" error asks for a disk only where a medium can be taken out; on a fixed or a
// network volume the folder is what is missing, and Retry could not mend that.
TEST_F(ErrorDialogTest, DriveErrorsByKindOfVolume)
{
    const QString folder = vqtest::SandboxFolder();
    bool result = true;
    // Uses the real sandbox volume, without a probe. The file's folder does not exist, so error 71
    // turns into the text, title and icon of a path error.
    auto shown = show(71, "Disk not ready", folder + "/missing/r1.txt", {}, true, 1, &result);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->msg, "Selected path no longer exists or can not be accessed:") << "the sandbox is on a fixed volume";
    EXPECT_EQ(shown->info, folder + "/missing/r1.txt");
    EXPECT_EQ(shown->title, "Path Error");
    EXPECT_EQ(shown->icon, "yield");
    EXPECT_TRUE(shown->okOnly);
    EXPECT_FALSE(result);

    const struct {
        kestrin::DriveKind kind;
        bool asksForDisk;
        QString icon;
    } kinds[] = {
        {kestrin::dkRemovable, true, "removable"},
        {kestrin::dkCDRom, true, "cdrom"},
        {kestrin::dkFixed, false, "yield"},
        {kestrin::dkRemote, false, "yield"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        // The volume is reported as ready in each round, so only its kind can make the difference
        // between the two dialogs.
        probe(k.kind, "/media/stick", true);
        shown = show(68, "Device unavailable", "/media/stick/r1.txt", {}, true, 1);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->icon, k.icon);
        EXPECT_EQ(shown->retry, k.asksForDisk);
        if (k.asksForDisk) {
            // The message names the root of the volume as the probe gave it, not the path of the
            // file. The info line is empty, as nothing needs to stand below.
            EXPECT_EQ(shown->msg, "Please insert a disk into drive /media/stick.");
            EXPECT_EQ(shown->info, "");
            EXPECT_EQ(shown->title, "Insert Disk");
        } else {
            EXPECT_EQ(shown->title, "Path Error");
            EXPECT_EQ(shown->info, "/media/stick/r1.txt");
        }
    }

    // Takes the probe away, so the next error is judged by the real volume of the sandbox again.
    frmErrorControl::SetDriveProbe({});
    // On a volume that exists, 61 means a full disk, while the same number with a path on no
    // volume gave "Selected drive does not exist:" in the test above. Whether the volume exists
    // therefore comes before the number.
    shown = show(61, "Disk full", folder, "Save", false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->msg, "Disk is full:");
    EXPECT_EQ(shown->info, "Insert a new disk to continue.");
    EXPECT_EQ(shown->title, "Save");
    EXPECT_TRUE(shown->okOnly);
}

TEST_F(ErrorDialogTest, ResolveResultFollowsTheAnswer)
{
    bool result = false;
    // Retry once the stick is back resolves the "insert a disk" error
    probe(kestrin::dkRemovable, "/media/stick", true);
    // Button 0 is Retry. The probe reports the volume as ready, so the answer is accepted and
    // ErrorMsg returns true.
    ASSERT_TRUE(show(68, "Device unavailable", "/media/stick/r1.txt", {}, true, 0, &result).has_value());
    EXPECT_TRUE(result);
    // Cancel leaves it unresolved
    result = true;
    ASSERT_TRUE(show(68, "Device unavailable", "/media/stick/r1.txt", {}, true, 1, &result).has_value());
    EXPECT_FALSE(result);
    // Retry while the stick is still out keeps the dialog open: the test presses Cancel after it
    probe(kestrin::dkRemovable, "/media/stick", false);
    result = true;
    // Needs a hook of its own, because show() presses one button only, and here Cancel has to
    // follow the Retry that fails.
    frmErrorControl::SetModalHook([](frmErrorControl& dialog) {
        dialog.cmdAction(0)->click();
        // A Retry that finds the volume still not ready must not count as success; the Cancel
        // after it then ends the dialog with false.
        EXPECT_FALSE(dialog.Success());
        dialog.cmdAction(1)->click();
    });
    clsErrorControl control;
    control.setPassword(VQ_KESTRIN_LOCK);
    EXPECT_FALSE(control.ErrorMsg(71, "Disk not ready", "basX: Y", true, true, {}, {}, "/media/stick/r1.txt", true));
    // without resolve the answer does not matter
    ASSERT_TRUE(show(53, "File not found", "", {}, false, 1, &result).has_value());
    // The same button 1 gives false in a call that asks to resolve; without that request it gives
    // true.
    EXPECT_TRUE(result);
}

// Texts longer than their labels lose their middle, keep both ends and show whole in the tool
// tip; in the narrower Retry dialog the message still ends inside the window.
TEST_F(ErrorDialogTest, LongTextsFitTheirLabels)
{
    const QString path = "/srv/inspection/reports/2026/december/line 4/cmm-2/" + QString(60, 'x') + "/part-17.txt";
    probe(kestrin::dkRemovable, "/media/" + QString(40, 's'), true);
    // The first round overfills the lower label with a long path. The second overfills the
    // message, as its text takes the 40-letter root from the probe while the path passed in stays
    // short.
    for (const auto& [number, info] : {std::pair{76L, path}, std::pair{71L, QString("/media/stick/r.txt")}}) {
        SCOPED_TRACE(number);
        const long shownNumber = number; // clang 14 cannot capture a structured binding in a lambda
        frmErrorControl::SetModalHook([&](frmErrorControl& dialog) {
            for (const QLabel* label : {dialog.lblMsg(), dialog.lblAdditionalInfo()}) {
                const QStringList lines = label->text().split('\n');
                // The text carries its own line breaks, so its height is the number of lines times
                // the line spacing. One pixel over is tolerated.
                EXPECT_LE(lines.size() * label->fontMetrics().lineSpacing(), label->height() + 1) << label->text().toStdString();
                for (const QString& line : lines)
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
                EXPECT_LE(label->geometry().right(), dialog.width());
            }
            if (shownNumber == 76) {
                // The breaks are taken out first, since one of them could fall inside the
                // beginning or the end that is looked for.
                const QString shown = dialog.lblAdditionalInfo()->text().remove('\n');
                EXPECT_TRUE(shown.startsWith("/srv/inspection/"));
                EXPECT_TRUE(shown.endsWith("/part-17.txt"));
                // The character 2026 is the ellipsis that stands for the part cut from the middle.
                EXPECT_TRUE(shown.contains(QChar(0x2026)));
                EXPECT_EQ(dialog.lblAdditionalInfo()->toolTip(), path);
                vqtest::GrabSave(&dialog, "frmErrorControl-long-path");
            } else {
                EXPECT_TRUE(dialog.RetryMode());
                EXPECT_EQ(dialog.lblMsg()->toolTip(), "Please insert a disk into drive /media/" + QString(40, 's') + ".");
                vqtest::GrabSave(&dialog, "frmErrorControl-retry");
            }
            // Button 1 ends both dialogs: it is OK in the first round and Cancel in the Retry
            // dialog.
            dialog.cmdAction(1)->click();
        });
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        // Only the round with error 71 asks to resolve, which is what brings up the narrower
        // dialog with Retry.
        control.ErrorMsg(number, "Path not found", "basX: Y", true, true, {}, {}, info, number == 71);
    }
}

// Every icon of the dialog is a drawn picture, centred in its place.
TEST_F(ErrorDialogTest, EveryIconIsDrawn)
{
    // The table test gives 53, 70, 76 and 9 the icons document, lock, yield and stop. Number 0 is
    // added with a message of its own.
    for (const long number : {0L, 53L, 70L, 76L, 9L}) {
        SCOPED_TRACE(number);
        frmErrorControl::SetModalHook([&](frmErrorControl& dialog) {
            const QLabel* icon = dialog.findChild<QLabel*>("imgIcon");
            ASSERT_NE(icon, nullptr);
            ASSERT_FALSE(icon->pixmap().isNull()) << dialog.IconKey().toStdString();
            // A pixmap of exactly the label's size is neither cropped nor left with a gap by the
            // label.
            EXPECT_EQ(icon->pixmap().size(), icon->size());
            if (number == 53)
                vqtest::GrabSave(&dialog, "frmErrorControl-53");
            dialog.cmdAction(1)->click();
        });
        clsErrorControl control;
        control.setPassword(VQ_KESTRIN_LOCK);
        // Number 0 needs the text "Note": without a message no dialog would open, and the checks
        // in the hook would never run.
        control.ErrorMsg(number, "Some error", "basX: Y", true, true, number == 0 ? "Note" : "", {}, "/data/r1.txt");
    }
}

TEST_F(ErrorDialogTest, ShownErrorIsStillLogged)
{
    const QString log = QDir(vq::PublicDocumentsFolder()).filePath("ErrorLog.txt");
    // A line left by an earlier test could satisfy the check at the end, so the log is removed
    // first.
    QFile::remove(log);
    frmErrorControl::SetModalHook([](frmErrorControl& dialog) { dialog.cmdAction(1)->click(); });
    clsErrorControl control;
    control.setPassword(VQ_KESTRIN_LOCK);
    // Asks for both the dialog and the log, where show() turns logging off. The log gets the
    // description as passed in, not the dialog's wording "Selected file not found:".
    ASSERT_TRUE(control.ErrorMsg(53, "File not found", "Utilix: FilExists", true, false, {}, {}, "/r1.txt"));
    EXPECT_TRUE(vqtest::ReadFile(log).endsWith("  Utilix: FilExists: File not found (53)\r\n"));
}

} // namespace
