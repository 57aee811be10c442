#pragma once
// One PPAP item: ItemInfo 1 is the item number as written; its axes are clsPrintJobAxis
// references (feature ID, axis ID, place ID) keyed in the order they were added.

#include "Dictionary.h"
#include "InfoBag.h"
#include "KeyedObjects.h"
#include "Variant.h"

#include <memory>

class clsPrintJobAxis;

class clsPrintJobItem : public vq::Object {
public:
    vq::Variant ItemInfo(long index) const;
    void setItemInfo(long index, const vq::Variant& value);

    std::shared_ptr<clsPrintJobAxis> Axis(const QString& key) const { return m_axes.Get("Get Axis", key); }
    // Appends an axis reference; an empty key takes the next "ID<n>". False when the key is present.
    bool AxisAdd(std::shared_ptr<clsPrintJobAxis> axis, const QString& key = QString());
    long AxisCount() const { return m_axes.Count(); }
    vq::Variant AxisEnum() const { return m_axes.Enum("AxisEnum"); }
    bool AxisExists(const QString& key) const { return m_axes.Exists(key); }

private:
    InfoBag m_itemInfo;
    KeyedObjects<clsPrintJobAxis> m_axes{"clsPrintJobItem"};
    long m_axisCounter = 0;
};
