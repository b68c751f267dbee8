#include "app/launch_entry.h"
#include "engine/app/window.h"
#include "tools/benchmarks/late_game.h"
#include "tools/benchmarks/measuring.h"

#include <benchmark/benchmark.h>

#include <bit>

namespace Zel::Benchmarks {

namespace {

using Engine::DrawList;
using Opener = void (*)(LateGame&);

void StayAtHome(LateGame&) {}

void OpenBusinesses(LateGame& game)
{
    game.OpenList("business");
}

void OpenDialogOverList(LateGame& game)
{
    game.OpenList("business");
    game.GetDriver().Tap("ExchangeButton/Button");
    game.GetDriver().Wait(1);
}

void Timed(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

Engine::Window OpenGameWindow()
{
    if (!HasTheGamesBuffers()) {
        throw std::logic_error("the bare window asks for other buffers than the game's");
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    return {Composition::LaunchEntry().GetViewAttributes(), Engine::PixelSize{kWindowWidth, kWindowHeight}};
}

// The triangles of one frame, made ready beforehand and drawn by nothing but SDL.
class BareFrame {
public:
    explicit BareFrame(const DrawList& list)
    {
        // Aside, because a window that is covered has less to do.
        SDL_SetWindowPosition(SDL_RenderGetWindow(_renderer), 0, 0);
        SDL_SetRenderDrawBlendMode(_renderer, Engine::PremultipliedBlending());
        for (const DrawList::Batch& batch : list.GetBatches()) {
            Call& call =
                _calls.emplace_back(Call{.texture = Upload(batch), .clip = std::bit_cast<SDL_Rect>(batch.clip)});
            for (const auto& [position, uv, color] : list.GetVertices(batch)) {
                call.vertices.push_back({{position.x, position.y}, std::bit_cast<SDL_Color>(color), {uv.x, uv.y}});
            }
            std::ranges::copy(list.GetIndices(batch), std::back_inserter(call.indices));
        }
    }

    void Present() const
    {
        SDL_RenderClear(_renderer);
        for (const auto& [texture, clip, vertices, indices] : _calls) {
            SDL_RenderSetClipRect(_renderer, &clip);
            SDL_RenderGeometry(_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size()));
        }
        SDL_RenderPresent(_renderer);
    }

private:
    struct Call {
        SDL_Texture* texture;
        SDL_Rect clip;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Texture* Upload(const DrawList::Batch& batch)
    {
        SDL_Texture*& texture = _textures[{batch.texture, batch.variant}];
        if (batch.texture && !texture) {
            const Engine::Bitmap bitmap = batch.texture->Decode(batch.variant);
            texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        bitmap.GetSize().width, bitmap.GetSize().height);
            SDL_SetTextureBlendMode(texture, Engine::PremultipliedBlending());
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_UpdateTexture(texture, nullptr, bitmap.GetRow(0), bitmap.GetPitch());
        }
        return texture;
    }

    BareWindow _window;
    // It frees the textures when it goes.
    SDL_Renderer* _renderer = _window.GetRenderer();
    std::map<std::pair<Engine::Texture*, Engine::TextureVariant>, SDL_Texture*> _textures;
    std::vector<Call> _calls;
};

// Update, layout and the building of the draw list.
void FrameWithoutPixels(benchmark::State& state, Opener open)
{
    LateGame game;
    game.Play();
    open(game);
    for (auto _ : state) {
        game.RunFrame();
    }

    const auto& batches = game.RunFrame().GetBatches();
    state.counters["batches"] = static_cast<double>(batches.size());
    state.counters["triangles"] = static_cast<double>(batches.back().firstIndex + batches.back().indexCount) / 3;
}
BENCHMARK_CAPTURE(FrameWithoutPixels, Home, StayAtHome)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithoutPixels, List, OpenBusinesses)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FrameWithoutPixels, DialogOverList, OpenDialogOverList)->Unit(benchmark::kMicrosecond);

// The whole frame in the game's window against the same triangles in a bare one.
void FrameAgainstBare(benchmark::State& state, Opener open)
{
    Engine::Window window = OpenGameWindow();
    LateGame game;
    game.Play();
    open(game);
    const BareFrame bareFrame(game.RunFrame());

    // The first frame of each turn also pays for the change of window. Whichever window comes second in a round is
    // slower, though not on the processors, so they take the lead in turn.
    const auto takeTurn = [](Timings& timings, const auto& present) {
        present();
        timings.Measure(present);
    };
    Timings ours;
    Timings bare;
    bool isOursFirst = true;
    for (auto _ : state) {
        if (isOursFirst) {
            takeTurn(ours, [&] { window.Present(game.RunFrame()); });
        }
        takeTurn(bare, [&] { bareFrame.Present(); });
        if (!isOursFirst) {
            takeTurn(ours, [&] { window.Present(game.RunFrame()); });
        }
        isOursFirst = !isOursFirst;
        state.SetIterationTime(ours.GetLast());
    }
    ReportAgainstBare(state, ours, bare);
}
constexpr int kFrames = 100;
BENCHMARK_CAPTURE(FrameAgainstBare, Home, StayAtHome)->Apply(Timed)->Iterations(kFrames);
BENCHMARK_CAPTURE(FrameAgainstBare, DialogOverList, OpenDialogOverList)->Apply(Timed)->Iterations(kFrames);

// From the release of the start button until the main scene is built and all its pictures are handed to SDL. The fade
// that plays in between is left out, and so is the filling of pixels.
void StartButtonToMainScene(benchmark::State& state, Engine::PixelSize size)
{
    constexpr double kSplashSeconds = 6;
    const BareWindow window;
    const auto renderer = Engine::WindowRenderer::Create(*window.GetRenderer());
    LateGame game(size);
    Timings building;
    Timings pictures;
    for (auto _ : state) {
        game.Launch();
        Drive::Driver& driver = game.GetDriver();
        driver.Wait(kSplashSeconds);
        renderer->Draw(driver.Draw());
        SDL_RenderPresent(window.GetRenderer());

        const Engine::Vec2 button = driver.Get("StartScene/Button").GetCenter();
        building.Measure([&] { driver.Tap(button); });
        driver.WaitUntil([&] { return !driver.GetDirector().IsInTransition(); }, 1);
        pictures.Measure([&] { renderer->Draw(driver.Draw()); });
        SDL_RenderPresent(window.GetRenderer());
        state.SetIterationTime(building.GetLast() + pictures.GetLast());
    }
    state.counters["building_s"] = building.GetTime();
    state.counters["pictures_s"] = pictures.GetTime();
    state.counters["cpu_s"] = building.GetCpuTime() + pictures.GetCpuTime();
}
constexpr int kStarts = 11;
BENCHMARK_CAPTURE(StartButtonToMainScene, SD, {540, 960})->Apply(Timed)->Iterations(kStarts);
BENCHMARK_CAPTURE(StartButtonToMainScene, HD, {kWindowWidth, kWindowHeight})->Apply(Timed)->Iterations(kStarts);

} // namespace

} // namespace Zel::Benchmarks
