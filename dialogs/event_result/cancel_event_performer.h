/*
 * Ties one event's result to the reverter, both held from construction on, so that activation
 * undoes that event.
 */
#pragma once

#include "dialogs/event_result/event_result.h"
#include "services/video/video_item_performer.h"

namespace Zel::UI {

// Rewards a video by undoing one event, whatever the name of the item.
class VideoItemCancelEventPerformer final : public BaseVideoItemPerformer {
public:
    VideoItemCancelEventPerformer(std::shared_ptr<EventReverter> reverter, EventResult result,
                                  std::shared_ptr<IVideo> video, std::shared_ptr<Kovo::Scheduler> scheduler)
        : BaseVideoItemPerformer(std::move(video), std::move(scheduler)),
          _reverter(std::move(reverter)),
          _result(std::move(result))
    {
    }

private:
    // The name is ignored, as the event was fixed when the performer was made. Success is always
    // reported, since Revert returns nothing to judge by.
    bool Activate(const std::string&) override
    {
        _reverter->Revert(_result);
        return true;
    }

    std::shared_ptr<EventReverter> _reverter;
    EventResult _result;
};

} // namespace Zel::UI
