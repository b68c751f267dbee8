#pragma once

#include "engine/audio/audio.h"

#include <memory>

namespace Zel::Engine {

// The audio that can be heard. Without an audio device it plays nothing.
class SoundCard final : public Audio {
public:
    SoundCard();
    ~SoundCard() override;

    EffectId PlayEffect(const std::string& path) override;
    void StopEffect(EffectId effect) override;

    void PlayMusic(const std::string& path) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    // Lets go of the device, which would otherwise burn processor time on mixing silence. Effects are cut off.
    void Sleep();
    // The music goes on from where it stood.
    void Wake();

    bool IsMusicHeard() const;
    int CountEffectsHeard() const;

private:
    class Device;

    void StartMusic();

    std::unique_ptr<Device> _device;
    EffectId _lastEffect = kNoEffect;
    std::string _musicPath;
    double _musicPosition = 0;
    float _musicVolume = 1;
    bool _musicPaused = false;
};

} // namespace Zel::Engine
