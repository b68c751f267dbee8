/*
 * Plays the part of an ad network with nodes on a layer in the director's overlay, and reports to
 * the bridge's listener. LoadAds marks a full-screen ad as loaded; Present uses it up for a card
 * or a clip, and OnDone reports the dismissal and asks for the next load. The banner runs apart
 * from this cycle, started by a timer on the layer.
 */
#include "services/ads/house_ads.h"

#include "engine/app/director.h"
#include "engine/core/actions.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "scene/loading/node_factory.h"
#include "scene/node_lookup.h"
#include "scene/timelines.h"
#include "services/ads/banner.h"

#include <cmath>

namespace Zel::UI {

namespace Actions = Engine::Actions;

namespace {

// The banner is asked for as the fade to the main scene begins; it comes, and the scene shrinks, at the darkest moment.
constexpr float kBannerDelay = 0.25f;
constexpr auto kBannerKey = "banner";
constexpr int kBelowOtherAds = -1;

// Shows the children of the banner's "Tips" by turns.
void RotateTips(Engine::Node* banner)
{
    const Engine::Node* tips = Kovo::GetChildByNameRecursive(banner, "Tips");
    if (!tips || tips->GetChildren().empty()) {
        return;
    }
    tips->GetChildren().front()->SetVisible(true);
    Kovo::PlayAnimation(banner, "tip");
    // The timer belongs to the banner and must not outlive its "Tips", whose list it holds by
    // reference. That list must also stay non-empty, as its size is the divisor: three tips go 0,
    // 1, 2, 0.
    banner->Schedule("tips", Engine::Timing::Every(HouseAds::kSecondsPerTip),
                     [banner, &all = tips->GetChildren(), current = std::size_t{0}](float) mutable {
                         all[current]->SetVisible(false);
                         current = (current + 1) % all.size();
                         all[current]->SetVisible(true);
                         Kovo::PlayAnimation(banner, "tip");
                     });
}

// Fills the clip's "Progress" and counts its "Seconds" down.
Engine::TimedAction* CountDown(const Engine::Node* clip)
{
    auto* progress = Kovo::GetChildByNameRecursive<Engine::LoadingBar>(clip, "Progress");
    auto* seconds = Kovo::GetChildByNameRecursive<Engine::Text>(clip, "Seconds");
    return Actions::Tween(HouseAds::kClipSeconds, 0, 1, [progress, seconds](float share) {
        if (progress && seconds) {
            progress->SetPercent(100 * share);
            // Half way, a share of 0.5 gives 50 percent and ceil(2.5) = 3 seconds; rounding up
            // keeps 0 for the very end.
            seconds->SetText(std::to_string(static_cast<int>(std::ceil(HouseAds::kClipSeconds * (1 - share)))));
        }
    });
}

} // namespace

HouseAds::HouseAds() : _layer(Engine::create<Engine::Node>())
{
    Engine::Node& overlay = Engine::Director::Get().GetOverlay();
    _layer->SetName("HouseAds");
    _layer->SetSize(overlay.GetSize());
    overlay.AddChild(_layer);
}

HouseAds::~HouseAds()
{
    if (_layer) {
        _layer->RemoveFromParent();
    }
}

void HouseAds::SetAutoCache(bool isOn, int)
{
    _isCaching = isOn;
    LoadAds();
}

bool HouseAds::IsReady(AdStyle style) const
{
    return style == AdStyle::Banner || _isLoaded;
}

bool HouseAds::Show(AdStyle style)
{
    if (!IsReady(style)) {
        return false;
    }
    if (style == AdStyle::Banner) {
        // True means only that the request was taken: a failure to build the banner is reported
        // later, by PresentBanner.
        _layer->Schedule(kBannerKey, Engine::Timing::Once(kBannerDelay), [this](float) { PresentBanner(); });
        return true;
    }
    if (style == AdStyle::Interstitial) {
        return Present("Ads/Card.csb", &AdListener::onInterstitialWillPresent, &AdListener::onInterstitialDidDismiss);
    }
    if (!Present("Ads/Clip.csb", &AdListener::onRewardVideoDidPresent, &AdListener::onRewardVideoWillDismiss)) {
        return false;
    }
    PlayClip();
    return true;
}

void HouseAds::HideBanner()
{
    // Also cancels a banner still waiting for its delay, which would otherwise appear after it was
    // hidden.
    _layer->Unschedule(kBannerKey);
    _layer->RemoveChild(std::exchange(_banner, nullptr));
}

void HouseAds::LoadAds()
{
    OnNextFrame([this] {
        // The state is checked when the callback runs, so several calls in a row report a single
        // load. Nothing loads while a full-screen ad is up, which keeps such ads to one at a time.
        if (_isCaching && !_isLoaded && !_fullScreenAd) {
            _isLoaded = true;
            Report(&AdListener::onInterstitialDidLoadAd);
            Report(&AdListener::onRewardVideoDidLoadAd);
        }
    });
}

void HouseAds::PresentBanner()
{
    HideBanner();
    const Engine::Size screen = _layer->GetSize();
    _banner = Kovo::NodeFactory().Create("Ads/Banner.csb", Engine::Size{screen.width, GetBannerHeight()});
    if (!_banner) {
        Report(&AdListener::onBannerDidFailToLoadAd);
        return;
    }
    _banner->SetPosition({0, screen.height - _banner->GetSize().height});
    _layer->AddChild(_banner, kBelowOtherAds);
    RotateTips(_banner);
    Report(&AdListener::onBannerDidLoadAd);
    Report(&AdListener::onBannerPresent);
}

// The ad takes the touches at once, so that nothing can happen to the dialog that asked for it.
bool HouseAds::Present(const std::string& scene, Notice presented, Notice dismissed)
{
    _fullScreenAd = Kovo::NodeFactory().CreateAs<Kovo::Dialog>(scene, _layer->GetSize());
    if (!_fullScreenAd) {
        return false;
    }
    // Cards and clips share this flag, so showing either makes both unready until the next load. A
    // scene that fails to build leaves it set.
    _isLoaded = false;
    _dismissed = dismissed;
    _subscription = _fullScreenAd->Subscribe(this);
    _layer->AddChild(_fullScreenAd);
    _fullScreenAd->Show();
    // Put off until Show has returned: AppodealInterstitial sets its state to Requested after the
    // call, and would overwrite OnScreen.
    OnNextFrame([this, presented] { Report(presented); });
    return true;
}

void HouseAds::PlayClip()
{
    const auto finish = [this] {
        // The reward is reported before the dialog is told to go, so it comes ahead of the
        // dismissal that OnDone reports.
        if (AdListener* listener = GetListener()) {
            listener->onRewardVideoDidFinish(1, "reward");
        }
        _fullScreenAd->HideAndRemove();
    };
    _clip = Actions::Sequence({CountDown(_fullScreenAd), Actions::Call(finish)});
    _fullScreenAd->RunAction(_clip);
}

void HouseAds::OnMessage(Kovo::Dialog* ad, const std::string& message)
{
    if (message == Kovo::Dialog::kCloseMessage) {
        // Stops the countdown before the dialog hides, so that its finish step cannot run and a
        // clip closed early gives no reward.
        ad->StopAction(_clip);
        ad->HideAndRemove();
    }
}

void HouseAds::OnDone(Kovo::Dialog*)
{
    // Must be cleared for the load asked for below: while it is set, the callback of LoadAds does
    // nothing.
    _fullScreenAd = nullptr;
    // Its pictures are among the largest of the game, and the next ad is far off.
    Engine::Director::Get().GetTextureCache().DropUnused();
    Report(_dismissed);
    LoadAds();
}

void HouseAds::Report(Notice notice)
{
    if (AdListener* listener = GetListener()) {
        (listener->*notice)();
    }
}

void HouseAds::OnNextFrame(std::function<void()> callback)
{
    _layer->RunAction(Actions::Call(std::move(callback)));
}

} // namespace Zel::UI
