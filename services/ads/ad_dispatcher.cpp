#include "services/ads/ad_dispatcher.h"

namespace Zel::UI {

AppodealDispatcher::AppodealDispatcher(std::shared_ptr<AdBridge> bridge) : _bridge(std::move(bridge))
{
    _bridge->SetListener(this);
}

AppodealDispatcher::~AppodealDispatcher()
{
    // At a restart the next scene's dispatcher takes over before this one goes.
    if (_bridge->GetListener() == this) {
        _bridge->SetListener(nullptr);
    }
}

void AppodealDispatcher::onBannerPresent()
{
    _bridge->SetBannerPresented(true);
    Post(&AdListener::onBannerPresent);
}

void AppodealDispatcher::onRewardVideoDidFinish(int amount, const std::string& name)
{
    Post([amount, name](AdListener* listener) { listener->onRewardVideoDidFinish(amount, name); });
}

} // namespace Zel::UI
