#pragma once

#include "scene/dialog/dialog.h"

#include <vector>

namespace Zel::Kovo {

// The stack of modal dialogs on a host node; only the top one is on screen. A null dialog is ignored.
class DialogManager final : public IDialogHandler {
public:
    explicit DialogManager(Engine::Node* host);

    // Replaces the whole stack.
    void Show(Dialog* dialog);
    // Hides the top dialog under a new one.
    void Push(Dialog* dialog);
    // Removes the top dialog and shows the one below.
    void Pop();
    // Removes every dialog.
    void Close();
    // The dialog on screen, if any.
    Dialog* GetTop();

    void OnMessage(Dialog* dialog, const std::string& message) override;

private:
    // A dialog is listened to until it is gone, which is later than when it leaves the stack.
    struct Listening {
        Engine::WeakRef<Dialog> dialog;
        Logic::Subscription subscription;
    };

    Dialog* TakeTop();

    std::vector<Engine::WeakRef<Dialog>> _stack;
    std::vector<Listening> _listening;
    Engine::WeakRef<Engine::Node> _host;
};

} // namespace Zel::Kovo
