/*
 * Manages one operator's trials by ID and, separately, the lists of trial IDs matched with other
 * operators. The two stores are independent: removing a trial leaves its ID in the match lists.
 * Most calls run inside a trap that turns an error into the method's failure value.
 */
#include "clsGRROP.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

using vq::Variant;

namespace {

QString label(const char* member)
{
    return QStringLiteral("clsGRROP: ") + QLatin1StringView(member);
}

// Joins the IDs in TRMatchAdd and splits them in TRMatchEnum, so both must use the same text, and
// no trial ID may contain it.
const QString kTRSeparator = QStringLiteral("~TR");

} // namespace

std::shared_ptr<clsGRRTR> clsGRROP::TR(const QString& strID) const
{
    return vq::Trap(label("TR"), std::shared_ptr<clsGRRTR>(), [&] { return m_trials.Value(strID); });
}

bool clsGRROP::TRAdd(std::shared_ptr<clsGRRTR> clsOBAdd, const QString& strID)
{
    return vq::Trap(label("TRAdd"), false, [&] {
        // The test comes before the move, so a refused trial never replaces the stored one.
        if (m_trials.Exists(strID))
            return false;
        m_trials.Add(strID, std::move(clsOBAdd));
        return true;
    });
}

long clsGRROP::TRCount() const
{
    return m_trials.Count();
}

Variant clsGRROP::TREnum() const
{
    return vq::Trap(label("TREnum"), Variant(), [&] { return vqstat::TextArray(m_trials.Keys()); });
}

bool clsGRROP::TRExists(const QString& strID) const
{
    return m_trials.Exists(strID);
}

bool clsGRROP::TRRemove(const QString& strID)
{
    return vq::TrapOk(label("TRRemove"), [&] { m_trials.Remove(strID); });
}

bool clsGRROP::TRMatchAdd(const QString& strOPID, const QString& strTRID)
{
    return vq::TrapOk(label("TRMatchAdd"), [&] {
        vqstat::JoinedAppend(m_trMatches.Item(strOPID), strTRID, kTRSeparator);
    });
}

// Counts the other operators that have a list, not the trial IDs in the lists.
long clsGRROP::TRMatchCount() const
{
    return m_trMatches.Count();
}

Variant clsGRROP::TRMatchEnum(const QString& strOPID) const
{
    return vq::Trap(label("TRMatchEnum"), Variant(),
                    [&] { return vqstat::TextArray(vqstat::JoinedItems(m_trMatches.Find(strOPID), kTRSeparator)); });
}

bool clsGRROP::TRMatchExists(const QString& strOPID) const
{
    return m_trMatches.Exists(strOPID);
}

bool clsGRROP::TRMatchRemove(const QString& strOPID)
{
    return vq::TrapOk(label("TRMatchRemove"), [&] { m_trMatches.Remove(strOPID); });
}
