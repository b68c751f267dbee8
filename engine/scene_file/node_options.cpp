/*
 * Looks up named attributes and turns them into typed values. The numeric getters return nothing
 * both for a missing name and for a wrong count of numbers, so a caller can treat the two alike.
 * Set and Override lay new attributes over those already there.
 */
#include "engine/scene_file/node_options.h"

#include "support/saturate.h"

#include <algorithm>

namespace Zel::Engine {

// The pointer lasts only until the list changes, as Set and Remove may move its elements.
const Attribute* NodeOptions::Find(std::string_view name) const
{
    for (const Attribute& attribute : _attributes) {
        if (attribute.name == name) {
            return &attribute;
        }
    }
    return nullptr;
}

// Any other count is refused, so a getter may index up to `count` without a check of its own.
const float* NodeOptions::FindNumbers(std::string_view name, std::size_t count) const
{
    const Attribute* attribute = Find(name);
    return attribute && attribute->numbers.size() == count ? attribute->numbers.data() : nullptr;
}

std::optional<std::string> NodeOptions::GetText(std::string_view name) const
{
    const Attribute* attribute = Find(name);
    return attribute ? std::optional(attribute->text) : std::nullopt;
}

std::optional<float> NodeOptions::GetNumber(std::string_view name) const
{
    const float* numbers = FindNumbers(name, 1);
    return numbers ? std::optional(*numbers) : std::nullopt;
}

std::optional<int> NodeOptions::GetInteger(std::string_view name) const
{
    const auto number = GetNumber(name);
    return number ? std::optional(Saturate<int>(*number)) : std::nullopt;
}

std::optional<bool> NodeOptions::GetFlag(std::string_view name) const
{
    const auto number = GetNumber(name);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<Vec2> NodeOptions::GetPair(std::string_view name) const
{
    const float* numbers = FindNumbers(name, 2);
    return numbers ? std::optional(Vec2{numbers[0], numbers[1]}) : std::nullopt;
}

std::optional<Length> NodeOptions::GetLength(std::string_view name) const
{
    const float* numbers = FindNumbers(name, 2);
    return numbers ? std::optional(Length{numbers[0], numbers[1] != 0}) : std::nullopt;
}

std::optional<Color> NodeOptions::GetColor(std::string_view name) const
{
    const float* numbers = FindNumbers(name, 4);
    return numbers ? std::optional(MakeColor(numbers)) : std::nullopt;
}

std::optional<Margin> NodeOptions::GetMargin(std::string_view name) const
{
    const float* numbers = FindNumbers(name, 4);
    return numbers ? std::optional(Margin{numbers[0], numbers[1], numbers[2], numbers[3]}) : std::nullopt;
}

void NodeOptions::Remove(std::string_view name)
{
    std::erase_if(_attributes, [name](const Attribute& attribute) { return attribute.name == name; });
}

// Removing first leaves one entry for the name. The parameter is a separate object, so the removal
// cannot destroy it.
void NodeOptions::Set(Attribute attribute)
{
    Remove(attribute.name);
    _attributes.push_back(std::move(attribute));
}

void NodeOptions::Override(const NodeOptions& other)
{
    // Edges that would compete with the new position go: `left` 10 overridden by `x` 50 leaves
    // only `x`. This comes before the copying, so that edges set in `other` itself survive.
    if (other.Has("x")) {
        Remove("left");
        Remove("right");
    }
    if (other.Has("y")) {
        Remove("bottom");
        Remove("top");
    }
    // `other` must be a different object, since Set alters the list that this loop would be
    // walking.
    for (const Attribute& attribute : other._attributes) {
        Set(attribute);
    }
}

Color MakeColor(const float* channels)
{
    // Channels count up to 255 here, not 1. The half is for rounding: 127.6 becomes 128.1 before
    // the conversion.
    const auto toByte = [](float channel) { return Saturate<std::uint8_t>(channel + 0.5f); };
    return {toByte(channels[0]), toByte(channels[1]), toByte(channels[2]), toByte(channels[3])};
}

} // namespace Zel::Engine
