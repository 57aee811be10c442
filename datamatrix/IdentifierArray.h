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
