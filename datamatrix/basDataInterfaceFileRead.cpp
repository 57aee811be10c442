// Opening a session file: the native reader, the dispatch of XML and older ".vdm" files, the
// merge into the data matrix, the switch to the file's template while reading, and the lock.

#include "basDataInterfaceFile.h"
#include "basDataInterfaceFileInternal.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "TextCodec1252.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"
#include "clsSampleNew.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <deque>


namespace {

using di::kCrLf;

using difile::Tag;
using difile::TagOf;

// The data twin of a specification tag.
Tag dataTwin(Tag tag)
{
    switch (tag) {
    case Tag::SDM: return Tag::DM;
    case Tag::SSM: return Tag::SM;
    case Tag::SSMR: return Tag::SMR;
    case Tag::SFT: return Tag::FT;
    case Tag::SAX: return Tag::AX;
    case Tag::SAC: return Tag::AC;
    case Tag::SPL: return Tag::PL;
    case Tag::SIM: return Tag::IM;
    default: return tag;
    }
}

// The number of values the writer puts into a record of the tag (0: not checked).
qsizetype valuesOf(Tag tag)
{
    switch (dataTwin(tag)) {
    case Tag::HD: return 7;
    case Tag::DM: return 118;
    case Tag::SM: return 6;
    case Tag::SMR: return 28;
    case Tag::FT: return 31;
    case Tag::AX: return 51;
    case Tag::AC: return 8;
    case Tag::PL: return 9;
    case Tag::IM: return 2;
    default: return 0;
    }
}

// One record: its value fields (the tag removed).
struct Record {
    QList<QStringView> fields;
    bool extended = false; // the file uses the extended written form
    qsizetype Count() const { return fields.size(); }
    bool Has(qsizetype k) const { return k < fields.size(); }
    bool Unset(qsizetype k) const { return !Has(k) || fields[k] == u"~"; }
    QString Text(qsizetype k) const { return Has(k) ? difile::ValueRead(fields[k], extended) : QString(); }
    // A value as stored: "~" and a missing field give Empty.
    vq::Variant Value(qsizetype k) const { return Unset(k) ? vq::Variant() : vq::Variant(Text(k)); }
    QString Raw(qsizetype k) const { return Has(k) ? fields[k].toString() : QString(); }
};

// Occurrences go into the link keys as whole numbers; a file may hold any text there.
constexpr long long kOccurrenceLimit = 2147483647LL;
// Line counts of the section texts are added up on a merge.
constexpr long long kLineCountLimit = 1000000000LL;

// A template name that names a template file of the template folder and nothing else.
bool templateUsable(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (forbidden.contains(c) || c.unicode() < 32)
            return false;
    const ProgramState& ps = gProgramState();
    return QFileInfo(ps.SettingsFolder[2] + QLatin1Char('/') + name + QLatin1Char('.') + ps.SettingsExtension[2])
        .isFile();
}

void templateMakeCurrent(const QString& name)
{
    gProgramState().SettingsName[2] = name;
    INISettingsLoad(2, true);
    if (gVQPRServices().TMInitialize)
        gVQPRServices().TMInitialize();
}

// The template in use when the open started comes back on every path.
struct TemplateRestore {
    QString starting = gProgramState().SettingsName[2];
    ~TemplateRestore()
    {
        if (gProgramState().SettingsName[2] != starting)
            templateMakeCurrent(starting);
    }
};

QString plural(long long n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

class MatrixReader {
public:
    std::shared_ptr<clsDataMatrix> matrix = std::make_shared<clsDataMatrix>();
    QString kind;
    double version = 0;
    bool merging = false;
    // The file holds a number out of range: it is an invalid file.
    bool invalidNumber = false;
    // The header names a version newer than this program reads.
    bool newer = false;

    // Why the file could not be read: held by another program, or no permission to read it.
    difile::Failure failure = difile::Failure::InUse;

    // Reads the file; false when it could not be read (see failure).
    bool Read(const QString& path)
    {
        if (difile::LockProbe(path, false) == vq::errPermissionDenied)
            return false;
        QFile file(path);
        if (!QFileInfo(path).isReadable()) {
            failure = difile::Failure::Denied;
            return false;
        }
        if (!file.open(QIODevice::ReadOnly))
            vq::Raise(vq::errPathFileAccess, file.errorString());
        const QString text = vq::DecodeTextFile(file.readAll());
        file.close();
        parse(text);
        return true;
    }

    // What does not add up between the file and what it declares ("" when all does), checked
    // after reading; the counts of the private matrix and the specification matrix are final.
    QStringList Problems() const
    {
        QStringList out = m_problems;
        if (kind.isEmpty() || version < 2.2)
            return out;
        const auto compare = [&](long long declared, long long read, const char* one, const char* many) {
            if (declared >= 0 && declared != read)
                out << QStringLiteral("the header declares %1, the file holds %2")
                           .arg(plural(declared, one, many), QString::number(read));
        };
        compare(m_declaredSamples, matrix->SampleCount(false), "sample", "samples");
        compare(m_declaredFeatures, matrix->FeatureCount(), "feature", "features");
        compare(m_declaredItems, difile::PPAPItemCount(*matrix), "PPAP item", "PPAP items");
        if (m_specPart)
            compare(m_declaredSpecFeatures, m_specFeatures, "specification feature", "specification features");
        if (m_dataPart && m_images != 30)
            out << QStringLiteral("%1 of the 30 picture records are missing").arg(30 - m_images);
        if (m_valueRecords != m_valuesAdded)
            out << QStringLiteral("%1 of %2 could not be kept")
                       .arg(m_valueRecords - m_valuesAdded)
                       .arg(plural(m_valueRecords, "measured value", "measured values"));
        return out;
    }

private:
    // Records end at the line whose last field is a known tag; the lines of a record whose
    // values hold line breaks are joined with CR LF. Only the newest line is ever looked at,
    // so reading stays linear in the size of the file.
    void parse(const QString& text)
    {
        QString joined;
        bool continuing = false;
        long lineNumber = 0;
        const qsizetype n = text.size();
        for (qsizetype pos = 0; pos < n && !m_stop;) {
            qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
            const qsizetype next = end < 0 ? n : end + 1;
            if (end < 0)
                end = n;
            qsizetype lineEnd = end;
            if (lineEnd > pos && text[lineEnd - 1] == u'\r')
                --lineEnd;
            const QStringView line = QStringView(text).mid(pos, lineEnd - pos);
            pos = next;
            ++lineNumber;
            const qsizetype lastTab = line.lastIndexOf(u'\t');
            const bool tagged = (lastTab >= 0 || !continuing) && TagOf(line.mid(lastTab + 1)) != Tag::None;
            if (!continuing && tagged) {
                m_recordLine = lineNumber;
                dispatch(line);
                continue;
            }
            if (continuing)
                joined += kCrLf;
            else
                m_recordLine = lineNumber;
            joined += line;
            continuing = true;
            if (tagged) {
                dispatch(QStringView(joined));
                joined.clear();
                continuing = false;
            }
        }
        // Lines after the last tag: a record cut short (a file ending in CR LF leaves none).
        if (continuing && !joined.isEmpty() && !m_stop && !kind.isEmpty())
            problem(QStringLiteral("the file ends inside a record (line %1)").arg(m_recordLine));
        if (m_staged && !m_stop)
            problem(QStringLiteral("a sample record has no report record (line %1)").arg(m_stagedLine));
    }

    void problem(const QString& text)
    {
        if (!m_problems.contains(text))
            m_problems << text;
    }
    void damaged(const char* what)
    {
        if (m_damagedReported++ == 0)
            problem(QStringLiteral("%1 (line %2)").arg(QLatin1String(what)).arg(m_recordLine));
    }
    void invalid()
    {
        invalidNumber = true;
        kind.clear();
        m_stop = true;
    }

    void dispatch(QStringView text)
    {
        Record& r = m_record;
        r.fields.clear();
        qsizetype start = 0;
        for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', start)) {
            r.fields.push_back(text.mid(start, i - start));
            start = i + 1;
        }
        Tag tag = TagOf(text.mid(start));
        if (!m_specPart)
            tag = dataTwin(tag);
        // A record of another length than the writer gives lost a tag or a TAB (two records
        // joined, or one split) or is an older layout: older files may have fewer values.
        const qsizetype expected = valuesOf(tag);
        if (expected > 0 && tag != Tag::HD && (r.Count() > expected || (r.Count() < expected && version >= 2.2)))
            damaged("a damaged record");
        if (m_headerSeen && tag == Tag::HD)
            damaged("a second header");
        switch (tag) {
        case Tag::HD: header(r); break;
        case Tag::DM: notes(r, *matrix); break;
        case Tag::SDM: notes(r, *gSpecMatrix); break;
        case Tag::SM: case Tag::SSM: sample(r); break;
        case Tag::SMR: case Tag::SSMR: sampleReport(r, tag == Tag::SSMR); break;
        case Tag::FT: case Tag::SFT: feature(r, tag == Tag::SFT); break;
        case Tag::AX: case Tag::SAX: axis(r, tag == Tag::SAX); break;
        case Tag::AC: case Tag::SAC: actual(r, tag == Tag::SAC); break;
        case Tag::SPL: place(r); break;
        case Tag::IM: image(r); break;
        default: break; // "PL:", "SIM:" and unknown records are skipped
        }
    }

    // A count of the header; -1 when it is not given. False when it is out of range.
    bool declared(const Record& r, qsizetype k, long long* out)
    {
        *out = -1;
        return !r.Has(k) || DataNumber::ValWhole(r.Raw(k), kLineCountLimit, out);
    }

    void header(Record& r)
    {
        if (m_headerSeen)
            return;
        m_headerSeen = true;
        kind = r.Raw(0).toUpper();
        static const QRegularExpression versionForm(QStringLiteral("^V?[0-9]+(\\.[0-9]+)?$"));
        const bool wellFormed = versionForm.match(kind).hasMatch();
        QString number = kind;
        if (number.startsWith(QLatin1Char('V')))
            number.remove(0, 1);
        version = wellFormed ? DataNumber::Val(number) : 0;
        if (wellFormed && version > DataNumber::Val(kMatrixFileVersionExtended.mid(1)))
            newer = true;
        if (!wellFormed || newer || version < 1.7) {
            kind.clear();
            m_stop = true;
            return;
        }
        r.extended = version >= DataNumber::Val(kMatrixFileVersionExtended.mid(1));
        if (r.Count() > valuesOf(Tag::HD) || (r.Count() < valuesOf(Tag::HD) && version >= 2.2))
            damaged("a damaged header");
        if (!declared(r, 1, &m_declaredSamples) || !declared(r, 2, &m_declaredItems) ||
            !declared(r, 3, &m_declaredFeatures) || !declared(r, 6, &m_declaredSpecFeatures))
            return invalid();
        m_dataPart = m_declaredSamples > 0;
        if (r.Has(4)) {
            long long meNumber = 0;
            if (!DataNumber::ValWhole(r.Raw(4), kOccurrenceLimit, &meNumber))
                return invalid();
            if (meNumber > gDataMatrix->FeatureIDMECurrentGet())
                gDataMatrix->FeatureIDMECurrentSet(static_cast<long>(meNumber));
        }
        if (r.Has(5)) {
            // An older file holds the name as it is; the extended one in the written form.
            const QString name = r.extended ? r.Text(5) : r.Raw(5);
            // A merged file without a specification leaves the loaded specification's name.
            if (!(merging && name.isEmpty()))
                gSpecState().SpecName = name;
            m_specPart = true;
        }
    }

    static void notes(const Record& r, clsDataMatrix& target)
    {
        for (qsizetype k = 0; k < 118 && r.Has(k); ++k)
            if (!r.Unset(k))
                target.setNoteInfo(static_cast<long>(k + 1), r.Value(k));
    }

    void sample(const Record& r)
    {
        if (m_staged)
            problem(QStringLiteral("a sample record has no report record (line %1)").arg(m_stagedLine));
        m_staged = std::make_shared<clsSampleNew>();
        m_stagedLine = m_recordLine;
        m_stagedFileID = r.Text(0);
        m_stagedMaster = m_stagedFileID == kSampleMasterID;
        if (m_stagedMaster && !r.Unset(5)) {
            const QString name = r.Text(5);
            if (name != gProgramState().SettingsName[2] && templateUsable(name))
                templateMakeCurrent(name);
        }
        const std::shared_ptr<clsSample> s = m_staged->Sample();
        for (qsizetype k = 1; k <= 5; ++k)
            if (!r.Unset(k))
                s->setFileInfo(static_cast<long>(k), r.Text(k));
    }

    void sampleReport(const Record& r, bool spec)
    {
        if (!m_staged) {
            damaged("a report record without its sample");
            return;
        }
        const std::shared_ptr<clsSample> s = m_staged->Sample();
        for (qsizetype k = 0; k < 28; ++k)
            if (!r.Unset(k))
                s->setReportInfo(static_cast<long>(k + 1), r.Value(k));
        if (spec) {
            m_staged->setSampleID(QStringLiteral("ID1"));
            gSpecMatrix->SampleNewAdd(m_staged, false);
        } else if (m_sampleMap.contains(QStringView(m_stagedFileID))) {
            problem(QStringLiteral("the sample ID %1 is given twice").arg(m_stagedFileID));
        } else {
            const QString id = m_stagedMaster ? kSampleMasterID : DISMIDGetNext(false);
            m_staged->setSampleID(id);
            if (matrix->SampleNewAdd(m_staged, false)) {
                m_sampleKeys.push_back(m_stagedFileID);
                m_sampleMap.insert(QStringView(m_sampleKeys.back()), id);
            }
        }
        m_staged.reset();
    }

    void feature(const Record& r, bool spec)
    {
        // The occurrence goes into the link keys, the section line counts are added up on a
        // merge: a number beyond any real one makes the file invalid.
        long long unused = 0;
        if (!DataNumber::ValWhole(r.Text(1), kOccurrenceLimit, &unused) ||
            !DataNumber::ValWhole(r.Text(6), kLineCountLimit, &unused) ||
            !DataNumber::ValWhole(r.Text(9), kLineCountLimit, &unused))
            return invalid();
        auto f = std::make_shared<clsFeature>();
        for (qsizetype k = 0; k <= 30 && r.Has(k); ++k)
            if (!r.Unset(k))
                f->setFeatureInfo(static_cast<long>(k), r.Value(k));
        clsDataMatrix& target = spec ? *gSpecMatrix : *matrix;
        bool noSelection = false;
        const QString id = target.FeatureAdd(f, true, false, false, noSelection);
        (spec ? m_specFeature : m_feature) = id.isEmpty() ? nullptr : target.Feature(id);
        (spec ? m_specAxis : m_axis).reset();
        if (spec)
            ++m_specFeatures;
        else
            m_featureLink = linkKey(r.Text(0), r.Text(1));
    }

    // One half of the link key of a data axis: a match ID and its occurrence as a whole number.
    // "" after an out-of-range occurrence (the file is invalid). The feature half is made once
    // per feature and the axis half per axis: a feature match ID can be as long as all its
    // axis names together.
    QString linkKey(const QString& match, const QString& occurrence)
    {
        long long n = 0;
        if (!DataNumber::ValWhole(occurrence, kOccurrenceLimit, &n)) {
            invalid();
            return QString();
        }
        return match + QStringLiteral("ID") + QString::number(n);
    }

    void axis(const Record& r, bool spec)
    {
        const std::shared_ptr<clsFeature>& f = spec ? m_specFeature : m_feature;
        if (!f) {
            damaged("an axis record without its feature");
            return;
        }
        auto a = std::make_shared<clsAxis>();
        for (qsizetype k = 0; k <= 50 && r.Has(k); ++k)
            if (!r.Unset(k))
                a->setAxisInfo(static_cast<long>(k), r.Value(k));
        const QString key = spec ? QString() : linkKey(r.Text(0), r.Text(1));
        if (m_stop || !f->AxisAdd(a, f->AxisIDGetNext()))
            return;
        (spec ? m_specAxis : m_axis) = a;
        if (!spec) {
            auto link = std::make_shared<clsPrintJobAxis>();
            link->setAxisInfo(3, f->FeatureInfo(0));
            link->setAxisInfo(4, f->FeatureInfo(1));
            link->setAxisInfo(5, a->AxisInfo(0));
            link->setAxisInfo(6, a->AxisInfo(1));
            m_links[m_featureLink].insert(key, link);
            return;
        }
        relink(41, [&](long i) { return a->AxisInfo(i); }, [&](long i, const vq::Variant& v) { a->setAxisInfo(i, v); });
    }

    // A link (feature match ID, occurrence, axis match ID, occurrence at first..first+3) that
    // names a data axis by its IDs in the file takes that axis's IDs after reading.
    template <typename Get, typename Set> void relink(long first, Get get, Set set)
    {
        const QString featureKey = linkKey(get(first).ToString(), get(first + 1).ToString());
        const QString axisKey = linkKey(get(first + 2).ToString(), get(first + 3).ToString());
        const auto feature = m_links.constFind(featureKey);
        if (m_stop || feature == m_links.constEnd())
            return;
        const auto found = feature->constFind(axisKey);
        if (found == feature->constEnd())
            return;
        const clsPrintJobAxis& link = **found;
        const bool same = get(first).ToString() == link.AxisInfo(3).ToString() &&
                          DataNumber::Val(get(first + 1).ToString()) == DataNumber::Val(link.AxisInfo(4).ToString()) &&
                          get(first + 2).ToString() == link.AxisInfo(5).ToString() &&
                          DataNumber::Val(get(first + 3).ToString()) == DataNumber::Val(link.AxisInfo(6).ToString());
        if (same)
            return;
        for (long i = 0; i < 4; ++i)
            set(first + i, link.AxisInfo(3 + i));
    }

    void actual(const Record& r, bool spec)
    {
        const std::shared_ptr<clsAxis>& a = spec ? m_specAxis : m_axis;
        if (!spec)
            ++m_valueRecords;
        if (!a) {
            damaged("a measured value without its axis");
            return;
        }
        QString sampleID = QStringLiteral("ID1");
        if (!spec) {
            const auto mapped = m_sampleMap.constFind(r.fields.value(0));
            if (mapped == m_sampleMap.constEnd()) {
                // No sample record in the file: the value cannot be kept.
                if (!m_unknownSample)
                    problem(QStringLiteral("measured values name a sample the file does not hold (line %1)")
                                .arg(m_recordLine));
                m_unknownSample = true;
                return;
            }
            sampleID = *mapped;
        }
        auto value = std::make_shared<clsActual>();
        static constexpr long kIndexes[] = {0, 1, 2, 3, 5, 6, 7};
        for (qsizetype k = 1; k <= 7 && r.Has(k); ++k)
            if (!r.Unset(k))
                value->setActualInfo(kIndexes[k - 1], r.Value(k));
        if (a->ActualAdd(value, sampleID, true) && !spec)
            ++m_valuesAdded;
    }

    void place(const Record& r)
    {
        if (!m_specAxis) {
            damaged("a place record without its axis");
            return;
        }
        auto p = std::make_shared<clsPrintJobAxis>();
        for (qsizetype k = 0; k <= 8 && r.Has(k); ++k)
            if (!r.Unset(k))
                p->setAxisInfo(static_cast<long>(k), r.Value(k));
        m_specAxis->AxisPlaceAdd(p, m_specAxis->AxisPlaceIDGetNext());
        relink(3, [&](long i) { return p->AxisInfo(i); }, [&](long i, const vq::Variant& v) { p->setAxisInfo(i, v); });
    }

    void image(const Record& r)
    {
        const QString slot = r.Text(0);
        if (slot.size() != 4 || !slot.startsWith(QLatin1String("IM")) || !slot[2].isDigit() || !slot[3].isDigit()) {
            damaged("a damaged picture record");
            return;
        }
        const long n = slot.mid(2).toLong();
        if (n < 1 || n > 30) {
            damaged("a damaged picture record");
            return;
        }
        ++m_images;
        if (!r.Unset(1))
            matrix->setImageInfo(n, r.Value(1));
    }

    Record m_record; // the fields of the record being dispatched (its list reused)
    bool m_stop = false;
    bool m_headerSeen = false;
    bool m_specPart = false;
    bool m_dataPart = false;
    long m_recordLine = 0; // the line the record being read starts on
    QStringList m_problems;
    int m_damagedReported = 0;
    bool m_unknownSample = false;
    long long m_declaredSamples = -1, m_declaredItems = -1, m_declaredFeatures = -1, m_declaredSpecFeatures = -1;
    long long m_specFeatures = 0, m_valueRecords = 0, m_valuesAdded = 0;
    int m_images = 0;
    std::shared_ptr<clsSampleNew> m_staged;
    long m_stagedLine = 0;
    QString m_stagedFileID;
    bool m_stagedMaster = false;
    // File sample ID -> new sample ID; the keys view texts kept in m_sampleKeys.
    std::deque<QString> m_sampleKeys;
    QHash<QStringView, QString> m_sampleMap;
    // Feature half of the link key -> axis half -> the data axis's IDs after reading.
    QHash<QString, QHash<QString, std::shared_ptr<clsPrintJobAxis>>> m_links;
    QString m_featureLink;
    std::shared_ptr<clsFeature> m_feature, m_specFeature;
    std::shared_ptr<clsAxis> m_axis, m_specAxis;
};

// What an open kept of a damaged file, for its message.
QString keptText(const clsDataMatrix& read)
{
    long long values = 0;
    for (const QString& featureID : read.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = read.Feature(featureID);
        for (const QString& axisID : feature->AxisKeys())
            values += feature->Axis(axisID)->ActualCount();
    }
    return plural(read.SampleCount(false), "sample", "samples") + QStringLiteral(", ") +
           plural(read.FeatureCount(), "feature", "features") + QStringLiteral(", ") +
           plural(values, "measured value", "measured values") + QStringLiteral(", ") +
           plural(gSpecMatrix->FeatureCount(), "specification feature", "specification features");
}

// A merge adds only notes that hold text; an empty note of the file opened stays an empty text,
// so the next save writes it as it was read.
void emptyNotesKeep(clsDataMatrix& target, const clsDataMatrix& read)
{
    for (long i = 1; i <= 118; ++i) {
        const vq::Variant note = read.NoteInfo(i);
        if (!note.IsEmpty() && !note.IsNull() && note.ToString().isEmpty() && target.NoteInfo(i).IsEmpty())
            target.setNoteInfo(i, note);
    }
}

bool openBody(QString path, bool askFile, bool merge)
{
    ProgramState& ps = gProgramState();
    if (ps.Closing)
        return false;
    if (!merge && (ps.DataChanged || ps.SpecChanged) && !DIMXSaveQuery())
        return false;
    if (path.isEmpty() || askFile) {
        path = DIMXOpenSaveDialog(QString(), false, merge);
        if (path.isEmpty())
            return false;
    }
    clsUtilix& utx = Utilix();
    if (!utx.FilExists(path, true))
        return false;
    if (!merge) {
        DIMXClear(false);
        DISXClear(false);
    }
    di::Busy busy;
    TemplateRestore restore;
    if (!merge)
        DIMXFileClose();
    difile::ConvertedSessionSet(QString());

    MatrixReader reader;
    bool permissionError = false;
    const QString type = utx.FilType(path).toLower();
    if (type == QLatin1String("xml") || type == QLatin1String("vdm")) {
        const bool xml = type == QLatin1String("xml");
        const auto& read = xml ? DIFileServices().OpenXML : DIFileServices().OpenPPAP;
        if (difile::LockProbe(path, false) == vq::errPermissionDenied)
            permissionError = true;
        else if (read)
            read(path, *reader.matrix);
        reader.kind = xml ? QStringLiteral("XML") : QStringLiteral("PPAP");
        reader.version = xml ? 999 : 777;
        merge = false;
    } else {
        reader.merging = merge;
        permissionError = !reader.Read(path);
    }

    clsDataMatrix& read = *reader.matrix;
    const bool hasSamples = read.SampleCount(false) > 0;
    const bool valid = !reader.kind.isEmpty() && (hasSamples || gSpecMatrix->FeatureCount() > 0);
    // Counted before the merge: the private matrix gives its features away to the data matrix.
    const QStringList problems = valid ? reader.Problems() : QStringList();
    const QString kept = valid ? keptText(read) : QString();
    if (valid) {
        const bool xml = reader.kind == QLatin1String("XML");
        if ((xml || reader.version < 1.8) && hasSamples)
            DIMXBonusApplicableAXSet(read);
        if (hasSamples) {
            bool noSelection = false;
            DIMXMerge(*gDataMatrix, read, noSelection);
            emptyNotesKeep(*gDataMatrix, read);
        }
        DIDTMUpdateExists();
        if ((xml || reader.version < 1.9) && !merge && hasSamples)
            DIMXSTSetDefault();
        if (merge)
            ps.DataChanged = true;
        if (reader.kind == QLatin1String("PPAP")) {
            if (path.right(4).compare(QLatin1String(".vdm"), Qt::CaseInsensitive) == 0)
                path = path.left(path.size() - 4) + QStringLiteral(".vqm");
            ps.DataChanged = true;
            if (QFileInfo(path).exists())
                difile::ConvertedSessionSet(path);
        }
        if (!problems.isEmpty())
            MCMsgBox(QStringLiteral("Damaged File"),
                     QStringLiteral("The file is damaged: ") + problems.join(QStringLiteral("; ")) +
                         QStringLiteral(".") + kCrLf + kCrLf + QStringLiteral("Kept: ") + kept + QStringLiteral(".") +
                         kCrLf + kCrLf + path,
                     mbExclamation);
    } else {
        // Nothing of a file that turned out invalid half-way stays in the specification matrix.
        if (!merge && reader.invalidNumber)
            DISXClear(false);
        if (reader.newer)
            MCMsgBox(QStringLiteral("Newer Version"),
                     QStringLiteral("Can not open file.  It was written by a newer version of the program:") + kCrLf +
                         kCrLf + path,
                     mbExclamation);
        else
            difile::OpenFailedShow(path, permissionError ? reader.failure : difile::Failure::Invalid);
        path.clear();
        DIDTMUpdateExists();
    }
    // A merge adds to the session: the session file stays the one that was open.
    if (!merge)
        ps.SessionFile = path;
    if (DIServices().DataFileUpdate)
        DIServices().DataFileUpdate();

    if (!valid || reader.kind == QLatin1String("XML") || merge || !utx.FilExists(ps.SessionFile))
        return true;
    const long lockError = difile::LockTake(ps.SessionFile);
    if (lockError == vq::errPermissionDenied)
        permissionError = true;
    else if (lockError != 0)
        vq::ReportError(lockError, vq::ErrorDescription(lockError), QStringLiteral("basDataInterface: DIMXOpen"));
    if (permissionError)
        MCMsgBox(QStringLiteral("File Lock Error"),
                 QStringLiteral("Can not lock file.  File may already be in use:") + kCrLf + kCrLf + ps.SessionFile,
                 mbExclamation);
    return true;
}

} // namespace

bool DIMXOpen(const QString& path, bool askFile, bool merge)
{
    return difile::FileTrap(QStringLiteral("basDataInterface: DIMXOpen"), [&] { return openBody(path, askFile, merge); },
                            nullptr, [] {
                                MCMsgBox(QStringLiteral("Open Data"),
                                         QStringLiteral("An unknown error occurred loading specified file."), mbCritical);
                            });
}
