#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Zel::Bake {

// The ways a scene source writes numbers. Several are separated by blanks or commas.
enum class Shape {
    Number,
    Integer,
    Share,  // 0 to 1
    Flag,   // true or false
    Length, // points or a percentage
    Pair,
    Scale,  // one number for both directions, or two
    Margin, // one number for all sides, two for across and up, or left, top, right and bottom
    Color,  // #RRGGBB or #RRGGBBAA
};

// The numbers as a scene file keeps them; nothing for a text of another shape.
std::optional<std::vector<float>> ParseValue(Shape shape, std::string_view text);

// What to tell an author who wrote something else.
const char* Describe(Shape shape);

} // namespace Zel::Bake
