/*
 * Keeps tolerance values in a map by index number.
 */
#include "clsTolInfo.h"

#include "RuntimeError.h"

vq::Variant clsTolInfo::TolInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsTolInfo: Get TolInfo"), vq::Variant(), [&] {
        // Looking up with find keeps a read from creating an entry for an unset index.
        auto it = m_tolInfo.find(index);
        return it == m_tolInfo.end() ? vq::Variant() : it->second;
    });
}

void clsTolInfo::setTolInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsTolInfo: Let TolInfo"), [&] { m_tolInfo[index] = value; });
}
