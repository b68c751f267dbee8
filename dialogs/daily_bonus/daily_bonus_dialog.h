#pragma once

#include "flow/controller/game_controller.h"
#include "model/bonus/daily_bonus.h"
#include "support/container.h"

namespace Zel::UI {

// Makes the dialog that hands the waiting rewards out.
class IDailyBonusDialogFactory {
public:
    virtual ~IDailyBonusDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

// Opens the dialog in the course of a pipeline, while rewards are waiting.
class DailyBonusGameStage final : public DialogGameStage {
public:
    DailyBonusGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                        std::shared_ptr<Logic::DailyBonusManager> manager,
                        std::shared_ptr<IDailyBonusDialogFactory> dialogFactory);

    bool WillOpen() override { return !_manager->GetActiveDays().empty(); }

private:
    Kovo::Dialog* Create() override { return _dialogFactory->Create(); }

    std::shared_ptr<Logic::DailyBonusManager> _manager;
    std::shared_ptr<IDailyBonusDialogFactory> _dialogFactory;
};

// Opens the dialog when a bonus day arrives between pipelines. One that arrives during a pipeline is left to the stage.
class DailyBonusLauncher final : public Logic::IDailyBonusHandler {
public:
    DailyBonusLauncher(std::shared_ptr<Logic::DailyBonusManager> manager,
                       std::shared_ptr<Kovo::DialogManager> dialogManager,
                       std::shared_ptr<IDailyBonusDialogFactory> dialogFactory,
                       std::shared_ptr<GameController> gameController);

    void OnBonus() override;
    void Launch();

private:
    std::shared_ptr<Logic::DailyBonusManager> _manager;
    Logic::Subscription _subscription = _manager->Subscribe(this);
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<IDailyBonusDialogFactory> _dialogFactory;
    std::shared_ptr<GameController> _gameController;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the stage's dialog factory and the launcher.
struct DailyBonusPanelComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
