#include "clsSampleNew.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsFeature.h"
#include "clsSample.h"

std::shared_ptr<clsFeature> clsSampleNew::Feature(const QString& featureID) const
{
    return vq::Trap(QStringLiteral("clsSampleNew: Get Feature"), std::shared_ptr<clsFeature>(),
                    [&] { return m_features.Value(featureID); });
}

std::shared_ptr<clsSample> clsSampleNew::Sample()
{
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
    return vq::Trap(QStringLiteral("clsSampleNew: FeatureAdd"), false, [&] {
        if (!feature)
            vq::Raise(vq::errObjectNotSet);
        if (m_features.Exists(featureID))
            return false;
        const QString matchID = DIFTMatchIDCreate(feature);
        long& counter = m_featureMatchCounter.Item(matchID);
        ++counter;
        feature->setFeatureInfo(0, matchID);
        feature->setFeatureInfo(1, vq::Variant(static_cast<int>(counter)));
        m_features.Add(featureID, std::move(feature));
        return true;
    });
}

long clsSampleNew::FeatureCount() const
{
    return m_features.Count();
}

vq::Variant clsSampleNew::FeatureEnum() const
{
    return vq::Trap(QStringLiteral("clsSampleNew: FeatureEnum"), vq::Variant(),
                    [&] { return IdentifierArray(m_features.Keys()); });
}

bool clsSampleNew::FeatureExists(const QString& featureID) const
{
    return m_features.Exists(featureID);
}

QString clsSampleNew::FeatureIDGetNext()
{
    return QStringLiteral("ID") + QString::number(++m_featureCounter);
}

QString clsSampleNew::FeatureIDGetNextME()
{
    return QString::number(++m_meCounter);
}

bool clsSampleNew::FeatureRemove(const QString& featureID)
{
    return vq::Trap(QStringLiteral("clsSampleNew: FeatureRemove"), false, [&] {
        if (m_features.Exists(featureID))
            m_features.Remove(featureID);
        return true;
    });
}
