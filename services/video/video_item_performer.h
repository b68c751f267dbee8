#pragma once

#include "model/actions/action.h"
#include "model/cache.h"
#include "scene/dialog/dialog_manager.h"
#include "scene/scheduler.h"
#include "services/ads/video.h"

#include <functional>

namespace Zel::UI {

// A named reward for a watched video.
struct VideoItem {
    std::unique_ptr<Logic::Action> action;
    std::string name;

    void Perform() const;
};

// Shows a video and grants a reward if it is watched to the end.
class IVideoItemPerformer {
public:
    using Callback = std::function<void(bool rewarded)>;

    virtual ~IVideoItemPerformer() = default;

    // The callback, if any, runs once the video has closed and its reward is settled: rewarded is true only when the
    // reward was granted. A request is dropped with its callback when it has no name, when another is pending or when
    // the network refuses to show a video.
    virtual void Perform(const std::string& itemName, const Callback& callback) = 0;
};

// Follows the video of its own request, and no other; what the reward is, it leaves to Activate.
class BaseVideoItemPerformer : public IVideoItemPerformer, private IVideoHandler {
public:
    // Some networks report the end of a video after its dismissal. A video closed without that report is settled only
    // this much later, unless the report comes first or the network takes another request for a video, from here or
    // elsewhere.
    static constexpr float kSecondsForALateEnd = 2;

    BaseVideoItemPerformer(std::shared_ptr<IVideo> video, std::shared_ptr<Kovo::Scheduler> scheduler);

    void Perform(const std::string& itemName, const Callback& callback) final;

protected:
    // Grants the reward of the item; false when there is none to grant.
    virtual bool Activate(const std::string& itemName) = 0;

private:
    struct Request {
        std::string itemName;
        Callback callback;
        bool isFinished = false;
        bool isRewarded = false;
    };

    void OnFinished() final;
    void OnClosed() final;
    void OnSuperseded() final;
    void Settle();

    VideoRegistration _video;
    std::shared_ptr<Kovo::Scheduler> _scheduler;
    std::optional<Request> _pending;
    std::optional<Kovo::SchedulerSubscription> _lateEndWait;
};

// Grants the rewards of a table.
class VideoItemPerformer final : public BaseVideoItemPerformer {
public:
    VideoItemPerformer(std::shared_ptr<Logic::Cache<VideoItem>> items, std::shared_ptr<IVideo> video,
                       std::shared_ptr<Kovo::Scheduler> scheduler);

private:
    bool Activate(const std::string& itemName) override;

    std::shared_ptr<Logic::Cache<VideoItem>> _items;
};

// Closes the dialogs, or only the top one, once the reward has been earned, if the dialog that asked is still on top.
class VideoItemPerformerDialogDecorator final : public IVideoItemPerformer {
public:
    VideoItemPerformerDialogDecorator(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                      std::shared_ptr<IVideoItemPerformer> inner, bool closesAll = true);

    void Perform(const std::string& itemName, const Callback& callback) override;

private:
    std::shared_ptr<Kovo::DialogManager> _dialogManager;
    std::shared_ptr<IVideoItemPerformer> _inner;
    bool _closesAll;
};

} // namespace Zel::UI

namespace Zel::Composition {

// The rewarded video and its rewards "Revive", "Restore" and "Bonus".
struct VideoComposer {
    static void Compose(ContainerBuilder& builder);

    // For a dialog's container: its video buttons grant those rewards and then close the dialogs.
    static void ComposeForDialog(ContainerBuilder& builder);
};

} // namespace Zel::Composition
