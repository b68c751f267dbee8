#include "scene/dialog/dialog.h"
#include "screens/lists/item_node.h"
#include "screens/sections/sections_layer.h"
#include "tools/benchmarks/late_game.h"

#include <benchmark/benchmark.h>

namespace Zel::UI {

namespace {

using Benchmarks::LateGame;

constexpr Engine::PixelSize kTallestScreen{768, 1664};
constexpr int kEarnings = 1;
constexpr int kLove = 2;
constexpr int kSchool = 4;

// The whole frame in which one page gives way to another. A frame has 16 ms.
void OpenListPage(benchmark::State& state, int first, int second)
{
    LateGame game(kTallestScreen);
    game.Play();
    auto& layer = dynamic_cast<SectionsLayer&>(*game.NodeOf<Engine::Node>("BottomBar").GetParent());
    for (auto _ : state) {
        layer.SetSection(first, false);
        game.RunFrame();
        std::swap(first, second);
    }
}
BENCHMARK_CAPTURE(OpenListPage, Stats, kLove, kSchool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenListPage, EarningsAndStats, kEarnings, kSchool)->Unit(benchmark::kMillisecond);

// The same for the frame in which a tap on a dimmed item brings up what it requires.
void OpenRequirementsDialog(benchmark::State& state)
{
    LateGame game(kTallestScreen);
    game.Play();
    game.OpenList("story");
    auto& entry = game.NodeOf<ItemNode>("story5/Unavailable");
    for (auto _ : state) {
        entry.Activate();
        game.RunFrame();

        state.PauseTiming();
        game.NodeOf<Kovo::Dialog>("RequirementsDialog").Remove();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenRequirementsDialog)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Zel::UI
