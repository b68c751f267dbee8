#pragma once

#include "tools/bake/scenes/element.h"
#include "tools/bake/skeletons/figure.h"

namespace Zel::Bake {

// The JSON description of a skeleton, in half points with y going up. `boxes` are those of the pieces, in their order.
std::string CompileRig(const Element& rig, const std::vector<std::string>& pieces, const std::vector<Box>& boxes);

} // namespace Zel::Bake
