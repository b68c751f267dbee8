#pragma once

#include "engine/widgets/layout.h"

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
    Engine::Margin GetChildMargin(bool isFirst, bool isLast) const;
    // Gives each child its margins and returns the size of them all, spacing included.
    Engine::Size SetChildrenParameters() const;
};

} // namespace Zel::Kovo
