/*
 * Moves the main layer between its pages and tells the caller when the page has come to rest. The
 * default navigator asks a layer to change its section and times the callback by the seconds that
 * the layer returns. The reset decorator hands the request to another navigator with its own
 * callback around the caller's, so the tidying is done before the caller hears of the move.
 */
#include "screens/sections/sections_navigator.h"

#include "screens/lists/items_layer.h"
#include "screens/sections/main_sections.h"
#include "screens/sections/sections_items_resolver.h"

namespace Zel::UI {

namespace {

// Whoever waits for a page must not find it on the last frame of its animation.
constexpr float kSettleSeconds = 0.1f;

void ScrollToTop(const SectionsLayer* layer)
{
    if (ItemsLayer* list = FindShownList(layer)) {
        list->ScrollToTop();
    }
}

} // namespace

DefaultSectionsNavigator::DefaultSectionsNavigator(std::shared_ptr<Kovo::Scheduler> scheduler, SectionsLayer* layer)
    : _scheduler(std::move(scheduler)), _layer(layer)
{
}

void DefaultSectionsNavigator::OpenSection(int section, Callback callback)
{
    OpenSection(_layer, section, std::move(callback));
}

void DefaultSectionsNavigator::OpenSubSection(int index, Callback callback)
{
    // From the profile the index counts sections of the main layer, so index 2 opens
    // kFirstOfProfile + 2. From elsewhere it is a tab of the layer nested in the page on show.
    if (_layer && _layer->GetSection() == MainSection::kProfile) {
        OpenSection(MainSection::kFirstOfProfile + index, std::move(callback));
    } else {
        OpenSection(_layer ? _layer->GetPage<SectionsLayer>() : nullptr, index, std::move(callback));
    }
}

void DefaultSectionsNavigator::OpenSection(SectionsLayer* layer, int section, Callback callback)
{
    // A missing layer counts as one that doesn't move, so the callback still runs, at once and
    // with 0.
    const float seconds = layer ? layer->SetSection(section, true) : 0;
    if (callback && seconds > 0) {
        _scheduler->Once(seconds + kSettleSeconds, std::move(callback));
    } else if (callback) {
        callback(0);
    }
}

SectionsNavigatorResetDecorator::SectionsNavigatorResetDecorator(std::shared_ptr<ISectionsNavigator> inner,
                                                                 SectionsLayer* layer)
    : _inner(std::move(inner)), _layer(layer)
{
}

void SectionsNavigatorResetDecorator::OpenSection(int section, Callback callback)
{
    // The callback may run after this decorator has gone, so it captures the weak layer and not
    // `this`.
    _inner->OpenSection(section, [layer = _layer, section, callback = std::move(callback)](float seconds) {
        if (layer && section != MainSection::kProfile) {
            if (auto* tabbed = layer->GetPage<SectionsLayer>(); tabbed && section == MainSection::kEarnings) {
                // The tab changes first, and without animation, so that the list looked up for
                // scrolling is the one on the first tab.
                tabbed->SetSection(0, false);
            }
            ScrollToTop(layer);
        }
        Engine::Notify(callback, seconds);
    });
}

void SectionsNavigatorResetDecorator::OpenSubSection(int index, Callback callback)
{
    _inner->OpenSubSection(index, [layer = _layer, callback = std::move(callback)](float seconds) {
        // Read after the move, since opening a list of the profile changes the main layer's own
        // section.
        const int section = layer ? layer->GetSection() : MainSection::kProfile;
        if (section == MainSection::kEarnings || section >= MainSection::kFirstOfProfile) {
            ScrollToTop(layer);
        }
        Engine::Notify(callback, seconds);
    });
}

} // namespace Zel::UI
