#pragma once

#include "engine/core/node.h"
#include "engine/core/node_search.h"

#include <string_view>
#include <vector>

namespace Zel::Kovo {

// The first node below `node` whose name matches and that is a T; null without one, or without a `node`. Children come
// before anything deeper. The name may be a regular expression, or a path "Parent/Child".
template <class T = Engine::Node>
T* GetChildByNameRecursive(const Engine::Node* node, std::string_view name)
{
    T* first = nullptr;
    if (node) {
        Engine::SearchDescendants(*node, name, [&](Engine::Node& found) {
            first = dynamic_cast<T*>(&found);
            return first != nullptr;
        });
    }
    return first;
}

// Every such node, in the same order.
template <class T = Engine::Node>
std::vector<T*> GetAllChildrenByNameRecursive(const Engine::Node* node, std::string_view name)
{
    std::vector<T*> all;
    if (node) {
        Engine::SearchDescendants(*node, name, [&](Engine::Node& found) {
            if (auto* typed = dynamic_cast<T*>(&found)) {
                all.push_back(typed);
            }
            return false;
        });
    }
    return all;
}

} // namespace Zel::Kovo
