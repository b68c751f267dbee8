/*
 * Turns passing days into rewards. The timer calls the manager's Activate, which records a streak
 * day and tells the handlers, and TakeRewards later pays for the recorded days. The streak count
 * and the list of waiting days change separately.
 */
#include "model/bonus/daily_bonus.h"

#include "model/sane_numbers.h"
#include "support/saturate.h"

#include <algorithm>
#include <utility>

namespace Zel::Logic {

DailyBonusManager::DailyBonusManager(std::shared_ptr<IParameterComponent> parameters, std::vector<Parameter> rewards,
                                     int currentDay, std::vector<int> activeDays)
    : _parameters(std::move(parameters)),
      _rewards(std::move(rewards)),
      _activeDays(std::move(activeDays)),
      _currentDay(std::max(currentDay, 0))
{
    for (int& day : _activeDays) {
        day = std::max(day, 0);
    }
}

void DailyBonusManager::Activate()
{
    // Stored before the count goes up, so a new streak begins with day 0, the first reward.
    _activeDays.push_back(_currentDay);
    _currentDay = SaturatingAdd(_currentDay, 1);
    OnBonus();
}

void DailyBonusManager::Reset()
{
    _currentDay = 0;
}

void DailyBonusManager::OnBonus()
{
    Post(&IDailyBonusHandler::OnBonus);
}

void DailyBonusManager::TakeRewards()
{
    // The list is emptied before paying, so a nested call would find nothing to pay twice.
    for (const int day : std::exchange(_activeDays, {})) {
        _parameters->Add(NearestRow(_rewards, day));
    }
}

DailyBonusTimer::DailyBonusTimer(std::shared_ptr<DailyBonusManager> manager, std::shared_ptr<ITimerScheduler> scheduler,
                                 double fireTime)
    : _manager(std::move(manager)), _scheduler(std::move(scheduler))
{
    const double start = _scheduler->CanResumeAt(fireTime) ? fireTime : _scheduler->Today() + kSecondsPerDay;
    _timer = _scheduler->Schedule(start, kSecondsPerDay, [this](int days) { Activate(days); });
    _timer->Update(_scheduler->Now());
}

DailyBonusTimer::~DailyBonusTimer()
{
    // The callback holds a bare this, so it must not fire once this object is gone.
    _timer->Stop();
}

void DailyBonusTimer::Activate(int days)
{
    // With days at 3 the streak restarts and a single bonus, for day 0, is added.
    if (days > 1) {
        _manager->Reset();
    }
    _manager->Activate();
}

} // namespace Zel::Logic
