#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/upload_cache.h"

namespace Zel::Engine {

// Draws frames on the processor: for screenshots, and for a window that has no graphics card behind it. SDL's own
// software renderer neither filters triangles nor blends premultiplied colours.
class Rasterizer {
public:
    // The picture lasts until the next call.
    const Bitmap& Draw(const DrawList& list);

private:
    UploadCache<Bitmap> _textures;
    Bitmap _frame;
};

} // namespace Zel::Engine
