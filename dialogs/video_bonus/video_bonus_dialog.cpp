/*
 * Offers the player a reward for watching a video. The game stage decides whether the offer is due
 * and gets the dialog from a factory, which registers what the dialog needs. The dialog draws its
 * words and reward from a delegate, and that delegate passes a refusal on to the video bonus.
 */
#include "dialogs/video_bonus/video_bonus_dialog.h"

#include "scene/containers/nested_scene.h"
#include "scene/layout/box_layout.h"
#include "scene/node_lookup.h"
#include "services/video/video_item_performer.h"

namespace Zel::UI {

VideoNotificationLayer::VideoNotificationLayer(std::shared_ptr<ItemIndicatorFactory> indicators,
                                               std::shared_ptr<IDelegate> delegate)
    : _indicators(std::move(indicators)), _delegate(std::move(delegate))
{
}

void VideoNotificationLayer::OnLoad()
{
    Dialog::OnLoad();
    SetDialogLine(this, _delegate->GetNotification());
    ShowReward();
    if (auto* cancel = Kovo::GetChildByNameRecursive<Engine::Widget>(this, "CancelButton")) {
        cancel->SetClickCallback([this] { Cancel(); });
    }
}

// Declining also settles the bonus: the game's delegate calls Done on it. The delegate is told
// first, while the dialog is still open.
void VideoNotificationLayer::Cancel()
{
    _delegate->Cancel();
    Close();
}

void VideoNotificationLayer::ShowReward()
{
    constexpr float kSpacing = 5;
    if (auto* row = Kovo::GetChildByNameRecursive<Engine::Layout>(this, "Indicators")) {
        // The indicator has to be in the row before DoLayout runs, or the layout would not take it
        // into account. A scene without "Indicators" shows no reward.
        row->AddChild(_indicators->Create(_delegate->GetReward(), /*payment=*/false, /*normal=*/true));
        Kovo::BoxLayout box(row, Kovo::BoxLayout::Type::Horizontal);
        box.spacing = kSpacing;
        box.DoLayout();
    }
}

// The notification is fixed from here on, while the reward is asked of the bonus each time.
VideoNotificationLayerDelegate::VideoNotificationLayerDelegate(CharacterNotification notification,
                                                               std::shared_ptr<Logic::VideoBonus> bonus)
    : _notification(std::move(notification)), _bonus(std::move(bonus))
{
}

// Nothing is asked of these services yet: WillOpen consults the bonus and the video, and the
// factory is used only in Create.
VideoBonusGameStage::VideoBonusGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                                         std::shared_ptr<IVideoNotificationDialogFactory> factory,
                                         std::shared_ptr<Logic::VideoBonus> bonus, std::shared_ptr<IVideo> video)
    : DialogGameStage(std::move(dialogManager)),
      _factory(std::move(factory)),
      _bonus(std::move(bonus)),
      _video(std::move(video))
{
}

} // namespace Zel::UI

namespace Zel::Composition {

namespace {

constexpr auto kOffer = "Эй, Зерк, тут четкую тему предлагают! Глянь сам, тебе и понтов прибавится!";

// Made by a function because the speaker and the words are set here; only the bonus is resolved
// from the container.
std::shared_ptr<UI::VideoNotificationLayerDelegate> MakeDelegate(Container& context)
{
    return std::make_shared<UI::VideoNotificationLayerDelegate>(
        UI::CharacterNotification{UI::Character::Krul, kOffer, ""}, context.resolve<Logic::VideoBonus>());
}

// Builds the dialog of the offer in a container of its own.
class VideoNotificationDialogFactory final : public UI::IVideoNotificationDialogFactory {
public:
    explicit VideoNotificationDialogFactory(std::weak_ptr<Container> container) : _container(std::move(container)) {}

    Kovo::Dialog* Create() override
    {
        return BuildDialog(_container, "VideoDialog/Layer.csb", [](ContainerBuilder& builder) {
            CharacterNotificationDialogComposer::Compose(builder);
            // Registered under the interface that the dialog's constructor takes, so the dialog
            // does not know which delegate it got.
            builder.registerInstanceFactory(MakeDelegate).as<UI::VideoNotificationLayer::IDelegate>().singleInstance();
            VideoComposer::ComposeForDialog(builder);
        });
    }

private:
    std::weak_ptr<Container> _container;
};

} // namespace

void VideoNotificationDialogComposer::Compose(ContainerBuilder& builder)
{
    // There is one factory, but each call of its Create builds another dialog.
    builder.registerType<VideoNotificationDialogFactory>().as<UI::IVideoNotificationDialogFactory>().singleInstance();
}

} // namespace Zel::Composition
