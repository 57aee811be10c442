#pragma once
// The PPAP item services of the matrices: the list of items of a matrix, the data axis linked
// to a specification axis or place, and the match status of such a link.

#include "Dictionary.h"
#include "Variant.h"

#include <QString>
#include <memory>

class clsAxis;
class clsDataMatrix;
class clsPrintJobItem;

// PPAPMatchStatus.
enum PPAPMatchStatus : long {
    PPAPMatchNone = 0,
    PPAPMatchMatched = 1,
    PPAPMatchMismatched = 2,
    PPAPMatchUnassigned = 3,
    PPAPMatchResolved = 4,
};

using PPAPItemList = vq::Dictionary<std::shared_ptr<clsPrintJobItem>>;

// The items of a matrix keyed by their upper-case item number (AxisInfo 30, trimmed; axes
// without one and worst-case axes left out). ItemInfo 1 is the number as first met; the axes
// (AxisInfo 0 feature ID, 1 axis ID) follow the matrix order. Sorted by item number unless
// noSort: numbers by their value, then the text after them ("2" "2-1" "2A" "10" "A2" "A10").
PPAPItemList DIMXPPAPItemList(const clsDataMatrix& matrix, bool noSort = false);

// The sort key of an item number: letters upper case and each run of digits led by its
// length, so that a plain text comparison puts the numbers in order of their value.
QString DIPPAPItemSortKey(const QString& itemNumber);

// Two attribute values (nominal, tolerance) agree: both numbers of equal value, or neither a
// number and their texts equal ignoring case.
bool DIPPAPValuesAgree(const vq::Variant& a, const vq::Variant& b);
// The nominal a result axis is matched on: its GD&T text without its first "[" and "]" when
// that is a number, else its nominal; without a leading "-" while setting 305 mirrors them.
QString DIPPAPResultNominal(const clsAxis& result);

// The data axis (of gDataMatrix) linked to the specification axis featureID/axisID (of
// gSpecMatrix) or to its place placeID: both IDs are replaced by the data axis's, and both
// become empty when there is no link or no such axis.
void DIPPAPGetDMAxis(QString& featureID, QString& axisID, const QString& placeID);

// The match status of the link from a specification axis (or its place placeID) to the data
// axis with the four match keys: 0 when either axis is missing; 4 when the specification axis
// is resolved (AxisInfo 45 is 4) and noStore or keepResolved is set; else 1 when spec type,
// tolerances and nominal agree, otherwise 2. Unless noStore the status is stored in the
// place's AxisInfo 7 or the specification axis's AxisInfo 45.
long DIPPAPSMAxisStatusSet(clsDataMatrix& specMatrix, const clsDataMatrix& resultMatrix, const QString& specFeatureID,
                           const QString& specAxisID, const vq::Variant& featureMatchID,
                           const vq::Variant& featureOccurrence, const vq::Variant& axisMatchID,
                           const vq::Variant& axisOccurrence, const QString& placeID = QString(), bool noStore = false,
                           bool keepResolved = false);
