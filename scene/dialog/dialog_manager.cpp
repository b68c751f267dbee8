/*
 * Keeps the top dialog of a stack on screen while those beneath wait hidden on the same host. Push
 * hides the old top before it shows the new one, and Pop goes the other way. Stack entries are
 * weak, so GetTop drops the dead ones before the top is relied on.
 */
#include "scene/dialog/dialog_manager.h"

namespace Zel::Kovo {

DialogManager::DialogManager(Engine::Node* host) : _host(host) {}

void DialogManager::Show(Dialog* dialog)
{
    if (dialog) {
        Close();
        Push(dialog);
    }
}

void DialogManager::Push(Dialog* dialog)
{
    if (!dialog || !_host) {
        return;
    }
    if (Dialog* top = GetTop()) {
        top->Hide();
    }
    _stack.emplace_back(dialog);
    _host->AddChild(dialog);
    std::erase_if(_listening, [](const Listening& entry) { return !entry.dialog; });
    _listening.push_back({dialog, dialog->Subscribe(this)});
    dialog->Show();
}

void DialogManager::Pop()
{
    // Off the stack before its exit starts, so a handler told of the exit already finds the dialog
    // below as the top.
    if (Dialog* top = TakeTop()) {
        top->HideAndRemove();
    }
    if (Dialog* next = GetTop()) {
        next->Show();
    }
}

void DialogManager::Close()
{
    Dialog* top = TakeTop();
    // The stack is emptied before any notice goes out, because a handler may open the next dialog.
    const auto covered = std::exchange(_stack, {});
    if (top) {
        top->HideAndRemove();
    }
    for (Dialog* dialog : covered) {
        if (dialog) {
            dialog->Remove();
        }
    }
}

void DialogManager::OnMessage(Dialog* dialog, const std::string& message)
{
    if (message != Dialog::kCloseMessage || !GetTop()) {
        return;
    }
    // With A under B, a close from B pops it and shows A again, while one from A removes A and
    // leaves B on screen.
    if (dialog == GetTop()) {
        Pop();
    } else {
        std::erase(_stack, dialog);
        dialog->Remove();
    }
}

Dialog* DialogManager::GetTop()
{
    std::erase(_stack, nullptr);
    return _stack.empty() ? nullptr : _stack.back().get();
}

Dialog* DialogManager::TakeTop()
{
    Dialog* top = GetTop();
    if (top) {
        _stack.pop_back();
    }
    return top;
}

} // namespace Zel::Kovo
