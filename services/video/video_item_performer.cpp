#include "services/video/video_item_performer.h"

#include "model/bonus/video_bonus.h"
#include "model/losing/parameter_restorer.h"

namespace Zel::UI {

void VideoItem::Perform() const
{
    if (action) {
        action->Perform();
    }
}

BaseVideoItemPerformer::BaseVideoItemPerformer(std::shared_ptr<IVideo> video,
                                               std::shared_ptr<Kovo::Scheduler> scheduler)
    : _video(std::move(video), this), _scheduler(std::move(scheduler))
{
}

void BaseVideoItemPerformer::Perform(const std::string& itemName, const Callback& callback)
{
    const bool isOwnVideoOpen = _pending && !_lateEndWait;
    if (itemName.empty() || isOwnVideoOpen) {
        return;
    }
    // A request that waits for the late report of its end gives way only once the network takes the next one; a
    // refused request leaves the report still owed to it. The one that gives way hears of it last, since its callback
    // may close the dialog that owns this performer.
    std::optional<Request> waiting = std::exchange(_pending, std::nullopt);
    if (!_video->Show(this)) {
        _pending = std::move(waiting);
        return;
    }
    _lateEndWait.reset();
    _pending = Request{itemName, callback};
    if (waiting && waiting->callback) {
        waiting->callback(waiting->isRewarded);
    }
}

void BaseVideoItemPerformer::OnFinished()
{
    if (!_pending || std::exchange(_pending->isFinished, true)) {
        return;
    }
    _pending->isRewarded = Activate(_pending->itemName);
    if (_lateEndWait) {
        Settle();
    }
}

void BaseVideoItemPerformer::OnClosed()
{
    if (!_pending || _lateEndWait) {
        return;
    }
    if (_pending->isFinished) {
        Settle();
    } else {
        _lateEndWait.emplace(
            _scheduler, [this](float) { Settle(); }, Engine::Timing::Once(kSecondsForALateEnd));
    }
}

void BaseVideoItemPerformer::OnSuperseded()
{
    Settle();
}

void BaseVideoItemPerformer::Settle()
{
    _lateEndWait.reset();
    if (const auto request = std::exchange(_pending, std::nullopt); request && request->callback) {
        request->callback(request->isRewarded);
    }
}

VideoItemPerformer::VideoItemPerformer(std::shared_ptr<Logic::Cache<VideoItem>> items, std::shared_ptr<IVideo> video,
                                       std::shared_ptr<Kovo::Scheduler> scheduler)
    : BaseVideoItemPerformer(std::move(video), std::move(scheduler)), _items(std::move(items))
{
}

bool VideoItemPerformer::Activate(const std::string& itemName)
{
    const VideoItem* item = _items->Find(itemName);
    if (item) {
        item->Perform();
    }
    return item != nullptr;
}

VideoItemPerformerDialogDecorator::VideoItemPerformerDialogDecorator(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                                                     std::shared_ptr<IVideoItemPerformer> inner,
                                                                     bool closesAll)
    : _dialogManager(std::move(dialogManager)), _inner(std::move(inner)), _closesAll(closesAll)
{
}

void VideoItemPerformerDialogDecorator::Perform(const std::string& itemName, const Callback& callback)
{
    // The video may outlast the dialog that asked for it, which is only watched. Its end may be reported after the
    // player has left that dialog and opened another, so the dialogs close only while the asking one is on top.
    const Engine::WeakRef<Kovo::Dialog> asking = _dialogManager->GetTop();
    _inner->Perform(itemName, [dialogs = _dialogManager, asking, closesAll = _closesAll, callback](bool rewarded) {
        if (rewarded && asking && dialogs->GetTop() == asking) {
            closesAll ? dialogs->Close() : dialogs->Pop();
        }
        if (callback) {
            callback(rewarded);
        }
    });
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

constexpr double kRestoredShare = 0.5;

std::shared_ptr<Logic::Cache<UI::VideoItem>> MakeVideoItems(Container& context)
{
    const auto shop = context.resolve<Logic::ShopActionFactory>();
    auto items = std::make_shared<Logic::Cache<UI::VideoItem>>();
    items->Add({shop->RestoreStats(0), "Revive"});
    items->Add({shop->RestoreStats(kRestoredShare), "Restore"});
    items->Add({std::make_unique<Logic::VideoBonusAction>(context.resolve<Logic::IParameterComponent>(),
                                                          context.resolve<Logic::VideoBonus>()),
                "Bonus"});
    return items;
}

} // namespace

void VideoComposer::Compose(ContainerBuilder& builder)
{
    builder.registerType<UI::VideoItemPerformer>().as<UI::IVideoItemPerformer>().asSelf().singleInstance();
    builder.registerType<UI::AppodealVideo>().as<UI::IVideo>().singleInstance();
    builder.registerInstanceFactory(MakeVideoItems).singleInstance();
}

void VideoComposer::ComposeForDialog(ContainerBuilder& builder)
{
    builder.registerType<UI::VideoItemPerformerDialogDecorator>()
        .as<UI::IVideoItemPerformer>()
        .with<UI::IVideoItemPerformer, UI::VideoItemPerformer>()
        .singleInstance();
}

} // namespace Zel::Composition
