// The Updater window offscreen: locating the program folder, the questions before a run, the
// coloured progress lines and the exit guard.
#include "UpdateKitSupport.h"
#include "InstanceLock.h"
#include "clsUpdater.h"
#include "frmUpdater.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives the Updater window without a user: the Ask, Inform and Browse callbacks stand in for
// dialogs and note what they were called with. Tests click the buttons, then read the progress
// lines, button states and recorded texts, and compare the program folder where it must stay
// unchanged. The window works on the updater the test passes in, so the test can question that
// same object afterwards. Each test declares the updater before its window, which makes it outlive
// the window.
class UpdaterWindowTest : public updatekit::KitTest {
protected:
    // A window on `updater`, its questions answered by `answer` and its messages noted.
    std::unique_ptr<frmUpdater> window(clsUpdater& updater, const QString& argument, bool answer = true)
    {
        // The callbacks must be in place before show(), because showing the window already locates
        // the program folder and may ask the user to browse.
        auto w = std::make_unique<frmUpdater>(updater, argument);
        w->Ask = [this, answer](const QString& text) {
            questions << text;
            return answer;
        };
        w->Inform = [this](const QString& title, const QString& text) { messages << title + "|" + text; };
        w->Browse = [this] {
            ++browsed;
            // An empty path stands for a user who cancels the folder choice.
            return QString();
        };
        w->show();
        return w;
    }
    static QStringList texts(const frmUpdater& w)
    {
        QStringList out;
        for (const auto& l : w.ProgressLines())
            out << l.Text;
        return out;
    }
    // The pictures are for people to look at; whether saving worked is not checked.
    static void shoot(frmUpdater& w, const char* name)
    {
        QDir().mkpath(VQ_SHOT_DIR);
        w.grab().save(QDir(VQ_SHOT_DIR).filePath(name), "PNG");
    }
    QStringList questions, messages;
    int browsed = 0;
};

TEST_F(UpdaterWindowTest, ShowsThePackageAndInstalledVersionsAndRunsTheUpdate)
{
    clsUpdater updater(kit);
    // This window is never shown, so it still has its plain title and disabled buttons although it
    // was given a valid folder.
    frmUpdater w(updater, program);
    EXPECT_EQ(w.windowTitle(), "Updater");
    EXPECT_FALSE(w.BrowseButton()->isEnabled());
    EXPECT_FALSE(w.SelectButton()->isEnabled());
    EXPECT_TRUE(w.CheckRunningBox()->isChecked());

    auto shown = window(updater, program);
    const QString version = UPVersionText(updater.PackageVersion());
    EXPECT_EQ(shown->windowTitle(), "Velquor Updater (Program Update: " + version + ")");
    EXPECT_EQ(shown->LocationBox()->text(), program);
    EXPECT_EQ(texts(*shown), QStringList({"Current program version number: 4.9.03", "Press Start to begin."}));
    ASSERT_TRUE(shown->ActionButton()->isEnabled());

    shown->ActionButton()->click();
    EXPECT_TRUE(questions.isEmpty()) << "an older program is updated without asking";
    const auto& last = shown->ProgressLines().last();
    EXPECT_EQ(last.Text, "Update performed successfully.");
    EXPECT_EQ(last.Colour, 49152);
    EXPECT_EQ(shown->ActionButton()->text(), "Done");
    EXPECT_EQ(updater.InstalledCompared(), 0);
    shoot(*shown, "updater-success.png");

    // The same button that started the run now reads Done, and a second click closes the window
    // instead of updating again.
    shown->ActionButton()->click();
    EXPECT_FALSE(shown->isVisible()) << "Done closes Install";
}

TEST_F(UpdaterWindowTest, AFailedRunEndsInRedAndTheButtonsComeBack)
{
    ASSERT_TRUE(updatekit::AddToPackage(kit, "../x", "escape"));
    clsUpdater updater(kit);
    auto w = window(updater, program);
    w->ActionButton()->click();
    const auto& lines = w->ProgressLines();
    ASSERT_GE(lines.size(), 2);
    // The line before the last gives the reason for the refusal; the last one is the general
    // result.
    EXPECT_EQ(lines[lines.size() - 2].Text, "Update refused, unsafe path in manifest: ../x");
    EXPECT_EQ(lines.last().Text, "Errors occurred during update.");
    EXPECT_EQ(lines.last().Colour, 255);
    EXPECT_EQ(w->ActionButton()->text(), "Start");
    EXPECT_TRUE(w->ActionButton()->isEnabled());
    EXPECT_TRUE(w->BrowseButton()->isEnabled());
    shoot(*w, "updater-failure.png");
}

TEST_F(UpdaterWindowTest, WithoutAProgramFolderTheUserIsAskedToBrowse)
{
    clsUpdater updater(kit);
    auto w = window(updater, QDir(vqtest::SandboxFolder()).filePath("nowhere"));
    EXPECT_EQ(texts(*w), QStringList({"Press Browse to select install folder..."}));
    // Pending events are run first, so a browser opening queued by the window has happened before
    // the count is read.
    QApplication::processEvents();
    EXPECT_EQ(browsed, 1) << "the folder browser opens by itself";
    EXPECT_TRUE(w->BrowseButton()->isEnabled());
    EXPECT_FALSE(w->ActionButton()->isEnabled());

    // A folder without the program is not taken; typing the right one and Select is.
    w->LocationBox()->setText(QDir(vqtest::SandboxFolder()).filePath("kit"));
    // The kit folder exists and has a package in it, but the program file lies one level deeper,
    // so the folder is refused.
    EXPECT_FALSE(w->UP_FolderSet(w->LocationBox()->text()));
    EXPECT_TRUE(texts(*w).last().startsWith("Program not found in folder: "));
    w->LocationBox()->setText(program);
    // A click on a disabled button does nothing, so the test enables Select itself. When the
    // window would enable it is not covered here.
    w->SelectButton()->setEnabled(true);
    w->SelectButton()->click();
    EXPECT_EQ(updater.ProgramFolder(), program);
    EXPECT_TRUE(w->ActionButton()->isEnabled());

    // An updater made on the program folder finds no package beside it, so Start stays disabled
    // although the program is there.
    clsUpdater noPackage(program);
    auto empty = window(noPackage, program);
    EXPECT_EQ(texts(*empty), QStringList({"Install files not found."}));
    EXPECT_FALSE(empty->ActionButton()->isEnabled());
}

TEST_F(UpdaterWindowTest, SameOrNewerInstalledVersionsAskFirstAndNoChangesNothing)
{
    struct Case {
        const char* installed;
        QString question;
    };
    clsUpdater probe(kit);
    const QString pkg = UPVersionText(probe.PackageVersion());
    const UpdateVersion p = probe.PackageVersion();
    // The mark in a program file has no padding while the window shows two digits: a revision 7 is
    // written as 7 here and appears as 07 in the texts.
    const QByteArray same = QByteArray::number(p.Major) + "." + QByteArray::number(p.Minor) + "." + QByteArray::number(p.Revision);
    // A higher major number is newer whatever the package's minor and revision are.
    const QByteArray newer = QByteArray::number(p.Major + 1) + ".0.1";
    const Case cases[] = {
        {same.constData(), "Curently installed version is already up to date.\n\nDo you wish to proceed?"},
        {newer.constData(), "Currently installed program version is newer than update!\n\nVersion " + pkg +
                                " would replace the installed version " + QString::number(p.Major + 1) +
                                ".0.01.\n\nDo you wish to proceed?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed);
        ASSERT_TRUE(QDir(program).removeRecursively());
        // OldProgram puts the version only into the program file; its Data/Velquor.ini says 4.9.3
        // in each round. The questions therefore depend on the mark in the file.
        updatekit::OldProgram(program, c.installed);
        const auto before = updatekit::Snapshot(program);
        questions.clear();
        clsUpdater updater(kit);
        // The question is answered with no, after which the folder must be unchanged and Start
        // still usable.
        auto w = window(updater, program, false);
        w->ActionButton()->click();
        EXPECT_EQ(questions, QStringList({c.question}));
        EXPECT_EQ(updatekit::Snapshot(program), before);
        EXPECT_TRUE(w->ActionButton()->isEnabled());
    }
    // The loop left the newer program in place, so this window must give the warning as soon as it
    // is shown, before Start is pressed.
    EXPECT_TRUE(texts(*window(probe, program)).contains("Currently installed program version is newer than update!"));
}

TEST_F(UpdaterWindowTest, ARunningProgramStopsTheRunUnlessTheCheckIsOff)
{
    // The test holds the lock itself, which makes the updater see a running program without
    // starting one.
    vq::InstanceLock running;
    ASSERT_TRUE(running.Hold());
    clsUpdater updater(kit);
    auto w = window(updater, program);
    const auto before = updatekit::Snapshot(program);
    w->ActionButton()->click();
    EXPECT_EQ(messages, QStringList({"Close Program|Please close Velquor and Corvandel before continuing"}));
    EXPECT_EQ(updatekit::Snapshot(program), before);

    // The lock is still held, so the switched-off check alone lets this second click go through.
    w->CheckRunningBox()->setChecked(false);
    w->ActionButton()->click();
    EXPECT_EQ(w->ProgressLines().last().Text, "Update performed successfully.");
}

// Tries to close the window while the run is putting files in place.
class ClosingUpdater : public clsUpdater {
public:
    using clsUpdater::clsUpdater;
    QWidget* Window = nullptr;
    bool VisibleAfterClose = false;

protected:
    bool renameFile(const QString& from, const QString& to) override
    {
        // The window is set only after it has been made, hence the null check. Once a close has
        // been refused the flag stops further tries, so later renames add no more messages.
        if (Window && !VisibleAfterClose) {
            Window->close();
            VisibleAfterClose = Window->isVisible();
        }
        return clsUpdater::renameFile(from, to);
    }
};

TEST_F(UpdaterWindowTest, ExitIsRefusedWhileTheUpdateRuns)
{
    ClosingUpdater updater(kit);
    auto w = window(updater, program);
    updater.Window = w.get();
    // The click returns only when the run is over, so the results can be read straight after it.
    w->ActionButton()->click();
    EXPECT_TRUE(updater.VisibleAfterClose);
    // A single message shows that the guard spoke up at the one attempt to close, and the run
    // still went on to its successful end.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Updater|Program update is in progress.\nExiting may stop the program from running."))
        << messages[0].toStdString();
    EXPECT_EQ(w->ProgressLines().last().Text, "Update performed successfully.");
    w->ExitButton()->click();
    EXPECT_FALSE(w->isVisible()) << "after the run Exit closes";
}

} // namespace
