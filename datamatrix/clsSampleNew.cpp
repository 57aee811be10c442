/*
 * Stages the features and the sample of one result file. FeatureAdd labels each feature with a
 * match ID and an occurrence number counted within this object, while two independent counters
 * hand out identifiers.
 */
#include "clsSampleNew.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsFeature.h"
#include "clsSample.h"

std::shared_ptr<clsSample> clsSampleNew::Sample()
{
    // Later calls return the same object, so changes made through one returned pointer are seen by
    // every other holder.
    if (!m_sample)
        m_sample = std::make_shared<clsSample>();
    return m_sample;
}

vq::Variant clsSampleNew::SampleInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsSampleNew: Get SampleInfo"), vq::Variant(),
                    [&] { return m_sampleInfo.Get(index); });
}

void clsSampleNew::setSampleInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsSampleNew: Let SampleInfo"), [&] { m_sampleInfo.Set(index, value); });
}

bool clsSampleNew::FeatureAdd(std::shared_ptr<clsFeature> feature, const QString& featureID)
{
    return m_features.TryAddPrepared("FeatureAdd", std::move(feature), featureID,
                                     [&](const std::shared_ptr<clsFeature>& added) {
                                         const QString matchID = DIFTMatchIDCreate(added);
                                         // Features sharing a match ID are numbered in the order
                                         // they are added: the first gets 1, the second 2.
                                         const long occurrence = ++m_featureMatchCounter.Item(matchID);
                                         added->setFeatureInfo(0, matchID);
                                         added->setFeatureInfo(1, vq::Variant(static_cast<int>(occurrence)));
                                     });
}

QString clsSampleNew::FeatureIDGetNext()
{
    return QStringLiteral("ID") + QString::number(++m_featureCounter);
}

QString clsSampleNew::FeatureIDGetNextME()
{
    // This counter is separate from the one in FeatureIDGetNext and yields a bare number such as
    // "1", without the "ID" prefix.
    return QString::number(++m_meCounter);
}

