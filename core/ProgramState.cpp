#include "ProgramState.h"

ProgramState& gProgramState()
{
    static ProgramState state;
    return state;
}
