#pragma once

#include <SDL.h>

#include <stdexcept>

namespace Zel::Benchmarks {

constexpr int kWindowWidth = 1080;
constexpr int kWindowHeight = 1920;

// The buffers that the game asks of its window. A window without depth and stencil has less to clear, copy and keep.
struct WindowBuffers {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;
};

// A window and its renderer, opened as the game opens its own but in the fewest calls that SDL offers: the yardstick
// for the game's.
class BareWindow {
public:
    explicit BareWindow(int width = kWindowWidth, int height = kWindowHeight)
    {
        constexpr WindowBuffers kBuffers;
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kBuffers.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kBuffers.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kBuffers.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kBuffers.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kBuffers.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kBuffers.stencil);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, kBuffers.samples);
        _window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        _renderer = _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
        if (!_renderer) {
            throw std::runtime_error(SDL_GetError());
        }
        SDL_ShowWindow(_window);
    }

    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    ~BareWindow()
    {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    SDL_Renderer* GetRenderer() const { return _renderer; }

    // A frame with nothing in it.
    void Present() const
    {
        SDL_RenderClear(_renderer);
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace Zel::Benchmarks
