/*
 * Copies the maxima for the hero's level into the player's three stats, once on construction and
 * again after each level change.
 */
#include "model/levels/player_level_up_decorator.h"

#include "model/sane_numbers.h"

namespace Zel::Logic {

PlayerLevelUpDecorator::PlayerLevelUpDecorator(std::shared_ptr<Player> player, std::vector<PlayerLevelInfo> maxima)
    : _maxima(std::move(maxima)), _player(std::move(player))
{
    // No refill here, so constructing this for a loaded hero does not fill up his stats.
    ApplyMaxima(/*refill=*/false);
}

void PlayerLevelUpDecorator::LevelUp(int level)
{
    // The level must change first, because ApplyMaxima picks its row by GetLevel().
    _player->LevelUp(level);
    ApplyMaxima(/*refill=*/true);
}

void PlayerLevelUpDecorator::ApplyMaxima(bool refill)
{
    if (_maxima.empty()) {
        return;
    }

    const auto apply = [refill](LimitedValue& stat, double max) {
        stat.max = FiniteAtLeastZero(max);
        stat.Set(refill ? stat.max : stat.value);
    };
    const PlayerLevelInfo& row = NearestRow(_maxima, GetLevel());
    apply(_player->love, row.loveMax);
    apply(_player->school, row.schoolMax);
    apply(_player->authority, row.authorityMax);
}

} // namespace Zel::Logic
