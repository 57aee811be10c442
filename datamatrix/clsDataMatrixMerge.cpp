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

#include <QHash>

// The returned identifier tells the caller where the data went: that of the existing feature after
// a merge, or a fresh one after registration. selectionOnNew is only read here and has no effect
// on a merge.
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
                // The index may still name a feature that is no longer in the collection, so the
                // key alone does not prove that there is something to merge into.
                if (const std::shared_ptr<clsFeature> existing = m_features.Value(existingID)) {
                    featureMerge(*existing, *feature, clearColumnStats, overwrite);
                    return existingID;
                }
                m_featureMatchIndex.Remove(key); // the feature is gone: register the key anew
            }
        }
        const QString id = FeatureIDGetNext();
        // Registering the key before storing the feature keeps a refused feature out of the
        // collection. The identifier drawn above is used up all the same, so numbers can have
        // gaps.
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

namespace {

// An axis's match ID and occurrence as one key; "" when the occurrence is no whole number
// (such an axis matches none, as in AxisMatchIDCheck).
QString axisMatchKey(const clsAxis& axis)
{
    return vq::Trap(QStringLiteral("clsFeature: AxisMatchIDCheck"), QString(), [&] {
        // ToLong makes an occurrence stored as "1" or as 1 give the same key. The line break keeps
        // the parts apart: "A1" with 1 and "A" with 11 would otherwise both read "A11".
        return axis.AxisInfo(0).ToString() + QChar(u'\n') + QString::number(axis.AxisInfo(1).ToLong());
    });
}

} // namespace

void clsDataMatrix::featureMerge(clsFeature& existing, const clsFeature& incoming, bool clearColumnStats,
                                 bool overwrite)
{
    const DIServiceHooks& hooks = DIServices();
    if (hooks.SectionNoteTitleMerge)
        hooks.SectionNoteTitleMerge(existing, incoming);
    else
        DISNTAction(existing, incoming);
    // The three flags stand for AxisInfo 3, 4 and 5: nominal, plus and minus tolerance. They are
    // fetched once, before the loop, and hold for the whole merge.
    bool overwriteLimit[3] = {};
    for (long q = 0; q < 3; ++q)
        overwriteLimit[q] = hooks.OverwriteOnMerge ? hooks.OverwriteOnMerge(q) : AxisIDOverwriteActive(q);
    // The existing axes by match ID and occurrence, the first of equal ones kept, as
    // AxisMatchIDCheck finds them: a merge of many axes looks each one up instead of scanning.
    QHash<QString, QString> matchIndex;
    const auto indexAdd = [&](const QString& axisID) {
        const QString key = axisMatchKey(*existing.Axis(axisID));
        // An empty key must stay out of the index, or axes without a usable occurrence would match
        // one another. The contains test keeps the first axis, as QHash::insert would replace it.
        if (!key.isEmpty() && !matchIndex.contains(key))
            matchIndex.insert(key, axisID);
    };
    for (const QString& axisID : existing.AxisKeys())
        if (axisID != kProfileWorstCaseAxisID)
            indexAdd(axisID);
    for (const QString& incomingID : incoming.AxisKeys()) {
        if (incomingID == kProfileWorstCaseAxisID)
            continue;
        const std::shared_ptr<clsAxis> axis = incoming.Axis(incomingID);
        // An axis with an empty key finds nothing here and is therefore added as a new one.
        const QString existingID = matchIndex.value(axisMatchKey(*axis));
        if (existingID.isEmpty()) {
            const QString newID = existing.AxisIDGetNext();
            if (existing.AxisAdd(axis, newID))
                indexAdd(newID);
            continue;
        }
        const std::shared_ptr<clsAxis> target = existing.Axis(existingID);
        bool limitsChanged = false;
        for (long q = 0; q < 3; ++q) {
            // Read as stored, because AxisInfo may hide tolerances, swap them or drop the sign of
            // the nominal, and that altered value would then be written for good.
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
                // The pointer is handed over without a copy, so the value object is shared with
                // the incoming axis, and a later change through one side shows on the other.
                target->ActualAdd(actual, sampleID, clearColumnStats);
            } else if (overwrite) {
                const std::shared_ptr<clsActual> own = target->Actual(sampleID);
                // Drops the statistics computed from the old numbers. Entries 6 and 7 are not part
                // of that block and are replaced by the loop below.
                own->LineStatClear();
                for (long i = 0; i <= 7; ++i)
                    own->setActualInfo(i, actual->ActualInfoStored(i).ToVariant());
                overwritten = true;
            }
        });
        // Overwriting makes the cached column statistics outdated whatever clearColumnStats says.
        // One clear after the walk covers all replaced values.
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
        // A sample identifier already in use ends the call before anything is changed, so none of
        // the staged features is merged.
        if (m_samples.Exists(sampleID))
            return false;
        m_samples.Add(sampleID, sampleNew->Sample());
        const vq::Variant ids = sampleNew->FeatureEnum();
        if (ids.IsArray()) {
            for (const vq::Variant& id : ids.Array().Data()) {
                // FeatureAdd takes this argument by reference and so needs a variable. False means
                // that new features get no default selection; the last false argument of the call
                // keeps values that already exist for a sample.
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
        // Emptied first because adding a key that is already registered raises. Until the loop has
        // finished, lookups by match key find only the features handled so far.
        m_featureMatchIndex.RemoveAll();
        for (const QString& id : m_features.Keys()) {
            const std::shared_ptr<clsFeature> feature = m_features.Value(id);
            const QString matchID = DIFTMatchIDCreate(feature);
            // Features whose match IDs come out as A, B, A receive the occurrences 1, 1 and 2.
            const long occurrence = ++counter.Item(matchID);
            feature->setFeatureInfo(0, matchID);
            feature->setFeatureInfo(1, vq::Variant(static_cast<int>(occurrence)));
            // The key is built from what the feature returns and not from the local values, just
            // as FeatureAdd does, so both arrive at the same key for the same feature.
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
            // The worst-case axis carries its own identifier as match ID, with occurrence 1. It
            // skips the counter, so it does not shift the numbering of the measured axes.
            if (id == kProfileWorstCaseAxisID) {
                axis->setAxisInfo(0, kProfileWorstCaseAxisID);
                axis->setAxisInfo(1, vq::Variant(1));
                continue;
            }
            const QString matchID = DIAXMatchIDCreate(axis);
            // The counter was emptied above, so numbering starts at 1 again for each match ID and
            // a repeated call does not count on from the previous run.
            const long occurrence = ++m_axisMatchCounter.Item(matchID);
            axis->setAxisInfo(0, matchID);
            axis->setAxisInfo(1, vq::Variant(static_cast<int>(occurrence)));
        }
        return true;
    });
}
