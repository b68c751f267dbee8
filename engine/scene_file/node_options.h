#pragma once

#include "engine/core/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Engine {

// Points, or a share of the parent's length.
struct Length {
    float amount = 0;
    bool isShare = false;
};

// One attribute of a node, as the bake has parsed it. A flag is one number, a colour four, a length two.
struct Attribute {
    std::string name;
    std::string text;
    std::vector<float> numbers;
};

// What a scene file says of one node. A getter gives nothing for an attribute that is absent or of another shape.
class NodeOptions {
public:
    NodeOptions() = default;
    explicit NodeOptions(std::string className) : _className(std::move(className)) {}

    const std::string& GetClassName() const { return _className; }
    std::string GetCustomProperty() const { return GetText("property").value_or(""); }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::optional<std::string> GetText(std::string_view name) const;
    std::optional<float> GetNumber(std::string_view name) const;
    std::optional<int> GetInteger(std::string_view name) const;
    std::optional<bool> GetFlag(std::string_view name) const;
    std::optional<Vec2> GetPair(std::string_view name) const;
    std::optional<Length> GetLength(std::string_view name) const;
    std::optional<Color> GetColor(std::string_view name) const;
    std::optional<Margin> GetMargin(std::string_view name) const;

    const std::vector<Attribute>& GetAttributes() const { return _attributes; }
    void Set(Attribute attribute);
    // Takes on the attributes of `other`. A position among them also undoes the edges that would outrank it.
    void Override(const NodeOptions& other);

private:
    const Attribute* Find(std::string_view name) const;
    const float* FindNumbers(std::string_view name, std::size_t count) const;
    void Remove(std::string_view name);

    std::string _className;
    std::vector<Attribute> _attributes;
};

// From red, green, blue and alpha between 0 and 255; what lies outside is cut off.
Color MakeColor(const float* channels);

} // namespace Zel::Engine
