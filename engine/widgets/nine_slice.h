#pragma once

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace Zel::Engine {

// Covers `place` with a picture by stretching only its middle row and column. In a place smaller than the picture
// the corners shrink evenly, so round ends stay round. No picture draws nothing.
void DrawNineSlice(DrawList& list, const DrawState& state, Texture* picture, const Rect& place);

} // namespace Zel::Engine
