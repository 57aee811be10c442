#pragma once
// A data matrix: features (keyed by feature identifier), samples (keyed by sample identifier,
// the master under "SMMasterID"), the matrix notes (NoteInfo 1-118, -1 the notes-changed
// flag) and images (ImageInfo 1-30), all in insertion order.
//
// Features line up across result files by match key: the match ID (FeatureInfo 0) and the
// occurrence (FeatureInfo 1). The index keeps the two parts apart (MatchKey), so that match
// ID "A1" with occurrence 1 and "A" with occurrence 11 stay two features.

#include "Dictionary.h"
#include "InfoBag.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <memory>

class clsAxis;
class clsFeature;
class clsPrintJobAxis;
class clsSample;
class clsSampleNew;

class clsDataMatrix : public vq::Object {
public:
    std::shared_ptr<clsFeature> Feature(const QString& featureID) const { return m_features.Get("Get Feature", featureID); }
    vq::Variant ImageInfo(long index) const;
    void setImageInfo(long index, const vq::Variant& value);
    vq::Variant NoteInfo(long index) const;
    void setNoteInfo(long index, const vq::Variant& value);
    std::shared_ptr<clsSample> Sample(const QString& sampleID) const { return m_samples.Get("Get Sample", sampleID); }

    // Adds a feature, merging it into the feature of equal match key unless skipMatchCheck;
    // returns the feature identifier in this matrix ("" after an error).
    QString FeatureAdd(std::shared_ptr<clsFeature> feature, bool clearColumnStats, bool skipMatchCheck, bool overwrite,
                       bool& selectionOnNew);
    long FeatureCount() const { return m_features.Count(); }
    vq::Variant FeatureEnum() const { return m_features.Enum("FeatureEnum"); }
    bool FeatureExists(const QString& featureID) const { return m_features.Exists(featureID); }
    QString FeatureIDGetNext();
    long FeatureIDMECurrentGet() const { return m_meFeatureNumber; }
    bool FeatureIDMECurrentSet(long value);
    QString FeatureIDGetNextME();
    // The match key registered for a feature ("" when none), and the feature of a match key.
    QString FeatureFeatGetMatchID(const QString& featureID) const;
    QString FeatureMatchIDGetFeat(const QString& matchKey) const;
    QString FeatureMatchIDGetFeat(const vq::Variant& matchID, const vq::Variant& occurrence) const;
    // Removes the feature and its match-index entries.
    bool FeatureRemove(const QString& featureID);
    bool SampleAdd(std::shared_ptr<clsSample> sample, const QString& sampleID) { return m_samples.TryAdd("SampleAdd", std::move(sample), sampleID); }
    long SampleCount(bool includeMaster) const;
    vq::Variant SampleEnum(bool includeMaster) const;
    bool SampleExists(const QString& sampleID) const { return m_samples.Exists(sampleID); }
    bool SampleNewAdd(const std::shared_ptr<clsSampleNew>& sampleNew, bool skipMatchCheck);
    // Builds every feature's match ID afresh, numbers equal match IDs 1, 2, ... in feature
    // order and registers the features anew in the match index.
    bool FeatureMatchIDsRenumber();
    bool SampleRemove(const QString& sampleID) { return m_samples.RemoveKey("SampleRemove", sampleID, false); }

    // PPAP links: the feature and axis of this matrix with the given match IDs and occurrences.
    std::shared_ptr<clsFeature> PPAPFeatureGet(const vq::Variant& featureMatchID, const vq::Variant& featureOccurrence) const;
    std::shared_ptr<clsAxis> PPAPAxisGet(const vq::Variant& featureMatchID, const vq::Variant& featureOccurrence,
                                         const vq::Variant& axisMatchID, const vq::Variant& axisOccurrence) const;
    bool PPAPFeatureAxisIDGet(const vq::Variant& featureMatchID, const vq::Variant& featureOccurrence,
                              const vq::Variant& axisMatchID, const vq::Variant& axisOccurrence, QString& featureID,
                              QString& axisID) const;
    // On the specification matrix: the place (or the axis itself, as a place record with
    // AxisInfo 0 feature ID, 1 axis ID, 2 "") linked to a data axis; nullptr when none.
    std::shared_ptr<clsPrintJobAxis> PPAPSMFeatureAxisIDGet(const vq::Variant& featureMatchID,
                                                            const vq::Variant& featureOccurrence,
                                                            const vq::Variant& axisMatchID,
                                                            const vq::Variant& axisOccurrence) const;

    // The internal match key of a feature match ID and occurrence.
    static QString MatchKey(const vq::Variant& matchID, const vq::Variant& occurrence);
    // Feature identifiers in insertion order (no array built).
    QStringList FeatureKeys() const { return m_features.Keys(); }

private:
    void featureMerge(clsFeature& existing, const clsFeature& incoming, bool clearColumnStats, bool overwrite);

    KeyedObjects<clsFeature> m_features{"clsDataMatrix"};
    InfoBag m_notes;
    KeyedObjects<clsSample> m_samples{"clsDataMatrix"};
    long m_featureCounter = 0;
    long m_meFeatureNumber = 0;
    vq::Dictionary<QString> m_featureMatchIndex;
    InfoBag m_images;
};
