/*
 * Sets up the rules of owned businesses twice: over the live game, and over a sandbox that
 * forecasts losses. The task makers serve both, as they take the container of their economy as an
 * argument and resolve their collaborators from it. In the live game a call on IBusinessManager
 * passes through the turn decorator, then the task decorator, to BusinessManager, which
 * GameCompilator registers. The forecast is a chain of analysers whose outermost link is handed to
 * the game.
 */
#include "app/game/business_composer.h"

#include "data/settings/game_settings.h"
#include "model/actions/action_factory.h"
#include "model/business/business_loss_analyser.h"
#include "support/container.h"

namespace Zel::Composition {

using namespace Logic;

namespace {

// Only the business manager is its own: the other collaborators, the hero's level among them, are those of `economy`.
std::shared_ptr<TaskActionFactory> MakeTaskActionFactory(Container& economy)
{
    // A nested container overrides one binding, IBusinessManager, for this factory alone; what is
    // not registered here is looked up in `economy`. The wrapper returned has a type of its own,
    // so it can be registered beside the economy's ordinary IActionFactory instead of replacing
    // it.
    ContainerBuilder builder;
    builder.registerType<BusinessManagerLossDecorator>();
    builder.registerType<ActionFactory>()
        .as<IActionFactory>()
        .with<IBusinessManager, BusinessManagerLossDecorator>()
        .singleInstance();
    // For shared_from_this, `economy` must already be owned by a shared pointer.
    const auto actions = builder.build(economy.shared_from_this())->resolve<IActionFactory>();
    return std::make_shared<TaskActionFactory>(TaskActionFactory{actions});
}

// One template per business row, whose tasks act on `economy`.
std::shared_ptr<BusinessTaskFactory> MakeTaskFactory(Container& economy, std::shared_ptr<TurnCounter> turns,
                                                     const GameSettings& settings)
{
    const auto actions = economy.resolve<TaskActionFactory>()->actions;
    auto factory = std::make_shared<BusinessTaskFactory>(std::move(turns));
    for (const Reader::BusinessEntry& row : settings.business) {
        factory->Add(row.business, row.MakeTasks(actions.get()));
    }
    return factory;
}

std::shared_ptr<BusinessTaskFactory> MakeLiveTaskFactory(Container& game)
{
    return MakeTaskFactory(game, game.resolve<TurnCounter>(), *game.resolve<GameSettings>());
}

std::shared_ptr<BusinessPaymentInfoLibrary> MakePaymentInfoLibrary(const GameSettings& settings)
{
    std::vector<BusinessPaymentInfo> infos;
    for (const Reader::BusinessEntry& row : settings.business) {
        const Reader::ItemEntry* grantor = FindByBusiness(settings.items, row.business);
        // A row that no item grants, or whose amount is 0, gets no entry. The entry joins the
        // item's payment with the amount of the business row.
        if (grantor && row.payment.amount.value > 0) {
            infos.push_back({row.business, grantor->payment, row.payment.amount});
        }
    }
    return std::make_shared<BusinessPaymentInfoLibrary>(std::move(infos));
}

} // namespace

// The real objects are resolved first and captured one by one, so the lambdas below do not refer
// to `game`. The sandbox is built without a parent, so a type that is not registered here does not
// fall back on the real game unnoticed.
std::shared_ptr<Container> BuildForecastSandbox(Container& game)
{
    const auto realPlayer = game.resolve<Player>();
    const auto settings = game.resolve<GameSettings>();
    const auto realTurns = game.resolve<TurnCounter>();
    const auto realBusinesses = game.resolve<BusinessManager>();
    const auto realPayments = game.resolve<BusinessPaymentInfoLibrary>();
    // Only read: a level condition among the tasks asks the real hero's level.
    const auto realLevel = game.resolve<ILevelComponent>();

    ContainerBuilder builder;
    builder.registerType<ParameterComponentFacade>().as<IParameterComponent>().singleInstance();
    builder.registerType<ActionFactory>().as<IActionFactory>().singleInstance();
    builder.registerType<ZeroRandomizer>().as<Randomizer>().singleInstance();
    builder.registerType<TaskManager>().singleInstance();
    // A hero of the sandbox's own, apart from the real one; the player decorator below receives
    // both.
    builder.registerType<Player>().singleInstance();
    builder.registerInstanceFactory([settings](Container&) { return MakePaymentInfoLibrary(*settings); })
        .singleInstance();
    builder
        .registerInstanceFactory(
            [settings, realTurns](Container& sandbox) { return MakeTaskFactory(sandbox, realTurns, *settings); })
        .as<IBusinessTaskFactory>()
        .singleInstance();
    builder.registerInstanceFactory(MakeTaskActionFactory).singleInstance();
    builder.registerType<BusinessLossQueue>().singleInstance();
    builder.registerInstance(realLevel);

    // From here the chain is put together from the inside: analyser, player decorator, task
    // decorator. The last alone is registered as IBusinessLossAnalyser, so a resolve of the
    // interface enters at the outer end.
    builder
        .registerInstanceFactory([realPayments](Container& sandbox) {
            return std::make_shared<BusinessLossAnalyser>(realPayments, sandbox.resolve<BusinessLossQueue>(),
                                                          sandbox.resolve<TaskManager>());
        })
        .singleInstance();
    builder
        .registerInstanceFactory([realPlayer](Container& sandbox) {
            return std::make_shared<BusinessLossAnalyserPlayerDecorator>(sandbox.resolve<BusinessLossAnalyser>(),
                                                                         realPlayer, sandbox.resolve<Player>());
        })
        .singleInstance();
    builder
        .registerInstanceFactory([realBusinesses](Container& sandbox) {
            return std::make_shared<BusinessLossAnalyserTaskDecorator>(
                sandbox.resolve<IBusinessTaskFactory>(), realBusinesses, sandbox.resolve<TaskManager>(),
                sandbox.resolve<BusinessLossAnalyserPlayerDecorator>());
        })
        .as<IBusinessLossAnalyser>()
        .singleInstance();
    return builder.build();
}

// The returned chain is the sandbox's only owner.
std::shared_ptr<IBusinessLossAnalyser> MakeBusinessLossAnalyser(Container& game)
{
    return BuildForecastSandbox(game)->resolve<IBusinessLossAnalyser>();
}

void BusinessComposer::ComposeChain(ContainerBuilder& builder)
{
    // The `with` clauses name the next link inwards. Without them both decorators would be given
    // the outermost one as their IBusinessManager, and the chain would run in a circle.
    builder.registerType<BusinessManagerTurnDecorator>()
        .as<IBusinessManager>()
        .with<IBusinessManager, BusinessManagerTaskDecorator>()
        .singleInstance();
    builder.registerType<BusinessManagerTaskDecorator>().with<IBusinessManager, BusinessManager>().singleInstance();
}

void BusinessComposer::ComposeTasks(ContainerBuilder& builder)
{
    builder
        .registerInstanceFactory([](Container& game) { return MakePaymentInfoLibrary(*game.resolve<GameSettings>()); })
        .singleInstance();
    builder.registerInstanceFactory(MakeLiveTaskFactory).as<IBusinessTaskFactory>().singleInstance();
    builder.registerInstanceFactory(MakeTaskActionFactory).singleInstance();
}

void BusinessComposer::ComposeLoss(ContainerBuilder& builder)
{
    // The sandbox is built when the forecast is resolved, not here, and as this is a single
    // instance, it is built once.
    builder.registerInstanceFactory(MakeBusinessLossAnalyser).singleInstance();
    builder.registerType<BusinessRestoreBonusManager>().singleInstance();
    builder.registerType<BusinessLossResolver>().singleInstance();
}

} // namespace Zel::Composition
