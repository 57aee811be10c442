/*
 * Keeps a feature's numbered values, its axes and its annotation lines, and labels each axis as it
 * is added. AxisAdd writes a match ID and an occurrence number into the axis itself, and the match
 * lookups later compare just those two values. They can therefore find an axis by what it measures
 * even where identifiers differ between features. The profile worst-case axis shares the same
 * store under a fixed key, so counting, numbering and searching each treat that key apart.
 */
#include "clsFeature.h"

#include "IdentifierArray.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "clsAxis.h"

void clsFeature::setBPInfo(const QString& text)
{
    vq::TrapOk(QStringLiteral("clsFeature: Let BPInfo"), [&] {
        // Blank text is dropped before numbering, so it leaves no gap in the "ID<n>" keys.
        if (text.trimmed().isEmpty())
            return;
        // The counter goes up after the line is stored; if Add raises an error, the same number is
        // tried again next time.
        m_bpLines.Add(QStringLiteral("ID") + QString::number(m_bpLineCounter + 1), text);
        ++m_bpLineCounter;
    });
}

vq::Variant clsFeature::FeatureInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsFeature: Get FeatureInfo"), vq::Variant(),
                    [&] { return m_featureInfo.Get(index); });
}

void clsFeature::setFeatureInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsFeature: Let FeatureInfo"), [&] {
        // An Empty value is stored as it is, because converting it to upper case would turn it
        // into a string and IsEmpty would no longer hold.
        if (index == 0 && !value.IsEmpty())
            m_featureInfo.Set(index, vq::Variant(value.ToString().toUpper()));
        else
            m_featureInfo.Set(index, value);
    });
}

bool clsFeature::AxisAdd(std::shared_ptr<clsAxis> axis, const QString& axisID)
{
    return m_axes.TryAddPrepared("AxisAdd", std::move(axis), axisID, [&](const std::shared_ptr<clsAxis>& added) {
        const bool worstCase = axisID == kProfileWorstCaseAxisID;
        const QString matchID = worstCase ? kProfileWorstCaseAxisID : DIAXMatchIDCreate(added);
        // The second axis with the same match ID gets occurrence 2. The worst-case axis bypasses
        // the counter and takes a fixed 1.
        const long occurrence = worstCase ? 1 : ++m_axisMatchCounter.Item(matchID);
        added->setAxisInfo(0, matchID);
        added->setAxisInfo(1, vq::Variant(static_cast<int>(occurrence)));
    });
}

long clsFeature::AxisCount(bool includeProfileWC) const
{
    const long n = m_axes.Count();
    // With five axes, one of them the worst case, the result is 4 without it and 5 with it.
    return !includeProfileWC && m_axes.Exists(kProfileWorstCaseAxisID) ? n - 1 : n;
}

vq::Variant clsFeature::AxisEnum(bool includeProfileWC) const
{
    return vq::Trap(QStringLiteral("clsFeature: AxisEnum"), vq::Variant(),
                    [&] { return IdentifierArray(m_axes.Keys(), kProfileWorstCaseAxisID, includeProfileWC); });
}

QString clsFeature::AxisIDGetNext()
{
    // Each call uses up a number, whether or not an axis is then added under it.
    return QStringLiteral("ID") + QString::number(++m_axisCounter);
}

bool clsFeature::AxisMatchIDCheck(const std::shared_ptr<clsAxis>& axis, QString& axisID) const
{
    return vq::Trap(QStringLiteral("clsFeature: AxisMatchIDCheck"), false, [&] {
        if (!axis)
            vq::Raise(vq::errObjectNotSet);
        const QString matchID = axis->AxisInfo(0).ToString();
        const long occurrence = axis->AxisInfo(1).ToLong();
        bool found = false;
        m_axes.ForEach([&](const QString& key, const std::shared_ptr<clsAxis>& own) {
            // ForEach visits the remaining entries after a hit, so this test makes the first match
            // win. axisID is written on a match alone and otherwise keeps the caller's value.
            if (found || key == kProfileWorstCaseAxisID)
                return;
            if (own->AxisInfo(0).ToString() == matchID && own->AxisInfo(1).ToLong() == occurrence) {
                axisID = key;
                found = true;
            }
        });
        return found;
    });
}

QString clsFeature::AxisAXGetMatchID(const QString& axisID) const
{
    return vq::Trap(QStringLiteral("clsFeature: AxisAXGetMatchID"), QString(), [&] {
        const std::shared_ptr<clsAxis> axis = m_axes.Value(axisID);
        if (!axis)
            return QString();
        return axis->AxisInfo(0).ToString() + QLatin1Char(',') + axis->AxisInfo(1).ToString();
    });
}

QString clsFeature::AxisMatchIDGetAxis(const QString& matchKey) const
{
    return vq::Trap(QStringLiteral("clsFeature: AxisMatchIDGetAxis"), QString(), [&] {
        // Splitting at the last comma lets the match ID contain commas itself: "A,B,2" gives "A,B"
        // and "2".
        const qsizetype comma = matchKey.lastIndexOf(QLatin1Char(','));
        if (comma < 0)
            return QString();
        const QString matchID = matchKey.left(comma);
        const QString occurrence = matchKey.mid(comma + 1);
        QString result;
        m_axes.ForEach([&](const QString& key, const std::shared_ptr<clsAxis>& axis) {
            if (!result.isEmpty() || key == kProfileWorstCaseAxisID)
                return;
            // The occurrence is compared as text, so a key ending in ",02" does not find
            // occurrence 2.
            if (axis->AxisInfo(0).ToString() == matchID && axis->AxisInfo(1).ToString() == occurrence)
                result = key;
        });
        return result;
    });
}

vq::Variant clsFeature::BPInfoEnum() const
{
    return vq::Trap(QStringLiteral("clsFeature: BPInfoEnum"), vq::Variant(), [&] {
        QStringList lines;
        m_bpLines.ForEach([&](const QString&, const QString& line) { lines.push_back(line); });
        return IdentifierArray(lines);
    });
}

bool clsFeature::BPInfoRemove()
{
    // The line counter is not reset: after three lines and a removal, the next line gets "ID4".
    m_bpLines.RemoveAll();
    return true;
}

bool clsFeature::PPAPIDExists() const
{
    return vq::Trap(QStringLiteral("clsFeature: PPAPIDExists"), false, [&] {
        bool found = false;
        m_axes.ForEach([&](const QString& key, const std::shared_ptr<clsAxis>& axis) {
            // One ordinary axis with a non-empty AxisInfo 41 is enough; the worst-case axis does
            // not count.
            if (!found && key != kProfileWorstCaseAxisID) {
                const vq::Variant link = axis->AxisInfo(41);
                found = !link.IsEmpty() && !link.ToString().isEmpty();
            }
        });
        return found;
    });
}
