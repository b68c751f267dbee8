/*
 * Passes sounds and music to the engine's audio as two switches allow. Effects are dropped while
 * sound is off, but music is still started and then paused, so that SetMusicOn can resume it
 * later. Delayed effects wait in _delayedPlays until their time comes.
 */
#include "services/sound/sound_manager.h"

namespace Zel::UI {

using Engine::Audio;

namespace {

constexpr float kMusicVolume = 0.5f;

} // namespace

SoundManager::SoundManager(std::shared_ptr<Kovo::Scheduler> scheduler, bool isSoundOn, bool isMusicOn)
    : _scheduler(std::move(scheduler)), _isSoundOn(isSoundOn), _isMusicOn(isMusicOn)
{
    Audio::Get().SetMusicVolume(kMusicVolume);
}

std::string SoundManager::GetSoundName(const std::string& name)
{
    return "Sounds/" + name;
}

void SoundManager::Play(const std::string& name)
{
    if (_isSoundOn) {
        Audio::Get().PlayEffect(GetSoundName(name));
    }
}

void SoundManager::Play(const std::string& name, float delay)
{
    // Written as a negation so that a NaN delay also plays at once, like zero or a negative one.
    if (!_isSoundOn || !(delay > 0)) {
        Play(name);
        return;
    }
    // The empty slot comes first, so that the callback can carry its iterator. List iterators stay
    // valid while other entries come and go.
    const auto pending = _delayedPlays.emplace(_delayedPlays.end());
    const auto playNow = [this, name, pending](float) {
        // Play checks the switch again, so a sound turned off during the wait stays silent. The
        // erase must come last, as it destroys the subscription that is calling.
        Play(name);
        _delayedPlays.erase(pending);
    };
    pending->emplace(_scheduler, playNow, Engine::Timing::Once(delay));
}

void SoundManager::PlaySuspendable(const std::string& name)
{
    if (_isSoundOn) {
        Audio::Get().StopEffect(_suspendable);
        _suspendable = Audio::Get().PlayEffect(GetSoundName(name));
    }
}

void SoundManager::PlayMusic(const std::string& name)
{
    Audio::Get().PlayMusic(GetSoundName(name));
    if (!_isMusicOn) {
        Audio::Get().PauseMusic();
    }
}

void SoundManager::StopMusic()
{
    Audio::Get().StopMusic();
}

void SoundManager::PauseMusic()
{
    if (_isMusicOn) {
        Audio::Get().PauseMusic();
    }
}

void SoundManager::ResumeMusic()
{
    if (_isMusicOn) {
        Audio::Get().ResumeMusic();
    }
}

void SoundManager::SetMusicOn(bool isOn)
{
    // An unchanged setting stops here, so it neither pauses nor resumes anything.
    if (std::exchange(_isMusicOn, isOn) == isOn) {
        return;
    }
    if (isOn) {
        Audio::Get().ResumeMusic();
    } else {
        Audio::Get().PauseMusic();
    }
}

} // namespace Zel::UI
