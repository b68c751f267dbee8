#pragma once

#include "engine/audio/audio.h"
#include "scene/scheduler.h"

#include <list>
#include <optional>

namespace Zel::UI {

// Plays a scene's sounds and music as the player's two switches allow. A name is a file under "Sounds/".
class SoundManager {
public:
    SoundManager(std::shared_ptr<Kovo::Scheduler> scheduler, bool isSoundOn, bool isMusicOn);

    static std::string GetSoundName(const std::string& name);

    void Play(const std::string& name);
    void Play(const std::string& name, float delay);
    // Cuts off the previous sound that was played this way.
    void PlaySuspendable(const std::string& name);

    void PlayMusic(const std::string& name);
    void StopMusic();
    // For an interruption: neither touches music that the player has switched off.
    void PauseMusic();
    void ResumeMusic();

    bool IsSoundOn() const { return _isSoundOn; }
    bool IsMusicOn() const { return _isMusicOn; }
    void SetSoundOn(bool isOn) { _isSoundOn = isOn; }
    void SetMusicOn(bool isOn);

private:
    std::shared_ptr<Kovo::Scheduler> _scheduler;
    std::list<std::optional<Kovo::SchedulerSubscription>> _delayedPlays;
    Engine::Audio::EffectId _suspendable = Engine::Audio::kNoEffect;
    bool _isSoundOn;
    bool _isMusicOn;
};

} // namespace Zel::UI
