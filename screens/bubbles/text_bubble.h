#pragma once

#include "engine/widgets/text.h"
#include "scene/layout/box_layout.h"
#include "scene/loading/loadable.h"

#include <optional>
#include <string>

namespace Zel::UI {

// A speech box of a fixed width whose height follows its "Label", with the margins that the scene gave the label.
class TextBubble : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    virtual void SetText(const std::string& text);
    // Null in a bubble without a label.
    Engine::Label* GetRawLabel() const { return _label ? _label->GetLabel() : nullptr; }

private:
    void FitToText();

    Engine::RefPtr<Engine::Text> _label;
    std::optional<Kovo::BoxLayout> _box;
};

} // namespace Zel::UI
