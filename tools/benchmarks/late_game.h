#pragma once

#include "app/launch_entry.h"
#include "tests/game/game_test.h"
#include "tools/benchmarks/bare/sdl_window.h"

namespace Zel::Benchmarks {

// Whether the bare window is of the same kind as the game's, so that comparing the two is fair.
inline bool HasTheGamesBuffers()
{
    const Engine::ViewAttributes game = Composition::LaunchEntry().GetViewAttributes();
    constexpr WindowBuffers kBare;
    return game.red == kBare.red && game.green == kBare.green && game.blue == kBare.blue && game.alpha == kBare.alpha &&
           game.depth == kBare.depth && game.stencil == kBare.stencil && game.samples == kBare.samples;
}

// A saved game at its last level, where no entry is locked and the hero owns every gadget, and the means to play it.
class LateGame final : public Testing::GameTest {
public:
    explicit LateGame(Engine::PixelSize size = {kWindowWidth, kWindowHeight})
    {
        constexpr int kTopLevel = 35;
        constexpr int kGadgets = 12;
        _options.size = size;
        Testing::SavedState save = QuietGame();
        save.player.level = kTopLevel;
        save.businesses.push_back({"gadget", kGadgets, 0});
        WriteSave(save);
    }

    using GameTest::Launch, GameTest::OpenList, GameTest::Play, GameTest::ScrollTo, GameTest::SetRows,
        GameTest::TapClick;
    using GameTest::NodeOf;

    Drive::Driver& GetDriver() { return *_game; }

    // All of a frame but the filling of pixels.
    const Engine::DrawList& RunFrame()
    {
        _game->RunFrames();
        return _game->Draw();
    }

private:
    void TestBody() override {}
};

} // namespace Zel::Benchmarks
