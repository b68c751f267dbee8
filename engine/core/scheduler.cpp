/*
 * Counts keyed timers down by frame time and runs those that fall due. Schedule files a timer with
 * its first wait, Update takes the frame's seconds off each one, and a timer leaves by its key or
 * just before its last run.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace Zel::Engine {

namespace {

// Sixty frames of 1/60 s must make a second, whatever the rounding.
constexpr double kTolerance = 1e-4;

} // namespace

struct Scheduler::Timer {
    std::string key;
    Timing timing;
    Callback callback;
    double remaining;
    float sinceLastRun = 0;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    // Drops the callbacks while the list is still whole, since destroying what they captured may
    // call back into it.
    UnscheduleAll();
}

void Scheduler::Schedule(std::string key, Timing timing, Callback callback)
{
    Unschedule(key);
    const float wait = timing.delay > 0 ? timing.delay : timing.interval;
    _timers.Add(std::make_shared<Timer>(Timer{std::move(key), timing, std::move(callback), wait}));
}

void Scheduler::Unschedule(std::string_view key)
{
    _timers.RemoveIf([&](const auto& timer) { return timer->key == key; });
}

void Scheduler::UnscheduleAll()
{
    _timers.RemoveIf([](const auto&) { return true; });
}

bool Scheduler::IsEmpty() const
{
    return _timers.IsEmpty();
}

void Scheduler::Update(float seconds)
{
    _timers.ForEach([&](const std::shared_ptr<Timer>& timer) {
        timer->sinceLastRun += seconds;
        timer->remaining -= seconds;
        if (timer->remaining > kTolerance) {
            return;
        }
        // Lateness shortens the next wait: 0.25 s late on a 1 s interval leaves 0.75. Lateness
        // beyond a whole interval is dropped, not caught up.
        timer->remaining = std::max(0.0, timer->remaining + timer->timing.interval);
        if (timer->timing.repeat == 0) {
            _timers.RemoveIf([&](const auto& other) { return other == timer; });
        } else if (timer->timing.repeat < Timing::kRepeatForever) {
            --timer->timing.repeat;
        }
        timer->callback(std::exchange(timer->sinceLastRun, 0.f));
    });
}

} // namespace Zel::Engine
