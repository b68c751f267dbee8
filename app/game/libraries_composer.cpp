/*
 * Registers the tables of items, events, questions and question sources, and the two selectors.
 * Each table is a singleton that MakeCache fills from rows of GameSettings when it is first
 * resolved. Item and event rows need an action factory while their entries are made, and the
 * events get a different one, built in a small nested container.
 */
#include "app/game/libraries_composer.h"

#include "data/settings/game_settings.h"
#include "model/actions/action_factory.h"
#include "model/business/business_loss.h"
#include "model/events/event_selector.h"
#include "model/game/item.h"
#include "model/parameters/safe.h"
#include "support/container.h"

namespace Zel::Composition {

using namespace Logic;

namespace {

template <typename Row, typename MakeEntry>
auto MakeCache(const std::vector<Row>& rows, MakeEntry makeEntry)
{
    // The entry type is deduced from makeEntry. The call to rows.front() stands inside decltype
    // and is never run, so an empty list is allowed and gives an empty cache.
    auto cache = std::make_shared<Cache<decltype(makeEntry(rows.front()))>>();
    for (const Row& row : rows) {
        cache->Add(makeEntry(row));
    }
    return cache;
}

std::shared_ptr<Cache<Item>> MakeItems(Container& game)
{
    const auto actions = game.resolve<IActionFactory>();
    return MakeCache(game.resolve<GameSettings>()->items, [&](const auto& row) { return row.MakeItem(actions.get()); });
}

// Unlike an item, an event cannot empty the safe, and a business it takes is only queued for loss.
std::shared_ptr<IActionFactory> MakeEventActionFactory(Container& game)
{
    ContainerBuilder builder;
    builder.registerType<SafeParameterComponentDecorator>();
    builder.registerType<ActionFactory>()
        .as<IActionFactory>()
        .with<IParameterComponent, SafeParameterComponentDecorator>()
        .with<IBusinessManager, BusinessManagerLossEventsDecorator>()
        .singleInstance();
    // Nested in the game's container, the factory can take its other collaborators from there,
    // while the game's own IActionFactory stays as registered.
    return builder.build(game.shared_from_this())->resolve<IActionFactory>();
}

std::shared_ptr<Cache<Event>> MakeEvents(Container& game)
{
    const auto actions = MakeEventActionFactory(game);
    return MakeCache(game.resolve<GameSettings>()->events,
                     [&](const auto& row) { return row.MakeEvent(actions.get()); });
}

std::shared_ptr<Cache<SuperEvent>> MakeQuestions(Container& game)
{
    return MakeCache(game.resolve<GameSettings>()->superEvents, [](const SuperEvent& row) { return row; });
}

std::shared_ptr<Cache<SuperEventSource>> MakeQuestionSources(Container& game)
{
    // Built from the item rows, not from superEvents: each item becomes one source, under its own
    // name.
    return MakeCache(game.resolve<GameSettings>()->items,
                     [](const auto& row) { return SuperEventSource(row.name, row.events, row.eventFireProbability); });
}

} // namespace

void LibrariesComposer::ComposeCaches(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeItems).singleInstance();
    builder.registerInstanceFactory(MakeEvents).singleInstance();
    builder.registerInstanceFactory(MakeQuestions).singleInstance();
    builder.registerInstanceFactory(MakeQuestionSources).singleInstance();
}

void LibrariesComposer::ComposeSelectors(ContainerBuilder& builder)
{
    builder.registerType<SuperEventSelector>().singleInstance();
    builder.registerType<EventSelector>().singleInstance();
}

} // namespace Zel::Composition
