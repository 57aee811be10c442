// The registration entries of the Kestrin library: they record it in the program's component list.

#include "ComponentList.h"

namespace {
void KestrinAnchor() {}
} // namespace

extern "C" __attribute__((visibility("default"))) int DllRegisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Kestrin"), reinterpret_cast<const void*>(&KestrinAnchor), false);
}

extern "C" __attribute__((visibility("default"))) int DllUnregisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Kestrin"), reinterpret_cast<const void*>(&KestrinAnchor), true);
}
