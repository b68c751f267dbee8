/*
 * Keeps a row of tabs and the page under it on the same section. OnLoad builds both, and until
 * then a switch is refused. A tap arrives through the filter of the buttons and a call from code
 * through SetSection, but both take the same path from there.
 */
#include "screens/sections/sections_layer.h"

#include "engine/widgets/text.h"
#include "scene/node_lookup.h"

namespace Zel::UI {

void SectionsLayer::OnLoad()
{
    if (auto* title = Kovo::GetChildByNameRecursive<Engine::Text>(this, "TitleLabel")) {
        title->SetText(_delegate->GetTitle());
    }

    const auto tabs = Kovo::GetAllChildrenByNameRecursive<Engine::CheckBox>(this, kButtonNames);
    for (int index = 0; index < std::ssize(tabs); ++index) {
        if (auto* label = Kovo::GetChildByNameRecursive<Engine::Text>(tabs[index], "Label")) {
            label->SetText(_delegate->GetSectionTitle(index));
        }
    }

    // The wish may come from the save file.
    const int wished = _delegate->GetSection();
    // A remembered 5 with only three tabs opens section 0.
    const int section = wished >= 0 && wished < std::ssize(tabs) ? wished : 0;

    _buttons.emplace(tabs, section);
    _buttons->filter = [this](int tapped) { return Activate(tapped); };
    if (auto* content = Kovo::GetChildByNameRecursive(this, "Content")) {
        _controller.emplace(_delegate, content, section);
    }
}

float SectionsLayer::SetSection(int section, bool animated)
{
    if (!CanOpen(section)) {
        return 0;
    }
    const float seconds = _controller->SetSection(section, animated);
    _buttons->Select(section);
    // The lock comes before the news, so a handler that asks for another section at once is
    // refused while the transition runs.
    Lock(seconds);
    OnSectionChange(section);
    return seconds;
}

bool SectionsLayer::Activate(int section)
{
    if (!CanOpen(section)) {
        return false;
    }
    SetSection(section, true);
    return true;
}

void SectionsLayer::Lock(float seconds)
{
    // A switch that takes no time sets no lock, and the next may follow at once.
    if (seconds > 0) {
        _isLocked = true;
        Schedule("Unlock", Engine::Timing::Once(seconds), [this](float) { Unlock(); });
    }
}

void SectionsLayer::OnSectionChange(int section)
{
    Post([section](ISectionsLayerHandler* handler) { handler->OnSectionChange(section); });
}

} // namespace Zel::UI
