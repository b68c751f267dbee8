#pragma once

#include "model/game/game_component.h"
#include "model/tasks/task.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Logic {

// Performs the tasks that fall due in a turn. Their actions must not schedule or unschedule tasks here.
class TaskManager final : public IGameComponent {
public:
    // Of two tasks with the same priority, the one scheduled later runs first.
    void Schedule(std::unique_ptr<Task> task);
    void Schedule(std::vector<std::unique_ptr<Task>> tasks);
    void Unschedule(const std::string& name);
    void UnscheduleAll();

    void MakeTurn(const std::string& itemName) override;

private:
    std::vector<std::unique_ptr<Task>> _tasks;
};

namespace Schedule {

// The delay that makes a task started on turn `value` fall due on the last turn of each period; past the middle of a
// period it waits for the next one.
int CountAlignDelay(int period, int value);

} // namespace Schedule

} // namespace Zel::Logic
