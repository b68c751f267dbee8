#pragma once

#include "engine/render/draw_list.h"

#include <SDL_blendmode.h>

#include <memory>

struct SDL_Renderer;

namespace Zel::Engine {

// How a draw list's triangles blend.
SDL_BlendMode PremultipliedBlending();

// Draws frames with one of SDL's renderers, which must outlive it.
class WindowRenderer {
public:
    // The graphics card draws if it can blend premultiplied colours, and the rasterizer otherwise.
    static std::unique_ptr<WindowRenderer> Create(SDL_Renderer& renderer);

    virtual ~WindowRenderer() = default;

    // Into the renderer's viewport, which has the size of the list's frame.
    virtual void Draw(const DrawList& list) = 0;
};

} // namespace Zel::Engine
