/*
 * Joins the widgets of one exchange page to one convertor. Clicks and slider events end in a
 * change to the convertor or in its Apply, and the Update methods then copy its state to the
 * widgets. OnLoad has to run first, as it finds the widgets and binds the handlers.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "model/exchange/currency_convertor.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// One direction of the exchange: the player chooses an amount and sees both balances as they would be after it.
class CurrencyConvertorPanel final : public Engine::Node, public Kovo::Loadable {
public:
    explicit CurrencyConvertorPanel(std::shared_ptr<Logic::ICurrencyConvertor> convertor);

    void OnLoad() override;

private:
    void OnLoadLabels();
    void OnLoadControls();
    Engine::Button* BindButton(std::string_view name, void (CurrencyConvertorPanel::*onClick)());

    void OnSliderEvent(Engine::Slider::Event event);
    void MoveLeft() { Move(-GetMoveStep()); }
    void MoveRight() { Move(GetMoveStep()); }
    void Move(double delta);
    double GetMoveStep() const;
    void Convert();

    void UpdateState();
    void UpdateValueLabels();
    void UpdateSlider();
    void DisableControls();

    // The widget pointers are null when the scene has no node of that name, so test them before
    // use unless the call comes from that very widget.
    Engine::RefPtr<Engine::Button> _leftButton;
    Engine::RefPtr<Engine::Button> _rightButton;
    Engine::RefPtr<Engine::Button> _convertButton;
    Engine::RefPtr<Engine::Text> _sourceLabel;
    Engine::RefPtr<Engine::Text> _targetLabel;
    Engine::RefPtr<Engine::Slider> _slider;
    std::shared_ptr<Logic::ICurrencyConvertor> _convertor;
};

} // namespace Zel::UI
