#pragma once

#include <memory>
#include <string>

namespace Zel::UI {

// Hears what the ad network reports.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onBannerDidLoadAd() {}
    virtual void onBannerDidFailToLoadAd() {}
    virtual void onBannerDidClick() {}
    virtual void onBannerPresent() {}

    virtual void onInterstitialDidLoadAd() {}
    virtual void onInterstitialDidFailToLoadAd() {}
    virtual void onInterstitialWillPresent() {}
    virtual void onInterstitialDidDismiss() {}
    virtual void onInterstitialDidClick() {}
    virtual void onInterstitialDidFailToPresent() {}

    virtual void onVideoDidLoadAd() {}
    virtual void onVideoDidFailToLoadAd() {}
    virtual void onVideoDidPresent() {}
    virtual void onVideoWillDismiss() {}
    virtual void onVideoDidFinish() {}

    virtual void onRewardVideoDidLoadAd() {}
    virtual void onRewardVideoDidFailToLoadAd() {}
    virtual void onRewardVideoDidPresent() {}
    virtual void onRewardVideoWillDismiss() {}
    virtual void onRewardVideoDidFinish(int /*amount*/, const std::string& /*name*/) {}
    virtual void onRewardVideoDidFailToPresent() {}

    virtual void onSkippableVideoDidLoadAd() {}
    virtual void onSkippableVideoDidFailToLoadAd() {}
    virtual void onSkippableVideoDidPresent() {}
    virtual void onSkippableVideoWillDismiss() {}
    virtual void onSkippableVideoDidFinish() {}
    virtual void onSkippableVideoDidClick() {}

    virtual void onNonSkippableVideoDidLoadAd() {}
    virtual void onNonSkippableVideoDidFailToLoadAd() {}
    virtual void onNonSkippableVideoDidPresent() {}
    virtual void onNonSkippableVideoWillDismiss() {}
    virtual void onNonSkippableVideoDidFinish() {}
    virtual void onNonSkippableVideoDidClick() {}
    virtual void onNonSkippableVideoDidFailToPresent() {}
};

enum class AdStyle { Interstitial = 1, Banner = 4, RewardedVideo = 16 };

// The narrow way to an ad network. It answers on later frames, through its one listener.
class AdBridge {
public:
    // The mask of every ad type that the game uses.
    static constexpr int kAllAdTypes = 87;

    // One bridge serves a whole run, restarts included, for as long as someone holds it; then there is none.
    static std::shared_ptr<AdBridge> GetCurrent() { return _current.lock(); }
    static void SetCurrent(const std::shared_ptr<AdBridge>& bridge) { _current = bridge; }

    virtual ~AdBridge() = default;

    virtual void Initialise(int adTypes) = 0;
    virtual void SetAutoCache(bool isOn, int adTypes) = 0;
    virtual bool IsReady(AdStyle style) const = 0;
    // False when the request is refused.
    virtual bool Show(AdStyle style) = 0;
    virtual void HideBanner() = 0;

    // Null when there is none.
    AdListener* GetListener() const { return _listener; }
    void SetListener(AdListener* listener) { _listener = listener; }

    // The game's note that the banner is on screen. It is kept here because a banner outlasts a restart.
    bool IsBannerPresented() const { return _isBannerPresented; }
    void SetBannerPresented(bool isPresented) { _isBannerPresented = isPresented; }

private:
    static inline std::weak_ptr<AdBridge> _current;

    AdListener* _listener = nullptr;
    bool _isBannerPresented = false;
};

} // namespace Zel::UI
