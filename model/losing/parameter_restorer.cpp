/*
 * Updates the stats and the losing count together, so the danger starts afresh.
 */
#include "model/losing/parameter_restorer.h"

#include <algorithm>

namespace Zel::Logic {

ParameterRestorer::ParameterRestorer(std::shared_ptr<ZeroParameterDetector> detector, std::shared_ptr<Player> player)
    : _detector(std::move(detector)), _player(std::move(player))
{
}

void ParameterRestorer::Restore(double share)
{
    for (LimitedValue* stat : {&_player->love, &_player->school, &_player->authority}) {
        // With a share of 0.5 and a maximum of 100, 20 is raised to 50 while 80 stays.
        stat->Set(std::max(stat->value, share * stat->max));
    }
    _detector->ResetTurns();
}

} // namespace Zel::Logic
