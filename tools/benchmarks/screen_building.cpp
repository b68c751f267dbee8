#include "scene/dialog/dialog.h"
#include "screens/lists/item_node.h"
#include "screens/sections/sections_layer.h"
#include "tests/game/game_test.h"

#include <benchmark/benchmark.h>

namespace Zel::UI {

namespace {

constexpr int kTopLevel = 35;
constexpr int kEarnings = 1;
constexpr int kLove = 2;
constexpr int kSchool = 4;

// The game on its tallest screen and at its last level, where no entry is locked.
class LateGame final : public Testing::GameTest {
public:
    LateGame()
    {
        _options.size = {768, 1664};
        Testing::SavedState save = QuietGame();
        save.player.level = kTopLevel;
        Play(save);
    }

    using GameTest::OpenList;

    template <class T>
    T& GetNode(std::string_view names) const
    {
        return dynamic_cast<T&>(*_game->Get(names).node);
    }

    // All of a frame but the filling of pixels.
    void RunFrame()
    {
        _game->RunFrames();
        benchmark::DoNotOptimize(&_game->Draw());
    }

private:
    void TestBody() override {}
};

// The whole frame in which one page gives way to another. A frame has 16 ms.
void OpenListPage(benchmark::State& state, int first, int second)
{
    LateGame game;
    auto& layer = dynamic_cast<SectionsLayer&>(*game.GetNode<Engine::Node>("BottomBar").GetParent());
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
    LateGame game;
    game.OpenList("story");
    auto& entry = game.GetNode<ItemNode>("story5/Unavailable");
    for (auto _ : state) {
        entry.Activate();
        game.RunFrame();

        state.PauseTiming();
        game.GetNode<Kovo::Dialog>("RequirementsDialog").Remove();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenRequirementsDialog)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Zel::UI
