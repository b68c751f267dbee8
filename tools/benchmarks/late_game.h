#pragma once

#include "tests/game/game_test.h"
#include "tools/benchmarks/bare/sdl_window.h"

namespace Zel::Benchmarks {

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
