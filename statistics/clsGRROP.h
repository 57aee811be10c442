#pragma once
// One operator of a gauge R&R study: the operator's trials and, per other operator, the
// trial IDs both have.
//
// Enumerations return an Empty variant when there is nothing to list, else a text array
// (lower bound 0). Every member reports its errors under "clsGRROP: <member>" and returns
// false, 0, Empty or no object; removing an absent key is such an error.

#include "clsGRRTR.h"

#include "Dictionary.h"
#include "Variant.h"

#include <QString>
#include <memory>

class clsGRROP : public vq::Object {
public:
    // The trial, or no object when absent.
    std::shared_ptr<clsGRRTR> TR(const QString& strID) const;
    // Stores the very trial given; false (nothing changed) when the ID is present.
    bool TRAdd(std::shared_ptr<clsGRRTR> clsOBAdd, const QString& strID);
    long TRCount() const;
    vq::Variant TREnum() const;
    bool TRExists(const QString& strID) const;
    bool TRRemove(const QString& strID);

    // Appends a trial to the list shared with strOPID ("~TR" between IDs).
    bool TRMatchAdd(const QString& strOPID, const QString& strTRID);
    long TRMatchCount() const;
    vq::Variant TRMatchEnum(const QString& strOPID) const;
    bool TRMatchExists(const QString& strOPID) const;
    bool TRMatchRemove(const QString& strOPID);

private:
    vq::Dictionary<std::shared_ptr<clsGRRTR>> m_trials;
    vq::Dictionary<QString> m_trMatches; // other operator ID -> trial IDs joined by "~TR"
};
