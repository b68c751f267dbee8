/*
 * Runs timed callbacks and ties them to the lifetime of their owners. A Scheduler has its own set
 * of timers, which one frame callback at the director drives, and files each callback under a
 * number written as a string. SchedulerSubscription stops its callback through that number, while
 * SchedulerRef schedules on a node directly and draws from a separate counter.
 */
#include "scene/scheduler.h"

#include "engine/app/director.h"

namespace Zel::Kovo {

namespace {

// Has to be above zero, or Once would run the callback at once instead of scheduling it.
constexpr float kNextFrameDelay = 0.01f;

unsigned nextSchedulerId = 0;
unsigned nextNodeId = 0;

std::string NewFrameKey()
{
    static unsigned schedulers = 0;
    return "Scheduler" + std::to_string(schedulers++);
}

} // namespace

Scheduler::Scheduler() : _timers(std::make_shared<Engine::Scheduler>()), _frameKey(NewFrameKey())
{
    // The frame callback shares the timers, since one of them may destroy this scheduler.
    Engine::Director::Get().GetScheduler().Schedule(_frameKey, Engine::Timing::EveryFrame(),
                                                    [timers = _timers](float seconds) { timers->Update(seconds); });
}

Scheduler::~Scheduler()
{
    // The frame callback has its own share of the timers, so they can outlive this object;
    // emptied, they have nothing left to run.
    _timers->UnscheduleAll();
    Engine::Director::Get().GetScheduler().Unschedule(_frameKey);
}

unsigned Scheduler::Once(Callback callback)
{
    return Once(kNextFrameDelay, std::move(callback));
}

unsigned Scheduler::Once(float delay, Callback callback)
{
    if (delay > 0) {
        return Add(Engine::Timing::Once(delay), std::move(callback));
    }
    // Takes a number although nothing is scheduled under it, so that a later Stop with it cannot
    // hit another callback.
    const unsigned id = nextSchedulerId++;
    callback(0);
    return id;
}

unsigned Scheduler::Period(float interval, Callback callback)
{
    return Add(Engine::Timing::Every(interval), std::move(callback));
}

unsigned Scheduler::EveryFrame(Callback callback)
{
    return Add(Engine::Timing::EveryFrame(), std::move(callback));
}

void Scheduler::Stop(unsigned id)
{
    _timers->Unschedule(std::to_string(id));
}

unsigned Scheduler::Add(Engine::Timing timing, Callback callback)
{
    const unsigned id = nextSchedulerId++;
    _timers->Schedule(std::to_string(id), timing, std::move(callback));
    return id;
}

// The scheduler is declared before the number and so is initialized first, which the call to Add
// relies on.
SchedulerSubscription::SchedulerSubscription(std::shared_ptr<Scheduler> scheduler, Scheduler::Callback callback,
                                             Engine::Timing timing)
    : _scheduler(std::move(scheduler)), _id(_scheduler->Add(timing, std::move(callback)))
{
}

SchedulerSubscription::~SchedulerSubscription()
{
    _scheduler->Stop(_id);
}

SchedulerRef::SchedulerRef(Engine::Node* node, Engine::Timing timing, Scheduler::Callback callback)
    : _node(node), _id(nextNodeId++)
{
    _node->Schedule(std::to_string(_id), timing, std::move(callback));
}

SchedulerRef& SchedulerRef::operator=(SchedulerRef&& other) noexcept
{
    // Has to come first: once the node and number are overwritten, the old callback could no
    // longer be unscheduled from here.
    Unschedule();
    _node = std::move(other._node);
    _id = other._id;
    return *this;
}

SchedulerRef::~SchedulerRef()
{
    Unschedule();
}

void SchedulerRef::Unschedule()
{
    // The node is null after an earlier Unschedule or Release, and then the destructor has nothing
    // to stop.
    if (_node) {
        _node->Unschedule(std::to_string(_id));
    }
    Release();
}

void SchedulerRef::Release()
{
    _node = nullptr;
}

} // namespace Zel::Kovo
