#include "app/game/game_container.h"

#include "app/game/game_compilator.h"
#include "app/game/game_composer.h"
#include "app/game/new_game.h"
#include "data/save/game_loader.h"
#include "data/settings/game_settings.h"
#include "model/actions/action_factory.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

namespace {

// The two halves fall back separately: after a lost game only the permanent one is left.
void ComposeSavedState(ContainerBuilder& builder, Container& appContainer)
{
    const auto compilator = std::make_shared<GameCompilator>(appContainer.resolve<GameSettings>(), builder);
    Logic::GameDeserializer deserializer(compilator);
    const auto loader = appContainer.resolve<UI::GameLoader>();
    if (!loader->Load(deserializer)) {
        SetNewGameState(*compilator);
    }
    if (!loader->LoadPermanent(deserializer)) {
        SetNewPermanentState(*compilator);
    }
    compilator->Finish();
}

} // namespace

std::shared_ptr<Container> BuildGameContainer(const std::shared_ptr<Container>& appContainer,
                                              const std::function<void(ContainerBuilder&)>& composeMore)
{
    // The per-turn components run in the order of registration: tasks and the losing rule, those of the state, the
    // turn counter, then the reporters.
    ContainerBuilder builder;
    GameComposer::ComposeTurnStart(builder);
    ComposeSavedState(builder, *appContainer);
    GameComposer::Compose(builder);
    if (composeMore) {
        composeMore(builder);
    }

    auto container = builder.build(appContainer);
    // Making its collaborators gives the stats their maxima and schedules the tasks of the owned businesses.
    container->resolve<Logic::IActionFactory>();
    CreateNonLazyComponents(*container);
    return container;
}

} // namespace Zel::Composition
