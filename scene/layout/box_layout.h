#pragma once

#include "engine/widgets/layout.h"

#include <cstddef>
#include <limits>

namespace Zel::Kovo {

// Lines the children of a layout up in a row or a column and sizes the layout to them, within bounds.
class BoxLayout {
public:
    enum class Type { Horizontal, Vertical };

    BoxLayout(Engine::Layout* layout, Type type) : layout(layout), type(type) {}

    void DoLayout() const;

    Engine::RefPtr<Engine::Layout> layout;
    Engine::Size minSize;
    Engine::Size maxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}; // wins over minSize
    Engine::Margin margin;
    float spacing = 0;
    Type type;

private:
    // Each step gives children their margins and returns the content size so far; margins are not part of it.
    Engine::Size SetHorizontalChildParameter(Engine::Size size, std::size_t index, Engine::Margin childMargin) const;
    Engine::Size SetVerticalChildParameter(Engine::Size size, std::size_t index, Engine::Margin childMargin) const;
    Engine::Size SetHorizontalChildrenParameters(Engine::Size size) const;
    Engine::Size SetVerticalChildrenParameters(Engine::Size size) const;
};

} // namespace Zel::Kovo
