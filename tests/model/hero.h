/*
 * Gives the model tests a hero with real parameters, levels and businesses, and a randomizer whose
 * draws they script. The parts share one Player, so a test can set a field directly and read the
 * effect through the parameters. The members are built in the order they are declared, and later
 * ones take earlier ones as arguments, so that order must stay.
 */
#pragma once

#include "model/actions/action_factory.h"
#include "model/levels/player_level_up_decorator.h"
#include "tests/common/scripted_randomizer.h"

#include <functional>
#include <gmock/gmock.h>
#include <limits>

namespace Zel::Logic {

using enum ParameterType;
using testing::ElementsAre;
using testing::IsEmpty;

// NaN equals nothing, itself included, so it serves as an input and not as an expected value.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr int kMaxInt = std::numeric_limits<int>::max();
inline constexpr int kMinInt = std::numeric_limits<int>::min();

// A hero with nothing at level 0 of four. His stats reach 100, 120 and 150; the last level has no row of its own.
struct Hero {
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<ILevelComponent> level = std::make_shared<PlayerLevelUpDecorator>(
        player, std::vector<PlayerLevelInfo>{{100, 100, 100}, {120, 120, 120}, {150, 151, 152}});
    // Three thresholds make four levels: leaving level 0 takes 100 experience, level 1 takes 250
    // and level 2 takes 400.
    std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>(std::vector<double>{100, 250, 400}, level, 0);
    std::shared_ptr<IParameterComponent> parameters = std::make_shared<ParameterComponentFacade>(player, levels);
    std::shared_ptr<BusinessManager> businesses = std::make_shared<BusinessManager>(std::vector<Business>{});
    std::shared_ptr<Testing::ScriptedRandomizer> random = std::make_shared<Testing::ScriptedRandomizer>();
    ActionFactory factory{parameters, businesses, level, random};

    double Get(ParameterType type) const { return parameters->GetParameter(type).value; }
};

// An action that runs a test's own code.
class Call final : public Action {
public:
    explicit Call(std::function<void()> function) : _function(std::move(function)) {}

    void Perform() const override { _function(); }
    // The copy holds its own function, but what a lambda captured by reference is still the test's
    // one variable.
    std::unique_ptr<Action> Clone() const override { return std::make_unique<Call>(*this); }

private:
    std::function<void()> _function;
};

} // namespace Zel::Logic
