// Adding features and staged samples to a matrix: new features are registered under their
// match key, features whose key is known are merged into the feature already there.

#include "clsDataMatrix.h"

#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "clsActual.h"
#include "clsAxis.h"
#include "clsFeature.h"
#include "clsSample.h"
#include "clsSampleNew.h"

QString clsDataMatrix::FeatureAdd(std::shared_ptr<clsFeature> feature, bool clearColumnStats, bool skipMatchCheck,
                                  bool overwrite, bool& selectionOnNew)
{
    return vq::Trap(QStringLiteral("clsDataMatrix: FeatureAdd"), QString(), [&] {
        if (!feature)
            vq::Raise(vq::errObjectNotSet);
        const QString key = MatchKey(feature->FeatureInfo(0), feature->FeatureInfo(1));
        if (!skipMatchCheck) {
            const QString existingID = m_featureMatchIndex.Value(key);
            if (!existingID.isEmpty()) {
                if (const std::shared_ptr<clsFeature> existing = m_features.Value(existingID)) {
                    featureMerge(*existing, *feature, clearColumnStats, overwrite);
                    return existingID;
                }
                m_featureMatchIndex.Remove(key); // the feature is gone: register the key anew
            }
        }
        const QString id = FeatureIDGetNext();
        m_featureMatchIndex.Add(key, id); // a key registered twice raises and the feature is not added
        m_features.Add(id, feature);
        if (selectionOnNew) {
            if (DIServices().SelectionDefaults) {
                DIServices().SelectionDefaults(*feature);
            } else {
                DIMXCHSetDefault(feature);
                DIMXSTSetDefault(feature);
            }
        }
        return id;
    });
}

void clsDataMatrix::featureMerge(clsFeature& existing, const clsFeature& incoming, bool clearColumnStats,
                                 bool overwrite)
{
    const DIServiceHooks& hooks = DIServices();
    if (hooks.SectionNoteTitleMerge)
        hooks.SectionNoteTitleMerge(existing, incoming);
    else
        DISNTAction(existing, incoming);
    bool overwriteLimit[3] = {};
    for (long q = 0; q < 3; ++q)
        overwriteLimit[q] = hooks.OverwriteOnMerge ? hooks.OverwriteOnMerge(q) : AxisIDOverwriteActive(q);
    for (const QString& incomingID : incoming.AxisKeys()) {
        if (incomingID == kProfileWorstCaseAxisID)
            continue;
        const std::shared_ptr<clsAxis> axis = incoming.Axis(incomingID);
        QString existingID;
        if (!existing.AxisMatchIDCheck(axis, existingID)) {
            existing.AxisAdd(axis, existing.AxisIDGetNext());
            continue;
        }
        const std::shared_ptr<clsAxis> target = existing.Axis(existingID);
        bool limitsChanged = false;
        for (long q = 0; q < 3; ++q) {
            const vq::Variant value = axis->AxisInfoStored(3 + q);
            if (overwriteLimit[q] && !value.SameAs(target->AxisInfoStored(3 + q))) {
                target->setAxisInfo(3 + q, value);
                limitsChanged = true;
            }
        }
        if (limitsChanged)
            target->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& a) { a->LineStatClear(); });
        bool overwritten = false;
        axis->ActualsForEach([&](const QString& sampleID, const std::shared_ptr<clsActual>& actual) {
            if (!target->ActualExists(sampleID)) {
                target->ActualAdd(actual, sampleID, clearColumnStats);
            } else if (overwrite) {
                const std::shared_ptr<clsActual> own = target->Actual(sampleID);
                own->LineStatClear();
                for (long i = 0; i <= 7; ++i)
                    own->setActualInfo(i, actual->ActualInfoStored(i).ToVariant());
                overwritten = true;
            }
        });
        if (overwritten)
            target->ColumnStatClear();
    }
}

bool clsDataMatrix::SampleNewAdd(const std::shared_ptr<clsSampleNew>& sampleNew, bool skipMatchCheck)
{
    return vq::Trap(QStringLiteral("clsDataMatrix: SampleNewAdd"), false, [&] {
        if (!sampleNew)
            vq::Raise(vq::errObjectNotSet);
        const QString sampleID = sampleNew->SampleID();
        if (m_samples.Exists(sampleID))
            return false;
        m_samples.Add(sampleID, sampleNew->Sample());
        const vq::Variant ids = sampleNew->FeatureEnum();
        if (ids.IsArray()) {
            for (const vq::Variant& id : ids.Array().Data()) {
                bool noSelection = false;
                FeatureAdd(sampleNew->Feature(id.ToString()), false, skipMatchCheck, false, noSelection);
            }
        }
        return true;
    });
}

bool clsDataMatrix::FeatureMatchIDsRenumber()
{
    return vq::Trap(QStringLiteral("clsDataMatrix: FeatureMatchIDsRenumber"), false, [&] {
        vq::Dictionary<long> counter;
        m_featureMatchIndex.RemoveAll();
        for (const QString& id : m_features.Keys()) {
            const std::shared_ptr<clsFeature> feature = m_features.Value(id);
            const QString matchID = DIFTMatchIDCreate(feature);
            const long occurrence = ++counter.Item(matchID);
            feature->setFeatureInfo(0, matchID);
            feature->setFeatureInfo(1, vq::Variant(static_cast<int>(occurrence)));
            m_featureMatchIndex.Add(MatchKey(feature->FeatureInfo(0), feature->FeatureInfo(1)), id);
        }
        return true;
    });
}

bool clsFeature::AxisMatchIDsRenumber()
{
    return vq::Trap(QStringLiteral("clsFeature: AxisMatchIDsRenumber"), false, [&] {
        m_axisMatchCounter.RemoveAll();
        for (const QString& id : m_axes.Keys()) {
            const std::shared_ptr<clsAxis> axis = m_axes.Value(id);
            if (id == kProfileWorstCaseAxisID) {
                axis->setAxisInfo(0, kProfileWorstCaseAxisID);
                axis->setAxisInfo(1, vq::Variant(1));
                continue;
            }
            const QString matchID = DIAXMatchIDCreate(axis);
            const long occurrence = ++m_axisMatchCounter.Item(matchID);
            axis->setAxisInfo(0, matchID);
            axis->setAxisInfo(1, vq::Variant(static_cast<int>(occurrence)));
        }
        return true;
    });
}
