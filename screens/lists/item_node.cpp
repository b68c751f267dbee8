#include "screens/lists/item_node.h"

#include "engine/core/actions.h"
#include "scene/lists/list_controller.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"

namespace Zel::UI {

namespace {

constexpr float kCooldownSeconds = 1;
constexpr float kIndicatorGap = 5;
constexpr Engine::Vec2 kMiddle{0.5f, 0.5f};

} // namespace

void CooldownTimer::OnLoad()
{
    if (auto* sprite = Kovo::GetChildByNameRecursive<Engine::Sprite>(this, "Sprite")) {
        _progress = Engine::create<Engine::RadialProgress>(*sprite);
        _progress->SetAnchor(kMiddle);
        _progress->SetReversed(true);
        AddChild(_progress);
        sprite->RemoveFromParent();
    }
}

float CooldownTimer::Activate()
{
    if (!_progress) {
        return 0;
    }
    _progress->Sweep(kCooldownSeconds, Engine::RadialProgress::kFull, 0);
    return kCooldownSeconds;
}

void ItemNode::OnLoad()
{
    _icon = Kovo::GetChildByNameRecursive<Engine::Sprite>(this, "Icon");
    _titleLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "TitleLabel");
    _activateLabel = Kovo::GetChildByNameRecursive<Engine::Text>(this, "ActivateLabel");
    _button = Kovo::GetChildByNameRecursive<Engine::Widget>(this, "Button");
    _indicators = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Indicators");
    _cooldownTimer = Kovo::GetChildByNameRecursive<CooldownTimer>(this, "CooldownTimer");

    if (_indicators) {
        _indicators->SetLayoutType(Engine::LayoutType::Horizontal);
    }
    if (_button) {
        _button->SetClickCallback([this] { Activate(); });
    }
    if (_titleLabel) {
        _titleLabel->GetLabel()->SetOverflow(Engine::Overflow::Shrink);
    }
}

float ItemNode::Cooldown()
{
    using namespace Engine::Actions;
    const float seconds = _cooldownTimer ? _cooldownTimer->Activate() : 0;
    if (seconds > 0 && _button) {
        _button->SetEnabled(false);
        _button->StopAllActions(); // an earlier cooldown must not enable it too soon
        _button->RunAction(Sequence({Delay(seconds), Call([button = _button.get()] { button->SetEnabled(true); })}));
    }
    return seconds;
}

void ItemNode::Activate()
{
    if (!IsCooldown()) {
        Engine::Notify(_action);
    }
}

void ItemNode::SetTitle(const std::string& text)
{
    if (_titleLabel) {
        _titleLabel->SetText(text);
    }
}

void ItemNode::SetIcon(const std::string& image)
{
    if (_icon) {
        _icon->SetFrame(image);
    }
}

void ItemNode::AddIndicator(Engine::Node* indicator)
{
    if (_indicators && indicator) {
        const float gap = _indicators->GetChildren().empty() ? 0 : kIndicatorGap;
        Engine::Widget* widget = Kovo::DecorateNode(indicator);
        widget->SetLinearParameter({{gap, 0, 0, 0}, Engine::Gravity::Center});
        _indicators->AddChild(widget);
        Kovo::PlayAnimation(this, "makeRoom");
    }
}

void ItemNode::SetActivateText(const std::string& text)
{
    RemovePayment();
    if (_activateLabel) {
        _activateLabel->SetText(text);
    }
}

void ItemNode::SetPayment(Engine::Node* payment)
{
    SetActivateText({});
    if (_activateLabel && payment) {
        Engine::Node* holder = _activateLabel->GetParent();
        _payment = payment;
        payment->SetAnchor(kMiddle);
        payment->SetPosition({holder->GetSize().width / 2, holder->GetSize().height / 2});
        holder->AddChild(payment);
    }
}

void ItemNode::RemovePayment()
{
    if (_payment) {
        _payment->RemoveFromParent();
        _payment = nullptr;
    }
}

} // namespace Zel::UI
