// The registration entries of the Pictavo library: they record it in the program's component list.

#include "ComponentList.h"

VQ_COMPONENT_REGISTRATION_ENTRIES("Pictavo")
