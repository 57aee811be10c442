// The registration entries of the Utilix library: they record it in the program's component list.

#include "ComponentList.h"

namespace {
void UtilixAnchor() {}
} // namespace

extern "C" __attribute__((visibility("default"))) int DllRegisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Utilix"), reinterpret_cast<const void*>(&UtilixAnchor), false);
}

extern "C" __attribute__((visibility("default"))) int DllUnregisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Utilix"), reinterpret_cast<const void*>(&UtilixAnchor), true);
}
