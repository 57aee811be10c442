#pragma once
// One measured characteristic of a feature: its attributes (AxisInfo 0-50), its measured
// values keyed by sample identifier in insertion order, its PPAP places and the cache of its
// column statistics.
//
// AxisInfo on store: 0 is upper-cased; 3-5 (nominal, plus and minus tolerance) pass through
// DIDTValueFormatNA; 7-10, 16 and 27-29 become Booleans (true exactly for the text "TRUE" in
// any case, so Boolean true and "True" give true, -1, 1 or "Yes" false); 15 (annotation text)
// takes "." for "," under EuroZoneFormat and "|" for every "/" and "\".
// AxisInfo on read: with ProfilesNoXYZTol an axis of tolerance kind 4 shows no tolerances;
// while gMirrorNegNominal is on, an axis with a negative nominal reads its nominal as the
// absolute value and its plus and minus tolerances swapped.
//
// ColumnStat: one slot per column statistic id 10-39, 62 and 63 (ColumnStatId); filled by the
// statistics engine, emptied by ColumnStatClear (cheap: 32 slots of one word).

#include "ActualIndex.h"
#include "Dictionary.h"
#include "InfoBag.h"
#include "KeyedObjects.h"
#include "PackedValue.h"
#include "Variant.h"

#include <array>
#include <memory>

class clsActual;
class clsPrintJobAxis;

class clsAxis : public vq::Object {
public:
    // The value of a sample (nullptr when absent); records gCurrentNominal while mirroring.
    std::shared_ptr<clsActual> Actual(const QString& sampleID) const;
    vq::Variant AxisInfo(long index) const;
    void setAxisInfo(long index, const vq::Variant& value);
    std::shared_ptr<clsPrintJobAxis> AxisPlace(const QString& placeID) const { return m_axisPlaces.Get("Get AxisPlace", placeID); }
    vq::Variant ColumnStat(long id) const;
    void setColumnStat(long id, const vq::Variant& value);

    // False (nothing changed) when the sample already has a value.
    bool ActualAdd(std::shared_ptr<clsActual> actual, const QString& sampleID, bool clearColumnStats);
    long ActualCount() const;
    // Sample identifiers in insertion order, or with sort by the number after "ID";
    // Empty when there is none.
    vq::Variant ActualEnum(bool sort) const;
    bool ActualExists(const QString& sampleID) const;
    bool ActualRemove(const QString& sampleID);

    bool AxisPlaceAdd(std::shared_ptr<clsPrintJobAxis> place, const QString& placeID) { return m_axisPlaces.TryAdd("AxisPlaceAdd", std::move(place), placeID); }
    long AxisPlaceCount() const { return m_axisPlaces.Count(); }
    vq::Variant AxisPlaceEnum() const { return m_axisPlaces.Enum("AxisPlaceEnum"); }
    bool AxisPlaceExists(const QString& placeID) const { return m_axisPlaces.Exists(placeID); }
    QString AxisPlaceIDGetNext();
    bool AxisPlaceRemove(const QString& placeID) { return m_axisPlaces.RemoveKey("AxisPlaceRemove", placeID, false, false); }

    bool ColumnStatClear();

    // Walks the values in insertion order without building identifier arrays:
    // f(const QString& sampleID, const std::shared_ptr<clsActual>& actual). No mirroring record.
    template <typename F> void ActualsForEach(F&& f) const
    {
        for (long i = 0; i < m_actuals.Size(); ++i)
            f(m_actuals.KeyAt(i), m_actuals.ItemAt(i));
    }
    // The stored entry without the read rules (tolerance hiding, mirroring).
    vq::Variant AxisInfoStored(long index) const { return m_axisInfo.Get(index); }
    bool AxisInfoExists(long index) const { return m_axisInfo.Exists(index); }

private:
    static std::size_t columnStatSlot(long id);

    InfoBag m_axisInfo;
    ActualIndex m_actuals;
    KeyedObjects<clsPrintJobAxis> m_axisPlaces{"clsAxis"};
    long m_placeCounter = 0;
    std::array<PackedValue, 32> m_columnStats; // ids 10-39 at 0-29, 62 at 30, 63 at 31
};
