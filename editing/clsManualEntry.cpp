/*
 * Turns typed measurements into rows of a list, and the rows into an axis with its measured
 * values. ME_AxisCreate builds that temporary axis for the row statistics, the footer and the
 * saving alike, so figures shown and data stored have one source. FormType 2 edits an axis already
 * in the data matrix; otherwise a new feature is put together in a private matrix and merged in.
 * ME_Load has to run first, because it fills the sample IDs, number format and start files the
 * rest reads. Whenever rows move, their keys, subgroups and statistics must be refreshed together.
 */
#include "clsManualEntry.h"

#include "DataMatrixGlobals.h"
#include "IdentifierArray.h"
#include "DataNumber.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "basTemplate.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmManualEntry: ") + QLatin1StringView(procedure); }

const QString kNew = QStringLiteral("New");
// Rows are tested for this prefix with startsWith, so the ID of an existing sample must not begin
// with it.
const QString kNewKey = QStringLiteral("NW");
const QString kCrLf = QStringLiteral("\r\n");

bool blank(const QString& text) { return text.trimmed().isEmpty(); }
bool numeric(const QString& text) { return !blank(text) && DIDTValueType(text) == 1; }
// The CR LF pairs go first, so a pair becomes one space; replacing the line feeds first would
// leave stray carriage returns behind.
QString flat(const QString& text) { return QString(text).replace(kCrLf, QStringLiteral(" ")).replace('\n', ' '); }
// A single space instead of empty text matches the blank cells a new MERow starts with.
QString shownOrBlank(const vq::Variant& value)
{
    const QString text = value.IsEmpty() ? QString() : value.ToString();
    return text.isEmpty() ? QStringLiteral(" ") : text;
}

// Field texts compare by value when both are numbers; a number against any other text differs.
bool fieldsDiffer(const vq::Variant& made, const vq::Variant& stored)
{
    const QString a = made.IsEmpty() ? QString() : made.ToString();
    const QString b = stored.IsEmpty() ? QString() : stored.ToString();
    // For example, 1.50 against 1.5 is no difference, while 1.5 against an empty field is one
    // because only one side is a number.
    if (numeric(a) || numeric(b))
        return !(numeric(a) && numeric(b) && DataNumber::Val(a) == DataNumber::Val(b));
    return a != b;
}

// Empty text becomes an unset value, so clearing a box leaves the axis field unset instead of
// holding an empty string.
vq::Variant textOrUnset(const vq::Variant& value)
{
    return value.IsEmpty() || value.ToString().isEmpty() ? vq::Variant() : value;
}

// Null stands for a missing matrix, feature or axis alike; the callers decide whether that is an
// error or just nothing to show.
std::shared_ptr<clsAxis> editedAxis(const QString& featID, const QString& axisID)
{
    if (!gDataMatrix || !gDataMatrix->FeatureExists(featID))
        return nullptr;
    const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featID);
    return feature->AxisExists(axisID) ? feature->Axis(axisID) : nullptr;
}

std::shared_ptr<clsSample> handMadeSample(const QString& name)
{
    // The sample belongs to no matrix yet; the caller adds it under an ID it has drawn itself.
    auto sample = std::make_shared<clsSample>();
    sample->setFileInfo(1, QStringLiteral("ME"));
    sample->setFileInfo(4, MESampleStamp());
    sample->setFileInfo(5, TemplateSettings().TemplateName);
    sample->setReportInfo(1, name);
    return sample;
}

} // namespace

QString MESampleStamp()
{
    // The date follows the system's regional format, while the time is in 24-hour form with
    // seconds whatever the locale.
    const QLocale locale = QLocale::system();
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

clsManualEntry::clsManualEntry()
{
    // The trailing space separates the base name from the running number, which gives "ME 1", "ME
    // 2" when auto increment is on.
    Info[meSampleName] = QStringLiteral("ME ");
    Info[meSubgroupSize] = QStringLiteral("5");
}

bool clsManualEntry::ME_Load()
{
    return vq::TrapOk(label("ME_FormLoad"), [&] {
        // The order of these steps matters. The sample IDs and the number format come first
        // because building the rows reads both. The feature's boxes come before the rows because
        // the row statistics go through ME_AxisCreate, which reads the boxes and compares them
        // with the snapshot taken by ME_FeatInfoInitialize.
        SampleIDs = gDataMatrix ? IdentifierList(gDataMatrix->SampleEnum(false)) : QStringList();
        const ProgramState& ps = gProgramState();
        NumberFormat = FormType == 2 ? ps.DecimalFormat : ps.MEDecimalFormat;
        if (FormType == 2)
            ME_FeatInfoInitialize();
        ME_FileInfoInitialize(0);
    });
}

bool clsManualEntry::ME_FeatInfoInitialize()
{
    return vq::TrapOk(label("ME_FeatInfoInitialize"), [&] {
        const std::shared_ptr<clsAxis> axis = editedAxis(FeatID, AxisID);
        if (!axis)
            vq::Raise(vq::errInvalidCall, QStringLiteral("The axis to edit does not exist."));
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(FeatID);
        Info[meCharacteristic] = flat(feature->FeatureInfo(11).ToString());
        Info[meFeature] = flat(feature->FeatureInfo(2).ToString());
        const QString gdt = axis->AxisInfo(15).ToString();
        // Setting 106 ("Do Not Use GDT Font") off means the program shows GD&T frames.
        GDTNominal = !gdt.isEmpty() && INIValueGet(106).ToDouble() == 0;
        // Numbers are formatted for the box, and any other text is shown as stored. The rounding
        // this may bring is why editedShown goes back to the stored text for untouched boxes.
        auto shown = [](const vq::Variant& v) {
            const QString text = v.IsEmpty() ? QString() : v.ToString();
            return numeric(text) ? DIDTValueFormat(text, true).ToString() : text;
        };
        if (GDTNominal) {
            QString text = gdt;
            DIDTValueFormatEuropeanGDT(text);
            Info[meNominal] = text;
        } else {
            Info[meNominal] = shown(axis->AxisInfo(3));
            Info[mePlusTol] = shown(axis->AxisInfo(4));
            Info[meMinusTol] = shown(axis->AxisInfo(5));
        }
        Info[meItem] = axis->AxisInfo(30).ToString();
        Info[meSpecType] = axis->AxisInfo(31).ToString();
        // Taken after the boxes are filled: editedShown compares against this snapshot to tell a
        // box the user changed from one that still shows the loaded text. Filling a box later
        // without renewing the snapshot would make it count as edited.
        m_shownAtLoad = Info;
        m_gdtAtLoad = GDTNominal;
    });
}

bool clsManualEntry::ME_FileInfoInitialize(int position)
{
    return vq::TrapOk(label("ME_FileInfoInitialize"), [&] {
        StartFiles.clear();
        // Outside edit mode only the choice of start files is rebuilt, and the rows in the list
        // stay as they are.
        if (FormType != 2) {
            for (int i = 0; i < SampleIDs.size(); ++i)
                StartFiles << QStringLiteral("File: ") + QString::number(i + 1);
            StartFiles << kNew;
            // With three samples the entries are "File: 1" to "File: 3" and "New", so the index
            // runs from 0 to 3 and a position of 9 becomes 3, which is "New".
            StartIndex = std::clamp(position, 0, static_cast<int>(StartFiles.size()) - 1);
            return;
        }
        // In edit mode "New" is the only entry, so newRow treats each value added there as
        // belonging to a new sample.
        StartFiles << kNew;
        StartIndex = 0;
        const std::shared_ptr<clsAxis> axis = editedAxis(FeatID, AxisID);
        if (!axis)
            return;
        m_list.Clear();
        const bool bonus = INIValueGet(65).ToDouble() != 0 && DIAXBonusExists(axis);
        m_list.setBonusColumn(bonus);
        // A sample without a value on this axis gets a row too. That keeps row i paired with
        // SampleIDs[i], the pairing ME_FeatureAddAxisExisting relies on when it writes the rows
        // back.
        for (int i = 0; i < SampleIDs.size(); ++i) {
            const QString& id = SampleIDs[i];
            MERow row;
            row.key = id;
            row.file = QStringLiteral("File: ") + QString::number(i + 1);
            row.sample = gDataMatrix->Sample(id)->ReportInfo(1).ToString();
            std::shared_ptr<clsActual> actual;
            const vq::Variant value = DIACTGet(actual, axis, id, true);
            // The tag keeps the value's full text and only the shown text is rounded, so saving or
            // changing the number format later starts from the unrounded value.
            row.tag = value.IsEmpty() ? QString() : value.ToString();
            row.shown = ShownText(row.tag);
            if (bonus && actual) {
                const QString b = actual->ActualInfo(3).ToString();
                row.bonus = numeric(b) ? DIDTValueFormat(b, true, false, NumberFormat, true).ToString() : b;
            }
            m_list.Insert(m_list.Count(), row);
        }
        // Statistics are worked out after the last row is in, since they build an axis from the
        // list as it stands.
        ME_DataListSGUpdate();
        ME_DataListLSStatUpdate(-1);
        ME_DataListCSStatUpdate();
    });
}

QString clsManualEntry::ShownText(const QString& tag) const
{
    // Blank values show as a space, numbers take the current NumberFormat, and other text appears
    // unchanged.
    if (blank(tag))
        return QStringLiteral(" ");
    if (numeric(tag))
        return DIDTValueFormat(tag, true, false, NumberFormat, true).ToString();
    return tag;
}

MERow clsManualEntry::newRow(const QString& tag, int position)
{
    MERow row;
    // A row is new when it lies beyond the existing samples or when "New" is the chosen start.
    // With three samples and a start index of 1, the first two values go to samples 2 and 3 and
    // the third gets a key such as NW1.
    const bool isNew = position >= SampleIDs.size() || StartFiles.value(StartIndex) == kNew;
    if (isNew) {
        row.file = kNew;
        row.key = kNewKey + QString::number(++m_newRowCounter);
    } else {
        row.key = SampleIDs[position];
        row.file = StartFiles.value(position, QStringLiteral("File: ") + QString::number(position + 1));
    }
    // The key has to be set before this call, because it decides whether the name comes from the
    // stored sample or from the name box.
    row.sample = ME_SMNameGet(row.key, false);
    row.tag = tag.trimmed();
    row.shown = ShownText(row.tag);
    return row;
}

bool clsManualEntry::ME_DataListAdd(const QString& typed)
{
    return vq::TrapOk(label("ME_DataListAdd"), [&] {
        m_list.SelectAll(false);
        const int row = m_list.Count();
        // Adding the start index to the row number makes the values run on through the samples
        // from the chosen file.
        m_list.Insert(row, newRow(typed, StartIndex + row));
        m_list.Select(row, true);
        // NoUpdate moves the current row without disturbing the selection made just above.
        m_list.Selection().setCurrentIndex(m_list.index(row, 0), QItemSelectionModel::NoUpdate);
        // Only the new row needs its own statistics, as a deviation depends on the nominal and not
        // on the other rows; the footer covers the whole list and is redone.
        ME_DataListLSStatUpdate(row);
        ME_DataListSGUpdate();
        ME_DataListCSStatUpdate();
        // The entry box is made ready for the next value: it restarts with the prefix if one is in
        // use, and empty if not.
        Info[meActual] = Checks[mePrefixUse] ? Info[mePrefix] : QString();
    });
}

QString clsManualEntry::ME_SMNameGet(const QString& key, bool fromBox)
{
    return vq::Trap(label("ME_SMNameGet"), QString(), [&] {
        // An existing sample keeps its stored name unless the caller asks for the name box. Such a
        // lookup leaves the running number alone, so existing samples use up no numbers.
        if (!key.startsWith(kNewKey) && !fromBox && gDataMatrix && gDataMatrix->SampleExists(key))
            return gDataMatrix->Sample(key)->ReportInfo(1).ToString();
        const QString name = Info[meSampleName];
        if (!Checks[meSMAutoIncrement])
            return name;
        // The counter rises with each name handed out, so calling this just to look at a name
        // would leave a gap in the numbering.
        ++m_smCounter;
        // A numeric base counts up from itself: "10" gives 10 for the first name and 11 for the
        // second. Any other base gets the counter appended.
        if (numeric(name))
            return DataNumber::ToText(vq::Variant(DataNumber::Val(name) + double(m_smCounter - 1)));
        return name + QString::number(m_smCounter);
    });
}

bool clsManualEntry::ME_DataListSGUpdate()
{
    return vq::TrapOk(label("ME_DataListSGUpdate"), [&] {
        long size = static_cast<long>(std::floor(MCEntryNumber(Info[meSubgroupSize].trimmed())));
        // Sizes outside 2 to 25 fall back to 1, which puts each row in a subgroup of its own and
        // also keeps the division below from ever meeting a zero.
        if (size < 2 || size > 25)
            size = 1;
        for (int r = 0; r < m_list.Count(); ++r) {
            MERow row = m_list.Row(r);
            // Integer division groups the rows: with a size of 5, rows 0 to 4 are subgroup 1 and
            // row 5 starts subgroup 2.
            row.subgroup = QString::number(r / size + 1);
            m_list.setRow(r, row);
        }
    });
}

bool clsManualEntry::ME_DataListFLUpdate(bool keepNames, bool byCount)
{
    return vq::TrapOk(label("ME_DataListFLUpdate"), [&] {
        // All new rows are numbered afresh from NW1, so the counter ends at the number of new rows
        // and newRow goes on from there without repeating a key.
        m_newRowCounter = 0;
        // By count, row r belongs to sample r; otherwise the rows start at the chosen file. Edit
        // mode needs the first form, since its list begins with the first sample.
        const int start = byCount ? 0 : StartIndex;
        const bool allNew = !byCount && StartFiles.value(StartIndex) == kNew;
        for (int r = 0; r < m_list.Count(); ++r) {
            MERow row = m_list.Row(r);
            const int position = start + r;
            const bool isNew = allNew || position >= SampleIDs.size();
            if (isNew) {
                row.key = kNewKey + QString::number(++m_newRowCounter);
                row.file = kNew;
            } else {
                row.key = SampleIDs[position];
                row.file = byCount ? QStringLiteral("File: ") + QString::number(position + 1)
                                   : StartFiles.value(position, QStringLiteral("File: ") + QString::number(position + 1));
            }
            // Names given to new rows survive when keepNames is set. A row that now falls on an
            // existing sample takes that sample's name regardless, because its key has changed.
            if (!(keepNames && isNew))
                row.sample = ME_SMNameGet(row.key, false);
            m_list.setRow(r, row);
        }
    });
}

// Builds a free-standing axis from the boxes and the rows, leaving the data matrix untouched. An
// empty key takes all rows and any other key just the matching one; valuesOnly also drops rows
// with a blank value. The measured values are filed under the row keys, NW keys included, which
// the saving code must swap for real sample IDs. Null is returned on error, so callers have to
// check.
std::shared_ptr<clsAxis> clsManualEntry::ME_AxisCreate(const QString& key, bool valuesOnly)
{
    return vq::Trap(label("ME_AxisCreate"), std::shared_ptr<clsAxis>(), [&] {
        auto axis = std::make_shared<clsAxis>();
        const std::shared_ptr<clsAxis> edited = FormType == 2 ? editedAxis(FeatID, AxisID) : nullptr;
        long tolKind = 0;
        if (edited) {
            // These fields have no box in the form, so they are carried over from the axis being
            // edited.
            for (long i : {13L, 2L, 14L})
                axis->setAxisInfo(i, edited->AxisInfoStored(i));
            tolKind = static_cast<long>(edited->AxisInfoStored(14).ToDouble());
        } else {
            axis->setAxisInfo(13, 1);
            axis->setAxisInfo(2, QStringLiteral("M.E."));
            axis->setAxisInfo(33, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        }
        const QString nominal = editedShown(meNominal);
        if (GDTNominal) {
            axis->setAxisInfo(15, nominal);
            QString minus, plus;
            const QString profile = DIGDTAXTypeParse(14);
            // A frame holding the profile symbol is handled apart: its type is set to 14 and its
            // tolerances are split with the last argument true, whereas other frames pass true
            // only if field 14 holds 2.
            if (!profile.isEmpty() && nominal.contains(profile)) {
                axis->setAxisInfo(11, 14);
                if (DIDTGDTTolsGet(nominal, minus, plus, true)) {
                    axis->setAxisInfo(4, plus);
                    axis->setAxisInfo(5, minus);
                }
                // DIAXParseProfile wants a feature to work with; this one serves just for the call
                // and is then dropped.
                clsFeature scratch;
                DIAXParseProfile(scratch, *axis, QString(), axis->AxisInfo(2).ToString());
            } else if (!blank(nominal) && DIDTGDTTolsGet(nominal, minus, plus, tolKind == 2)) {
                axis->setAxisInfo(4, plus);
                axis->setAxisInfo(5, minus);
            }
        } else {
            // A GD&T frame the boxes do not show stays as stored unless the mode was switched.
            if (edited && !m_gdtAtLoad)
                axis->setAxisInfo(15, edited->AxisInfoStored(15));
            // A blank box leaves its field unset instead of storing an empty text, and the same
            // goes for both tolerances.
            if (!blank(nominal))
                axis->setAxisInfo(3, nominal);
            if (!blank(editedShown(mePlusTol)))
                axis->setAxisInfo(4, editedShown(mePlusTol));
            if (!blank(editedShown(meMinusTol)))
                axis->setAxisInfo(5, editedShown(meMinusTol));
        }
        axis->setAxisInfo(30, editedShown(meItem).trimmed());
        axis->setAxisInfo(31, editedShown(meSpecType).trimmed());
        long bonusCount = 0;
        for (int r = 0; r < m_list.Count(); ++r) {
            const MERow& row = m_list.Row(r);
            // Rows are matched by key, so keys must be unique before this runs.
            if ((!key.isEmpty() && row.key != key) || (valuesOnly && blank(row.tag)))
                continue;
            auto actual = std::make_shared<clsActual>();
            actual->setActualInfo(0, row.tag);
            // A bonus counts only when it is a number other than zero; field 6 is set only if at
            // least one row has such a bonus.
            if (m_list.BonusColumn() && numeric(row.bonus) && DataNumber::Val(row.bonus) != 0) {
                actual->setActualInfo(3, row.bonus);
                ++bonusCount;
            }
            axis->ActualAdd(actual, row.key, false);
        }
        if (bonusCount > 0)
            axis->setAxisInfo(6, bonusCount);
        return axis;
    });
}

// In edit mode a box nobody touched stands for the stored text behind it, so that the
// rounding and the GD&T display of the boxes never reach the data matrix by themselves.
QString clsManualEntry::editedShown(long field) const
{
    const QString& text = Info[static_cast<std::size_t>(field)];
    // The typed text wins as soon as it differs from the loaded text, or when the GD&T mode was
    // switched and the box therefore means something else. If 1.23456 is stored and shown as
    // 1.235, an untouched box yields 1.23456, and typing 1.24 yields 1.24.
    if (FormType != 2 || GDTNominal != m_gdtAtLoad || text != m_shownAtLoad[static_cast<std::size_t>(field)])
        return text;
    const std::shared_ptr<clsAxis> axis = editedAxis(FeatID, AxisID);
    if (!axis)
        return text;
    long index = -1;
    switch (field) {
    // The nominal box stands for the frame in field 15 or the plain nominal in field 3, depending
    // on the mode.
    case meNominal: index = GDTNominal ? 15 : 3; break;
    case mePlusTol: index = 4; break;
    case meMinusTol: index = 5; break;
    case meItem: index = 30; break;
    case meSpecType: index = 31; break;
    default: return text;
    }
    const vq::Variant stored = axis->AxisInfoStored(index);
    return stored.IsEmpty() ? QString() : stored.ToString();
}

bool clsManualEntry::ME_DataListLSStatUpdate(int row)
{
    return vq::TrapOk(label("ME_DataListLSStatUpdate"), [&] {
        // A negative row means the whole list. For a single row the axis holds only that row's
        // value, which spares building the others.
        const std::shared_ptr<clsAxis> axis = ME_AxisCreate(row < 0 ? QString() : m_list.Row(row).key, false);
        if (!axis)
            return;
        // Without a tolerance the out-of-tolerance and percentage cells stay blank instead of
        // showing figures that have no basis.
        const bool toleranced = DIAXTolExists(axis, false);
        for (int r = row < 0 ? 0 : row; r < (row < 0 ? m_list.Count() : row + 1); ++r) {
            MERow record = m_list.Row(r);
            const std::shared_ptr<clsActual> actual = axis->Actual(record.key);
            auto stat = [&](long id) {
                return shownOrBlank(DIDTLSFormat(STLineStat(axis, actual, id), id));
            };
            record.deviation = stat(LS_Deviation);
            record.outOfTol = toleranced ? stat(LS_OutBy) : QStringLiteral(" ");
            record.tolUsed = toleranced ? stat(LS_TolPercentUsed) : QStringLiteral(" ");
            // The reject mark is taken from the unformatted statistic, so a small excess that
            // formatting rounds to zero still counts.
            const QString outBy = toleranced && actual ? STLineStat(axis, actual, LS_OutBy).ToString() : QString();
            record.reject = numeric(outBy) && DataNumber::Val(outBy) != 0;
            m_list.setRow(r, record);
        }
    });
}

bool clsManualEntry::ME_DataListCSStatUpdate()
{
    return vq::TrapOk(label("ME_DataListCSStatUpdate"), [&] {
        // The footer is emptied first, so an empty list or a failed axis leaves a count and blank
        // cells, not the figures of an earlier list.
        Footer = MEFooter{};
        Footer.count = QString::number(m_list.Count());
        if (m_list.Count() == 0)
            return;
        // The reset before and after keeps the data of this temporary axis apart from that of
        // other column statistics.
        STColumnStatResetData();
        const std::shared_ptr<clsAxis> axis = ME_AxisCreate(QString(), false);
        if (!axis)
            return;
        auto stat = [&](long id) {
            const vq::Variant v = STColumnStat(axis, id, QStringLiteral("ME"), vq::Variant(true));
            const vq::Variant shown = DIDTCSFormat(v, id);
            return shown.IsEmpty() ? QString() : shown.ToString();
        };
        Footer.mean = stat(CS_Mean);
        Footer.range = stat(CS_Range);
        Footer.maxDev = stat(CS_MaxDev);
        Footer.stdDev = stat(CS_StdDev);
        STColumnStatResetData();
    });
}

bool clsManualEntry::ME_DataListFormat()
{
    return vq::TrapOk(label("ME_DataListFormat"), [&] {
        for (int r = 0; r < m_list.Count(); ++r) {
            MERow row = m_list.Row(r);
            // The shown text is made again from the tag, not from the old text, so going from 2
            // decimals to 4 brings back the digits hidden before.
            row.shown = ShownText(row.tag);
            m_list.setRow(r, row);
        }
    });
}

bool clsManualEntry::ME_FeatureClear(bool all)
{
    return vq::TrapOk(label("ME_FeatureClear"), [&] {
        m_list.Clear();
        // With the list empty, automatic sample names start over at the first number.
        m_smCounter = 0;
        // Without "all", just the list and the name counter are cleared and the boxes stay for the
        // next run of values.
        if (!all)
            return;
        for (int i : {meCharacteristic, meSectionTitle, meFeature, meSectionNote})
            Info[static_cast<std::size_t>(i)].clear();
        if (!Checks[meRememberTrace])
            Traceability.clear();
        if (!Checks[meRememberNom])
            Info[meNominal].clear();
        if (!Checks[meRememberTols]) {
            Info[mePlusTol].clear();
            Info[meMinusTol].clear();
        }
        if (FormType != 2)
            m_newRowCounter = 0;
    });
}

bool clsManualEntry::ME_TraceabilityListAdd(const QString& text)
{
    return vq::TrapOk(label("ME_TraceabilityListAdd"), [&] {
        // The newest text goes to the front and an older copy of it is left out, so a repeated
        // text moves up without appearing twice. The result is cut to 50 entries.
        QStringList list{text};
        for (int i = 0; i < TraceabilityHistory.size() && i < 50; ++i)
            if (TraceabilityHistory[i] != text)
                list << TraceabilityHistory[i];
        TraceabilityHistory = list.mid(0, 50);
    });
}

bool clsManualEntry::ME_FeatureAddNew()
{
    // Remembered because FeatureIDGetNextME below may move the number on before a later step
    // fails.
    const long meBefore = gDataMatrix ? gDataMatrix->FeatureIDMECurrentGet() : 0;
    bool merged = false;
    const bool ok = vq::TrapOk(label("ME_FeatureAddNew"), [&] {
        if (!gDataMatrix)
            vq::Raise(vq::errInvalidCall, QStringLiteral("No data matrix."));
        // The feature and its new samples are assembled in a private matrix, so an error before
        // the merge leaves the samples and features of the real data alone.
        auto matrix = std::make_shared<clsDataMatrix>();
        auto feature = std::make_shared<clsFeature>();
        const bool characteristic = !blank(Info[meCharacteristic]);
        // A typed characteristic becomes the first line above "Manual Entry", and field 12 then
        // holds 2 instead of 1. The feature name below follows the same pattern with field 3.
        feature->setFeatureInfo(11, (characteristic ? Info[meCharacteristic] + kCrLf : QString()) + QStringLiteral("Manual Entry"));
        feature->setFeatureInfo(12, characteristic ? 2 : 1);
        const bool name = !blank(Info[meFeature]);
        const QString featureName = (name ? Info[meFeature] + kCrLf : QString()) + QStringLiteral("ME ") +
                                    gDataMatrix->FeatureIDGetNextME();
        feature->setFeatureInfo(2, featureName);
        feature->setFeatureInfo(3, name ? 2 : 1);
        if (!blank(Info[meSectionTitle])) {
            feature->setFeatureInfo(5, Info[meSectionTitle]);
            feature->setFeatureInfo(6, 1);
        }
        if (!blank(Info[meSectionNote])) {
            feature->setFeatureInfo(8, Info[meSectionNote]);
            feature->setFeatureInfo(9, 1);
        }
        const QString trace = Traceability.trimmed();
        if (!trace.isEmpty())
            DIMXNoteAdd(*matrix, 2, featureName + QStringLiteral(" Axis ") + QStringLiteral("M.E.") + QStringLiteral(": ") + Traceability);

        const std::shared_ptr<clsAxis> axis = ME_AxisCreate(QString(), false);
        if (!axis || !feature->AxisAdd(axis, QStringLiteral("ID1")))
            vq::Raise(vq::errInvalidCall, QStringLiteral("The axis could not be made."));

        // Existing samples are renamed only once the merge has gone through.
        std::vector<std::pair<QString, QString>> renames;
        bool samplesMade = false;
        auto makeSample = [&](const QString& sampleName) {
            const QString id = DISMIDGetNext(false);
            matrix->SampleAdd(handMadeSample(sampleName), id);
            samplesMade = true;
            return id;
        };
        // The loop runs over a list of keys taken beforehand, because its body removes and adds
        // values on the same axis.
        for (const QString& key : IdentifierList(axis->ActualEnum(false))) {
            const int r = m_list.Find(key);
            const MERow row = r >= 0 ? m_list.Row(r) : MERow{};
            // Rows of existing samples already carry the right key; at most their changed name is
            // noted for later.
            if (!key.startsWith(kNewKey)) {
                if (gDataMatrix->SampleExists(key) && gDataMatrix->Sample(key)->ReportInfo(1).ToString() != row.sample)
                    renames.emplace_back(key, row.sample);
                continue;
            }
            const QString id = makeSample(row.sample);
            const std::shared_ptr<clsActual> actual = axis->Actual(key);
            // The value moves from its temporary NW key to the ID of the sample just made. A blank
            // row still gets a sample but no value, which keeps its place in the sequence.
            axis->ActualRemove(key);
            if (!blank(row.tag))
                axis->ActualAdd(actual, id, false);
        }
        // An entry without any values still produces one sample, named as the next new row would
        // be.
        if (m_list.Count() == 0)
            makeSample(ME_SMNameGet(kNewKey, false));

        feature->setFeatureInfo(0, DIFTMatchIDCreate(feature));
        feature->setFeatureInfo(1, 1);
        DIMXCHSetDefault(feature);
        DIMXSTSetDefault(feature);
        bool selection = false;
        if (matrix->FeatureAdd(feature, false, true, false, selection).isEmpty())
            vq::Raise(vq::errInvalidCall, QStringLiteral("The feature could not be added."));
        if (!DIMXMerge(*gDataMatrix, *matrix, selection)) {
            // The merge stopped part way: what of the private matrix reached the data goes again.
            for (const QString& id : IdentifierList(matrix->SampleEnum(false)))
                if (gDataMatrix->SampleExists(id) && gDataMatrix->Sample(id) == matrix->Sample(id))
                    gDataMatrix->SampleRemove(id);
            for (const QString& id : gDataMatrix->FeatureKeys())
                if (gDataMatrix->Feature(id) == feature)
                    gDataMatrix->FeatureRemove(id);
            vq::Raise(vq::errInvalidCall, QStringLiteral("The feature could not be merged into the data."));
        }
        merged = true;
        ActionReturnEvent = 11;
        ProgramState& ps = gProgramState();
        for (const auto& [id, newName] : renames)
            gDataMatrix->Sample(id)->setReportInfo(1, newName);
        ps.GridReloadRequested = true;
        ps.DataChanged = true;
        DIDTMUpdateExists();
        if (!trace.isEmpty())
            ME_TraceabilityListAdd(Traceability);

        // This empties the list, so it has to come after the rows and the traceability text have
        // been used.
        ME_FeatureClear(true);
        if (samplesMade) {
            // The new samples must be known before the next feature is entered. With three samples
            // "New" was index 3; if the new ones are listed last, index 3 is now "File: 4", so the
            // next feature starts at the first sample just made.
            SampleIDs = IdentifierList(gDataMatrix->SampleEnum(false));
            ME_FileInfoInitialize(StartIndex);
        }
        ME_DataListCSStatUpdate();
    });
    // A failed Add leaves the matrix's manual-entry number as it was.
    if (!merged && gDataMatrix)
        gDataMatrix->FeatureIDMECurrentSet(meBefore);
    return ok && merged;
}

bool clsManualEntry::ME_FeatureAddAxisExisting()
{
    return vq::TrapOk(label("ME_FeatureAddAxisExisting"), [&] {
        const std::shared_ptr<clsAxis> axis = editedAxis(FeatID, AxisID);
        if (!axis)
            vq::Raise(vq::errInvalidCall, QStringLiteral("The axis to edit does not exist."));
        ProgramState& ps = gProgramState();
        bool changed = false;
        const QString trace = Traceability.trimmed();
        if (!trace.isEmpty()) {
            ps.GridReloadRequested = true;
            DIMXNoteAdd(*gDataMatrix, 2, gDataMatrix->Feature(FeatID)->FeatureInfo(2).ToString() + QStringLiteral(" Axis ") +
                                             axis->AxisInfo(2).ToString() + QStringLiteral(": ") + Traceability);
            ME_TraceabilityListAdd(Traceability);
            changed = true;
        }

        // Built before any axis field is written, because untouched boxes read their text from the
        // stored axis.
        const std::shared_ptr<clsAxis> made = ME_AxisCreate(QString(), false);
        if (!made)
            vq::Raise(vq::errInvalidCall, QStringLiteral("The axis could not be made."));
        const long fields[] = {15, 3, 4, 5, 30, 31};
        bool writing = false;
        for (long field : fields) {
            // Once one field differs, it and all the fields after it are written. If only the plus
            // tolerance changed, fields 15 and 3 are left alone while 4, 5, 30 and 31 are set.
            writing = writing || fieldsDiffer(made->AxisInfoStored(field), axis->AxisInfoStored(field));
            if (!writing)
                continue;
            axis->setAxisInfo(field, textOrUnset(made->AxisInfoStored(field)));
            // The nominal is cleared together with a rewritten frame. Field 3 comes next in the
            // list and is then set from the new axis, so this order has to stay.
            if (field == 15)
                axis->setAxisInfo(3, vq::Variant());
        }
        if (writing) {
            ps.GridReloadRequested = true;
            changed = true;
        }

        for (int i = 0; i < SampleIDs.size(); ++i) {
            const QString& id = SampleIDs[i];
            if (!gDataMatrix->SampleExists(id))
                continue;
            // A sample without a row of its own loses its value on this axis; the sample itself
            // stays.
            if (i >= m_list.Count() || m_list.Row(i).key.startsWith(kNewKey)) {
                if (axis->ActualExists(id)) {
                    axis->ActualRemove(id);
                    changed = true;
                }
                continue;
            }
            const MERow& row = m_list.Row(i);
            const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(id);
            if (sample->ReportInfo(1).ToString() != row.sample) {
                sample->setReportInfo(1, row.sample);
                changed = true;
            }
            std::shared_ptr<clsActual> actual = axis->Actual(id);
            bool valueChanged = false;
            if (!actual) {
                // An empty row for a sample that had no value adds nothing, so opening and saving
                // leaves such gaps as they are.
                if (!row.tag.isEmpty()) {
                    actual = std::make_shared<clsActual>();
                    actual->setActualInfo(0, row.tag);
                    axis->ActualAdd(actual, id, false);
                    valueChanged = true;
                }
            } else {
                const vq::Variant inUse = DIACTGet(actual, true);
                // Compared with the value in use, which is also what the row was loaded from, so
                // an untouched row writes nothing.
                if ((inUse.IsEmpty() ? QString() : inUse.ToString()) != row.tag) {
                    const long slot = DIACTGetType(actual.get());
                    // The edit goes to the slot the value in use came from. Clearing unsets any
                    // slot but 0, while slot 0 takes the empty text itself.
                    actual->setActualInfo(slot, row.tag.isEmpty() && slot != 0 ? vq::Variant() : vq::Variant(row.tag));
                    DIACTSetMMMeasWC(axis, id);
                    valueChanged = true;
                }
            }
            // Line statistics depend on both the value and the axis fields, so a changed nominal
            // or tolerance clears them for unchanged values too.
            if (actual && (valueChanged || writing))
                actual->LineStatClear();
            changed = changed || valueChanged;
        }
        for (int r = 0; r < m_list.Count(); ++r) {
            const MERow& row = m_list.Row(r);
            if (!row.key.startsWith(kNewKey))
                continue;
            const QString id = DISMIDGetNext(false);
            // Rows beyond the existing samples each get a new sample here, added straight to the
            // data matrix since the axis already belongs to it.
            gDataMatrix->SampleAdd(handMadeSample(row.sample), id);
            auto actual = std::make_shared<clsActual>();
            actual->setActualInfo(0, row.tag);
            axis->ActualAdd(actual, id, false);
            changed = true;
        }
        if (changed) {
            ps.DataChanged = true;
            ps.GridReloadRequested = true;
            // Column statistics cover all samples, so a single changed value is enough to make
            // them stale.
            axis->ColumnStatClear();
            DIDTMUpdateExists();
        }
        ActionReturnEvent = 11;
    });
}

QString clsManualEntry::ME_ListCopy() const
{
    return vq::Trap(label("ME_ListCopy"), QString(), [&] {
        QStringList lines;
        for (int r : m_list.SelectedRows())
            lines << m_list.Row(r).shown;
        QString text = lines.join(kCrLf);
        if (INIValueGet(277).ToDouble() != 0) {
            const ProgramState& ps = gProgramState();
            // The decimal sign is swapped only when the locale and the program's number format
            // disagree: 1.5 becomes 1,5 for a comma locale, and the other way round for a point
            // locale.
            if (ps.DecimalCommaLocale && !ps.EuroZoneFormat)
                text.replace(QLatin1Char('.'), QLatin1Char(','));
            else if (!ps.DecimalCommaLocale && ps.EuroZoneFormat)
                text.replace(QLatin1Char(','), QLatin1Char('.'));
        }
        return text;
    });
}

void clsManualEntry::rowsChanged(bool rekey)
{
    // Keys come first, because the statistics look up each row's value by its key. New rows keep
    // the names they already have.
    if (rekey)
        ME_DataListFLUpdate(true, FormType == 2);
    ME_DataListSGUpdate();
    ME_DataListLSStatUpdate(-1);
    ME_DataListCSStatUpdate();
}

bool clsManualEntry::ME_ListDelete()
{
    return vq::TrapOk(label("ME_ListDelete"), [&] {
        const std::vector<int> rows = m_list.SelectedRows();
        // Rows are removed from the bottom up, since each removal shifts the rows below it.
        // Deleting rows 1 and 3 from the top would hit the former row 4 in the second step.
        for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
            MERow row = m_list.Row(*r);
            if (FormType != 2 || row.key.startsWith(kNewKey)) {
                m_list.Remove(*r);
                continue;
            }
            // In edit mode the row of an existing sample is only emptied; removing it would shift
            // the later values onto the wrong samples.
            row.tag.clear();
            row.shown = QStringLiteral(" ");
            m_list.setRow(*r, row);
        }
        // Outside edit mode the remaining values close up: starting at the first file, deleting
        // the second of three values moves the third to "File: 2". In edit mode only new rows
        // disappear, so the keys can stay.
        rowsChanged(FormType != 2);
    });
}

bool clsManualEntry::ME_ListPaste(const QStringList& values, long command, int focusedRow)
{
    return vq::TrapOk(label("ME_ListPaste"), [&] {
        // Command 30 ignores the given values and inserts a single empty row.
        const QStringList texts = command == 30 ? QStringList{QString()} : values;
        // The focused row is limited to the list, and position 0 is used when the list is empty or
        // nothing has the focus. Command 27 inserts after that row, so focus on row 1 of three
        // puts the first value at 2.
        int at = m_list.Count() == 0 || focusedRow < 0 ? 0 : std::min(focusedRow, m_list.Count() - 1);
        if (command == 27 && m_list.Count() > 0)
            ++at;
        m_list.SelectAll(false);
        for (const QString& text : texts) {
            MERow row;
            // The bare prefix is a placeholder shared by all pasted rows; rowsChanged gives them
            // distinct keys before any statistics are worked out.
            row.key = kNewKey;
            row.file = kNew;
            row.sample = ME_SMNameGet(kNewKey, false);
            row.tag = text;
            row.shown = ShownText(text);
            m_list.Insert(at, row);
            m_list.Select(at, true);
            ++at;
        }
        // All keys are dealt out again by position. With three samples in edit mode, a value
        // pasted at the top takes the first sample's key and name, and the former third row
        // becomes a new one.
        rowsChanged(true);
    });
}

bool clsManualEntry::ME_ListReindex(bool all)
{
    return vq::TrapOk(label("ME_ListReindex"), [&] {
        // Starting the name counter over is what makes the names run from the first number again
        // in list order.
        m_smCounter = 0;
        m_newRowCounter = 0;
        for (int r = 0; r < m_list.Count(); ++r) {
            MERow row = m_list.Row(r);
            if (!all && !row.key.startsWith(kNewKey))
                continue;
            // With "all" set, existing samples are named from the box too and use up numbers;
            // otherwise they are skipped above and only new rows are renumbered.
            row.sample = ME_SMNameGet(row.key, all);
            m_list.setRow(r, row);
        }
    });
}
