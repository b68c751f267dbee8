/*
 * Checks what hangs on the clock: the scheduler, energy that comes back over time and the daily
 * bonus. Time stands still until a test moves it; Wait moves it in one jump and then updates the
 * scheduler once, so a long wait looks like time spent away from the game. Saved times are also
 * tried with absurd values, which must lead neither to endless waiting nor to more than is due.
 */
#include "model/bonus/daily_bonus.h"
#include "model/energy/energy.h"
#include "support/wall_clock.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

constexpr double kMidnight = 20'000 * kSecondsPerDay;
// Fifteen hours into the UTC day, which leaves nine until the next midnight.
constexpr double kAfternoon = kMidnight + 15 * 3600;

struct Timers : testing::Test {
    double now = kAfternoon;
    // The time is read from the field at each call. The scheduler is declared below, so it is
    // built and destroyed while this clock is in force.
    WallClock::Replacement clock{[this] { return now; }};
    std::shared_ptr<TimerScheduler> scheduler = std::make_shared<TimerScheduler>(std::make_shared<Time>());

    void Wait(double seconds)
    {
        now += seconds;
        scheduler->Update();
    }
};

TEST_F(Timers, TimeIsToldInWholeMillisecondsAndUtcDays)
{
    // The fraction of a millisecond is cut off, not rounded: 12.9 becomes 12.
    now += 0.0129;
    EXPECT_EQ(scheduler->Now(), kAfternoon + 0.012);
    EXPECT_EQ(scheduler->Today(), kMidnight);
}

TEST_F(Timers, MissedPeriodsComeInOneCallAndThePhaseIsKept)
{
    std::vector<int> calls;
    const Timer* timer = scheduler->Schedule(30, [&](int periods) { calls.push_back(periods); });
    Wait(12);
    EXPECT_DOUBLE_EQ(scheduler->GetCompletion(timer), 0.4);
    Wait(18);
    // The clock is now 135 seconds past the start. The periods ending at 60, 90 and 120 come as
    // one call with 3, and the next ends at 150, 15 seconds away.
    Wait(105);
    EXPECT_THAT(calls, ElementsAre(1, 3));
    EXPECT_EQ(scheduler->GetTimeToFire(timer), 15);
}

TEST_F(Timers, ACallbackStopsOthersAtOnceAndWhatItSchedulesWaitsAPass)
{
    std::string log;
    Timer* second = nullptr;
    // Both timers are due in the same pass. The first stops the second before its turn, and the
    // one it schedules, though due already, waits for the next pass.
    scheduler->Schedule(now, 30, [&](int) {
        log += 'a';
        second->Stop();
        scheduler->Schedule(now, 30, [&](int) { log += 'c'; });
    });
    second = scheduler->Schedule(now, 30, [&](int) { log += 'b'; });
    Wait(0);
    EXPECT_EQ(log, "a");
    Wait(0);
    EXPECT_EQ(log, "ac");
}

TEST_F(Timers, EnergyCatchesUpOnTheTimeAway)
{
    // With 95 saved and the restore due 100 seconds ago, units came 100, 70, 40 and 10 seconds
    // ago: energy is 99 and the next is due in 20. At or above the maximum nothing is awaited and
    // the time is 0. A time of 0, NaN or more than a period ahead is replaced by one full period
    // from now, and negative energy counts as 0.
    const struct {
        int saved;
        double restoreTime;
        int energy;
        double nextRestore;
    } cases[] = {{95, now - 100, 99, now + 20}, {98, now - 200, 100, 0}, {300, now - 200, 300, 0},
                 {5, now + 3600, 5, now + 30},  {5, 0, 5, now + 30},     {5, kNaN, 5, now + 30},
                 {5, 1e300, 5, now + 30},       {5, -1e300, 100, 0},     {kMinInt, now, 1, now + 30}};
    for (const auto& [saved, restoreTime, energy, nextRestore] : cases) {
        const auto manager = std::make_shared<EnergyManager>(saved, 100);
        const EnergyRestorer restorer(manager, scheduler, 30, restoreTime);
        EXPECT_EQ(manager->GetEnergy(), energy) << saved << " at " << restoreTime - now;
        EXPECT_EQ(restorer.GetRestoreTime(), nextRestore) << saved << " at " << restoreTime - now;
    }
    // The restorers are gone, and so must their timers be.
    Wait(kSecondsPerDay);
}

TEST_F(Timers, EnergyComesBackOnlyBelowTheMaximumAndSpendingKeepsThePhase)
{
    const auto manager = std::make_shared<EnergyManager>(101, 100);
    const EnergyRestorer restorer(manager, scheduler, 30, 0);
    EnergySpender spender(manager);

    spender.SpendEnergy();
    EXPECT_EQ(restorer.GetRestoreCompletion(), 1);
    // Going from 100 to 99 starts the period. The spending 15 seconds later does not restart it,
    // so completion is 0.5 and the unit arrives after 15 more.
    spender.SpendEnergy();
    Wait(15);
    spender.SpendEnergy();
    EXPECT_EQ(restorer.GetRestoreCompletion(), 0.5);
    Wait(15);
    EXPECT_EQ(manager->GetEnergy(), 99);
    // Ten periods pass, but one unit is lacking and the rest are not stored up.
    Wait(300);
    EXPECT_EQ(manager->GetEnergy(), 100);
    EXPECT_EQ(restorer.GetRestoreTime(), 0);

    manager->SetEnergy(0);
    EXPECT_FALSE(spender.IsAvailable());
}

TEST_F(Timers, TurningTheClockBackDelaysEnergyByOnePeriodAtMost)
{
    const auto manager = std::make_shared<EnergyManager>(0, 100);
    const EnergyRestorer restorer(manager, scheduler, 30, 0);
    // The update after the jump moves the fire time, now a day ahead, to one period from the new
    // time; the unit comes 30 seconds later.
    Wait(-kSecondsPerDay);
    Wait(29);
    EXPECT_EQ(manager->GetEnergy(), 0);
    Wait(1);
    EXPECT_EQ(manager->GetEnergy(), 1);
}

struct DailyBonus : Timers, Hero, IDailyBonusHandler {
    std::shared_ptr<DailyBonusManager> bonus = std::make_shared<DailyBonusManager>(
        parameters, std::vector<Parameter>{{Pont, 10}, {Pont, 20}}, 0, std::vector<int>{});
    int notices = 0;
    // Declared last, so the subscription starts when the counter and the manager exist and ends
    // before they are gone.
    Subscription subscription = bonus->Subscribe(this);

    void OnBonus() override { ++notices; }
};

TEST_F(DailyBonus, GrowsEachMidnightAndAMissedDayBreaksTheStreak)
{
    const DailyBonusTimer timer(bonus, scheduler, 0);
    Wait(9 * 3600 - 1);
    EXPECT_EQ(notices, 0);
    // The clock stands one second before midnight, so each step of a day crosses one midnight. The
    // last crosses two, which gives a single notice and starts the streak again at 0.
    for (const double days : {1, 1, 1, 2}) {
        Wait(days * kSecondsPerDay);
    }
    EXPECT_EQ(notices, 4);
    EXPECT_THAT(bonus->GetActiveDays(), ElementsAre(0, 1, 2, 0));

    bonus->TakeRewards();
    bonus->TakeRewards();
    // The third day is past the end of the two rewards and repeats the last one. The second
    // TakeRewards adds nothing.
    EXPECT_EQ(Get(Pont), 10 + 20 + 20 + 10);
}

TEST_F(DailyBonus, AnAbsurdFireTimeYieldsAtMostOneDay)
{
    // A finite time in the far past gives one bonus, not one for every day since; the other values
    // give none and are replaced by a time within the next day.
    const struct {
        double fireTime;
        int days;
    } cases[] = {{kNaN, 0}, {-kInfinity, 0}, {1e300, 0}, {-1e300, 1}};
    for (const auto& [fireTime, days] : cases) {
        notices = 0;
        const DailyBonusTimer timer(bonus, scheduler, fireTime);
        Wait(1);
        EXPECT_EQ(notices, days) << fireTime;
        EXPECT_LE(timer.GetFireTime(), now + kSecondsPerDay);
    }
}

} // namespace

} // namespace Zel::Logic
