/*
 * Registers what the game needs to show ads: the bridge, the dispatcher on top of it, the banner
 * with its resizers, and the interstitial in its chain of decorators. ComposeBridge supplies the
 * bridge that the rest is built on. Users of IInterstitial get the outermost decorator, while the
 * inner ones are registered under their own types.
 */
#include "services/ads/ads_composer.h"

#include "scene/containers/node_context.h"
#include "scene/device.h"
#include "services/ads/banner.h"
#include "services/ads/house_ads.h"
#include "services/ads/interstitial.h"
#include "services/ads/music_switcher.h"
#include "support/non_lazy.h"

namespace Zel::Composition {

using namespace UI;

namespace {

constexpr int kTurnsBetweenInterstitials = 50;
constexpr float kInterstitialTimeout = 3;

template <class Resizer>
void RegisterResizer(ContainerBuilder& builder)
{
    // A factory is needed because the root is a field of the resolved NodeRepresentation, not
    // something registered by itself.
    builder
        .registerInstanceFactory([](Container& context) {
            return std::make_shared<Resizer>(context.resolve<NodeRepresentation>()->root, context.resolve<IBanner>());
        })
        .singleInstance();
    MakeNonLazy<Resizer>(builder);
}

// The resizers come first, while the banner is visible only if it is really on screen.
void ComposeBanner(ContainerBuilder& builder)
{
    builder.registerType<AppodealBanner>().as<IBanner>().singleInstance();
    RegisterResizer<AdsSceneResizer>(builder);
    if (Kovo::Device::IsIPhoneX()) {
        RegisterResizer<AdsIPhoneXTopBarResizer>(builder);
    }
    RegisterNonLazy<AdsBannerController>(builder);
}

std::shared_ptr<InterstitialTimeoutDecorator> MakeTimeoutDecorator(Container& context)
{
    // Asks for the concrete interstitial: IInterstitial is the outer decorator, which itself needs
    // this one.
    return std::make_shared<InterstitialTimeoutDecorator>(
        context.resolve<Kovo::Scheduler>(), context.resolve<AppodealInterstitial>(), kInterstitialTimeout);
}

std::shared_ptr<InterstitialTurnController> MakeTurnController(Container& context)
{
    // Here IInterstitial is meant, so the turns go through the whole chain of decorators.
    return std::make_shared<InterstitialTurnController>(context.resolve<Logic::TurnCounter>(),
                                                        context.resolve<IInterstitial>(), kTurnsBetweenInterstitials);
}

// From the inside out.
void ComposeInterstitial(ContainerBuilder& builder)
{
    builder.registerType<AppodealInterstitial>().singleInstance();
    builder.registerInstanceFactory(MakeTimeoutDecorator).singleInstance();
    // Without the `with` clause the decorator would be given itself as the IInterstitial to wrap.
    builder.registerType<InterstitialLoadDecorator>()
        .as<IInterstitial>()
        .with<IInterstitial, InterstitialTimeoutDecorator>()
        .singleInstance();
}

void ComposeEnabled(ContainerBuilder& builder)
{
    ComposeBanner(builder);
    ComposeInterstitial(builder);
    // There must be a single one, since a second would push the first off the bridge.
    builder.registerType<AppodealDispatcher>().singleInstance();
    RegisterNonLazy<AdsAppodealMusicSwitcher>(builder);
}

} // namespace

void AdsComposer::ComposeBridge(ContainerBuilder& builder)
{
    // After a restart the old bridge is taken up again if someone still holds it, along with its
    // note about the banner.
    auto bridge = AdBridge::GetCurrent();
    if (!bridge) {
        bridge = std::make_shared<HouseAds>();
        AdBridge::SetCurrent(bridge);
    }
    // SetCurrent keeps only a weak reference, so this registration is what goes on holding a new
    // bridge.
    builder.registerInstance(bridge);
}

void AdsComposer::Compose(ContainerBuilder& builder)
{
    builder.registerInstanceFactory(MakeTurnController).singleInstance();
    ComposeEnabled(builder);
}

} // namespace Zel::Composition
