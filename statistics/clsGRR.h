#pragma once
// One gauge R&R study (average-and-range method): the study features with their axes, the
// operators with their trials, the chosen operators, trials and part count, and the header
// and footer form designs of its report. The one study of the run is gGRR().
//
// Enumerations return an Empty variant when there is nothing to list, else a text array
// (lower bound 0). Every member reports its errors under "clsGRR: <member>" and returns
// false, 0, "", Empty or no object; removing an absent key is such an error.

#include "clsGRROP.h"

#include "Dictionary.h"
#include "KeyedLists.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <QString>
#include <array>
#include <memory>

class clsGRR : public vq::Object {
public:
    // Form-design name of the report header (false) or footer (true).
    QString HeaderFooter(bool bolFooter) const;
    void setHeaderFooter(bool bolFooter, const QString& value);

    // The operator, or no object when absent.
    std::shared_ptr<clsGRROP> OP(const QString& strID) const { return m_operators.Get("OP", strID); }
    // One report per axis: the sum of AXCount over the study features.
    long ReportCount() const;

    // Chosen operator IDs and trial IDs (text arrays) and the chosen part count.
    vq::Variant SelectionOP() const;
    void setSelectionOP(const vq::Variant& value);
    long SelectionOPCount() const;
    vq::Variant SelectionTR() const;
    void setSelectionTR(const vq::Variant& value);
    long SelectionTRCount() const;
    long SelectionSM() const;
    void setSelectionSM(long value);

    // Appends an axis to the feature's list ("~AX" between IDs), adding the feature; no
    // duplicate test. True.
    bool AXAdd(const QString& strFeatID, const QString& strAXID);
    long AXCount(const QString& strFeatID) const;
    vq::Variant AXEnum(const QString& strFeatID) const;
    bool AXExists(const QString& strFeatID, const QString& strAXID) const;
    long FeatCount() const;
    vq::Variant FeatEnum() const; // in the order the features were added
    bool FeatExists(const QString& strFeatID) const;

    // Stores the very operator given; false (nothing changed) when the ID is present.
    bool OPAdd(std::shared_ptr<clsGRROP> clsOBAdd, const QString& strID) { return m_operators.TryAdd("OPAdd", std::move(clsOBAdd), strID); }
    long OPCount() const { return m_operators.Count(); }
    vq::Variant OPEnum() const { return m_operators.Enum("OPEnum"); }
    bool OPExists(const QString& strID) const { return m_operators.Exists(strID); }
    bool OPRemove(const QString& strID) { return m_operators.RemoveKey("OPRemove", strID, true); }

private:
    KeyedLists m_features{"clsGRR", "~AX"}; // feature ID -> axis IDs
    KeyedObjects<clsGRROP> m_operators{"clsGRR"};
    vq::Variant m_selectionOP;
    vq::Variant m_selectionTR;
    long m_selectionSM = 0;
    std::array<QString, 2> m_headerFooter;
    // The axis list of the feature AXExists looked at last.
    mutable QString m_memoFeatID;
    mutable QStringList m_memoAxes;
    mutable bool m_memoValid = false;
};

// The study of the run (no object until the selection dialog creates one).
std::shared_ptr<clsGRR>& gGRR();
