#pragma once

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "model/game/game_dispatcher.h"
#include "model/parameters/safe.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// A small readout of how many dollars the safe protects.
class SafeCapacityPanel final : public Engine::Node, public Kovo::Loadable, public Logic::IGameHandler {
public:
    SafeCapacityPanel(std::shared_ptr<Logic::Safe> safe, const std::shared_ptr<Logic::GameDispatcher>& dispatcher);

    void OnLoad() override;
    void OnStateChanged() override { UpdateLabel(); }

private:
    void UpdateLabel();

    Engine::RefPtr<Engine::Text> _label;
    Logic::Subscription _subscription;
    std::shared_ptr<Logic::Safe> _safe;
};

// What the safe panel shows.
class ISafePanelDelegate {
public:
    virtual ~ISafePanelDelegate() = default;
    virtual const Logic::SafeFacade& GetSafe() const = 0;
};

// Shows the hero's dollars and how much of the safe they fill.
class SafePanel final : public Engine::Node, public Kovo::Loadable, public Logic::IGameHandler {
public:
    SafePanel(const std::shared_ptr<Logic::GameDispatcher>& dispatcher, std::shared_ptr<ISafePanelDelegate> delegate);

    void OnLoad() override;
    void OnStateChanged() override { UpdateState(); }

private:
    void UpdateState();

    Engine::RefPtr<Engine::Text> _capacityLabel;
    Engine::RefPtr<Engine::Text> _valueLabel;
    Engine::RefPtr<Engine::Text> _occupancyLabel;
    Engine::RefPtr<Engine::LoadingBar> _occupancyBar;
    Logic::Subscription _subscription;
    std::shared_ptr<ISafePanelDelegate> _delegate;
};

} // namespace Zel::UI
