/*
 * Gates turns on energy and warns when none is left. EnergyItemActivator wraps another activator:
 * a turn either spends energy and goes on to the wrapped one, or ends in the launcher's dialog.
 * EnergyAlertGameStage shows a dialog from the same factory interface as a stage of the game flow,
 * without a turn being tried. The composer registers the launcher and the factory behind that
 * interface.
 */
#include "dialogs/energy/energy_dialog.h"

#include "scene/containers/nested_scene.h"

namespace Zel::UI {

EnergyDialogLauncher::EnergyDialogLauncher(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                           std::shared_ptr<IEnergyDialogFactory> dialogs)
    : _dialogManager(std::move(dialogManager)), _dialogs(std::move(dialogs))
{
}

EnergyItemActivator::EnergyItemActivator(std::shared_ptr<Logic::EnergySpender> spender,
                                         std::shared_ptr<EnergyDialogLauncher> launcher,
                                         std::shared_ptr<IItemActivator> inner)
    : _spender(std::move(spender)), _launcher(std::move(launcher)), _inner(std::move(inner))
{
}

bool EnergyItemActivator::IsAvailable(const std::string& itemName) const
{
    return _spender->IsAvailable() && _inner->IsAvailable(itemName);
}

// Energy is checked before the item, so a hero with none sees the dialog even if the item is
// unavailable too. False means that nothing was spent and the wrapped activator was not run.
bool EnergyItemActivator::Activate(const std::string& itemName)
{
    if (!_spender->IsAvailable()) {
        _launcher->Open();
        return false;
    }
    // Checked before spending, so that a refused item costs no energy.
    if (!_inner->IsAvailable(itemName)) {
        return false;
    }
    _spender->SpendEnergy(); // before the turn, which saves the game
    _inner->Activate(itemName);
    return true;
}

EnergyAlertGameStage::EnergyAlertGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                           std::shared_ptr<Logic::EnergySpender> spender,
                                           std::shared_ptr<IEnergyDialogFactory> dialogs)
    : DialogGameStage(std::move(dialogManager)), _spender(std::move(spender)), _dialogs(std::move(dialogs))
{
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

// Loads the dialog in a container of its own.
class EnergyDialogFactory final : public UI::IEnergyDialogFactory {
public:
    explicit EnergyDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create() override { return BuildDialog(_container, "EnergyDialog/Dialog.csb"); }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void EnergyDialogComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::EnergyDialogLauncher>().singleInstance();
    builder.registerType<EnergyDialogFactory>().as<UI::IEnergyDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
