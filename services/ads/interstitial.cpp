/*
 * Asks the ad network for interstitials and passes the course of each on as WillShow, OnShow and
 * OnHide. AppodealInterstitial makes these from the network's notices; the decorators wrap another
 * IInterstitial and add a time limit or a loading overlay, and the turn controller holds some
 * requests back. The game stage and the app-enter controller are callers of Show.
 */
#include "services/ads/interstitial.h"

namespace Zel::UI {

AppodealInterstitial::AppodealInterstitial(std::shared_ptr<AppodealDispatcher> dispatcher)
    : _dispatcher(std::move(dispatcher), this)
{
}

void AppodealInterstitial::Show()
{
    // Only an ad on screen stands in the way: a request that was never answered would do so for ever.
    AdBridge& bridge = _dispatcher->GetBridge();
    if (_state != State::OnScreen && bridge.IsReady(AdStyle::Interstitial) && bridge.Show(AdStyle::Interstitial)) {
        _state = State::Requested;
        Post(&IInterstitialHandler::WillShow);
    }
}

void AppodealInterstitial::onInterstitialWillPresent()
{
    _state = State::OnScreen;
    Post(&IInterstitialHandler::OnShow);
}

void AppodealInterstitial::onInterstitialDidDismiss()
{
    // The state changes only after the handlers have heard OnHide, so a Show made from there is
    // refused if the ad was on screen.
    Post(&IInterstitialHandler::OnHide);
    _state = State::Idle;
}

void AppodealInterstitial::OnVideoPresented()
{
    // Video notices count only after a request made here; in Idle they are ignored.
    if (_state != State::Idle) {
        onInterstitialWillPresent();
    }
}

void AppodealInterstitial::OnVideoDismissed()
{
    if (_state != State::Idle) {
        onInterstitialDidDismiss();
    }
}

InterstitialTimeoutDecorator::InterstitialTimeoutDecorator(std::shared_ptr<Kovo::Scheduler> scheduler,
                                                           std::shared_ptr<IInterstitial> inner, float timeout)
    : _scheduler(std::move(scheduler)), _inner(std::move(inner), this), _timeout(timeout)
{
}

void InterstitialTimeoutDecorator::WillShow()
{
    // emplace replaces a timer that is still running, so a repeated request starts the wait anew.
    _timer.emplace(
        _scheduler, [this](float) { Timeout(); }, Engine::Timing::Once(_timeout));
    Post(&IInterstitialHandler::WillShow);
}

void InterstitialTimeoutDecorator::OnShow()
{
    _timer.reset();
    Post(&IInterstitialHandler::OnShow);
}

void InterstitialTimeoutDecorator::Timeout()
{
    OnShow();
    OnHide();
}

InterstitialLoadDecorator::InterstitialLoadDecorator(std::shared_ptr<LoadLayerManager> loadLayer,
                                                     std::shared_ptr<IInterstitial> inner)
    : _loadLayer(std::move(loadLayer)), _inner(std::move(inner), this)
{
}

void InterstitialLoadDecorator::WillShow()
{
    if (!std::exchange(_isOverlayShown, true)) {
        _loadLayer->ShowLoadLayer();
    }
}

void InterstitialLoadDecorator::HideOverlay()
{
    // One request may bring both OnShow and OnHide; the flag lets the first take the overlay down
    // and the second do nothing.
    if (std::exchange(_isOverlayShown, false)) {
        _loadLayer->HideLoadLayer();
    }
}

InterstitialTurnController::InterstitialTurnController(std::shared_ptr<Logic::TurnCounter> turns,
                                                       std::shared_ptr<IInterstitial> inner, int period)
    : _turns(std::move(turns)), _inner(std::move(inner)), _period(period)
{
}

void InterstitialTurnController::Show()
{
    // With a period of 5, turns 0, 5 and 10 pass. The period must not be 0.
    if (_turns->GetTurn() % _period == 0) {
        _inner->Show();
    }
}

// An accepted request sets _isWaiting through WillShow, and only OnHide clears it; a refused one
// sets nothing, so the stage counts as done.
InterstitialGameStage::InterstitialGameStage(std::shared_ptr<IInterstitial> interstitial)
    : _interstitial(std::move(interstitial), this)
{
}

InterstitialAppEnterController::InterstitialAppEnterController(
    std::shared_ptr<Kovo::AppNotificationManager> notifications, std::shared_ptr<IInterstitial> interstitial)
    : _interstitial(std::move(interstitial)), _notifications(std::move(notifications), this)
{
}

} // namespace Zel::UI
