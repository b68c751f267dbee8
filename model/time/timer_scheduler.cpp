#include "model/time/timer_scheduler.h"

#include "support/saturate.h"

#include <algorithm>
#include <cmath>

namespace Zel::Logic {

namespace {

// Generous, so that turning the clock back does not earn a day's bonus twice.
constexpr double kLongestWait = 366 * kSecondsPerDay;

} // namespace

Timer::Timer(Callback callback, double fireTime, double period)
    : _callback(std::move(callback)), _fireTime(fireTime), _period(period)
{
}

void Timer::Update(double now)
{
    if (_isWaitLimited) {
        _fireTime = std::min(_fireTime, now + _period);
    }
    if (_stopped || _fireTime > now) {
        return;
    }

    const double periods = std::floor((now - _fireTime) / _period) + 1;
    const double next = _fireTime + _period * periods;
    // From an absurdly distant past the sum loses all its precision.
    _fireTime = next > now && next <= now + _period ? next : now + _period;
    _callback(Saturate<int>(periods));
}

Timer* ITimerScheduler::Schedule(double period, Timer::Callback callback)
{
    return Schedule(Now() + period, period, std::move(callback));
}

double ITimerScheduler::GetTimeToFire(const Timer* timer) const
{
    return timer->GetFireTime() - Now();
}

double ITimerScheduler::GetCompletion(const Timer* timer) const
{
    return 1 - GetTimeToFire(timer) / timer->GetPeriod();
}

bool ITimerScheduler::CanResumeAt(double fireTime) const
{
    return fireTime != 0 && std::isfinite(fireTime) && fireTime - Now() <= kLongestWait;
}

TimerScheduler::TimerScheduler(std::shared_ptr<ITime> time) : _time(std::move(time)) {}

Timer* TimerScheduler::Schedule(double start, double period, Timer::Callback callback)
{
    return _timers.emplace_back(std::make_unique<Timer>(std::move(callback), start, period)).get();
}

void TimerScheduler::Update()
{
    const double now = Now();
    // By index, because a callback may schedule more timers; those wait for the next pass.
    for (std::size_t index = 0, count = _timers.size(); index < count; ++index) {
        _timers[index]->Update(now);
    }
    std::erase_if(_timers, [](const auto& timer) { return timer->IsStopped(); });
}

} // namespace Zel::Logic
