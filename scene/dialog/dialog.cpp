#include "scene/dialog/dialog.h"

#include "engine/app/director.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"

#include <limits>

namespace Zel::Kovo {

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
        SetShielded(false);
        // A press that began before the dialog came would still click what now lies beneath it.
        Engine::Director::Get().CancelTouch();
        ShowAnimationWillStart(GetAnimationDuration(timeline, kEnter));
        PlayAnimation(this, kEnter);
        SetVisible(true);
    }
}

void Dialog::Hide()
{
    if (auto* timeline = GetActionTimeline(this)) {
        SetShielded(true);
        // A press that is already on a button would still click it, and the click could cut the exit short.
        Engine::Director::Get().CancelTouch();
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

void Dialog::SetShielded(bool isShielded)
{
    RemoveChild(_shield);
    _shield = isShielded ? Engine::create<TouchShield>() : nullptr;
    AddChild(_shield, std::numeric_limits<int>::max());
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
