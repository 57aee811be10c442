/*
 * Keeps the process-wide list of hook tables, built on first use so that registration during
 * static initialisation finds it ready.
 */
#include "ServiceHooks.h"

namespace vq {

std::vector<NamedHookTable>& HookTables()
{
    static std::vector<NamedHookTable> tables;
    return tables;
}

} // namespace vq
