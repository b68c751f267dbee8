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
        // A press that began before the dialog came would click what now lies beneath it.
        Engine::Director::Get().CancelTouch();
        // The second half of a double tap, meant for what was there before, would answer or close it unread.
        RaiseShield()->RunAction(Actions::Sequence({Actions::Delay(duration), Actions::RemoveSelf()}));
        ShowAnimationWillStart(duration);
        PlayAnimation(this, kEnter);
        SetVisible(true);
    }
}

void Dialog::Hide()
{
    if (const auto* timeline = GetActionTimeline(this)) {
        StartLeaving(GetAnimationDuration(timeline, kExit));
        PlayAnimation(this, kExit);
    }
}

void Dialog::HideAndRemove()
{
    if (const auto* timeline = GetActionTimeline(this)) {
        StartLeaving(GetAnimationDuration(timeline, kExit));
        // A handler of that notice may have removed the dialog, and with it the timeline.
        if (auto* leaving = GetActionTimeline(this)) {
            leaving->SetEndCallback(kExit, [this] {
                HideAnimationDidEnd();
                Remove();
            });
        }
        PlayAnimation(this, kExit);
    }
}

void Dialog::Remove()
{
    Done();
    RemoveFromParent();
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

void Dialog::StartLeaving(float duration)
{
    // A press already on one of its buttons would act for a dialog that has been sent away, and a new tap would send
    // it away a second time.
    Engine::Director::Get().CancelTouch();
    RaiseShield();
    HideAnimationWillStart(duration);
}

Engine::Node* Dialog::RaiseShield()
{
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
