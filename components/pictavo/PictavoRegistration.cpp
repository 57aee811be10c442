// The registration entries of the Pictavo library: they record it in the program's component list.

#include "ComponentList.h"

namespace {
void PictavoAnchor() {}
} // namespace

extern "C" __attribute__((visibility("default"))) int DllRegisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Pictavo"), reinterpret_cast<const void*>(&PictavoAnchor), false);
}

extern "C" __attribute__((visibility("default"))) int DllUnregisterServer()
{
    return vq::ComponentRegister(QStringLiteral("Pictavo"), reinterpret_cast<const void*>(&PictavoAnchor), true);
}
