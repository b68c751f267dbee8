/*
 * Takes the dialog from the question to its result. On load it fills the answer buttons and gives
 * the speaker the question; the first answer goes to the delegate, and its outcome replaces the
 * buttons during the "result" animation while the speaker moves to the new line. Closing the
 * result panel closes the dialog.
 */
#include "dialogs/question/question_dialog.h"

#include "scene/node_lookup.h"
#include "scene/timelines.h"

namespace Zel::UI {

ResponceNotificationLayer::ResponceNotificationLayer(
    std::shared_ptr<IResponceNotificationButtonsLayerFactory> buttonsFactory,
    std::shared_ptr<IResponceNotificationLayerDelegate> delegate)
    : _buttonsFactory(std::move(buttonsFactory)), _delegate(std::move(delegate))
{
}

void ResponceNotificationLayer::OnLoad()
{
    Dialog::OnLoad();
    _speaker = Kovo::GetChildByNameRecursive<CharacterNotificationLayer>(this, "Char");
    _holder = Kovo::GetChildByNameRecursive(this, "Buttons");
    CreateVariantsLayer();
    if (_speaker) {
        _speaker->Set(_delegate->GetNotification());
    }
}

void ResponceNotificationLayer::CreateVariantsLayer()
{
    const int count = _delegate->GetResponceVariantsCount();
    if (VariantButtonsLayer* answers = _buttonsFactory->Create(count)) {
        for (int index = 0; index < count; ++index) {
            answers->SetText(_delegate->GetResponceVariant(index), index);
        }
        answers->SetCallback([this](int index) { Activate(index); });
        SetContent(answers);
    }
}

void ResponceNotificationLayer::Activate(int index)
{
    // Only the first answer counts; a second tap while the animation runs would otherwise answer
    // in the game again.
    if (!std::exchange(_isAnswered, true)) {
        ShowResult(_delegate->SelectVariant(index));
    }
}

void ResponceNotificationLayer::ShowResult(const IResponceNotificationLayerDelegate::Outcome& outcome)
{
    // The result is copied into the lambda, because the change may happen after Activate has
    // returned and its temporary outcome is gone.
    Kovo::PlayAnimationOverChange(this, "result", [this, result = outcome.first] { CreateResultLayer(result); });
    if (_speaker) {
        _speaker->Animate(outcome.second);
    }
}

void ResponceNotificationLayer::CreateResultLayer(const EventResult& result)
{
    if (EventResultLayer* panel = _buttonsFactory->Create(result)) {
        panel->SetCloseCallback([this] { Close(); });
        SetContent(panel);
    } else {
        // Without a panel nothing would be left to close the dialog, so it closes itself.
        Close();
    }
}

void ResponceNotificationLayer::SetContent(Engine::Node* content)
{
    if (_holder) {
        // Answers and result share one holder, so the old content has to go before the new is
        // added.
        _holder->RemoveAllChildren();
        _holder->AddChild(content);
    }
}

} // namespace Zel::UI
