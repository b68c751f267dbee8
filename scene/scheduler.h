#pragma once

#include "engine/core/node.h"

#include <memory>

namespace Zel::Kovo {

// Timed callbacks, each named by a number. Whatever is still scheduled stops with the scheduler; an owner that may go
// sooner holds a SchedulerSubscription instead of a number.
class Scheduler {
public:
    using Callback = Engine::Scheduler::Callback;

    Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // On the next frame.
    unsigned Once(Callback callback);
    // Without a delay the callback runs before this returns.
    unsigned Once(float delay, Callback callback);
    unsigned Period(float interval, Callback callback);
    unsigned EveryFrame(Callback callback);
    void Stop(unsigned id);

private:
    friend class SchedulerSubscription;

    unsigned Add(Engine::Timing timing, Callback callback);

    std::shared_ptr<Engine::Scheduler> _timers;
    std::string _frameKey;
};

// A callback, on every frame unless told otherwise, that lasts exactly as long as this object.
class SchedulerSubscription {
public:
    SchedulerSubscription(std::shared_ptr<Scheduler> scheduler, Scheduler::Callback callback,
                          Engine::Timing timing = Engine::Timing::EveryFrame());
    SchedulerSubscription(const SchedulerSubscription&) = delete;
    SchedulerSubscription& operator=(const SchedulerSubscription&) = delete;
    ~SchedulerSubscription();

private:
    std::shared_ptr<Scheduler> _scheduler;
    unsigned _id;
};

// A callback that runs while its node is in the running scene and this object lives.
class SchedulerRef {
public:
    SchedulerRef(Engine::Node* node, Engine::Timing timing, Scheduler::Callback callback);
    SchedulerRef(SchedulerRef&&) noexcept = default;
    SchedulerRef& operator=(SchedulerRef&& other) noexcept;
    ~SchedulerRef();

    void Unschedule();
    // Lets go of the node and leaves the callback running on it.
    void Release();

private:
    Engine::RefPtr<Engine::Node> _node;
    unsigned _id;
};

} // namespace Zel::Kovo
