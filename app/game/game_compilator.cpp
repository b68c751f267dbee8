/*
 * Apart from SetTurn, which stores its number until Finish, the setters register their components
 * with the builder, mostly as factory lambdas that run when the container resolves them. The
 * lambdas capture values and not `this`, so they stay valid after the compilator is gone. Because
 * they resolve their collaborators late, they may name types that another setter or composer
 * registers afterwards. Levels, stats and money are brought into range on the way in. The caller
 * must end with Finish, which registers the game and the turn counter.
 */
#include "app/game/game_compilator.h"

#include "data/settings/game_settings.h"
#include "model/bonus/daily_bonus.h"
#include "model/business/business_loss.h"
#include "model/energy/energy.h"
#include "model/events/pets.h"
#include "model/exchange/currency_convertor.h"
#include "model/game/game.h"
#include "model/levels/player_level_up_decorator.h"
#include "model/losing/fail_detector.h"
#include "model/parameters/safe.h"
#include "model/sane_numbers.h"
#include "services/analytics/game_reporters.h"
#include "support/non_lazy.h"

#include <algorithm>
#include <limits>

namespace Zel::Composition {

using namespace Logic;

namespace {

using enum ParameterType;

constexpr int kTurnsBetweenQuestions = 10;
constexpr int kTurnsBetweenEventsOfOnePet = 25;
constexpr int kTurnsBetweenEventsOfManyPets = 15;
constexpr int kMaxEnergy = 100;
// At 30 seconds for one energy, the full 100 takes 3000 seconds, which is 50 minutes.
constexpr double kSecondsPerEnergy = 30;

// Each side of a rate has a lower and an upper bound, and equal bounds fix it: the first row sets
// 70 to 80 rubles against exactly 1 dollar, the second 1 dollar against 60 to 70 rubles.
const std::vector<CurrencyRateRange> kRateRanges = {
    {{{Rubles, 70}, {Rubles, 80}}, {{Dollars, 1}, {Dollars, 1}}},
    {{{Dollars, 1}, {Dollars, 1}}, {{Rubles, 60}, {Rubles, 70}}},
};

// The screens count levels from 1, so one more must still fit.
int ClampLevel(int level)
{
    // A saved level of -3 becomes 0, and the largest int is lowered by one, so that adding 1 for
    // the screen cannot overflow.
    return std::clamp(level, 0, std::numeric_limits<int>::max() - 1);
}

Player Sanitize(Player player)
{
    for (LimitedValue* stat : {&player.love, &player.school, &player.authority}) {
        // Not idle: setting a stat to its own value sends the loaded number through the setter,
        // while the field itself can be filled without it.
        stat->Set(stat->value);
    }
    for (double* money : {&player.pont, &player.rubles, &player.dollars}) {
        *money = FiniteAtLeastZero(*money);
    }
    player.level = ClampLevel(player.level);
    return player;
}

std::vector<Business> Sanitize(std::vector<Business> businesses)
{
    for (Business& business : businesses) {
        business.level = ClampLevel(business.level);
    }
    return businesses;
}

} // namespace

std::vector<Parameter> GetDailyRewards()
{
    return {{Pont, 10}, {Pont, 20}, {Pont, 40}, {Pont, 100}, {Pont, 250}, {Pont, 700}, {Pont, 2000}};
}

// The builder is held by reference and must outlive this object.
GameCompilator::GameCompilator(std::shared_ptr<GameSettings> settings, ContainerBuilder& builder)
    : _settings(std::move(settings)), _builder(builder)
{
}

void GameCompilator::SetTurn(int turn)
{
    // Kept back, not registered: the counter has to come after the other rules, so Finish
    // registers it. Without a call the turn stays 0.
    _turn = turn;
}

void GameCompilator::SetExperience(double experience)
{
    const auto make = [settings = _settings, experience](Container& game) {
        return std::make_shared<LevelManager>(settings->GetExperiencePerLevel(), game.resolve<ILevelComponent>(),
                                              experience);
    };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetPlayer(const Player& player)
{
    // A call on ILevelComponent meets the analytics decorator first and then
    // PlayerLevelUpDecorator, which works on the player. The inner link is registered under its
    // own class, so that the interface leads to the outer one.
    const auto makeLevel = [settings = _settings](Container& game) {
        return std::make_shared<PlayerLevelUpDecorator>(game.resolve<Player>(), settings->GetPlayerLevelInfo());
    };
    _builder.registerInstance(std::make_shared<Player>(Sanitize(player)));
    _builder.registerInstanceFactory(makeLevel).singleInstance();
    _builder.registerType<UI::LevelComponentAnalyticsDecorator>()
        .as<ILevelComponent>()
        .with<ILevelComponent, PlayerLevelUpDecorator>()
        .singleInstance();
}

void GameCompilator::SetBusiness(std::vector<Business> businesses)
{
    // The list is moved out of the lambda, so a second run would make a manager without these
    // businesses; singleInstance sees to it that the lambda runs once.
    const auto make = [businesses = Sanitize(std::move(businesses))](Container&) mutable {
        return std::make_shared<BusinessManager>(std::move(businesses));
    };
    // Registered under its own class, because IBusinessManager belongs to the decorators that
    // BusinessComposer puts around it.
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetHasPetsEvent(bool hasPetsEvent)
{
    const auto make = [hasPetsEvent](Container& game) {
        return std::make_shared<PetsManager>(game.resolve<EventSelector>(), game.resolve<PetsSelector>(), hasPetsEvent);
    };
    // One object under two names: as IGameComponent it joins the game's rules, and asSelf lets
    // others resolve it by class.
    _builder.registerInstanceFactory(make).as<IGameComponent>().asSelf().singleInstance();
}

void GameCompilator::SetEventsCooldown(int cooldown)
{
    // The outermost of three links: the cooldown wraps the pets decorator, which wraps
    // SuperEventManager. The two inner ones are registered by SetCurrentEventName, so both setters
    // have to be called.
    const auto make = [cooldown](Container& game) {
        return std::make_shared<CooldownSuperEventManagerDecorator>(game.resolve<PetsSuperEventManagerDecorator>(),
                                                                    kTurnsBetweenQuestions, cooldown);
    };
    _builder.registerInstanceFactory(make).as<ISuperEventManager>().as<IGameComponent>().asSelf().singleInstance();
}

void GameCompilator::SetCurrentEventName(const std::string& name)
{
    const auto make = [name](Container& game) {
        // An empty name gives a null current event, and the cache is not asked. Any other name is
        // looked up as late as this because the cache is reached through the container.
        const SuperEvent* current = name.empty() ? nullptr : game.resolve<Cache<SuperEvent>>()->Find(name);
        return std::make_shared<SuperEventManager>(game.resolve<SuperEventSelector>(), game.resolve<EventSelector>(),
                                                   current);
    };
    _builder.registerInstanceFactory(make).singleInstance();
    _builder.registerType<PetsSuperEventManagerDecorator>()
        .with<ISuperEventManager, SuperEventManager>()
        .singleInstance();
}

void GameCompilator::SetZeroParameters(const std::vector<std::pair<ParameterType, int>>& runs)
{
    const auto make = [runs](Container& game) {
        return std::make_shared<ZeroParameterDetector>(game.resolve<IParameterComponent>(), runs);
    };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetCurrencyConvertionRate(std::vector<CurrencyRate> rates)
{
    const auto make = [rates = std::move(rates)](Container& game) {
        return std::make_shared<CurrencyConvertorManager>(kRateRanges, rates, game.resolve<IParameterComponent>(),
                                                          game.resolve<Randomizer>());
    };
    _builder.registerInstanceFactory(make).as<IGameComponent>().asSelf().singleInstance();
}

void GameCompilator::SetSafeCapacity(double capacity)
{
    const auto make = [capacity](Container&) { return std::make_shared<Safe>(Safe{FiniteAtLeastZero(capacity)}); };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetDailyBonus(int currentDay, std::vector<int> activeDays)
{
    const auto make = [currentDay, activeDays = std::move(activeDays)](Container& game) {
        return std::make_shared<DailyBonusManager>(game.resolve<IParameterComponent>(), GetDailyRewards(), currentDay,
                                                   activeDays);
    };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetDailyBonusFireTime(double time)
{
    const auto make = [time](Container& game) {
        return std::make_shared<DailyBonusTimer>(game.resolve<DailyBonusManager>(), game.resolve<ITimerScheduler>(),
                                                 time);
    };
    _builder.registerInstanceFactory(make).singleInstance();
    // A timer has to run even if no other object asks for it, so it must not wait for its first
    // resolve.
    MakeNonLazy<DailyBonusTimer>(_builder);
}

void GameCompilator::SetEnergy(int energy)
{
    const auto make = [energy](Container&) { return std::make_shared<EnergyManager>(energy, kMaxEnergy); };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetEnergyRestoreTime(double time)
{
    const auto make = [time](Container& game) {
        return std::make_shared<EnergyRestorer>(game.resolve<EnergyManager>(), game.resolve<ITimerScheduler>(),
                                                kSecondsPerEnergy, time);
    };
    _builder.registerInstanceFactory(make).singleInstance();
    MakeNonLazy<EnergyRestorer>(_builder);
    // RegisterNonLazy registers the handler as well, whereas MakeNonLazy above acts on a type
    // already registered.
    RegisterNonLazy<UI::AnalyticsEnergyHandler>(_builder);
}

void GameCompilator::SetLostBusiness(std::vector<Business> businesses)
{
    // Lost businesses pass the same level check as owned ones, and here too the list can be moved
    // out just once.
    const auto make = [businesses = Sanitize(std::move(businesses))](Container&) mutable {
        return std::make_shared<BusinessLossQueue>(std::move(businesses));
    };
    _builder.registerInstanceFactory(make).singleInstance();
}

void GameCompilator::SetPets(std::vector<std::string> pets)
{
    const auto makeSelector = [](Container& game) {
        return std::make_shared<PetsSelector>(kTurnsBetweenEventsOfOnePet, kTurnsBetweenEventsOfManyPets,
                                              game.resolve<PetsCollection>(), game.resolve<TurnCounter>(),
                                              game.resolve<Randomizer>());
    };
    const auto makeCollection = [pets = std::move(pets)](Container&) mutable {
        return std::make_shared<PetsCollection>(std::move(pets));
    };
    _builder.registerInstanceFactory(makeSelector).singleInstance();
    _builder.registerInstanceFactory(makeCollection).singleInstance();
}

void GameCompilator::Finish()
{
    // Takes the turn as it stands now, so a later SetTurn has no effect.
    const auto makeTurns = [turn = _turn](Container&) { return std::make_shared<TurnCounter>(turn); };
    _builder.registerType<Game>().singleInstance();
    _builder.registerInstanceFactory(makeTurns).as<IGameComponent>().asSelf().singleInstance();
}

} // namespace Zel::Composition
