#pragma once

#include "tools/balance/simulated_game.h"

#include <map>
#include <optional>
#include <set>

namespace Zel::Balance {

// A game that is neither won nor lost by then is given up.
inline constexpr int kTurnLimit = 4000;

enum class PlayerKind { Sensible, Careless, Random };

// What happened in one game. Turns are counted from 1, up to the last room.
struct PlayThrough {
    std::optional<int> wonAt;
    std::optional<int> lostAt;
    std::optional<int> firstLevelUp;
    // The turn on which each thing that can be owned was first bought.
    std::map<std::string, int> purchases;
    // The most turns from one new level or new purchase to the next.
    int longestDullStretch = 0;
    int questions = 0;
    int exchanges = 0;
    int businessesLost = 0;
    // The items played, the questions asked and the outcomes met, those just after the last room included.
    std::set<std::string> seen;
};

// The same seed gives the same game. Nobody knows what an answer will bring, so every player answers at random; the
// careless one neglects each stat in turn from seed to seed.
PlayThrough Play(const std::shared_ptr<Container>& tables, PlayerKind kind, int seed);

} // namespace Zel::Balance
