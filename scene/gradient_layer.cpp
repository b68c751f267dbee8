/*
 * Turns the node's custom property into a gradient once it has loaded, splitting first at
 * semicolons and then at commas. A property without exactly three parts leaves the gradient as it
 * was.
 */
#include "scene/gradient_layer.h"

#include "support/text.h"

#include <cmath>
#include <cstdlib>

namespace Zel::Kovo {

using Reader::Utils::Split;

namespace {

Engine::Color ParseColor(const std::string& text)
{
    const auto parts = Split(text, ',');
    // A wrong number of channels gives a fully transparent colour; a channel without digits reads
    // as 0.
    if (parts.size() != 4) {
        return {0, 0, 0, 0};
    }
    const auto byte = [&](int index) {
        return static_cast<std::uint8_t>(std::strtol(parts[index].c_str(), nullptr, 10));
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

Engine::Vec2 ParseDirection(const std::string& text)
{
    const auto parts = Split(text, ',');
    const auto real = [&](int index) {
        const float value = std::strtof(parts[index].c_str(), nullptr);
        return std::isfinite(value) ? value : 0;
    };
    // The parts are read only once their count is known, so the indexes stay in range. A value
    // that is not finite counts as 0.
    return parts.size() == 2 ? Engine::Vec2{real(0), real(1)} : Engine::Vec2{0, 0};
}

} // namespace

void GradientLayer::OnLoad()
{
    if (const auto parts = Split(GetCustomProperty(), ';'); parts.size() == 3) {
        SetStartColor(ParseColor(parts[0]));
        SetEndColor(ParseColor(parts[1]));
        SetDirection(ParseDirection(parts[2]));
    }
}

} // namespace Zel::Kovo
