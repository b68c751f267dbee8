/*
 * Draws untextured rectangles that fill the node's size. The plain layer hands over one quad,
 * while the gradient gives each corner its own mix of the two end colours and sends two triangles.
 */
#include "engine/nodes/color_layer.h"

#include "engine/render/draw_list.h"
#include "support/saturate.h"

#include <cmath>

namespace Zel::Engine {

namespace {

Color Mix(Color from, Color to, float share)
{
    const auto part = [share](float a, float b) { return Saturate<std::uint8_t>(a + (b - a) * share + 0.5f); };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b), part(from.a, to.a)};
}

} // namespace

ColorLayer::ColorLayer(Color color, Size size) : _color(color)
{
    SetSize(size);
}

void ColorLayer::Draw(DrawList& list, const DrawState& state)
{
    list.AddQuad(nullptr, state, {{}, GetSize()}, {}, _color);
}

void GradientLayer::Draw(DrawList& list, const DrawState& state)
{
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    const float reach = std::abs(_direction.x) + std::abs(_direction.y);
    const auto corner = [&](float x, float y) {
        // Dividing by the reach keeps corner shares within 0 to 1 whatever the direction's length.
        // For (0, -1) the top corners get 0 and the bottom ones 1; for (1, 1) the corners get 0,
        // 0.5, 1 and 0.5.
        const float share = reach > 0 ? 0.5f + ((x - 0.5f) * _direction.x + (y - 0.5f) * _direction.y) / reach : 0;
        return Vertex{Vec2{x, y} * GetSize().AsVector(), {}, Mix(_start, _end, share)};
    };
    const Vertex corners[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    list.AddTriangles(nullptr, state, corners, kIndices);
}

} // namespace Zel::Engine
