#include "tools/benchmarks/bare/sdl_window.h"

#include <iostream>

// Shows an empty window until it is closed.
int main()
{
    const Zel::Benchmarks::BareWindow window;
    SDL_RenderClear(window.GetRenderer());
    SDL_RenderPresent(window.GetRenderer());
    std::cout << "shown" << std::endl;
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
}
