#pragma once

#include "tools/drive/node_tree.h"

namespace Zel::Drive {

// The way to an item list: a tab of the bottom bar, then perhaps a button of that page.
struct Route {
    // By an item, or by a prefix such as "work". Throws std::invalid_argument when no list holds it.
    static const Route& To(std::string_view item);

    // Whether the node is an entry of this list.
    bool LeadsTo(const NodeInfo& node) const;

    std::string_view prefix;
    std::string_view tab;
    std::string_view button;
};

// Where to tap when the node is the tutorial's arrow.
std::optional<Engine::Vec2> FindPointedPlace(const NodeInfo& node);

} // namespace Zel::Drive
