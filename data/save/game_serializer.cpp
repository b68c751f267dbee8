/*
 * Copies the state of the rules between a game and a saved tree, one named child for each value.
 * Saving pulls the values from the facade, and loading pushes them into a compilator; neither
 * class checks a value or keeps a copy of it. Both directions are split in two, so that one part
 * can be dropped with a lost game while the daily bonus, energy and pets stay. The key strings are
 * what ties the two directions together, so a key must be renamed on both sides at once.
 */
#include "data/save/game_serializer.h"

#include "data/save/game_values.h"

namespace Zel::Logic {

GameSerializer::GameSerializer(std::shared_ptr<IGameFacade> game) : _game(std::move(game)) {}

// A key added here also needs an entry of the same kind under gameState in the layout of
// save_layout.cpp, or IsWholeSave turns down every file that holds it.
void GameSerializer::Save(Storage::Value& part) const
{
    part["turn"] = _game->GetTurn();
    part["experience"] = _game->GetExperience();
    part["player"] = _game->GetPlayer();
    part["business"] = _game->GetBusiness();
    part["hasPetsEvent"] = _game->GetHasPetsEvent();
    part["eventsCooldown"] = _game->GetEventsCooldown();
    part["currentEvent"] = _game->GetCurrentEventName();
    part["zeroParameters"] = _game->GetZeroParameters();
    part["currencyConvertionRate"] = _game->GetCurrencyConvertionRate();
    part["safeCapacity"] = _game->GetSafeCapacity();
    part["lostBusiness"] = _game->GetLostBusiness();
}

void GameSerializer::SavePermanent(Storage::Value& part) const
{
    part["dailyBonusCurrentDay"] = _game->GetDailyBonusCurrentDay();
    part["dailyBonusActiveDays"] = _game->GetDailyBonusActiveDays();
    part["dailyBonusFireTime"] = _game->GetDailyBonusFireTime();
    part["energy"] = _game->GetEnergy();
    part["energyRestoreTime"] = _game->GetEnergyRestoreTime();
    part["pets"] = _game->GetPets();
}

GameDeserializer::GameDeserializer(std::shared_ptr<IGameCompilator> compilator) : _compilator(std::move(compilator)) {}

void GameDeserializer::Load(const Storage::Value& part)
{
    // The order of these calls is the order in which the components act in a turn.
    _compilator->SetTurn(part["turn"].Get<int>());
    _compilator->SetExperience(part["experience"].Get<double>());
    _compilator->SetPlayer(part["player"].Get<Player>());
    _compilator->SetBusiness(part["business"].GetArray<Business>());
    _compilator->SetHasPetsEvent(part["hasPetsEvent"].GetFlag());
    _compilator->SetEventsCooldown(part["eventsCooldown"].Get<int>());
    _compilator->SetCurrentEventName(part["currentEvent"].GetText());
    _compilator->SetZeroParameters(part["zeroParameters"].GetArray<Storage::ParameterTurns>());
    _compilator->SetCurrencyConvertionRate(part["currencyConvertionRate"].GetArray<std::pair<Parameter, Parameter>>());
    _compilator->SetSafeCapacity(part["safeCapacity"].Get<double>());
    _compilator->SetLostBusiness(part["lostBusiness"].GetArray<Business>());
}

void GameDeserializer::LoadPermanent(const Storage::Value& part)
{
    // The day and the list of active days are stored under two keys but belong to one call.
    _compilator->SetDailyBonus(part["dailyBonusCurrentDay"].Get<int>(), part["dailyBonusActiveDays"].GetArray<int>());
    _compilator->SetDailyBonusFireTime(part["dailyBonusFireTime"].Get<double>());
    _compilator->SetEnergy(part["energy"].Get<int>());
    _compilator->SetEnergyRestoreTime(part["energyRestoreTime"].Get<double>());
    _compilator->SetPets(part["pets"].GetArray<std::string>());
}

} // namespace Zel::Logic
