/*
 * Builds the three pipelines of the game controller out of stages from the factory. The tail is
 * the common piece: it opens the pipelines for a turn and for a change of state, and follows each
 * dialog that MakeDialogStage wraps. One tail object serves in all these places, so its stages
 * have to bear being performed again and again.
 */
#include "flow/controller/game_controller_composer.h"

#include "flow/controller/game_controller.h"
#include "flow/controller/game_stage_factory.h"
#include "flow/controller/state_change_reporter.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

namespace {

using Stage = std::shared_ptr<UI::GameStage>;

// Lets the level bar fill before the level-up dialog covers it.
constexpr float kLevelUpDelay = 1.0f;

// Performs the stage when the game calls for it, and only then runs `next`.
Stage MakeDialogStage(IGameStageFactory& factory, const std::shared_ptr<UI::DialogGameStage>& dialog, const Stage& next)
{
    // The question is put through a lambda, since the answer differs from one run of the pipeline
    // to the next.
    return std::make_shared<UI::ConditionGameStage>([dialog] { return dialog->HasWork(); },
                                                    factory.CreateSequenceStage({dialog, next}));
}

// Saves a change of the game and shows it.
Stage MakeTail(IGameStageFactory& factory)
{
    // Saving comes first, so the change is on its way to storage before anything is shown. The
    // delay runs beside the top bar, not after it.
    return factory.CreateSequenceStage({
        factory.CreateSaveStage(),
        factory.CreateDispatcherStage(),
        factory.CreateHomeStage(),
        factory.CreateParallelStage({
            factory.CreateTopBarStage(),
            factory.CreateSequenceStage({factory.CreateDelayStage(kLevelUpDelay), factory.CreateLevelUpStage()}),
        }),
    });
}

// Everything that the game may have to tell the player, the gravest first.
Stage MakeCheckList(IGameStageFactory& factory, const Stage& tail)
{
    // A dialog may change the game, so the tail follows it before the next check is made.
    const auto check = [&](const auto& dialog) { return MakeDialogStage(factory, dialog, tail); };
    // One stage that stands twice in the list below.
    const Stage businessLoss = check(factory.CreateBusinessLossStage());
    return factory.CreateSequenceStage({
        check(factory.CreateFailStage()),
        check(factory.CreateFailAlertStage()),
        businessLoss,
        check(factory.CreatePetsStage()),
        check(factory.CreateEventStage()),
        check(factory.CreateWatchRewardStage()),
        businessLoss, // again, for what the events have taken
        check(factory.CreateDailyBonusStage()),
        factory.CreateBusinessLossAlertStage(),
        check(factory.CreateEnergyAlertStage()),
        factory.CreateTutorialStage(),
    });
}

std::shared_ptr<UI::GameController> MakeGameController(Container& context)
{
    // The reference outlives the pointer it comes from because the factory is registered as a
    // single instance, which the container keeps.
    IGameStageFactory& factory = *context.resolve<IGameStageFactory>();
    const Stage tail = MakeTail(factory);
    const Stage checkList = MakeCheckList(factory, tail);
    // Has no check list, so apart from a level-up and the tutorial it brings up none of the
    // dialogs.
    const Stage stateChanged = factory.CreateSequenceStage({tail, factory.CreateTutorialStage()});
    // The turn itself is saved and shown before the first check, and adverts and the rating wait
    // until all else is over.
    const Stage turn = factory.CreateSequenceStage({
        tail,
        checkList,
        MakeDialogStage(factory, factory.CreateVideoBonusStage(), tail),
        factory.CreateAdsStage(),
        factory.CreateAppRateStage(),
    });
    const auto game = context.resolve<Logic::Game>();
    const auto items = context.resolve<Logic::Cache<Logic::Item>>();
    // The check list serves as the start pipeline, without a tail before it because nothing has
    // changed yet. The constructor performs it at once, so everything has to be assembled by now.
    return std::make_shared<UI::GameController>(game, items, checkList, stateChanged, turn);
}

} // namespace

void GameControllerComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(&MakeGameController).singleInstance();
    GameStageFactoryComposer::Compose(builder);
    MakeNonLazy<UI::GameController>(builder);
    builder.registerType<UI::StateChangeReporter>().singleInstance();
}

} // namespace Zel::Composition
