#include "scene/dialog/dialog.h"

#include "engine/app/director.h"
#include "engine/core/actions.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"

#include <limits>

namespace Zel::Kovo {

namespace Actions = Engine::Actions;

namespace {

constexpr auto kEnter = "enter";
constexpr auto kExit = "exit";
constexpr auto kContent = "Content";

// Takes every touch and does nothing with it.
class TouchShield final : public Engine::Node {
public:
    bool AcceptsTouchAt(Engine::Vec2) const override { return true; }
};

} // namespace

void Dialog::Show()
{
    if (auto* timeline = GetActionTimeline(this)) {
        const float duration = GetAnimationDuration(timeline, kEnter);
        RaiseShield()->RunAction(Actions::Sequence({Actions::Delay(duration), Actions::RemoveSelf()}));
        ShowAnimationWillStart(duration);
        PlayAnimation(this, kEnter);
        SetVisible(true);
    }
}

void Dialog::Hide()
{
    if (auto* timeline = GetActionTimeline(this)) {
        RaiseShield();
        HideAnimationWillStart(GetAnimationDuration(timeline, kExit));
        PlayAnimation(this, kExit);
    }
}

void Dialog::HideAndRemove()
{
    if (auto* timeline = GetActionTimeline(this)) {
        timeline->SetEndCallback(kExit, [this] {
            HideAnimationDidEnd();
            Remove();
        });
        Hide();
    }
}

void Dialog::Remove()
{
    if (!std::exchange(_isRemoved, true)) {
        Done();
        RemoveFromParent();
    }
}

void Dialog::Close()
{
    SendMessage(std::string(kCloseMessage));
}

Dialog::ClickCallback Dialog::onLocateClickCallback(const std::string& name)
{
    return [this, name] { SendMessage(name); };
}

void Dialog::OnLoad()
{
    auto* timeline = GetActionTimeline(this);
    if (!timeline) {
        return;
    }
    timeline->SetFrameEventCallback([this](const std::string& event) { SendMessage(event); });
    timeline->SetEndCallback(kEnter, [this] { ShowAnimationDidEnd(); });
    timeline->SetEndCallback(kExit, [this] {
        HideAnimationDidEnd();
        SetVisible(false);
    });
}

void Dialog::ShowAnimationWillStart(float duration)
{
    Post([&](IDialogHandler* handler) { handler->OnShowAnimationWillStart(this, duration); });
}

void Dialog::ShowAnimationDidEnd()
{
    Post([&](IDialogHandler* handler) { handler->OnShowAnimationDidEnd(this); });
}

void Dialog::HideAnimationWillStart(float duration)
{
    Post([&](IDialogHandler* handler) { handler->OnHideAnimationWillStart(this, duration); });
}

void Dialog::HideAnimationDidEnd()
{
    Post([&](IDialogHandler* handler) { handler->OnHideAnimationDidEnd(this); });
}

void Dialog::SendMessage(const std::string& message)
{
    Post([&](IDialogHandler* handler) { handler->OnMessage(this, message); });
}

void Dialog::Done()
{
    Post([&](IDialogHandler* handler) { handler->OnDone(this); });
}

Engine::Node* Dialog::RaiseShield()
{
    // A press that is already on a button, in the dialog or beneath it, would still click.
    Engine::Director::Get().CancelTouch();
    RemoveChild(_shield);
    _shield = Engine::create<TouchShield>();
    AddChild(_shield, std::numeric_limits<int>::max());
    return _shield;
}

void ResizableDialog::WillLoad()
{
    if (const auto* content = GetChildByNameRecursive(this, kContent)) {
        _designedContentSize = content->GetSize();
    }
}

void ResizableDialog::OnLoad()
{
    Dialog::OnLoad();
    const auto* content = GetChildByNameRecursive(this, kContent);
    const float growth = content ? content->GetSize().height - _designedContentSize.height : 0;
    if (growth != 0) {
        Engine::Node* frame = content->GetParent();
        frame->SetSize({frame->GetSize().width, frame->GetSize().height + growth});
        frame->LayOut();
    }
}

} // namespace Zel::Kovo
