#pragma once
// The controls of the loaded form design: page regions (type 1), data grids (type 2) and
// designed controls (types 10 to 16), keyed by control name. Start-up makes the one empty
// collection gControls; shutdown releases it.

#include "Variant.h"

#include <memory>

class clsControls : public vq::Object {
public:
    clsControls() = default;
    ~clsControls() override = default;

    long Count() const { return 0; }
};

extern std::shared_ptr<clsControls> gControls;
