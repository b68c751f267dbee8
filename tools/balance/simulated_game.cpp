/*
 * Drives the game's model turn by turn for the simulated players. LoadTables builds the container
 * of settings; each SimulatedGame builds its own game container on top of it and reaches the parts
 * of the model through Get. Play and Answer change the game and may cost businesses, so
 * SettleLosses is called after each of them. The queries in between read the model's current
 * state.
 */
#include "tools/balance/simulated_game.h"

#include "app/game/game_container.h"
#include "data/info/item_cache_filler.h"
#include "data/save/game_loader.h"
#include "engine/platform/files.h"
#include "model/business/business_loss.h"
#include "model/cache.h"
#include "model/events/super_event_manager.h"
#include "model/exchange/currency_convertor.h"
#include "model/game/game.h"
#include "model/game/turn_counter.h"
#include "model/losing/fail_detector.h"
#include "services/analytics/analytics_composer.h"
#include "support/container.h"
#include "support/wall_clock.h"

#include <algorithm>
#include <cmath>

namespace Zel::Balance {

using namespace Logic;

std::shared_ptr<Container> LoadTables()
{
    ContainerBuilder builder;
    Composition::AnalyticsComposer::Compose(builder);
    Composition::AnalyticsComposer::ComposeBridge(builder);
    Composition::SaveFileComposer::Compose(builder);
    Composition::GameSettingsComposer::Compose(builder);
    return builder.build();
}

std::shared_ptr<Container> LoadTables(const std::string& resourceFolder)
{
    // Set before anything is composed, so that whatever reads files while the tables are built
    // finds the folder.
    Engine::Files::SetResourceRoot(resourceFolder);
    // The resources hold no save, and a simulated game never writes one.
    Engine::Files::SetDataDirectory(resourceFolder);
    return LoadTables();
}

template <typename T>
T& SimulatedGame::Get() const
{
    // The caller gets a bare reference, so T must be a type whose object the container itself
    // keeps alive.
    return *_game->resolve<T>();
}

SimulatedGame::SimulatedGame(const std::shared_ptr<Container>& tables, int seed)
    : _settings(tables->resolve<Composition::GameSettings>())
{
    // Every random source takes its seed from the clock when it is made, so all of them are made here.
    const WallClock::Replacement clock([seed] { return seed; });
    _game = Composition::BuildGameContainer(tables);
    // The results are dropped: resolving is what matters, as it builds these objects and what they
    // need while the replaced clock is in force.
    Get<Game>();
    Get<Cache<Item>>();
}

int SimulatedGame::GetTurn() const
{
    return Get<TurnCounter>().GetTurn();
}

int SimulatedGame::GetLevel() const
{
    return Get<ILevelComponent>().GetLevel();
}

int SimulatedGame::GetRoom() const
{
    return Get<IBusinessManager>()["story"].level;
}

bool SimulatedGame::IsInLastRoom() const
{
    const auto isChapter = [](const ItemRow& item) { return item.business.name == "story"; };
    // Relies on story levels that start at 0 without gaps: with five chapters the last room has
    // level 4.
    return GetRoom() == std::ranges::count_if(_settings->items, isChapter) - 1;
}

double SimulatedGame::GetAmount(ParameterType type) const
{
    return Get<IParameterComponent>().GetParameter(type).value;
}

double SimulatedGame::GetFullness(ParameterType stat) const
{
    return GetAmount(stat) / Get<IParameterComponent>().GetPercentsBase(stat).value;
}

bool SimulatedGame::Owns(const Business& business) const
{
    return Get<IBusinessManager>().HasEqualOrGreater(business);
}

bool SimulatedGame::IsAvailable(const ItemRow& item) const
{
    return Get<Cache<Item>>().Find(item.name)->IsAvailable();
}

bool SimulatedGame::IsUnlocked(const ItemRow& item) const
{
    // A business already owned is not offered again. The price plays no part in this method, so an
    // unlocked item may still be too dear.
    if (item.level > GetLevel() || (item.GrantsBusiness() && Owns(item.business))) {
        return false;
    }
    return std::ranges::all_of(item.MakeUnlockInfo().requirements.businesses,
                               [this](const Business& business) { return Owns(business); });
}

bool SimulatedGame::IsLost() const
{
    return Get<FailDetector>().IsFailed();
}

bool SimulatedGame::Exchange(Parameter wanted, double budget)
{
    const auto convertor = Get<CurrencyConvertorManager>().GetConvertor(GetOtherCurrency(wanted.type), wanted.type);
    if (!convertor) {
        return false;
    }
    const auto [paid, received] = convertor->GetRate();
    // Exchanges come in whole lots. For 50 wanted at a rate of 30 paid for 20 received, 50 / 20
    // rounds up to 3 lots, which cost 90 and bring 60; a budget below 90 is refused before
    // anything changes.
    const double count = std::ceil(wanted.value / received.value);
    if (count * paid.value > budget) {
        return false;
    }
    convertor->SetConvertedCount(count);
    convertor->Apply();
    ++_exchangeCount;
    return true;
}

void SimulatedGame::Play(const ItemRow& item)
{
    Get<Game>().MakeTurn(Get<Cache<Item>>().Find(item.name));
}

const SuperEvent* SimulatedGame::GetQuestion() const
{
    return Get<ISuperEventManager>().GetCurrentEvent();
}

std::string SimulatedGame::Answer(int answer)
{
    return Get<ISuperEventManager>().SelectVariant(answer);
}

int SimulatedGame::SettleLosses()
{
    // Counted first, because resolving may empty the queue.
    const auto count = static_cast<int>(Get<BusinessLossQueue>().GetBusinesses().size());
    Get<BusinessLossResolver>().Resolve(/*restore=*/false);
    return count;
}

ParameterType GetOtherCurrency(ParameterType currency)
{
    // Pairs Rubles with Dollars. Any other type gives Rubles too, so Afford rules out None and
    // Pont before it asks.
    return currency == ParameterType::Rubles ? ParameterType::Dollars : ParameterType::Rubles;
}

} // namespace Zel::Balance
