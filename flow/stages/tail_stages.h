/*
 * Small stages that wait, save the game or announce a change. The delay leaves its timer to
 * FixedTimeGameStage, while the other two do their work inside Perform and report done at once, so
 * a sequence passes straight through them.
 */
#pragma once

#include "data/save/game_saver.h"
#include "flow/stages/game_stage.h"
#include "model/game/game_dispatcher.h"

namespace Zel::UI {

// Waits.
class DelayGameStage final : public FixedTimeGameStage {
public:
    DelayGameStage(std::shared_ptr<Kovo::Scheduler> scheduler, float seconds)
        : FixedTimeGameStage(std::move(scheduler)), _seconds(seconds)
    {
    }

private:
    // A length of zero or less starts no timer, so the stage adds no wait.
    float FixedTimePerform() override { return _seconds; }

    float _seconds;
};

// Writes the save file.
class SaveGameStage final : public GameStage {
public:
    explicit SaveGameStage(std::shared_ptr<IGameSaver> saver) : _saver(std::move(saver)) {}

    void Perform() override { _saver->Save(); }
    bool IsDone() const override { return true; }

private:
    std::shared_ptr<IGameSaver> _saver;
};

// Tells the screens that the game has changed.
class DispatcherGameStage final : public GameStage {
public:
    explicit DispatcherGameStage(std::shared_ptr<Logic::GameDispatcher> dispatcher) : _dispatcher(std::move(dispatcher))
    {
    }

    // Announces the state as it is now; a stage that changes the game later in the pipeline needs
    // another announcement.
    void Perform() override { _dispatcher->StateChanged(); }
    bool IsDone() const override { return true; }

private:
    std::shared_ptr<Logic::GameDispatcher> _dispatcher;
};

} // namespace Zel::UI
