#pragma once

#include "engine/core/actions.h"
#include "engine/nodes/sprite.h"

namespace Zel::Engine {

// Shows a sector of a picture, swept about its middle from twelve o'clock: clockwise, or the other way when reversed.
class RadialProgress : public Node {
public:
    static constexpr float kFull = 100;

    // Takes the sprite's picture, size and colouring.
    explicit RadialProgress(const Sprite& sprite);

    float GetPercent() const { return _percent; }
    void SetPercent(float percent);
    void SetReversed(bool isReversed) { _isReversed = isReversed; }

    // Runs the percentage from one value to the other, in place of whatever the node was doing.
    void Sweep(float seconds, float from, float to);
    bool IsSweeping() const { return FindAction<TimedAction>() != nullptr; }

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    RefPtr<Texture> _texture;
    float _percent = 0;
    bool _isReversed = false;
};

} // namespace Zel::Engine
