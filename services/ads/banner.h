#pragma once

#include "engine/core/node.h"
#include "services/ads/ad_dispatcher.h"

namespace Zel::UI {

// Hears the banner come on screen and leave it.
class IBannerHandler {
public:
    virtual ~IBannerHandler() = default;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

// The strip of ads along the top of the screen.
class IBanner {
public:
    virtual ~IBanner() = default;
    // True from the request on, which is before the handlers hear OnShow.
    virtual bool IsVisible() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual float GetHeight() const = 0;
    virtual void AddHandler(IBannerHandler* handler) = 0;
    virtual void RemoveHandler(IBannerHandler* handler) = 0;
};

// In points: banners come in three heights, by the screen's height in density-independent pixels.
float GetBannerHeight(float visibleHeight, float frameHeight, float dotsPerInch);
// The same for the present screen.
float GetBannerHeight();

// The ad network's banner.
class AppodealBanner final : public IBanner, private Logic::Dispatcher<IBannerHandler>, private AdListener {
public:
    explicit AppodealBanner(std::shared_ptr<AppodealDispatcher> dispatcher);

    bool IsVisible() const override { return _isVisible; }
    void Show() override;
    void Hide() override;
    float GetHeight() const override { return GetBannerHeight(); }
    void AddHandler(IBannerHandler* handler) override { Dispatcher::AddHandler(handler); }
    void RemoveHandler(IBannerHandler* handler) override { Dispatcher::RemoveHandler(handler); }

private:
    void onBannerPresent() override { Post(&IBannerHandler::OnShow); }

    AdListenerRegistration _dispatcher;
    bool _isVisible;
};

// Asks for the banner as soon as there is a main scene.
class AdsBannerController {
public:
    explicit AdsBannerController(const std::shared_ptr<IBanner>& banner) { banner->Show(); }
};

// Keeps the main scene below the banner.
class AdsSceneResizer final : private IBannerHandler {
public:
    AdsSceneResizer(Engine::Node* root, std::shared_ptr<IBanner> banner);

    Engine::Size GetNormalSize() const;
    Engine::Size GetSizeWithBanner() const;

private:
    void OnShow() override { Resize(GetSizeWithBanner()); }
    void OnHide() override { Resize(GetNormalSize()); }
    void Resize(Engine::Size size);

    Engine::WeakRef<Engine::Node> _root;
    HandlerRegistration<IBanner, IBannerHandler> _banner;
};

// On a notched screen, stretches the bar above the main scene to lie behind the banner too.
class AdsIPhoneXTopBarResizer final : private IBannerHandler {
public:
    AdsIPhoneXTopBarResizer(Engine::Node* root, std::shared_ptr<IBanner> banner);

private:
    void OnShow() override { UpdateBar(true); }
    // The banner still counts as visible while its handlers hear that it has gone.
    void OnHide() override { UpdateBar(false); }
    void UpdateBar(bool isBannerShown);

    Engine::WeakRef<Engine::Node> _root;
    HandlerRegistration<IBanner, IBannerHandler> _banner;
};

} // namespace Zel::UI
