#pragma once

#include "flow/stages/game_stage.h"
#include "model/game/turn_counter.h"
#include "scene/app_notifications.h"
#include "scene/load_layer.h"
#include "services/ads/ad_dispatcher.h"

namespace Zel::UI {

// Follows an interstitial from its accepted request to its end.
class IInterstitialHandler {
public:
    virtual ~IInterstitialHandler() = default;
    virtual void WillShow() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() {}
};

// A full-screen ad between two turns.
class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    // When no ad can be shown, the handlers hear nothing.
    virtual void Show() = 0;
    virtual void AddHandler(IInterstitialHandler* handler) = 0;
    virtual void RemoveHandler(IInterstitialHandler* handler) = 0;
};

using InterstitialRegistration = HandlerRegistration<IInterstitial, IInterstitialHandler>;

// The ad network's interstitial, which the network may serve as a video.
class AppodealInterstitial final : public IInterstitial,
                                   private Logic::Dispatcher<IInterstitialHandler>,
                                   private AdListener {
public:
    explicit AppodealInterstitial(std::shared_ptr<AppodealDispatcher> dispatcher);

    void Show() override;
    void AddHandler(IInterstitialHandler* handler) override { Dispatcher::AddHandler(handler); }
    void RemoveHandler(IInterstitialHandler* handler) override { Dispatcher::RemoveHandler(handler); }

private:
    enum class State { Idle, Requested, OnScreen };

    void onInterstitialWillPresent() override;
    void onInterstitialDidDismiss() override;
    void onSkippableVideoDidPresent() override { OnVideoPresented(); }
    void onSkippableVideoWillDismiss() override { OnVideoDismissed(); }
    void onNonSkippableVideoDidPresent() override { OnVideoPresented(); }
    void onNonSkippableVideoWillDismiss() override { OnVideoDismissed(); }

    void OnVideoPresented();
    void OnVideoDismissed();

    AdListenerRegistration _dispatcher;
    State _state = State::Idle;
};

// Reports an ad that was accepted but has not come in time as shown and gone, so that nobody waits for it.
class InterstitialTimeoutDecorator final : public IInterstitial,
                                           private IInterstitialHandler,
                                           private Logic::Dispatcher<IInterstitialHandler> {
public:
    InterstitialTimeoutDecorator(std::shared_ptr<Kovo::Scheduler> scheduler, std::shared_ptr<IInterstitial> inner,
                                 float timeout);

    void Show() override { _inner->Show(); }
    void AddHandler(IInterstitialHandler* handler) override { Dispatcher::AddHandler(handler); }
    void RemoveHandler(IInterstitialHandler* handler) override { Dispatcher::RemoveHandler(handler); }

private:
    void WillShow() override;
    void OnShow() override;
    void OnHide() override { Post(&IInterstitialHandler::OnHide); }
    void Timeout();

    std::shared_ptr<Kovo::Scheduler> _scheduler;
    InterstitialRegistration _inner;
    std::optional<Kovo::SchedulerSubscription> _timer;
    float _timeout;
};

// Covers the wait for the ad with the loading overlay.
class InterstitialLoadDecorator final : public IInterstitial, private IInterstitialHandler {
public:
    InterstitialLoadDecorator(std::shared_ptr<LoadLayerManager> loadLayer, std::shared_ptr<IInterstitial> inner);

    void Show() override { _inner->Show(); }
    void AddHandler(IInterstitialHandler* handler) override { _inner->AddHandler(handler); }
    void RemoveHandler(IInterstitialHandler* handler) override { _inner->RemoveHandler(handler); }

private:
    void WillShow() override;
    void OnShow() override { HideOverlay(); }
    // An ad may be dismissed without ever having been reported on screen.
    void OnHide() override { HideOverlay(); }
    void HideOverlay();

    std::shared_ptr<LoadLayerManager> _loadLayer;
    InterstitialRegistration _inner;
    bool _isOverlayShown = false;
};

// Lets an ad through on every turn whose number is a multiple of the period.
class InterstitialTurnController final : public IInterstitial {
public:
    InterstitialTurnController(std::shared_ptr<Logic::TurnCounter> turns, std::shared_ptr<IInterstitial> inner,
                               int period);

    void Show() override;
    void AddHandler(IInterstitialHandler* handler) override { _inner->AddHandler(handler); }
    void RemoveHandler(IInterstitialHandler* handler) override { _inner->RemoveHandler(handler); }

private:
    std::shared_ptr<Logic::TurnCounter> _turns;
    std::shared_ptr<IInterstitial> _inner;
    int _period;
};

// Asks for an ad, and lasts until that ad is gone.
class InterstitialGameStage final : public GameStage, private IInterstitialHandler {
public:
    explicit InterstitialGameStage(std::shared_ptr<IInterstitial> interstitial);

    void Perform() override { _interstitial->Show(); }
    bool IsDone() const override { return !_isWaiting; }

private:
    void WillShow() override { _isWaiting = true; }
    void OnShow() override {}
    void OnHide() override { _isWaiting = false; }

    InterstitialRegistration _interstitial;
    bool _isWaiting = false;
};

// Asks for an ad whenever the game returns to the foreground. No composition uses it at present.
class InterstitialAppEnterController final : private Kovo::IAppHandler {
public:
    InterstitialAppEnterController(std::shared_ptr<Kovo::AppNotificationManager> notifications,
                                   std::shared_ptr<IInterstitial> interstitial);

private:
    void OnAppEnter() override { _interstitial->Show(); }

    std::shared_ptr<IInterstitial> _interstitial;
    HandlerRegistration<Kovo::AppNotificationManager, Kovo::IAppHandler> _notifications;
};

} // namespace Zel::UI
