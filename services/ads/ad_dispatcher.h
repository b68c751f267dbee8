/*
 * Stands between the one listener that an ad bridge allows and the many that want its reports. The
 * dispatcher makes itself the bridge's listener when it is built, and each report it overrides is
 * posted to the registered listeners as a call to the same method. A report that isn't overridden
 * here ends in the empty body of AdListener, so a new one needs its own line.
 */
#pragma once

#include "model/dispatcher.h"
#include "services/ads/ad_bridge.h"
#include "support/handler_registration.h"

namespace Zel::UI {

// The bridge's one listener: passes the network's reports on to any number of others. Failures to present and the
// reports of plain videos go no further.
class AppodealDispatcher final : public AdListener, public Logic::Dispatcher<AdListener> {
public:
    // The bridge must not be null, as it is used at once. This dispatcher replaces whatever
    // listener the bridge had.
    explicit AppodealDispatcher(std::shared_ptr<AdBridge> bridge);
    // The bridge holds a bare pointer to its listener, so it is cleared here, but only if it still
    // points to this dispatcher.
    ~AppodealDispatcher() override;

    AdBridge& GetBridge() const { return *_bridge; }

    // A method pointer is enough for a report without arguments.
    void onBannerDidLoadAd() override { Post(&AdListener::onBannerDidLoadAd); }
    void onBannerDidFailToLoadAd() override { Post(&AdListener::onBannerDidFailToLoadAd); }
    void onBannerDidClick() override { Post(&AdListener::onBannerDidClick); }
    // Also marks the banner as presented on the bridge, before posting, so that listeners already
    // find the mark there.
    void onBannerPresent() override;

    void onInterstitialDidLoadAd() override { Post(&AdListener::onInterstitialDidLoadAd); }
    void onInterstitialDidFailToLoadAd() override { Post(&AdListener::onInterstitialDidFailToLoadAd); }
    void onInterstitialWillPresent() override { Post(&AdListener::onInterstitialWillPresent); }
    void onInterstitialDidDismiss() override { Post(&AdListener::onInterstitialDidDismiss); }
    void onInterstitialDidClick() override { Post(&AdListener::onInterstitialDidClick); }

    void onRewardVideoDidLoadAd() override { Post(&AdListener::onRewardVideoDidLoadAd); }
    void onRewardVideoDidFailToLoadAd() override { Post(&AdListener::onRewardVideoDidFailToLoadAd); }
    void onRewardVideoDidPresent() override { Post(&AdListener::onRewardVideoDidPresent); }
    void onRewardVideoWillDismiss() override { Post(&AdListener::onRewardVideoWillDismiss); }
    // The amount and a copy of the name travel with the post, so it doesn't depend on the caller's
    // string.
    void onRewardVideoDidFinish(int amount, const std::string& name) override;

    // Skippable and non-skippable videos stay apart: whoever wants both must override both sets of
    // methods.
    void onSkippableVideoDidLoadAd() override { Post(&AdListener::onSkippableVideoDidLoadAd); }
    void onSkippableVideoDidFailToLoadAd() override { Post(&AdListener::onSkippableVideoDidFailToLoadAd); }
    void onSkippableVideoDidPresent() override { Post(&AdListener::onSkippableVideoDidPresent); }
    void onSkippableVideoWillDismiss() override { Post(&AdListener::onSkippableVideoWillDismiss); }
    void onSkippableVideoDidFinish() override { Post(&AdListener::onSkippableVideoDidFinish); }
    void onSkippableVideoDidClick() override { Post(&AdListener::onSkippableVideoDidClick); }

    void onNonSkippableVideoDidLoadAd() override { Post(&AdListener::onNonSkippableVideoDidLoadAd); }
    void onNonSkippableVideoDidFailToLoadAd() override { Post(&AdListener::onNonSkippableVideoDidFailToLoadAd); }
    void onNonSkippableVideoDidPresent() override { Post(&AdListener::onNonSkippableVideoDidPresent); }
    void onNonSkippableVideoWillDismiss() override { Post(&AdListener::onNonSkippableVideoWillDismiss); }
    void onNonSkippableVideoDidFinish() override { Post(&AdListener::onNonSkippableVideoDidFinish); }
    void onNonSkippableVideoDidClick() override { Post(&AdListener::onNonSkippableVideoDidClick); }

private:
    // Shared, because the destructor still needs the bridge and AdBridge itself remembers the
    // current one only weakly.
    std::shared_ptr<AdBridge> _bridge;
};

using AdListenerRegistration = HandlerRegistration<AppodealDispatcher, AdListener>;

} // namespace Zel::UI
