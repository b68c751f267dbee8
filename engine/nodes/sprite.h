#pragma once

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace Zel::Engine {

// A picture, drawn over the whole of the node.
class Sprite : public Node {
public:
    Sprite() = default;
    explicit Sprite(const std::string& frame) { SetFrame(frame); }

    // Shows the picture of that file name and takes its size. A missing picture shows nothing.
    void SetFrame(const std::string& name);
    const std::string& GetFrame() const { return _frame; }
    Texture* GetTexture() const { return _texture; }

protected:
    void Draw(DrawList& list, const DrawState& state) override;

private:
    std::string _frame;
    RefPtr<Texture> _texture;
};

} // namespace Zel::Engine
