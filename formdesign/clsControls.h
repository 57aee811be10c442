#pragma once
// The controls of the loaded form design: page regions (type 1), data grids (type 2) and
// designed controls (types 10 to 16), keyed by generated keys "ID1", "ID2", ... in the order
// they were added. A key is never handed out twice by one collection, also after its member
// was removed. Start-up makes the one collection gControls; shutdown releases it.

#include "Dictionary.h"
#include "Variant.h"
#include "clsControl.h"

#include <QStringList>

#include <memory>

class clsControls : public vq::Object {
public:
    // Takes the next key and stores the control under it; a control without a name is named
    // after its key. The new key, "" on failure.
    QString ControlAdd(const std::shared_ptr<clsControl>& clsControlAdd);
    // The member stored under the key; nullptr (reported) for a missing key.
    std::shared_ptr<clsControl> Control(const QString& strControlID) const;
    bool ControlExists(const QString& strControlID) const;
    // False (reported) for a missing key.
    bool ControlRemove(const QString& strControlID);
    long ControlCount() const;
    // 0: every key (an empty array for an empty collection); 10: the keys of the designed
    // controls (type above 9); any other value: the keys of exactly that type. An array from 0
    // in the order added, or Empty when nothing matched.
    vq::Variant ControlEnum(long enControlType) const;
    // ControlEnum as a list (empty when nothing matched), for C++ callers.
    QStringList ControlKeys(long enControlType) const;

private:
    QString ControlIDGetNext();

    vq::Dictionary<std::shared_ptr<clsControl>> m_controls{vq::CompareMode::Binary};
    long m_lastID = 0;
};

extern std::shared_ptr<clsControls> gControls;
