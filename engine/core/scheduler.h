#pragma once

#include "engine/core/stable_list.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Zel::Engine {

// When a scheduled callback runs, in seconds of frame time.
struct Timing {
    static constexpr unsigned kRepeatForever = 4294967294u;

    static constexpr Timing Once(float delay) { return {0, 0, delay}; }
    static constexpr Timing Every(float interval) { return {interval, kRepeatForever, 0}; }
    static constexpr Timing EveryFrame() { return Every(0); }

    float interval = 0;
    unsigned repeat = kRepeatForever; // runs after the first
    float delay = 0;                  // before the first run; 0 waits one interval
};

// Keyed callbacks on the frame loop. The director has one, and so has each node. A callback runs at most once a frame
// and may schedule or unschedule anything, itself included.
class Scheduler {
public:
    // Receives the seconds since it was scheduled or last ran.
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    // Replaces whatever was scheduled under the key.
    void Schedule(std::string key, Timing timing, Callback callback);
    void Unschedule(std::string_view key);
    void UnscheduleAll();
    bool IsEmpty() const;

    void Update(float seconds);

private:
    struct Timer;

    StableList<std::shared_ptr<Timer>> _timers;
};

} // namespace Zel::Engine
