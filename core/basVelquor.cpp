/*
 * Takes the program from process start to the shown main window and back down again at exit. Main
 * installs error reporting and then runs VQPRInitialize, whose steps build on each other: the
 * shared objects come first, then the command line, the folders, the main settings, the named
 * settings and at last the main window. The steps pass their results on through gProgramState(),
 * gVQPRFlags() and the numbered settings rather than through parameters. Work above the core goes
 * through optional hooks that are tested before each call. VQPRShutdown saves and cleans up while
 * gUtilix still exists, then releases the shared objects.
 */
#include "basVelquor.h"

#include "Pictavo.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecialFolders.h"
#include "basErrorChecking.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsUtilix.h"
#include "vqBuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

std::unique_ptr<clsUtilix> gUtilix;
std::unique_ptr<Pictavo> gPictavo;
vq::ObjectRef PDFEngine;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The text lives inside the function, so it is built on first use and does not depend on the start
// order of other globals. The caller gets a reference and assigns through it; an empty text means
// no override.
QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

QString& helpFile()
{
    static QString file;
    return file;
}

QString label(const char* procedure) { return QStringLiteral("basVelquor: ") + QLatin1String(procedure); }

// The folder names of the named settings kinds 0..2.
const QString& kindFolderName(long kind)
{
    // The kind is used as an index without a check, so callers must stay within 0 to 2.
    static const QString names[3] = {QStringLiteral("Form Designs"), QStringLiteral("Projects"),
                                     QStringLiteral("Templates")};
    return names[kind];
}

// Whether a file of a named settings kind (0..2) belongs to the kind's factory files (kind 0:
// every file) or, with `synced`, to the files copied back to the kind's default folder.
bool fileOfKind(long kind, const QString& extension, bool synced)
{
    // Extensions are kept in upper case because the test below converts the file's extension
    // first. The two tables differ on purpose: for kind 2 "rtf" is a factory file and gets
    // delivered, but with synced set it is refused and so is not copied back. The factory entry of
    // kind 0 is empty because that case is answered before the lookup.
    static const QStringList factory[3] = {{}, {QStringLiteral("VQP")}, {QStringLiteral("VQT"), QStringLiteral("RTF")}};
    static const QStringList sync[3] = {
        {QStringLiteral("VQF"), QStringLiteral("VQH"), QStringLiteral("VQN"), QStringLiteral("VQT")},
        {QStringLiteral("VQP")},
        {QStringLiteral("VQT")}};
    // This must come before the table lookup, which would otherwise read outside the arrays.
    if (kind < 0 || kind > 2)
        return false;
    if (kind == 0 && !synced)
        return true;
    return (synced ? sync : factory)[kind].contains(extension.toUpper());
}

// Copies each file of `from` missing in `to` (no questions, nothing replaced).
void copyMissingFiles(const QString& from, const QString& to, long kind)
{
    // Raises when the shared object is missing, so this helper relies on the trap of the procedure
    // that calls it.
    clsUtilix& utx = Utilix();
    const UtxFilesRef files = utx.FilList(from);
    if (!files)
        return;
    for (const UtxFileRef& file : *files) {
        // A negative kind switches the type filter off, which is how the images are copied.
        if (kind >= 0 && !fileOfKind(kind, utx.FilType(file->Name()), false))
            continue;
        const QString target = utx.PathBuild(to, file->Name());
        // An existing target is left alone, so a file the user has edited survives a
        // reinstallation of the defaults.
        if (!utx.FilExists(target))
            MCFileAction(faCopy, file->Path(), target, true);
    }
}

// Copies a whole folder tree (a first run's per-user copy of the installed Data folder).
void copyTree(const QString& from, const QString& to)
{
    // The iterator yields only what lies below the source folder, so the root of the copy has to
    // be made here.
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        // The path relative to the source is rebuilt under the target: "Projects/a.vqp" below the
        // old folder becomes "Projects/a.vqp" below the new one.
        const QString target = QDir(to).filePath(source.relativeFilePath(path));
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else if (!QFileInfo::exists(target))
            QFile::copy(path, target);
    }
}

// Blanks at both ends removed (tabs and other white space stay, as the command line keeps them).
QString trimSpaces(const QString& text)
{
    // The range runs from first up to but not including last. For two blanks, "\A" and one blank,
    // the size is 5, first stops at 2 and last at 4, so two characters from position 2 remain. A
    // text of blanks only makes both meet and gives an empty result.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

clsUtilix& Utilix()
{
    // Turns a missing object into a trapped error instead of a null access. The reference must not
    // be kept beyond VQPRShutdown, which destroys the object.
    if (!gUtilix)
        vq::Raise(vq::errObjectNotSet);
    return *gUtilix;
}

Pictavo& PictavoObject()
{
    if (!gPictavo)
        vq::Raise(vq::errObjectNotSet);
    return *gPictavo;
}

VQPRFlags& gVQPRFlags()
{
    static VQPRFlags flags;
    return flags;
}

VQPRServices& gVQPRServices()
{
    return vq::HookTableNamed<VQPRServices>("gVQPRServices");
}

QString VQHelpFile() { return helpFile(); }

void VQPRProgramFolderSet(const QString& folder) { programFolderOverride() = folder; }

QString VQPRProgramFolder()
{
    // An override wins over everything else. Without one, the executable's folder can only be
    // asked for once the application object exists; before that the current folder stands in.
    if (!programFolderOverride().isEmpty())
        return QDir::cleanPath(programFolderOverride());
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

QString VQPRUserDataFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Velquor/Data"));
}

// ---- start-up --------------------------------------------------------------------------------

bool Main()
{
    // The sink and the message box are set up before the first step, so that an error raised
    // during start-up can already be reported.
    ECInstallErrorSink();
    ECSetMessagePresenter([](const QString& title, const QString& text) { MCMsgBox(title, text, mbCritical); });
    return VQPRInitialize();
}

bool VQPRInitialize()
{
    // An error raised directly in these steps ends the start-up and makes the result false. The
    // called procedures have traps of their own, and their results are mostly not looked at, so a
    // failure inside one of them does not stop the road.
    return vq::Trap(label("VQPRInitialize"), false, [] {
        ProgramState& ps = gProgramState();
        VQPRServices& svc = gVQPRServices();
        VQPRFlags& flags = gVQPRFlags();

        // 1-2: the shared objects, unlocked with the build's lock value.
        gUtilix = std::make_unique<clsUtilix>();
        if (svc.ControlsCreate)
            svc.ControlsCreate();
        gPictavo = std::make_unique<Pictavo>();
        gUtilix->setPassword(VQ_UTILIX_LOCK);
        gPictavo->setPassword(VQ_UTILIX_LOCK);

        // 3: the common controls need no initialisation under Qt.
        VQTempFolderClean();                                   // 4
        if (svc.DIMXClear)                                     // 5
            svc.DIMXClear(false);
        if (svc.DISXClear)
            svc.DISXClear(false);
        // Has to run before the settings load and the template selection, because it can set
        // ReinstallDefaults and ShowTemplateSelection, which those steps read.
        VQPRCMDLineOptions();                                  // 6
        ps.Compiled = VQProgramIsCompiled();                   // 7
        if (!ps.Compiled)
            ps.DebugMode = true;

        tpWinVersionGroup version;                             // 8
        gUtilix->OSGetWinVersion(version);
        ps.WinVersion.PlatformID = version.PlatformID;
        ps.WinVersion.VersionName = version.VersionName;
        ps.WinVersion.VersionNo = version.VersionNo;
        ps.WinVersion.ServicePack = version.ServicePack;
        // The build number arrives as text; a text that is not a whole number becomes 0.
        ps.WinVersion.BuildNo = version.BuildNo.toLong();

        // The steps below depend on the folders set here: the drawing clean-up, the help file's
        // path and the settings load all read them.
        VQPRPathDefaultsSet();                                 // 9
        VQDrawingFolderClean();                                // 10
        helpFile() = gUtilix->PathBuild(ps.ProgramFolder, QStringLiteral("Velquor.chm")); // 11

        // 12: "1.1" read and written by the system's locale shows its decimal symbol.
        bool ok = false;
        // With a decimal point the read gives 1.1 and the check ends there. With a decimal comma
        // the point is either refused, so that 1.1 is written as "1,1", or skipped as a group
        // separator, so that 11 is written as "11,0"; both contain the comma. The second test
        // keeps locales out that differ in some other way.
        const double read = QLocale().toDouble(QStringLiteral("1.1"), &ok);
        const bool differs = !ok || read != 1.1;
        ps.DecimalCommaLocale = differs && QLocale().toString(ok ? read : 1.1, 'f', 1).contains(QLatin1Char(','));

        VQSTLoad();                                            // 13
        if (svc.DIDTFormatEuroNAMismatch)                      // 14
            ps.EuroFormatMismatch = svc.DIDTFormatEuroNAMismatch();

        // 15: only an earlier run's shutdown writes the main settings file.
        flags.FirstRun = !gUtilix->FilExists(INISettingsPath(3));
        // The flag is only ever raised here, so a request made with "\T" on the command line stays
        // in force whatever setting 164 says.
        if (flags.FirstRun || INIValueGet(164).ToDouble() == 0)
            flags.ShowTemplateSelection = true;
        if (flags.ShowTemplateSelection && svc.TemplateSelectionShow) // 16
            svc.TemplateSelectionShow();

        // Runs after the template selection, so that a choice made there can take effect in this
        // load, and before TMInitialize, which works from the loaded template.
        VQSTVSLoad();                                          // 17
        if (svc.TMInitialize)                                  // 18
            svc.TMInitialize();

        if (flags.FirstRun) {                                  // 19
            QString folder = gUtilix->PathBuild(ps.ProgramFolder, QStringLiteral("Demo Files"));
            // The hook's answer is preferred; without the hook setting 25 supplies the type. Type
            // 1, for example, gives "Demo Files" and below it "Geomeasure", while a type outside 0
            // to 3 leaves the folder at "Demo Files" itself.
            const long type = svc.TemplateSoftwareType ? svc.TemplateSoftwareType() : INIValueGet(25).ToLong();
            static const char* const demo[] = {"PC-Dmis", "Geomeasure", "MeasureMax", "MCosmos"};
            if (type >= 0 && type <= 3)
                folder = gUtilix->PathBuild(folder, QString::fromLatin1(demo[type]));
            INIValueSet(13, folder, 0);
        }

        if (svc.GridInfoCreate)                                // 20
            svc.GridInfoCreate();
        // A main window that reports failure is turned into an error, so Main returns false and
        // the caller does not enter the message loop. An empty hook is no failure.
        if (svc.MainWindowShow && !svc.MainWindowShow())       // 21
            vq::Raise(vq::errInvalidCall, QStringLiteral("The main window could not be opened"));
        // The message loop starts only after Main returns, so events already waiting are handled
        // here.
        QCoreApplication::processEvents();
        return true;
    });
}

bool VQTempFolderClean()
{
    return TrapQuiet70(label("VQTempFolderClean"), [] {
        // The temporary folder lies in a folder private to this instance; the clean-up also
        // removes what instances that no longer run left behind, never a running one's files.
        return vq::PrivateTempFolderClear();
    });
}

bool VQPRCMDLineOptions()
{
    return vq::Trap(label("VQPRCMDLineOptions"), false, [] {
        QStringList args = QCoreApplication::instance() ? QCoreApplication::arguments() : QStringList();
        // The first argument is the program itself and not an option. With no application object
        // the list is empty, and the joined text then counts as no options.
        if (!args.isEmpty())
            args.removeFirst();
        return VQPRCMDLineOptions(args.join(QLatin1Char(' ')));
    });
}

bool VQPRCMDLineOptions(const QString& commandLine)
{
    return vq::Trap(label("VQPRCMDLineOptions"), false, [&] {
        // The whole text is compared with each switch, in exact case, so one run takes one option.
        // Anything else is the session file; joining the arguments with blanks keeps a path such
        // as C:\My Jobs\part in one piece, and quotation marks are dropped.
        const QString text = trimSpaces(commandLine);
        if (text.isEmpty())
            return true;
        if (text == QLatin1String("\\A"))
            gProgramState().DebugMode = true;
        else if (text == QLatin1String("\\T"))
            gVQPRFlags().ShowTemplateSelection = true;
        else if (text == QLatin1String("\\U"))
            gVQPRFlags().ReinstallDefaults = true;
        else
            gProgramState().SessionFile = QString(text).remove(QLatin1Char('"'));
        return true;
    });
}

bool VQProgramIsCompiled()
{
    // This program is always the built program: it never runs inside a development environment.
    return true;
}

bool VQPRPathDefaultsSet()
{
    return vq::Trap(label("VQPRPathDefaultsSet"), false, [] {
        ProgramState& ps = gProgramState();
        clsUtilix& utx = Utilix();
        ps.ProgramFolder = VQPRProgramFolder();
        QString data = utx.PathBuild(ps.ProgramFolder, QStringLiteral("Data"));
        QString factory = utx.PathBuild(data, QStringLiteral("Default"));
        // The user's copy is used only when the Data folder exists but cannot be written; a
        // missing folder takes the other branch.
        if (utx.FolExists(data) && !QFileInfo(data).isWritable()) {
            // An installed copy: the user works in a copy of its Data folder, made on the first run;
            // the factory files still come from the installed one.
            const QString user = VQPRUserDataFolder();
            // Copied only while the user's folder is absent, so later starts keep what the user
            // has changed there.
            if (!utx.FolExists(user))
                copyTree(data, user);
            data = user;
        } else {
            // An empty text marks that the factory files belong under the data folder in use. They
            // are worked out below, once that folder is final.
            factory.clear();
        }
        ps.DataFolder = data;
        ps.DrawingFolder = utx.PathBuild(data, QStringLiteral("Drw"));
        // Without a Data folder the program folder takes its place, and the default and settings
        // folders derived below follow it.
        if (!utx.FolExists(ps.DataFolder))
            ps.DataFolder = ps.ProgramFolder;
        ps.DefaultFilesFolder =
            factory.isEmpty() ? utx.PathBuild(ps.DataFolder, QStringLiteral("Default")) : factory;
        ps.SettingsExtension = {QStringLiteral("VQF"), QStringLiteral("VQP"), QStringLiteral("VQT")};
        for (int region = 0; region < 11; ++region)
            ps.RegionFileExtension[region] = region == 4 || region == 6 ? QStringLiteral("VQN")
                                             : region == 5              ? QStringLiteral("VQT")
                                                                        : QStringLiteral("VQH");
        ps.MainSettingsFolder = ps.DataFolder;
        for (long kind = 0; kind < 3; ++kind) {
            const QString folder = utx.PathBuild(ps.DataFolder, kindFolderName(kind));
            // A kind whose own folder is missing shares the data folder, so each kind ends up with
            // a usable default.
            ps.SettingsDefaultFolder[kind] = utx.FolExists(folder) ? folder : ps.DataFolder;
        }
        return true;
    });
}

bool VQDrawingFolderClean()
{
    return TrapQuiet70(label("VQDrawingFolderClean"), [] {
        clsUtilix& utx = Utilix();
        const QString folder = gProgramState().DrawingFolder;
        // An empty name means the paths have not been set; going on would act on the current
        // folder.
        if (folder.isEmpty())
            return false;
        // mkdir makes a single level, so the parent folder must already exist. A new folder has
        // nothing to clean, and the result tells whether it could be made.
        if (!utx.FolExists(folder))
            return QDir().mkdir(folder);
        const UtxFilesRef files = utx.FilList(folder);
        if (!files)
            return true;
        for (const UtxFileRef& file : *files) {
            // Drawing images are named "DRW" and two digits.
            const QString head = file->Name().left(5).toUpper();
            // The length is tested first because the digit tests read positions 3 and 4.
            // "drw07.png" gives "DRW07" and is deleted, while "DRW7" is too short and stays. Only
            // the first five characters count, so "DRW123.png" is deleted as well.
            if (head.size() == 5 && head.startsWith(QLatin1String("DRW")) && head.at(3).isDigit() &&
                head.at(4).isDigit())
                utx.FilDelete(file->Path(), false);
        }
        return true;
    });
}

bool VQSTLoad()
{
    return vq::Trap(label("VQSTLoad"), false, [] {
        ProgramState& ps = gProgramState();
        clsUtilix& utx = Utilix();
        // Settings group 3 holds the main settings and must be loaded before the values below are
        // read. The version check comes next because it can raise ReinstallDefaults, which the
        // loop tests.
        INISettingsLoad(3, true);
        VQVersionChanges();
        ps.EuroZoneFormat = INIValueGet(276).ToDouble() == 1;
        for (long kind = 0; kind < 3; ++kind) {
            ps.SettingsName[kind] = INIValueGet(1, kind).ToString();
            const QString user = INIValueGet(2, kind).ToString();
            // The user's folder counts only when setting 3 is 1, a folder is named and it still
            // exists. A removed drive or deleted folder therefore falls back to the default
            // without an error.
            const bool useUser = INIValueGet(3, kind).ToDouble() == 1 && !user.isEmpty() && utx.FolExists(user);
            ps.SettingsFolder[kind] = useUser ? user : ps.SettingsDefaultFolder[kind];
            // Must be set before VQSTVSDefaultAdd(0) is called below, because that call copies
            // images into this folder.
            if (kind == 0)
                ps.ImagesFolder = utx.PathBuild(ps.SettingsFolder[0], QStringLiteral("Images"));
            if (gVQPRFlags().ReinstallDefaults)
                VQSTVSDefaultAdd(kind);
        }
        return true;
    });
}

bool VQVersionChanges()
{
    return vq::Trap(label("VQVersionChanges"), false, [] {
        const QString version = ECVersionText();
        // A first run without a stored version counts as a change too. Storing the new text means
        // the comparison matches at the next start once the settings have been saved.
        if (INIValueGet(162).ToString() != version) {
            gVQPRFlags().VersionChanged = true;
            gVQPRFlags().ReinstallDefaults = true;
            INIValueSet(162, version);
        }
        return true;
    });
}

bool VQSTVSDefaultAdd(long kind)
{
    return vq::Trap(label("VQSTVSDefaultAdd"), false, [&] {
        // A kind of -1 stands for all three. Other values outside the range do nothing and still
        // count as success.
        if (kind < -1 || kind > 2)
            return true;
        const ProgramState& ps = gProgramState();
        clsUtilix& utx = Utilix();
        const long first = kind == -1 ? 0 : kind;
        const long last = kind == -1 ? 2 : kind;
        for (long k = first; k <= last; ++k) {
            // The factory files sit in a folder of the same name as the kind's default folder: a
            // default folder ending in "Projects" is filled from "Projects" below
            // DefaultFilesFolder.
            const QString source = utx.PathBuild(ps.DefaultFilesFolder, utx.FilName(ps.SettingsDefaultFolder[k]));
            if (k == 0) {
                const QString images = utx.PathBuild(source, QStringLiteral("Images"));
                // Both folders must exist, as an images folder is not created here. The -1 lets
                // each file through whatever its type.
                if (utx.FolExists(ps.ImagesFolder) && utx.FolExists(images))
                    copyMissingFiles(images, ps.ImagesFolder, -1);
            }
            if (utx.FolExists(source))
                copyMissingFiles(source, ps.SettingsFolder[k], k);
        }
        return true;
    });
}

bool VQSTVSLoad()
{
    return vq::Trap(label("VQSTVSLoad"), false, [] {
        ProgramState& ps = gProgramState();
        QStringList lines;
        // A failed load does not stop the others; the names are collected so that the user sees
        // one message for all of them.
        for (long kind = 0; kind < 3; ++kind)
            if (!INISettingsLoad(kind, true))
                lines << INISettingsDescription(kind) + QStringLiteral(" -- ") + QStringLiteral("Not Found");
        ps.FormOrientation = static_cast<long>(INIValueGet(6).ToDouble());
        if (!lines.isEmpty())
            MCMsgBox(QStringLiteral("Settings Not Found"),
                     QStringLiteral("Unable to load settings:") + kCrLf + kCrLf + lines.join(kCrLf) + kCrLf + kCrLf +
                         QStringLiteral("Default settings location will be used."),
                     mbInformation);
        VQMCDCDataFieldsInitialize();
        if (gVQPRServices().MCDataFieldsDCInitialize)
            gVQPRServices().MCDataFieldsDCInitialize();
        return true;
    });
}

bool VQMCDCDataFieldsInitialize()
{
    return TrapQuiet70(label("VQMCDCDataFieldsInitialize"), [] {
        static const char* const names[24] = {
            "Page #", "Page # of ##", "Current Date", "Current Time", "Created Date", "Created Time",
            "Matrix File Name", "Matrix File Path", "Subgroup Size", "Specification File Name",
            "Report Items OK Reject Summary", "Page Items OK Reject Summary", "Report Items OK Count",
            "Report Items Reject Count", "Report Items OK Percent", "Report Items Reject Percent",
            "Report Items Total", "Report Items Total Percent", "Page Items OK Count", "Page Items Reject Count",
            "Page Items OK Percent", "Page Items Reject Percent", "Page Items Total", "Page Items Total Percent"};
        // Slot 0 stays blank and the names start at 1, so "Page #" is field 1 and "Page Items
        // Total Percent" is field 24. The array needs at least 25 places, and reordering the names
        // would change the field numbers.
        auto& fields = gProgramState().MCDataFieldNames;
        fields[0].clear();
        for (int i = 0; i < 24; ++i)
            fields[i + 1] = QString::fromLatin1(names[i]);
        return true;
    });
}

// ---- shutdown --------------------------------------------------------------------------------

bool VQSTSave()
{
    return vq::Trap(label("VQSTSave"), false, [] {
        const ProgramState& ps = gProgramState();
        QStringList lines;
        // A failed save is noted and the remaining groups are still saved. The procedure returns
        // true even then, so the message box, not the result, tells of the failure.
        if (!INISettingsSave(3, false))
            lines << INISettingsDescription(3) + QStringLiteral(" -- ") + ps.MainSettingsFolder;
        for (long kind = 0; kind < 3; ++kind) {
            if (!INISettingsSave(kind, false))
                lines << INISettingsDescription(kind) + QStringLiteral(" -- ") + ps.SettingsFolder[kind];
            // Copying back happens only when setting 7 asks for it and the folders differ;
            // otherwise the files would be copied onto themselves.
            if (INIValueGet(7, kind).ToDouble() == 1 && ps.SettingsDefaultFolder[kind] != ps.SettingsFolder[kind])
                VQSTVSSync(kind);
        }
        if (!lines.isEmpty())
            MCMsgBox(QStringLiteral("Settings Save Error"),
                     QStringLiteral("Unable to save settings:") + kCrLf + kCrLf + lines.join(kCrLf) + kCrLf + kCrLf +
                         QStringLiteral("The changes made to these settings could not be saved."),
                     mbInformation);
        return true;
    });
}

bool VQSTVSSync(long kind)
{
    return vq::Trap(label("VQSTVSSync"), false, [&] {
        if (kind < 0 || kind > 2)
            return true;
        const ProgramState& ps = gProgramState();
        clsUtilix& utx = Utilix();
        if (const UtxFilesRef files = utx.FilList(ps.SettingsFolder[kind])) {
            // Unlike copyMissingFiles, this does not skip files that are already in the default
            // folder, since newer versions are to reach it.
            for (const UtxFileRef& file : *files)
                if (fileOfKind(kind, utx.FilType(file->Name()), true))
                    MCFileAction(faCopy, file->Path(), utx.PathBuild(ps.SettingsDefaultFolder[kind], file->Name()),
                                 true);
        }
        if (kind == 0)
            VQSTImageSync();
        return true;
    });
}

bool VQSTImageSync()
{
    return vq::Trap(label("VQSTImageSync"), false, [] {
        const ProgramState& ps = gProgramState();
        clsUtilix& utx = Utilix();
        const QString images = utx.PathBuild(ps.SettingsDefaultFolder[0], QStringLiteral("Images"));
        if (const UtxFilesRef files = utx.FilList(ps.ImagesFolder)) {
            for (const UtxFileRef& file : *files) {
                const QString target = utx.PathBuild(images, file->Name());
                // Only images that FilChanged reports are copied, which avoids copying the whole
                // folder at each shutdown.
                if (utx.FilChanged(target, file->Path()))
                    MCFileAction(faCopy, file->Path(), target, true);
            }
        }
        return true;
    });
}

bool VQPRShutdown()
{
    return vq::Trap(label("VQPRShutdown"), false, [] {
        VQPRServices& svc = gVQPRServices();
        // Saving and cleaning both use Utilix(), which raises once gUtilix is reset below, so they
        // have to come first. VQSTSave traps its own errors, so a failed save does not keep the
        // releases from running.
        VQSTSave();
        VQDrawingFolderClean();
        gUtilix.reset();
        if (svc.ControlsRelease)
            svc.ControlsRelease();
        if (svc.DataMatrixRelease)
            svc.DataMatrixRelease();
        PDFEngine.reset();
        gPictavo.reset();
        if (svc.SpecMatrixRelease)
            svc.SpecMatrixRelease();
        if (svc.OtherWindowsUnload)
            svc.OtherWindowsUnload(gProgramState().DebugMode);
        return true;
    });
}
