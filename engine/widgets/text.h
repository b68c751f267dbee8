#pragma once

#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace Zel::Engine {

// A label as a widget. The two are always the same size: the label's overflow says which follows which.
class Text : public Widget {
public:
    Text();

    const std::string& GetText() const { return _label->GetText(); }
    void SetText(std::string_view text) { _label->SetText(text); }
    Label* GetLabel() const { return _label; }

protected:
    void OnSizeChanged() override;
    void OnChildSizeChanged(Node& child) override;

private:
    RefPtr<Label> _label;
};

// A text that comes in heavy outlined letters, for numbers that must stand out on any ground.
class BitmapLabel : public Text {
public:
    BitmapLabel();
};

} // namespace Zel::Engine
