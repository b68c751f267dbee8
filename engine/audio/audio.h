#pragma once

#include "engine/platform/stand_in.h"

#include <string>

namespace Zel::Engine {

// Plays short effects and one music track, named by their resource paths. A missing or damaged file plays nothing.
// This class itself is silent: a `StandIn<Audio>` puts the sound card, or a test's ears, in its place.
class Audio {
public:
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static Audio& Get();

    virtual ~Audio() = default;

    virtual EffectId PlayEffect(const std::string& /*path*/) { return kNoEffect; }
    // Does nothing for an effect that has ended.
    virtual void StopEffect(EffectId /*effect*/) {}

    // Loops the track from its start, in place of the one before.
    virtual void PlayMusic(const std::string& /*path*/) {}
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    virtual void StopMusic() {}
    // From 0 to 1.
    virtual void SetMusicVolume(float /*volume*/) {}
};

} // namespace Zel::Engine
