/*
 * Keeps the experience gathered within the current level and spends it on level-ups, while the
 * level itself lives in the level component.
 */
#include "model/levels/level_manager.h"

#include "model/sane_numbers.h"

#include <algorithm>

namespace Zel::Logic {

LevelManager::LevelManager(std::vector<double> experiencePerLevel, std::shared_ptr<ILevelComponent> level,
                           double experience)
    : _experiencePerLevel(std::move(experiencePerLevel)),
      _level(std::move(level)),
      _experience(FiniteAtLeastZero(experience))
{
}

double LevelManager::GetNextLevelExperience() const
{
    const int level = std::max(GetLevel(), 0);
    return level < GetMaxLevel() ? _experiencePerLevel[level] : 0;
}

double LevelManager::GetNextLevelCompletion() const
{
    const double needed = GetNextLevelExperience();
    return needed > 0 ? std::clamp(_experience / needed, 0.0, 1.0) : 1;
}

void LevelManager::AddExperience(double delta)
{
    int level = std::max(GetLevel(), 0);
    if (level >= GetMaxLevel()) {
        return;
    }

    _experience = ToFinite(_experience + ToFinite(delta));
    // Each level passed costs its own entry and the rest carries over: with entries 10 and 20,
    // level 0 and 35 experience, the loop ends at level 2 with 5 left.
    for (; level < GetMaxLevel() && _experience >= _experiencePerLevel[level]; ++level) {
        _experience -= _experiencePerLevel[level];
    }
    // One call reports the final level, however many were gained.
    if (level != GetLevel()) {
        _level->LevelUp(level);
    }
}

void LevelManager::SetLevel(int level)
{
    _level->LevelUp(level);
    _experience = 0;
}

} // namespace Zel::Logic
