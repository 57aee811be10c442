/*
 * Keeps the data of one study: axis lists per feature, operators by ID, and the selections and
 * form names that callers set and read back. The axis lists live in m_features as joined texts,
 * which the counting and listing methods split again on each call. AXExists avoids that by
 * remembering the list of the feature asked for last, and AXAdd has to drop this memory when it
 * changes that list. gGRR() hands out the shared study.
 */
#include "clsGRR.h"
#include "IdentifierArray.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

using vq::Variant;

namespace {

QString label(const char* member)
{
    return QStringLiteral("clsGRR: ") + QLatin1StringView(member);
}

} // namespace

QString clsGRR::HeaderFooter(bool bolFooter) const
{
    return m_headerFooter[bolFooter ? 1 : 0];
}

void clsGRR::setHeaderFooter(bool bolFooter, const QString& value)
{
    m_headerFooter[bolFooter ? 1 : 0] = value;
}

// Splits the joined list of each feature and adds up the parts: features with two and three axes
// give 5.
long clsGRR::ReportCount() const
{
    return vq::Trap(label("ReportCount"), 0L, [&] {
        long count = 0;
        m_features.ForEach([&](const QString&, const QString& list) {
            count += static_cast<long>(m_features.Split(list).size());
        });
        return count;
    });
}

Variant clsGRR::SelectionOP() const
{
    return m_selectionOP;
}

void clsGRR::setSelectionOP(const Variant& value)
{
    m_selectionOP = value;
}

long clsGRR::SelectionOPCount() const
{
    return vqstat::ElementCount(m_selectionOP);
}

Variant clsGRR::SelectionTR() const
{
    return m_selectionTR;
}

void clsGRR::setSelectionTR(const Variant& value)
{
    m_selectionTR = value;
}

long clsGRR::SelectionTRCount() const
{
    return vqstat::ElementCount(m_selectionTR);
}

long clsGRR::SelectionSM() const
{
    return m_selectionSM;
}

void clsGRR::setSelectionSM(long value)
{
    m_selectionSM = value;
}

bool clsGRR::AXAdd(const QString& strFeatID, const QString& strAXID)
{
    if (m_memoFeatID == strFeatID)
        m_memoValid = false; // the memoised list of this feature grows
    return m_features.Append("AXAdd", strFeatID, strAXID);
}

long clsGRR::AXCount(const QString& strFeatID) const
{
    return vq::Trap(label("AXCount"), 0L,
                    [&] { return static_cast<long>(m_features.IDs(strFeatID).size()); });
}

Variant clsGRR::AXEnum(const QString& strFeatID) const
{
    return m_features.Enum("AXEnum", strFeatID);
}

bool clsGRR::AXExists(const QString& strFeatID, const QString& strAXID) const
{
    return vq::Trap(label("AXExists"), false, [&] {
        // The list is fetched again only when another feature is asked for or AXAdd has dropped
        // it. A new method that changes m_features must also clear m_memoValid, or this would
        // answer from the old list.
        if (!m_memoValid || m_memoFeatID != strFeatID) {
            m_memoFeatID = strFeatID;
            m_memoAxes = m_features.IDs(strFeatID);
            m_memoValid = true;
        }
        return m_memoAxes.contains(strAXID);
    });
}

long clsGRR::FeatCount() const
{
    return m_features.Count();
}

Variant clsGRR::FeatEnum() const
{
    return vq::Trap(label("FeatEnum"), Variant(), [&] { return IdentifierArray(m_features.Keys()); });
}

bool clsGRR::FeatExists(const QString& strFeatID) const
{
    return m_features.Exists(strFeatID);
}

// Returned by reference, so a caller can assign or reset the one shared pointer; it is null until
// then and must be tested before use.
std::shared_ptr<clsGRR>& gGRR()
{
    static std::shared_ptr<clsGRR> study;
    return study;
}
