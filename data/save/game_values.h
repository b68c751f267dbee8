#pragma once

#include "data/storage/value.h"
#include "model/business/business.h"
#include "model/parameters/parameter.h"
#include "model/parameters/player.h"

// How the types of the rules are laid out in a saved tree.
namespace Zel::Storage {

// The maxima of the stats are not stored: they come back unlimited, until the level table sets them.
template <>
struct Codec<Logic::Player> {
    static void Write(Value& value, const Logic::Player& player);
    static Logic::Player Read(const Value& value);
};

template <>
struct Codec<Logic::Business> {
    static void Write(Value& value, const Logic::Business& business);
    static Logic::Business Read(const Value& value);
};

template <>
struct Codec<Logic::Parameter> {
    static void Write(Value& value, const Logic::Parameter& parameter);
    static Logic::Parameter Read(const Value& value);
};

// A parameter and the number of turns it has stayed at zero.
using ParameterTurns = std::pair<Logic::ParameterType, int>;

template <>
struct Codec<ParameterTurns> {
    static void Write(Value& value, const ParameterTurns& run);
    static ParameterTurns Read(const Value& value);
};

} // namespace Zel::Storage
