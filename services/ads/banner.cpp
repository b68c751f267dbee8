/*
 * Works out the banner's height, shows and hides it through the ad bridge, and makes room for it
 * in the scene. AppodealBanner passes the network's onBannerPresent on to its handlers as OnShow,
 * and sends OnHide from its own Hide. The two resizers take the banner's state when they are built
 * and then follow those two notices.
 */
#include "services/ads/banner.h"

#include "engine/app/director.h"
#include "scene/device.h"

#include <cmath>

namespace Zel::UI {

float GetBannerHeight(float visibleHeight, float frameHeight, float dotsPerInch)
{
    constexpr float kBaseDotsPerInch = 160;
    // Keeps a rounding error from costing a whole point.
    constexpr float kTolerance = 1e-3f;

    // A frame of 1920 pixels at 320 dots per inch is 1920 / 2 = 960 high here, so the banner is
    // 90; a visible height of 1280 then gives 1280 / 960 * 90 = 120 points.
    const float screen = frameHeight / (dotsPerInch / kBaseDotsPerInch);
    const float banner = screen > 720 ? 90 : screen > 400 ? 50 : 32;
    return std::ceil(visibleHeight / screen * banner - kTolerance);
}

float GetBannerHeight()
{
    const auto& director = Engine::Director::Get();
    return GetBannerHeight(director.GetVisibleSize().height, static_cast<float>(director.GetFrameSize().height),
                           director.GetDotsPerInch());
}

AppodealBanner::AppodealBanner(std::shared_ptr<AppodealDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher), this), _isVisible(_dispatcher->GetBridge().IsBannerPresented())
{
}

void AppodealBanner::Show()
{
    if (!std::exchange(_isVisible, true)) {
        _dispatcher->GetBridge().Show(AdStyle::Banner);
    }
}

void AppodealBanner::Hide()
{
    if (!_isVisible) {
        return;
    }
    AdBridge& bridge = _dispatcher->GetBridge();
    bridge.HideBanner();
    // Handlers hear OnHide only if the bridge counts the banner as presented, so this must be read
    // before it is cleared below.
    if (bridge.IsBannerPresented()) {
        Post(&IBannerHandler::OnHide);
    }
    _isVisible = false;
    bridge.SetBannerPresented(false);
}

AdsSceneResizer::AdsSceneResizer(Engine::Node* root, std::shared_ptr<IBanner> banner)
    : _root(root), _banner(std::move(banner), this)
{
    Resize(_banner->IsVisible() ? GetSizeWithBanner() : GetNormalSize());
}

Engine::Size AdsSceneResizer::GetNormalSize() const
{
    return Kovo::Device::GetSafeArea().size;
}

Engine::Size AdsSceneResizer::GetSizeWithBanner() const
{
    const Engine::Size normal = GetNormalSize();
    return {normal.width, normal.height - _banner->GetHeight()};
}

void AdsSceneResizer::Resize(Engine::Size size)
{
    if (_root) {
        _root->SetSize(size);
        _root->LayOut();
    }
}

AdsIPhoneXTopBarResizer::AdsIPhoneXTopBarResizer(Engine::Node* root, std::shared_ptr<IBanner> banner)
    : _root(root), _banner(std::move(banner), this)
{
    UpdateBar(_banner->IsVisible());
}

void AdsIPhoneXTopBarResizer::UpdateBar(bool isBannerShown)
{
    constexpr float kBarOverlap = 16;
    const Engine::Node* frame = _root ? _root->GetParent() : nullptr;
    if (Engine::Node* bar = frame ? frame->GetChildByName("iPhoneXTopBar") : nullptr) {
        const Engine::Size screen = Engine::Director::Get().GetVisibleSize();
        // With a screen 812 high and a safe area that ends at 768, the notch takes 44 and the bar
        // is 60 high, or 110 with a banner of 50.
        const float notch = screen.height - Kovo::Device::GetSafeArea().Top();
        bar->SetSize({screen.width, notch + kBarOverlap + (isBannerShown ? _banner->GetHeight() : 0)});
    }
}

} // namespace Zel::UI
