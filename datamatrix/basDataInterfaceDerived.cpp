// Data derived from the matrix: the total-profile worst-case axis, the measured value in use,
// bonus applicability, default selections, clearing of cached statistics, the merge of
// section titles and notes, and report information out of a report line.

#include "basDataInterfaceMerge.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceInternal.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include "ProgramState.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

using di::IsTrue;
using di::kCrLf;
using di::Label;

bool blank(const vq::Variant& v)
{
    return di::IsBlank(v);
}

// A stored number is not blank, so 0 counts as a value; of the texts only the zero-length one is
// blank, and one made of spaces is not.
bool blank(const PackedValue& p)
{
    return p.IsEmpty() || (p.IsText() && p.ToVariant().ToString().isEmpty());
}

// A whole number of a setting or a stored value; a number beyond the range of an int, which no
// real count or choice reaches, counts as 0.
long wholeNumber(const vq::Variant& v)
{
    // The value goes through its text form, so a setting held as text and one held as a number
    // read alike; empty and unreadable values give 0, which callers cannot tell from a stored 0.
    long long n = 0;
    return v.IsEmpty() || !DataNumber::ValWhole(v.ToString(), 2147483647LL, &n) ? 0 : static_cast<long>(n);
}

long settingElement(long id, long element)
{
    return wholeNumber(INIValueGet(id, element));
}

// The axes of a feature other than the worst case, in insertion order.
template <typename F> void forEachOwnAxis(const clsFeature& feature, F&& f)
{
    for (const QString& axisID : feature.AxisKeys())
        if (axisID != kProfileWorstCaseAxisID)
            f(axisID, feature.Axis(axisID));
}

// Every axis (the worst case included) of every feature of a matrix.
template <typename F> void forEachAxis(const clsDataMatrix& matrix, F&& f)
{
    for (const QString& featureID : matrix.FeatureKeys()) {
        const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
        for (const QString& axisID : feature->AxisKeys())
            f(feature->Axis(axisID));
    }
}

// The index StatValue2 picks as the worst case (measure group 7) among numeric values.
long worstIndex(const std::vector<vq::Variant>& numbers, const clsAxis& axis)
{
    // The index that comes back is used as a position in numbers, so the values must go in
    // unfiltered and in the same order. Callers check the range before using it.
    vq::VArray values = vq::VArray::FromList(numbers);
    return Utilix().StatValue2(vq::Variant(std::move(values)), MG_WorstCaseOT, axis.AxisInfo(3), axis.AxisInfo(5),
                               axis.AxisInfo(4));
}

// The worst case among the values of one sample: a reject word, else an OK word, else the
// number farthest out of tolerance. Empty when there is none.
vq::Variant worstCase(const std::vector<vq::Variant>& values, const clsAxis& worstAxis)
{
    // Numbers are only collected here and are compared after the loop, because a single word among
    // the values outranks them all.
    std::vector<vq::Variant> numbers;
    vq::Variant okWord;
    for (const vq::Variant& v : values) {
        switch (DIDTValueType(v)) {
        // Nothing can outrank a reject word, so the rest of the values need no look.
        case 3: return v;
        case 2:
            // The first OK word is kept but the loop goes on, since a reject word may still
            // follow: OK, 0.2, reject word gives the reject word, while OK, 0.2 gives OK.
            if (okWord.IsEmpty())
                okWord = v;
            break;
        case 1: numbers.push_back(v); break;
        default: break;
        }
    }
    if (!okWord.IsEmpty())
        return okWord;
    if (numbers.empty())
        return {};
    const long index = worstIndex(numbers, worstAxis);
    // An index outside the list means no choice was made, and the caller then gets Empty instead
    // of a read past the end.
    return index >= 0 && index < static_cast<long>(numbers.size()) ? numbers[static_cast<std::size_t>(index)]
                                                                    : vq::Variant();
}

// The code of the measured value in use of one value (ActualInfo 5).
long measuredValueCode(const clsAxis& axis, const clsActual& actual, long element)
{
    struct Candidate {
        vq::Variant value;
        long code;
    };
    // The codes are crossed on purpose of the lookup: ActualInfo 2 has code 1 and ActualInfo 1 has
    // code 2. The order matters too, as the first reject word, or else the first OK word, decides.
    std::vector<Candidate> candidates{{actual.ActualInfo(2), 1}, {actual.ActualInfo(1), 2}};
    // With element 0 the plain value (ActualInfo 0) does not compete; it is then used only as the
    // fallback code 0 when neither alternate holds anything usable.
    if (element != 0)
        candidates.push_back({actual.ActualInfo(0), 0});
    std::vector<vq::Variant> numbers;
    // Runs parallel to numbers, because skipped candidates shift the positions. With ActualInfo 2
    // blank, ActualInfo 1 at 5.2 and ActualInfo 0 at 5.0, numbers is 5.2, 5.0 and the codes are 2,
    // 0; index 0 therefore means code 2.
    std::vector<long> numberCodes;
    // -1 stands for no OK word yet, since 0 is itself a valid code.
    long okCode = -1;
    for (const Candidate& c : candidates) {
        switch (DIDTValueType(c.value)) {
        case 3: return c.code;
        case 2:
            if (okCode < 0)
                okCode = c.code;
            break;
        case 1:
            numbers.push_back(c.value);
            numberCodes.push_back(c.code);
            break;
        default: break;
        }
    }
    if (okCode >= 0)
        return okCode;
    if (numbers.empty())
        return 0;
    const long index = worstIndex(numbers, axis);
    return index >= 0 && index < static_cast<long>(numbers.size()) ? numberCodes[static_cast<std::size_t>(index)] : 0;
}

void setMeasuredValueCode(const clsAxis& axis, clsActual& actual)
{
    const ProgramState& ps = gProgramState();
    // Code 0 is written even when the choice is switched off or both alternates are blank, so a
    // code left from earlier settings does not survive.
    long code = 0;
    if (ps.ReportMinMaxMeas && (!blank(actual.ActualInfoStored(1)) || !blank(actual.ActualInfoStored(2)))) {
        const long element = ps.UseMinMaxMeas[static_cast<std::size_t>(DIAXTypeGroup(axis))];
        // Element 2 for the axis's type group keeps code 0 without comparing anything.
        if (element != 2)
            code = measuredValueCode(axis, actual, element);
    }
    actual.setActualInfo(5, vq::Variant(static_cast<int>(code)));
}

bool hasAlternate(const clsAxis& axis)
{
    // The walk over the values has no early exit; once found is true the short circuit merely
    // skips the checks for the remaining ones.
    bool found = false;
    axis.ActualsForEach([&](const QString&, const std::shared_ptr<clsActual>& a) {
        found = found || !blank(a->ActualInfoStored(1)) || !blank(a->ActualInfoStored(2));
    });
    return found;
}

// Sets one selection flag on the axes that pass the setting's conditions. A null feature means all
// features of the data matrix. Flags are only switched on, so an axis that fails a condition keeps
// whatever flag it had.
bool selectionDefaults(long settingID, long flagIndex, const std::shared_ptr<clsFeature>& feature)
{
    // Element 0 is the master switch; anything but 1 leaves the axes alone and returns false.
    if (settingElement(settingID, 0) != 1)
        return false;
    std::vector<std::shared_ptr<clsFeature>> features;
    if (feature) {
        features.push_back(feature);
    } else {
        if (!gProgramState().DataExists)
            return false;
        for (const QString& id : gDataMatrix->FeatureKeys())
            features.push_back(gDataMatrix->Feature(id));
    }
    // Elements 1 and 3 narrow the choice: the first demands a tolerance, the second leaves out the
    // position axes.
    const bool toleranceNeeded = settingElement(settingID, 1) == 1;
    const bool skipXYZ = settingElement(settingID, 3) == 1;
    for (const std::shared_ptr<clsFeature>& f : features) {
        forEachOwnAxis(*f, [&](const QString&, const std::shared_ptr<clsAxis>& axis) {
            if (toleranceNeeded && !DIAXTolExists(axis, false))
                return;
            // The whole name is compared without regard to case, so "x" is left out but "XY" is
            // not.
            const QString name = axis->AxisInfo(2).ToString().toUpper();
            if (skipXYZ && (name == QLatin1String("X") || name == QLatin1String("Y") || name == QLatin1String("Z")))
                return;
            axis->setAxisInfo(flagIndex, true);
        });
    }
    return true;
}

QString stripForCompare(const QString& text)
{
    // Texts that differ only in spaces or in where kCrLf breaks them compare as equal; upper and
    // lower case still count.
    return QString(text).remove(kCrLf).remove(QLatin1Char(' '));
}

// Merges one text (title or note) and its line count by the section action.
void sectionTextMerge(clsFeature& existing, const clsFeature& incoming, long textIndex, long action)
{
    // The line count of a text sits at the index right after it, so both must change together.
    // Action 2 replaces the text, any other action appends to it.
    const vq::Variant in = incoming.FeatureInfo(textIndex);
    // Blank incoming text returns before the action is looked at, so even replacing cannot erase
    // an existing title or note.
    if (blank(in))
        return;
    const QString inText = in.ToString();
    const QString own = existing.FeatureInfo(textIndex).ToString();
    if (action == 2) {
        existing.setFeatureInfo(textIndex, in);
        existing.setFeatureInfo(textIndex + 1, incoming.FeatureInfo(textIndex + 1));
        return;
    }
    // Merging the same text again leaves text and count as they are, instead of doubling them with
    // each merge.
    if (stripForCompare(inText) == stripForCompare(own))
        return;
    if (own.isEmpty()) {
        // Nothing to append to: the incoming text as it is, without a leading empty line.
        existing.setFeatureInfo(textIndex, in);
        existing.setFeatureInfo(textIndex + 1, incoming.FeatureInfo(textIndex + 1));
        return;
    }
    existing.setFeatureInfo(textIndex, own + kCrLf + inText);
    // The sum is formed in long long because both counts may be near the int limit: 2 + 1 gives 3,
    // while 2147483647 + 1 is clamped to 2147483647 instead of overflowing.
    const long long lines = static_cast<long long>(wholeNumber(existing.FeatureInfo(textIndex + 1))) +
                            wholeNumber(incoming.FeatureInfo(textIndex + 1));
    existing.setFeatureInfo(textIndex + 1, vq::Variant(static_cast<int>(std::clamp(lines, -2147483648LL, 2147483647LL))));
}

QStringList keywordTexts(long settingID)
{
    // last starts at -1, so a list that could not be built yields no entries.
    std::vector<KeywordEntry> list;
    long last = -1;
    DICDListEnum(settingID, list, last);
    QStringList out;
    // The template names blanks, tabs and line breaks in these lists by control words.
    for (long i = 0; i <= last && i < static_cast<long>(list.size()); ++i) {
        // The texts are upper-cased because they are compared with an upper-cased line. Only those
        // with a brace can hold a control word, and without gUtilix they stay as written.
        const QString& text = list[static_cast<std::size_t>(i)].TextUpper;
        out.push_back(gUtilix && text.contains(QLatin1Char('{')) ? gUtilix->StrCTLCharactersReplace(text) : text);
    }
    return out;
}

// The first entry of list that the upper-cased text has at pos; -1 when none.
long entryAt(const QString& upper, qsizetype pos, const QStringList& list)
{
    // List order decides, not length: with ":" ahead of ":=" the shorter one is reported. Empty
    // entries must be skipped, as they would match at every position and keep the stripping loop
    // of DIRIExtractResult running without removing anything.
    for (qsizetype i = 0; i < list.size(); ++i)
        if (!list[i].isEmpty() && upper.mid(pos, list[i].size()) == list[i])
            return static_cast<long>(i);
    return -1;
}

bool precededBy(const QString& upper, qsizetype pos, const QStringList& list)
{
    // The size check keeps the start of the compared piece inside the text when pos is close to
    // the beginning.
    for (const QString& d : list)
        if (!d.isEmpty() && pos >= d.size() && upper.mid(pos - d.size(), d.size()) == d)
            return true;
    return false;
}

QStringList reportItemKeywords(long item)
{
    // An installed hook replaces the setting entirely; the two keyword lists are not combined.
    if (DIDerivedServices().ReportItemKeywords)
        return DIDerivedServices().ReportItemKeywords(item);
    return DIReportItemKeywordsSetting(item);
}

} // namespace

QStringList DIReportItemKeywordsSetting(long item)
{
    QStringList parts = INIValueGet(21, item).ToString().split(QLatin1Char(','));
    QStringList out;
    // Starts at 1 because entry 0 is the display name that DIReportItemNameSetting reads.
    // "Part,Part No, ,PN" gives "PART NO" and "PN": the blank entry is dropped and the name itself
    // is no keyword unless it is repeated.
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!parts[i].trimmed().isEmpty())
            out.push_back(parts[i].trimmed().toUpper());
    return out;
}

// ---- template flags ---------------------------------------------------------------------------

QString DIReportItemName(long item)
{
    return vq::Trap(Label("DIReportItemName"), QString(), [&] {
        if (DIServices().ReportItemName)
            return DIServices().ReportItemName(item);
        return DIReportItemNameSetting(item);
    });
}

QStringList DIMXSampleKeys(const clsDataMatrix& matrix)
{
    return IdentifierList(matrix.SampleEnum(false));
}

QString DIReportItemNameSetting(long item)
{
    // The display name is the part before the first comma, so "Part,Part No,PN" gives "Part".
    return INIValueGet(21, item).ToString().section(QLatin1Char(','), 0, 0).trimmed();
}

bool AxisIDOverwriteActive(long quantity)
{
    return vq::Trap(Label("AxisIDOverwriteActive"), false, [&] {
        if (quantity < 0 || quantity > 2)
            return false;
        // Each quantity has its own element in three settings, at different offsets. For quantity
        // 1, element 1 of setting 241 must be 1, while element 4 of setting 52 and element 2 of
        // setting 54 must both differ from 1.
        return settingElement(241, quantity) == 1 && settingElement(52, 3 + quantity) != 1 &&
               settingElement(54, 1 + quantity) != 1;
    });
}

// ---- worst-case axis ----------------------------------------------------------------------------

long DIAXTypeGroup(const clsAxis& axis)
{
    // The result indexes UseMinMaxMeas, ShowMinMaxAxes and ShowMeasAxes, so it must stay within 0
    // to 2. A missing or unreadable type code falls into group 2.
    switch (wholeNumber(axis.AxisInfoStored(11))) {
    case 2: return 0;
    case 14: return 1;
    default: return 2;
    }
}

bool DIAXProfileTotalCreate(const QString& featureID)
{
    // Gathers one axis from each feature of a characteristic run and puts an extra axis on the
    // requested feature, holding the worst value of the run for each sample.
    return vq::Trap(Label("DIAXProfileTotalCreate"), false, [&] {
        if (!gProgramState().DataExists || !gProgramState().ProfilesShowWorstCase)
            return false;
        const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureID);
        if (!feature)
            return false;
        // The kind does double duty: 0 means the feature takes no worst case, any other number is
        // the AxisInfo 14 that a contributing axis must have.
        const long kind = wholeNumber(feature->FeatureInfo(18));
        if (kind == 0)
            return false;
        // An existing worst case is kept and not computed again, so after values change it has to
        // be removed first, for example with DIAXProfileClear.
        if (feature->AxisExists(kProfileWorstCaseAxisID))
            return true;
        const QString characteristic = feature->FeatureInfo(11).ToString();
        std::vector<std::shared_ptr<clsAxis>> contributing;
        std::shared_ptr<clsAxis> worst;
        for (const QString& id : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> f = gDataMatrix->Feature(id);
            // Features before the run are passed over. Once the axis has been made, the first
            // feature of another characteristic ends the run, and later features of the same
            // characteristic no longer count.
            if (f->FeatureInfo(11).ToString() != characteristic) {
                if (worst)
                    break;
                continue;
            }
            // Only the requested feature may carry the worst case of its run, so the others lose
            // theirs.
            if (id != featureID)
                f->AxisRemove(kProfileWorstCaseAxisID);
            for (const QString& axisID : f->AxisKeys()) {
                if (axisID == kProfileWorstCaseAxisID)
                    continue;
                const std::shared_ptr<clsAxis> axis = f->Axis(axisID);
                if (wholeNumber(axis->AxisInfoStored(14)) == kind) {
                    // At most one axis per feature contributes, the first of the right kind.
                    contributing.push_back(axis);
                    break;
                }
            }
            // The new axis takes its attributes from the first contributing axis, which may belong
            // to another feature of the run, yet it is added to the requested one. This waits
            // until the loop over the axis keys is done.
            if (!worst && !contributing.empty()) {
                worst = std::make_shared<clsAxis>();
                for (long i = 1; i <= 50; ++i)
                    if (contributing.front()->AxisInfoExists(i))
                        worst->setAxisInfo(i, contributing.front()->AxisInfoStored(i));
                // Must follow the copy, which has just brought over the source's own AxisInfo 14.
                worst->setAxisInfo(14, vq::Variant(5));
                feature->AxisAdd(worst, kProfileWorstCaseAxisID);
            }
        }
        if (!worst)
            return false;

        const QStringList samples = DIDerivedServices().GridSampleKeys ? DIDerivedServices().GridSampleKeys()
                                                                       : DIMXSampleKeys(*gDataMatrix);
        const auto& lineStat = DIServices().LineStat;
        for (const QString& sampleID : samples) {
            // The first contributing axis decides which samples get a worst case; a sample it
            // lacks is passed over even if other axes have it.
            if (!contributing.front()->ActualExists(sampleID))
                continue;
            std::vector<vq::Variant> values;
            for (const std::shared_ptr<clsAxis>& axis : contributing) {
                std::shared_ptr<clsActual> actual = axis->Actual(sampleID);
                if (!actual)
                    continue;
                // Called before the value is read and with its result dropped, so it serves only
                // for its effect on the data behind the value. Without the hook the value is read
                // as it stands.
                if (lineStat)
                    lineStat(axis, actual, 6);
                const vq::Variant v = DIACTGet(actual, axis, sampleID);
                if (!blank(v))
                    values.push_back(v);
            }
            const vq::Variant value = worstCase(values, *worst);
            // A sample without any usable value gets no entry at all, not an empty one.
            if (value.IsEmpty())
                continue;
            auto actual = std::make_shared<clsActual>();
            actual->setActualInfo(0, value);
            worst->ActualAdd(actual, sampleID, false);
        }
        return true;
    });
}

bool DIAXProfileClear(clsDataMatrix& matrix)
{
    return vq::Trap(Label("DIAXProfileClear"), false, [&] {
        // A matrix for which the count is 0 is left alone, and that still counts as success.
        if (matrix.SampleCount(true) > 0)
            for (const QString& id : matrix.FeatureKeys())
                matrix.Feature(id)->AxisRemove(kProfileWorstCaseAxisID);
        return true;
    });
}

// ---- measured value in use ----------------------------------------------------------------------

bool DIACTSetMMMeasWC(const std::shared_ptr<clsAxis>& axis, const QString& sampleID)
{
    return vq::Trap(Label("DIACTSetMMMeasWC"), false, [&] {
        const std::shared_ptr<clsActual> actual = axis ? axis->Actual(sampleID) : nullptr;
        if (!actual)
            return false;
        // Both pointers were checked above, so references can be passed on.
        setMeasuredValueCode(*axis, *actual);
        return true;
    });
}

bool DIACTSetMMMeasWCAll(clsDataMatrix& matrix)
{
    return vq::Trap(Label("DIACTSetMMMeasWCAll"), false, [&] {
        forEachAxis(matrix, [](const std::shared_ptr<clsAxis>& axis) {
            axis->ActualsForEach(
                [&](const QString&, const std::shared_ptr<clsActual>& actual) { setMeasuredValueCode(*axis, *actual); });
        });
        return true;
    });
}

long DIAXMinMaxLines(const std::shared_ptr<clsAxis>& axis, bool& measuredLine)
{
    return vq::Trap(Label("DIAXMinMaxLines"), 0L, [&] {
        // Reset before any return, so the caller never sees a value left over from another axis.
        measuredLine = false;
        const ProgramState& ps = gProgramState();
        if (!ps.ShowMinMaxMeas || !axis)
            return 0L;
        const auto group = static_cast<std::size_t>(DIAXTypeGroup(*axis));
        const bool alternate = hasAlternate(*axis);
        // Alternate values are needed for the minimum and maximum lines, however the display
        // settings stand.
        const bool minMax = ps.ShowMinMaxAxes[group] == 1 && alternate;
        // The measured line has two independent grounds: the group's setting together with
        // alternate values, or the position calculation, which needs no alternates but a positive
        // AxisInfo 6 and the flag AxisInfo 27 set by DIMXBonusApplicableAXSet.
        const bool measured = (ps.ShowMeasAxes[group] == 1 && alternate) ||
                              (ps.CPUCalcPosition == 1 && DataNumber::Val(axis->AxisInfo(6).ToString()) > 0 &&
                               IsTrue(axis->AxisInfo(27)) && ps.CPUCalcPositionShowMeas == 1);
        measuredLine = measured;
        // The result adds up like bits: 1 for the measured line, 2 for minimum and maximum, 3 for
        // both. With minimum and maximum shown and neither ground for the measured line met, it is
        // 2 and measuredLine is false.
        if (minMax && measured)
            return 3L;
        if (measured)
            return 1L;
        return minMax ? 2L : 0L;
    });
}

// ---- flags of axes ------------------------------------------------------------------------------

bool DIMXBonusApplicableAXSet(clsDataMatrix& matrix)
{
    return vq::Trap(Label("DIMXBonusApplicableAXSet"), false, [&] {
        // The list is built once for the whole matrix. If that yields nothing, last stays -1 and
        // every axis is marked as not applicable.
        std::vector<KeywordEntry> list;
        long last = -1;
        DICDListEnum(39, list, last);
        forEachAxis(matrix, [&](const std::shared_ptr<clsAxis>& axis) {
            // A working copy, because DIAXIsListed upper-cases its argument in place; the axis
            // keeps its name as written.
            QString name = axis->AxisInfo(2).ToString();
            axis->setAxisInfo(27, DIAXIsListed(name, list, last));
        });
        return true;
    });
}

bool DIMXSTSetDefault(const std::shared_ptr<clsFeature>& feature)
{
    // Setting 248 drives flag 28; DIMXCHSetDefault works the same way with setting 212 and flag
    // 16. For both, a null feature stands for the whole data matrix.
    return vq::Trap(Label("DIMXSTSetDefault"), false, [&] { return selectionDefaults(248, 28, feature); });
}

bool DIMXCHSetDefault(const std::shared_ptr<clsFeature>& feature)
{
    return vq::Trap(Label("DIMXCHSetDefault"), false, [&] { return selectionDefaults(212, 16, feature); });
}

// ---- cached statistics --------------------------------------------------------------------------

bool DIMXLSClear(bool partial)
{
    return vq::Trap(Label("DIMXLSClear"), false, [&] {
        if (!gProgramState().DataExists)
            return false;
        forEachAxis(*gDataMatrix, [&](const std::shared_ptr<clsAxis>& axis) {
            axis->ActualsForEach([&](const QString&, const std::shared_ptr<clsActual>& actual) {
                if (!partial) {
                    actual->LineStatClear();
                    return;
                }
                // A partial clearing empties just these four statistics and leaves the other
                // cached ones of the value in place.
                for (long id : {3L, 2L, 4L, 6L})
                    actual->setLineStat(id, vq::Variant());
            });
        });
        return true;
    });
}

bool DIMXCSClear(bool counts, bool capability, bool outBy, bool spread, bool performance)
{
    return vq::Trap(Label("DIMXCSClear"), false, [&] {
        if (!gProgramState().DataExists)
            return false;
        // The groups overlap, for example 22 and 23 belong to both capability and spread. An id
        // listed twice is simply emptied twice, so the lists need no sorting out.
        std::vector<long> statIDs;
        if (counts)
            statIDs.insert(statIDs.end(), {10, 11, 62, 63});
        if (capability)
            statIDs.insert(statIDs.end(), {26, 24, 22, 19, 21, 20, 23, 36});
        if (outBy)
            statIDs.push_back(12);
        if (spread)
            statIDs.insert(statIDs.end(), {22, 16, 23, 17});
        if (performance)
            statIDs.insert(statIDs.end(), {24, 21, 20, 19, 18, 15, 14, 13, 27});
        // With no group chosen the call means everything, not nothing, so a caller that computes
        // its flags must not pass five times false to skip the clearing.
        const bool all = !(counts || capability || outBy || spread || performance);
        forEachAxis(*gDataMatrix, [&](const std::shared_ptr<clsAxis>& axis) {
            if (all) {
                axis->ColumnStatClear();
                return;
            }
            for (long id : statIDs)
                axis->setColumnStat(id, vq::Variant());
        });
        return true;
    });
}

// ---- section titles and notes -------------------------------------------------------------------

bool DISNTAction(clsFeature& existing, const clsFeature& incoming)
{
    return vq::Trap(Label("DISNTAction"), false, [&] {
        // Action 0 appends and 2 replaces; any other number leaves titles and notes as they are,
        // which is still a success. An empty setting reads as 0 and so appends.
        const long action = wholeNumber(INIValueGet(53));
        if (action != 0 && action != 2)
            return true;
        // Text 8 has its line count at 9, and text 5 at 6.
        sectionTextMerge(existing, incoming, 8, action);
        sectionTextMerge(existing, incoming, 5, action);
        return true;
    });
}

// ---- report information -------------------------------------------------------------------------

QString DIRIExtractResult(long index, const QString& line, long offset, const QString& original)
{
    // Looks for a label of the item in the line, demands a delimiter before and after it, and
    // returns the cleaned text that follows. With ":" as a delimiter after labels and "DATE" as
    // one ending results, "Program: AB12 Date: 3" gives "AB12" for the keyword PROGRAM.
    return vq::Trap(Label("DIRIExtractResult"), QString(), [&] {
        const QStringList preDelimiters = keywordTexts(46);
        const QStringList postDelimiters = keywordTexts(44);
        const QStringList stripChars = keywordTexts(45);
        const QStringList resultDelimiters = keywordTexts(48);
        const QString upper = line.toUpper();
        const QStringList keywords = reportItemKeywords(index);
        // Where a longer name of the same item starts with this one ("Program" and "Program
        // Name"), the longer one is the label standing there: else its rest is read as the value.
        auto labelAt = [&](const QString& keyword, qsizetype pos) {
            // For PROGRAM standing at "PROGRAM NAME: X" the size grows from 7 to 12, so the
            // delimiter is looked for at the colon and not at the blank after the first word.
            qsizetype size = keyword.size();
            for (const QString& other : keywords)
                if (other.size() > size && other.startsWith(keyword) && upper.mid(pos, other.size()) == other)
                    size = other.size();
            return size;
        };
        for (const QString& keyword : keywords) {
            if (keyword.isEmpty())
                continue;
            // The search resumes one character further on, so a hit inside another word does not
            // hide a proper label later in the line.
            for (qsizetype pos = upper.indexOf(keyword); pos >= 0; pos = upper.indexOf(keyword, pos + 1)) {
                const qsizetype end = pos + labelAt(keyword, pos);
                // At the very start of the line no delimiter is needed before the label.
                if (pos != 0 && !precededBy(upper, pos, preDelimiters))
                    continue;
                // At least two characters must follow the label, room for a delimiter and a value.
                // "Program:" has 8 characters and its label ends at 7, above 6, so it is given up;
                // "Program:5" passes. Hits further right leave no more room, hence the break.
                if (end > upper.size() - 2)
                    break;
                const long post = entryAt(upper, end, postDelimiters);
                if (post < 0)
                    continue;
                const qsizetype start = end + postDelimiters[post].size();
                // With an offset other than -1 the value is cut from original, its position in
                // line shifted by offset; labels are still found in line. At most 160 characters
                // are taken, before trimming.
                QString result = (offset == -1 ? line.mid(start, 160) : original.mid(start + offset, 160)).trimmed();
                // Repeats until no listed text stands in front, so several leading fill characters
                // go one after the other.
                for (long strip = entryAt(result.toUpper(), 0, stripChars); strip >= 0 && !result.isEmpty();
                     strip = entryAt(result.toUpper(), 0, stripChars))
                    result.remove(0, stripChars[strip].size());
                const QString resultUpper = result.toUpper();
                qsizetype cut = -1;
                for (const QString& d : resultDelimiters) {
                    const qsizetype at = d.isEmpty() ? -1 : resultUpper.indexOf(d);
                    // The delimiter that comes earliest in the text wins, whatever its place in
                    // the list.
                    if (at >= 0 && (cut < 0 || at < cut))
                        cut = at;
                }
                if (cut >= 0)
                    result.truncate(cut);
                // Cutting at a delimiter can leave blanks that the earlier trim did not see, as in
                // "AB12 " before "Date".
                while (!result.isEmpty() && result.back().isSpace())
                    result.chop(1);
                // The first properly delimited label settles the matter even if its value is
                // empty; later hits and keywords are not tried.
                return result;
            }
        }
        return QString();
    });
}

std::shared_ptr<clsAxis> DIPPAPSpecDMAxisCombo(const std::shared_ptr<clsAxis>& specAxis,
                                               const std::shared_ptr<clsAxis>& dataAxis)
{
    return vq::Trap(Label("DIPPAPSpecDMAxisCombo"), std::shared_ptr<clsAxis>(), [&] {
        auto combined = std::make_shared<clsAxis>();
        constexpr long kLastAxisInfo = 50;
        // specAxis must be set; only dataAxis may be null. Attributes the specification lacks stay
        // unset on the new axis.
        for (long i = 0; i <= kLastAxisInfo; ++i)
            if (specAxis->AxisInfoExists(i))
                combined->setAxisInfo(i, specAxis->AxisInfoStored(i));
        if (!dataAxis)
            return combined;
        // Copies, so statistics cached against the specification's nominal never reach the
        // data axis's own values.
        dataAxis->ActualsForEach([&](const QString& sampleID, const std::shared_ptr<clsActual>& actual) {
            auto copy = std::make_shared<clsActual>();
            // Only the entries 0 to 7 of each value are carried over; cached line statistics are
            // not, so they have to be computed afresh against the new attributes.
            for (long i = 0; i <= 7; ++i)
                copy->setActualInfo(i, actual->ActualInfoStored(i).ToVariant());
            combined->ActualAdd(copy, sampleID, false);
        });
        return combined;
    });
}
