/*
 * Checks that the widget's clocks can be rebuilt from a snapshot and give the same state back when
 * the game is saved. The decorator under test gets one Outside as both receiver and saver, so a
 * single string records the order of its calls.
 */
#include "services/widget/widget_state.h"

#include "support/wall_clock.h"

#include <gmock/gmock.h>

namespace Zel::UI {
namespace {

constexpr double kDay = 86400;
constexpr double kMidnight = 20'000 * kDay;

// Both ends of the saver decorator.
struct Outside final : IWidgetStateReceiver, IGameSaver {
    void SetState(const WidgetGameState& value) override
    {
        state = value;
        calls += "state ";
    }
    bool Save() override
    {
        calls += "save ";
        return true;
    }
    bool Clear() override
    {
        calls += "clear ";
        return true;
    }

    WidgetGameState state;
    std::string calls;
};

TEST(WidgetState, ClocksRebuiltFromASnapshotGoOnAndAreHandedOutBeforeASave)
{
    double now = kMidnight - 50;
    // Reads now by reference, so changing the variable moves the clock.
    const WallClock::Replacement clock([&] { return now; });
    const WidgetGameState snapshot{40, 90, now + 10, 20, 3, kMidnight};
    ContainerBuilder builder;
    Composition::WidgetComposer::Compose(builder, snapshot);
    const auto clocks = builder.build();
    const auto outside = std::make_shared<Outside>();
    WidgetGameSaverDecorator saver(outside, clocks->resolve<WidgetGameFacade>(), outside);

    saver.Save();
    saver.Clear();
    EXPECT_EQ(outside->calls, "state save clear ");
    EXPECT_EQ(outside->state, snapshot);

    // Ends 5 seconds after midnight. The first value gains 3, at 10, 30 and 50 seconds, and its
    // next step at 70 is 15 away. The day's count goes from 3 to 4.
    now += 55;
    clocks->resolve<Logic::TimerScheduler>()->Update();
    saver.Save();
    EXPECT_EQ(outside->state, (WidgetGameState{43, 90, now + 15, 20, 4, kMidnight + kDay}));
}

} // namespace
} // namespace Zel::UI
