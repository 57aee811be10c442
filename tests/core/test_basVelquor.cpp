// basVelquor: the command line, the folders, the factory files, the named settings, the
// start-up road with its first run and the shutdown road.
#include "CoreTestSupport.h"

#include "basErrorChecking.h"
#include "basSettings.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

class VelquorTest : public CoreTest {
protected:
    // An installed program folder: Data with its kind folders, factory copies under Default.
    void makeProgramFolder()
    {
        prog = path("prog");
        for (const char* sub : {"Data/Drw", "Data/Form Designs/Images", "Data/Projects", "Data/Templates",
                                "Data/Default/Form Designs/Images", "Data/Default/Projects", "Data/Default/Templates",
                                "Demo Files/PC-Dmis"})
            QDir().mkpath(QDir(prog).filePath(sub));
        // readme.txt and notes.txt belong to no kind. They are there so a test can see that the
        // factory copy leaves them out.
        for (const char* file : {"Data/Default/Form Designs/AIAG CFG-1003 4thEd - Portrait.VQF",
                                 "Data/Default/Form Designs/Header.VQH", "Data/Default/Form Designs/Images/logo.bmp",
                                 "Data/Default/Projects/Default Project.VQP", "Data/Default/Projects/readme.txt",
                                 "Data/Default/Templates/PC-DMIS.VQT", "Data/Default/Templates/German.RTF",
                                 "Data/Default/Templates/notes.txt"})
            ASSERT_TRUE(vqtest::WriteFile(QDir(prog).filePath(file), "[Main]\r\n"));
        VQPRProgramFolderSet(prog);
    }
    QString inProg(const QString& relative) const { return QDir(prog).filePath(relative); }

    // The services of the subsystems above the core, recording the order of their calls.
    void fakeServices()
    {
        VQPRServices& s = gVQPRServices();
        s.ControlsCreate = [this] { calls << "ControlsCreate"; };
        // QString::arg writes the bool as 0 or 1, so "DIMXClear 0" in an expected list means the
        // call came with ask set to false.
        s.DIMXClear = [this](bool ask) { calls << QString("DIMXClear %1").arg(ask); return true; };
        s.DISXClear = [this](bool ask) { calls << QString("DISXClear %1").arg(ask); return true; };
        s.TemplateSelectionShow = [this] {
            calls << "TemplateSelection";
            // Records whether the main INI exists at the moment the selection opens, which could
            // not be told once start-up is over.
            iniSeenAtSelection = QFileInfo::exists(INISettingsPath(3));
            INIValueSet(1, "PC-DMIS", 2);
            gProgramState().SettingsName[2] = "PC-DMIS";
            INIValueSet(164, 1.0);
        };
        s.TMInitialize = [this] { calls << "TMInitialize"; return true; };
        // This service leaves no entry in calls, so it does not appear in the expected order.
        s.TemplateSoftwareType = [] { return 0L; };
        s.MCDataFieldsDCInitialize = [this] { calls << "DCDataFields"; return true; };
        s.GridInfoCreate = [this] { calls << "GridInfo"; };
        s.MainWindowShow = [this] { calls << "MainWindow"; return true; };
        // The pointer is looked at during the call. The recorded 0 or 1 thus shows whether Utilix
        // was already gone when the controls were released.
        s.ControlsRelease = [this] { calls << QString("ControlsRelease utilix=%1").arg(gUtilix != nullptr); };
        s.DataMatrixRelease = [this] { calls << "DataMatrixRelease"; };
        s.SpecMatrixRelease = [this] { calls << QString("SpecMatrixRelease pictavo=%1").arg(gPictavo != nullptr); };
        s.OtherWindowsUnload = [this](bool debug) { calls << QString("OtherWindows %1").arg(debug); };
    }

    QString prog;
    QStringList calls;
    // Starts as true so that a selection which never opened cannot satisfy the check for false.
    bool iniSeenAtSelection = true;
};

TEST_F(VelquorTest, CommandLineOptions)
{
    struct Case {
        const char* line;
        bool debug, templates, reinstall;
        const char* session;
    };
    // An option counts only when it stands alone, in upper case, with blanks around it ignored.
    // Anything else is taken as the session file, even "\A \T", and surrounding quotes are removed
    // from a path.
    const Case cases[] = {
        {"", false, false, false, ""},
        {" \\A ", true, false, false, ""},
        {"\\T", false, true, false, ""},
        {"\\U", false, false, true, ""},
        {"\\a", false, false, false, "\\a"},
        {"\\A \\T", false, false, false, "\\A \\T"},
        {"\"/home/u/My Data/run 1.vqm\"", false, false, false, "/home/u/My Data/run 1.vqm"},
    };
    for (const Case& c : cases) {
        // Both are reset for each line, otherwise the debug mode set by \A would still be on in
        // the cases after it.
        gProgramState() = ProgramState{};
        gVQPRFlags() = VQPRFlags{};
        ASSERT_TRUE(VQPRCMDLineOptions(c.line));
        EXPECT_EQ(gProgramState().DebugMode, c.debug) << c.line;
        EXPECT_EQ(gVQPRFlags().ShowTemplateSelection, c.templates) << c.line;
        EXPECT_EQ(gVQPRFlags().ReinstallDefaults, c.reinstall) << c.line;
        EXPECT_EQ(gProgramState().SessionFile, QString(c.session)) << c.line;
    }
}

TEST_F(VelquorTest, DrawingFolderKeepsOnlyFilesThatAreNoDrawingImages)
{
    gProgramState().DrawingFolder = path("Drw");
    EXPECT_TRUE(VQDrawingFolderClean());
    EXPECT_TRUE(QFileInfo(path("Drw")).isDir()) << "a missing folder is created";

    // drw12 and DRW07 have two digits after the prefix and are deleted whatever their case. DRW1
    // has one digit and DRWa1 a letter in that place, so both stay, as does other.bmp.
    for (const char* f : {"Drw/drw12.bmp", "Drw/DRW07.jpg", "Drw/DRW1.bmp", "Drw/DRWa1.bmp", "Drw/other.bmp"})
        ASSERT_TRUE(write(f));
    EXPECT_TRUE(VQDrawingFolderClean());
    EXPECT_FALSE(exists("Drw/drw12.bmp"));
    EXPECT_FALSE(exists("Drw/DRW07.jpg"));
    EXPECT_TRUE(exists("Drw/DRW1.bmp"));
    EXPECT_TRUE(exists("Drw/DRWa1.bmp"));
    EXPECT_TRUE(exists("Drw/other.bmp"));
}

TEST_F(VelquorTest, FolderDefaultsFallBackWhenFoldersAreMissing)
{
    makeProgramFolder();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    const ProgramState& ps = gProgramState();
    EXPECT_EQ(ps.ProgramFolder, prog);
    EXPECT_EQ(ps.DataFolder, inProg("Data"));
    EXPECT_EQ(ps.MainSettingsFolder, inProg("Data"));
    EXPECT_EQ(ps.DrawingFolder, inProg("Data/Drw"));
    EXPECT_EQ(ps.DefaultFilesFolder, inProg("Data/Default"));
    EXPECT_EQ(ps.SettingsDefaultFolder[1], inProg("Data/Projects"));
    EXPECT_EQ(ps.SettingsExtension[2], "VQT");
    // One letter per region, appended to VQ: region 4 gives VQN, region 5 VQT and region 0 VQH.
    const char* regions = "HHHHNTNHHHH";
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(ps.RegionFileExtension[r], QString("VQ") + regions[r]) << r;

    // A missing kind folder makes the data folder the kind's default folder; a missing Data
    // folder makes the program folder the data folder (the drawing folder keeps the Data name).
    QDir(inProg("Data/Projects")).removeRecursively();
    // The folders are worked out from the disk on each call, so a second call is enough to see the
    // removal. ps is a reference and shows the new values without being fetched again.
    ASSERT_TRUE(VQPRPathDefaultsSet());
    EXPECT_EQ(ps.SettingsDefaultFolder[1], inProg("Data"));
    QDir(inProg("Data")).removeRecursively();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    EXPECT_EQ(ps.DataFolder, prog);
    EXPECT_EQ(ps.DrawingFolder, inProg("Data/Drw"));
    EXPECT_EQ(ps.SettingsDefaultFolder[0], prog);
}

TEST_F(VelquorTest, ReadOnlyInstallationWorksInAPerUserCopyOfItsDataFolder)
{
    makeProgramFolder();
    bool ok = false;
    {
        // The lock is confined to this block, so the checks after it run with the folder writable
        // again.
        vqtest::FolderLock lock(inProg("Data"));
        // Root can write regardless of permissions, and then the situation under test cannot be
        // produced.
        if (!lock.Locked())
            GTEST_SKIP() << "cannot make a folder unwritable here";
        ok = VQPRPathDefaultsSet();
    }
    ASSERT_TRUE(ok);
    const ProgramState& ps = gProgramState();
    EXPECT_EQ(ps.DataFolder, VQPRUserDataFolder());
    EXPECT_TRUE(ps.DataFolder.startsWith(vqtest::SandboxFolder()));
    EXPECT_EQ(ps.DefaultFilesFolder, inProg("Data/Default")) << "factory files come from the installation";
    EXPECT_TRUE(QFileInfo::exists(QDir(ps.DataFolder).filePath("Default/Projects/Default Project.VQP")));
    EXPECT_EQ(ps.SettingsDefaultFolder[2], QDir(ps.DataFolder).filePath("Templates"));
}

TEST_F(VelquorTest, FactoryFilesFillOnlyWhatIsMissingAndOnlyTheirKinds)
{
    makeProgramFolder();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    ProgramState& ps = gProgramState();
    // No settings are loaded in this test, so the folders in use are set by hand. Without them the
    // factory copy would have no targets.
    for (int k = 0; k < 3; ++k)
        ps.SettingsFolder[k] = ps.SettingsDefaultFolder[k];
    ps.ImagesFolder = inProg("Data/Form Designs/Images");
    // This file exists before the call and differs from its factory copy, so an overwrite would
    // show in the content.
    ASSERT_TRUE(vqtest::WriteFile(inProg("Data/Projects/Default Project.VQP"), "edited by the user"));

    // With -1 the call covers all three kinds, not just one.
    ASSERT_TRUE(VQSTVSDefaultAdd(-1));
    EXPECT_EQ(vqtest::ReadFile(inProg("Data/Projects/Default Project.VQP")), "edited by the user");
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Form Designs/AIAG CFG-1003 4thEd - Portrait.VQF")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Form Designs/Header.VQH")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Form Designs/Images/logo.bmp")));
    EXPECT_FALSE(QFileInfo::exists(inProg("Data/Projects/readme.txt")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Templates/PC-DMIS.VQT")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Templates/German.RTF")));
    EXPECT_FALSE(QFileInfo::exists(inProg("Data/Templates/notes.txt")));
}

TEST_F(VelquorTest, MissingNamedSettingsFilesQueueOneNotFoundMessage)
{
    makeProgramFolder();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    ASSERT_TRUE(VQSTLoad());
    ProgramState& ps = gProgramState();
    ASSERT_TRUE(vqtest::WriteFile(INISettingsPath(0), "[Main]\r\nForm Orientation=2\r\n"));
    ASSERT_TRUE(vqtest::WriteFile(INISettingsPath(2), "[Main]\r\n"));
    // Only kind 1 is left without a file. Kinds 0 and 2 were written just above, so the message
    // may name Projects alone.
    QFile::remove(INISettingsPath(1)); // the factory copy put in by the first run
    // The load just done may have queued messages of its own, and the comparison below is for the
    // exact text.
    ps.PendingMessages.clear();

    // The call returns true although a file is missing. The user learns of it through
    // PendingMessages.
    ASSERT_TRUE(VQSTVSLoad());
    EXPECT_EQ(ps.PendingMessages,
              "Unable to load settings:\r\n\r\nProjects -- Not Found\r\n\r\nDefault settings location will be used.");
    EXPECT_EQ(ps.FormOrientation, 2);
    EXPECT_EQ(ps.MCDataFieldNames[1], "Page #");
    EXPECT_EQ(ps.MCDataFieldNames[24], "Page Items Total Percent");
}

TEST_F(VelquorTest, UserFolderOfAKindIsUsedOnlyWhenEnabledAndPresent)
{
    makeProgramFolder();
    // Both kinds have their own folder enabled, but only "mine" is created afterwards. Kind 1
    // points at a folder that does not exist and falls back to Data/Projects. The current version
    // text keeps VersionChanged false.
    ASSERT_TRUE(vqtest::WriteFile(inProg("Data/Velquor.ini"),
                                  QString("[Main]\r\nVS Folder0=%1\r\nVS Folder Enabled0=1\r\nVS Folder1=%2\r\n"
                                          "VS Folder Enabled1=1\r\nVersion ID=%3\r\n")
                                      .arg(path("mine"), path("gone"), ECVersionText())
                                      .toLatin1()));
    QDir().mkpath(path("mine"));
    ASSERT_TRUE(VQPRPathDefaultsSet());
    ASSERT_TRUE(VQSTLoad());
    const ProgramState& ps = gProgramState();
    EXPECT_EQ(ps.SettingsFolder[0], path("mine"));
    EXPECT_EQ(ps.ImagesFolder, path("mine/Images"));
    EXPECT_EQ(ps.SettingsFolder[1], inProg("Data/Projects"));
    EXPECT_EQ(ps.SettingsName[1], "Default Project");
    EXPECT_FALSE(gVQPRFlags().VersionChanged);
}

TEST_F(VelquorTest, FirstRunShowsTheTemplateSelectionPointsAtTheDemoFolderAndWritesSettingsAtShutdown)
{
    makeProgramFolder();
    fakeServices();
    ASSERT_TRUE(VQPRInitialize());

    const ProgramState& ps = gProgramState();
    // The lists are compared whole, so an extra, missing or swapped call fails the test.
    // TemplateSelection comes before TMInitialize, so the template choice is made by the time the
    // template side starts.
    const QStringList road = {"ControlsCreate", "DIMXClear 0", "DISXClear 0", "TemplateSelection", "DCDataFields",
                              "TMInitialize", "GridInfo", "MainWindow"};
    EXPECT_EQ(calls, road);
    EXPECT_TRUE(gVQPRFlags().FirstRun);
    EXPECT_TRUE(gVQPRFlags().VersionChanged);
    EXPECT_FALSE(iniSeenAtSelection);
    EXPECT_EQ(INIValueGet(13, 0).ToString(), inProg("Demo Files/PC-Dmis"));
    EXPECT_EQ(INIValueGet(162).ToString(), ECVersionText());
    EXPECT_EQ(VQHelpFile(), inProg("Velquor.chm"));
    EXPECT_TRUE(ps.Compiled);
    // The factory files were put into the folders in use.
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Templates/PC-DMIS.VQT")));
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Form Designs/Images/logo.bmp")));
    // Start-up leaves the settings in memory only. The file first appears with the shutdown below.
    EXPECT_FALSE(QFileInfo::exists(inProg("Data/Velquor.ini")));

    // Emptied so that the next comparison sees the shutdown calls alone.
    calls.clear();
    ASSERT_TRUE(VQPRShutdown());
    EXPECT_TRUE(QFileInfo::exists(inProg("Data/Velquor.ini")));
    const QString ini = QString::fromLatin1(vqtest::ReadFile(inProg("Data/Velquor.ini")));
    EXPECT_TRUE(ini.contains("Version ID=" + ECVersionText())) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Folder0=" + inProg("Demo Files/PC-Dmis"))) << ini.toStdString();
    // Utilix goes first, the specification matrix last but for the other windows.
    const QStringList shutdown = {"ControlsRelease utilix=0", "DataMatrixRelease", "SpecMatrixRelease pictavo=0",
                                  "OtherWindows 0"};
    EXPECT_EQ(calls, shutdown);
    EXPECT_EQ(gUtilix, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(VelquorTest, LaterRunShowsTheTemplateSelectionOnlyWhenAsked)
{
    makeProgramFolder();
    fakeServices();
    // This first round uses up the first run, and the loop then starts the program again over the
    // same installation.
    ASSERT_TRUE(VQPRInitialize());
    ASSERT_TRUE(VQPRShutdown());

    // A stored 1 suppresses the selection, \T brings it back in spite of that, and a stored 0
    // shows it without an option.
    for (const auto& [show, commandLine, expected] :
         {std::tuple{1.0, "", false}, std::tuple{1.0, "\\T", true}, std::tuple{0.0, "", true}}) {
        // Flags, state and table outlive a shutdown inside one process, so they are reset to
        // imitate a new start. This has to come before the command line is read, or the flag set
        // by \T would be wiped out.
        gVQPRFlags() = VQPRFlags{};
        gProgramState() = ProgramState{};
        INISettingsTableClear();
        calls.clear();
        ASSERT_TRUE(vqtest::WriteFile(inProg("Data/Velquor.ini"),
                                      QString("[Main]\r\nVersion ID=%1\r\nTemplate Show Selection=%2\r\n")
                                          .arg(ECVersionText())
                                          .arg(show)
                                          .toLatin1()));
        ASSERT_TRUE(VQPRCMDLineOptions(commandLine));
        // This version only records the call. The one from fakeServices would also change settings
        // 1 and 164.
        gVQPRServices().TemplateSelectionShow = [this] { calls << "TemplateSelection"; };
        ASSERT_TRUE(VQPRInitialize());
        EXPECT_EQ(calls.contains("TemplateSelection"), expected) << show << " " << commandLine;
        EXPECT_FALSE(gVQPRFlags().FirstRun);
        EXPECT_EQ(INIValueGet(13, 0).ToString(), QString()) << "only a first run sets the import folder";
    }
}

TEST_F(VelquorTest, StartUpStopsWhenTheMainWindowCannotOpen)
{
    makeProgramFolder();
    fakeServices();
    // Replaces a single service after fakeServices, so the steps before the window still succeed
    // and the failure comes from this one.
    gVQPRServices().MainWindowShow = [] { return false; };
    EXPECT_FALSE(VQPRInitialize());
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_TRUE(errors.last().startsWith("basVelquor: VQPRInitialize|")) << errors.last().toStdString();
}

TEST_F(VelquorTest, FailedSaveOfTheMainSettingsIsReported)
{
    makeProgramFolder();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    ASSERT_TRUE(VQSTLoad());
    ProgramState& ps = gProgramState();
    ps.PendingMessages.clear();
    // Gives the save something to write, since the records have just been loaded.
    INIValueSet(0, "1,2,3,4,0");
    // Redirected only after the load, so the settings are read normally and the failure concerns
    // the save alone.
    ps.MainSettingsFolder = path("no such folder");
    // Returns true even though nothing could be written. The failure is passed on only as a queued
    // message with the kind and its path.
    ASSERT_TRUE(VQSTSave());
    EXPECT_TRUE(ps.PendingMessages.startsWith("Unable to save settings:\r\n\r\nMain Settings -- " + path("no such folder")))
        << ps.PendingMessages.toStdString();
    EXPECT_TRUE(ps.PendingMessages.endsWith("The changes made to these settings could not be saved."));
}

TEST_F(VelquorTest, SyncCopiesTheKindsFilesAndChangedPicturesBack)
{
    makeProgramFolder();
    ASSERT_TRUE(VQPRPathDefaultsSet());
    ProgramState& ps = gProgramState();
    // The folder in use is moved away from the kind's default folder, which gives the sync a
    // source and a different target.
    ps.SettingsFolder[0] = path("user");
    ps.ImagesFolder = path("user/Images");
    // My.VQT is copied along although kind 0 uses VQF for its own files. notes.txt has none of the
    // copied extensions and stays behind.
    for (const char* f : {"user/My.VQF", "user/My.VQH", "user/My.VQN", "user/My.VQT", "user/notes.txt",
                          "user/Images/new.bmp"})
        ASSERT_TRUE(write(f, "user"));
    ASSERT_TRUE(VQSTVSSync(0));
    for (const char* f : {"My.VQF", "My.VQH", "My.VQN", "My.VQT"})
        EXPECT_EQ(vqtest::ReadFile(inProg(QString("Data/Form Designs/") + f)), "user") << f;
    EXPECT_FALSE(QFileInfo::exists(inProg("Data/Form Designs/notes.txt")));
    EXPECT_EQ(vqtest::ReadFile(inProg("Data/Form Designs/Images/new.bmp")), "user");
    EXPECT_TRUE(VQSTVSSync(7)) << "a kind outside 0..2 does nothing";
}

TEST_F(VelquorTest, TemporaryFolderCleanSparesOtherRunningInstances)
{
    const QString mine = gUtilix->FolGetTemp();
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_TRUE(vqtest::WriteFile(mine + "/left.tmp", "x"));
    // pid 1 always runs: its folder beside ours belongs to another instance.
    const QString other = QFileInfo(QFileInfo(mine).absolutePath()).absolutePath() + "/1";
    ASSERT_TRUE(vqtest::WriteFile(other + "/theirs.tmp", "x"));
    EXPECT_TRUE(VQTempFolderClean());
    EXPECT_FALSE(QFileInfo::exists(mine + "/left.tmp"));
    EXPECT_TRUE(QFileInfo::exists(other + "/theirs.tmp"));
    // The clean-up under test spares this folder, so it has to be removed by hand or it would
    // outlast the test.
    QDir(other).removeRecursively();
}

} // namespace
