#pragma once
// One operator of a gauge R&R study: the operator's trials and, per other operator, the
// trial IDs both have.
//
// Enumerations return an Empty variant when there is nothing to list, else a text array
// (lower bound 0). Every member reports its errors under "clsGRROP: <member>" and returns
// false, 0, Empty or no object; removing an absent key is such an error.

#include "clsGRRTR.h"

#include "Dictionary.h"
#include "KeyedLists.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <QString>
#include <memory>

class clsGRROP : public vq::Object {
public:
    // The trial, or no object when absent.
    std::shared_ptr<clsGRRTR> TR(const QString& strID) const { return m_trials.Get("TR", strID); }
    // Stores the very trial given; false (nothing changed) when the ID is present.
    bool TRAdd(std::shared_ptr<clsGRRTR> clsOBAdd, const QString& strID) { return m_trials.TryAdd("TRAdd", std::move(clsOBAdd), strID); }
    long TRCount() const { return m_trials.Count(); }
    vq::Variant TREnum() const { return m_trials.Enum("TREnum"); }
    bool TRExists(const QString& strID) const { return m_trials.Exists(strID); }
    bool TRRemove(const QString& strID) { return m_trials.RemoveKey("TRRemove", strID, true); }

    // Appends a trial to the list shared with strOPID ("~TR" between IDs).
    bool TRMatchAdd(const QString& strOPID, const QString& strTRID) { return m_trMatches.Append("TRMatchAdd", strOPID, strTRID); }
    long TRMatchCount() const { return m_trMatches.Count(); }
    vq::Variant TRMatchEnum(const QString& strOPID) const { return m_trMatches.Enum("TRMatchEnum", strOPID); }
    bool TRMatchExists(const QString& strOPID) const { return m_trMatches.Exists(strOPID); }
    bool TRMatchRemove(const QString& strOPID) { return m_trMatches.RemoveKey("TRMatchRemove", strOPID); }

private:
    KeyedObjects<clsGRRTR> m_trials{"clsGRROP"};
    KeyedLists m_trMatches{"clsGRROP", "~TR"}; // other operator ID -> trial IDs
};
