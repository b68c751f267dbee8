/*
 * Keeps tasks sorted by priority and walks them once a turn: each live task is performed if due,
 * then its counter goes up, and expired tasks are removed after the walk.
 */
#include "model/tasks/task_manager.h"

#include "support/saturate.h"

#include <algorithm>
#include <cstdint>

namespace Zel::Logic {

namespace {

int GetTurnsPastDelay(const Task& task)
{
    return SaturatingSubtract(task.counter, task.delay);
}

bool HasExpired(const Task& task)
{
    return task.count > 0 && GetTurnsPastDelay(task) >= task.count;
}

bool IsDue(const Task& task)
{
    const int elapsed = GetTurnsPastDelay(task);
    // A delay of 2 and a period of 3 make it due at counters 2, 5 and 8. The test for period <= 1
    // also keeps the remainder from dividing by zero.
    return elapsed >= 0 && (task.period <= 1 || elapsed % task.period == 0);
}

} // namespace

void TaskManager::Schedule(std::unique_ptr<Task> task)
{
    // Finds the place before any equal priority, which is why the newer task runs first.
    const auto place = std::ranges::lower_bound(_tasks, task->priority, {}, &Task::priority);
    _tasks.insert(place, std::move(task));
}

void TaskManager::Schedule(std::vector<std::unique_ptr<Task>> tasks)
{
    for (auto& task : tasks) {
        Schedule(std::move(task));
    }
}

void TaskManager::Unschedule(const std::string& name)
{
    std::erase_if(_tasks, [&](const auto& task) { return task->name == name; });
}

void TaskManager::UnscheduleAll()
{
    _tasks.clear();
}

void TaskManager::MakeTurn(const std::string&)
{
    for (const auto& task : _tasks) {
        if (HasExpired(*task)) {
            continue;
        }
        if (IsDue(*task)) {
            task->action->Perform();
        }
        // Counted after the performance, so a task without a delay is due on its first turn, at
        // counter 0.
        task->counter = SaturatingAdd(task->counter, 1);
    }
    std::erase_if(_tasks, [](const auto& task) { return HasExpired(*task); });
}

int Schedule::CountAlignDelay(int period, int value)
{
    if (period < 2) {
        return 0;
    }
    const std::int64_t intoPeriod = value % period;
    // With a period of 10, turn 3 waits 6 turns until turn 9, while turn 7 is past the middle and
    // waits 12 until turn 19.
    return Saturate<int>(period - 1 - intoPeriod + (intoPeriod > period / 2 ? period : 0));
}

} // namespace Zel::Logic
