#pragma once

#include "engine/app/director.h"
#include "engine/audio/audio.h"
#include "engine/platform/browser.h"
#include "engine/render/draw_list.h"
#include "engine/render/rasterizer.h"

#include <string>
#include <vector>

namespace Zel::Testing {

// Hears what the engine is asked to play while it lives.
class RecordedAudio final : public Engine::Audio {
public:
    // An effect's id is its place in `effects`, counted from 1.
    EffectId PlayEffect(const std::string& path) override;
    void StopEffect(EffectId effect) override;
    void PlayMusic(const std::string& path) override;
    void PauseMusic() override { isMusicPlaying = false; }
    void ResumeMusic() override { isMusicPlaying = !music.empty(); }
    void StopMusic() override { PlayMusic({}); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<std::string> effects;
    std::vector<std::string> stoppedEffects;
    std::string music;
    bool isMusicPlaying = false;
    float musicVolume = 1;

private:
    Engine::StandIn<Audio> _standIn{*this};
};

// Notes the links that are opened while it lives.
class RecordedBrowser final : public Engine::Browser {
public:
    bool OpenUrl(const std::string& url) override;

    std::vector<std::string> urls;

private:
    Engine::StandIn<Browser> _standIn{*this};
};

// The engine without a window, running an empty scene. Places are world points. Declare it before whatever holds nodes.
class Stage {
public:
    // One pixel to a point.
    explicit Stage(Engine::PixelSize frame = {768, 1024});
    ~Stage();

    // Looks for resources in that folder, and in its "Scenes" and "SD".
    void UseResources(const std::string& root);

    Engine::Director& GetDirector() { return _director; }
    Engine::Scene& GetScene() const { return *_director.GetRunningScene(); }

    // Puts the node into the running scene.
    template <class T>
    T* Add(T* node)
    {
        GetScene().AddChild(node);
        return node;
    }

    void RunFrames(int count = 1);
    void Wait(float seconds);

    // A frame follows each step of a touch.
    void Press(Engine::Vec2 place);
    void MoveTo(Engine::Vec2 place);
    void Release(Engine::Vec2 place);
    void Tap(Engine::Vec2 place);
    void Tap(const Engine::Node& node) { Tap(node.GetWorldBounds().Center()); }
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

    const Engine::DrawList& Draw();
    // The frame's pixels; WritePng saves them.
    const Engine::Bitmap& Render();
    Engine::Color ColorAt(Engine::Vec2 place);

private:
    Engine::Director _director;
    Engine::DrawList _list;
    Engine::Rasterizer _rasterizer;
};

} // namespace Zel::Testing
