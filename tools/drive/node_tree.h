#pragma once

#include "engine/app/director.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Drive {

// A visible node, as the driver tells of it.
struct NodeInfo {
    // True when the path ends in the last name of "A/B" and has the others before it, in that order.
    bool Matches(std::string_view names) const;
    Engine::Vec2 GetCenter() const { return rect.Center(); }

    // A node without a name goes by its class.
    std::string path;
    std::string className;
    // In pixels; the origin is the top left corner.
    Engine::Rect rect;
    std::optional<std::string> text;
    std::string click;
    std::string property;
    // Its centre is in the frame and no list has clipped it away.
    bool isInSight = false;
    // It is an enabled widget that a tap at its centre would reach.
    bool takesTouch = false;
    // Valid until the next frame.
    Engine::Node* node = nullptr;
};

// The visible nodes of the running scene and the overlay, in drawing order, without the inner parts of widgets.
std::vector<NodeInfo> DescribeNodes(const Engine::Director& director);

} // namespace Zel::Drive
