// utxregister <library> [/u]: loads the library, calls its DllRegisterServer (with /u its
// DllUnregisterServer) and exits with the outcome, so that FilDLLRegister can run foreign
// registration code in a process of its own and end it when it hangs.
//
// Exit codes (kept in step with clsUtilixRegister.cpp): 0 the entry reported success, 1 it
// reported failure, 2 the library could not be loaded, 3 it has no such entry, 4 bad arguments.
// The loader's message goes to stderr.

#include <QLibrary>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {
using RegistrationEntry = int (*)();
}

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "/u") != 0)) {
        std::fprintf(stderr, "usage: utxregister <library> [/u]\n");
        return 4;
    }
    const bool unregister = argc == 3;
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    if (!library.load()) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        return 2;
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    const auto entry = reinterpret_cast<RegistrationEntry>(library.resolve(name));
    if (!entry) {
        std::fprintf(stderr, "%s\n", qPrintable(library.errorString()));
        library.unload();
        return 3;
    }
    const int result = entry();
    library.unload();
    return result == 0 ? 0 : 1;
}
