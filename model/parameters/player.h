#pragma once

#include "model/levels/level_component.h"

namespace Zel::Logic {

// A stat and its current maximum.
struct LimitedValue {
    double value = 0;
    double max = 0;

    // Holds the value within [0, max]; what is not a number becomes 0.
    void Set(double newValue)
    {
        const double floored = newValue > 0 ? newValue : 0;
        value = floored < max ? floored : max;
    }

    bool operator==(const LimitedValue&) const = default;
};

// The hero's record.
struct Player final : ILevelComponent {
    int GetLevel() const override { return level; }
    void LevelUp(int newLevel) override { level = newLevel; }

    LimitedValue love;
    LimitedValue school;
    LimitedValue authority;
    double pont = 0;
    double rubles = 0;
    double dollars = 0;
    int level = 0;
};

} // namespace Zel::Logic
