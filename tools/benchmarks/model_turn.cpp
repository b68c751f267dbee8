/*
 * Times the rules alone, without window or pictures: one turn of a game with twelve businesses,
 * and one forecast of its losses. Small tables written here as text take the place of the game's
 * own, so the load stays the same when the real balance changes. Both benchmarks build their game
 * before the loop, so its making is not timed.
 */
#include "app/game/game_container.h"
#include "data/save/game_loader.h"
#include "data/settings/game_settings.h"
#include "engine/platform/files.h"
#include "model/business/business_loss_analyser.h"
#include "model/cache.h"
#include "model/game/game.h"
#include "services/analytics/analytics_composer.h"
#include "support/container.h"

#include <benchmark/benchmark.h>
#include <sstream>

namespace Zel::Logic {

namespace {

constexpr int kBusinesses = 12;
constexpr int kForecastTurns = 7;

std::shared_ptr<Composition::GameSettings> MakeSettings()
{
    std::stringstream levels("0;100;20\n1e15;10;24\n");
    std::stringstream questions("exam;1;pass;fail;\nhike;2;pass;fail;\n");
    std::stringstream items("work1;+[70-130]Rub,-5%L,-7%S,-5%R;exam,hike;12;;1;;14XP\n");
    std::stringstream businesses;
    for (int number = 1; number <= kBusinesses; ++number) {
        // The rows differ, so that the businesses are not all alike: number 4 gives
        // "business4;[100-200]Rub;3;40Rub;9", and number 5 gives
        // "business5;[100-200]Rub;4;50Rub;10".
        businesses << "business" << number << ";[100-200]Rub;" << 3 + number % 4 << ';' << 10 * number << "Rub;"
                   << 5 + number << '\n';
    }

    const auto reader = Reader::MakeSettingsReader();
    auto settings = std::make_shared<Composition::GameSettings>();
    settings->ReadLevels(levels);
    settings->ReadSuperEvents(questions);
    settings->ReadItems(items, &reader);
    settings->ReadBusiness(businesses, &reader);
    return settings;
}

// A new game whose hero owns every business and can always pay for them.
std::shared_ptr<Container> MakeLateGame()
{
    // Nothing can be below this path, so no save is found.
    Engine::Files::SetDataDirectory("/dev/null");
    ContainerBuilder app;
    Composition::AnalyticsComposer::Compose(app);
    Composition::AnalyticsComposer::ComposeBridge(app);
    Composition::SaveFileComposer::Compose(app);
    app.registerInstance(MakeSettings());

    auto game = Composition::BuildGameContainer(app.build());
    for (int number = 1; number <= kBusinesses; ++number) {
        // The names must be those that MakeSettings writes into the business table.
        game->resolve<IBusinessManager>()->Upgrade({"business" + std::to_string(number)});
    }
    return game;
}

void ModelTurnWithTwelveBusinesses(benchmark::State& state)
{
    const auto container = MakeLateGame();
    const auto game = container->resolve<Game>();
    // Looked up once, outside the loop, so that the search is not counted as part of a turn.
    const Item* work = container->resolve<Cache<Item>>()->Find("work1");
    for (auto _ : state) {
        // The same game goes on from one iteration to the next, so each turn starts from the state
        // that the last one left.
        game->MakeTurn(work);
    }
}
BENCHMARK(ModelTurnWithTwelveBusinesses);

void LossForecastWithTwelveBusinesses(benchmark::State& state)
{
    const auto forecast = MakeLateGame()->resolve<IBusinessLossAnalyser>();
    for (auto _ : state) {
        // Without this the compiler could drop a forecast whose result nobody reads.
        benchmark::DoNotOptimize(forecast->Estimate(kForecastTurns));
    }
}
BENCHMARK(LossForecastWithTwelveBusinesses);

} // namespace

} // namespace Zel::Logic
