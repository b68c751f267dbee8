#include "app/game/business_composer.h"

#include "data/settings/game_settings.h"
#include "model/actions/action_factory.h"
#include "model/business/business_loss_analyser.h"
#include "support/container.h"

namespace Zel::Composition {

using namespace Logic;

namespace {

// What the incomes and payments of businesses act on: the real game or a forecast's sandbox.
struct Economy {
    std::shared_ptr<IParameterComponent> parameters;
    std::shared_ptr<BusinessLossQueue> losses;
    std::shared_ptr<Randomizer> randomizer;
};

std::shared_ptr<BusinessTaskFactory> MakeTaskFactory(Container& game, const Economy& economy)
{
    // Tasks only move money and queue losses, so they need no level.
    ActionFactory actions(economy.parameters, std::make_shared<BusinessManagerLossDecorator>(economy.losses), nullptr,
                          economy.randomizer);
    auto factory = std::make_shared<BusinessTaskFactory>(game.resolve<TurnCounter>());
    const auto settings = game.resolve<GameSettings>();
    for (const Reader::BusinessEntry& row : settings->business) {
        factory->Add(row.business, row.MakeTasks(&actions));
    }
    return factory;
}

std::shared_ptr<BusinessTaskFactory> MakeLiveTaskFactory(Container& game)
{
    return MakeTaskFactory(
        game, {game.resolve<IParameterComponent>(), game.resolve<BusinessLossQueue>(), game.resolve<Randomizer>()});
}

std::shared_ptr<BusinessPaymentInfoLibrary> MakePaymentInfoLibrary(Container& game)
{
    const auto settings = game.resolve<GameSettings>();
    std::vector<BusinessPaymentInfo> infos;
    for (const Reader::BusinessEntry& row : settings->business) {
        const Reader::ItemEntry* grantor = FindByBusiness(settings->items, row.business);
        if (grantor && row.payment.amount.value > 0) {
            infos.push_back({row.business, grantor->payment, row.payment.amount});
        }
    }
    return std::make_shared<BusinessPaymentInfoLibrary>(std::move(infos));
}

// The forecast plays in a sandbox that only reads the real game and in which every ranged amount is at its lowest. The
// returned chain is the sandbox's only owner.
std::shared_ptr<IBusinessLossAnalyser> MakeBusinessLossAnalyser(Container& game)
{
    const auto player = std::make_shared<Player>();
    const auto tasks = std::make_shared<TaskManager>();
    const Economy sandbox = {std::make_shared<ParameterComponentFacade>(player, nullptr),
                             std::make_shared<BusinessLossQueue>(), std::make_shared<ZeroRandomizer>()};

    auto analyser =
        std::make_shared<BusinessLossAnalyser>(game.resolve<BusinessPaymentInfoLibrary>(), sandbox.losses, tasks);
    auto withPlayer =
        std::make_shared<BusinessLossAnalyserPlayerDecorator>(std::move(analyser), game.resolve<Player>(), player);
    return std::make_shared<BusinessLossAnalyserTaskDecorator>(
        MakeTaskFactory(game, sandbox), game.resolve<BusinessManager>(), tasks, std::move(withPlayer));
}

} // namespace

void BusinessComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<BusinessManagerTurnDecorator>()
        .as<IBusinessManager>()
        .with<IBusinessManager, BusinessManagerTaskDecorator>()
        .singleInstance();
    builder.registerType<BusinessManagerTaskDecorator>().with<IBusinessManager, BusinessManager>().singleInstance();
    builder.registerInstanceFactory(MakeLiveTaskFactory).as<IBusinessTaskFactory>().singleInstance();

    builder.registerInstanceFactory(MakePaymentInfoLibrary).singleInstance();
    builder.registerType<BusinessRestoreBonusManager>().singleInstance();
    builder.registerType<BusinessLossResolver>().singleInstance();
    builder.registerInstanceFactory(MakeBusinessLossAnalyser).singleInstance();
}

} // namespace Zel::Composition
