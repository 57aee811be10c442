#pragma once
// One result file staged by an import before it is merged into a matrix: its sample
// (created on first read), its features keyed by staged identifier, and SampleInfo 0-3
// (pending section title, its line count, pending section note, its line count).

#include "Dictionary.h"
#include "InfoBag.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <memory>

class clsFeature;
class clsSample;

class clsSampleNew : public vq::Object {
public:
    std::shared_ptr<clsFeature> Feature(const QString& featureID) const { return m_features.Get("Get Feature", featureID); }
    std::shared_ptr<clsSample> Sample();
    QString SampleID() const { return m_sampleID; }
    void setSampleID(const QString& value) { m_sampleID = value; }
    vq::Variant SampleInfo(long index) const;
    void setSampleInfo(long index, const vq::Variant& value);

    // Adds the feature and numbers it: FeatureInfo 0 the feature match ID, FeatureInfo 1 its
    // occurrence within this staged sample. False when the identifier is present.
    bool FeatureAdd(std::shared_ptr<clsFeature> feature, const QString& featureID);
    long FeatureCount() const { return m_features.Count(); }
    vq::Variant FeatureEnum() const { return m_features.Enum("FeatureEnum"); }
    bool FeatureExists(const QString& featureID) const { return m_features.Exists(featureID); }
    QString FeatureIDGetNext();
    QString FeatureIDGetNextME();
    bool FeatureRemove(const QString& featureID) { return m_features.RemoveKey("FeatureRemove", featureID, false); }

private:
    KeyedObjects<clsFeature> m_features{"clsSampleNew"};
    vq::Dictionary<long> m_featureMatchCounter;
    std::shared_ptr<clsSample> m_sample;
    QString m_sampleID;
    InfoBag m_sampleInfo;
    long m_featureCounter = 0;
    long m_meCounter = 0;
};
