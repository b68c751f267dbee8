#pragma once

#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "scene/loading/loadable.h"

#include <functional>
#include <string>
#include <vector>

namespace Zel::UI {

// The answers to a question: every "Button" below it, in scene order.
class VariantButtonsLayer final : public Engine::Node, public Kovo::Loadable {
public:
    using Callback = std::function<void(int index)>;

    void OnLoad() override;

    // Ignored when there is no such button.
    void SetText(const std::string& text, int index);
    void SetCallback(Callback callback) { _onAnswer = std::move(callback); }

    // Lays an answer's title out in its button: wrapped 10 points in from either side and centred both ways.
    static void PrepareButtonLabel(Engine::Label& label);

private:
    void AddButton(Engine::Button* button);
    void Activate(int index) const { Engine::Notify(_onAnswer, index); }

    std::vector<Engine::RefPtr<Engine::Button>> _buttons;
    Callback _onAnswer;
};

} // namespace Zel::UI
