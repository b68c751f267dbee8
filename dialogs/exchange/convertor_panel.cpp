/*
 * Lets the player set an amount and exchange it, with the convertor as the one holder of that
 * amount. Slider and step buttons write to the convertor, then the labels and the slider are
 * redrawn from it, so the panel stores no figure of its own. The slider, labels and buttons may
 * each be absent from the scene.
 */
#include "dialogs/exchange/convertor_panel.h"

#include "scene/node_lookup.h"
#include "screens/indicators/amount_label.h"

#include <algorithm>

namespace Zel::UI {

namespace {

constexpr double kPercents = 100;

void DisableStepButton(Engine::Button* button)
{
    if (button) {
        button->SetEnabled(false);
    }
    if (auto* icon = Kovo::GetChildByNameRecursive(button, "Icon")) {
        icon->SetGrey(true);
    }
}

} // namespace

CurrencyConvertorPanel::CurrencyConvertorPanel(std::shared_ptr<Logic::ICurrencyConvertor> convertor)
    : _convertor(std::move(convertor))
{
}

void CurrencyConvertorPanel::OnLoad()
{
    OnLoadLabels();
    OnLoadControls();
}

void CurrencyConvertorPanel::OnLoadLabels()
{
    _sourceLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "ValueLabel1");
    _targetLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "ValueLabel2");
    if (auto* rateLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "RateLabel")) {
        rateLabel->SetText(Logic::ToString(_convertor->GetRate()));
    }
    UpdateValueLabels();
}

void CurrencyConvertorPanel::OnLoadControls()
{
    _slider = Kovo::GetChildByNameRecursive<Engine::Slider>(this, "Slider");
    if (_slider) {
        _slider->SetEventCallback([this](Engine::Slider::Event event) { OnSliderEvent(event); });
    }
    _leftButton = BindButton("ButtonLeft", &CurrencyConvertorPanel::MoveLeft);
    _rightButton = BindButton("ButtonRight", &CurrencyConvertorPanel::MoveRight);
    _convertButton = BindButton("Button", &CurrencyConvertorPanel::Convert);
    UpdateState();
}

Engine::Button* CurrencyConvertorPanel::BindButton(std::string_view name, void (CurrencyConvertorPanel::*onClick)())
{
    auto* button = Kovo::GetChildByNameRecursive<Engine::Button>(this, name);
    if (button) {
        button->SetClickCallback([this, onClick] { (this->*onClick)(); });
    }
    return button;
}

void CurrencyConvertorPanel::OnSliderEvent(Engine::Slider::Event event)
{
    using enum Engine::Slider::Event;
    // The slider works in percent, the convertor in shares of one: 25 becomes 0.25.
    _convertor->SetConvertionPercents(_slider->GetPercent() / kPercents);
    UpdateValueLabels();
    // During a drag only the labels follow, as rewriting the slider then would interfere with the
    // player's hand. At the end it is set to the share that the convertor really holds.
    if (event == Released || event == Cancelled) {
        UpdateSlider();
    }
}

void CurrencyConvertorPanel::Move(double delta)
{
    // The sum is not clamped here; whatever the convertor makes of it is what the labels and the
    // slider then show.
    _convertor->SetConvertedCount(_convertor->GetConvertedCount() + delta);
    UpdateValueLabels();
    UpdateSlider();
}

// A hundredth of the maximum, but at least 1: a maximum of 5000 steps by 50, one of 40 by 1
// instead of 0.4.
double CurrencyConvertorPanel::GetMoveStep() const
{
    return std::max(_convertor->GetMaxConvertedCount() / kPercents, 1.0);
}

void CurrencyConvertorPanel::Convert()
{
    // The labels already show the balances that this brings about.
    _convertor->Apply();
    UpdateState();
}

// Runs after loading and after each exchange. It can only disable: nothing in the panel enables
// the controls again.
void CurrencyConvertorPanel::UpdateState()
{
    UpdateSlider();
    if (!_convertor->IsAvailable()) {
        DisableControls();
    }
}

void CurrencyConvertorPanel::UpdateValueLabels()
{
    const auto [source, target] = _convertor->GetValues();
    ShowAmount(_sourceLabel, source.value);
    ShowAmount(_targetLabel, target.value);
}

void CurrencyConvertorPanel::UpdateSlider()
{
    if (_slider) {
        // The cast drops the fraction, so a share of 0.555 puts the slider at 55.
        _slider->SetPercent(static_cast<int>(_convertor->GetConvertionPercents() * kPercents));
    }
}

void CurrencyConvertorPanel::DisableControls()
{
    if (_slider) {
        _slider->SetEnabled(false);
    }
    if (_convertButton) {
        _convertButton->SetEnabled(false);
    }
    DisableStepButton(_leftButton);
    DisableStepButton(_rightButton);
}

} // namespace Zel::UI
