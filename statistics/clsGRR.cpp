#include "clsGRR.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

using vq::Variant;

namespace {

QString label(const char* member)
{
    return QStringLiteral("clsGRR: ") + QLatin1StringView(member);
}

const QString kAXSeparator = QStringLiteral("~AX");

QStringList splitAxes(const QString* list)
{
    return vqstat::JoinedItems(list, kAXSeparator);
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

std::shared_ptr<clsGRROP> clsGRR::OP(const QString& strID) const
{
    return vq::Trap(label("OP"), std::shared_ptr<clsGRROP>(), [&] { return m_operators.Value(strID); });
}

long clsGRR::ReportCount() const
{
    return vq::Trap(label("ReportCount"), 0L, [&] {
        long count = 0;
        m_features.ForEach([&](const QString&, const QString& list) {
            count += static_cast<long>(splitAxes(&list).size());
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
    return vq::TrapOk(label("AXAdd"), [&] {
        vqstat::JoinedAppend(m_features.Item(strFeatID), strAXID, kAXSeparator);
        if (m_memoFeatID == strFeatID)
            m_memoValid = false; // the memoised list of this feature just grew
    });
}

long clsGRR::AXCount(const QString& strFeatID) const
{
    return vq::Trap(label("AXCount"), 0L,
                    [&] { return static_cast<long>(splitAxes(m_features.Find(strFeatID)).size()); });
}

Variant clsGRR::AXEnum(const QString& strFeatID) const
{
    return vq::Trap(label("AXEnum"), Variant(),
                    [&] { return vqstat::TextArray(splitAxes(m_features.Find(strFeatID))); });
}

bool clsGRR::AXExists(const QString& strFeatID, const QString& strAXID) const
{
    return vq::Trap(label("AXExists"), false, [&] {
        if (!m_memoValid || m_memoFeatID != strFeatID) {
            m_memoFeatID = strFeatID;
            m_memoAxes = splitAxes(m_features.Find(strFeatID));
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
    return vq::Trap(label("FeatEnum"), Variant(), [&] { return vqstat::TextArray(m_features.Keys()); });
}

bool clsGRR::FeatExists(const QString& strFeatID) const
{
    return m_features.Exists(strFeatID);
}

bool clsGRR::OPAdd(std::shared_ptr<clsGRROP> clsOBAdd, const QString& strID)
{
    return vq::Trap(label("OPAdd"), false, [&] {
        if (m_operators.Exists(strID))
            return false;
        m_operators.Add(strID, std::move(clsOBAdd));
        return true;
    });
}

long clsGRR::OPCount() const
{
    return m_operators.Count();
}

Variant clsGRR::OPEnum() const
{
    return vq::Trap(label("OPEnum"), Variant(), [&] { return vqstat::TextArray(m_operators.Keys()); });
}

bool clsGRR::OPExists(const QString& strID) const
{
    return m_operators.Exists(strID);
}

bool clsGRR::OPRemove(const QString& strID)
{
    return vq::TrapOk(label("OPRemove"), [&] { m_operators.Remove(strID); });
}

std::shared_ptr<clsGRR>& gGRR()
{
    static std::shared_ptr<clsGRR> study;
    return study;
}
