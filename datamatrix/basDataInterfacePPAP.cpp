// PPAP item services: item lists, links from specification axes to data axes and the match
// status of those links.

#include "basDataInterfacePPAP.h"

#include "DataMatrixGlobals.h"
#include "RuntimeError.h"
#include "basDataInterfaceInternal.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsPrintJobItem.h"

#include "basSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using di::IsBlank;
using di::Label;

// This and the next three constants are AxisInfo indexes of a clsAxis. The link takes four
// consecutive indexes, 41 to 44, in the order given beside kLinkFirst.
constexpr long kItemNumber = 30;
constexpr long kSpecType = 31;
constexpr long kLinkFirst = 41; // feature match, feature occurrence, axis match, axis occurrence
constexpr long kStatus = 45;
// The same link and status as kept in a place, a clsPrintJobAxis with its own numbering: the four
// link keys are 3 to 6 and the status is 7.
constexpr long kPlaceLinkFirst = 3;
constexpr long kPlaceStatus = 7;

// A value read as a number with "." as the decimal separator (the model keeps it so).
bool numberOf(const vq::Variant& value, double& out)
{
    // A blank is not a number, not even 0, so callers can tell a missing value from a zero.
    if (IsBlank(value))
        return false;
    if (value.IsNumberType()) {
        out = value.ToDouble();
        return true;
    }
    return vq::ParseNumber(value.ToString().trimmed(), &out);
}

} // namespace

bool DIPPAPValuesAgree(const vq::Variant& a, const vq::Variant& b)
{
    double x = 0, y = 0;
    const bool ax = numberOf(a, x);
    const bool by = numberOf(b, y);
    // A number never agrees with a text or a blank, so a tolerance of 0 differs from one left
    // empty.
    if (ax != by)
        return false;
    // The allowed difference grows with the values: 1e-9 up to a size of 1, and 2e-6 at 2000. This
    // absorbs rounding from reading decimals, so "25.4" and "25.40" agree.
    if (ax)
        return std::fabs(x - y) <= 1e-9 * std::max({1.0, std::fabs(x), std::fabs(y)});
    return a.ToString().trimmed().compare(b.ToString().trimmed(), Qt::CaseInsensitive) == 0;
}

// A basic dimension's GD&T text ("[25.4]") stands for the nominal; a mirrored negative nominal
// is compared as the specification shows it.
QString DIPPAPResultNominal(const clsAxis& result)
{
    QString gdt = result.AxisInfoStored(15).ToString();
    const qsizetype open = gdt.indexOf(QLatin1Char('['));
    if (open >= 0)
        gdt.remove(open, 1);
    // Searched only after the "[" is gone, so the position fits the shortened text.
    const qsizetype close = gdt.indexOf(QLatin1Char(']'));
    if (close >= 0)
        gdt.remove(close, 1);
    double unused = 0;
    // "[25.4]" has become "25.4" and is used. GD&T text with anything else left in it does not
    // read as a number, and the stored nominal is taken instead.
    QString nominal = numberOf(gdt, unused) ? gdt.trimmed() : result.AxisInfoStored(3).ToString().trimmed();
    double mirror = 0;
    // Only a leading "-" is cut from the text, so "-12.5" is compared as "12.5". A blank or zero
    // setting 305 leaves the sign alone.
    if (numberOf(INIValueGet(305), mirror) && mirror != 0 && nominal.startsWith(QLatin1Char('-')))
        nominal.remove(0, 1);
    return nominal;
}

// "2" becomes "012" and "10" becomes "0210", so 2 sorts before 10 in a plain text comparison.
// "A10-2" becomes "A0210-012".
QString DIPPAPItemSortKey(const QString& itemNumber)
{
    // Each run of digits becomes its length in two digits and the digits without leading
    // zeros: a longer number sorts after a shorter one, equal lengths by their digits, and a
    // number before any letter.
    const QString upper = itemNumber.trimmed().toUpper();
    QString key;
    key.reserve(upper.size() + 8);
    for (qsizetype i = 0; i < upper.size();) {
        if (!upper[i].isDigit()) {
            key += upper[i++];
            continue;
        }
        qsizetype end = i;
        while (end < upper.size() && upper[end].isDigit())
            ++end;
        qsizetype first = i;
        // Stops before the last digit, so a run of zeros keeps one: "000" is treated as "0" and
        // gives "010".
        while (first < end - 1 && upper[first] == QLatin1Char('0'))
            ++first;
        // The cap keeps the length at two characters. A longer one would shift the digits after it
        // and spoil the comparison.
        const qsizetype length = std::min<qsizetype>(end - first, 99);
        key += QStringLiteral("%1").arg(length, 2, 10, QLatin1Char('0')) + upper.mid(first, end - first);
        i = end;
    }
    return key;
}

// Collects the items in matrix order first and sorts them afterwards into a second dictionary.
// After an error the list is empty.
PPAPItemList DIMXPPAPItemList(const clsDataMatrix& matrix, bool noSort)
{
    return vq::Trap(Label("DIMXPPAPItemList"), PPAPItemList(), [&] {
        PPAPItemList found;
        for (const QString& featureID : matrix.FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = matrix.Feature(featureID);
            for (const QString& axisID : feature->AxisKeys()) {
                if (axisID == kProfileWorstCaseAxisID)
                    continue;
                const QString number = feature->Axis(axisID)->AxisInfoStored(kItemNumber).ToString().trimmed();
                if (number.isEmpty())
                    continue;
                // "2a" and "2A" fall into one item, which shows the number in the spelling met
                // first.
                const QString key = number.toUpper();
                std::shared_ptr<clsPrintJobItem>* item = found.Find(key);
                if (!item) {
                    auto created = std::make_shared<clsPrintJobItem>();
                    created->setItemInfo(1, number);
                    found.Add(key, created);
                    // Looked up again so that the pointer refers to the entry now in the
                    // dictionary, to which the axis is added below.
                    item = found.Find(key);
                }
                // The item refers to its axis by the two IDs, not by a pointer, so a reader has to
                // look the axis up in the matrix.
                auto reference = std::make_shared<clsPrintJobAxis>();
                reference->setAxisInfo(0, featureID);
                reference->setAxisInfo(1, axisID);
                (*item)->AxisAdd(reference);
            }
        }
        // Without sorting, the items stay in the order in which the matrix first names them.
        if (noSort)
            return found;
        struct Entry {
            QString sortKey;
            QString key;
        };
        std::vector<Entry> entries;
        for (const QString& key : found.Keys())
            entries.push_back({DIPPAPItemSortKey(key), key});
        // Equal sort keys ("02" and "2") keep their text order, so the order never depends on
        // the matrix order.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.sortKey != b.sortKey ? a.sortKey < b.sortKey : a.key < b.key;
        });
        PPAPItemList sorted;
        // The item objects are shared with the first dictionary and not copied. Only the order in
        // which they are added changes.
        for (const Entry& e : entries)
            sorted.Add(e.key, found.Value(e.key));
        return sorted;
    });
}

void DIPPAPGetDMAxis(QString& featureID, QString& axisID, const QString& placeID)
{
    // Both parameters are input and output, so the specification IDs are copied before they are
    // cleared. Clearing them at once makes every early return below report "no link".
    const QString specFeatureID = featureID;
    const QString specAxisID = axisID;
    featureID.clear();
    axisID.clear();
    vq::TrapOk(Label("DIPPAPGetDMAxis"), [&] {
        if (!gSpecMatrix || !gDataMatrix)
            return;
        const std::shared_ptr<clsFeature> feature = gSpecMatrix->Feature(specFeatureID);
        const std::shared_ptr<clsAxis> axis = feature ? feature->Axis(specAxisID) : nullptr;
        if (!axis)
            return;
        // The keys are feature match, feature occurrence, axis match and axis occurrence, whether
        // they come from the axis or from one of its places.
        vq::Variant keys[4];
        if (placeID.isEmpty()) {
            for (long i = 0; i < 4; ++i)
                keys[i] = axis->AxisInfoStored(kLinkFirst + i);
        } else {
            const std::shared_ptr<clsPrintJobAxis> place =
                axis->AxisPlaceExists(placeID) ? axis->AxisPlace(placeID) : nullptr;
            // An unknown place ends the search. The link of the axis itself is not used in its
            // stead.
            if (!place)
                return;
            for (long i = 0; i < 4; ++i)
                keys[i] = place->AxisInfo(kPlaceLinkFirst + i);
        }
        // Without an axis match ID there is no link to follow, so the data matrix is not asked.
        if (IsBlank(keys[2]))
            return;
        gDataMatrix->PPAPFeatureAxisIDGet(keys[0], keys[1], keys[2], keys[3], featureID, axisID);
    });
}

long DIPPAPSMAxisStatusSet(clsDataMatrix& specMatrix, const clsDataMatrix& resultMatrix, const QString& specFeatureID,
                           const QString& specAxisID, const vq::Variant& featureMatchID,
                           const vq::Variant& featureOccurrence, const vq::Variant& axisMatchID,
                           const vq::Variant& axisOccurrence, const QString& placeID, bool noStore, bool keepResolved)
{
    // The return type is spelled out because the returns mix the enum and long, from which the
    // compiler could not deduce one type.
    return vq::Trap(Label("DIPPAPSMAxisStatusSet"), long(PPAPMatchNone), [&]() -> long {
        const std::shared_ptr<clsFeature> feature = specMatrix.Feature(specFeatureID);
        const std::shared_ptr<clsAxis> spec = feature ? feature->Axis(specAxisID) : nullptr;
        if (!spec)
            return PPAPMatchNone;
        const std::shared_ptr<clsAxis> result =
            resultMatrix.PPAPAxisGet(featureMatchID, featureOccurrence, axisMatchID, axisOccurrence);
        // Returns before anything is stored, so a status set earlier stays in place when the
        // result axis is not found.
        if (!result)
            return PPAPMatchNone;
        std::shared_ptr<clsPrintJobAxis> place;
        if (!placeID.isEmpty()) {
            place = spec->AxisPlaceExists(placeID) ? spec->AxisPlace(placeID) : nullptr;
            if (!place)
                return PPAPMatchNone;
        }
        double stored = 0;
        // Resolved is read from the specification axis even when a place is given, and nothing is
        // written then. With neither flag set, the comparison below runs and its status can
        // replace a resolved one.
        if ((noStore || keepResolved) && numberOf(spec->AxisInfoStored(kStatus), stored) &&
            stored == double(PPAPMatchResolved))
            return PPAPMatchResolved;
        // All four must agree: spec type, both tolerances and nominal. A nominal of "25.40"
        // against a result text "[25.4]" passes, but a tolerance of 0.1 against 0.2 makes the
        // whole link mismatched.
        const bool matched =
            spec->AxisInfoStored(kSpecType).ToString().trimmed().compare(
                result->AxisInfoStored(kSpecType).ToString().trimmed(), Qt::CaseInsensitive) == 0 &&
            DIPPAPValuesAgree(spec->AxisInfoStored(4), result->AxisInfoStored(4)) &&
            DIPPAPValuesAgree(spec->AxisInfoStored(5), result->AxisInfoStored(5)) &&
            DIPPAPValuesAgree(spec->AxisInfoStored(3), DIPPAPResultNominal(*result));
        const long status = matched ? PPAPMatchMatched : PPAPMatchMismatched;
        if (!noStore) {
            // The status of a place is kept in the place alone, and that of the axis stays as it
            // was.
            if (place)
                place->setAxisInfo(kPlaceStatus, status);
            else
                spec->setAxisInfo(kStatus, status);
        }
        return status;
    });
}
