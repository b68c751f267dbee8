#pragma once

#include "dialogs/business_loss/business_loss_dialogs.h"
#include "flow/stages/game_stage.h"

namespace Zel::UI {

// Opens the loss dialog while businesses are queued for loss.
class BusinessLossGameStage final : public DialogGameStage {
public:
    BusinessLossGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                          std::shared_ptr<Logic::BusinessLossQueue> queue,
                          std::shared_ptr<Logic::IBusinessManager> businesses,
                          std::shared_ptr<IBusinessLossDialogFactory> dialogFactory);

    // Whatever else is queued, such as a friend, goes here and now, without a dialog.
    bool WillOpen() override;
    bool HasWork() override { return !_queue->IsEmpty(); }

private:
    Kovo::Dialog* Create() override { return _dialogFactory->Create(); }

    std::shared_ptr<Logic::BusinessLossQueue> _queue;
    std::shared_ptr<Logic::IBusinessManager> _businesses;
    std::shared_ptr<IBusinessLossDialogFactory> _dialogFactory;
};

// Warns when a failing payment comes into view, and again on the turn before it.
class BusinessLossAlertGameStage final : public DialogGameStage {
public:
    BusinessLossAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                               std::shared_ptr<IBusinessLossAlertDialogFactory> dialogFactory,
                               std::shared_ptr<Logic::IBusinessLossAnalyser> analyser);

    // Builds the dialog already, so that the forecast is made once.
    bool WillOpen() override;

private:
    Kovo::Dialog* Create() override { return std::exchange(_prepared, nullptr); }

    std::shared_ptr<IBusinessLossAlertDialogFactory> _dialogFactory;
    std::shared_ptr<Logic::IBusinessLossAnalyser> _analyser;
    Engine::WeakRef<Kovo::Dialog> _prepared;
};

} // namespace Zel::UI
