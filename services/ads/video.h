#pragma once

#include "scene/load_layer.h"
#include "services/ads/ad_dispatcher.h"

namespace Zel::UI {

// Follows the rewarded video.
class IVideoHandler {
public:
    virtual ~IVideoHandler() = default;
    // Whether a video is available may have changed.
    virtual void OnChanged() {}
    // The video that this handler asked for was watched to the end.
    virtual void OnFinished() {}
    virtual void OnClosed() {}
    // The end of the video that this handler asked for will not be reported: the network took a later request, this
    // handler's own or another's.
    virtual void OnSuperseded() {}
};

// A video ad that the player watches for a reward.
class IVideo {
public:
    virtual ~IVideo() = default;
    virtual bool IsAvailable() const = 0;
    // After true the handlers will hear OnClosed, and the requester, if it is one of them, OnFinished or OnSuperseded;
    // after false, nothing.
    virtual bool Show(IVideoHandler* requester) = 0;
    virtual void AddHandler(IVideoHandler* handler) = 0;
    virtual void RemoveHandler(IVideoHandler* handler) = 0;
};

using VideoRegistration = HandlerRegistration<IVideo, IVideoHandler>;

// The ad network's rewarded video. Some networks report the end of a video after its dismissal; that report still
// counts, once, until the network takes the next request. The network does not say which video a report is for, so
// it pays the last request taken, and only that one.
class AppodealVideo final : public IVideo, private Logic::Dispatcher<IVideoHandler>, private AdListener {
public:
    explicit AppodealVideo(std::shared_ptr<AppodealDispatcher> dispatcher);

    bool IsAvailable() const override;
    bool Show(IVideoHandler* requester) override;
    void AddHandler(IVideoHandler* handler) override { Dispatcher::AddHandler(handler); }
    void RemoveHandler(IVideoHandler* handler) override { Dispatcher::RemoveHandler(handler); }

private:
    void onRewardVideoDidLoadAd() override { Post(&IVideoHandler::OnChanged); }
    void onRewardVideoDidFinish(int amount, const std::string& name) override;
    void onRewardVideoWillDismiss() override;

    // Tells the handler alone, if it is still listed: a requester may be gone before its video's end is reported.
    void PostTo(IVideoHandler* handler, void (IVideoHandler::*notice)()) const;

    AdListenerRegistration _dispatcher;
    bool _isShowing = false;
    // The requester of the video whose end has not been reported yet; only compared, never followed.
    IVideoHandler* _endOwedTo = nullptr;
};

// Keeps the loading overlay up from the request of a video to its end. No composition uses it at present.
class VideoLoadDecorator final : public IVideo, private IVideoHandler {
public:
    VideoLoadDecorator(std::shared_ptr<LoadLayerManager> loadLayer, std::shared_ptr<IVideo> inner);

    bool IsAvailable() const override { return _inner->IsAvailable(); }
    bool Show(IVideoHandler* requester) override;
    void AddHandler(IVideoHandler* handler) override { _inner->AddHandler(handler); }
    void RemoveHandler(IVideoHandler* handler) override { _inner->RemoveHandler(handler); }

private:
    void OnClosed() override { _loadLayer->HideLoadLayer(); }

    std::shared_ptr<LoadLayerManager> _loadLayer;
    VideoRegistration _inner;
};

} // namespace Zel::UI
