/*
 * Plays every kind of player through the same seeds and sets the results side by side in a
 * Markdown table. WriteReport gathers one column of games per kind, then asks Summarise for a cell
 * per measure and column. A Measure reads one figure from a finished game, or nothing. The names
 * seen in all the games are pooled, and ListUnseen checks the settings against them to find
 * content that no game reached.
 */
#include "tools/balance/report.h"

#include "support/container.h"

#include <algorithm>
#include <functional>
#include <ostream>

namespace Zel::Balance {

namespace {

using Games = std::vector<PlayThrough>;
// Empty for a game in which the thing never happened.
using Measure = std::function<std::optional<int>(const PlayThrough&)>;

// Sets the order of the columns; kHeading must name the kinds in the same order.
constexpr PlayerKind kKinds[] = {PlayerKind::Sensible, PlayerKind::Careless, PlayerKind::Random};
constexpr const char* kHeading = "| Median (least–most) | Sensible | Careless | Random |\n|---|---|---|---|\n";

std::string Summarise(const Games& games, const Measure& measure)
{
    std::vector<int> values;
    for (const auto& game : games) {
        if (const auto value = measure(game)) {
            values.push_back(*value);
        }
    }
    if (values.empty()) {
        return "never";
    }
    std::ranges::sort(values);
    using std::to_string;
    const std::string share = values.size() < games.size() ? " in " + to_string(values.size()) + " games" : "";
    // With the values 10, 20, 30 and 40 the index is 2, so the upper middle one, 30, is the median
    // and the cell begins "30 (10–40)".
    return to_string(values[values.size() / 2]) + " (" + to_string(values.front()) + "–" + to_string(values.back()) +
           ")" + share;
}

Measure TurnOfPurchase(const std::string& item)
{
    // Captures the name by value, since the measure is called after the argument is gone.
    return [item](const PlayThrough& game) -> std::optional<int> {
        const auto found = game.purchases.find(item);
        return found == game.purchases.end() ? std::nullopt : std::optional(found->second);
    };
}

std::vector<std::pair<std::string, Measure>> ListMeasures(const Composition::GameSettings& settings)
{
    std::vector<std::pair<std::string, Measure>> measures = {
        {"Turn of the first level-up", &PlayThrough::firstLevelUp},
        {"Turn of the first friend", TurnOfPurchase("friend1")},
        {"Turn of the first business", TurnOfPurchase("business1")},
    };
    for (const auto& item : settings.items) {
        if (item.business.name == "story" && item.business.level > 0) {
            // Story levels count from 0 and rooms from 1, so the item that brings level 1 opens
            // room 2.
            measures.emplace_back("Turn of room " + std::to_string(item.business.level + 1), TurnOfPurchase(item.name));
        }
    }
    measures.emplace_back("Turn of losing the game", &PlayThrough::lostAt);
    // Unlike the turns above, the plain counts from here on become a filled optional for every
    // game, zero included.
    measures.emplace_back("Longest dull stretch", &PlayThrough::longestDullStretch);
    measures.emplace_back("Questions asked", &PlayThrough::questions);
    measures.emplace_back("Exchanges made", &PlayThrough::exchanges);
    measures.emplace_back("Businesses and friends lost", &PlayThrough::businessesLost);
    return measures;
}

// Pets' events are left out: no new game has a pet.
std::string ListUnseen(const Composition::GameSettings& settings, const std::set<std::string>& seen)
{
    std::string unseen;
    const auto check = [&](const std::string& name) {
        if (!seen.contains(name)) {
            unseen += (unseen.empty() ? "" : ", ") + name;
        }
    };
    for (const auto& item : settings.items) {
        if (item.name != "story1") { // owned from the start
            check(item.name);
        }
    }
    for (const auto& question : settings.superEvents) {
        check(question.name);
        for (const auto& outcomes : question.variants) {
            std::ranges::for_each(outcomes, check);
        }
    }
    return unseen.empty() ? "nothing" : unseen;
}

} // namespace

void WriteReport(std::ostream& out, const std::shared_ptr<Container>& tables, int seedCount)
{
    std::vector<Games> columns;
    std::set<std::string> seen;
    for (const auto kind : kKinds) {
        Games& games = columns.emplace_back();
        for (int seed = 1; seed <= seedCount; ++seed) {
            games.push_back(Play(tables, kind, seed));
            // merge moves the names out of the game's own set, which keeps just those already
            // pooled, so that set is no longer a record of the game.
            seen.merge(games.back().seen);
        }
    }

    const auto settings = tables->resolve<Composition::GameSettings>();
    // Output starts after all the games are played, so a dead end thrown by a player leaves no
    // half-written table.
    out << kHeading;
    for (const auto& [title, measure] : ListMeasures(*settings)) {
        out << "| " << title;
        for (const auto& games : columns) {
            out << " | " << Summarise(games, measure);
        }
        out << " |\n";
    }
    out << "\nGames for each player: " << seedCount << ". Never reached: " << ListUnseen(*settings, seen) << ".\n";
}

} // namespace Zel::Balance
