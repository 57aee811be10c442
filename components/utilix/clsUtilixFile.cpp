// clsUtilix: files, folders, drives and paths.

#include "clsUtilix.h"

#include "basDriveInfo.h"
#include "clsUtilixMember.h"
#include "PathJoin.h"
#include "RichTextBox.h"
#include "RtfText.h"
#include "SpecialFolders.h"
#include "TextCodec1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace {

const QString kUndetermined = QStringLiteral("Undetermined");

// The last part of a path (a trailing separator ignored).
QString namePart(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    if (path == QLatin1String("/"))
        return {};
    return path.mid(path.lastIndexOf(u'/') + 1);
}

// The text before the last part: "/a/b.txt" → "/a", "/b.txt" → "/", "b.txt" → "".
QString parentPart(QString path)
{
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || path == QLatin1String("/"))
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool isReadOnly(const QString& path) { return !(QFile::permissions(path) & QFileDevice::WriteOwner); }

void clearReadOnly(const QString& path)
{
    if (isReadOnly(path) && !QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner))
        vq::Raise(vq::errPermissionDenied);
}

// The error of a write that failed: the folder missing or the file not writable.
[[noreturn]] void raiseWriteError(const QString& path)
{
    vq::Raise(QFileInfo(QFileInfo(path).absolutePath()).isDir() ? vq::errPathFileAccess : vq::errPathNotFound);
}

const QChar kInvalidChars[] = {u'\\', u'/', u':', u'*', u'?', u'<', u'>', u'|', u'"'};

} // namespace

QString clsUtilix::PathBuild(const QString& strPath, const QString& strName)
{
    return Member("PathBuild", QString(), [&] { return vq::PathJoin(strPath, strName); });
}

bool clsUtilix::DrvExists(const QString& strDrive, bool bolShowWarning)
{
    return Member("DrvExists", false, [&] {
        if (kestrin::DriveOf(strDrive).exists)
            return true;
        if (bolShowWarning)
            ErrorRelay(vq::errDiskFull, QString(), QStringLiteral("Utilix: DrvExists"), true, true, QString(),
                       QString(), strDrive);
        return false;
    });
}

bool clsUtilix::FolExists(const QString& strFolder, bool bolShowWarning)
{
    return Member("FolExists", false, [&] {
        if (!strFolder.isEmpty() && QFileInfo(strFolder).isDir())
            return true;
        if (bolShowWarning)
            ErrorRelay(vq::errPathNotFound, QString(), QStringLiteral("Utilix: FolExists"), true, true, QString(),
                       strFolder);
        return false;
    });
}

bool clsUtilix::FilExists(const QString& strFileDetails, bool bolShowWarning)
{
    return Member("FilExists", false, [&] {
        if (!strFileDetails.isEmpty() && QFileInfo(strFileDetails).isFile())
            return true;
        if (bolShowWarning)
            ErrorRelay(vq::errFileNotFound, QString(), QStringLiteral("Utilix: FilExists"), true, true, QString(),
                       QString(), strFileDetails);
        return false;
    });
}

UtxFilesRef clsUtilix::FilList(const QString& strFolder)
{
    return Member("FilList", UtxFilesRef(), [&] {
        return FolExists(strFolder) ? std::make_shared<UtxFiles>(strFolder) : UtxFilesRef();
    });
}

UtxFileRef clsUtilix::FilGet(const QString& strFile)
{
    return Member("FilGet", UtxFileRef(), [&] {
        if (!FilExists(strFile))
            vq::Raise(vq::errFileNotFound);
        return std::make_shared<UtxFile>(strFile);
    });
}

QString clsUtilix::FilType(const QString& strFileDetails)
{
    return Member("FilType", QString(), [&] {
        const QString name = namePart(strFileDetails);
        const qsizetype dot = name.lastIndexOf(u'.');
        return dot < 0 ? QString() : name.mid(dot + 1);
    });
}

QString clsUtilix::FilName(const QString& strFileDetails, bool bolNoEXT)
{
    return Member("FilName", QString(), [&] {
        QString name = namePart(strFileDetails);
        if (bolNoEXT) {
            const qsizetype dot = name.lastIndexOf(u'.');
            if (dot >= 0 && dot < name.size() - 1)
                name.truncate(dot);
            if (name.endsWith(u'.'))
                name.chop(1);
        }
        return name;
    });
}

QString clsUtilix::FilFolder(const QString& strFileDetails)
{
    return Member("FilFolder", QString(), [&] {
        if (FilExists(strFileDetails))
            return QFileInfo(strFileDetails).absolutePath();
        return parentPart(strFileDetails);
    });
}

QString clsUtilix::FormatFileSizes(double dblNumberofBytes, bool bolIncludeOriginalSize)
{
    return Member("FormatFileSizes", QString(), [&] {
        const double n = dblNumberofBytes;
        // Rounded sizes are written as CStr does (no trailing zeros), in the user's symbol.
        const auto plain = [](double v) {
            return vq::NumberToString(v).replace(QLatin1Char('.'), utx::DecimalSymbol());
        };
        QString text;
        if (n < 0)
            text = kUndetermined;
        else if (n <= 1000)
            return plain(n) + QStringLiteral(" bytes");
        else if (n < 1000000)
            text = plain(utx::RoundBankersPlaces(n / 1024, 2)) + QStringLiteral(" KB");
        else if (n < 1000000000) // 1000000 itself shows as 0.95 MB
            text = plain(utx::RoundBankersPlaces(n / 1048576, 2)) + QStringLiteral(" MB");
        else
            text = plain(utx::RoundBankersPlaces(n / 1073741824, 2)) + QStringLiteral(" GB");
        if (bolIncludeOriginalSize)
            text += QStringLiteral("  (") + utx::GroupDigits(utx::RoundHalfAway(n)) + QStringLiteral(" bytes)");
        return text;
    });
}

double clsUtilix::DrvFreeSpace(const QString& strDrive)
{
    return Member("DrvFreeSpace", -1.0, [&] {
        if (!DrvIsReady(strDrive) || !DrvExists(strDrive))
            return -1.0;
        return kestrin::DriveOf(strDrive).freeSpace;
    });
}

QString clsUtilix::DrvGetName(const QString& strPath)
{
    return Member("DrvGetName", QString(), [&] { return kestrin::DriveOf(strPath).rootPath; });
}

double clsUtilix::FilGetSize(const QString& strFile)
{
    return Member("FilGetSize", -1.0, [&] {
        return FilExists(strFile) ? static_cast<double>(QFileInfo(strFile).size()) : -1.0;
    });
}

QString clsUtilix::FilGetModified(const QString& strFile)
{
    return Member("FilGetModified", kUndetermined, [&] {
        if (!FilExists(strFile))
            return kUndetermined;
        return vq::Variant::FromDateTime(QFileInfo(strFile).lastModified()).ToString();
    });
}

bool clsUtilix::FilCopy(const QString& strSourceFile, const QString& strDestinationFile)
{
    return Member("FilCopy", false, [&] {
        if (!FilExists(strSourceFile))
            return false;
        if (QFileInfo::exists(strDestinationFile))
            clearReadOnly(strDestinationFile);
        QFile source(strSourceFile);
        if (!source.open(QIODevice::ReadOnly))
            vq::Raise(vq::errPermissionDenied);
        // Written beside the target and renamed over it: a failed copy leaves the target as it was.
        QSaveFile target(strDestinationFile);
        if (!target.open(QIODevice::WriteOnly))
            raiseWriteError(strDestinationFile);
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
                vq::Raise(vq::errIO);
            if (target.write(chunk) != chunk.size())
                vq::Raise(vq::errIO);
        }
        if (!target.commit())
            raiseWriteError(strDestinationFile);
        QFile::setPermissions(strDestinationFile, source.permissions());
        return true;
    });
}

bool clsUtilix::FilDelete(const QString& strFile, bool bolNoRecycleBin)
{
    return Member("FilDelete", false, [&] {
        if (!bolNoRecycleBin)
            return QFileInfo::exists(strFile) && QFile::moveToTrash(strFile);
        if (!QFileInfo(strFile).isFile())
            vq::Raise(vq::errFileNotFound);
        if (!QFile::remove(strFile))
            vq::Raise(vq::errPermissionDenied);
        return true;
    });
}

bool clsUtilix::FilAttributesGet(const QString& strFileDetails, std::int16_t intAttribute)
{
    return Member("FilAttributesGet", false, [&] {
        const QFileInfo info(strFileDetails);
        if (strFileDetails.isEmpty() || !info.exists())
            return false;
        int attributes = vbNormal;
        if (isReadOnly(strFileDetails))
            attributes |= vbReadOnly;
        if (info.fileName().startsWith(u'.'))
            attributes |= vbHidden;
        if (info.isDir())
            attributes |= vbDirectory;
        return (attributes & intAttribute) != 0;
    });
}

bool clsUtilix::FilAttributesSet(const QString& strFileDetails, std::int16_t intAttribute)
{
    return Member("FilAttributesSet", false, [&] {
        if (!FilExists(strFileDetails))
            return false;
        const QFileDevice::Permissions writable =
            QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        QFileDevice::Permissions p = QFile::permissions(strFileDetails);
        p = (intAttribute & vbReadOnly) ? (p & ~writable) : (p | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        if (!QFile::setPermissions(strFileDetails, p))
            vq::Raise(vq::errPermissionDenied);
        return true;
    });
}

bool clsUtilix::FilRename(const QString& strSourceFile, const QString& strDestinationFile)
{
    return Member("FilRename", false, [&] {
        if (!FilExists(strSourceFile))
            return false;
        // Nobody can be asked here whether a target may be replaced, so it never is.
        const QFileInfo target(strDestinationFile);
        if (target.exists() && target.canonicalFilePath() != QFileInfo(strSourceFile).canonicalFilePath())
            return false;
        return QFile::rename(strSourceFile, strDestinationFile);
    });
}

bool clsUtilix::FilValidName(const QString& strFileName)
{
    return Member("FilValidName", false, [&] {
        for (const QChar c : kInvalidChars)
            if (strFileName.contains(c))
                return false;
        return true;
    });
}

QString clsUtilix::FilInValidChars(bool bolFormat)
{
    return Member("FilInValidChars", QString(), [&] {
        QString chars;
        for (const QChar c : kInvalidChars) {
            if (bolFormat && !chars.isEmpty())
                chars += u' ';
            chars += c;
        }
        return chars;
    });
}

bool clsUtilix::FilCreate(const QString& strFileDetails, const QString& strFileString, bool bolOverwrite)
{
    return Member("FilCreate", false, [&] {
        if (FilExists(strFileDetails) && !bolOverwrite)
            return false;
        if (QFileInfo::exists(strFileDetails))
            clearReadOnly(strFileDetails);
        if (!vq::WriteAnsiTextFile(strFileDetails, strFileString))
            raiseWriteError(strFileDetails);
        return true;
    });
}

bool clsUtilix::FilCreateCSV(const QString& strFile, const vq::Variant& varFields, bool bolOverwrite,
                             QString* strDeliminator)
{
    return Member("FilCreateCSV", false, [&] {
        QString delimiter = strDeliminator ? *strDeliminator : QString();
        if (delimiter.isEmpty())
            delimiter = QStringLiteral(",");
        if (strDeliminator)
            *strDeliminator = delimiter;
        const QString crlf = QStringLiteral("\r\n");
        if (!varFields.IsArray())
            vq::Raise(vq::errTypeMismatch);
        if (!AryInitialized(varFields))
            vq::Raise(vq::errSubscript); // no fields: no file rather than an empty one
        QString text;
        for (const vq::Variant& value : varFields.Array().Data()) {
            QString field = value.ToString();
            if (field.contains(u'"')) {
                field = u'"' + field.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            } else if (field.contains(delimiter)) {
                field = delimiter == QLatin1String(",") ? u'"' + field + u'"'
                                                        : field.replace(delimiter, QStringLiteral(" "));
            } else if (field == crlf) {
                // The record ends: its last delimiter gives way to the line break.
                if (text.endsWith(delimiter))
                    text.chop(delimiter.size());
                text += crlf;
                continue;
            } else if (field.contains(crlf)) {
                field.replace(crlf, QStringLiteral(" "));
            }
            text += field + delimiter;
        }
        if (text.endsWith(delimiter))
            text.chop(delimiter.size());
        return FilCreate(strFile, text, bolOverwrite);
    });
}

bool clsUtilix::DrvIsReady(const QString& strDrive, bool bolShowWarning)
{
    return Member("DrvIsReady", false, [&] {
        const kestrin::DriveInfo drive = kestrin::DriveOf(strDrive);
        if (drive.rootPath.isEmpty())
            return false;
        if (drive.ready)
            return true;
        if (!bolShowWarning)
            return false;
        return ErrorRelay(vq::errDeviceUnavailable, QString(), QStringLiteral("Utilix: DrvIsReady"), true, true,
                          QString(), QString(), drive.rootPath, true);
    });
}

bool clsUtilix::FilIsTextRTFDoc(const QString& strFile) { return FilValidFormat(strFile); }

bool clsUtilix::FilValidFormat(const QString& /*strFile*/)
{
    return Member("FilValidFormat", false, [] { return true; });
}

QString clsUtilix::FolSystem(std::int32_t lngFolderID)
{
    return Member("FolSystem", QString(), [&] {
        QString path = vq::SpecialFolderPath(lngFolderID);
        const qsizetype nul = path.indexOf(QChar(0));
        if (nul >= 0)
            path.truncate(nul);
        return path.trimmed();
    });
}

bool clsUtilix::FilChanged(const QString& strOriginalFile, const QString& strTestFile)
{
    return Member("FilChanged", false, [&] {
        return FilGetModified(strOriginalFile).compare(FilGetModified(strTestFile), Qt::CaseInsensitive) != 0;
    });
}

bool clsUtilix::FilLoadtoRTF(const QString& strFile, vq::Object* objRTFBox)
{
    return Member("FilLoadtoRTF", false, [&] {
        auto* box = dynamic_cast<vq::RichTextBox*>(objRTFBox);
        if (!box || !FilExists(strFile))
            return false;
        QFile file(strFile);
        if (!file.open(QIODevice::ReadOnly))
            return false; // a device, disk or path problem is answered with false alone
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        box->setText(vq::IsRtfDocument(bytes) ? vq::RtfToText(bytes) : vq::DecodeTextFile(bytes));
        return true;
    });
}

QString clsUtilix::FolGetTemp(bool bolDoNotCreate)
{
    return Member("FolGetTemp", QString(), [&] {
        const QString base = vq::PrivateTempFolder();
        if (base.isEmpty())
            vq::Raise(vq::errPathNotFound);
        const QString folder = QDir(base).filePath(QStringLiteral("Velquor"));
        if (!bolDoNotCreate && !QFileInfo(folder).isDir() && !QDir().mkpath(folder))
            vq::Raise(vq::errPathFileAccess);
        return folder;
    });
}

QString clsUtilix::FilGetTemp(const QString& strFolder)
{
    return Member("FilGetTemp", QString(), [&] {
        const QString folder = strFolder.isEmpty() ? FolGetTemp() : strFolder;
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return QString();
        QTemporaryFile file(QDir(folder).filePath(QStringLiteral("tmpXXXXXX.tmp")));
        file.setAutoRemove(false);
        if (!file.open())
            return QString();
        const QString path = QFileInfo(file.fileName()).absoluteFilePath();
        file.close();
        return path;
    });
}

bool clsUtilix::DrvRemoveableMedia(const QString& strPath)
{
    return Member("DrvRemoveableMedia", false, [&] {
        const kestrin::DriveInfo drive = kestrin::DriveOf(strPath);
        if (!drive.exists)
            return false;
        return drive.kind == kestrin::dkUnknown || drive.kind == kestrin::dkRemovable || drive.kind == kestrin::dkCDRom;
    });
}
