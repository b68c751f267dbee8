/*
 * Checks when timed callbacks and application notices arrive and when they stop. Scheduler
 * callbacks are driven by the stage's frames, 60 to a second, and counted in _calls. Notices are
 * posted through static calls and reach whoever is registered at that moment. In both, a callback
 * lives no longer than its owner, be it a scheduler, a subscription, a node or a manager.
 */
#include "scene/app_notifications.h"
#include "scene/scheduler.h"
#include "tests/stage/stage.h"

#include <gtest/gtest.h>
#include <optional>

namespace Zel::Kovo {
namespace {

class Scheduling : public testing::Test {
protected:
    Testing::Stage _stage;
    std::shared_ptr<Scheduler> _scheduler = std::make_shared<Scheduler>();
    int _calls = 0;
    Scheduler::Callback _count = [this](float) { ++_calls; };
};

TEST_F(Scheduling, CallbacksComeOnTimeUntilStopped)
{
    // A delay of 0 calls back inside Once, before any frame.
    _scheduler->Once(0, _count);
    EXPECT_EQ(_calls, 1);

    _scheduler->Once(1, _count);
    const unsigned periodic = _scheduler->Period(0.5f, _count);
    // Frame 30 brings the first periodic call; frame 60 brings the second together with the
    // one-second call.
    _stage.RunFrames(59);
    EXPECT_EQ(_calls, 2);
    _stage.RunFrames(1);
    EXPECT_EQ(_calls, 4);

    _scheduler->Stop(periodic);
    _stage.Wait(2);
    EXPECT_EQ(_calls, 4);
}

TEST_F(Scheduling, NothingRunsAfterItsOwnerEvenWithinTheFrame)
{
    auto other = std::make_shared<Scheduler>();
    std::optional<SchedulerSubscription> subscription;
    // Registered before _count, so the subscription ends earlier in the very frame in which _count
    // was due.
    other->EveryFrame([&](float) { subscription.reset(); });
    subscription.emplace(other, _count);
    // Here the scheduler is destroyed from inside its own callback and must skip the ones still to
    // come.
    _scheduler->EveryFrame([&](float) { _scheduler.reset(); });
    _scheduler->EveryFrame(_count);

    _stage.RunFrames(3);

    EXPECT_EQ(_calls, 0);
}

TEST_F(Scheduling, ANodesCallbackWaitsForTheSceneAndEndsWithItsLastOwner)
{
    const Engine::RefPtr<Engine::Node> node = Engine::create<Engine::Node>();
    std::optional<SchedulerRef> first(std::in_place, node, Engine::Timing::EveryFrame(), _count);
    _stage.RunFrames();
    EXPECT_EQ(_calls, 0);

    _stage.Add(node.get());
    std::optional<SchedulerRef> second(std::move(*first));
    // The moved-from object no longer owns the callback, so destroying it must not stop the calls.
    first.reset();
    _stage.RunFrames();
    second.reset();
    _stage.RunFrames();
    EXPECT_EQ(_calls, 1);

    // Release lets the callback outlive this temporary, which would otherwise end it with the
    // statement.
    SchedulerRef(node, Engine::Timing::EveryFrame(), _count).Release();
    _stage.RunFrames();
    EXPECT_EQ(_calls, 2);
}

TEST(AppNotices, ReachHandlersOnlyWhileTheManagerLives)
{
    // The manager gets a plain pointer, so the handler stands outside the block and outlives it.
    struct : IAppHandler {
        void OnAppEnter() override { heard += "enter "; }
        void OnAppExit() override { heard += "exit "; }
        std::string heard;
    } handler;
    {
        AppNotificationManager manager;
        manager.AddHandler(&handler);
        AppNotificationManager::PostAppExit();
        AppNotificationManager::PostAppEnter();
    }
    AppNotificationManager::PostAppExit();

    EXPECT_EQ(handler.heard, "exit enter ");
}

TEST(AppNotices, ASubscriptionHearsItsOwnEventForAsLongAsItIsKept)
{
    std::string heard;
    std::optional<Engine::EventListener> background(
        AppNotificationManager::Subscribe("applicationDidEnterBackground", [&] { heard += "background "; }));
    const Engine::EventListener other = AppNotificationManager::Subscribe("other", [&] { heard += "other "; });
    AppNotificationManager::PostAppExit();
    AppNotificationManager::PostAppEnter();
    // The second exit is then unheard, while the other listener still gets its event.
    background.reset();
    AppNotificationManager::PostAppExit();
    Engine::EventListener::Dispatch("other");

    EXPECT_EQ(heard, "background other ");
}

} // namespace
} // namespace Zel::Kovo
