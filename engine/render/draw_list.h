#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

#include <span>
#include <vector>

namespace Zel::Engine {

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

    // Triangles that one call of a renderer draws. Their indices count from the batch's first vertex.
    struct Batch {
        Texture* texture = nullptr;
        TextureVariant variant;
        PixelRect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // Starts a frame, keeping the memory of the one before.
    void Reset(PixelSize frame, float pixelsPerPoint);

    // The state's transform, tint and greyness are applied here.
    void AddTriangles(Texture* texture, const DrawState& state, std::span<const Vertex> vertices,
                      std::span<const int> indices);
    // The origin of `uv` is the corner that comes to lie top left in `place`.
    void AddQuad(Texture* texture, const DrawState& state, const Rect& place,
                 const Rect& uv = {{0, 0}, {kWhole, kWhole}}, Color color = kWhite);

    // In world points; clips nest.
    void PushClip(const Rect& world);
    void PopClip();
    Rect GetClip() const { return _clips.back().world; }

    // Window pixels to a world point, for text that is rasterised at its real size.
    float GetPixelsPerPoint() const { return _pixelsPerPoint; }

    // For renderers: positions are pixels from the frame's top left, and colours are premultiplied.
    PixelSize GetFrameSize() const { return _frame; }
    const std::vector<Batch>& GetBatches() const { return _batches; }
    std::span<const Vertex> GetVertices(const Batch& batch) const;
    std::span<const int> GetIndices(const Batch& batch) const;

private:
    struct Clip {
        Rect world;
        PixelRect pixels;
    };

    Batch& GetBatch(Texture* texture, TextureVariant variant, std::size_t firstVertex);

    PixelSize _frame;
    float _pixelsPerPoint = 1;
    std::vector<Clip> _clips{1};
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

} // namespace Zel::Engine
