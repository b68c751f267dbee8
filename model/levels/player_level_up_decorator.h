#pragma once

#include "model/levels/level_component.h"
#include "model/parameters/player.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// Gives the stats the maxima of the hero's level, and refills them at every level-up.
class PlayerLevelUpDecorator final : public ILevelComponent {
public:
    PlayerLevelUpDecorator(std::shared_ptr<Player> player, std::vector<PlayerLevelInfo> maxima);

    int GetLevel() const override { return _player->GetLevel(); }
    void LevelUp(int level) override;

private:
    void ApplyMaxima(bool refill);

    std::vector<PlayerLevelInfo> _maxima;
    std::shared_ptr<Player> _player;
};

} // namespace Zel::Logic
