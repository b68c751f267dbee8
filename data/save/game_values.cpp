/*
 * Lays out players, businesses, parameters and runs of zero turns as small lists of named values,
 * and builds them again from those names. Each Write has a Read that uses the same keys, so the
 * order of the children does not matter. The keys must also agree with the layout that IsWholeSave
 * tests a file against.
 */
#include "data/save/game_values.h"

#include <limits>

namespace Zel::Storage {

namespace {

// Pairs the stored number with the largest double as its maximum, so a loaded stat is not cut
// before the real limit is known.
Logic::LimitedValue ReadStat(const Value& value)
{
    return {value.Get<double>(), std::numeric_limits<double>::max()};
}

} // namespace

void Codec<Logic::Player>::Write(Value& value, const Logic::Player& player)
{
    value["love"] = player.love.value;
    value["school"] = player.school.value;
    value["authority"] = player.authority.value;
    value["pont"] = player.pont;
    value["rubles"] = player.rubles;
    value["dollars"] = player.dollars;
    value["level"] = player.GetLevel();
}

Logic::Player Codec<Logic::Player>::Read(const Value& value)
{
    Logic::Player player;
    player.love = ReadStat(value["love"]);
    player.school = ReadStat(value["school"]);
    player.authority = ReadStat(value["authority"]);
    player.pont = value["pont"].Get<double>();
    player.rubles = value["rubles"].Get<double>();
    player.dollars = value["dollars"].Get<double>();
    player.level = value["level"].Get<int>();
    return player;
}

void Codec<Logic::Business>::Write(Value& value, const Logic::Business& business)
{
    value["level"] = business.level;
    value["turn"] = business.turn;
    value["name"] = business.name;
}

Logic::Business Codec<Logic::Business>::Read(const Value& value)
{
    // The braces fill name, level and turn by position, which differs from the order in which
    // Write stores them.
    return {value["name"].GetText(), value["level"].Get<int>(), value["turn"].Get<int>()};
}

void Codec<Logic::Parameter>::Write(Value& value, const Logic::Parameter& parameter)
{
    // The type goes out as its text, not as its number, so reordering the enum leaves old files
    // readable but changing a text does not.
    value["type"] = Logic::ToString(parameter.type);
    value["value"] = parameter.value;
}

Logic::Parameter Codec<Logic::Parameter>::Read(const Value& value)
{
    return {Logic::ToParameterType(value["type"].GetText()), value["value"].Get<double>()};
}

void Codec<ParameterTurns>::Write(Value& value, const ParameterTurns& run)
{
    value["parameter"] = Logic::ToString(run.first);
    value["turns"] = run.second;
}

ParameterTurns Codec<ParameterTurns>::Read(const Value& value)
{
    return {Logic::ToParameterType(value["parameter"].GetText()), value["turns"].Get<int>()};
}

} // namespace Zel::Storage
