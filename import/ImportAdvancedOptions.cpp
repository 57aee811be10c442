/*
 * Holds the single options record, created on first use and shared by reference.
 */
#include "ImportAdvancedOptions.h"

ImportAdvancedOptionsRecord& ImportAdvancedOptions()
{
    static ImportAdvancedOptionsRecord record;
    return record;
}
