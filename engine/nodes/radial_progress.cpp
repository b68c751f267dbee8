/*
 * Draws the swept part of a picture as a triangle fan whose rim follows the rectangle's edges. The
 * percentage, set directly or by a tween, is kept within 0 to 100, and Draw rebuilds the fan from
 * it each time.
 */
#include "engine/nodes/radial_progress.h"

#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zel::Engine {

RadialProgress::RadialProgress(const Sprite& sprite) : _texture(sprite.GetTexture())
{
    SetSize(sprite.GetSize());
    SetTint(sprite.GetTint());
    SetOpacity(sprite.GetOpacity());
}

void RadialProgress::SetPercent(float percent)
{
    _percent = std::clamp(percent, 0.0f, kFull);
}

void RadialProgress::Sweep(float seconds, float from, float to)
{
    // An earlier sweep left running would go on writing the percentage too.
    StopAllActions();
    SetPercent(from);
    RunAction(Actions::Tween(seconds, from, to, [this](float percent) { SetPercent(percent); }));
}

void RadialProgress::Draw(DrawList& list, const DrawState& state)
{
    // A fan about the middle, through the corners that the sweep has passed.
    static constexpr float kCornerTurns[] = {0.125f, 0.375f, 0.625f, 0.875f};
    static constexpr int kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    if (!_texture || _percent <= 0) {
        return;
    }

    // At most the middle, the start, four corners and the end: seven vertices, six triangles.
    Vertex vertices[std::size(kCornerTurns) + 3];
    std::size_t count = 0;
    const auto add = [&](Vec2 share) {
        vertices[count++] = {share * GetSize().AsVector(), {share.x, 1 - share.y}, kWhite};
    };
    const auto addOnRim = [&](float turn) {
        const float angle = (_isReversed ? -turn : turn) * 2 * std::numbers::pi_v<float>;
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Scaling by the longer component pushes the ray out to the edge: an eighth of a turn
        // lands on (1, 1).
        add(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    const float sweep = _percent / kFull;
    add({0.5f, 0.5f});
    addOnRim(0);
    for (const float corner : kCornerTurns) {
        if (corner < sweep) {
            addOnRim(corner);
        }
    }
    addOnRim(sweep);
    // At 50 percent two corners are passed, so five vertices make three triangles from nine
    // indices.
    list.AddTriangles(_texture, state, std::span(vertices, count), std::span(kFan, (count - 2) * 3));
}

} // namespace Zel::Engine
