/*
 * Keeps the current scene, the one on its way out and the one that waits, and moves them on once a
 * frame. ReplaceScene only stores a request; the next Update turns it into a transition in
 * AdvanceTransition, and FinishTransition takes the old scene down when the time is up. Update
 * then runs scheduled callbacks and nodes, and Draw paints what they left, with the overlay on
 * top. Presses find their target in the overlay or the current scene, and find none until the
 * transition is over.
 */
#include "engine/app/director.h"

#include "engine/render/draw_list.h"

#include <cassert>
#include <cmath>

namespace Zel::Engine {

namespace {

constexpr float kPointsPerInch = 160;
// Keeps rounding from costing a transition an extra frame.
constexpr float kTolerance = 1e-4f;

Director* current = nullptr;

void Dismiss(const RefPtr<Scene>& scene)
{
    if (scene) {
        scene->Exit();
        scene->CleanUp();
    }
}

} // namespace

Scene::Scene()
{
    SetSize(Director::Get().GetVisibleSize());
}

Director::Director(PixelSize frame) : _frame(frame), _overlay(create<Node>())
{
    assert(!current && "there is a director already");
    current = this;
    SetDesignWidth(static_cast<float>(frame.width));
    _overlay->SetName("Overlay");
    _overlay->Enter();
    _overlay->FinishEntering();
}

Director::~Director()
{
    // Comes before `current` is cleared, so that scenes and callbacks can still call Get while
    // they are taken down.
    End();
    current = nullptr;
}

Director& Director::Get()
{
    assert(current && "there is no director");
    return *current;
}

void Director::SetDesignWidth(float points)
{
    _visibleSize = {points, points * static_cast<float>(_frame.height) / static_cast<float>(_frame.width)};
    _overlay->SetSize(_visibleSize);
}

float Director::GetDotsPerInch() const
{
    return GetPixelsPerPoint() * kPointsPerInch;
}

float Director::GetPixelsPerPoint() const
{
    return static_cast<float>(_frame.width) / _visibleSize.width;
}

Vec2 Director::ToWorld(Vec2 pixel) const
{
    // World y grows upwards. With a frame of 800 by 600 and a design width of 400, pixel (200,
    // 100) becomes (100, 250).
    return Vec2{pixel.x, static_cast<float>(_frame.height) - pixel.y} / GetPixelsPerPoint();
}

Vec2 Director::ToPixels(Vec2 world) const
{
    return {world.x * GetPixelsPerPoint(), static_cast<float>(_frame.height) - world.y * GetPixelsPerPoint()};
}

void Director::RunScene(Scene* scene)
{
    ReplaceScene(scene, {});
    // With zero seconds the change starts and finishes in this one call.
    AdvanceTransition(0);
}

void Director::ReplaceScene(Scene* scene, Transition transition)
{
    _next = {scene, transition};
    _touches.Cancel();
}

void Director::End()
{
    _touches.Cancel();
    Dismiss(std::exchange(_leaving.scene, nullptr));
    Dismiss(std::exchange(_scene, nullptr));
    _next = {};
    _overlay->RemoveAllChildren();
    _overlay->CleanUp();
    AutoreleasePool::Drain();
    _scheduler.UnscheduleAll();
    AutoreleasePool::Drain();
}

void Director::StopAnimation()
{
    _isAnimating = false;
    _touches.Cancel();
}

void Director::Update(float seconds)
{
    if (!_isAnimating) {
        return;
    }
    _time += seconds;
    AdvanceTransition(seconds);
    _scheduler.Update(seconds);
    Node::UpdateRunningNodes(seconds);
    _touches.CancelIfTargetIsGone();
    Arrange();
    AutoreleasePool::Drain();
    _textures.OnFrameEnded();
}

void Director::AdvanceTransition(float seconds)
{
    if (_next.scene) {
        // Emptied first, so that a ReplaceScene from within Enter stays for the next frame.
        const Passage next = std::exchange(_next, {});
        if (_leaving.scene) {
            FinishTransition();
        }
        // The first scene has no predecessor, so an empty one takes that place.
        _leaving = {_scene ? _scene.get() : create<Scene>(), next.transition};
        _scene = next.scene;
        next.scene->Enter();
    }
    _leaving.elapsed += seconds;
    if (_leaving.scene && _leaving.elapsed + kTolerance >= _leaving.transition.seconds) {
        FinishTransition();
    }
}

void Director::FinishTransition()
{
    // The change may have been asked for by one of the old scene's own callbacks.
    _leaving.scene->KeepUntilFrameEnds();
    Dismiss(std::exchange(_leaving.scene, nullptr));
    _textures.DropUnused();
    _scene->FinishEntering();
}

void Director::Arrange()
{
    for (Node* root : std::initializer_list<Node*>{_leaving.scene, _scene, _overlay}) {
        if (root) {
            root->ArrangePending();
        }
    }
}

void Director::Draw(DrawList& list)
{
    // Update lays out nothing while the animation is stopped, but a frame can still be drawn.
    Arrange();
    list.Reset(_frame, GetPixelsPerPoint());
    if (_leaving.scene) {
        DrawTransition(list);
    } else if (_scene) {
        _scene->Visit(list, {});
    }
    _overlay->Visit(list, {});
}

void Director::DrawTransition(DrawList& list) const
{
    // AdvanceTransition has already ended a transition of zero seconds, so the divisor is above
    // zero.
    const float progress = _leaving.elapsed / _leaving.transition.seconds;
    if (const auto& through = _leaving.transition.through) {
        (progress < 0.5f ? _leaving.scene : _scene)->Visit(list, {});
        // The colour peaks halfway, where the scenes swap: progress 0.25 gives strength 0.5, 0.5
        // gives 1 and 0.75 gives 0.5 again.
        list.AddQuad(nullptr, {}, list.GetClip(), {}, through->Faded(1 - std::abs(2 * progress - 1)));
    } else {
        _leaving.scene->Visit(list, {});
        _scene->Visit(list, {.tint = kWhite.Faded(progress)});
    }
}

Node* Director::FindTouchTarget(Vec2 world) const
{
    if (!_isAnimating || IsInTransition() || !Rect{{}, _visibleSize}.Contains(world)) {
        return nullptr;
    }
    Node* target = Engine::FindTouchTarget(GetOverlay(), world);
    return target || !_scene ? target : Engine::FindTouchTarget(*_scene.get(), world);
}

void Director::TurnWheel(Vec2 world, float notches)
{
    // Climbs to the parents until one takes the turn; the RefPtr keeps a node alive through its
    // own callback.
    for (RefPtr<Node> node = FindTouchTarget(world); node && !node->OnWheel(notches);) {
        node = node->GetParent();
    }
}

} // namespace Zel::Engine
