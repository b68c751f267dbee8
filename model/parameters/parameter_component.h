#pragma once

#include "model/levels/level_manager.h"
#include "model/parameters/parameter.h"
#include "model/parameters/player.h"

#include <memory>

namespace Zel::Logic {

// The one way the rules and the screens read and change the hero's parameters.
class IParameterComponent {
public:
    virtual ~IParameterComponent() = default;

    virtual Parameter GetParameter(ParameterType type) const = 0;
    virtual void SetParameter(Parameter parameter) = 0;
    // What a per-cent amount of this type is a share of.
    virtual Parameter GetPercentsBase(ParameterType type) const = 0;

    // Adds a gain or a loss to the current value, which never falls below 0.
    void Add(Parameter change);
    void Add(ParameterPercents change);
};

// Keeps stats and money in the player's record and experience in the level manager.
class ParameterComponentFacade final : public IParameterComponent {
public:
    // Without a level manager there is no experience.
    ParameterComponentFacade(std::shared_ptr<Player> player, std::shared_ptr<LevelManager> levels);

    Parameter GetParameter(ParameterType type) const override;
    void SetParameter(Parameter parameter) override;
    Parameter GetPercentsBase(ParameterType type) const override;

private:
    LimitedValue* FindStat(ParameterType type) const;
    double* FindMoney(ParameterType type) const;
    LevelManager* FindLevels(ParameterType type) const;

    std::shared_ptr<Player> _player;
    std::shared_ptr<LevelManager> _levels;
};

} // namespace Zel::Logic
