#pragma once

#include "engine/widgets/widget.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// Answers the buttons of the profile page.
class IProfileLayerDelegate {
public:
    virtual ~IProfileLayerDelegate() = default;
    virtual void Activate(int index) = 0;
};

// The page that leaves the home in view, with buttons for the lists that have no tab. They stand in a row along
// the bottom, or in a column at the side where the page is so low that a row would hide the hero's feet and gadgets.
class ProfileLayer final : public Engine::Node, public Kovo::Loadable {
public:
    explicit ProfileLayer(std::shared_ptr<IProfileLayerDelegate> delegate) : _delegate(std::move(delegate)) {}

    void OnLoad() override;
    void Activate(int index) { _delegate->Activate(index); }

    // Null for an index without a button.
    Engine::Widget* GetButton(int index) const;

private:
    void OnSizeChanged() override { PlaceButtons(); }
    void PlaceButtons();

    std::vector<Engine::RefPtr<Engine::Widget>> _buttons;
    std::shared_ptr<IProfileLayerDelegate> _delegate;
};

} // namespace Zel::UI
