// Matrix operations: clearing the matrices, sample numbering and the sample master, removing
// samples, display texts and value lists, notes, selections and small axis questions.

#include "basDataInterface.h"
#include "basDataInterfaceGDT.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterfaceFile.h"
#include "basDataInterfaceInternal.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include "ProgramState.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QDateTime>
#include <QLocale>

namespace {

using di::IsTrue;
using di::kCrLf;
using di::Label;

bool dataLoaded()
{
    return gProgramState().DataExists;
}

// A setting that is Empty or does not convert to a number counts as off. The conversion stands
// first in the test, so d is read only after it has been filled.
bool settingIsOne(long id)
{
    double d;
    const vq::Variant v = INIValueGet(id);
    return DataNumber::ToNumber(v, &d) && !v.IsEmpty() && d == 1;
}

// Every axis of every feature of a matrix, the worst case first in its feature.
template <typename F> void forEachAxis(const clsDataMatrix& matrix, F&& f)
{
    for (const QString& featureID : matrix.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
        // The axis pointer is handed on unchecked; the callbacks test it for null themselves.
        for (const QString& axisID : IdentifierList(feature->AxisEnum(true)))
            f(featureID, *feature, axisID, feature->Axis(axisID));
    }
}

// The save question before a matrix is cleared: the installed one, else the session file's.
bool saveQuestionGoesOn()
{
    const DIServiceHooks& hooks = DIServices();
    return hooks.SaveQuery ? hooks.SaveQuery() : DIMXSaveQuery();
}

// Removes blanks only, so line breaks stay and DIMXNoteAdd can still tell where a note line ends.
QString stripSpacesUpper(const QString& text)
{
    return QString(text).remove(QLatin1Char(' ')).toUpper();
}

// Cuts a sample-information text to setting 246 characters, from the end with setting 247.
QString cutInfo(const QString& text)
{
    const ProgramState& ps = gProgramState();
    // Zero or less means no cut. With InfoChars 3, "PART12" becomes "PAR", or "T12" when the last
    // characters are wanted.
    if (ps.InfoChars <= 0)
        return text;
    return ps.InfoLastChars ? text.right(ps.InfoChars) : text.left(ps.InfoChars);
}

} // namespace

// A hook may be unset: the callers here test each one before using it and otherwise skip the step
// or take a built-in way.
DIServiceHooks& DIServices()
{
    return vq::HookTableNamed<DIServiceHooks>("DIServices");
}

// ---- clearing ------------------------------------------------------------------------------

bool DIMXClear(bool ask)
{
    return vq::Trap(Label("DIMXClear"), false, [&] {
        // Asked before anything is touched, so a refusal leaves the matrix, the session file and
        // the flags as they were.
        if (ask && !saveQuestionGoesOn())
            return false;
        const DIServiceHooks& hooks = DIServices();
        di::Busy busy;
        DIMXFileClose(); // the session file lock goes with the matrix
        // A new object replaces the old one instead of being emptied in place; whoever still holds
        // the old shared pointer keeps the old contents.
        gDataMatrix = std::make_shared<clsDataMatrix>();
        // The new matrix has no samples, so numbering starts over and the next ID is ID1.
        DISMIDGetNext(true);
        ProgramState& ps = gProgramState();
        ps.SessionFile.clear();
        // Runs after the session file name is cleared but before the data flags are lowered here,
        // while FormClear below runs after them.
        if (hooks.DataFileUpdate)
            hooks.DataFileUpdate();
        ps.DataExists = false;
        ps.DataChanged = false;
        if (hooks.FormClear)
            hooks.FormClear();
        return true;
    });
}

// The counterpart of DIMXClear for the specification matrix. It leaves the sample counter, the
// session file and the data flags alone, since those belong to the data matrix.
bool DISXClear(bool ask)
{
    return vq::Trap(Label("DISXClear"), false, [&] {
        if (ask && !saveQuestionGoesOn())
            return false;
        const DIServiceHooks& hooks = DIServices();
        di::Busy busy;
        gSpecMatrix = std::make_shared<clsDataMatrix>();
        // DISMMasterInitialize takes the specification matrix into account only while this name is
        // set.
        gSpecState().SpecName.clear();
        if (hooks.DataFileUpdate)
            hooks.DataFileUpdate();
        ProgramState& ps = gProgramState();
        ps.SpecExists = false;
        ps.SpecChanged = false;
        return true;
    });
}

// ---- samples -------------------------------------------------------------------------------

QString DISMIDGetNext(bool reset)
{
    // A reset hands out no ID and returns an empty text. The counter is raised before use, so the
    // calls after it give ID1, ID2 and so on, without repeats until the next reset.
    if (reset) {
        gSampleIDCounter = 0;
        return QString();
    }
    return QStringLiteral("ID") + QString::number(++gSampleIDCounter);
}

// Builds the sample master from the samples present: file items come from the first sample, report
// items too unless the samples disagree and differences are to be shown. A matrix without samples
// gets no master, as there is nothing to copy from.
bool DISMMasterInitialize()
{
    return vq::Trap(Label("DISMMasterInitialize"), false, [&] {
        // The data matrix comes first; the specification joins it only when one is loaded.
        std::vector<std::shared_ptr<clsDataMatrix>> matrices{gDataMatrix};
        if (!gSpecState().SpecName.isEmpty())
            matrices.push_back(gSpecMatrix);
        bool masterMissing = false;
        for (const std::shared_ptr<clsDataMatrix>& matrix : matrices) {
            if (!matrix)
                continue;
            if (!matrix->SampleExists(kSampleMasterID))
                masterMissing = true;
            if (!masterMissing || matrix->SampleCount(false) == 0)
                continue;
            // The sample count tested above is what keeps ids.first() from being called on an
            // empty list.
            const QStringList ids = IdentifierList(matrix->SampleEnum(false));
            const std::shared_ptr<clsSample> first = matrix->Sample(ids.first());
            auto master = std::make_shared<clsSample>();
            // Takes the stored items, not the getter's, for the reason given in
            // DIFileInfoTransfer.
            for (long i = 1; i <= 5; ++i)
                master->setFileInfo(i, first->FileInfoStored(i));
            // Samples are compared only in the data matrix and only with setting 205 at 1;
            // otherwise the first sample's report items are taken as they are.
            const bool differences = matrix == gDataMatrix && settingIsOne(205);
            for (long i = 1; i <= 28; ++i) {
                const vq::Variant value = first->ReportInfo(i);
                bool differs = false;
                // Compares each later sample with the first as text and stops at the first
                // difference: for "A", "A", "B" it ends at s = 2 with differs set.
                if (differences)
                    for (qsizetype s = 1; s < ids.size() && !differs; ++s)
                        differs = matrix->Sample(ids[s])->ReportInfo(i).ToString() != value.ToString();
                if (differs) {
                    // Without the hook the item name is empty, but the placeholder text is still
                    // written so that no single sample's value passes for all of them.
                    const QString name = DIServices().ReportItemName ? DIServices().ReportItemName(i) : QString();
                    master->setReportInfo(i, QStringLiteral("Mulitple ") + name + QStringLiteral("(s)"));
                } else {
                    master->setReportInfo(i, value);
                }
            }
            matrix->SampleAdd(master, kSampleMasterID);
        }
        return true;
    });
}

// Removes a sample together with its values on every axis. The result is true once data is loaded,
// whether or not an axis held a value for the ID.
bool DISMRemove(const QString& sampleID)
{
    return vq::Trap(Label("DISMRemove"), false, [&] {
        if (!dataLoaded())
            return false;
        gDataMatrix->SampleRemove(sampleID);
        // The values go too, also with the last sample: a deleted sample must not feed statistics.
        bool removed = false;
        forEachAxis(*gDataMatrix, [&](const QString&, clsFeature&, const QString&, const std::shared_ptr<clsAxis>& axis) {
            if (axis && axis->ActualExists(sampleID)) {
                axis->ActualRemove(sampleID);
                // The column statistics were computed with the removed value in them, so this axis
                // has to compute them again.
                axis->ColumnStatClear();
                removed = true;
            }
        });
        // Done once after the loop, not per axis, and left out when no value was removed.
        if (removed && DIServices().ColumnStatResetData)
            DIServices().ColumnStatResetData();
        return true;
    });
}

// Formats one sample item for display. A given text takes the place of the stored item but gets
// the same formatting. fileIndex wins over reportIndex, -1 means not asked for, and with both at
// -1 the text comes back unchanged.
vq::Variant DISMInfo(const QString& sampleID, long reportIndex, long fileIndex, long titleLength, const QString& text)
{
    return vq::Trap(Label("DISMInfo"), vq::Variant(), [&]() -> vq::Variant {
        if (gDataMatrix->SampleCount(true) == 0 && text.isEmpty())
            return {};
        const ProgramState& ps = gProgramState();
        const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(sampleID);
        if (fileIndex != -1) {
            QString t = !text.isEmpty() ? text : sample ? sample->FileInfo(fileIndex) : QString();
            if (fileIndex == 3) {
                double bytes;
                // Only a text that parses as a number is turned into a size; others, and all of
                // them while gUtilix is null, are shown as stored.
                if (!t.trimmed().isEmpty() && vq::ParseNumber(t, &bytes))
                    t = gUtilix ? gUtilix->FormatFileSizes(bytes) : t;
            } else if (fileIndex == 4 && (ps.ModifiedOP == 1 || ps.ModifiedOP == 2) && !t.trimmed().isEmpty()) {
                // ModifiedOP 1 shows only the date and 2 only the time, both in the system's
                // format; with other values the stored text stays.
                const QDateTime when = vq::Variant(t).ToDateTime();
                t = ps.ModifiedOP == 1 ? QLocale::system().toString(when.date(), QLocale::ShortFormat)
                                       : QLocale::system().toString(when.time(), QLocale::LongFormat);
            } else if (fileIndex == 1 && ps.FNRemoveExt) {
                const qsizetype dot = t.lastIndexOf(QLatin1Char('.'));
                // The dot must come after the first character, so ".cfg" stays whole, and must not
                // be followed by a path separator: in "a.b/part" the dot belongs to the folder.
                if (dot > 0 && !t.mid(dot).contains(QLatin1Char('/')) && !t.mid(dot).contains(QLatin1Char('\\')))
                    t = t.left(dot);
            }
            // Cut last, so the limit counts the characters left after the extension is gone. Size
            // and date are left whole.
            if (fileIndex == 1 || fileIndex == 2 || fileIndex == 5)
                t = cutInfo(t);
            return t;
        }
        if (reportIndex != -1) {
            QString t = !text.isEmpty() ? text : sample ? sample->ReportInfo(reportIndex).ToString() : QString();
            // Cut before the title is put in front, so the title does not use up the character
            // limit.
            t = cutInfo(t);
            if (titleLength > 0) {
                const QString name = DIServices().ReportItemName ? DIServices().ReportItemName(reportIndex) : QString();
                // With titleLength 4 the name "Operator" gives "Oper: " before the value; a
                // shortened name that already ends in a colon gets nothing added.
                QString prefix = name.left(titleLength);
                if (!prefix.trimmed().endsWith(QLatin1Char(':')))
                    prefix += QStringLiteral(": ");
                t = prefix + t;
            }
            return t;
        }
        return text;
    });
}

// Selects the sample IDs for an export, or for one document of it when mode is 1. On return count
// is the upper bound of ids, not the number of IDs: three IDs give 2, none gives -1.
bool DISMExportList(vq::VArray& ids, long& count, long direction, long mode, long start, long end, long perDocument,
                    long offset, const vq::Variant& list)
{
    return vq::Trap(Label("DISMExportList"), false, [&] {
        if (gDataMatrix->SampleCount(false) == 0) {
            count = -1;
            return false;
        }
        // Positions count from 0. The -1 defaults are filled in before perDocument is derived from
        // them and before both are clamped to the list.
        if (start == -1)
            start = INIValueGet(119).ToLong();
        if (end == -1)
            end = INIValueGet(120).ToLong();
        if (perDocument == -1)
            perDocument = end - start + 1;
        // An array passed by the caller replaces the matrix's own samples, and the positions then
        // refer to that array.
        const vq::Variant samples = list.IsArray() ? list : gDataMatrix->SampleEnum(false);
        const QStringList all = IdentifierList(samples);
        const long last = static_cast<long>(all.size()) - 1;
        start = std::clamp(start, 0L, last);
        end = std::clamp(end, 0L, last);
        std::vector<long> positions;
        // Both ends are included and the direction follows from their order: take(4, 2) yields 4,
        // 3, 2. Positions outside the list are dropped.
        auto take = [&](long from, long to) {
            const long step = to >= from ? 1 : -1;
            for (long p = from; step > 0 ? p <= to : p >= to; p += step)
                if (p >= 0 && p <= last)
                    positions.push_back(p);
        };
        // This direction ignores start and end and works on the whole list. With 12 samples,
        // offset 10 and perDocument 5 the document gets positions 10 and 11.
        if (direction == 1) {
            if (mode == 1)
                take(offset, std::min(offset + perDocument - 1, last));
            else
                take(0, last);
        } else if (mode != 1) {
            take(start, end);
        } else if (end < start) {
            // A reversed range is walked downwards: start 9, end 2, offset 5 and perDocument 5
            // give 4, 3, 2, with end stopping the run.
            take(start - offset, std::max(start - offset - perDocument + 1, end));
        } else {
            // The same going up: start 2, end 9, offset 5 and perDocument 5 give 7, 8, 9.
            take(start + offset, std::min(start + offset + perDocument - 1, end));
        }
        // An empty selection still counts as success, unlike a matrix without samples; callers
        // tell it by count being -1.
        if (positions.empty()) {
            ids.Erase();
            count = -1;
            return true;
        }
        ids.ReDim(0, static_cast<long>(positions.size()) - 1);
        for (std::size_t i = 0; i < positions.size(); ++i)
            ids(static_cast<long>(i)) = all[positions[i]];
        count = static_cast<long>(positions.size()) - 1;
        return true;
    });
}

vq::Variant DISMActualsList(const std::shared_ptr<clsAxis>& axis, const vq::Variant& sampleIDs, bool numericOnly)
{
    return vq::Trap(Label("DISMActualsList"), vq::Variant(), [&]() -> vq::Variant {
        std::vector<vq::Variant> values;
        for (const QString& id : IdentifierList(sampleIDs)) {
            // Has to be new for each ID: DIACTGet looks the value up only while the pointer is
            // null, so a reused one would repeat the first sample's value.
            std::shared_ptr<clsActual> actual;
            const vq::Variant v = DIACTGet(actual, axis, id);
            // Without numericOnly a sample that has no value still adds an Empty, which keeps the
            // list in step with sampleIDs.
            if (!numericOnly || DIDTValueType(v) == 1)
                values.push_back(v);
        }
        // Gives Empty instead of an array without elements, so callers test for Empty before
        // indexing.
        if (values.empty())
            return {};
        return vq::Variant(vq::VArray::FromList(values));
    });
}

bool DIFileInfoTransfer(const clsSample& source, clsSample& target)
{
    return vq::TrapOk(Label("DIFileInfoTransfer"), [&] {
        // The stored file date: read through the getter, "FI use Inspection Date" would put the
        // inspection date in its place for good.
        for (long i : {2L, 4L, 1L, 3L, 5L})
            target.setFileInfo(i, source.FileInfoStored(i));
    });
}

// Fills in rather than overwrites: an Empty or "" item in the source leaves the target's item
// alone, whereas DIFileInfoTransfer writes each of its five items whatever it holds.
bool DIReportInfoTransfer(const clsSample& source, clsSample& target)
{
    return vq::TrapOk(Label("DIReportInfoTransfer"), [&] {
        for (long i = 0; i <= 28; ++i) {
            const vq::Variant v = source.ReportInfo(i);
            if (!v.IsEmpty() && !(v.IsString() && v.ToString().isEmpty()))
                target.setReportInfo(i, v);
        }
    });
}

// ---- notes ---------------------------------------------------------------------------------

bool DIMXNoteAdd(clsDataMatrix& matrix, long index, const vq::Variant& value)
{
    return vq::Trap(Label("DIMXNoteAdd"), false, [&] {
        // Empty and Null are sorted out before the conversion to text; both end as "nothing to
        // add" and return false.
        const QString text = value.IsEmpty() || value.IsNull() ? QString() : value.ToString();
        if (text.isEmpty())
            return false;
        const QString note = matrix.NoteInfo(index).ToString();
        // Notes 1 and 2 are checked for repeats only when setting 57 is 1; the other notes are
        // checked regardless.
        const bool check = (index == 1 || index == 2) ? settingIsOne(57) : true;
        if (check) {
            // Blanks and case are ignored in the comparison, so "Part A" counts as already there
            // when the note says "PARTA". The note itself is stored as given.
            const QString n = stripSpacesUpper(note);
            const QString v = stripSpacesUpper(text);
            // Present as the whole note, as a line followed by CR LF, or as the note's last line.
            if (n == v || n.contains(v + kCrLf) || n.endsWith(kCrLf + v))
                return true;
        }
        matrix.setNoteInfo(index, note.isEmpty() ? text : note + kCrLf + text);
        // Reached only when the note has changed; the early returns for an empty or repeated text
        // skip it.
        matrix.setNoteInfo(-1, true);
        return true;
    });
}

// ---- selections ----------------------------------------------------------------------------

bool DIMXSelection(long& count, vq::VArray* featureIDs, vq::VArray* axisIDs)
{
    // count is not reset here: it is the next free array position and goes up by one per selected
    // axis, so a caller starting at 0 gets the number of selected axes back.
    return vq::Trap(Label("DIMXSelection"), false, [&] {
        if (!dataLoaded())
            return false;
        bool found = false;
        forEachAxis(*gDataMatrix, [&](const QString& featureID, clsFeature&, const QString& axisID,
                                      const std::shared_ptr<clsAxis>& axis) {
            if (!axis || !IsTrue(axis->AxisInfo(29)))
                return;
            found = true;
            if (featureIDs && axisIDs) {
                // The arrays grow by one per hit. The last argument is false for the first
                // allocation and true from then on, so the IDs already stored survive. The same
                // position in both arrays belongs to one axis.
                featureIDs->ReDim(0, count, featureIDs->IsAllocated());
                axisIDs->ReDim(0, count, axisIDs->IsAllocated());
                (*featureIDs)(count) = featureID;
                (*axisIDs)(count) = axisID;
            }
            ++count;
        });
        return found;
    });
}

bool DIAXSelectionExists(bool inform)
{
    return vq::Trap(Label("DIAXSelectionExists"), false, [&] {
        long count = 0;
        // This is also false while no data is loaded, so the message appears in that case too.
        if (DIMXSelection(count))
            return true;
        if (inform)
            MCMsgBox(QStringLiteral("Axes Selection"), QStringLiteral("No axes have been selected to perform action."),
                     mbInformation);
        return false;
    });
}

bool DIAXSelectionSet()
{
    return vq::TrapOk(Label("DIAXSelectionSet"), [&] {
        for (const QString& featureID : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
            // Item 29 is the selection mark DIMXSelection reads; the worst-case axis takes it from
            // its feature's item 30. Features without that axis are passed over.
            if (const std::shared_ptr<clsAxis> worst = feature->Axis(kProfileWorstCaseAxisID))
                worst->setAxisInfo(29, feature->FeatureInfo(30));
        }
    });
}

// ---- names ---------------------------------------------------------------------------------

QString DIMXFeatGetCHFTName(const QString& featureID, bool featureMode, const QString& axisID, QString& firstFeature)
{
    return vq::Trap(Label("DIMXFeatGetCHFTName"), QString(), [&] {
        if (!dataLoaded())
            return QString();
        // Answered before the search, so featureID is not looked up for this axis.
        if (featureMode && axisID == kProfileWorstCaseAxisID)
            return QStringLiteral("Total Profile (Worst Case)");
        long number = 0;
        QString runCharacteristic, runFirst;
        for (const QString& id : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(id);
            if (featureMode) {
                // Counts positions, so an unnamed third feature is shown as "Feature: 3".
                ++number;
                if (id == featureID) {
                    const QString name = feature->FeatureInfo(2).ToString();
                    return name.isEmpty() ? QStringLiteral("Feature: ") + QString::number(number) : name;
                }
                continue;
            }
            const QString characteristic = feature->FeatureInfo(11).ToString();
            // Neighbours with the same characteristic form one numbered run: A, A, B, A gives runs
            // 1, 2 and 3, the last A being a run of its own. The test for 0 lets a first feature
            // with an empty characteristic open run 1.
            if (number == 0 || characteristic != runCharacteristic) {
                ++number;
                runCharacteristic = characteristic;
                runFirst = id;
            }
            if (id == featureID) {
                // Set only when the feature is found in characteristic mode; in the other cases
                // the caller's value stays.
                firstFeature = runFirst;
                return characteristic.isEmpty() ? QStringLiteral("Characteristic: ") + QString::number(number)
                                                : characteristic;
            }
        }
        return QString();
    });
}

bool DIMXFeatCHNameUpdate(const QString& featureID, const QString& text, const vq::Variant& lines)
{
    return vq::Trap(Label("DIMXFeatCHNameUpdate"), false, [&] {
        if (!dataLoaded())
            return false;
        // Runs of consecutive features sharing the characteristic text.
        std::vector<QStringList> runs;
        QString runCharacteristic;
        // All runs are collected before anything is written, because writing item 11 changes the
        // very text that separates them. A run given the same text as its neighbour is one run
        // with it at the next call.
        for (const QString& id : gDataMatrix->FeatureKeys()) {
            const QString characteristic = gDataMatrix->Feature(id)->FeatureInfo(11).ToString();
            if (runs.empty() || characteristic != runCharacteristic) {
                runs.emplace_back();
                runCharacteristic = characteristic;
            }
            runs.back().push_back(id);
        }
        for (const QStringList& run : runs) {
            if (!run.contains(featureID))
                continue;
            for (const QString& id : run) {
                const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(id);
                feature->setFeatureInfo(11, text);
                feature->setFeatureInfo(12, lines);
            }
        }
        return true;
    });
}

// ---- values --------------------------------------------------------------------------------

vq::Variant DIACTGet(std::shared_ptr<clsActual>& actual, const std::shared_ptr<clsAxis>& axis, const QString& sampleID,
                     bool plain)
{
    return vq::Trap(Label("DIACTGet"), vq::Variant(), [&]() -> vq::Variant {
        // The axis is searched only when no value object was passed, and the one found is handed
        // back through actual. With one passed in, axis and sampleID play no part.
        if (!actual && axis)
            actual = axis->Actual(sampleID);
        if (!actual)
            return {};
        if (gProgramState().CPUCalcPosition == 1 && !plain) {
            // An empty ratio falls through to the measured value, so the caller still gets
            // something to show; plain skips this step altogether.
            const vq::Variant ratio = actual->LineStat(6);
            if (!ratio.IsEmpty() && !(ratio.IsString() && ratio.ToString().isEmpty()))
                return ratio;
        }
        return actual->ActualInfo(DIACTGetType(actual.get()));
    });
}

vq::Variant DIACTGet(const std::shared_ptr<clsActual>& actual, bool plain)
{
    // The other overload takes its pointer by reference and may fill it, hence the local copy.
    // With no axis to search, a null actual gives Empty.
    std::shared_ptr<clsActual> a = actual;
    return DIACTGet(a, nullptr, QString(), plain);
}

long DIACTGetType(const clsActual* actual)
{
    return vq::Trap(Label("DIACTGetType"), 0L, [&] {
        if (!actual || !gProgramState().ReportMinMaxMeas)
            return 0L;
        // The result is the ActualInfo index that DIACTGet reads. Item 5 holding 1 selects index
        // 2, holding 2 selects index 1, and anything else the value at index 0.
        switch (static_cast<long>(DataNumber::Val(actual->ActualInfo(5).ToString()))) {
        case 1: return 2L;
        case 2: return 1L;
        default: return 0L;
        }
    });
}

bool DIAXTolExists(const std::shared_ptr<clsAxis>& axis, bool countWords)
{
    return vq::Trap(Label("DIAXTolExists"), false, [&] {
        if (!axis)
            return false;
        for (long i : {4L, 5L}) {
            // Tests for presence, not size: a tolerance of 0 counts as existing, and one of the
            // two is enough.
            const vq::Variant tol = axis->AxisInfo(i);
            if (!tol.IsEmpty() && !tol.ToString().isEmpty())
                return true;
        }
        if (!countWords)
            return false;
        bool word = false;
        axis->ActualsForEach([&](const QString&, const std::shared_ptr<clsActual>& actual) {
            // The walk over the values is not broken off, so the flag spares the remaining ones
            // the lookup once a word is found.
            if (!word) {
                const long type = DIDTValueType(DIACTGet(actual));
                word = type == 2 || type == 3;
            }
        });
        return word;
    });
}

bool DIAXBonusExists(const std::shared_ptr<clsAxis>& axis, const std::shared_ptr<clsActual>& actual, double& bonus)
{
    return vq::Trap(Label("DIAXBonusExists"), false, [&] {
        // Both are needed: item 6 above zero and the mark in item 27, which
        // AR_ParseAxisBonusApplicable sets.
        if (!axis || !(DataNumber::Val(axis->AxisInfo(6).ToString()) > 0) || !IsTrue(axis->AxisInfo(27)))
            return false;
        // Without an actual the caller's bonus is left as it was, though the result is still true.
        if (actual)
            bonus = DataNumber::Val(actual->ActualInfo(3).ToString());
        return true;
    });
}

bool DIAXBonusExists(const std::shared_ptr<clsAxis>& axis)
{
    double unused = 0;
    return DIAXBonusExists(axis, nullptr, unused);
}

bool AR_ParseAxisBonusApplicable(const std::shared_ptr<clsAxis>& axis, const QString& text)
{
    return vq::TrapOk(Label("AR_ParseAxisBonusApplicable"), [&] {
        if (!axis)
            return;
        // A copy, because DIAXIsListed turns its argument into upper case. A name that is not
        // listed leaves item 27 alone instead of clearing it.
        QString name = text.isEmpty() ? axis->AxisInfo(2).ToString() : text;
        std::vector<KeywordEntry> list;
        long last = -1;
        DICDListEnum(39, list, last);
        if (DIAXIsListed(name, list, last))
            axis->setAxisInfo(27, true);
    });
}

// ---- keyword lists and small questions -----------------------------------------------------

bool DIAXIsListed(QString& text, const std::vector<KeywordEntry>& list, long last)
{
    return vq::Trap(Label("DIAXIsListed"), false, [&] {
        if (text.isEmpty())
            return false;
        // Changes the caller's text, also when no entry matches. The comparison is with the whole
        // entry: "POS" does not match "POSITION".
        text = text.toUpper();
        for (long i = 0; i <= last && i < static_cast<long>(list.size()); ++i)
            if (list[static_cast<std::size_t>(i)].TextUpper == text)
                return true;
        return false;
    });
}

bool DICDListEnum(long settingID, std::vector<KeywordEntry>& list, long& last, const QString& text)
{
    return vq::Trap(Label("DICDListEnum"), false, [&] {
        QString source = text;
        // A given text goes before the setting, and -1 means there is no setting to read.
        if (source.isEmpty() && settingID != -1)
            source = INIValueGet(settingID).ToString();
        list.clear();
        // Reset before the empty check, so an empty source gives an empty list with last at -1 and
        // still returns true.
        last = -1;
        if (source.isEmpty())
            return true;
        const QStringList entries = DIServices().ListEnum ? DIServices().ListEnum(source) : DIListSplit(source);
        for (const QString& entry : entries) {
            KeywordEntry k;
            k.Text = entry;
            k.TextUpper = entry.toUpper();
            // Measured on the upper-case text, which can be longer than the entry: "Maß" has 3
            // characters, "MASS" has 4.
            k.Length = static_cast<std::int16_t>(k.TextUpper.size());
            list.push_back(k);
        }
        last = static_cast<long>(list.size()) - 1;
        return true;
    });
}

QStringList DIListSplit(const QString& text)
{
    QStringList entries;
    // Empty entries keep their place: "A, B,,C" gives "A", "B", "" and "C". An entry of blanks
    // only is kept untrimmed.
    for (const QString& entry : text.split(QLatin1Char(',')))
        entries.push_back(entry.trimmed().isEmpty() ? entry : entry.trimmed());
    return entries;
}

QString DIAXGetTypeName(long typeCode, bool symbol)
{
    return vq::Trap(Label("DIAXGetTypeName"), QString(), [&] {
        // The first table row with the code decides, and its first spelling serves as the name; an
        // unknown code gives an empty text.
        for (long i = 0; i < kGDTKeywordCount; ++i) {
            const GDTKeyword& k = DIGDTKeywords()[i];
            if (k.TypeCode == typeCode)
                return symbol ? QString(k.Symbol) : QString::fromLatin1(k.Spellings[0]);
        }
        return QString();
    });
}

bool DIAXIsGDT(long typeCode, bool profileCounts)
{
    // Covers codes 7 to 18, with 14 counted only on request.
    return (typeCode >= 7 && typeCode <= 13) || (typeCode >= 15 && typeCode <= 18) || (typeCode == 14 && profileCounts);
}

QString DITextClean(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 32 && c.unicode() <= 128)
            out += c;
    return out;
}

QString DIFTBPSpecClean(const QString& text)
{
    // Keeps what follows the last bar: "A|B|C" gives "C", and a text ending in a bar gives "".
    const qsizetype bar = text.lastIndexOf(QLatin1Char('|'));
    return bar < 0 ? text : text.mid(bar + 1);
}

bool DIMXStatCachesClear()
{
    return vq::TrapOk(Label("DIMXStatCachesClear"), [&] {
        if (!gDataMatrix)
            return;
        forEachAxis(*gDataMatrix, [](const QString&, clsFeature&, const QString&, const std::shared_ptr<clsAxis>& axis) {
            if (!axis)
                return;
            // Both levels go: the axis's column statistics and each value's line statistics, from
            // which DIACTGet may take its ratio. The hook below then resets the data kept outside
            // the matrix.
            axis->ColumnStatClear();
            axis->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& actual) { actual->LineStatClear(); });
        });
        if (DIServices().ColumnStatResetData)
            DIServices().ColumnStatResetData();
    });
}
