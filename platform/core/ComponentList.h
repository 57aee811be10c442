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
