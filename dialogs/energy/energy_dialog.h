#pragma once

#include "flow/stages/game_stage.h"
#include "model/energy/energy.h"
#include "screens/lists/item_activator.h"
#include "support/container.h"

namespace Zel::UI {

// Builds the dialog that says the hero is out of energy.
class IEnergyDialogFactory {
public:
    virtual ~IEnergyDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

// Shows that dialog in place of any other.
class EnergyDialogLauncher {
public:
    EnergyDialogLauncher(std::shared_ptr<Kovo::DialogManager> dialogManager,
                         std::shared_ptr<IEnergyDialogFactory> dialogs);

    void Open() { _dialogManager->Show(_dialogs->Create()); }

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<IEnergyDialogFactory> _dialogs;
};

// Makes a turn cost one unit of energy, and opens the dialog when there is none.
class EnergyItemActivator final : public IItemActivator {
public:
    EnergyItemActivator(std::shared_ptr<Logic::EnergySpender> spender, std::shared_ptr<EnergyDialogLauncher> launcher,
                        std::shared_ptr<IItemActivator> inner);

    bool IsAvailable(const std::string& itemName) const override;
    bool Activate(const std::string& itemName) override;

private:
    std::shared_ptr<Logic::EnergySpender> _spender;
    std::shared_ptr<EnergyDialogLauncher> _launcher;
    std::shared_ptr<IItemActivator> _inner;
};

// Tells the player as soon as the energy has run out.
class EnergyAlertGameStage final : public DialogGameStage {
public:
    EnergyAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                         std::shared_ptr<Logic::EnergySpender> spender, std::shared_ptr<IEnergyDialogFactory> dialogs);

    bool WillOpen() override { return !_spender->IsAvailable(); }

private:
    Kovo::Dialog* Create() override { return _dialogs->Create(); }

    std::shared_ptr<Logic::EnergySpender> _spender;
    std::shared_ptr<IEnergyDialogFactory> _dialogs;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the energy dialog's factory and launcher.
struct EnergyDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
