#pragma once

#include "screens/sections/sections_layer.h"

namespace Zel::UI {

// The picture on the home tab: the house, or the way back to it.
class HomeButton final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;
    void SetStyle(bool isArrow);

private:
    Engine::RefPtr<Engine::Node> _normalIcon;
    Engine::RefPtr<Engine::Node> _arrowIcon;
};

// Shows the arrow on the home button while the player is away from home. The button may be null.
class HomeButtonControl final : public ISectionsLayerHandler {
public:
    HomeButtonControl(HomeButton* button, SectionsLayer& layer);

    void OnSectionChange(int section) override { Set(section); }
    void Set(int section);

private:
    Engine::WeakRef<HomeButton> _button;
    Logic::Subscription _subscription;
};

} // namespace Zel::UI
