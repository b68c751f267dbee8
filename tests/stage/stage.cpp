/*
 * Drives the engine by hand, frame by frame, and records its requests for sound and links. Each
 * touch step goes to the director and is followed by an update; drawing happens only on request
 * and moves no time.
 */
#include "tests/stage/stage.h"

#include "engine/platform/files.h"

#include <cmath>

namespace Zel::Testing {

using namespace Engine;

Audio::EffectId RecordedAudio::PlayEffect(const std::string& path)
{
    effects.push_back(path);
    return static_cast<EffectId>(effects.size());
}

void RecordedAudio::StopEffect(EffectId effect)
{
    // Ids start at 1, hence the subtraction. An id that was never given out makes at() throw.
    if (effect != kNoEffect) {
        stoppedEffects.push_back(effects.at(effect - 1));
    }
}

void RecordedAudio::PlayMusic(const std::string& path)
{
    // The path is set first because ResumeMusic judges by it: the empty path from StopMusic leaves
    // nothing playing.
    music = path;
    ResumeMusic();
}

bool RecordedBrowser::OpenUrl(const std::string& url)
{
    urls.push_back(url);
    return true;
}

Stage::Stage(PixelSize frame) : _director(frame)
{
    _director.RunScene(create<Scene>());
}

Stage::~Stage()
{
    _director.End();
    Files::ClearSearchPaths();
}

void Stage::UseResources(const std::string& root)
{
    Files::SetResourceRoot(root);
    Files::AddSearchPath("Scenes");
    Files::AddSearchPath("SD");
}

void Stage::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _director.Update(Director::kDefaultFrameInterval);
    }
}

void Stage::Wait(float seconds)
{
    // Rounded because a quotient such as 0.3 seconds over a sixtieth may fall just below 18, and a
    // bare cast would lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / Director::kDefaultFrameInterval)));
}

void Stage::Press(Vec2 place)
{
    _director.BeginTouch(place);
    RunFrames();
}

void Stage::MoveTo(Vec2 place)
{
    _director.MoveTouch(place);
    RunFrames();
}

void Stage::Release(Vec2 place)
{
    _director.EndTouch(place);
    RunFrames();
}

void Stage::Tap(Vec2 place)
{
    Press(place);
    Release(place);
}

void Stage::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    // Ten steps take 12 frames with the press and the release. The last step lands on the end
    // point; with zero steps the finger lifts without a move.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Release(to);
}

const DrawList& Stage::Draw()
{
    _director.Draw(_list);
    // The list belongs to the stage, so the next Draw changes what this reference shows.
    return _list;
}

const Bitmap& Stage::Render()
{
    return _rasterizer.Draw(Draw());
}

Color Stage::ColorAt(Vec2 place)
{
    const Vec2 pixel = _director.ToPixels(place);
    return Render().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

} // namespace Zel::Testing
