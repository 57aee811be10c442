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
#include <QSet>

#include <cerrno>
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

// A line break inside a value is written as it is, but always as CR LF: a bare LF (as Qt's text
// boxes give) would end a line of the file without its CR, and reading joins lines with CR LF.
QString withCrLf(const QString& t)
{
    QString out;
    out.reserve(t.size() + 8);
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == u'\n' && (i == 0 || t[i - 1] != u'\r'))
            out += u'\r';
        out += t[i];
    }
    return out;
}

// The bytes of the file (Windows-1252), record by record. Plain ASCII texts, by far the most,
// are copied byte by byte; any other text goes through the code page.
class MatrixWriter {
public:
    // A value followed by its TAB: unset "~", TABs inside a text "[TAB]".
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
    // A field written as it is (sample IDs, actual keys, header fields).
    void raw(const QString& t)
    {
        text(t, false);
        m_bytes += '\t';
    }
    void tag(const char* name)
    {
        m_bytes += name;
        m_bytes += "\r\n";
    }
    void reserve(qsizetype n) { m_bytes.reserve(n); }
    const QByteArray& bytes() const { return m_bytes; }

private:
    void text(const QString& t, bool encodeTabs)
    {
        const qsizetype n = t.size();
        const char16_t* c = reinterpret_cast<const char16_t*>(t.constData());
        const qsizetype at = m_bytes.size();
        m_bytes.resize(at + n);
        char* out = m_bytes.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            if (c[i] >= 0x80 || (c[i] == u'\t' && encodeTabs) || c[i] == u'\n') {
                m_bytes.truncate(at);
                QString lines = withCrLf(t);
                if (encodeTabs)
                    lines.replace(QLatin1Char('\t'), QLatin1String("[TAB]"));
                m_bytes += vq::EncodeAnsi(lines);
                return;
            }
            out[i] = static_cast<char>(c[i]);
        }
    }

    QByteArray m_bytes;
};

// The number of distinct PPAP item numbers (AxisInfo 30) of the data matrix.
long ppapItemCount(const clsDataMatrix& matrix)
{
    QSet<QString> items;
    for (const QString& featureID : matrix.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
        for (const QString& axisID : feature->AxisKeys()) {
            if (axisID == kProfileWorstCaseAxisID)
                continue;
            const vq::Variant item = feature->Axis(axisID)->AxisInfoStored(30);
            if (!item.IsEmpty() && !item.IsNull() && !item.ToString().isEmpty())
                items.insert(item.ToString());
        }
    }
    return static_cast<long>(items.size());
}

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

QByteArray matrixFileBytes()
{
    const ProgramState& ps = gProgramState();
    MatrixWriter w;
    long values = 0;
    for (const QString& featureID : gDataMatrix->FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        for (const QString& axisID : feature->AxisKeys())
            values += feature->Axis(axisID)->ActualCount();
    }
    w.reserve(values * 34 + 65536);
    w.raw(kMatrixFileVersion);
    w.raw(QString::number(gDataMatrix->SampleCount(false)));
    w.raw(QString::number(ppapItemCount(*gDataMatrix)));
    w.raw(QString::number(gDataMatrix->FeatureCount()));
    w.raw(QString::number(gDataMatrix->FeatureIDMECurrentGet()));
    w.raw(gSpecState().SpecName);
    w.raw(QString::number(gSpecMatrix->FeatureCount()));
    w.tag("HD:");
    if (ps.DataExists)
        writePart(w, *gDataMatrix, false);
    if (ps.SpecExists)
        writePart(w, *gSpecMatrix, true);
    return w.bytes();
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
    if (ps.DataExists && !DIMXSaveImages(path))
        imageWarning = QStringLiteral("Images associated with matrix can not be found.");
    {
        SaveScope scope;
        if (difile::LockProbe(path, true) == vq::errPermissionDenied)
            vq::Raise(vq::errPermissionDenied);
        const QByteArray bytes = matrixFileBytes();
        if (!vq::WriteFileReplacing(path, bytes)) {
            const QFileInfo target(path);
            const bool denied = (target.exists() && !target.isWritable()) || !QFileInfo(target.path()).isWritable();
            vq::Raise(denied ? vq::errPermissionDenied : vq::errIO, denied ? QString() : QStringLiteral("Could not write ") + path);
        }
    }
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
    if (fd < 0)
        return errno == ENOENT ? 0 : openError(errno);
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
    MCMsgBox(QStringLiteral("File in Use"),
             QStringLiteral("Can not save file.  Selected file is already in use:") + kCrLf + kCrLf + path, mbExclamation);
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
