#pragma once

#include "dialogs/character/speaking_character.h"
#include "flow/stages/game_stage.h"
#include "model/losing/fail_detector.h"

#include <memory>
#include <vector>

namespace Zel::UI {

// The warning for one stat, so many turns before it loses the game.
struct AlertDialogInfo {
    Logic::ParameterType type = Logic::ParameterType::None;
    int daysLeft = 0;
    CharacterNotification notification;
};

// Makes the dialog that warns of a stat at zero.
class IAlertDialogFactory {
public:
    virtual ~IAlertDialogFactory() = default;
    // Null when there is nothing to say.
    virtual Kovo::Dialog* Create(int daysLeft, Logic::ParameterType type) = 0;
};

// Gives the dialog its line.
class AlertDialogFactoryDecorator final : public IAlertDialogFactory {
public:
    AlertDialogFactoryDecorator(std::vector<AlertDialogInfo> alerts, std::shared_ptr<IAlertDialogFactory> inner);

    Kovo::Dialog* Create(int daysLeft, Logic::ParameterType type) override;

private:
    const AlertDialogInfo* Find(int daysLeft, Logic::ParameterType type) const;

    std::vector<AlertDialogInfo> _alerts;
    std::shared_ptr<IAlertDialogFactory> _inner;
};

// Warns three turns before the game is lost, and again on the last turn.
class FailAlertGameStage final : public DialogGameStage {
public:
    FailAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                       std::shared_ptr<Logic::FailDetector> detector, std::shared_ptr<IAlertDialogFactory> factory);

    bool WillOpen() override;

private:
    Kovo::Dialog* Create() override;

    std::shared_ptr<Logic::FailDetector> _detector;
    std::shared_ptr<IAlertDialogFactory> _factory;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the warnings, with their lines.
struct AlertDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
