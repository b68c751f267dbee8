#pragma once

#include "flow/stages/game_stage.h"
#include "flow/tutorial/tutorial_launcher.h"

namespace Zel::UI {

// Keeps the tutorial's sequences and starts each when its time has come.
class TutorialManager {
public:
    using Names = std::vector<std::string>;

    TutorialManager(std::shared_ptr<ITutorialSequenceLauncher> launcher, std::vector<TutorialSequence> sequences,
                    const Names& finishedNames);

    // Starts the first available sequence, unless one is running.
    void Check();

    // Unknown names are ignored.
    void FinishSequences(const Names& names);
    Names GetFinishedSequences() const;

private:
    std::vector<TutorialSequence> _sequences;
    std::shared_ptr<ITutorialSequenceLauncher> _launcher;
};

// Gives the tutorial its chance to start. The tutorial runs beside the pipeline, which does not wait for it.
class TutorialGameStage final : public GameStage {
public:
    explicit TutorialGameStage(std::shared_ptr<TutorialManager> manager) : _manager(std::move(manager)) {}

    void Perform() override { _manager->Check(); }
    bool IsDone() const override { return true; }

private:
    std::shared_ptr<TutorialManager> _manager;
};

} // namespace Zel::UI
