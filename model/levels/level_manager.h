#pragma once

#include "model/levels/level_component.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// Turns experience into levels.
class LevelManager {
public:
    // Entry i of the table is the experience that leads from level i to level i + 1.
    LevelManager(std::vector<double> experiencePerLevel, std::shared_ptr<ILevelComponent> level, double experience);

    int GetLevel() const { return _level->GetLevel(); }
    int GetMaxLevel() const { return static_cast<int>(_experiencePerLevel.size()); }
    // What has been gathered within the current level.
    double GetExperience() const { return _experience; }
    // 0 at the top level.
    double GetNextLevelExperience() const;
    // From 0 to 1; 1 at the top level.
    double GetNextLevelCompletion() const;

    void AddExperience(double delta);
    void SetLevel(int level);

private:
    std::vector<double> _experiencePerLevel;
    std::shared_ptr<ILevelComponent> _level;
    double _experience;
};

} // namespace Zel::Logic
