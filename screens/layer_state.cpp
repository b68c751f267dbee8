/*
 * Keeps one position per layer name in a list searched from the front; a new name is appended and
 * a known one is updated in place.
 */
#include "screens/layer_state.h"

#include <algorithm>

namespace Zel::UI {

int LayerState::Get(const std::string& name) const
{
    const auto found = std::ranges::find(_entries, name, &LayerPosition::first);
    // A stored -1 reads the same as a name never seen.
    return found == _entries.end() ? kUnknown : found->second;
}

void LayerState::Set(int position, const std::string& name)
{
    const auto found = std::ranges::find(_entries, name, &LayerPosition::first);
    if (found == _entries.end()) {
        _entries.emplace_back(name, position);
    } else {
        found->second = position;
    }
}

} // namespace Zel::UI
