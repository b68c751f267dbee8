/*
 * Draws a picture as a three by three grid. Cut places four cuts on each axis, once in the place
 * and once in the picture. DrawNineSlice crosses the two axes into sixteen vertices, which
 * kIndices joins into eighteen triangles.
 */
#include "engine/widgets/nine_slice.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>

namespace Zel::Engine {
namespace {

constexpr int kCuts = 4;

constexpr auto kIndices = [] {
    std::array<int, (kCuts - 1) * (kCuts - 1) * 6> indices{};
    auto next = indices.begin();
    for (int row = 0; row + 1 < kCuts; ++row) {
        for (int column = 0; column + 1 < kCuts; ++column) {
            // Two triangles to a cell: the first cell takes vertices 0, 1, 4 and 1, 5, 4.
            for (const int corner : {0, 1, kCuts, 1, kCuts + 1, kCuts}) {
                *next++ = row * kCuts + column + corner;
            }
        }
    }
    return indices;
}();

// Where one axis is cut, in the place and in the picture.
struct Cuts {
    std::array<float, kCuts> place;
    std::array<float, kCuts> picture;
};

// A picture 21 long has corners of 10 around one stretched point. In a place from 0 to 100 at
// scale 1, the cuts fall at 0, 10, 90 and 100.
Cuts Cut(float start, float length, float pictureLength, float scale)
{
    constexpr float kStretchedPoints = 1;
    const float corner = std::max(0.f, pictureLength - kStretchedPoints) / 2;
    const float share = corner / pictureLength;
    return {{start, start + corner * scale, start + length - corner * scale, start + length}, {0, share, 1 - share, 1}};
}

} // namespace

void DrawNineSlice(DrawList& list, const DrawState& state, Texture* picture, const Rect& place)
{
    if (!picture || place.IsEmpty()) {
        return;
    }
    const Size natural = picture->GetSize();
    // The tighter axis sets the scale for both: 21 by 21 in a place 100 by 10.5 gives 0.5, so the
    // corners become 5 by 5.
    const float scale = std::min({1.f, place.size.width / natural.width, place.size.height / natural.height});
    const Cuts across = Cut(place.Left(), place.size.width, natural.width, scale);
    const Cuts up = Cut(place.Bottom(), place.size.height, natural.height, scale);

    std::array<Vertex, kCuts * kCuts> vertices;
    for (int row = 0; row < kCuts; ++row) {
        for (int column = 0; column < kCuts; ++column) {
            vertices[row * kCuts + column] = {
                {across.place[column], up.place[row]}, {across.picture[column], 1 - up.picture[row]}, kWhite};
        }
    }
    list.AddTriangles(picture, state, vertices, kIndices);
}

} // namespace Zel::Engine
