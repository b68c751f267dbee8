#pragma once

#define GLM_FORCE_CTOR_INIT
#include <glm/vec2.hpp>

#include <cstdint>

namespace Zel::Engine {

// A point or a direction. Points are the unit throughout; y goes up.
using Vec2 = glm::vec2;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 AsVector() const { return {width, height}; }
    bool operator==(const Size&) const = default;
};

// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 origin;
    Size size;

    float Left() const { return origin.x; }
    float Right() const { return origin.x + size.width; }
    float Bottom() const { return origin.y; }
    float Top() const { return origin.y + size.height; }
    Vec2 Center() const { return origin + size.AsVector() * 0.5f; }
    bool IsEmpty() const { return size.width <= 0 || size.height <= 0; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Distances from the four edges of something.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    Color operator*(Color other) const;
    Color Faded(float opacity) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};

// An affine map of the plane: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves.
    static Transform From(Vec2 translation, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const
    {
        return {origin.x + xAxis.x * point.x + yAxis.x * point.y, origin.y + xAxis.y * point.x + yAxis.y * point.y};
    }

    // The upright box around the mapped rectangle.
    Rect Bounds(const Rect& rect) const;

    // A map that flattens the plane has no inverse; it gives one that sends every point far away.
    Transform Inverse() const;

    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;
};

} // namespace Zel::Engine
