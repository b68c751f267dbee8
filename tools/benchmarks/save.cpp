/*
 * Measures saving a game filled to the limit against plain POSIX writes of the same bytes. The
 * saver is composed around an invented state and works in a temporary directory, which becomes the
 * data directory before the first save. Each iteration times one save and then one bare write, so
 * both meet much the same disk conditions. Any failure of the bare write or of the folder sync
 * ends the run with an error.
 */
#include "data/save/game_loader.h"
#include "data/save/game_saver.h"
#include "engine/platform/files.h"
#include "support/container.h"
#include "tests/common/saved_state.h"
#include "tests/common/temporary_directory.h"
#include "tools/benchmarks/measuring.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace Zel {
namespace {

// As much as a game ever holds: every business and friend owned, every item seen.
std::shared_ptr<Testing::SavedState> MakeFinishedGame()
{
    using Logic::ParameterType;
    constexpr int kBusinesses = 22;
    constexpr int kItemsInList = 12;

    auto game = std::make_shared<Testing::SavedState>();
    for (int number = 1; number <= kBusinesses; ++number) {
        game->businesses.push_back({"business" + std::to_string(number)});
    }
    // Nine lists of 12 items make 108 seen items, named like "work1" to "work12".
    for (const char* list : {"work", "crime", "business", "love", "respect", "school", "gadget", "story", "friend"}) {
        game->lists.emplace_back(list, 0);
        for (int number = 1; number <= kItemsInList; ++number) {
            game->seenItems.push_back(list + std::to_string(number));
        }
    }
    game->zeroRuns = {{ParameterType::Love, 0}, {ParameterType::School, 0}, {ParameterType::Authority, 0}};
    game->rates.assign(2, {{ParameterType::Rubles}, {ParameterType::Dollars}});
    return game;
}

// A rename changes the folder, and fsync on the file alone does not promise that the new name
// lasts. If the folder cannot be opened, file is -1, fsync fails on it and the result is false.
bool SyncFolder(const std::string& folder)
{
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    return fsync(file) == 0 && close(file) == 0;
}

bool WriteBare(const std::string& draft, const std::string& path, const std::string& bytes)
{
    const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // The chain keeps the order: the draft takes the final name only after its bytes are synced,
    // and a short write counts as failure.
    return write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0 && close(file) == 0 &&
           std::rename(draft.c_str(), path.c_str()) == 0;
}

// A whole save against the least that a lasting one can cost: a write, an fsync and a rename of the same bytes, and a
// sync of the folder.
void SaveAgainstBareWrite(benchmark::State& state)
{
    const Testing::TemporaryDirectory home;
    Engine::Files::SetDataDirectory(home.GetPath());
    ContainerBuilder builder;
    Composition::SaveFileComposer::Compose(builder);
    Composition::GameSaverComposer::Compose(builder);
    builder.registerInstance(MakeFinishedGame()).as<Logic::IGameFacade>().as<UI::IStateFacade>();
    const auto saver = builder.build()->resolve<UI::IGameSaver>();
    // This untimed save creates the file whose bytes the bare write copies.
    saver->Save();

    const std::string bytes = Engine::Files::ReadFile(home.GetPath("save")).value();
    const std::string draft = home.GetPath("bare.tmp");
    const std::string path = home.GetPath("bare");
    Benchmarks::Timings saves;
    Benchmarks::Timings bareWrites;
    for (auto _ : state) {
        saves.Measure([&] { saver->Save(); });
        bareWrites.Measure([&] {
            if (!WriteBare(draft, path, bytes) || !SyncFolder(home.GetPath())) {
                state.SkipWithError("cannot write");
            }
        });
        // Only the save counts as the iteration's time; the bare write is reported beside it.
        state.SetIterationTime(saves.GetLast());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    ReportAgainstBare(state, saves, bareWrites);
}
BENCHMARK(SaveAgainstBareWrite)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Zel
