#include "clsControls.h"

std::shared_ptr<clsControls> gControls;
