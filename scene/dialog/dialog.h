#pragma once

#include "engine/scene_file/click_callback_provider.h"
#include "model/dispatcher.h"
#include "scene/loading/loadable.h"

#include <string>
#include <string_view>

namespace Zel::Kovo {

class Dialog;

// Follows a dialog from its entrance to its end.
class IDialogHandler {
public:
    virtual ~IDialogHandler() = default;
    virtual void OnShowAnimationWillStart(Dialog*, float /*duration*/) {}
    virtual void OnShowAnimationDidEnd(Dialog*) {}
    virtual void OnHideAnimationWillStart(Dialog*, float /*duration*/) {}
    virtual void OnHideAnimationDidEnd(Dialog*) {}
    virtual void OnMessage(Dialog*, const std::string& /*message*/) {}
    virtual void OnDone(Dialog*) {}
};

// A modal scene that comes and goes by its "enter" and "exit" animations. Its widgets' click names and its timeline's
// frame events reach the handlers as messages. It takes no taps while it comes or goes, and a press under way when it
// comes or goes clicks nothing: those were meant for something else.
class Dialog : public Engine::Node,
               public Engine::IClickCallbackProvider,
               public Loadable,
               public Logic::Dispatcher<IDialogHandler> {
public:
    static constexpr std::string_view kCloseMessage = "Close";

    // These three need a timeline, and do nothing without one.
    void Show();
    void Hide();
    void HideAndRemove();

    // At once, without an animation.
    void Remove();
    // Asks the dialog manager to close this dialog.
    void Close();

    ClickCallback onLocateClickCallback(const std::string& name) override;
    void OnLoad() override;

protected:
    virtual void ShowAnimationWillStart(float duration);
    virtual void ShowAnimationDidEnd();
    virtual void HideAnimationWillStart(float duration);
    virtual void HideAnimationDidEnd();
    virtual void SendMessage(const std::string& message);
    virtual void Done();

private:
    void StartLeaving(float duration);
    Engine::Node* RaiseShield();

    Engine::RefPtr<Engine::Node> _shield;
};

// A dialog whose frame grows or shrinks by as much as its "Content" did while loading.
class ResizableDialog : public Dialog {
public:
    void WillLoad() override;
    void OnLoad() override;

private:
    Engine::Size _designedContentSize;
};

} // namespace Zel::Kovo
