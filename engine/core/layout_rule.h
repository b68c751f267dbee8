#pragma once

#include <optional>

namespace Zel::Engine {

// How a node follows its parent's size along one axis. What is not set stays as the node has it.
struct AxisRule {
    std::optional<float> sizeShare;     // of the parent's length, 1 for all of it
    std::optional<float> positionShare; // of the parent's length, for the anchor
    std::optional<float> lowMargin;     // from the left or bottom edge
    std::optional<float> highMargin;    // from the right or top edge; both margins stretch the node

    float Length(float own, float parent) const;
    float Position(float own, float length, float anchor, float parent) const;
};

struct LayoutRule {
    AxisRule x;
    AxisRule y;
};

} // namespace Zel::Engine
