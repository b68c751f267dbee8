#include "engine/core/node_search.h"

#include "engine/core/node.h"

#include <re2/re2.h>

namespace Zel::Engine {

namespace {

using Found = std::function<bool(Node&)>;

// The steps of a search path, from the first on. Only a step that needs it is compiled.
class Path {
public:
    explicit Path(std::string_view pattern) : _name(pattern.substr(0, pattern.find('/')))
    {
        if (_name.find_first_of("\\^$.|?*+()[]{}") != _name.npos) {
            _expression = std::make_unique<RE2>(std::string(_name), RE2::Quiet);
        }
        if (_name.size() < pattern.size()) {
            _rest = std::make_unique<Path>(pattern.substr(_name.size() + 1));
        }
    }

    // Follows the path from the children of `parent`; true when the search is over.
    bool Follow(const Node& parent, const Found& found) const
    {
        for (Node* child : parent.GetChildren()) {
            if (Matches(child->GetName()) && (_rest ? _rest->Follow(*child, found) : found(*child))) {
                return true;
            }
        }
        return false;
    }

private:
    bool Matches(const std::string& name) const
    {
        return _expression ? RE2::FullMatch(name, *_expression) : name == _name;
    }

    std::string_view _name;
    std::unique_ptr<RE2> _expression;
    std::unique_ptr<Path> _rest;
};

bool Search(const Node& node, const Path& path, const Found& found)
{
    if (path.Follow(node, found)) {
        return true;
    }
    for (const Node* child : node.GetChildren()) {
        if (Search(*child, path, found)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SearchDescendants(const Node& root, std::string_view pattern, const Found& found)
{
    Search(root, Path(pattern), found);
}

} // namespace Zel::Engine
