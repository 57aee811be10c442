/*
 * Looks up, counts and removes the features and samples of a matrix and resolves links between
 * matrices. A match key leads through m_featureMatchIndex to a feature identifier, and that
 * identifier leads to the feature, so the index and the feature collection must change together.
 * The PPAP lookups by match ID build on this path and go on to an axis through the feature. The
 * search on the specification matrix has no such index and compares link attributes axis by axis.
 */
#include "clsDataMatrix.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsPrintJobAxis.h"
#include "clsSample.h"

namespace {

bool sameText(const vq::Variant& a, const vq::Variant& b)
{
    // Comparing as text lets a link part stored as the number 1 match one stored as the text "1".
    // Case and blanks still count.
    return a.ToString() == b.ToString();
}

} // namespace

// Code that registers or looks up a feature has to build the key here, since a key joined in
// another way would miss the entry. An occurrence given as the number 1 or as the text "1" yields
// the same key.
QString clsDataMatrix::MatchKey(const vq::Variant& matchID, const vq::Variant& occurrence)
{
    // The unit separator cannot occur in a match ID (blanks and line breaks are stripped,
    // only printable text is kept), so the two parts never run together.
    return matchID.ToString() + QChar(0x1F) + occurrence.ToString();
}

vq::Variant clsDataMatrix::ImageInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsSample: Get ImageInfo"), vq::Variant(), [&] { return m_images.Get(index); });
}

void clsDataMatrix::setImageInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsSample: Let ImageInfo"), [&] { m_images.Set(index, value); });
}

vq::Variant clsDataMatrix::NoteInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsSample: Get NoteInfo"), vq::Variant(), [&] { return m_notes.Get(index); });
}

void clsDataMatrix::setNoteInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsSample: Let NoteInfo"), [&] { m_notes.Set(index, value); });
}

QString clsDataMatrix::FeatureIDGetNext()
{
    // Counts up before use, so a new matrix starts at "ID1", and the number of a removed feature
    // is not given out again.
    return QStringLiteral("ID") + QString::number(++m_featureCounter);
}

bool clsDataMatrix::FeatureIDMECurrentSet(long value)
{
    m_meFeatureNumber = value;
    return false;
}

QString clsDataMatrix::FeatureIDGetNextME()
{
    // Runs on its own counter and adds no prefix: after FeatureIDMECurrentSet(10) the next result
    // is "11".
    return QString::number(++m_meFeatureNumber);
}

QString clsDataMatrix::FeatureFeatGetMatchID(const QString& featureID) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: FeatureFeatGetMatchID"), QString(), [&] {
        QString found;
        // The index only leads from key to identifier, so the reverse question walks through it.
        // The walk goes on to the end, and the test on found keeps the first hit. The result is
        // the complete key with its separator, ready for FeatureMatchIDGetFeat.
        m_featureMatchIndex.ForEach([&](const QString& key, const QString& id) {
            if (found.isEmpty() && id == featureID)
                found = key;
        });
        return found;
    });
}

QString clsDataMatrix::FeatureMatchIDGetFeat(const QString& matchKey) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: FeatureMatchIDGetFeat"), QString(),
                    [&] { return m_featureMatchIndex.Value(matchKey); });
}

QString clsDataMatrix::FeatureMatchIDGetFeat(const vq::Variant& matchID, const vq::Variant& occurrence) const
{
    return FeatureMatchIDGetFeat(MatchKey(matchID, occurrence));
}

bool clsDataMatrix::FeatureRemove(const QString& featureID)
{
    return vq::Trap(QStringLiteral("clsDataMatrix: FeatureRemove"), false, [&] {
        // An unknown identifier is no error: the index is still searched for leftovers and the
        // result is true.
        if (m_features.Exists(featureID))
            m_features.Remove(featureID);
        // A stale index entry would merge the next file's feature into a feature that is gone.
        QStringList stale;
        // Keys are gathered first and removed afterwards, so the index does not change while it is
        // being walked. Searching by identifier also finds an entry whose feature has had its
        // match ID or occurrence changed since it was registered.
        m_featureMatchIndex.ForEach([&](const QString& key, const QString& id) {
            if (id == featureID)
                stale.push_back(key);
        });
        for (const QString& key : stale)
            m_featureMatchIndex.Remove(key);
        return true;
    });
}

long clsDataMatrix::SampleCount(bool includeMaster) const
{
    const long n = m_samples.Count();
    // The master is subtracted only if it is present: five samples plus a master count as 6 or 5,
    // while five samples without one count as 5 either way.
    return !includeMaster && m_samples.Exists(kSampleMasterID) ? n - 1 : n;
}

vq::Variant clsDataMatrix::SampleEnum(bool includeMaster) const
{
    return m_samples.Enum("SampleEnum", kSampleMasterID, includeMaster);
}

std::shared_ptr<clsFeature> clsDataMatrix::PPAPFeatureGet(const vq::Variant& featureMatchID,
                                                          const vq::Variant& featureOccurrence) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: PPAPFeatureGet"), std::shared_ptr<clsFeature>(), [&] {
        const QString id = m_featureMatchIndex.Value(MatchKey(featureMatchID, featureOccurrence));
        // An identifier still in the index whose feature no longer exists also ends in nullptr, so
        // callers need just one test.
        return id.isEmpty() ? std::shared_ptr<clsFeature>() : m_features.Value(id);
    });
}

bool clsDataMatrix::PPAPFeatureAxisIDGet(const vq::Variant& featureMatchID, const vq::Variant& featureOccurrence,
                                         const vq::Variant& axisMatchID, const vq::Variant& axisOccurrence,
                                         QString& featureID, QString& axisID) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: PPAPFeatureAxisIDGet"), false, [&] {
        // Both results are emptied at the start and filled only once feature and axis are found,
        // so a false return never leaves half a pair or values from an earlier call.
        featureID.clear();
        axisID.clear();
        const QString id = m_featureMatchIndex.Value(MatchKey(featureMatchID, featureOccurrence));
        const std::shared_ptr<clsFeature> feature = id.isEmpty() ? nullptr : m_features.Value(id);
        if (!feature)
            return false;
        // The axis key joins its parts with a comma, unlike the feature key from MatchKey; the two
        // kinds of key cannot be exchanged.
        const QString axis =
            feature->AxisMatchIDGetAxis(axisMatchID.ToString() + QLatin1Char(',') + axisOccurrence.ToString());
        if (axis.isEmpty())
            return false;
        featureID = id;
        axisID = axis;
        return true;
    });
}

std::shared_ptr<clsAxis> clsDataMatrix::PPAPAxisGet(const vq::Variant& featureMatchID,
                                                    const vq::Variant& featureOccurrence,
                                                    const vq::Variant& axisMatchID,
                                                    const vq::Variant& axisOccurrence) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: PPAPAxisGet"), std::shared_ptr<clsAxis>(), [&] {
        QString featureID, axisID;
        if (!PPAPFeatureAxisIDGet(featureMatchID, featureOccurrence, axisMatchID, axisOccurrence, featureID, axisID))
            return std::shared_ptr<clsAxis>();
        // The feature can be used without a null test because PPAPFeatureAxisIDGet has just found
        // it under this identifier.
        return m_features.Value(featureID)->Axis(axisID);
    });
}

std::shared_ptr<clsPrintJobAxis> clsDataMatrix::PPAPSMFeatureAxisIDGet(const vq::Variant& featureMatchID,
                                                                       const vq::Variant& featureOccurrence,
                                                                       const vq::Variant& axisMatchID,
                                                                       const vq::Variant& axisOccurrence) const
{
    return vq::Trap(QStringLiteral("clsDataMatrix: PPAPSMFeatureAxisIDGet"), std::shared_ptr<clsPrintJobAxis>(), [&] {
        std::shared_ptr<clsPrintJobAxis> found;
        // The first match wins. Within a feature, the link of an axis itself is tried before the
        // links of its places, and those before the next axis.
        m_features.ForEach([&](const QString& featureID, const std::shared_ptr<clsFeature>& feature) {
            for (const QString& axisID : feature->AxisKeys()) {
                // The return statements below leave only this callback, not the walk over the
                // features. This test stops later features from replacing the match.
                if (found)
                    return;
                if (axisID == kProfileWorstCaseAxisID)
                    continue;
                const std::shared_ptr<clsAxis> axis = feature->Axis(axisID);
                if (sameText(axis->AxisInfo(41), featureMatchID) && sameText(axis->AxisInfo(42), featureOccurrence) &&
                    sameText(axis->AxisInfo(43), axisMatchID) && sameText(axis->AxisInfo(44), axisOccurrence)) {
                    // This record is built for the caller and is not stored in the matrix, so
                    // changing it has no effect there. A match on a place returns the stored place
                    // itself, where a change does reach the matrix.
                    found = std::make_shared<clsPrintJobAxis>();
                    found->setAxisInfo(0, featureID);
                    found->setAxisInfo(1, axisID);
                    found->setAxisInfo(2, QString());
                    return;
                }
                const vq::Variant places = axis->AxisPlaceEnum();
                // An axis without places gives no array here, and the search moves on to the next
                // axis.
                if (!places.IsArray())
                    continue;
                for (const vq::Variant& placeID : places.Array().Data()) {
                    const std::shared_ptr<clsPrintJobAxis> place = axis->AxisPlace(placeID.ToString());
                    // Entries 3 to 6 of a place hold the same four link parts, in the same order,
                    // as entries 41 to 44 of an axis.
                    if (place && sameText(place->AxisInfo(3), featureMatchID) &&
                        sameText(place->AxisInfo(4), featureOccurrence) && sameText(place->AxisInfo(5), axisMatchID) &&
                        sameText(place->AxisInfo(6), axisOccurrence)) {
                        found = place;
                        return;
                    }
                }
            }
        });
        return found;
    });
}
