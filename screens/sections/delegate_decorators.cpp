/*
 * Chooses the section that a layer opens on by wrapping one delegate in another. A wrapper with an
 * answer of its own gives it, and otherwise asks the delegate inside, so the outermost answer
 * wins. Other calls pass through, but the state wrapper also takes note of the section when a page
 * is created.
 */
#include "screens/sections/delegate_decorators.h"

namespace Zel::UI {

float SectionsLayerDelegateDecorator::ExitTransition(int section, Engine::Node* page, int next)
{
    return _inner->ExitTransition(section, page, next);
}

bool SectionsLayerDelegateDecorator::HasEnterTransition(int section, int previous)
{
    return _inner->HasEnterTransition(section, previous);
}

float SectionsLayerDelegateDecorator::EnterTransition(int section, Engine::Node* page, int previous)
{
    return _inner->EnterTransition(section, page, previous);
}

SectionsLayerDelegateNotificationDecorator::SectionsLayerDelegateNotificationDecorator(
    std::vector<Logic::Notification*> notifications, std::shared_ptr<ISectionsLayerDelegate> inner)
    : SectionsLayerDelegateDecorator(std::move(inner)), _notifications(std::move(notifications))
{
}

int SectionsLayerDelegateNotificationDecorator::GetSection() const
{
    // The lowest section with news wins: counts of 0, 2 and 5 give 1. The position in the list is
    // the section number, and no entry may be null.
    for (int section = 0; section < std::ssize(_notifications); ++section) {
        if (_notifications[section]->GetTotalCount() > 0) {
            return section;
        }
    }
    return SectionsLayerDelegateDecorator::GetSection();
}

SectionsLayerDelegateStateDecorator::SectionsLayerDelegateStateDecorator(std::string name,
                                                                         std::shared_ptr<ISectionsLayerDelegate> inner,
                                                                         std::shared_ptr<SectionsLayerState> state)
    : SectionsLayerDelegateDecorator(std::move(inner)), _state(std::move(state)), _name(std::move(name))
{
}

Engine::Node* SectionsLayerDelegateStateDecorator::Create(int section, Engine::Size size)
{
    // A page is created for the section being opened, so this is where the last one is recorded.
    _state->SetSection(section, _name);
    return SectionsLayerDelegateDecorator::Create(section, size);
}

int SectionsLayerDelegateStateDecorator::GetSection() const
{
    const int last = _state->GetSection(_name);
    // Section 0 is a valid memory; only a negative number passes the question on.
    return last >= 0 ? last : SectionsLayerDelegateDecorator::GetSection();
}

} // namespace Zel::UI
