#include "services/ads/video.h"

namespace Zel::UI {

AppodealVideo::AppodealVideo(std::shared_ptr<AppodealDispatcher> dispatcher) : _dispatcher(std::move(dispatcher), this)
{
}

bool AppodealVideo::IsAvailable() const
{
    return _dispatcher->GetBridge().IsReady(AdStyle::RewardedVideo);
}

bool AppodealVideo::Show()
{
    if (_isShowing || !IsAvailable() || !_dispatcher->GetBridge().Show(AdStyle::RewardedVideo)) {
        return false;
    }
    _isShowing = true;
    _isEndOwed = true;
    return true;
}

void AppodealVideo::onRewardVideoDidFinish(int, const std::string&)
{
    if (std::exchange(_isEndOwed, false)) {
        Post(&IVideoHandler::OnFinished);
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
    _isShowing = false;
}

VideoLoadDecorator::VideoLoadDecorator(std::shared_ptr<LoadLayerManager> loadLayer, std::shared_ptr<IVideo> inner)
    : _loadLayer(std::move(loadLayer)), _inner(std::move(inner), this)
{
}

bool VideoLoadDecorator::Show()
{
    _loadLayer->ShowLoadLayer();
    const bool isAccepted = _inner->Show();
    if (!isAccepted) {
        _loadLayer->HideLoadLayer();
    }
    return isAccepted;
}

} // namespace Zel::UI
