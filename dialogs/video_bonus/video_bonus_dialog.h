#pragma once

#include "dialogs/character/speaking_character.h"
#include "flow/stages/game_stage.h"
#include "model/bonus/video_bonus.h"
#include "screens/indicators/indicator_factory.h"
#include "services/ads/video.h"

namespace Zel::UI {

// The offer of a bonus for a video. Its video button takes the offer, and its "CancelButton" declines it.
class VideoNotificationLayer final : public Kovo::Dialog {
public:
    // What is on offer.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual CharacterNotification GetNotification() const = 0;
        virtual Logic::Parameter GetReward() const = 0;
        virtual void Cancel() const = 0;
    };

    VideoNotificationLayer(std::shared_ptr<ItemIndicatorFactory> indicators, std::shared_ptr<IDelegate> delegate);

    void OnLoad() override;
    void Cancel();

private:
    void ShowReward();

    std::shared_ptr<ItemIndicatorFactory> _indicators;
    std::shared_ptr<IDelegate> _delegate;
};

// Offers the game's video bonus.
class VideoNotificationLayerDelegate final : public VideoNotificationLayer::IDelegate {
public:
    VideoNotificationLayerDelegate(CharacterNotification notification, std::shared_ptr<Logic::VideoBonus> bonus);

    CharacterNotification GetNotification() const override { return _notification; }
    Logic::Parameter GetReward() const override { return _bonus->GetValue(); }
    void Cancel() const override { _bonus->Done(); }

private:
    CharacterNotification _notification;
    std::shared_ptr<Logic::VideoBonus> _bonus;
};

// Makes the dialog of the offer.
class IVideoNotificationDialogFactory {
public:
    virtual ~IVideoNotificationDialogFactory() = default;
    virtual Kovo::Dialog* Create() = 0;
};

// Makes the offer when a bonus is due and there is a video to watch.
class VideoBonusGameStage final : public DialogGameStage {
public:
    VideoBonusGameStage(std::shared_ptr<Kovo::DialogManager> dialogManager,
                        std::shared_ptr<IVideoNotificationDialogFactory> factory,
                        std::shared_ptr<Logic::VideoBonus> bonus, std::shared_ptr<IVideo> video);

    bool WillOpen() override { return _bonus->IsActive() && _video->IsAvailable(); }

private:
    Kovo::Dialog* Create() override { return _factory->Create(); }

    std::shared_ptr<IVideoNotificationDialogFactory> _factory;
    std::shared_ptr<Logic::VideoBonus> _bonus;
    std::shared_ptr<IVideo> _video;
};

} // namespace Zel::UI

namespace Zel::Composition {

// Registers the factory of the offer's dialog.
struct VideoNotificationDialogComposer {
    static void Compose(ContainerBuilder& builder);
};

} // namespace Zel::Composition
