#pragma once

#include "engine/core/node.h"

namespace Zel::Engine {

// A rectangle of one colour.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color color = kWhite, Size size = {});

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    Color _color;
};

// A rectangle whose colour, opacity included, changes evenly along a direction: downward unless told otherwise.
class GradientLayer : public Node {
public:
    Color GetStartColor() const { return _start; }
    void SetStartColor(Color color) { _start = color; }
    Color GetEndColor() const { return _end; }
    void SetEndColor(Color color) { _end = color; }
    Vec2 GetDirection() const { return _direction; }
    // With no direction the layer has its start colour all over.
    void SetDirection(Vec2 direction) { _direction = direction; }

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    Color _start = kWhite;
    Color _end = kWhite;
    Vec2 _direction{0, -1};
};

} // namespace Zel::Engine
