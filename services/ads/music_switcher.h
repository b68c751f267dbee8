/*
 * Listens to the ad network's notices and pauses the music when a rewarded, skippable or
 * non-skippable video comes on screen, resuming it when that video is dismissed.
 */
#pragma once

#include "services/ads/ad_dispatcher.h"
#include "services/sound/sound_manager.h"

namespace Zel::UI {

// Pauses the music while a video ad plays.
class AdsAppodealMusicSwitcher final : private AdListener {
public:
    AdsAppodealMusicSwitcher(std::shared_ptr<AppodealDispatcher> dispatcher, std::shared_ptr<SoundManager> sound)
        : _dispatcher(std::move(dispatcher), this), _sound(std::move(sound))
    {
    }

private:
    void onRewardVideoDidPresent() override { _sound->PauseMusic(); }
    void onRewardVideoWillDismiss() override { _sound->ResumeMusic(); }
    // An interstitial may be served as a video of these two kinds; one that reports itself by the
    // interstitial notices leaves the music alone.
    void onSkippableVideoDidPresent() override { _sound->PauseMusic(); }
    void onSkippableVideoWillDismiss() override { _sound->ResumeMusic(); }
    void onNonSkippableVideoDidPresent() override { _sound->PauseMusic(); }
    void onNonSkippableVideoWillDismiss() override { _sound->ResumeMusic(); }

    AdListenerRegistration _dispatcher;
    std::shared_ptr<SoundManager> _sound;
};

} // namespace Zel::UI
