/*
 * Does the arithmetic of rectangles, colours and affine maps on plain values, without shared
 * state. Transforms are built by From, joined by multiplication and undone by Inverse.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zel::Engine {

bool Rect::Contains(Vec2 point) const
{
    // Points on the edges count as inside, so two rectangles that touch share their border.
    return point.x >= Left() && point.x <= Right() && point.y >= Bottom() && point.y <= Top();
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 low{std::max(Left(), other.Left()), std::max(Bottom(), other.Bottom())};
    const Vec2 high{std::min(Right(), other.Right()), std::min(Top(), other.Top())};
    // Rectangles that do not meet give a size of 0 rather than a negative one, so IsEmpty holds.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Color Color::operator*(Color other) const
{
    // 255 leaves the other colour as it is; 128 with 128 gives 64, rounded down.
    const auto mix = [](int left, int right) { return static_cast<std::uint8_t>(left * right / 255); };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
}

Color Color::Faded(float opacity) const
{
    // An opacity that is not a number fails the comparison and counts as 0.
    const float share = opacity > 0 ? std::min(opacity, 1.f) : 0;
    return {r, g, b, static_cast<std::uint8_t>(std::lround(a * share))};
}

Transform Transform::From(Vec2 translation, float degrees, Vec2 scale)
{
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, translation};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, translation};
}

Rect Transform::Bounds(const Rect& rect) const
{
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Adding the absolute parts covers any turn: 4 by 2 turned by 90 degrees gives 2 by 4.
    const Size size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {Apply(rect.Center()) - size.AsVector() * 0.5f, size};
}

Transform Transform::Inverse() const
{
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) {
        return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
    }
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // The inverse's own origin is still zero here, so this applies its axes alone to the old
    // origin.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Transform Transform::operator*(const Transform& inner) const
{
    // Axes are directions and must not be moved; only the inner origin goes through the whole map.
    const Transform linear{xAxis, yAxis, {0, 0}};
    return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
}

} // namespace Zel::Engine
