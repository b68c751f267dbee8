#pragma once

#include "model/dispatcher.h"
#include "model/parameters/parameter_component.h"
#include "model/time/timer_scheduler.h"

#include <memory>
#include <vector>

namespace Zel::Logic {

// Hears that another bonus day is waiting to be taken.
class IDailyBonusHandler {
public:
    virtual ~IDailyBonusHandler() = default;
    virtual void OnBonus() {}
};

// The streak of days on which the player came back, and the rewards not yet taken.
class DailyBonusManager : public Dispatcher<IDailyBonusHandler> {
public:
    // One reward for each day of a streak, at least one; later days get the last.
    DailyBonusManager(std::shared_ptr<IParameterComponent> parameters, std::vector<Parameter> rewards, int currentDay,
                      std::vector<int> activeDays);

    const std::vector<Parameter>& GetRewards() const { return _rewards; }
    // The days whose rewards are waiting, counted from 0.
    const std::vector<int>& GetActiveDays() const { return _activeDays; }
    // The length of the streak.
    int GetCurrentDay() const { return _currentDay; }

    // Adds the next day of the streak.
    void Activate();
    // Starts the streak again; waiting rewards stay.
    void Reset();
    void OnBonus();
    void TakeRewards();

private:
    std::shared_ptr<IParameterComponent> _parameters;
    std::vector<Parameter> _rewards;
    std::vector<int> _activeDays;
    int _currentDay;
};

// Adds a bonus day at every UTC midnight. A whole day missed breaks the streak.
class DailyBonusTimer {
public:
    // Catches up at once when the saved `fireTime` has passed.
    DailyBonusTimer(std::shared_ptr<DailyBonusManager> manager, std::shared_ptr<ITimerScheduler> scheduler,
                    double fireTime);
    DailyBonusTimer(const DailyBonusTimer&) = delete;
    DailyBonusTimer& operator=(const DailyBonusTimer&) = delete;
    ~DailyBonusTimer();

    double GetFireTime() const { return _timer->GetFireTime(); }

private:
    void Activate(int days);

    std::shared_ptr<DailyBonusManager> _manager;
    std::shared_ptr<ITimerScheduler> _scheduler;
    Timer* _timer;
};

} // namespace Zel::Logic
