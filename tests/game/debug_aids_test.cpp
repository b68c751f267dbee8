#include "app/debug/test_contexts.h"
#include "tests/common/resource_folders.h"
#include "tests/game/game_test.h"
#include "tests/stage/scene_fixture.h"

#include <filesystem>

namespace Zel::Testing {
namespace {

class DebugAids : public GameTest {
protected:
    template <class Context>
    void Show()
    {
        Launch();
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
    // In a copy of the resources, it takes the place of the safe's button.
    namespace fs = std::filesystem;
    const TemporaryDirectory resources;
    fs::copy(GetBakedResources(), resources.GetPath(), fs::copy_options::recursive);
    {
        SceneFixture scenes;
        scenes.Add("SafeDialog/Button.xml", R"(<TestRestartButton size="144 128">
            <Button name="Button" style="red" size="144 128"/></TestRestartButton>)");
        fs::copy(scenes.GetFolder().GetPath("SafeDialog/Button.csb"), resources.GetPath("Scenes/SafeDialog/Button.csb"),
                 fs::copy_options::overwrite_existing);
    }
    _options.resources = resources.GetPath();

    SavedState save = QuietGame();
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

} // namespace
} // namespace Zel::Testing
