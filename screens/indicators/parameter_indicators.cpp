/*
 * Fills indicator rows and keeps each widget as large as its row. A derived class finds its own
 * children first and then lets the base class find the row and lay it out. Each change of content
 * or margin ends in a new layout, which also updates the widget's size. Nodes that a scene leaves
 * out are skipped.
 */
#include "screens/indicators/parameter_indicators.h"

#include "scene/node_lookup.h"
#include "screens/indicators/amount_label.h"

namespace Zel::UI {

namespace {

constexpr float kMarkOverlap = 10;

// The label of that name, made to take the size of its text.
Engine::Text* FindSelfSizingLabel(const Engine::Node* indicator, std::string_view name)
{
    auto* label = Kovo::GetChildByNameRecursive<Engine::Text>(indicator, name);
    if (label) {
        // The label's size has to follow its text, or the row would be laid out with the size from
        // the scene.
        label->GetLabel()->SetOverflow(Engine::Overflow::Resize);
    }
    return label;
}

} // namespace

void IntensityIndicator::OnLoad()
{
    // The mark is both the first one shown and the model for the clones. The reference keeps it
    // alive even if a count of 0 takes it out of the panel.
    _mark = Kovo::GetChildByNameRecursive<Engine::ImageView>(this, "Icon");
    // Without a mark inside a layout there is no box, and SetValue then does nothing. A box
    // therefore implies a mark.
    if (auto* panel = _mark ? dynamic_cast<Engine::Layout*>(_mark->GetParent()) : nullptr) {
        _box.emplace(panel, Kovo::BoxLayout::Type::Horizontal);
        _box->spacing = -kMarkOverlap;
        _box->DoLayout();
    }
}

void IntensityIndicator::SetValue(ParameterIntensity intensity)
{
    if (!_box) {
        return;
    }
    Engine::Layout& panel = *_box->layout;
    const auto count = static_cast<std::size_t>(intensity);
    // Every child of the panel counts as a mark, so it must hold nothing else. Removal starts at
    // the back, which leaves the original for last: going from 3 to 1 drops the two clones.
    while (panel.GetChildren().size() > count) {
        panel.RemoveChild(panel.GetChildren().back());
    }
    while (panel.GetChildren().size() < count) {
        panel.AddChild(_mark->Clone());
    }
    _box->DoLayout();
    // The row around this widget measures the widget and not the panel, so the size is handed on.
    SetSize(panel.GetSize());
}

void BaseParameterIndicator::OnLoad()
{
    _icon = Kovo::GetChildByNameRecursive<Engine::ImageView>(this, "Icon");
    if (_icon) {
        _icon->SetFit(Engine::Fit::Resize);
    }
    if (auto* row = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Layout")) {
        _box.emplace(row, Kovo::BoxLayout::Type::Horizontal);
        // Equal limits pin the height that the scene gave the row, so its content changes only the
        // width.
        _box->minSize.height = _box->maxSize.height = row->GetSize().height;
    }
    DoLayout();
}

void BaseParameterIndicator::SetIcon(const std::string& image)
{
    if (_icon) {
        _icon->SetImage(image);
    }
    DoLayout();
}

void BaseParameterIndicator::SetBackground(const std::string& image)
{
    if (_box) {
        _box->layout->SetBackground(image);
    }
}

void BaseParameterIndicator::SetMargin(float left, float spacing, float right)
{
    if (_box) {
        _box->margin = {left, 0, right, 0};
        _box->spacing = spacing;
    }
    DoLayout();
}

void BaseParameterIndicator::DoLayout()
{
    if (_box) {
        _box->DoLayout();
        SetSize(_box->layout->GetSize());
    }
}

void IntensityParameterIndicator::OnLoad()
{
    _intensity = Kovo::GetChildByNameRecursive<IntensityIndicator>(this, "IntensityIndicator");
    BaseParameterIndicator::OnLoad();
}

void IntensityParameterIndicator::SetValue(ParameterIntensity intensity)
{
    if (_intensity) {
        _intensity->SetValue(intensity);
    }
    // This comes after the marks have changed, since the row needs their new width.
    DoLayout();
}

void ValueParameterIndicator::OnLoad()
{
    _label = FindSelfSizingLabel(this, "ValueLabel");
    _bitmapLabel = FindSelfSizingLabel(this, "ValueBMLabel");
    BaseParameterIndicator::OnLoad();
}

void ValueParameterIndicator::SetValue(double value)
{
    // A scene may have either label or both; each one present gets the same text.
    ShowAmount(_bitmapLabel, value);
    ShowAmount(_label, value);
    DoLayout();
}

void ValuePeriodParameterIndicator::OnLoad()
{
    _valueLabel = FindSelfSizingLabel(this, "ValueLabel");
    _periodLabel = FindSelfSizingLabel(this, "PeriodLabel");
    BaseParameterIndicator::OnLoad();
}

void ValuePeriodParameterIndicator::SetValue(double value, int period)
{
    ShowAmount(_valueLabel, value);
    if (_periodLabel) {
        _periodLabel->SetText(std::to_string(period));
    }
    DoLayout();
}

} // namespace Zel::UI
