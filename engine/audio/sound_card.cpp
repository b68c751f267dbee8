/*
 * Plays effects and music through SDL_mixer on a device that can be closed and opened again. What
 * depends on the device lives in Device and goes with it: decoded effects, the loaded track and
 * the effect that each voice plays. The track's path, position, volume and pause stay in
 * SoundCard, so StartMusic can restore them on a new device. The device is null after Sleep or a
 * failed opening, so its uses are guarded by a check.
 */
#include "engine/audio/sound_card.h"

#include "engine/platform/files.h"
#include "engine/platform/handle.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

#include <fcntl.h>
#include <unistd.h>

namespace Zel::Engine {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;

// Drops what is written to stderr meanwhile: on a machine without a sound card, ALSA complains at length.
class MutedErrors {
public:
    // Keeps a second descriptor of the real stderr to restore later; child processes do not
    // inherit it.
    MutedErrors() : _errors(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0))
    {
        // Without that copy there would be no way back, so stderr is then left as it is. The
        // redirection outlasts `nowhere`, because dup2 gives stderr its own hold on /dev/null.
        if (const Handle<FILE, fclose> nowhere{fopen("/dev/null", "we")}; nowhere && _errors >= 0) {
            dup2(fileno(nowhere.get()), STDERR_FILENO);
        }
    }

    ~MutedErrors()
    {
        dup2(_errors, STDERR_FILENO);
        close(_errors);
    }

private:
    int _errors;
};

} // namespace

// An open audio device with the sounds that were decoded for it.
class SoundCard::Device {
public:
    static std::unique_ptr<Device> Open()
    {
        const MutedErrors muted;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return nullptr;
        }
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
            // No Device exists yet whose destructor would undo the first step.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        Mix_AllocateChannels(kVoices);
        return std::make_unique<Device>();
    }

    ~Device()
    {
        // SDL_mixer wants its sounds freed before it closes. Left to themselves, the members would
        // go only after this body had run.
        music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Mix_Chunk* GetEffect(const std::string& path)
    {
        // A file that fails to load stays here as null, so it is not tried again until the device
        // is reopened.
        const auto [entry, isNew] = _effects.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(Files::FindResource(path).c_str()));
        }
        return entry->second.get();
    }

    Handle<Mix_Music, Mix_FreeMusic> music;
    std::array<EffectId, kVoices> effectOfVoice{};

private:
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> _effects;
};

SoundCard::SoundCard() : _device(Device::Open()) {}

SoundCard::~SoundCard() = default;

Audio::EffectId SoundCard::PlayEffect(const std::string& path)
{
    Mix_Chunk* effect = _device ? _device->GetEffect(path) : nullptr;
    const int voice = effect ? Mix_PlayChannel(kAnyVoice, effect, 0) : -1;
    // There is no voice when the effect did not load or when all of them are busy.
    if (voice < 0) {
        return kNoEffect;
    }
    // The new number replaces that of the voice's former effect, which StopEffect then no longer
    // finds. Numbers start at 1, apart from kNoEffect.
    return _device->effectOfVoice[static_cast<size_t>(voice)] = ++_lastEffect;
}

void SoundCard::StopEffect(EffectId effect)
{
    if (!_device || effect == kNoEffect) {
        return;
    }
    const auto& voices = _device->effectOfVoice;
    if (const auto voice = std::ranges::find(voices, effect); voice != voices.end()) {
        Mix_HaltChannel(static_cast<int>(voice - voices.begin()));
    }
}

void SoundCard::PlayMusic(const std::string& path)
{
    // Remembered even without a device, so that Wake can start the track.
    _musicPath = path;
    _musicPosition = 0;
    _musicPaused = false;
    StartMusic();
}

void SoundCard::PauseMusic()
{
    _musicPaused = true;
    if (_device) {
        Mix_PauseMusic();
    }
}

void SoundCard::ResumeMusic()
{
    _musicPaused = false;
    if (_device) {
        Mix_ResumeMusic();
    }
}

void SoundCard::StopMusic()
{
    _musicPath.clear();
    if (_device) {
        // Freeing a track that is playing also halts it.
        _device->music.reset();
    }
}

void SoundCard::SetMusicVolume(float volume)
{
    // The clamped volume is kept for StartMusic; for the mixer, 0.5 becomes 64 of 128.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_device) {
        Mix_VolumeMusic(static_cast<int>(_musicVolume * MIX_MAX_VOLUME));
    }
}

void SoundCard::Sleep()
{
    // The position has to be read while the track is still loaded, before the device goes.
    if (_device && _device->music) {
        _musicPosition = Mix_GetMusicPosition(_device->music.get());
    }
    _device.reset();
}

void SoundCard::Wake()
{
    if (_device) {
        return;
    }
    _device = Device::Open();
    StartMusic();
}

bool SoundCard::IsMusicHeard() const
{
    // The mixer counts a paused track as playing, hence the second question.
    return _device && Mix_PlayingMusic() && !Mix_PausedMusic();
}

int SoundCard::CountEffectsHeard() const
{
    return _device ? Mix_Playing(kAnyVoice) : 0;
}

void SoundCard::StartMusic()
{
    if (!_device) {
        return;
    }
    _device->music.reset(Mix_LoadMUS(Files::FindResource(_musicPath).c_str()));
    if (!_device->music) {
        return;
    }

    // Silent until it stands at its place, so that neither its start nor a paused track is heard for a moment.
    Mix_VolumeMusic(0);
    Mix_PlayMusic(_device->music.get(), kForever);
    // The position is negative where the format cannot tell it; such a track starts from the
    // beginning. Seeking works on the playing track, so it follows Mix_PlayMusic.
    if (_musicPosition > 0) {
        Mix_SetMusicPosition(_musicPosition);
    }
    if (_musicPaused) {
        Mix_PauseMusic();
    }
    SetMusicVolume(_musicVolume);
}

} // namespace Zel::Engine
