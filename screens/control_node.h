#pragma once

#include "engine/core/node.h"
#include "engine/scene_file/click_callback_provider.h"

#include <memory>

namespace Zel::UI {

// Something that a button sets off, such as the opening of a dialog.
class IControl {
public:
    virtual ~IControl() = default;
    virtual void Activate() = 0;
};

// Passes the click "Activate" of a widget below it on to a control.
class ControlNode final : public Engine::Node, public Engine::IClickCallbackProvider {
public:
    explicit ControlNode(std::shared_ptr<IControl> control) : _control(std::move(control)) {}

    void Activate() { _control->Activate(); }

    ClickCallback onLocateClickCallback(const std::string& name) override
    {
        return name == "Activate" ? ClickCallback([this] { Activate(); }) : nullptr;
    }

private:
    std::shared_ptr<IControl> _control;
};

} // namespace Zel::UI
