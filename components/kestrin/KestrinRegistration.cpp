// The registration entries of the Kestrin library: they record it in the program's component list.

#include "ComponentList.h"

VQ_COMPONENT_REGISTRATION_ENTRIES("Kestrin")
