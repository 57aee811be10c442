// basMisc: files and folders, pictures, the external program and the small converters.
#include "basMisc.h"

#include "Pictavo.h"
#include "PictureBox.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecialFolders.h"
#include "basSettings.h"
#include "basSettingsTable.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <pugixml.hpp>

#include <new>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// ---- files and folders -----------------------------------------------------------------------

bool MCFileAction(long action, const QString& source, const QString& target, bool quiet, bool shortName)
{
    // The first three actions need an existing source; faCreate looks at target alone. An unknown
    // code, like faNone, gives false without a box. A raised error also comes back as false, so
    // the result does not tell a refusal by the user from a failure.
    return vq::Trap(QStringLiteral("basMisc: MCFileAction"), false, [&] {
        clsUtilix& utx = Utilix();
        QString shown = source;
        if (action >= faCopy && action <= faRename) {
            if (shortName)
                shown = utx.FilName(source, true);
            if (!utx.FilExists(source)) {
                if (!quiet)
                    MCMsgBox(QStringLiteral("File Error"), QStringLiteral("File not found: ") + kCrLf + kCrLf + shown,
                             mbCritical);
                return false;
            }
        }
        switch (action) {
        case faCopy: {
            if (!quiet && utx.FilExists(target)) {
                const bool readOnly = utx.FilAttributesGet(target, vbReadOnly);
                const QString text = QStringLiteral("File already exists") +
                                     (readOnly ? QStringLiteral(" and is read only.") : QStringLiteral(".")) + kCrLf +
                                     kCrLf + QStringLiteral("Do you wish to replace ") + utx.FilName(target, true) +
                                     QStringLiteral("?");
                // Anything but Yes stops the copy. That includes the 0 MCMsgBox returns while no
                // window is loaded, so a call that is not quiet replaces nothing at that stage;
                // delete and create test the answer in the same way.
                if (MCMsgBox(QStringLiteral("Confirm File Copy"), text, mbYesNo) != arYes)
                    return false;
            }
            return utx.FilCopy(source, target);
        }
        case faDelete:
            if (!quiet && MCMsgBox(QStringLiteral("Confirm File Delete"),
                                   QStringLiteral("Do you wish to delete:") + kCrLf + kCrLf + shown + QStringLiteral("?"),
                                   mbYesNo) != arYes)
                return false;
            return utx.FilDelete(source);
        case faRename: {
            if (!MCFileValidName(target))
                return false;
            const QString newPath = utx.PathBuild(utx.FilFolder(source), target);
            const QString name = utx.FilName(source, true);
            // Unlike copy and create, rename offers no replace: a file already at the new path
            // ends the action, quiet or not.
            if (utx.FilExists(newPath)) {
                if (!quiet)
                    MCMsgBox(QStringLiteral("Rename File"),
                             QStringLiteral("Cannot rename ") + name + kCrLf + kCrLf +
                                 QStringLiteral("A file with the name you specified already exits."),
                             mbCritical);
                return false;
            }
            const bool renamed = utx.FilRename(source, newPath);
            if (!renamed && !quiet)
                MCMsgBox(QStringLiteral("Rename File"),
                         QStringLiteral("An error occurred renaming file:") + kCrLf + kCrLf + name, mbCritical);
            return renamed;
        }
        case faCreate: {
            const QString name = utx.FilName(target);
            if (!MCFileValidName(name))
                return false;
            if (!quiet && utx.FilExists(target)) {
                const QString text = QStringLiteral("A file already exists with the name specified: ") + kCrLf + name +
                                     kCrLf + kCrLf + QStringLiteral("Do you wish to overwrite?");
                if (MCMsgBox(QStringLiteral("Overwrite File"), text, mbYesNo) != arYes)
                    return false;
            }
            return utx.FilCreate(target, QString(), true);
        }
        default:
            return false;
        }
    });
}

bool MCFileValidName(const QString& name, bool quiet)
{
    return vq::Trap(QStringLiteral("basMisc: MCFileValidName"), false, [&] {
        clsUtilix& utx = Utilix();
        if (!utx.FilValidName(name)) {
            if (!quiet)
                MCMsgBox(QStringLiteral("Invalid File Name"),
                         QStringLiteral("A filename cannot contain any of the following:") + kCrLf + kCrLf +
                             QString(21, QLatin1Char(' ')) + utx.FilInValidChars(true),
                         mbCritical);
            return false;
        }
        if (utx.FilName(name, true).isEmpty()) {
            if (!quiet)
                MCMsgBox(QStringLiteral("Invalid File Name"), QStringLiteral("You must specify a file name."), mbCritical);
            return false;
        }
        return true;
    });
}

// Tries the plain name, then counts up from 2 until a path is free: with Report.txt and Report
// (2).txt present the result is Report (3).txt. The path is tested, not reserved, so the caller
// has to create the file before asking again or it gets the same path twice.
QString MCFileNameFree(const QString& folder, const QString& base, const QString& extension)
{
    QString candidate = QDir(folder).filePath(base + extension);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(extension));
    return candidate;
}

bool MCFolderClean(const QString& folder)
{
    return TrapQuiet70(QStringLiteral("basMisc: MCFolderClean"), [&] {
        clsUtilix& utx = Utilix();
        if (!utx.FolExists(folder))
            return true;
        const UtxFilesRef files = utx.FilList(folder);
        if (!files)
            return true;
        bool all = true;
        // FilDelete stands before the && operator, so a file that cannot be deleted does not stop
        // the others from being tried; one false makes the result false. An error raised by
        // FilDelete does end the loop, through TrapQuiet70.
        for (const UtxFileRef& file : *files)
            all = utx.FilDelete(file->Path()) && all;
        return all;
    });
}

bool MCStringSave(const QString& folder, const QString& fileName, const QString& text)
{
    return vq::Trap(QStringLiteral("basMisc: MCStringSave"), false, [&] {
        clsUtilix& utx = Utilix();
        // mkdir creates one level only, so the parent folder has to exist. Its result is ignored
        // because the second FolExists test decides.
        if (!utx.FolExists(folder))
            QDir().mkdir(folder);
        if (!utx.FolExists(folder))
            return false;
        return utx.FilCreate(utx.PathBuild(folder, fileName), text, true);
    });
}

QString MCPublicDataFolder()
{
    // ProgramFolder stands in when the documents folder is empty or not a directory. A raised
    // error gives an empty text instead, not ProgramFolder.
    return vq::Trap(QStringLiteral("basMisc: MCPublicDataFolder"), QString(), [] {
        const QString folder = vq::PublicDocumentsFolder();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
        return gProgramState().ProgramFolder;
    });
}

bool PathSetToApp()
{
    return vq::Trap(QStringLiteral("basMisc: PathSetToApp"), false, [] {
        const QByteArray path = qgetenv("PATH");
        if (path.isEmpty())
            return false;
        // The program's folder goes last, so directories already listed are searched first:
        // /usr/bin and /opt/app give /usr/bin:/opt/app. Each call appends again, so one call at
        // start-up is enough.
        const QByteArray joined = path + QDir::listSeparator().toLatin1() +
                                  QFile::encodeName(gProgramState().ProgramFolder);
        return qputenv("PATH", joined);
    });
}

std::unique_ptr<pugi::xml_document> MCXMLLoadDoc(const QString& path, QString* problem)
{
    return vq::Trap(QStringLiteral("basMisc: MCXMLLoadDoc"), std::unique_ptr<pugi::xml_document>(), [&] {
        // The document exists before the file is opened, so an unreadable file returns an object
        // without nodes and the reason in problem. A null pointer is left for exceptions caught by
        // the trap.
        auto doc = std::make_unique<pugi::xml_document>();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (problem)
                *problem = file.errorString();
            return doc;
        }
        // Read into a buffer the document then owns: a report of hundreds of megabytes is not
        // held twice while it is parsed.
        const std::size_t size = static_cast<std::size_t>(file.size());
        // The memory has to come from pugixml's own allocator, because the document later frees it
        // with the matching function. An empty file still asks for one byte, so that a null result
        // can only mean a failed allocation.
        void* buffer = pugi::get_memory_allocation_function()(size > 0 ? size : 1);
        if (!buffer)
            throw std::bad_alloc();
        // Until the parser takes the buffer it belongs to this procedure, so a short read has to
        // free it here.
        if (file.read(static_cast<char*>(buffer), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
            pugi::get_memory_deallocation_function()(buffer);
            if (problem)
                *problem = file.errorString();
            return doc;
        }
        // From this call on the document owns the buffer, also when parsing fails, so no path
        // below frees it.
        const pugi::xml_parse_result result =
            doc->load_buffer_inplace_own(buffer, size, pugi::parse_default | pugi::parse_doctype);
        if (!result) {
            doc->reset(); // a document that does not parse has no nodes
            if (problem)
                *problem = QString::fromUtf8(result.description()) + QStringLiteral(" at character ") +
                           QString::number(static_cast<qlonglong>(result.offset));
        }
        return doc;
    });
}

// ---- pictures --------------------------------------------------------------------------------

bool MCImageSupported(const QString& path, bool showMessage, QObject* owner)
{
    return vq::Trap(QStringLiteral("basMisc: MCImageSupported"), false, [&] {
        // Windows metafiles (WMF, EMF) have no reader here: they are refused like any other format.
        static const QStringList supported = {"BMP", "JPEG", "JPG"};
        if (supported.contains(Utilix().FilType(path).toUpper()))
            return true;
        if (showMessage)
            MCMsgBox(QStringLiteral("Invalid Format"),
                     QStringLiteral("The selected file is not a supported file format.") + kCrLf + kCrLf +
                         QStringLiteral("Selected formats are BMP, JPEG, and JPG."),
                     mbInformation, owner);
        return false;
    });
}

bool MCImageRemove(const QString& fileName)
{
    return vq::Trap(QStringLiteral("basMisc: MCImageRemove"), false, [&] {
        // Without this test the delete would be given the images folder with no file name.
        if (fileName.isEmpty())
            return false;
        return MCFileAction(faDelete, Utilix().PathBuild(gProgramState().ImagesFolder, fileName));
    });
}

QString MCPBSaveImage(const vq::PictureBox& box, const QString& pathNoExtension, int jpegQuality)
{
    return vq::Trap(QStringLiteral("basMisc: MCPBSaveImage"), QString(), [&] {
        // The box holds bitmaps only; metafile pictures do not occur.
        if (!box.HasPicture())
            return QString();
        Pictavo& pictavo = PictavoObject();
        if (!pictavo.LoadFromPictureBox(&box))
            return QString();
        pictavo.JPEGQuality(static_cast<std::int16_t>(jpegQuality));
        if (!pictavo.SaveFile(pathNoExtension, QStringLiteral("jpg")))
            return QString();
        return pathNoExtension + QStringLiteral(".jpg");
    });
}

// ---- external program and Excel conversion ---------------------------------------------------

bool MCPRExternal()
{
    return vq::Trap(QStringLiteral("basMisc: MCPRExternal"), false, [] {
        clsUtilix& utx = Utilix();
        const QString program = INIValueGet(208).ToString();
        // Nothing to start is a normal outcome and gives true; false is left for an error caught
        // by the trap.
        if (INIValueGet(207).ToDouble() != 1 || program.isEmpty() || !utx.FilExists(program))
            return true;
        // Element 0 of setting 209 turns the job-information file on, and element 1 goes to the
        // writer as its flag. With no writer installed the step is skipped and the program still
        // starts.
        if (INIValueGet(209, 0).ToDouble() == 1) {
            const auto& writer = gVQPRServices().DIMXSaveCIFile;
            if (writer)
                writer(utx.FilFolder(program), INIValueGet(209, 1).ToDouble() == 1);
        }
        // The wait comes after the file is written and before the start, and also applies when no
        // file was written.
        utx.Pause(1);
        utx.WebPageOpen(program); // an executable is started as a program, never through a shell
        return true;
    });
}

// The workbook conversion is part of the program itself (the import's clsTabrosk).
bool MCExcelModuleExists() { return true; }

long MCExcelModuleConvertType(long convertType)
{
    switch (convertType) {
    case 1: return 20; // text (Windows)
    case 2: return 6;  // CSV
    default: return 36; // formatted text
    }
}

// ---- converters ------------------------------------------------------------------------------

bool MCClassificationCode(QString& text, long& code)
{
    // A non-empty text wins over the code. Case does not matter, so six sigma gives 4; Critical
    // and an unknown text both give 0, because the search starts at 1. In the other direction a
    // code outside 1 to 4 gives Critical and is itself left unchanged.
    return vq::Trap(QStringLiteral("basMisc: MCClassificationCode"), false, [&] {
        static const char* const names[] = {"Critical", "Major", "Minor", "Key", "Six Sigma"};
        if (!text.isEmpty()) {
            const QString upper = text.toUpper();
            code = 0;
            for (long i = 1; i <= 4; ++i)
                if (upper == QString::fromLatin1(names[i]).toUpper())
                    code = i;
        } else {
            text = QString::fromLatin1(names[code >= 1 && code <= 4 ? code : 0]);
        }
        return true;
    });
}

long MCCHConvertEN(long columnId)
{
    // Grid chart columns 50..61 in column order: Individuals, Moving Range, XBar(R), R, XBar(s),
    // S, Histogram, Histogram Horizontal, Cumulative Sum, Median, Scatter, Target.
    static const long kinds[] = {0, 1, 2, 3, 4, 5, 8, 9, 6, 7, 10, 11};
    // The table has twelve entries, so this test keeps the index within 0 to 11. Column 56, the
    // histogram, has index 6 and gives kind 8; column 58, the cumulative sum, has index 8 and
    // gives kind 6.
    if (columnId < 50 || columnId > 61)
        return -1;
    return kinds[columnId - 50];
}

double MCEntryNumber(const QString& text, bool* ok)
{
    // The user types the separator chosen in the program, while QLocale reads the system's. The
    // text is changed only when the two differ: on a decimal-comma system with EuroZoneFormat off,
    // 2.5 becomes 2,5 and reads as two and a half.
    QString source = text;
    const ProgramState& ps = gProgramState();
    if (ps.DecimalCommaLocale && !ps.EuroZoneFormat)
        source.replace(QLatin1Char('.'), QLatin1Char(','));
    else if (!ps.DecimalCommaLocale && ps.EuroZoneFormat)
        source.replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    double number = QLocale().toDouble(source.trimmed(), &read);
    // A text that is not wholly a number still gives its leading part, so a caller that needs a
    // strict reading has to pass ok and test it.
    if (!read)
        number = INILeadingNumber(source);
    if (ok)
        *ok = read;
    return number;
}
