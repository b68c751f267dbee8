#pragma once

#include "engine/nodes/radial_progress.h"
#include "engine/nodes/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "scene/loading/loadable.h"

namespace Zel::UI {

// An entry of an item list.
class ListItem : public Engine::Widget {
public:
    using TapAction = std::function<void()>;

    // Null for an entry that cannot be tapped.
    virtual Engine::Widget* GetButton() const = 0;
    virtual void SetAction(TapAction action) = 0;
    // Makes the entry ignore taps for a while, and returns for how many seconds.
    virtual float Cooldown() = 0;
};

// Sweeps the picture of its "Sprite" away like a clock's hand. At rest it shows nothing.
class CooldownTimer final : public Engine::Node, public Kovo::Loadable {
public:
    void OnLoad() override;

    // Starts the sweep anew and returns its length in seconds.
    float Activate();
    bool IsAnimating() const { return _progress && _progress->IsSweeping(); }

private:
    Engine::RefPtr<Engine::RadialProgress> _progress;
};

// An entry as its scene file draws it. Any of its parts may be missing.
class ItemNode final : public ListItem, public Kovo::Loadable {
public:
    void OnLoad() override;

    Engine::Widget* GetButton() const override { return _button; }
    void SetAction(TapAction action) override { _action = std::move(action); }
    float Cooldown() override;
    bool IsCooldown() const { return _cooldownTimer && _cooldownTimer->IsAnimating(); }
    void Activate();

    void SetTitle(const std::string& text);
    void SetIcon(const std::string& image);
    void AddIndicator(Engine::Node* indicator);

    // The button shows either a text or a cost.
    void SetActivateText(const std::string& text);
    void SetPayment(Engine::Node* payment);
    void RemovePayment();

private:
    Engine::RefPtr<Engine::Layout> _indicators;
    Engine::RefPtr<Engine::Widget> _button;
    Engine::RefPtr<Engine::Text> _activateLabel;
    Engine::RefPtr<Engine::Text> _titleLabel;
    Engine::RefPtr<Engine::Sprite> _icon;
    Engine::RefPtr<Engine::Node> _payment;
    Engine::RefPtr<CooldownTimer> _cooldownTimer;
    TapAction _action;
};

} // namespace Zel::UI
