/*
 * Prices the video offer by the level at the moment of the call, falling back to a default
 * Parameter when the reward table is empty.
 */
#include "model/bonus/video_bonus.h"

#include "model/sane_numbers.h"

namespace Zel::Logic {

VideoBonus::VideoBonus(std::shared_ptr<ILevelComponent> level, std::vector<Parameter> rewardPerLevel)
    : _level(std::move(level)), _rewards(std::move(rewardPerLevel))
{
}

Parameter VideoBonus::GetValue() const
{
    return _rewards.empty() ? Parameter{} : NearestRow(_rewards, _level->GetLevel());
}

Parameter VideoBonus::Done()
{
    _active = false;
    return GetValue();
}

} // namespace Zel::Logic
