/*
 * Puts a single dialog, or the button that opens it, on an empty layer over a small model with
 * fixed values. A compose function per dialog registers the model; the constructor of TestContext
 * runs it and builds the container, and Create later makes the layer and calls FillLayer, where
 * the subclass adds its content. The dialog manager is bound to the layer, so it must not be
 * resolved before Create has made one.
 */
#include "app/debug/test_contexts.h"

#include "app/game/game_compilator.h"
#include "dialogs/daily_bonus/daily_bonus_dialog.h"
#include "dialogs/exchange/convertor_dialog.h"
#include "dialogs/safe/safe_dialog.h"
#include "model/exchange/currency_convertor.h"
#include "model/game/game_dispatcher.h"
#include "model/parameters/safe.h"
#include "scene/loading/node_factory.h"
#include "screens/layer_state.h"

#include <limits>

namespace Zel::Composition {

namespace {

using enum Logic::ParameterType;

// Registers a hero with this money.
void ComposeHero(ContainerBuilder& builder, double rubles, double dollars)
{
    const auto player = std::make_shared<Logic::Player>();
    player->love = player->school = player->authority = {100, std::numeric_limits<double>::max()};
    player->rubles = rubles;
    player->dollars = dollars;
    builder.registerInstance(player);
}

// His parameters, without levels.
void ComposeParameters(ContainerBuilder& builder)
{
    builder.registerType<Logic::ParameterComponentFacade>().as<Logic::IParameterComponent>().singleInstance();
}

// There is no game to save or to show, so its pipelines are empty.
std::shared_ptr<UI::GameController> MakeIdleController()
{
    // One empty stage serves as all three pipelines, and the first two collaborators are null, so
    // this controller must not be given work that needs them.
    const auto nothing = std::make_shared<UI::ParallelGameStage>(UI::GameStages());
    return std::make_shared<UI::GameController>(nullptr, nullptr, nothing, nothing, nothing);
}

void ComposeConvertor(ContainerBuilder& builder)
{
    CurrencyConvertorComposer::Compose(builder);
    ComposeHero(builder, /*rubles=*/4000, /*dollars=*/100);
    ComposeParameters(builder);
    builder.registerType<Logic::StandartRandomizer>().as<Logic::Randomizer>().singleInstance();
    builder
        .registerInstanceFactory([](Container& context) {
            // The list of ranges is empty and the rates are fixed: 30 rubles stand against 1
            // dollar in the first, 1 dollar against 20 rubles in the second.
            const std::vector<Logic::CurrencyRate> rates = {{{Rubles, 30}, {Dollars, 1}}, {{Dollars, 1}, {Rubles, 20}}};
            return std::make_shared<Logic::CurrencyConvertorManager>(std::vector<Logic::CurrencyRateRange>(), rates,
                                                                     context.resolve<Logic::IParameterComponent>(),
                                                                     context.resolve<Logic::Randomizer>());
        })
        .singleInstance();
    // The dialog keeps its page in a layer state and reports each exchange to a controller: a game would hold both.
    builder.registerInstance(std::make_shared<UI::SectionsLayerState>(UI::LayerPositions()));
    builder.registerInstance(MakeIdleController());
}

void ComposeDailyBonus(ContainerBuilder& builder)
{
    DailyBonusPanelComposer::Compose(builder);
    ComposeHero(builder, /*rubles=*/4000, /*dollars=*/1000);
    ComposeParameters(builder);
    builder
        .registerInstanceFactory([](Container& context) {
            // Counted from 0, the active day 1 is the second entry of GetDailyRewards, 20 Pont.
            return std::make_shared<Logic::DailyBonusManager>(context.resolve<Logic::IParameterComponent>(),
                                                              GetDailyRewards(), /*currentDay=*/0, std::vector{1});
        })
        .singleInstance();
    builder.registerType<Logic::GameDispatcher>();
}

void ComposeSafe(ContainerBuilder& builder)
{
    SafePanelComposer::Compose(builder);
    ComposeHero(builder, /*rubles=*/4000, /*dollars=*/1000);
    builder.registerInstance(std::make_shared<Logic::Safe>(Logic::Safe{.capacity = 5000}));
    builder.registerType<Logic::SafeFacade>().singleInstance();
}

} // namespace

TestContext::TestContext(void (*compose)(ContainerBuilder&))
{
    ContainerBuilder builder;
    NodeFactoryComposer::Compose(builder);
    compose(builder);
    // The lambda reads _layer when the manager is resolved, not here, where it is still unset.
    builder.registerInstanceFactory([this](Container&) { return std::make_shared<Kovo::DialogManager>(_layer); })
        .singleInstance();
    _container = builder.build();
}

Engine::Node* TestContext::Create(Engine::Rect)
{
    _layer = Engine::create<Engine::Node>();
    _layer->SetSize(Engine::Director::Get().GetVisibleSize());
    // shared_from_this needs a shared pointer that already owns this context, so the keeper cannot
    // be made in the constructor. The context in turn refers to the layer weakly, so that the two
    // do not own each other in a circle.
    _layer->AddComponent(Engine::create<ContextKeeper>(shared_from_this()));
    FillLayer();
    return _layer;
}

void TestContext::AddCentered(const std::string& scene) const
{
    // A scene that yields no node leaves the layer empty.
    if (Engine::Node* node = _container->resolve<Kovo::INodeFactory>()->Create(scene)) {
        // An anchor of one half puts the node's middle, not its corner, on the layer's centre: on
        // a layer of 1000 by 600 that is (500, 300). The layer must have its size by then.
        node->SetAnchor({0.5f, 0.5f});
        node->SetPosition(Engine::Rect{{}, _layer->GetSize()}.Center());
        _layer->AddChild(node);
    }
}

TestCurrecnyConvertorContext::TestCurrecnyConvertorContext() : TestContext(&ComposeConvertor) {}

TestDailyBonusContext::TestDailyBonusContext() : TestContext(&ComposeDailyBonus) {}

void TestDailyBonusContext::FillLayer()
{
    Container& context = GetContainer();
    context.resolve<Kovo::DialogManager>()->Show(context.resolve<UI::IDailyBonusDialogFactory>()->Create());
}

TestSafeContext::TestSafeContext() : TestContext(&ComposeSafe) {}

} // namespace Zel::Composition
