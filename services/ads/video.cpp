/*
 * Shows rewarded videos through the ad bridge and tells the handlers how each one goes. Show keeps
 * its requester in _endOwedTo, and the network's report of a watched video goes to that requester
 * alone. VideoLoadDecorator puts a loading overlay around the same steps.
 */
#include "services/ads/video.h"

namespace Zel::UI {

AppodealVideo::AppodealVideo(std::shared_ptr<AppodealDispatcher> dispatcher) : _dispatcher(std::move(dispatcher), this)
{
}

bool AppodealVideo::IsAvailable() const
{
    return _dispatcher->GetBridge().IsReady(AdStyle::RewardedVideo);
}

bool AppodealVideo::Show(IVideoHandler* requester)
{
    if (_isShowing || !IsAvailable() || !_dispatcher->GetBridge().Show(AdStyle::RewardedVideo)) {
        return false;
    }
    _isShowing = true;
    // If A's video closes with no end reported and B's request is then taken, A hears OnSuperseded
    // and a later report goes to B.
    if (IVideoHandler* earlier = std::exchange(_endOwedTo, requester)) {
        PostTo(earlier, &IVideoHandler::OnSuperseded);
    }
    return true;
}

void AppodealVideo::onRewardVideoDidFinish(int, const std::string&)
{
    if (IVideoHandler* requester = std::exchange(_endOwedTo, nullptr)) {
        PostTo(requester, &IVideoHandler::OnFinished);
    }
}

void AppodealVideo::onRewardVideoWillDismiss()
{
    if (_isShowing) {
        Post(&IVideoHandler::OnClosed);
    }
    if (!IsAvailable()) {
        Post(&IVideoHandler::OnChanged);
    }
    // Cleared last, so a Show made from within OnClosed or OnChanged is refused.
    _isShowing = false;
}

void AppodealVideo::PostTo(IVideoHandler* handler, void (IVideoHandler::*notice)()) const
{
    Post([handler, notice](IVideoHandler* listed) {
        if (listed == handler) {
            (listed->*notice)();
        }
    });
}

VideoLoadDecorator::VideoLoadDecorator(std::shared_ptr<LoadLayerManager> loadLayer, std::shared_ptr<IVideo> inner)
    : _loadLayer(std::move(loadLayer)), _inner(std::move(inner), this)
{
}

bool VideoLoadDecorator::Show(IVideoHandler* requester)
{
    _loadLayer->ShowLoadLayer();
    const bool isAccepted = _inner->Show(requester);
    // A refused request brings no OnClosed, so the overlay must come down here.
    if (!isAccepted) {
        _loadLayer->HideLoadLayer();
    }
    return isAccepted;
}

} // namespace Zel::UI
