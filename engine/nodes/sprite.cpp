/*
 * Ties the node's size to a named texture and draws that texture as a single quad.
 */
#include "engine/nodes/sprite.h"

#include "engine/render/draw_list.h"

namespace Zel::Engine {

void Sprite::SetFrame(const std::string& name)
{
    _frame = name;
    _texture = Texture::Load(name);
    // Without a texture the node keeps its former size.
    if (_texture) {
        SetSize(_texture->GetSize());
    }
}

void Sprite::Draw(DrawList& list, const DrawState& state)
{
    if (_texture) {
        list.AddQuad(_texture, state, {{}, GetSize()});
    }
}

} // namespace Zel::Engine
