#pragma once

#include "model/actions/action.h"
#include "model/levels/level_component.h"
#include "model/parameters/parameter_component.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// The standing offer of a reward, which grows with the level, for watching a video.
class VideoBonus {
public:
    VideoBonus(std::shared_ptr<ILevelComponent> level, std::vector<Parameter> rewardPerLevel);

    bool IsActive() const { return _active; }
    Parameter GetValue() const;

    void Activate() { _active = true; }
    // Closes the offer and returns what it was worth, without paying it.
    Parameter Done();

private:
    std::shared_ptr<ILevelComponent> _level;
    std::vector<Parameter> _rewards;
    bool _active = false;
};

// Opens the offer.
class VideoBonusActivateAction final : public Action {
public:
    explicit VideoBonusActivateAction(std::shared_ptr<VideoBonus> bonus) : _bonus(std::move(bonus)) {}

    void Perform() const override { _bonus->Activate(); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<VideoBonusActivateAction>(*this); }

private:
    std::shared_ptr<VideoBonus> _bonus;
};

// Pays the reward and closes the offer.
class VideoBonusAction final : public Action {
public:
    VideoBonusAction(std::shared_ptr<IParameterComponent> parameters, std::shared_ptr<VideoBonus> bonus)
        : _parameters(std::move(parameters)), _bonus(std::move(bonus))
    {
    }

    void Perform() const override { _parameters->Add(_bonus->Done()); }
    std::unique_ptr<Action> Clone() const override { return std::make_unique<VideoBonusAction>(*this); }

private:
    std::shared_ptr<IParameterComponent> _parameters;
    std::shared_ptr<VideoBonus> _bonus;
};

} // namespace Zel::Logic
