#include "data/save/game_saver.h"
#include "engine/scene_file/reader_registry.h"
#include "model/game/game.h"
#include "scene/containers/game_restarter.h"
#include "scene/dialog/dialog_manager.h"
#include "tests/game/container_probe.h"
#include "tests/game/game_test.h"
#include "tests/game/scripted_ad_bridge.h"

#include <functional>

namespace Zel::Testing {
namespace {

using namespace testing;

constexpr auto kQuestion = "ResponceNotificationLayer";

// A game whose home page hands the test its container, on a network that answers nothing by itself. "love1" fills
// love, and a save that holds "trial" opens with that question.
class TearDown : public GameTest {
protected:
    TearDown()
    {
        SetRows("items.csv", "love1;+100%L;;;;1;;");
        SetRows("superevents.csv", "trial;1;trial_loss;trial_loss;");
        SetRows("supereventsInfo.csv", "trial;GOX;Что выберете?;Штраф;Штраф");
        SetRows("events.csv", "trial_loss;-40%R;1;;");
        SetRows("eventsInfo.csv", "trial_loss;;Вот штраф.;bad");
        ReplaceScene("SafeDialog/Button", R"(<Node size="144 128"><Probe/></Node>)");
    }

    // Goes through the title to the main scene, with the probe known to the loader by then.
    void PlayProbed(const SavedState& save)
    {
        WriteSave(save);
        Launch();
        Engine::ReaderRegistry::Register("ProbeReader", &Engine::GetReader<ContainerProbe>);
        TapWhenReady("StartScene/Button");
        _game->Wait(1);
    }

    std::shared_ptr<ScriptedAdBridge> _bridge = ScriptedAdBridge::Install();
};

// The old scene is released only after the fade, and then nothing of its game may be reached: the sanitizer build
// catches whatever still is.
TEST_F(TearDown, AGameReplacedInTheMiddleOfAnythingTakesAllItsPartsAlong)
{
    const struct {
        const char* state;
        int turn;
        const char* question;
        std::function<void()> reach;
    } cases[] = {
        {"a question coming in", 0, "trial", [] {}},
        {"a question open", 0, "trial", [this] { ASSERT_TRUE(WaitFor(kQuestion)); }},
        {"a turn just made", 0, "", [this] { PlayItem("love1"); }},
        {"a turn's tail half done", 0, "",
         [this] {
             PlayItem("love1");
             _game->Wait(0.6);
         }},
        {"an ad card awaited", 49, "",
         [this] {
             PlayItem("love1");
             ASSERT_TRUE(WaitFor("LoadLayer"));
         }},
        {"a dialog coming in", 0, "", [this] { TapWhenReady("Settings/Button"); }},
    };
    for (const auto& [state, turn, question, reach] : cases) {
        SCOPED_TRACE(state);
        SavedState save = QuietGame();
        save.turn = turn;
        save.currentEvent = question;
        PlayProbed(save);
        std::shared_ptr<Composition::IGameRestarter> restarter;
        std::vector<std::weak_ptr<void>> old;
        {
            // The probe sits on the home page, which a list replaces.
            const auto page = ContainerProbe::container.lock();
            ASSERT_TRUE(page);
            restarter = page->resolve<Composition::IGameRestarter>();
            old = {page, page->resolve<Kovo::DialogManager>(), page->resolve<UI::IGameSaver>(),
                   page->resolve<Logic::Game>()};
        }
        reach();
        restarter->Restart(Engine::kBlack);

        _game->Wait(1);
        EXPECT_THAT(old, Each(Truly([](const auto& part) { return part.expired(); })));
        EXPECT_TRUE(Shows("Scene/TopBar"));
        PlayItem("love1");
        Quit();
        EXPECT_EQ(ReadSave().turn, 1) << "the new game is played and saved";
    }
}

} // namespace
} // namespace Zel::Testing
