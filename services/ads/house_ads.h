#pragma once

#include "scene/dialog/dialog.h"
#include "services/ads/ad_bridge.h"

namespace Zel::UI {

// Stands in for an ad network with the game's own ads, drawn in the director's overlay: a banner of playing tips, a
// card to close, and a clip to watch. There is always another one to show.
class HouseAds final : public AdBridge, private Kovo::IDialogHandler {
public:
    static constexpr float kClipSeconds = 5;
    static constexpr float kSecondsPerTip = 12;

    HouseAds();
    ~HouseAds() override;

    void Initialise(int) override {}
    void SetAutoCache(bool isOn, int adTypes) override;
    bool IsReady(AdStyle style) const override;
    bool Show(AdStyle style) override;
    void HideBanner() override;

private:
    using Notice = void (AdListener::*)();

    void OnMessage(Kovo::Dialog* ad, const std::string& message) override;
    void OnDone(Kovo::Dialog* ad) override;

    void LoadAds();
    void PresentBanner();
    bool Present(const std::string& scene, Notice presented, Notice dismissed);
    void PlayClip();
    void Report(Notice notice);
    void OnNextFrame(std::function<void()> callback);

    // Every node and callback of ours hangs on this one, and goes with it.
    Engine::WeakRef<Engine::Node> _layer;
    Engine::WeakRef<Engine::Node> _banner;
    Engine::WeakRef<Kovo::Dialog> _fullScreenAd;
    Engine::WeakRef<Engine::Action> _clip;
    Logic::Subscription _subscription;
    Notice _dismissed = nullptr;
    bool _isCaching = false;
    bool _isLoaded = false;
};

} // namespace Zel::UI
