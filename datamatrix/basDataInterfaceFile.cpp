// The session file: saving both matrices, the save question, the file dialog in front of
// save and open, and the session file lock.

#include "basDataInterfaceFile.h"
#include "basDataInterfaceFileInternal.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "TextCodec1252.h"
#include "basDataInterface.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using di::kCrLf;

// ---- the session lock ----------------------------------------------------------------------

struct SessionLock {
    int fd = -1;
    QString path;
};

SessionLock& sessionLock()
{
    static SessionLock lock;
    return lock;
}

long openError(int error)
{
    if (error == EACCES || error == EPERM)
        return vq::errPermissionDenied;
    return error == ENOENT ? vq::errFileNotFound : vq::errPathFileAccess;
}

// ---- writing ---------------------------------------------------------------------------------

// The bytes of the file, record by record: Windows-1252, or UTF-8 (the caller adds the mark)
// for a matrix that holds text the code page lacks. Plain ASCII texts, by far the most, are
// copied byte by byte; any other text goes through the written form and the encoding.
class MatrixWriter {
public:
    explicit MatrixWriter(bool utf8) : m_utf8(utf8) {}

    // A value followed by its TAB: unset "~", the rest in its written form.
    void value(const vq::Variant& v)
    {
        if (v.IsEmpty())
            m_bytes += '~';
        else if (!v.IsNull() && !v.IsObject() && !v.IsArray())
            text(v.ToString(), true);
        m_bytes += '\t';
    }
    void value(const PackedValue& p)
    {
        if (p.IsEmpty()) {
            m_bytes += "~\t";
            return;
        }
        value(p.ToVariant());
    }
    // A field written as it is (sample IDs, actual keys, header counts).
    void raw(const QString& t)
    {
        text(t, false);
        m_bytes += '\t';
    }
    // A text field in the written form of a value, never "~" (the header's specification name).
    void name(const QString& t)
    {
        text(t, true);
        m_bytes += '\t';
    }
    void tag(const char* name)
    {
        m_bytes += name;
        m_bytes += "\r\n";
    }
    void reserve(qsizetype n) { m_bytes.reserve(n); }
    QByteArray& bytes() { return m_bytes; }
    // Whether a value needed the extended written form, and whether one held a character that
    // Windows-1252 lacks (only ever set when writing Windows-1252).
    bool Extended() const { return m_extended; }
    bool NeedsUnicode() const { return m_needsUnicode; }

private:
    void text(const QString& t, bool encode)
    {
        const qsizetype n = t.size();
        const char16_t* c = reinterpret_cast<const char16_t*>(t.constData());
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + n);
        char* out = m_bytes.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            if (c[i] >= 0x80 || c[i] == u'\n' || (encode && (c[i] == u'\t' || c[i] == u'[' || c[i] == u'~'))) {
                m_bytes.truncate(at);
                slowText(t, encode);
                return;
            }
            out[i] = static_cast<char>(c[i]);
        }
    }
    void slowText(const QString& t, bool encode)
    {
        const QString written = encode ? difile::ValueWritten(t, &m_extended) : t;
        if (m_utf8) {
            m_bytes += written.toUtf8();
            return;
        }
        bool lossless = true;
        m_bytes += vq::EncodeAnsi(written, &lossless);
        if (!lossless)
            m_needsUnicode = true;
    }

    QByteArray m_bytes;
    bool m_utf8 = false;
    bool m_extended = false;
    bool m_needsUnicode = false;
};

void writeSamples(MatrixWriter& w, const clsDataMatrix& matrix, bool spec)
{
    for (const QString& id : IdentifierList(matrix.SampleEnum(true))) {
        const std::shared_ptr<clsSample> sample = matrix.Sample(id);
        w.raw(id);
        for (long i = 1; i <= 5; ++i)
            w.value(vq::Variant(sample->FileInfo(i)));
        w.tag(spec ? "SSM:" : "SM:");
        for (long i = 1; i <= 28; ++i)
            w.value(sample->ReportInfo(i));
        w.tag(spec ? "SSMR:" : "SMR:");
    }
}

void writePart(MatrixWriter& w, const clsDataMatrix& matrix, bool spec)
{
    for (long i = 1; i <= 118; ++i)
        w.value(matrix.NoteInfo(i));
    w.tag(spec ? "SDM:" : "DM:");
    writeSamples(w, matrix, spec);
    for (const QString& featureID : matrix.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
        for (long i = 0; i <= 30; ++i)
            w.value(feature->FeatureInfo(i));
        w.tag(spec ? "SFT:" : "FT:");
        for (const QString& axisID : feature->AxisKeys()) {
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
            for (long i = 0; i <= 50; ++i)
                w.value(axis->AxisInfo(i));
            w.tag(spec ? "SAX:" : "AX:");
            if (spec) {
                for (const QString& placeID : IdentifierList(axis->AxisPlaceEnum())) {
                    const std::shared_ptr<clsPrintJobAxis> place = axis->AxisPlace(placeID);
                    for (long i = 0; i <= 8; ++i)
                        w.value(place->AxisInfo(i));
                    w.tag("SPL:");
                }
                continue;
            }
            axis->ActualsForEach([&](const QString& sampleID, const std::shared_ptr<clsActual>& actual) {
                w.raw(sampleID);
                for (long i : {0, 1, 2, 3, 5, 6, 7})
                    w.value(actual->ActualInfoStored(i));
                w.tag("AC:");
            });
        }
    }
    if (spec)
        return;
    for (long n = 1; n <= 30; ++n) {
        w.value(vq::Variant(QStringLiteral("IM%1").arg(n, 2, 10, QLatin1Char('0'))));
        w.value(matrix.ImageInfo(n));
        w.tag("IM:");
    }
}

QByteArray matrixFileBytes(bool utf8, bool* needsUnicode)
{
    const ProgramState& ps = gProgramState();
    MatrixWriter w(utf8);
    long values = 0;
    for (const QString& featureID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        for (const QString& axisID : feature->AxisKeys())
            values += feature->Axis(axisID)->ActualCount();
    }
    w.reserve(values * 34 + 65536);
    const qsizetype versionAt = w.bytes().size();
    w.raw(kMatrixFileVersion);
    w.raw(QString::number(gDataMatrix->SampleCount(false)));
    w.raw(QString::number(difile::PPAPItemCount(*gDataMatrix)));
    w.raw(QString::number(gDataMatrix->FeatureCount()));
    w.raw(QString::number(gDataMatrix->FeatureIDMECurrentGet()));
    w.name(gSpecState().SpecName);
    w.raw(QString::number(gSpecMatrix->FeatureCount()));
    w.tag("HD:");
    if (ps.DataExists)
        writePart(w, *gDataMatrix, false);
    if (ps.SpecExists)
        writePart(w, *gSpecMatrix, true);
    if (w.Extended())
        w.bytes().replace(versionAt, kMatrixFileVersion.size(), kMatrixFileVersionExtended.toLatin1());
    *needsUnicode = w.NeedsUnicode();
    return w.bytes();
}

// The whole file: Windows-1252 unless some text needs more, then UTF-8 with its mark.
QByteArray matrixFile()
{
    bool needsUnicode = false;
    const QByteArray ansi = matrixFileBytes(false, &needsUnicode);
    if (!needsUnicode)
        return ansi;
    return QByteArray("\xEF\xBB\xBF") + matrixFileBytes(true, &needsUnicode);
}

// Display options that change what the getters report are off while the file is written, so
// every value is saved as stored; everything taken away is put back on every path.
class SaveScope {
public:
    SaveScope()
        : m_noXYZTol(gProgramState().ProfilesNoXYZTol), m_inspectionDate(gProgramState().FIUseInspectionDate),
          m_mirror(gMirrorNegNominal)
    {
        gProgramState().ProfilesNoXYZTol = false;
        gProgramState().FIUseInspectionDate = false;
        gMirrorNegNominal = false;
    }
    ~SaveScope()
    {
        gProgramState().ProfilesNoXYZTol = m_noXYZTol;
        gProgramState().FIUseInspectionDate = m_inspectionDate;
        gMirrorNegNominal = m_mirror;
    }

private:
    bool m_noXYZTol, m_inspectionDate, m_mirror;
};

// Drawing images ("DRW" and two digits) travel with the session file into its folder.
void drawingImagesCarry(const QString& previousSession, const QString& path)
{
    clsUtilix& utx = Utilix();
    const ProgramState& ps = gProgramState();
    const bool fromDrawingFolder = previousSession.isEmpty();
    const QString source = fromDrawingFolder ? ps.DrawingFolder : utx.FilFolder(previousSession);
    const QString target = utx.FilFolder(path);
    // Copying a folder's files onto themselves (and then deleting the source) would lose them.
    if (source.isEmpty() || QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return;
    const UtxFilesRef files = utx.FilList(source);
    if (!files)
        return;
    for (const UtxFileRef& file : *files) {
        const QString head = file->Name().left(5).toUpper();
        if (head.size() < 5 || !head.startsWith(QLatin1String("DRW")) || !head[3].isDigit() || !head[4].isDigit())
            continue;
        if (utx.FilCopy(file->Path(), utx.PathBuild(target, file->Name())) && fromDrawingFolder)
            utx.FilDelete(file->Path());
    }
}

// The session file a ".vdm" open leads to: saving it must not replace an existing ".vqm" of
// that name unasked.
QString& convertedSessionPath()
{
    static QString path;
    return path;
}

bool saveBody(QString path, bool saveAs, QString& failedPath)
{
    ProgramState& ps = gProgramState();
    if (!ps.DataExists && !ps.SpecExists)
        return false;
    clsUtilix& utx = Utilix();
    failedPath = path;

    // The read-only mark cleared after Yes comes back on every path.
    struct ReadOnlyRestore {
        QString path;
        ~ReadOnlyRestore()
        {
            if (!path.isEmpty() && gUtilix && gUtilix->FilExists(path))
                gUtilix->FilAttributesSet(path, vbReadOnly);
        }
    } readOnly;

    if (!path.isEmpty() && !utx.FolExists(utx.FilFolder(path), true))
        saveAs = true;
    if (!path.isEmpty() && !saveAs && utx.FilExists(path)) {
        if (utx.FilAttributesGet(path, vbReadOnly)) {
            if (MCMsgBox(QStringLiteral("Save Data"),
                         QStringLiteral("File is read only.") + kCrLf + kCrLf + QStringLiteral("Do you wish to overwrite?"),
                         mbYesNo) == arYes) {
                utx.FilAttributesSet(path, 0);
                readOnly.path = path;
            } else {
                saveAs = true;
            }
        } else if (path == convertedSessionPath() &&
                   MCMsgBox(QStringLiteral("Save As"),
                            QStringLiteral("File already exists.") + kCrLf + kCrLf +
                                QStringLiteral("Do you wish to overwrite?"),
                            mbYesNo) != arYes) {
            saveAs = true;
        }
    }
    if (path.isEmpty() || saveAs) {
        path = DIMXOpenSaveDialog(path, true, false);
        if (path.isEmpty())
            return false;
    }
    failedPath = path;
    if (!utx.FolExists(utx.FilFolder(path), true))
        return false;

    di::Busy busy;
    const QString previous = ps.SessionFile;
    // The lock is given up for the write and taken again on every path: on the new file after
    // a save, on the old one when the save fails.
    struct LockRetake {
        QString path;
        ~LockRetake()
        {
            if (!path.isEmpty() && QFileInfo(path).isFile())
                difile::LockTake(path);
        }
    } relock{DIMXFileLocked()};
    DIMXFileClose();

    QString imageWarning;
    // Until the file is written the old pictures stay, and new ones are taken back on any path.
    struct ImagesUndo {
        difile::ImagePlan plan;
        ~ImagesUndo() { difile::ImagesRollback(plan); }
    } images;
    if (ps.DataExists) {
        images.plan = difile::ImagesPrepare(path);
        if (!images.plan.ok)
            imageWarning = QStringLiteral("Images associated with matrix can not be found.");
    }
    {
        SaveScope scope;
        if (difile::LockProbe(path, true) == vq::errPermissionDenied)
            vq::Raise(vq::errPermissionDenied);
        const QByteArray bytes = matrixFile();
        int error = 0;
        if (!vq::WriteFileReplacing(path, bytes, &error)) {
            const difile::Failure failure = difile::WriteFailure(error);
            if (failure == difile::Failure::Invalid)
                vq::Raise(vq::errIO, QStringLiteral("Could not write ") + path + QStringLiteral(": ") +
                                         QString::fromLocal8Bit(std::strerror(error)));
            difile::SaveFailureShow(path, failure);
            return false;
        }
    }
    if (ps.DataExists && !difile::ImagesCommit(images.plan))
        imageWarning = QStringLiteral("Images associated with matrix can not be found.");
    // The file is written: from here on the save counts as done.
    ps.DataChanged = false;
    ps.SpecChanged = false;
    ps.SessionFile = path;
    convertedSessionPath().clear();
    if (DIServices().DataFileUpdate)
        DIServices().DataFileUpdate();
    relock.path = path;
    drawingImagesCarry(previous, path);

    if (!imageWarning.isEmpty() && DataNumber::Val(INIValueGet(257).ToString()) == 1) {
        busy.mouse.setStyle(vbDefault);
        bool ask = true;
        MCMsgBox(QStringLiteral("Save Error"), imageWarning, mbInformation, nullptr, false, true, &ask);
        if (!ask)
            INIValueSet(257, vq::Variant(0));
    }
    return true;
}

} // namespace

namespace difile {

long LockTake(const QString& path)
{
    DIMXFileClose();
    const QByteArray native = QFile::encodeName(path);
    // Read access is enough to hold the lock, so a read-only session file is locked too.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return openError(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? static_cast<long>(vq::errPermissionDenied) : static_cast<long>(vq::errPathFileAccess);
    }
    sessionLock().fd = fd;
    sessionLock().path = path;
    return 0;
}

long LockProbe(const QString& path, bool exclusive)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened holds no lock: the read or write reports its own error, so
    // a missing permission is not taken for a file in use.
    if (fd < 0)
        return 0;
    const int rc = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    const int error = errno;
    ::close(fd);
    return rc != 0 && error == EWOULDBLOCK ? static_cast<long>(vq::errPermissionDenied) : 0L;
}

void ConvertedSessionSet(const QString& path)
{
    convertedSessionPath() = path;
}

void SaveInUseShow(const QString& path)
{
    SaveFailureShow(path, Failure::InUse);
}

Failure WriteFailure(int error)
{
    switch (error) {
    case EACCES: case EPERM: case EROFS: return Failure::Denied;
    case ENOSPC: case EFBIG: case EDQUOT: return Failure::DiskFull;
    case ENOENT: case ENOTDIR: return Failure::PathMissing;
    default: return Failure::Invalid; // not one the user can act on: the unknown error
    }
}

namespace {

// The texts of the error table for permission and path problems, and of a full disk.
void failureShow(const QString& path, Failure failure, const QString& action)
{
    switch (failure) {
    case Failure::InUse:
        MCMsgBox(QStringLiteral("File in Use"),
                 QStringLiteral("Can not ") + action + QStringLiteral(" file.  Selected file is already in use:") + kCrLf +
                     kCrLf + path,
                 mbExclamation);
        break;
    case Failure::Denied:
        MCMsgBox(QStringLiteral("Permission Denied"),
                 QStringLiteral("Permission to use the selected file or object was denied:") + kCrLf + kCrLf + path +
                     kCrLf + kCrLf + QStringLiteral("Please check your security settings and privileges."),
                 mbExclamation);
        break;
    case Failure::PathMissing:
        MCMsgBox(QStringLiteral("Path Error"),
                 QStringLiteral("Selected path no longer exists or can not be accessed:") + kCrLf + kCrLf + path,
                 mbExclamation);
        break;
    case Failure::DiskFull:
        MCMsgBox(QStringLiteral("Save Data"),
                 QStringLiteral("Can not ") + action + QStringLiteral(" file.  Disk is full:") + kCrLf + kCrLf + path,
                 mbExclamation);
        break;
    case Failure::Invalid:
        MCMsgBox(QStringLiteral("Invalid Data"),
                 QStringLiteral("Can not open file.  No valid data found in file:") + kCrLf + kCrLf + path, mbExclamation);
        break;
    }
}

} // namespace

void SaveFailureShow(const QString& path, Failure failure)
{
    failureShow(path, failure, QStringLiteral("save"));
}

void OpenFailedShow(const QString& path, Failure failure)
{
    failureShow(path, failure, QStringLiteral("open"));
}

void SaveFailedShow()
{
    MCMsgBox(QStringLiteral("Save Data"), QStringLiteral("An unknown error occurred saving the current file."), mbCritical);
}

} // namespace difile

DIFileHooks& DIFileServices()
{
    return vq::HookTableNamed<DIFileHooks>("DIFileServices");
}

bool DIMXFileLock(const QString& path)
{
    const long error = difile::LockTake(path);
    if (error != 0 && error != vq::errPermissionDenied)
        vq::ReportError(error, vq::ErrorDescription(error), QStringLiteral("basDataInterface: DIMXFileLock"));
    return error == 0;
}

void DIMXFileClose()
{
    SessionLock& lock = sessionLock();
    if (lock.fd >= 0) {
        ::flock(lock.fd, LOCK_UN);
        ::close(lock.fd);
    }
    lock.fd = -1;
    lock.path.clear();
}

QString DIMXFileLocked()
{
    return sessionLock().path;
}

bool DIMXFileInUse(const QString& path)
{
    return difile::LockProbe(path, false) == vq::errPermissionDenied;
}


bool DIMXSave(const QString& path, bool saveAs)
{
    QString failedPath = path;
    return difile::FileTrap(
        QStringLiteral("basDataFunctions: DIMXSave"), [&] { return saveBody(path, saveAs, failedPath); },
        [&] { difile::SaveInUseShow(failedPath); }, &difile::SaveFailedShow);
}

bool DIMXSaveQuery()
{
    return vq::Trap(QStringLiteral("basDataInterface: DIMXSaveQuery"), false, [] {
        switch (MCMsgBox(QStringLiteral("Save Data"), QStringLiteral("Do you want to save the current data?"),
                         mbYesNoCancel, nullptr, true)) {
        case arYes: return DIMXSave(gProgramState().SessionFile, false);
        case arNo: return true;
        default: return false;
        }
    });
}

QString DIMXOpenSaveDialog(const QString& path, bool save, bool merge)
{
    return vq::Trap(QStringLiteral("basDataFunctions: DIMXOpenSaveDialog"), QString(), [&] {
        QString folder, name;
        if (!path.isEmpty()) {
            folder = Utilix().FilFolder(path);
            name = Utilix().FilName(path, true);
        }
        const long formType = save ? 1 : merge ? 3 : 2;
        QString chosen;
        const auto& dialog = DIFileServices().LoadSaveDialog;
        const long result = dialog ? dialog(folder, name, formType, chosen) : static_cast<long>(arCancel);
        if (gProgramState().Closing || result != arDataChanged)
            return QString();
        return chosen;
    });
}

long DIPPAPItemCount()
{
    return vq::Trap(QStringLiteral("basDataInterface: DIPPAPItemCount"), 0L,
                    [] { return gDataMatrix ? difile::PPAPItemCount(*gDataMatrix) : 0L; });
}
