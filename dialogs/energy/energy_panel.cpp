/*
 * Keeps an energy counter and a restore bar current by polling the model on each frame.
 */
#include "dialogs/energy/energy_panel.h"

#include "scene/node_lookup.h"

namespace Zel::UI {

void EnergyPanel::OnLoad()
{
    _label = Kovo::GetChildByNameRecursive<Engine::Text>(this, "Label");
    _bar = Kovo::GetChildByNameRecursive<Engine::LoadingBar>(this, "Bar");
    // Called outright, since _shownEnergy starts at 0 and Refresh alone would leave the scene's
    // own text in place when the energy is 0.
    UpdateLabel();
    UpdateBar();
    Schedule("refresh", Engine::Timing::EveryFrame(), [this](float) { Refresh(); });
}

void EnergyPanel::Refresh()
{
    if (_energy->manager->GetEnergy() != _shownEnergy) {
        UpdateLabel();
    }
    UpdateBar();
}

void EnergyPanel::UpdateLabel()
{
    _shownEnergy = _energy->manager->GetEnergy();
    if (_label) {
        _label->SetText(std::to_string(_shownEnergy));
    }
}

void EnergyPanel::UpdateBar()
{
    if (_bar) {
        _bar->SetPercent(static_cast<float>(_energy->restorer->GetRestoreCompletion() * 100));
    }
}

} // namespace Zel::UI
