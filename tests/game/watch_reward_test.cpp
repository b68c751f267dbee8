/*
 * Checks how gifts from outside reach the player, using a source that the test controls.
 * Gifts.Send announces a reward, the observer shows it at once in an idle game, and during a turn
 * it stays with the source until the stage performs. Both are resolved from a container built over
 * that of the running main scene.
 */
#include "services/watch_reward/watch_reward.h"

#include "tests/game/game_test.h"

namespace Zel::Testing {
namespace {

constexpr auto kGiftLine = "подарок";
constexpr auto kTakeButton = "ResultLayer/Button";

// A source that has a gift whenever the test sends one.
class Gifts final : public UI::IWatchRewardManager {
public:
    void Send(double rubles)
    {
        // Set before the handlers are told, because they may ask for the reward while being told.
        _rubles = rubles;
        _handlers.Post(&UI::IWatchRewardHandler::OnReward);
    }

    bool HasReward() const override { return _rubles > 0; }
    // The exchange leaves 0 behind, so a gift can be taken once: after 777 is taken, HasReward is
    // false.
    Logic::Parameter TakeReward() override { return {Logic::ParameterType::Rubles, std::exchange(_rubles, 0)}; }
    void AddHandler(UI::IWatchRewardHandler* handler) override { _handlers.AddHandler(handler); }
    void RemoveHandler(UI::IWatchRewardHandler* handler) override { _handlers.RemoveHandler(handler); }

private:
    Logic::Dispatcher<UI::IWatchRewardHandler> _handlers;
    double _rubles = 0;
};

// The running game, with a source of gifts composed on top of its main scene.
class WatchReward : public GameTest {
protected:
    WatchReward()
    {
        // The game has to run first, as the container below is built on that of its main scene.
        Play(QuietGame());
        ContainerBuilder builder;
        builder.registerInstance(_gifts);
        builder.registerType<UI::WatchRewardManagerDecorator>()
            .as<UI::IWatchRewardManager>()
            .with<UI::IWatchRewardManager, Gifts>();
        _container = builder.build(CatchMainSceneContainer());
    }

    std::shared_ptr<Gifts> _gifts = std::make_shared<Gifts>();
    std::shared_ptr<Container> _container;
};

TEST_F(WatchReward, AGiftToAnIdleGameIsShownAtOnceAndSaved)
{
    // Held to the end of the test, so that the observer is alive when the gift is sent.
    const auto observer = _container->resolve<UI::WatchRewardObserver>();
    _gifts->Send(777);
    EXPECT_TRUE(WaitForText(kGiftLine));
    EXPECT_TRUE(WaitForText("777"));
    TapWhenReady(kTakeButton);
    EXPECT_TRUE(WaitUntilGone("ResultLayer"));
    EXPECT_EQ(ReadSave().player.rubles, 777);
}

TEST_F(WatchReward, AGiftDuringATurnWaitsForTheStage)
{
    const auto observer = _container->resolve<UI::WatchRewardObserver>();
    const auto stage = _container->resolve<UI::WatchRewardStage>();
    PlayItem("love1");
    _gifts->Send(50);
    _game->Wait(2);
    EXPECT_FALSE(_game->FindText(kGiftLine));

    stage->Perform();
    EXPECT_FALSE(stage->IsDone());
    TapWhenReady(kTakeButton);
    EXPECT_TRUE(WaitUntilGone("ResultLayer"));
    EXPECT_TRUE(stage->IsDone());
    // The gift has been taken, so the stage has nothing more to open.
    EXPECT_FALSE(stage->WillOpen());
    EXPECT_EQ(SaveNow().player.rubles, 50);
}

} // namespace
} // namespace Zel::Testing
