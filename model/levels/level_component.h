#pragma once

namespace Zel::Logic {

// The hero's level, counted from 0.
class ILevelComponent {
public:
    virtual ~ILevelComponent() = default;
    virtual int GetLevel() const = 0;
    virtual void LevelUp(int level) = 0;
};

// The maxima of the three stats at one level.
struct PlayerLevelInfo {
    double loveMax = 0;
    double schoolMax = 0;
    double authorityMax = 0;

    bool operator==(const PlayerLevelInfo&) const = default;
};

} // namespace Zel::Logic
