/*
 * Chooses the next item for the simulated players. SensiblePlayer works down a fixed order: a low
 * stat, a currency that cannot cover its reserve, an affordable wish, earning towards the first
 * wish, and idle earning. Its helpers share Afford, which may carry out an exchange as it answers,
 * so a mere search can change the game. RandomPlayer skips all this and draws from the available
 * items.
 */
#include "tools/balance/players.h"

#include <algorithm>
#include <stdexcept>

namespace Zel::Balance {

namespace {

using Logic::Parameter;
using Logic::ParameterType;
using Items = std::vector<const ItemRow*>;

constexpr double kLowStat = 0.3;
constexpr std::array kCurrencies = {ParameterType::Pont, ParameterType::Rubles, ParameterType::Dollars};

template <typename Predicate>
Items SelectItems(const SimulatedGame& game, Predicate predicate)
{
    Items items;
    for (const auto& item : game.GetSettings().items) {
        if (predicate(item)) {
            items.push_back(&item);
        }
    }
    return items;
}

// What one round of the owned businesses' payments takes.
double GetReserve(const SimulatedGame& game, ParameterType currency)
{
    double reserve = 0;
    for (const auto& row : game.GetSettings().business) {
        if (row.payment.amount.type == currency && game.Owns(row.business)) {
            reserve += row.payment.amount.value;
        }
    }
    return reserve;
}

double GetSpare(const SimulatedGame& game, ParameterType currency)
{
    return game.GetAmount(currency) - GetReserve(game, currency);
}

// Whether the price can be paid without touching the reserve, after an exchange if need be.
bool Afford(SimulatedGame& game, Parameter price)
{
    if (price.type == ParameterType::None) {
        return true;
    }
    // With 60 in hand, 30 of it reserved, and a price of 50, the spare is 30 and the lack 20, so
    // an exchange for 20 is tried with the spare of the other currency. Pont has no exchange. A
    // reserve above the amount in hand makes the spare negative and the lack larger than the
    // price.
    const double lack = price.value - GetSpare(game, price.type);
    if (lack <= 0) {
        return true;
    }
    return price.type != ParameterType::Pont &&
           game.Exchange({price.type, lack}, GetSpare(game, GetOtherCurrency(price.type)));
}

const ItemRow* FindFirstAffordable(SimulatedGame& game, const Items& items)
{
    // The search stops at the first success, so at most one exchange is made; a refused one
    // changes nothing.
    const auto found = std::ranges::find_if(items, [&](const ItemRow* item) { return Afford(game, item->payment); });
    return found == items.end() ? nullptr : *found;
}

// The unlocked items of a list, the strongest first.
Items ListNewestFirst(const SimulatedGame& game, const std::string& list)
{
    auto items =
        SelectItems(game, [&](const ItemRow& item) { return item.name.starts_with(list) && game.IsUnlocked(item); });
    // Relies on the table naming the weaker items of a list first.
    std::ranges::reverse(items);
    return items;
}

const char* GetListThatRaises(ParameterType type)
{
    switch (type) {
    case ParameterType::Love: return "love";
    case ParameterType::School: return "school";
    case ParameterType::Authority: return "respect";
    case ParameterType::Pont: return "crime";
    default: return "work";
    }
}

const ItemRow& Raise(SimulatedGame& game, ParameterType type)
{
    const ItemRow* item = FindFirstAffordable(game, ListNewestFirst(game, GetListThatRaises(type)));
    if (!item) {
        throw std::runtime_error("a dead end: nothing raises " + ToString(type));
    }
    return *item;
}

Items ListWishes(const SimulatedGame& game)
{
    auto wishes =
        SelectItems(game, [&](const ItemRow& item) { return item.GrantsBusiness() && game.IsUnlocked(item); });
    // Stable, so wishes of the same level keep the table's order.
    std::ranges::stable_sort(wishes, {}, &ItemRow::level);
    return wishes;
}

} // namespace

const ItemRow& SensiblePlayer::ChooseItem(SimulatedGame& game)
{
    if (const ItemRow* remedy = MendStats(game)) {
        return *remedy;
    }
    for (const auto currency : kCurrencies) {
        // A price of 0 asks whether the reserve itself is covered, if need be by an exchange.
        if (!Afford(game, {currency, 0})) {
            return Raise(game, currency);
        }
    }

    const Items wishes = ListWishes(game);
    if (const ItemRow* purchase = FindFirstAffordable(game, wishes)) {
        return *purchase;
    }
    if (!wishes.empty()) {
        // The first wish has a real currency here, since a price of type None would have been
        // affordable above.
        return Raise(game, wishes.front()->payment.type);
    }

    // Flipped before use, so the first idle turn earns Pont and the next one Rubles.
    _earnsPontWhenIdle = !_earnsPontWhenIdle;
    return Raise(game, _earnsPontWhenIdle ? ParameterType::Pont : ParameterType::Rubles);
}

const ItemRow* SensiblePlayer::MendStats(SimulatedGame& game) const
{
    // A neglected stat counts as full, so it cannot fall below kLowStat and ask for a remedy.
    const auto fullness = [&](ParameterType stat) { return stat == _neglected ? 1 : game.GetFullness(stat); };
    const auto lowest = std::ranges::min(kStats, {}, fullness);
    return fullness(lowest) < kLowStat ? &Raise(game, lowest) : nullptr;
}

const ItemRow& RandomPlayer::ChooseItem(SimulatedGame& game)
{
    const Items items = SelectItems(game, [&](const ItemRow& item) { return game.IsAvailable(item); });
    if (items.empty()) {
        throw std::runtime_error("a dead end: no item is available");
    }
    return **_dice->Evaluate1(items.begin(), items.end());
}

} // namespace Zel::Balance
