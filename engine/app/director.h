#pragma once

#include "engine/app/touch_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scheduler.h"
#include "engine/render/texture.h"

#include <optional>

namespace Zel::Engine {

// The root of what is on screen, as large as the visible area.
class Scene : public Node {
public:
    Scene();
};

// How one scene gives way to the next.
struct Transition {
    static Transition CrossFade(float seconds) { return {seconds, std::nullopt}; }
    static Transition Fade(float seconds, Color through = kBlack) { return {seconds, through}; }

    float seconds = 0;
    std::optional<Color> through;
};

// Runs the scenes, frame by frame. There is one at a time: the application's, or a test's.
class Director {
public:
    static constexpr float kDefaultFrameInterval = 1.0f / 60;

    explicit Director(PixelSize frame);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    static Director& Get();

    // The view. The visible width is the design width, and the height follows the frame's proportions.
    void SetDesignWidth(float points);
    Size GetVisibleSize() const { return _visibleSize; }
    PixelSize GetFrameSize() const { return _frame; }
    // For a frame of the same proportions: the visible size stays.
    void ResizeFrame(PixelSize frame) { _frame = frame; }
    // As if the frame were a screen with 160 points to the inch, whatever the size of the window.
    float GetDotsPerInch() const;
    // Pixels of a picture to a point.
    float GetContentScale() const { return _contentScale; }
    void SetContentScale(float scale) { _contentScale = scale; }
    // Between frame pixels, from the top left, and world points.
    Vec2 ToWorld(Vec2 pixel) const;
    Vec2 ToPixels(Vec2 world) const;

    Scheduler& GetScheduler() { return _scheduler; }
    TextureCache& GetTextureCache() { return _textures; }

    // Scenes. During a transition both run, and the running scene is the new one.
    Scene* GetRunningScene() const { return _scene; }
    void RunScene(Scene* scene);
    // Begins with the next frame. Touches are off from now until the transition is over.
    void ReplaceScene(Scene* scene, Transition transition);
    bool IsInTransition() const { return _next.scene || _leaving.scene; }
    // Lies above every scene and outlasts them; it is offered touches first.
    Node& GetOverlay() const { return *_overlay.get(); }
    // Lets go of the scenes, the overlay's children and all scheduled callbacks.
    void End();

    // Frames.
    float GetFrameInterval() const { return _frameInterval; }
    void SetFrameInterval(float seconds) { _frameInterval = seconds; }
    bool IsAnimating() const { return _isAnimating; }
    void StartAnimation() { _isAnimating = true; }
    void StopAnimation();
    // Everything of a frame but its drawing; nothing while the animation is stopped.
    void Update(float seconds);
    // The layout phase alone, for what has changed since the last frame.
    void Arrange();
    void Draw(DrawList& list);

    // Input, in world points.
    Node* FindTouchTarget(Vec2 world) const;
    void BeginTouch(Vec2 world) { _touches.Begin(FindTouchTarget(world), world, _time); }
    void MoveTouch(Vec2 world) { _touches.Move(world, _time); }
    void EndTouch(Vec2 world) { _touches.End(world, _time); }
    void CancelTouch() { _touches.Cancel(); }
    void TurnWheel(Vec2 world, float notches);

private:
    // A scene that waits for a transition or goes out with one.
    struct Passage {
        RefPtr<Scene> scene;
        Transition transition;
        float elapsed = 0;
    };

    float GetPixelsPerPoint() const;
    void AdvanceTransition(float seconds);
    void FinishTransition();
    void DrawTransition(DrawList& list) const;

    PixelSize _frame;
    Size _visibleSize;
    float _contentScale = 1;
    float _frameInterval = kDefaultFrameInterval;
    double _time = 0;
    bool _isAnimating = true;

    TextureCache _textures;
    Scheduler _scheduler;
    TouchDispatcher _touches;
    RefPtr<Node> _overlay;
    RefPtr<Scene> _scene;
    Passage _next;
    Passage _leaving;
};

} // namespace Zel::Engine
