/*
 * The tutorial's two dialogs. One steps through the guide's lines, lighting up each line's nodes;
 * the other marks a single control, follows it on each frame, and closes on a tap or when the
 * control is lost. Neither makes a turn or changes section: they only close, and the following
 * stages of the lesson do the rest.
 */
#include "flow/tutorial/tutorial_dialogs.h"

#include "scene/node_lookup.h"
#include "scene/timelines.h"

namespace Zel::UI {

namespace {

// The background goes lowest and the highlights just above it, so lit nodes show over the dimming
// but stay beneath children of order zero, such as a speech bubble left at the default.
constexpr int kBackOrder = -2;
constexpr int kHighlightsOrder = -1;
constexpr int kArrowOrder = 1;
constexpr float kArrowGap = 5;
constexpr auto kFollowKey = "FollowControl";

} // namespace

TutorialNotificationDialog::TutorialNotificationDialog(std::shared_ptr<TutorialNotification> notification)
    : _notification(std::move(notification))
{
}

void TutorialNotificationDialog::OnLoad()
{
    Dialog::OnLoad();
    _character = Kovo::GetChildByNameRecursive<CharacterNotificationLayer>(this, "Char");
    _highlights = Engine::create<HighlightLayer>();
    AddChild(_highlights, kHighlightsOrder);
    if (Engine::Node* back = GetChildByName("Back")) {
        back->SetZOrder(kBackOrder);
    }
    // The first line is put up with Set; later ones go through Animate.
    Set();
}

Kovo::Dialog::ClickCallback TutorialNotificationDialog::onLocateClickCallback(const std::string& name)
{
    return name == "Next" ? [this] { Next(); } : Dialog::onLocateClickCallback(name);
}

void TutorialNotificationDialog::Next()
{
    // With two steps, the first click moves the index from 0 to 1 and shows the second line; the
    // next makes it 2, the size of the list, and closes.
    if (++_index < _notification->steps.size()) {
        ShowStep(&CharacterNotificationLayer::Animate);
    } else {
        Close();
    }
}

void TutorialNotificationDialog::ShowStep(Speak speak)
{
    // Covers a layout without the character and a notification without steps. Nothing is shown
    // then, but "Next" still counts on and closes.
    if (_character && _index < _notification->steps.size()) {
        const TutorialNotificationStep& step = _notification->steps[_index];
        _highlights->SetHighlightedNodes(step.nodes);
        std::invoke(speak, _character.get(), CharacterNotification{Character::Krul, step.text, step.sound});
    }
}

TutorialControlDialog::TutorialControlDialog(std::shared_ptr<TutorialControlInfo> info,
                                             std::shared_ptr<SoundManager> sounds)
    : _sounds(std::move(sounds)), _info(std::move(info))
{
}

void TutorialControlDialog::OnLoad()
{
    Dialog::OnLoad();
    AddChild(Engine::create<HighlightLayer>(HighlightLayer::Nodes{_info->node}));
    // The control once more, so that the ring passes behind its badge.
    AddChild(Engine::create<HighlightLayer>(HighlightLayer::Nodes{_info->control.get()}), kArrowOrder);

    // Takes all touches over the dialog's area, with the control as its only active widget, so
    // nothing else leads to Activate.
    auto* block = Engine::create<BlockLayer>();
    block->SetActiveWidgets({_info->control});
    block->SetAction([this](Engine::Widget*) { Activate(); });
    AddChild(block);

    _ring = GetChildByName("Ring");
    _arrow = GetChildByName("Arrow");
    if (_arrow) {
        _arrow->SetZOrder(kArrowOrder);
        Kovo::LoopAnimation(_arrow, "loop");
    }
    // Placed once now, so that the arrow and ring are right before the first scheduled call.
    SetArrow();
    Schedule(kFollowKey, Engine::Timing::EveryFrame(), [this](float) { FollowControl(); });
}

void TutorialControlDialog::HideAnimationWillStart(float duration)
{
    // Stops the following before the dialog hides; otherwise a control lost during the animation
    // would call Close again.
    Unschedule(kFollowKey);
    Dialog::HideAnimationWillStart(duration);
}

// The banner moves the page under the dialog, and a change of the game may replace a list's entry.
void TutorialControlDialog::FollowControl()
{
    if (IsControlInReach()) {
        SetArrow();
    } else {
        Close();
    }
}

bool TutorialControlDialog::IsControlInReach() const
{
    // The control may have been destroyed since the dialog was built, so null is tested before
    // anything is asked of it.
    const Engine::Widget* control = _info->control;
    return control && control->IsRunning() && control->IsVisibleInTree() &&
           GetParent()->Contains(control->GetWorldBounds().Center());
}

void TutorialControlDialog::SetArrow()
{
    if (!_info->control) {
        return;
    }
    // Goes from world space into the dialog's own, where its children are placed. With bounds from
    // x 100 to 140 and Top at 60, the arrow goes to (120, 65).
    const Engine::Rect bounds = GetWorldTransform().Inverse().Bounds(_info->control->GetWorldBounds());
    if (_arrow) {
        _arrow->SetPosition({bounds.Center().x, bounds.Top() + kArrowGap});
    }
    if (_ring) {
        _ring->SetPosition(bounds.origin);
        _ring->SetSize(bounds.size);
    }
}

void TutorialControlDialog::Activate()
{
    _sounds->Play("click.mp3");
    Close();
}

} // namespace Zel::UI
