#pragma once

#include "engine/core/action.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zel::Engine {

struct SceneAnimation;
struct SceneDocument;

// Plays the named animations of a loaded scene, one at a time. The scene's root runs it: `FindAction<Timeline>()`.
// Its callbacks may remove the root, play another animation or replace themselves.
class Timeline final : public Action {
public:
    enum class Repeat { Once, Loop };

    // In frames of 1/60 s. Frame 0 is in no animation.
    struct FrameRange {
        int start = 0;
        int end = 0;
    };

    // `nodes` are those of the document, in its order.
    Timeline(std::shared_ptr<const SceneDocument> scene, std::vector<WeakRef<Node>> nodes);

    std::optional<FrameRange> FindAnimation(const std::string& name) const;
    // Applies the animation's first keys at once. The one that was playing stops where it is, without its end callback.
    // An unknown name changes nothing.
    void Play(const std::string& name, Repeat repeat = Repeat::Once);
    bool IsPlaying() const { return _playing != nullptr; }

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }

    void SetFrameEventCallback(std::function<void(const std::string& event)> callback);
    // Called each time the animation reaches its end. It replaces the animation's earlier callback.
    void SetEndCallback(const std::string& animation, std::function<void()> callback);

    bool Advance(Node& node, float seconds) override;

private:
    const SceneAnimation* Find(const std::string& name) const;
    void Pose(const SceneAnimation& animation, float frame) const;
    // Returns false when a callback has taken the timeline over.
    bool RaiseEvents(float untilFrame);
    void Finish(float framesLeftOver);

    std::shared_ptr<const SceneDocument> _scene;
    std::vector<WeakRef<Node>> _nodes;
    std::function<void(const std::string&)> _onFrameEvent;
    std::map<std::string, std::function<void()>> _onEnd;

    const SceneAnimation* _playing = nullptr;
    Repeat _repeat = Repeat::Once;
    float _frame = 0; // from the start of the animation
    std::size_t _nextEvent = 0;
    unsigned _run = 0; // changes with every Play
    float _speed = 1;
};

} // namespace Zel::Engine
