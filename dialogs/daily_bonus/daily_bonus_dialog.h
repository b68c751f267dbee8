#pragma once

#include "flow/controller/game_controller.h"
#include "flow/tutorial/tutorial_launcher.h"
#include "model/bonus/daily_bonus.h"
#include "support/container.h"

namespace Zel::UI {

// A scene without lessons has no launcher of them.
inline bool IsLessonUnderWay(const ITutorialSequenceLauncher* lessons)
{
    return lessons && !lessons->IsDone();
}

// Makes the dialog that hands the waiting rewards out.
class IDailyBonusDialogFactory {
public:
    virtual ~IDailyBonusDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

// Opens the dialog in the course of a pipeline, while rewards are waiting and no lesson is under way: a lesson's own
// turn leaves the bonus to the launcher, which opens it once the lesson is through.
class DailyBonusGameStage final : public DialogGameStage {
public:
    DailyBonusGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                        std::shared_ptr<Logic::DailyBonusManager> manager,
                        std::shared_ptr<IDailyBonusDialogFactory> dialogFactory,
                        std::shared_ptr<ITutorialSequenceLauncher> lessons);

    bool WillOpen() override;

private:
    Kovo::Dialog* Create() override { return _dialogFactory->Create(); }

    std::shared_ptr<Logic::DailyBonusManager> _manager;
    std::shared_ptr<IDailyBonusDialogFactory> _dialogFactory;
    std::shared_ptr<ITutorialSequenceLauncher> _lessons;
};

// Opens the dialog when a bonus day arrives between pipelines. One that arrives during a pipeline is left to the stage.
// One that is waiting while a lesson is under way, whether it arrived between pipelines or in the lesson's own turn,
// opens once the lesson is through and no pipeline runs: the dialog manager shows a dialog by closing the others, so
// the bonus and the lesson's line would close each other unread.
class DailyBonusLauncher final : public Logic::IDailyBonusHandler {
public:
    DailyBonusLauncher(std::shared_ptr<Logic::DailyBonusManager> manager,
                       std::shared_ptr<Kovo::DialogManager> dialogManager,
                       std::shared_ptr<IDailyBonusDialogFactory> dialogFactory,
                       std::shared_ptr<GameController> gameController,
                       std::shared_ptr<ITutorialSequenceLauncher> lessons, std::shared_ptr<Kovo::Scheduler> scheduler);

    void OnBonus() override;
    void Launch();

private:
    void LaunchWhenTheLessonIsThrough();

    std::shared_ptr<Logic::DailyBonusManager> _manager;
    Logic::Subscription _subscription = _manager->Subscribe(this);
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<IDailyBonusDialogFactory> _dialogFactory;
    std::shared_ptr<GameController> _gameController;
    std::shared_ptr<ITutorialSequenceLauncher> _lessons;
    bool _isWaitingForTheLesson = false;
    Kovo::SchedulerSubscription _frames;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the stage's dialog factory and the launcher.
struct DailyBonusPanelComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
