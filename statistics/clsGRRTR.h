#pragma once
// One trial of an operator in a gauge R&R study: its samples with their part numbers (1..10)
// and, keyed by the trial's own ID, the other operators that have this trial.
//
// Enumerations return an Empty variant when there is nothing to list, else a text array
// (lower bound 0). Every member reports its errors under "clsGRRTR: <member>" and returns
// false, 0 or Empty; removing an absent key is such an error.

#include "Dictionary.h"
#include "KeyedLists.h"
#include "Variant.h"

#include <QString>

class clsGRRTR : public vq::Object {
public:
    // Part number of a sample, 0 when the sample is not in the trial.
    long SM(const QString& strID) const;

    // Appends an operator to the list of strTRID ("~OP" between IDs).
    bool OPMatchADD(const QString& strTRID, const QString& strOPID) { return m_opMatches.Append("OPMatchADD", strTRID, strOPID); }
    long OPMatchCount() const { return m_opMatches.Count(); }
    vq::Variant OPMatchEnum(const QString& strTRID) const { return m_opMatches.Enum("OPMatchEnum", strTRID); }
    bool OPMatchExists(const QString& strTRID) const { return m_opMatches.Exists(strTRID); }
    bool OPMatchRemove(const QString& strTRID) { return m_opMatches.RemoveKey("OPMatchRemove", strTRID); }

    // False (nothing changed) when the sample is present.
    bool SMAdd(long intSMNumber, const QString& strID);
    long SMCount() const;
    // Sample IDs ordered by ascending part number (equal numbers keep their order of adding).
    vq::Variant SMEnum() const;
    // The part numbers, ascending.
    vq::Variant SMEnumSMNumbers() const;
    bool SMExists(const QString& strID) const;
    bool SMRemove(const QString& strID);

private:
    vq::Dictionary<long> m_samples;      // sample ID -> part number
    KeyedLists m_opMatches{"clsGRRTR", "~OP"}; // trial ID -> operator IDs
};
