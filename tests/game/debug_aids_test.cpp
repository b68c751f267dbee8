/*
 * Tries the debugging helpers inside a launched game. Show puts a context's scene in place of the
 * current one, so that a dialog can be worked without a game being played; the last two tests
 * instead play a quiet game and use the restart button and the tutorial overlays on it.
 */
#include "app/debug/test_contexts.h"
#include "app/debug/tutorial_test_composer.h"
#include "engine/nodes/color_layer.h"
#include "engine/widgets/widget.h"
#include "support/non_lazy.h"
#include "tests/game/game_test.h"

namespace Zel::Testing {
namespace {

class DebugAids : public GameTest {
protected:
    template <class Context>
    void Show()
    {
        Launch();
        // The context is a temporary released after this statement, so the scene has to hold
        // whatever it still needs from it.
        _game->GetDirector().ReplaceScene(std::make_shared<Context>()->CreateScene(), {});
        _game->Wait(1);
    }
};

TEST_F(DebugAids, TheExchangeWorksWithoutAGame)
{
    Show<Composition::TestCurrecnyConvertorContext>();
    TapClick("Activate");
    TapWhenReady("ButtonRight");
    TapWhenReady("PanelRD/Button");
    TapWhenReady("SectionButton1");
    EXPECT_EQ(TextOf("RateLabel"), "1/20");
    EXPECT_EQ(TextOf("ValueLabel1"), "101");
    EXPECT_EQ(TextOf("ValueLabel2"), "3.97K");
}

TEST_F(DebugAids, TheDailyBonusWorksWithoutAGame)
{
    Show<Composition::TestDailyBonusContext>();
    EXPECT_TRUE(_game->Find("Day2/Glow"));
    TapClick("Activate");
    EXPECT_TRUE(WaitUntilGone("DailyBonusDialog"));
}

TEST_F(DebugAids, TheSafeWorksWithoutAGame)
{
    Show<Composition::TestSafeContext>();
    TapClick("Activate");
    EXPECT_EQ(TextOf("OccupancyLabel"), "20%");
}

TEST_F(DebugAids, TheRestartButtonStartsANewGameAndKeepsWhatOutlivesOne)
{
    // Comes before Play, so that the scene is built with the restart button in it.
    ReplaceScene("SafeDialog/Button", R"(<TestRestartButton size="144 128">
        <Button name="Button" style="red" size="144 128"/></TestRestartButton>)");

    SavedState save = QuietGame();
    // None of these is zero or empty, so the checks below can tell what was reset from what was
    // kept.
    save.turn = 30;
    save.player.rubles = 700;
    save.energy = 123;
    save.pets = {"cat"};
    Play(save);
    TapWhenReady("Side/Button");
    _game->Wait(2);
    Quit();

    const SavedState restarted = ReadSave();
    EXPECT_EQ(restarted.turn, 0);
    EXPECT_EQ(restarted.player.rubles, 0);
    EXPECT_EQ(restarted.energy, 123);
    EXPECT_EQ(restarted.pets, save.pets);
}

TEST_F(DebugAids, TheTutorialOverlaysLightTheTabsAndSwallowTheirTaps)
{
    constexpr auto kTab = "BottomBar/SectionButton1";
    const auto colorOf = [this](std::string_view names) {
        const Engine::Vec2 place = _game->Get(names).GetCenter();
        return _game->Render().At(static_cast<int>(place.x), static_cast<int>(place.y));
    };
    Play(QuietGame());
    ContainerBuilder builder;
    Composition::TutorialTestComposer::Compose(builder);
    const auto container = builder.build(CatchMainSceneContainer());
    // Taken before the shade goes in, as the colour the lit tab must still have under it.
    const Engine::Color tab = colorOf(kTab);

    constexpr Engine::Color kShade{1, 2, 3};
    Engine::Node& scene = *_game->Get("Scene").node;
    // The shade covers the whole scene before the overlays are created, so a tab that keeps its
    // colour must be drawn above it, while the settings button, which is not lit, shows 1, 2, 3.
    scene.AddChild(Engine::create<Engine::ColorLayer>(kShade, scene.GetSize()));
    Composition::CreateNonLazyComponents(*container);
    EXPECT_EQ(colorOf(kTab), tab);
    EXPECT_EQ(colorOf("Settings/Button"), kShade);

    Engine::Director& director = _game->GetDirector();
    const Engine::Vec2 place = director.ToWorld(_game->Get(kTab).GetCenter());
    // The touch is split in two to look at the tab while it is held: the press must reach it and
    // highlight it, but the release must not open its list.
    director.BeginTouch(place);
    EXPECT_TRUE(dynamic_cast<Engine::Widget&>(*_game->Get(kTab).node).IsHighlighted());
    director.EndTouch(place);
    _game->Wait(1);
    EXPECT_FALSE(Shows("Earnings"));
}

} // namespace
} // namespace Zel::Testing
