#pragma once

#include "engine/core/geometry.h"

#include <span>

namespace Zel::Engine {

class Texture;
struct DrawState;

// A corner of a triangle in a node's own space. Texture coordinates run from 0 to 1, from the top left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// What a frame draws: textured triangles, batched by texture and clip. A null texture is plain colour.
class DrawList {
public:
    static constexpr float kWhole = 1;

    // The state's transform, tint and greyness are applied here.
    void AddTriangles(Texture* texture, const DrawState& state, std::span<const Vertex> vertices,
                      std::span<const int> indices);
    void AddQuad(Texture* texture, const DrawState& state, const Rect& place,
                 const Rect& uv = {{0, 0}, {kWhole, kWhole}}, Color color = kWhite);

    // In world points; clips nest.
    void PushClip(const Rect& world);
    void PopClip();
    Rect GetClip() const;

    // Window pixels to a world point, for text that is rasterised at its real size.
    float GetPixelsPerPoint() const;
};

} // namespace Zel::Engine
