#pragma once

#include "model/actions/action.h"
#include "model/cache.h"
#include "scene/dialog/dialog_manager.h"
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

    // The callback, if any, runs once the video has closed. A request is dropped with its callback when it has no
    // name, when another is pending or when no video can be shown.
    virtual void Perform(const std::string& itemName, const Callback& callback) = 0;
};

// Follows the video of its own request, and no other; what the reward is, it leaves to Activate.
class BaseVideoItemPerformer : public IVideoItemPerformer, private IVideoHandler {
public:
    explicit BaseVideoItemPerformer(std::shared_ptr<IVideo> video);

    void Perform(const std::string& itemName, const Callback& callback) final;

protected:
    virtual void Activate(const std::string& itemName) = 0;

private:
    struct Request {
        std::string itemName;
        Callback callback;
        bool isRewarded = false;
    };

    void OnFinished() final;
    void OnClosed() final;

    VideoRegistration _video;
    std::optional<Request> _pending;
};

// Grants the rewards of a table.
class VideoItemPerformer final : public BaseVideoItemPerformer {
public:
    VideoItemPerformer(std::shared_ptr<Logic::Cache<VideoItem>> items, std::shared_ptr<IVideo> video);

private:
    void Activate(const std::string& itemName) override;

    std::shared_ptr<Logic::Cache<VideoItem>> _items;
};

// Closes the dialogs, or only the top one, once the reward has been earned.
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
