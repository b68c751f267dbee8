/*
 * Registers the application-wide services in one container, starts analytics and ads from it, and
 * makes the contexts of the splash scene, the start scene and a game. All three receive the same
 * container, so they share its single instances. The two scene contexts also get a starter made
 * from this object, through which the next context can be asked for. A game gets a container of
 * its own, built upon this one.
 */
#include "app/app_context.h"

#include "app/game/game_container.h"
#include "app/main_scene/main_scene_context.h"
#include "app/start/splash_scene.h"
#include "app/start/start_scene.h"
#include "app/start/starters.h"
#include "data/info/business_info.h"
#include "data/info/event_info.h"
#include "data/info/item_cache_filler.h"
#include "data/info/item_info.h"
#include "data/info/parameter_info.h"
#include "data/save/game_loader.h"
#include "scene/app_notifications.h"
#include "services/ads/ad_bridge.h"
#include "services/ads/ads_composer.h"
#include "services/analytics/analytics_bridge.h"
#include "services/analytics/analytics_composer.h"
#include "services/promo/promo.h"

namespace Zel::Composition {

namespace {

// Holds the game container until a main-scene container, nested in it, takes over.
class GameContext final : public IGameContext {
public:
    explicit GameContext(const std::shared_ptr<Container>& appContainer) : _container(BuildGameContainer(appContainer))
    {
    }

    std::shared_ptr<INodeContext> CreateMainSceneContext() override
    {
        return std::make_shared<MainSceneContext>(_container);
    }

private:
    std::shared_ptr<Container> _container;
};

std::shared_ptr<Container> BuildAppContainer()
{
    ContainerBuilder builder;
    AnalyticsComposer::Compose(builder);
    SaveFileComposer::Compose(builder);
    builder.registerType<Kovo::AppNotificationManager>().singleInstance();

    ParameterInfoComposer::Compose(builder);
    GameSettingsComposer::Compose(builder);
    BusinessInfoComposer::Compose(builder);
    EventInfoComposer::Compose(builder);
    ItemInfoComposer::Compose(builder);
    PromoComposer::Compose(builder);

    // The bridges to the outside services are objects of ours, so that a test may put scripted ones in their place;
    // the restart is a service because the dialogs that offer it lie below this layer.
    AnalyticsComposer::ComposeBridge(builder);
    AdsComposer::ComposeBridge(builder);
    builder.registerType<GameRestarter>().as<IGameRestarter>().singleInstance();
    return builder.build();
}

} // namespace

AppContext::AppContext() : _container(BuildAppContainer())
{
    const auto analytics = _container->resolve<UI::IAnalyticsBridge>();
    const auto ads = _container->resolve<UI::AdBridge>();
    // Analytics is initialised before the first screen is logged, and ads before automatic caching
    // is switched on for the same ad types.
    analytics->Initialise();
    ads->Initialise(UI::AdBridge::kAllAdTypes);
    ads->SetAutoCache(true, UI::AdBridge::kAllAdTypes);
    analytics->LogScreen("MainScreen");

    // Finish takes a built container, not a builder, so this half of the promo setup has to wait
    // until BuildAppContainer has returned.
    PromoComposer::Finish(*_container);
}

void AppContext::ForgetSavedGame(UI::GameDataWriter& lostGameWriter)
{
    _container->resolve<UI::GameLoader>()->ForgetGame();
    // The receiving writer comes from the application's container; the argument is the writer of
    // the game just lost.
    lostGameWriter.HandOverKeptSave(*_container->resolve<UI::GameDataWriter>());
}

std::shared_ptr<IGameContext> AppContext::CreateGameContext()
{
    // Each call builds another game container, so two play-throughs share the application's
    // services but not each other's state.
    return std::make_shared<GameContext>(_container);
}

std::shared_ptr<INodeContext> AppContext::CreateStartSceneContext()
{
    return std::make_shared<StartSceneContext>(_container, std::make_shared<GameStarter>(*this));
}

std::shared_ptr<INodeContext> AppContext::CreateSplashSceneContext()
{
    return std::make_shared<SplashSceneContext>(_container, std::make_shared<StartSceneStarter>(*this));
}

} // namespace Zel::Composition
