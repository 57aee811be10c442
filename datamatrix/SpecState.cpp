/*
 * Keeps the specification state in a function-local static, constructed on first call.
 */
#include "SpecState.h"

SpecState& gSpecState()
{
    static SpecState state;
    return state;
}
