#pragma once

#include <SDL.h>

#include <stdexcept>

namespace Zel::Benchmarks {

constexpr int kWindowWidth = 1080;
constexpr int kWindowHeight = 1920;

// A window and its renderer, opened the shortest way that SDL offers: the yardstick for the game's own.
class BareWindow {
public:
    BareWindow()
    {
        if (SDL_CreateWindowAndRenderer(kWindowWidth, kWindowHeight, 0, &_window, &_renderer) != 0) {
            throw std::runtime_error(SDL_GetError());
        }
    }

    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    ~BareWindow()
    {
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }

    SDL_Renderer* GetRenderer() const { return _renderer; }

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

} // namespace Zel::Benchmarks
