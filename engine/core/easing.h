#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zel::Engine {

enum class Easing : std::uint8_t { Linear, Sine, In, Out, BackIn, BackOut, Bounce, Step };

// Reshapes progress from 0 to 1. Both ends stay; in between the back easings overshoot.
float Ease(Easing easing, float progress);

// The easing that resource sources call so: "linear", "back-out" and the like.
std::optional<Easing> FindEasing(std::string_view name);

} // namespace Zel::Engine
