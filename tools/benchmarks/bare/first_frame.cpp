// Preloaded into a program, this ends it at its first frame, and prints the time and the processor time used by then.

#include <chrono>
#include <cstdio>
#include <ctime>

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);

    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%f %f\n", now.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    std::fflush(stdout);
    _exit(0);
}
