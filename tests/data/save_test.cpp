/*
 * Runs the save file through loading, saving and clearing, and compares the resulting state, bytes
 * and number of files. SaveFile makes a temporary folder the data directory and wires the real
 * loader, saver and writer around one shared SavedState. The game half and the app half are loaded
 * apart, so either may be missing. Loading moves nothing on disk; a save first renames a file that
 * was not read whole and only then writes the new one, and if the renaming fails the old file
 * stays where it is.
 */
#include "data/save/game_loader.h"
#include "data/save/game_saver.h"

#include "engine/app/fatal_error.h"
#include "engine/platform/files.h"
#include "support/container.h"
#include "tests/common/failing_calls.h"
#include "tests/common/process.h"
#include "tests/common/saved_state.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/trees.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <sys/syscall.h>

namespace Zel::UI {
namespace {

using namespace Testing;
using Engine::Files;
using Logic::Business;
using Logic::ParameterType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Players' files depend on these keys, their spelling and their order.
const std::string kGameState = R"(gameState = {
    turn = 120  experience = 4.5
    player = { love = 1 school = 2 authority = 3 pont = 4 rubles = 5 dollars = 6 level = 7 }
    business = { { level = 2 turn = 31 name = "story" } { level = 0 turn = 8 name = "friend1" } }
    hasPetsEvent = true  eventsCooldown = 9  currentEvent = "exam"
    zeroParameters = { { parameter = "Love" turns = 3 } }
    currencyConvertionRate = { { first = { type = "Rubles" value = 40 } second = { type = "Dollars" value = 1 } } }
    safeCapacity = 5000
    lostBusiness = { { level = 0 turn = 5 name = "business1" } }
    sectionsLayersState = { { first = "Main" second = 2 } }
    itemsLayersState = { { first = "work" second = 6 } }
    checkedItemsState = { "work2" "love1" }
} )";
// Sound and music differ on purpose of the check on switches: were the two exchanged, the pair
// would come out as false and true.
const std::string kAppState = R"(appState = {
    dailyBonusCurrentDay = 4  dailyBonusActiveDays = { 2 3 }  dailyBonusFireTime = 1700086400.25
    energy = 57  energyRestoreTime = 1700000030.5  pets = { "cat" }
    finishedTutorialStages = { "Friend" }  sound = true  music = false  wasRated = true
} )";

// The parts keep their order in the bytes, which the comparisons of whole files rely on. FromText
// gives a null tree for faulty text, so a slip in the parts yields a file with a null root and no
// error here.
std::string MakeFile(const std::string& parts)
{
    return ToBinary(FromText("root = { " + parts + " }"));
}

class SaveFile : public testing::Test {
protected:
    SaveFile()
    {
        Files::SetDataDirectory(home.GetPath());
        ContainerBuilder builder;
        Composition::SaveFileComposer::Compose(builder);
        Composition::GameSaverComposer::Compose(builder);
        // One object stands behind both interfaces, so what the loader puts in through the
        // deserializers is what the saver later takes out.
        builder.registerInstance(state).as<Logic::IGameFacade>().as<IStateFacade>();
        container = builder.build();
    }

    // Tells which halves of the file there were.
    std::string Load() const
    {
        const auto loader = container->resolve<GameLoader>();
        Logic::GameDeserializer game(state);
        StateDeserializer screens(state);
        const bool hasGame = loader->Load(game);
        const bool hasApp = loader->LoadPermanent(game);
        // The same file is read again for the second deserializer. Both fill the one state, and
        // they have to agree on which halves exist, or callers would treat a save as present in
        // one place and absent in another.
        EXPECT_EQ(loader->Load(screens), hasGame);
        EXPECT_EQ(loader->LoadPermanent(screens), hasApp);
        return std::string(hasGame ? "game" : "") + (hasApp ? "app" : "");
    }

    std::optional<std::string> Read(const std::string& name) const { return Files::ReadFile(home.GetPath(name)); }
    // Counts the entries of the folder itself without going into subfolders; the empty braces
    // stand for the end iterator.
    auto CountFiles() const { return std::distance(std::filesystem::directory_iterator(home.GetPath()), {}); }

    const TemporaryDirectory home;
    const std::shared_ptr<SavedState> state = std::make_shared<SavedState>();
    std::shared_ptr<Container> container;
};

TEST_F(SaveFile, EveryKeyReachesItsOwnSetter)
{
    home.Write("save", MakeFile(kGameState + kAppState));
    ASSERT_EQ(Load(), "gameapp");

    const Logic::Player& player = state->player;
    EXPECT_THAT((std::array{player.love.value, player.school.value, player.authority.value, player.pont, player.rubles,
                            player.dollars, player.love.max}),
                ElementsAre(1, 2, 3, 4, 5, 6, DBL_MAX));
    EXPECT_THAT((std::array{state->turn, player.level, state->eventsCooldown, state->bonusDay, state->energy}),
                ElementsAre(120, 7, 9, 4, 57));
    EXPECT_THAT((std::array{state->experience, state->safeCapacity, state->bonusTime, state->restoreTime}),
                ElementsAre(4.5, 5000, 1700086400.25, 1700000030.5));
    EXPECT_THAT(state->businesses, ElementsAre(Business{"story", 2, 31}, Business{"friend1", 0, 8}));
    EXPECT_THAT(state->zeroRuns, ElementsAre(Pair(ParameterType::Love, 3)));
    EXPECT_EQ(state->rates.at(0).first, (Logic::Parameter{ParameterType::Rubles, 40}));
    EXPECT_THAT(state->sections, ElementsAre(Pair("Main", 2)));
    EXPECT_THAT(state->seenItems, ElementsAre("work2", "love1"));
    EXPECT_THAT(state->switches, Pair(true, false));
}

TEST_F(SaveFile, WhatWasLoadedIsSavedToTheSameBytes)
{
    home.Write("save", MakeFile(kGameState + kAppState));
    Load();
    // With other content put in the file after the load, the bytes compared below can come only
    // from the state, not from a file that was never rewritten.
    home.Write("save", MakeFile("stale = { }"));
    container->resolve<IGameSaver>()->Save();
    EXPECT_EQ(Read("save"), MakeFile(kGameState + kAppState));
}

TEST_F(SaveFile, ClearingDropsTheGameAndKeepsTheRestAsItWasInTheFile)
{
    // Without a file there is no root to keep, so the result is a nameless object with only the
    // null game. With a file, as below, the root's name and the app half are carried over.
    container->resolve<IGameSaver>()->Clear();
    EXPECT_EQ(Read("save"), ToBinary(FromText("{ gameState = null }")));

    home.Write("save", MakeFile(kGameState + kAppState));
    container->resolve<IGameSaver>()->Clear();
    EXPECT_EQ(Read("save"), MakeFile("gameState = null " + kAppState));
}

TEST_F(SaveFile, LeavingTheForegroundSavesForAsLongAsTheSaverLives)
{
    // The returned pointer is dropped at once, yet the saver must go on hearing notifications, so
    // the container has to hold it. Entering the foreground writes nothing, which is why the first
    // Load still finds no file.
    container->resolve<IGameSaver>();
    Kovo::AppNotificationManager::PostAppEnter();
    EXPECT_EQ(Load(), "");
    Kovo::AppNotificationManager::PostAppExit();
    EXPECT_EQ(Load(), "gameapp");

    // Letting go of the container ends the saver, and its subscription must end with it. From here
    // on Load cannot be used, as it resolves from the container, so the file is read directly.
    container.reset();
    home.Write("save", "untouched");
    Kovo::AppNotificationManager::PostAppExit();
    EXPECT_EQ(Read("save"), "untouched");
}

// Only a lost game leaves one behind: its own part null, and the other as it was, which may be not at all.
TEST_F(SaveFile, EitherHalfMayBeAbsentButAFileWithoutBothIsSetAside)
{
    EXPECT_EQ(Load(), "");
    const struct {
        std::string file;
        const char* found;
        bool isSetAside;
    } cases[] = {
        {MakeFile(kGameState), "game", true},
        {MakeFile(kAppState), "app", true},
        {MakeFile(""), "", true},
        {MakeFile("gameState = null appState = null"), "", true},
        {MakeFile(kGameState + kAppState + kAppState), "gameapp", true},
        {MakeFile("gameState = null " + kAppState), "app", false},
        {MakeFile(kAppState + "gameState = null"), "app", false},
        {ToBinary(FromText("{ gameState = null }")), "", false},
    };
    for (const auto& [file, found, isSetAside] : cases) {
        SCOPED_TRACE(ToText(FromBinary(file)));
        home.Write("save", file);
        EXPECT_EQ(Load(), found);
        // Set-asides of earlier cases are still in the folder, so only the growth counts. The new
        // save takes the place of the old one under the same name; one more file therefore means
        // that the old one was renamed.
        const auto files = CountFiles();
        container->resolve<IGameSaver>()->Save();
        EXPECT_EQ(CountFiles(), files + (isSetAside ? 1 : 0));
    }
}

// The game makes sane what the file holds; here the numbers are handed on as they were read.
TEST_F(SaveFile, MissingKeysReadAsNothingAndWildWholeNumbersSaturate)
{
    home.Write("save", MakeFile(kGameState + kAppState));
    // A full load comes first so that the state holds real values. Keys missing from the next file
    // must overwrite them: currentEvent goes from exam to an empty text, and the businesses are
    // emptied.
    Load();
    Storage::Value root = FromText(R"({ gameState = { turn = 1e30 zeroParameters = { { parameter = "Luck" } }
                                                      sectionsLayersState = { { first = "Main" } { second = 3.7 } } }
                                        appState = { energy = 57.9 } })");
    // Text cannot carry these two, since FromText refuses inf, so they are put in the tree
    // directly. Real-valued fields pass them on unchanged, while turn, a whole number, turns 1e30
    // into INT_MAX.
    root["gameState"]["experience"] = double{NAN};
    root["gameState"]["player"]["pont"] = double{INFINITY};
    home.Write("save", ToBinary(root));
    ASSERT_EQ(Load(), "gameapp");

    EXPECT_EQ(state->turn, INT_MAX);
    EXPECT_TRUE(std::isnan(state->experience));
    EXPECT_EQ(state->player.pont, INFINITY);
    EXPECT_EQ(state->energy, 57);
    EXPECT_THAT(state->zeroRuns, ElementsAre(Pair(ParameterType::None, 0)));
    EXPECT_THAT(state->businesses, IsEmpty());
    EXPECT_EQ(state->currentEvent, "");
    EXPECT_THAT(state->switches, Pair(false, false));
    EXPECT_THAT(state->sections, ElementsAre(Pair("Main", 0), Pair("", 3)));
}

TEST_F(SaveFile, AFileNotTakenWholeIsSetAsideBeforeASaveReplacesItAndNoSetAsideIsLost)
{
    const std::string whole = MakeFile(kGameState + kAppState);
    // These two put a faulty half beside a good one, so that the fault lies in one known place and
    // the rest of the file is as the game writes it.
    const auto game = [](const std::string& keys) { return MakeFile("gameState = { " + keys + " } " + kAppState); };
    const auto app = [](const std::string& keys) { return MakeFile(kGameState + "appState = { " + keys + " }"); };
    const std::string files[] = {
        // Damaged.
        whole.substr(0, whole.size() - 1), whole + '\0', std::string(), std::string(whole.size(), '\0'),
        Repeat("not a save", 9),
        // Trees, in which one name or one kind is not what the game writes there.
        MakeFile("gameState = null gameStatE = { turn = 1 } " + kAppState), game("tuRn = 120"),
        game("player = { lovE = 1 }"), game("extra = null"), MakeFile("gameState = 5 " + kAppState),
        game(R"(turn = "120")"), game("business = 2"), app("sound = 1"), app("pets = { 1 }"),
        app(R"(pets = { name = "cat" })"),
        // Trees, in which one name is given twice where the game writes it once.
        game("turn = 120 turn = 121"), game("player = { rubles = 5 level = 7 rubles = 5 }"),
        game(R"(business = { { level = 2 name = "story" level = 2 } })"),
        game(R"(currencyConvertionRate = { { first = { type = "Rubles" type = "Rubles" } } })"),
        app(R"(pets = { "cat" } pets = { "cat" })")};
    std::vector<std::string> asides;
    for (const std::string& file : files) {
        SCOPED_TRACE(asides.size());
        home.Write("save", file);
        Load();
        EXPECT_EQ(Read("save"), file) << "nothing is moved before a save";
        container->resolve<IGameSaver>()->Save();

        // The first set-aside has no number and the second gets 2: with one name already in the
        // list, size + 1 is 2.
        asides.push_back(asides.empty() ? "save.damaged" : "save.damaged." + std::to_string(asides.size() + 1));
        // Earlier set-asides are read again after every save, so a rename that landed on a name
        // already in use would be noticed at once.
        for (size_t earlier = 0; earlier < asides.size(); ++earlier) {
            EXPECT_EQ(Read(asides[earlier]), files[earlier]);
        }
        EXPECT_EQ(Load(), "gameapp");
    }
}

// The game writes each name of an object once, but an array may hold equal items.
TEST_F(SaveFile, OfANameGivenTwiceTheFirstIsReadAndTheFileSetAsideWhileEqualItemsAreAllReadAndWhole)
{
    home.Write("save", MakeFile(R"(gameState = { turn = 120 player = { rubles = 5 rubles = 9 } turn = 121 }
                                   appState = { pets = { "cat" } energy = 57 pets = { "dog" } })"));
    ASSERT_EQ(Load(), "gameapp");
    EXPECT_EQ(state->turn, 120);
    EXPECT_EQ(state->player.rubles, 5);
    EXPECT_THAT(state->pets, ElementsAre("cat"));
    container->resolve<IGameSaver>()->Save();
    EXPECT_EQ(CountFiles(), 2);

    // With the earlier set-aside removed, only the save is left, and a count of 1 at the end shows
    // that equal items in arrays did not cause another.
    std::filesystem::remove(home.GetPath("save.damaged"));
    home.Write("save", MakeFile(R"(gameState = { checkedItemsState = { "work2" "work2" }
                                     business = { { level = 2 name = "story" } { level = 2 name = "story" } } }
                                   appState = { pets = { "cat" "cat" } dailyBonusActiveDays = { 2 2 } })"));
    ASSERT_EQ(Load(), "gameapp");
    EXPECT_THAT(state->businesses, ElementsAre(Business{"story", 2, 0}, Business{"story", 2, 0}));
    EXPECT_THAT(state->seenItems, ElementsAre("work2", "work2"));
    EXPECT_THAT(state->pets, ElementsAre("cat", "cat"));
    EXPECT_THAT(state->activeDays, ElementsAre(2, 2));
    container->resolve<IGameSaver>()->Save();
    EXPECT_EQ(CountFiles(), 1);
}

TEST_F(SaveFile, AFolderInThePlaceOfTheFileIsSetAsideEvenIfNobodyAskedToLoadIt)
{
    // Writing an inner file makes save a folder. The writer is asked to save without a Load before
    // it, so it must look at what is on disk by itself; the folder is moved with its content.
    home.Write("save/inner", "a folder cannot be read as a file");
    container->resolve<GameDataWriter>()->Save(FromText("root = { }"));
    EXPECT_TRUE(Read("save.damaged/inner"));
    EXPECT_EQ(Read("save"), MakeFile(""));
}

TEST_F(SaveFile, AFileThatCannotBeSetAsideIsNotReplacedAndTheSaveFails)
{
    home.Write("save", "damaged");
    Process saver([&] {
        const auto writer = container->resolve<GameDataWriter>();
        // The result is true only if the renaming could be made to fail and the save then reported
        // failure. The order matters: the writer is resolved first, and the fault is in place
        // before Save runs. It stays inside the Process, so the file can be examined normally
        // afterwards.
        return FailSystemCall(SYS_renameat2, EACCES) && !writer->Save(FromText("root = { }"));
    });
    EXPECT_EQ(saver.Wait(), true);
    EXPECT_THAT(saver.GetErrors(), testing::HasSubstr("Permission denied"));
    EXPECT_EQ(Read("save"), "damaged");
}

// Every name for a set-aside taken: the save fails until the player has moved the damaged file away.
TEST_F(SaveFile, SavesGoOnOnceAFileThatCouldNotBeSetAsideIsGone)
{
    home.Write("save", "damaged");
    home.Write("save.damaged", "");
    // Together with the name that has no number, these make 1000 names, the whole range the writer
    // tries before it gives up.
    for (int number = 2; number <= 1000; ++number) {
        home.Write("save.damaged." + std::to_string(number), "");
    }
    const auto writer = container->resolve<GameDataWriter>();
    EXPECT_FALSE(writer->Save(FromText("root = { }")));
    EXPECT_EQ(Read("save"), "damaged");

    // Once the damaged file is gone there is nothing to rename, so the same writer succeeds
    // although the 1000 names are still taken. An earlier failure must not stick to it.
    std::filesystem::remove(home.GetPath("save"));
    EXPECT_TRUE(writer->Save(FromText("root = { }")));
    EXPECT_EQ(Read("save"), MakeFile(""));
}

TEST_F(SaveFile, AFileThatCannotBeReadEndsTheGameAndStaysAsItWas)
{
    const std::string whole = MakeFile(kGameState + kAppState);
    const struct {
        unsigned call, error;
    } cases[] = {{SYS_openat, EACCES}, {SYS_read, EIO}};
    for (const auto& [call, error] : cases) {
        const std::string reason = std::strerror(static_cast<int>(error));
        SCOPED_TRACE(reason);
        home.Write("save", whole);
        // The named captures copy the two structured bindings, which a default capture could not
        // take before C++20. As above, the failing call is limited to the Process, so the file can
        // still be opened and read below.
        Process loader([&, call = call, error = error] {
            const auto writer = container->resolve<GameDataWriter>();
            // This exit and the one in the handler both return false, so the result alone does not
            // tell them apart. The exact message expected from stderr does: it is printed only
            // when the load was refused.
            if (!FailSystemCall(call, error)) {
                return false;
            }
            try {
                writer->Load();
            } catch (const Engine::FatalError& refusal) {
                std::fputs(refusal.what(), stderr);
                return false;
            }
            return true;
        });

        EXPECT_EQ(loader.Wait(), false);
        EXPECT_EQ(loader.GetErrors(), "cannot read the save " + home.GetPath("save") + ": " + reason);
        EXPECT_EQ(Read("save"), whole);
        // A count of 1 means no set-aside: a file that cannot be read may still be whole, unlike
        // one that was read and found damaged.
        EXPECT_EQ(CountFiles(), 1);
    }
}

} // namespace
} // namespace Zel::UI
