/*
 * Swaps the page of a tabbed layer, with the old one leaving while the new one enters. SetSection
 * first lets RemoveContent send the old page off, then has the source create the next and passes
 * it to SetContent. The source decides whether and how each page moves, and the lengths it returns
 * tell the caller how long the switch lasts.
 */
#include "scene/layout/section_controller.h"

#include "engine/core/actions.h"

#include <algorithm>

namespace Zel::Kovo {

namespace Actions = Engine::Actions;

namespace {

constexpr float kSlideSeconds = 0.5f;

} // namespace

bool ISectionSource::HasExitTransition(int, int)
{
    return true;
}

float ISectionSource::ExitTransition(int, Engine::Node* page, int)
{
    // The page must still be in its host, whose width is the distance to travel.
    const float width = page->GetParent()->GetSize().width;
    page->RunAction(Actions::Sequence({Actions::MoveBy(kSlideSeconds, {-width, 0}), Actions::RemoveSelf()}));
    return kSlideSeconds;
}

bool ISectionSource::HasEnterTransition(int, int)
{
    return true;
}

float ISectionSource::EnterTransition(int, Engine::Node* page, int)
{
    // Starts just beyond the right edge: a page 800 wide moves from 800 to 0 while the old one
    // goes from 0 to -800.
    page->SetPosition({page->GetSize().width, 0});
    page->RunAction(Actions::MoveTo(kSlideSeconds, {0, 0}));
    return kSlideSeconds;
}

SectionController::SectionController(std::shared_ptr<ISectionSource> source, Engine::Node* host, int section)
    : _host(host), _source(std::move(source))
{
    SetSection(section, false);
}

float SectionController::SetSection(int section, bool animated)
{
    // A section that yielded no page is asked for again, because only a page on show makes the
    // call a repeat.
    if (_page && section == _section) {
        return 0;
    }
    const float exit = RemoveContent(animated, _section, section);
    const float enter = SetContent(_source->Create(section, _host->GetSize()), animated, section, _section);
    _section = section;
    // Both transitions run side by side, so the longer one is the length of the switch.
    return std::max(exit, enter);
}

float SectionController::RemoveContent(bool animated, int section, int next)
{
    // The local reference keeps the page alive until this method is done with it, even after its
    // host lets go.
    const auto page = std::exchange(_page, nullptr);
    if (!page) {
        return 0;
    }
    if (!animated || !_source->HasExitTransition(section, next)) {
        page->RemoveFromParent();
        return 0;
    }
    const float seconds = _source->ExitTransition(section, page, next);
    // Removal is timed here as well, so a source's own transition need only animate the page.
    page->RunAction(Actions::Sequence({Actions::Delay(seconds), Actions::RemoveSelf()}));
    return seconds;
}

float SectionController::SetContent(Engine::Node* page, bool animated, int section, int previous)
{
    if (!page) {
        return 0;
    }
    _page = page;
    // The page joins the host before its entrance, so a transition can ask for its parent.
    _host->AddChild(page);
    const bool enters = animated && _source->HasEnterTransition(section, previous);
    const float seconds = enters ? _source->EnterTransition(section, page, previous) : 0;
    // Comes after the entrance is set up, which therefore starts from the width that the page was
    // created with.
    SetFillParent(page);
    return seconds;
}

void SetFillParent(Engine::Node* node)
{
    Engine::LayoutRule rule = node->GetLayoutRule();
    rule.x.sizeShare = 1;
    rule.y.sizeShare = 1;
    node->SetLayoutRule(rule);
}

} // namespace Zel::Kovo
