/*
 * Feeds a compilator the starting values that stand in for a save. The two functions are
 * independent, so the caller can use either one when only that half failed to load.
 */
#include "app/game/new_game.h"

#include <limits>

namespace Zel::Composition {

namespace {

using enum Logic::ParameterType;

// The real maxima come from the level table.
constexpr Logic::LimitedValue kStartingStat = {100, std::numeric_limits<double>::max()};
// Passed as the starting events cooldown, counted in turns.
constexpr int kTurnsBeforeFirstQuestion = 50;
constexpr double kSafeCapacity = 5000;
// Well above the maximum, so that the first sitting is a long one.
constexpr int kStartingEnergy = 300;

} // namespace

void SetNewGameState(Logic::IGameCompilator& compilator)
{
    Logic::Player player;
    player.love = player.school = player.authority = kStartingStat;

    compilator.SetTurn(0);
    compilator.SetExperience(0);
    compilator.SetPlayer(player);
    compilator.SetBusiness({{"story"}});
    compilator.SetHasPetsEvent(false);
    compilator.SetEventsCooldown(kTurnsBeforeFirstQuestion);
    compilator.SetCurrentEventName("");
    compilator.SetZeroParameters({{Love, 0}, {School, 0}, {Authority, 0}});
    // Each direction has its own rate: 40 rubles stand against 1 dollar in the first pair and 30
    // in the second, so changing one leaves the other as it is.
    compilator.SetCurrencyConvertionRate({{{Rubles, 40}, {Dollars, 1}}, {{Dollars, 1}, {Rubles, 30}}});
    compilator.SetSafeCapacity(kSafeCapacity);
    compilator.SetLostBusiness({});
}

void SetNewPermanentState(Logic::IGameCompilator& compilator)
{
    compilator.SetDailyBonus(0, {});
    compilator.SetDailyBonusFireTime(0);
    compilator.SetEnergy(kStartingEnergy);
    compilator.SetEnergyRestoreTime(0);
    compilator.SetPets({});
}

} // namespace Zel::Composition
