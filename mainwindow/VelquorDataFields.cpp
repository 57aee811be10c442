/*
 * Resolves a control's binding to the text or picture it shows, and stores edited values back
 * through the same codes. Both public functions parse the binding first, then branch on control
 * type and code kind. Values come from the data matrix, the specification matrix, the settings and
 * the program state, all reached through shared globals. Reading can write a default into a note,
 * so it is not free of side effects. Storing also raises the changed flag of the matrix concerned.
 */
#include "VelquorDataFields.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basSettings.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "clsControl.h"
#include "clsDataMatrix.h"
#include "clsSample.h"
#include "clsUtilix.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <memory>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// Note slots of the data matrix the fields read and fill.
constexpr long kNoteGeneral = 1;
constexpr long kNoteTraceability = 2;
// A slot is the first slot plus the code number minus 1: DC15 gives 3 + 15 - 1 = 17, the last one
// before the created date.
constexpr long kNoteDCFirst = 3;  // DC01 .. DC15: notes 3 .. 17
constexpr long kNoteCreatedDate = 18;
constexpr long kNoteCreatedTime = 19;
constexpr long kNoteURFirst = 20; // UR01 .. UR99: notes 20 .. 118

const QString kNotesGeneral = QStringLiteral("[Notes General]");
const QString kNotesTraceability = QStringLiteral("[Notes Traceability]");

// A binding that did not parse has number -1 and so matches no kind, even when its first two
// letters fit.
bool isCode(const VQDataFieldCode& code, const char* kind) { return code.Number >= 0 && code.Kind == QLatin1String(kind); }
bool inRange(const VQDataFieldCode& code, long last) { return code.Number >= 1 && code.Number <= last; }

bool dataHasSamples() { return gDataMatrix && gDataMatrix->SampleCount(false) > 0; }
bool specLoaded() { return !gSpecState().SpecName.isEmpty(); }

// A missing data matrix reads as an empty note, so callers need no check of their own.
QString note(long slot) { return gDataMatrix ? gDataMatrix->NoteInfo(slot).ToString() : QString(); }

// The note, or the default when it is empty; the default is kept in the note when `keep`, so
// the same text shows on every later refill and report.
QString noteOrDefault(long slot, const QString& fallback, bool keep)
{
    const QString stored = note(slot);
    if (!stored.isEmpty())
        return stored;
    // Unlike noteStore, this write does not set DataChanged itself.
    if (keep && gDataMatrix)
        gDataMatrix->setNoteInfo(slot, vq::Variant(fallback));
    return fallback;
}

std::shared_ptr<clsSample> sampleOf(const std::shared_ptr<clsDataMatrix>& matrix, const QString& id)
{
    // Null stands for both a missing matrix and an unknown id, so one test of the result covers
    // both.
    return matrix && matrix->SampleExists(id) ? matrix->Sample(id) : nullptr;
}

// Resolves the MC codes. Numbers 1 to 4 and 11 to 24 give placeholder names instead of values, 5
// to 10 are looked up here, and any other number, 0 included, gives empty text.
QString programField(long n, bool* isPath)
{
    const ProgramState& ps = gProgramState();
    switch (n) {
    case 1: case 2: case 3: case 4:
        // Page numbers and the printing date and time belong to each printed page.
        return QLatin1Char('[') + ps.MCDataFieldNames[std::size_t(n)] + QLatin1Char(']');
    // With a data matrix, the first read fixes the date as text in the note; later reads return
    // that text even if the day or the system's date format has changed.
    case 5:
        return noteOrDefault(kNoteCreatedDate, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat), true);
    case 6:
        return noteOrDefault(kNoteCreatedTime, QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat), true);
    case 7:
        return ps.SessionFile.isEmpty() ? QString() : Utilix().FilName(ps.SessionFile);
    case 8:
        // The one place that sets isPath to true; VQ_CNDataFieldGet has cleared it beforehand.
        if (isPath)
            *isPath = true;
        return ps.SessionFile;
    case 9:
        return INIValueGet(69).ToString();
    case 10:
        return specLoaded() ? Utilix().FilName(gSpecState().SpecName) : QString();
    default:
        break;
    }
    // The counts and percentages are the export engine's, per report and per page.
    static const char* const kPlaceholders[] = {
        "Report OK Reject Summary", "Page OK Reject Summary", "Report OK Count", "Report Reject Count",
        "Report OK Percent", "Report Reject Percent", "Report Total Count", "Report Total Percent",
        "Page OK Count", "Page Reject Count", "Page OK Percent", "Page Reject Percent",
        "Page Total Count", "Page Total Percent"};
    // MC11 is index 0 and MC24 index 13, the last placeholder; the range test keeps the index
    // inside the array.
    return n >= 11 && n <= 24 ? QString::fromLatin1(kPlaceholders[n - 11]) : QString();
}

// FI n or FL n of one sample of a report document.
QString sampleInfo(bool fileInfo, long n, const QString& id)
{
    // With a specification loaded, FL fields and FI fields above 3 come from its sample master
    // whatever the id, so they are equal for all samples. FI01 to FI03 still come from the sample
    // itself.
    const bool fromSpec = specLoaded() && (fileInfo || n > 3);
    const auto sample = fromSpec ? sampleOf(gSpecMatrix, kSampleMasterID) : sampleOf(gDataMatrix, id);
    if (!sample)
        return QString();
    return fileInfo ? sample->FileInfo(n) : sample->ReportInfo(n).ToString();
}

QString sampleField(bool fileInfo, long n, const QStringList* sampleIds)
{
    // Without sample ids the value comes from a sample master; with ids the samples are compared
    // and one text has to stand for all of them.
    if (!sampleIds || sampleIds->isEmpty()) {
        const auto master = sampleOf(specLoaded() ? gSpecMatrix : gDataMatrix, kSampleMasterID);
        if (!master)
            return QString();
        if (fileInfo)
            return master->FileInfo(n);
        // FI01 to FI03 belong to the data even when the master found above is the specification's,
        // so they are read again from the data's master.
        if (n <= 3) {
            const auto dataMaster = sampleOf(gDataMatrix, kSampleMasterID);
            return dataMaster ? dataMaster->ReportInfo(n).ToString() : QString();
        }
        return master->ReportInfo(n).ToString();
    }
    const QString first = sampleInfo(fileInfo, n, sampleIds->front());
    // Comparing with the first value is enough, as one difference settles the result: A, A, B
    // gives the "Multiple" text, and an empty value beside a filled one counts as different too.
    for (qsizetype i = 1; i < sampleIds->size(); ++i) {
        if (sampleInfo(fileInfo, n, sampleIds->at(i)) == first)
            continue;
        const QString name = fileInfo ? TMFINameGet(n) : TemplateSettings().ReportInfoItems[std::size_t(n)].DisplayName;
        return QStringLiteral("Multiple ") + name + QStringLiteral("(s)");
    }
    return first;
}

QString imageField(const QString& dataField, const VQDataFieldCode& code)
{
    // The whole binding must be four characters long, so a picture file called "IM05.jpg" is still
    // taken as a file name. A real IM code with no samples or a number outside 1 to 30 gives no
    // picture.
    if (dataField.size() == 4 && isCode(code, "IM"))
        return inRange(code, 30) && dataHasSamples() ? gDataMatrix->ImageInfo(code.Number).ToString() : QString();
    if (dataField == QLatin1String("[Logo]"))
        return INIValueGet(17).ToString();
    if (dataField == QLatin1String("[Report Items OK Reject Icon]") || dataField == QLatin1String("[Page Items OK Reject Icon]"))
        return QStringLiteral("Unknown.jpg");
    return dataField;
}

QString textField(const QString& dataField, const QString& caption, const VQDataFieldCode& code, const QStringList* sampleIds,
                  bool* isPath)
{
    // CI numbers count from 1 but the elements of setting 10 from 0, so CI05 reads element 4.
    if (isCode(code, "CI"))
        return inRange(code, 5) ? INIValueGet(10, code.Number - 1).ToString() : QString();
    // A document or user field outside its range names no slot of the notes (DC00 or UR00
    // would read and fill the traceability notes or the created time): it is a plain text.
    if (isCode(code, "DC") && inRange(code, 15))
        return noteOrDefault(kNoteDCFirst + code.Number - 1, gProgramState().DCDataFields[std::size_t(code.Number)].Text,
                             dataHasSamples());
    // The default is the control's own caption. When several controls share a UR code and the data
    // has samples, the first non-empty caption read is kept and shown by the others as well.
    if (isCode(code, "UR") && inRange(code, 99))
        return noteOrDefault(kNoteURFirst + code.Number - 1, caption, dataHasSamples());
    if (isCode(code, "MC"))
        return programField(code.Number, isPath);
    // The flag passed on selects the source: FI codes pass false and read ReportInfo, FL codes
    // pass true and read FileInfo.
    if (isCode(code, "FI"))
        return inRange(code, 28) ? sampleField(false, code.Number, sampleIds) : QString();
    if (isCode(code, "FL"))
        return inRange(code, 5) ? sampleField(true, code.Number, sampleIds) : QString();
    if (dataField == kNotesGeneral)
        return note(kNoteGeneral);
    if (dataField == kNotesTraceability)
        return note(kNoteTraceability);
    return dataField;
}

void noteStore(long slot, const QString& value)
{
    if (!gDataMatrix)
        return;
    const vq::Variant stored = gDataMatrix->NoteInfo(slot);
    // The emptiness test lets an empty text be stored in a note that has never been set; comparing
    // the texts alone could take the two as equal.
    if (stored.IsEmpty() || stored.ToString() != value)
        gDataMatrix->setNoteInfo(slot, vq::Variant(value));
    gProgramState().DataChanged = true;
}

// FI n and FL n are typed into the sample master that shows them: the specification's while
// one is loaded (except FI01 to FI03, which are the data's).
void sampleStore(bool fileInfo, long n, const QString& value)
{
    const bool spec = specLoaded() && (fileInfo || n > 3);
    if (const auto master = sampleOf(spec ? gSpecMatrix : gDataMatrix, kSampleMasterID)) {
        if (fileInfo && master->FileInfoStored(n) != value)
            master->setFileInfo(n, value);
        else if (!fileInfo && (master->ReportInfo(n).IsEmpty() || master->ReportInfo(n).ToString() != value))
            master->setReportInfo(n, vq::Variant(value));
    }
    (spec ? gProgramState().SpecChanged : gProgramState().DataChanged) = true;
}

} // namespace

VQDataFieldCode VQ_CNDataFieldParse(const QString& dataField)
{
    VQDataFieldCode code;
    code.Kind = dataField.left(2);
    bool kindIsNumber = false;
    code.Kind.toDouble(&kindIsNumber);
    // Accepts only the characters 0 to 9. It indexes without a bounds check, so the length test in
    // the condition below must come before it. A text such as "2024 plan" is no code either,
    // because its kind "20" reads as a number.
    const auto digit = [&](qsizetype i) { return dataField[i] >= QLatin1Char('0') && dataField[i] <= QLatin1Char('9'); };
    // Exactly two digits: "MC7" is a word, not program field 7.
    if (!kindIsNumber && dataField.size() >= 4 && digit(2) && digit(3))
        code.Number = dataField.mid(2, 2).toLong();
    return code;
}

QString VQ_CNDataFieldGet(long controlType, const QString& dataField, const QString& caption, const QStringList* sampleIds,
                          bool* isPath)
{
    // Cleared before the trap, so a caller's old value does not survive an early return or an
    // error.
    if (isPath)
        *isPath = false;
    return vq::Trap(label("VQ_CNDataFieldGet"), QString(), [&] {
        if (controlType != ctImage && controlType != ctLabel && controlType != ctMultiLineText && controlType != ctText)
            return QString();
        // An unbound image shows nothing, while the text types fall back to what
        // EADataFieldCaption makes of the caption.
        if (dataField.isEmpty() || dataField == QLatin1String("[None]"))
            return controlType == ctImage ? QString() : EADataFieldCaption(controlType, dataField, caption);
        const VQDataFieldCode code = VQ_CNDataFieldParse(dataField);
        if (controlType == ctImage)
            return imageField(dataField, code);
        return textField(dataField, caption, code, sampleIds, isPath);
    });
}

bool VQ_CNDataFieldStore(long controlType, const QString& dataField, const QString& value)
{
    return vq::Trap(label("VQ_CNDataFieldSet"), false, [&] {
        const VQDataFieldCode code = VQ_CNDataFieldParse(dataField);
        if (controlType == ctImage) {
            // The sample test also guarantees that gDataMatrix exists for the write below.
            if (!dataHasSamples() || dataField.size() != 4 || !isCode(code, "IM") || !inRange(code, 30))
                return false;
            gDataMatrix->setImageInfo(code.Number, vq::Variant(value));
            gProgramState().DataChanged = true;
            return true;
        }
        if (controlType != ctMultiLineText && controlType != ctText)
            return false;
        // Ranges and slot arithmetic must match textField, or a typed text would land in one note
        // and be read from another. Of the MC codes only 5 and 6 take a value, since those two
        // live in notes.
        if (isCode(code, "DC") && inRange(code, 15))
            noteStore(kNoteDCFirst + code.Number - 1, value);
        else if (isCode(code, "UR") && inRange(code, 99))
            noteStore(kNoteURFirst + code.Number - 1, value);
        else if (isCode(code, "MC") && (code.Number == 5 || code.Number == 6))
            noteStore(code.Number == 5 ? kNoteCreatedDate : kNoteCreatedTime, value);
        else if (isCode(code, "FI") && inRange(code, 28))
            sampleStore(false, code.Number, value);
        else if (isCode(code, "FL") && inRange(code, 5))
            sampleStore(true, code.Number, value);
        else if (dataField == kNotesGeneral)
            noteStore(kNoteGeneral, value);
        else if (dataField == kNotesTraceability)
            noteStore(kNoteTraceability, value);
        else
            return false;
        return true;
    });
}
