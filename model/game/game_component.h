#pragma once

#include <string>

namespace Zel::Logic {

// A rule that takes its step in every turn, after the played item's action.
class IGameComponent {
public:
    virtual ~IGameComponent() = default;
    virtual void MakeTurn(const std::string& itemName) = 0;
};

} // namespace Zel::Logic
