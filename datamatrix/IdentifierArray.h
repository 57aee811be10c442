#pragma once
// Enumerations of the model hand back fresh arrays of identifiers (lower bound 0),
// or Empty when there is nothing to list.

#include "Variant.h"

#include <QStringList>

inline vq::Variant IdentifierArray(const QStringList& ids)
{
    if (ids.isEmpty())
        return {};
    vq::VArray a(0, static_cast<long>(ids.size()) - 1);
    for (qsizetype i = 0; i < ids.size(); ++i)
        a(static_cast<long>(i)) = ids[i];
    return vq::Variant(std::move(a));
}

// Identifiers in insertion order with one fixed key of the container (the sample master, the
// worst-case axis) listed first when included and left out otherwise.
inline vq::Variant IdentifierArray(QStringList ids, const QString& fixedKey, bool includeFixed)
{
    if (ids.removeOne(fixedKey) && includeFixed)
        ids.prepend(fixedKey);
    return IdentifierArray(ids);
}

// The identifiers of such an enumeration as texts (none for Empty).
inline QStringList IdentifierList(const vq::Variant& ids)
{
    QStringList out;
    if (ids.IsArray())
        for (const vq::Variant& id : ids.Array().Data())
            out.push_back(id.ToString());
    return out;
}
