#pragma once

#include <functional>
#include <string_view>

namespace Zel::Engine {

class Node;

// Offers the descendants of `root` whose whole name matches to `found`, until it answers true. A node's children come
// before anything deeper, then each child's subtree in turn. The pattern is a name or a regular expression, and a "/"
// in it separates a parent's name from its child's.
void SearchDescendants(const Node& root, std::string_view pattern, const std::function<bool(Node&)>& found);

} // namespace Zel::Engine
