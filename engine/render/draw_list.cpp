/*
 * Collects a frame's triangles as vertices in pixels, with indices, grouped into batches that
 * share texture, variant and clip. Reset starts a frame with a clip that covers all of it, and
 * PushClip and PopClip narrow and restore the clip in between. AddQuad goes through AddTriangles,
 * which transforms the vertices, drops what is out of sight and extends the last batch or opens a
 * new one. GetVertices and GetIndices then give the slices of a batch; these views last until more
 * is added or the list is reset.
 */
#include "engine/render/draw_list.h"

#include "engine/core/node.h"
#include "support/saturate.h"

#include <algorithm>
#include <cmath>

namespace Zel::Engine {

namespace {

constexpr int kMaxHalvings = 3;
// Beyond this the arithmetic of a triangle could overflow.
constexpr float kFarthestPixel = 1e9f;
// Bilinear sampling starts to skip texels once more than two by two fall on a pixel.
constexpr float kMaxTexelsPerPixel = 4;

// Twice the area of the triangle; the factor cancels out where two such areas are compared. The
// absolute value makes mirrored triangles count alike.
float ParallelogramArea(Vec2 corner, Vec2 second, Vec2 third)
{
    return std::abs((second.x - corner.x) * (third.y - corner.y) - (second.y - corner.y) * (third.x - corner.x));
}

int CountHalvings(const Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c)
{
    float texels =
        ParallelogramArea(a.uv, b.uv, c.uv) * static_cast<float>(texture.GetPixelWidth() * texture.GetPixelHeight());
    const float pixels = ParallelogramArea(a.position, b.position, c.position);
    int halvings = 0;
    // Each halving leaves a quarter of the texels. With 64 texels to a pixel, the loop goes to 16
    // and then 4, and stops at two halvings. A triangle without area gets none.
    for (; halvings < kMaxHalvings && pixels > 0 && texels > pixels * kMaxTexelsPerPixel; texels /= 4) {
        ++halvings;
    }
    return halvings;
}

// A position that is absurdly far, or not a number, counts as out of sight.
bool IsInSight(std::span<const Vertex> vertices, const PixelRect& clip)
{
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        // Written as a negated "less than" because comparisons with NaN are false, so such a
        // position is rejected too.
        if (!(std::abs(vertex.position.x) + std::abs(vertex.position.y) < kFarthestPixel)) {
            return false;
        }
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    // Compares bounding boxes, so a triangle that passes may still miss the clip. Merely touching
    // its edge does not count as in sight.
    return clip.width > 0 && clip.height > 0 && high.x > static_cast<float>(clip.x) &&
           low.x < static_cast<float>(clip.x + clip.width) && high.y > static_cast<float>(clip.y) &&
           low.y < static_cast<float>(clip.y + clip.height);
}

} // namespace

void DrawList::Reset(PixelSize frame, float pixelsPerPoint)
{
    _frame = frame;
    _pixelsPerPoint = pixelsPerPoint;
    const Size world{static_cast<float>(frame.width) / pixelsPerPoint,
                     static_cast<float>(frame.height) / pixelsPerPoint};
    _clips.assign(1, {{{}, world}, {0, 0, frame.width, frame.height}});
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void DrawList::AddTriangles(Texture* texture, const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const int> indices)
{
    if (indices.size() < 3 || state.tint.a == 0) {
        return;
    }

    const std::size_t firstVertex = _vertices.size();
    for (const Vertex& vertex : vertices) {
        const Vec2 world = state.transform.Apply(vertex.position);
        const Color color = vertex.color * state.tint;
        // SDL refuses a whole batch for one texture coordinate that rounding has pushed out of range.
        const Vec2 uv{std::clamp(vertex.uv.x, 0.0f, kWhole), std::clamp(vertex.uv.y, 0.0f, kWhole)};
        // World y grows upwards and pixel y downwards: at 2 pixels per point in a frame 600 high,
        // y = 100 lands on 400. Grey is taken from the straight colour, before alpha is multiplied
        // in.
        _vertices.push_back({{world.x * _pixelsPerPoint, static_cast<float>(_frame.height) - world.y * _pixelsPerPoint},
                             uv,
                             Premultiplied(state.isGrey ? Greyed(color) : color)});
    }
    const std::span added = std::span(_vertices).subspan(firstVertex);
    if (!IsInSight(added, _clips.back().pixels)) {
        // Takes the new vertices back out, so the vertices of a batch stay contiguous.
        _vertices.resize(firstVertex);
        return;
    }

    TextureVariant variant;
    if (texture && texture->HasVariants()) {
        // The first triangle decides for the whole call, since a batch has a single variant.
        variant = {CountHalvings(*texture, added[indices[0]], added[indices[1]], added[indices[2]]), state.isGrey};
    }
    // Must come before the indices are added, because a new batch records the present end of
    // _indices as its start.
    Batch& batch = GetBatch(texture, variant, firstVertex);
    for (const int index : indices) {
        // Indices count from the first vertex of the batch, not of the list: a second quad in a
        // batch turns 0, 1, 2, 0, 2, 3 into 4, 5, 6, 4, 6, 7.
        _indices.push_back(static_cast<int>(batch.vertexCount) + index);
    }
    batch.vertexCount += vertices.size();
    batch.indexCount += indices.size();
}

void DrawList::AddQuad(Texture* texture, const DrawState& state, const Rect& place, const Rect& uv, Color color)
{
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    if (place.size.width == 0 || place.size.height == 0 || color.a == 0) {
        return;
    }
    // The corners go round from the top left. Texture rows count downwards while world y counts
    // upwards, so the top of the place takes uv.Bottom(), the smaller coordinate.
    const Vertex corners[] = {{{place.Left(), place.Top()}, {uv.Left(), uv.Bottom()}, color},
                              {{place.Right(), place.Top()}, {uv.Right(), uv.Bottom()}, color},
                              {{place.Right(), place.Bottom()}, {uv.Right(), uv.Top()}, color},
                              {{place.Left(), place.Bottom()}, {uv.Left(), uv.Top()}, color}};
    AddTriangles(texture, state, corners, kIndices);
}

void DrawList::PushClip(const Rect& world)
{
    // Intersecting with the clip in force means a nested clip can shrink the visible area but not
    // widen it.
    const Rect clip = GetClip().Intersection(world);
    const auto toPixels = [this](float points) { return Saturate<int>(std::round(points * _pixelsPerPoint)); };
    const int left = toPixels(clip.Left());
    const int top = toPixels(clip.Top());
    // Width and height are differences of rounded edges, so clips that share an edge meet without
    // gap or overlap. At one pixel per point, 0.4 to 10.6 becomes 0 to 11, a width of 11, though
    // 10.2 alone would round to 10.
    _clips.push_back({clip, {left, _frame.height - top, toPixels(clip.Right()) - left, top - toPixels(clip.Bottom())}});
}

void DrawList::PopClip()
{
    // Needs a matching PushClip: the frame's own clip has to remain, for AddTriangles reads the
    // last one.
    _clips.pop_back();
}

std::span<const Vertex> DrawList::GetVertices(const Batch& batch) const
{
    return std::span(_vertices).subspan(batch.firstVertex, batch.vertexCount);
}

std::span<const int> DrawList::GetIndices(const Batch& batch) const
{
    return std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
}

DrawList::Batch& DrawList::GetBatch(Texture* texture, TextureVariant variant, std::size_t firstVertex)
{
    const PixelRect& clip = _clips.back().pixels;
    // Looks at the last batch alone, which keeps the drawing order: textures A, B, A make three
    // batches, so the last A still covers B.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().variant != variant ||
        _batches.back().clip != clip) {
        _batches.push_back({.texture = texture,
                            .variant = variant,
                            .clip = clip,
                            .firstVertex = firstVertex,
                            .firstIndex = _indices.size()});
    }
    return _batches.back();
}

} // namespace Zel::Engine
