#pragma once
// A feature of the matrix: its attributes (FeatureInfo 0-30), its axes keyed by axis
// identifier in insertion order and its drawing-annotation (balloon) lines.
//
// The built total-profile worst-case axis is kept under the fixed key "AXPofileWC"; counts
// and enumerations leave it out unless asked for, and list it first when they include it.

#include "Dictionary.h"
#include "InfoBag.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <memory>

class clsAxis;

inline const QString kProfileWorstCaseAxisID = QStringLiteral("AXPofileWC");

class clsFeature : public vq::Object {
public:
    std::shared_ptr<clsAxis> Axis(const QString& axisID) const { return m_axes.Get("Get Axis", axisID); }
    // Adds a non-blank text as the next annotation line ("ID1", "ID2", ...).
    void setBPInfo(const QString& text);
    vq::Variant FeatureInfo(long index) const;
    void setFeatureInfo(long index, const vq::Variant& value); // index 0 is upper-cased

    // Adds the axis under the identifier and numbers its occurrence: AxisInfo 0 becomes the
    // axis match ID, AxisInfo 1 the count of that match ID in this feature (the worst-case
    // axis takes "AXPofileWC" and 1). False when the identifier is present.
    bool AxisAdd(std::shared_ptr<clsAxis> axis, const QString& axisID);
    long AxisCount(bool includeProfileWC) const;
    vq::Variant AxisEnum(bool includeProfileWC) const;
    bool AxisExists(const QString& axisID) const { return m_axes.Exists(axisID); }
    QString AxisIDGetNext();
    // First axis (worst case excluded) with equal match ID (AxisInfo 0) and occurrence (1).
    bool AxisMatchIDCheck(const std::shared_ptr<clsAxis>& axis, QString& axisID) const;
    // "matchID,occurrence" of an axis; "" when absent.
    QString AxisAXGetMatchID(const QString& axisID) const;
    // The axis of a "matchID,occurrence" key; "" when none.
    QString AxisMatchIDGetAxis(const QString& matchKey) const;
    bool AxisRemove(const QString& axisID) { return m_axes.RemoveKey("AxisRemove", axisID, false); }
    // Builds every axis's match ID afresh and numbers equal match IDs 1, 2, ... in axis order
    // (the worst case keeps "AXPofileWC" and 1); the match counters start over.
    bool AxisMatchIDsRenumber();
    vq::Variant BPInfoEnum() const;
    bool BPInfoRemove();
    bool PPAPIDExists() const;

    // Axis identifiers in insertion order (the worst case where it was added).
    QStringList AxisKeys() const { return m_axes.Keys(); }

private:
    KeyedObjects<clsAxis> m_axes{"clsFeature"};
    InfoBag m_featureInfo;
    vq::Dictionary<long> m_axisMatchCounter;
    long m_axisCounter = 0;
    vq::Dictionary<QString> m_bpLines;
    long m_bpLineCounter = 0;
};
