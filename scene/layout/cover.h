#pragma once

#include "engine/core/node.h"

namespace Zel::Kovo {

// Centres a background on an area of this size and scales it evenly until it covers the area. Null is ignored.
void ScaleToCover(Engine::Node* background, Engine::Size area);

} // namespace Zel::Kovo
