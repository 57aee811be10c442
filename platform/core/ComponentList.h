#pragma once
// The program's component list: which component libraries are registered and where they are.
// It is the INI file "Components.ini" in the user's configuration folder
// (~/.config/Velquor), section [Components], one key per component: name=library path.
// Each component library exports the registration entries
//     extern "C" int DllRegisterServer(void);  extern "C" int DllUnregisterServer(void);
// which call ComponentRegister with its own name; 0 means success.

#include <QString>

namespace vq {

QString ComponentListPath();

// Records (or with `unregister` removes) the component. `anyAddressInLibrary` is the address
// of a function of the registering library, which gives the library's file. Returns 0 on
// success, 1 when the list could not be written or the library not found.
int ComponentRegister(const QString& name, const void* anyAddressInLibrary, bool unregister);

// The library path recorded for the component; "" when it is not registered.
QString ComponentRegisteredPath(const QString& name);

} // namespace vq

// Defines the two registration entries of a component library, in one of its .cpp files:
//     VQ_COMPONENT_REGISTRATION_ENTRIES("Utilix")
// The library is found by a function of its own file: the entries themselves carry the same
// name in every component, and the loader may resolve them to another component's.
#define VQ_COMPONENT_REGISTRATION_ENTRIES(name)                                                                  \
    namespace {                                                                                                  \
    void vqComponentAnchor() {}                                                                                  \
    }                                                                                                            \
    extern "C" __attribute__((visibility("default"))) int DllRegisterServer()                                   \
    {                                                                                                            \
        return vq::ComponentRegister(QStringLiteral(name), reinterpret_cast<const void*>(&vqComponentAnchor), false); \
    }                                                                                                            \
    extern "C" __attribute__((visibility("default"))) int DllUnregisterServer()                                 \
    {                                                                                                            \
        return vq::ComponentRegister(QStringLiteral(name), reinterpret_cast<const void*>(&vqComponentAnchor), true); \
    }
