/*
 * Registers the parts of a game that are not made from a single saved value: rules, facades,
 * timers and factories. They lean on what GameCompilator registers, such as the level component,
 * LevelManager and the turn counter, so neither half makes a working container alone.
 * ComposeTurnStart stands apart from Compose so that its rules can be placed among the others
 * registered as IGameComponent, whose order counts.
 */
#include "app/game/game_composer.h"

#include "app/game/business_composer.h"
#include "app/game/libraries_composer.h"
#include "data/save/game_serializer.h"
#include "data/settings/game_settings.h"
#include "model/actions/action_factory.h"
#include "model/bonus/video_bonus.h"
#include "model/game/game_dispatcher.h"
#include "model/game/game_facade.h"
#include "model/losing/parameter_restorer.h"
#include "model/tasks/task_manager.h"
#include "model/unlock/unlock_manager.h"
#include "services/analytics/game_reporters.h"
#include "support/container.h"

namespace Zel::Composition {

using namespace Logic;

namespace {

constexpr int kTurnsBetweenVideoBonuses = 63;

std::shared_ptr<TaskManager> MakeTaskManager(Container& game)
{
    auto tasks = std::make_shared<TaskManager>();
    // Period and delay are both 63 turns, and the counter starts at the game's turn rather than at
    // 0, so a game loaded at turn 40 starts counting from 40 and not afresh.
    tasks->Schedule(std::make_unique<Task>(Task{
        .name = "VideoBonus",
        .action = std::make_unique<VideoBonusActivateAction>(game.resolve<VideoBonus>()),
        .period = kTurnsBetweenVideoBonuses,
        .delay = kTurnsBetweenVideoBonuses,
        .counter = game.resolve<TurnCounter>()->GetTurn(),
    }));
    return tasks;
}

std::shared_ptr<VideoBonus> MakeVideoBonus(Container& game)
{
    return std::make_shared<VideoBonus>(game.resolve<ILevelComponent>(),
                                        game.resolve<GameSettings>()->GetVideoBonusPerLevel());
}

std::shared_ptr<UnlockManager> MakeUnlockManager(Container& game)
{
    // The interface leads to the decorated chain, so what is done to a business through it passes
    // the turn and task decorators; BusinessManager resolved by class would skip them.
    return std::make_shared<UnlockManager>(game.resolve<IParameterComponent>(), game.resolve<IBusinessManager>(),
                                           game.resolve<LevelManager>(), game.resolve<GameSettings>()->GetUnlockInfo());
}

} // namespace

void GameComposer::ComposeTurnStart(ContainerBuilder& builder)
{
    builder.registerType<GameDispatcher>().singleInstance();
    builder.registerInstanceFactory(MakeTaskManager).as<IGameComponent>().asSelf().singleInstance();
    builder.registerType<FailDetector>().as<IGameComponent>().asSelf().singleInstance();
}

void GameComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::FailAnalyticsGameComponent>().as<IGameComponent>().singleInstance();
    builder.registerType<UI::ItemsAnalyticsGameComponent>().as<IGameComponent>().singleInstance();
    builder.registerType<ParameterRestorer>().singleInstance();
    builder.registerType<GameFacade>().as<IGameFacade>().singleInstance();
    builder.registerType<ParameterComponentFacade>().as<IParameterComponent>().singleInstance();
    BusinessComposer::ComposeChain(builder);
    builder.registerInstanceFactory(MakeVideoBonus).singleInstance();
    LibrariesComposer::ComposeCaches(builder);
    BusinessComposer::ComposeTasks(builder);

    // This factory gets the decorated IBusinessManager. The one for the businesses' own tasks has
    // a different manager and is registered as TaskActionFactory by ComposeTasks.
    builder.registerType<ActionFactory>().as<IActionFactory>().singleInstance();
    // The forecast's sandbox binds ZeroRandomizer to the same interface, so the same kind of
    // action draws its amounts differently there.
    builder.registerType<StandartRandomizer>().as<Randomizer>().singleInstance();
    LibrariesComposer::ComposeSelectors(builder);
    builder.registerInstanceFactory(MakeUnlockManager).singleInstance();
    builder.registerType<SafeFacade>().singleInstance();

    builder.registerType<Time>().as<ITime>().singleInstance();
    // The interface and the class name give the same scheduler, so timers added through one belong
    // to the other as well.
    builder.registerType<TimerScheduler>().as<ITimerScheduler>().asSelf().singleInstance();
    builder.registerType<EnergySpender>().singleInstance();
    builder.registerType<EnergyFacade>().singleInstance();
    builder.registerType<ShopActionFactory>().singleInstance();

    BusinessComposer::ComposeLoss(builder);
    builder.registerType<GameSerializer>().singleInstance();
}

} // namespace Zel::Composition
