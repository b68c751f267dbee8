#pragma once

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "model/energy/energy.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// Shows the energy in its "Label", and in its "Bar" how near the next unit is.
class EnergyPanel final : public Engine::Node, public Kovo::Loadable {
public:
    explicit EnergyPanel(std::shared_ptr<Logic::EnergyFacade> energy) : _energy(std::move(energy)) {}

    void OnLoad() override;

private:
    void Refresh();
    void UpdateLabel();
    void UpdateBar();

    std::shared_ptr<Logic::EnergyFacade> _energy;
    Engine::RefPtr<Engine::LoadingBar> _bar;
    Engine::RefPtr<Engine::Text> _label;
    int _shownEnergy = 0;
};

} // namespace Zel::UI
