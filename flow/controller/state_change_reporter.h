#pragma once

#include "flow/controller/game_controller.h"

namespace Zel::UI {

// Has a change that was not a turn saved and shown: at once, or as soon as the running pipeline is over.
class StateChangeReporter {
public:
    StateChangeReporter(std::shared_ptr<GameController> controller, std::shared_ptr<Kovo::Scheduler> scheduler)
        : _controller(std::move(controller)), _scheduler(std::move(scheduler))
    {
    }

    void Report()
    {
        if (_controller->StateChanged()) {
            _retries.reset();
        } else if (!_retries) {
            _retries.emplace(_scheduler, [this](float) { Report(); });
        }
    }

private:
    std::shared_ptr<GameController> _controller;
    std::shared_ptr<Kovo::Scheduler> _scheduler;
    std::optional<Kovo::SchedulerSubscription> _retries;
};

} // namespace Zel::UI
