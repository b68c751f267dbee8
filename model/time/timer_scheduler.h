#pragma once

#include "model/time/time.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zel::Logic {

// A periodic wall-clock timer. However late it is polled it fires once, with the number of periods that have passed.
class Timer {
public:
    using Callback = std::function<void(int periods)>;

    Timer(Callback callback, double fireTime, double period);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    double GetFireTime() const { return _fireTime; }
    double GetPeriod() const { return _period; }
    bool IsStopped() const { return _stopped; }

    void Update(double now);
    // From now on it never waits longer than one period, even when the clock is turned back.
    void LimitWait() { _isWaitLimited = true; }
    // The scheduler destroys a stopped timer in its next pass.
    void Stop() { _stopped = true; }

private:
    Callback _callback;
    double _fireTime;
    double _period;
    bool _stopped = false;
    bool _isWaitLimited = false;
};

// Owns the timers and tells the time they run on.
class ITimerScheduler : public ITime {
public:
    // The timer is first due at `start`, but does not fire from within this call.
    virtual Timer* Schedule(double start, double period, Timer::Callback callback) = 0;
    // The timer is first due one period from now.
    Timer* Schedule(double period, Timer::Callback callback);

    // Negative when overdue.
    double GetTimeToFire(const Timer* timer) const;
    // The share of the running period that has passed.
    double GetCompletion(const Timer* timer) const;
    // Whether a timer can go on from this saved fire time. 0 stands for "no timer"; NaN and times that no running
    // timer could have had count as that too.
    bool CanResumeAt(double fireTime) const;
};

// Fires the timers that are due whenever it is polled.
class TimerScheduler final : public ITimerScheduler {
public:
    explicit TimerScheduler(std::shared_ptr<ITime> time);

    double Now() const override { return _time->Now(); }
    double Today() const override { return _time->Today(); }

    using ITimerScheduler::Schedule;
    Timer* Schedule(double start, double period, Timer::Callback callback) override;

    void Update();

private:
    std::vector<std::unique_ptr<Timer>> _timers;
    std::shared_ptr<ITime> _time;
};

} // namespace Zel::Logic
