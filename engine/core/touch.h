#pragma once

#include "engine/core/geometry.h"

namespace Zel::Engine {

// The finger, in world points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
    double time = 0; // seconds of frame time
};

} // namespace Zel::Engine
