#include "engine/platform/files.h"
#include "tests/common/trees.h"
#include "tests/game/game_test.h"

#include <filesystem>
#include <initializer_list>
#include <iterator>

namespace Zel::Testing {
namespace {

using Engine::Files;
using testing::HasSubstr;

class KeptSave : public GameTest {
protected:
    // The file of a game well under way, as the game itself wrote it at the end of a turn.
    std::string PlayedSave()
    {
        SavedState start = QuietGame();
        start.turn = 56;
        start.player.level = 3;
        start.player.pont = 420;
        start.player.rubles = 1250;
        start.player.dollars = 35;
        start.pets = {"cat"};
        Play(start);
        PlayItem("work1");
        _game->Wait(3);
        Quit();
        return *Files::ReadFile(_data.GetPath("save"));
    }

    // A game that the next turn loses: love has been at zero for seven turns.
    SavedState LostGame() const
    {
        SavedState lost = QuietGame();
        lost.player.love.value = 0;
        lost.zeroRuns.front().second = 7;
        return lost;
    }

    // The save of a lost game, as the game wrote it, with a byte after its tree; what the file now holds.
    std::string WriteDamagedLostGame()
    {
        WriteSave(LostGame());
        std::string file = *Files::ReadFile(_data.GetPath("save")) + '\0';
        _data.Write("save", file);
        return file;
    }

    auto CountFiles() const { return std::distance(std::filesystem::directory_iterator(_data.GetPath()), {}); }

    // Once it has had the time to come or to go.
    bool NoticeShows()
    {
        _game->Wait(1);
        return Shows(kNotice);
    }

    static constexpr auto kNotice = "KeptSaveNotice";
};

std::string ChangeOnce(std::string bytes, std::string_view from, std::string_view to)
{
    return bytes.replace(bytes.find(from), from.size(), to);
}

// Where the kind byte of the value of that name lies: its name is the only one so spelt.
size_t KindOf(const std::string& bytes, std::string_view name)
{
    return bytes.find(name) + name.size();
}

std::string FlipBit(std::string bytes, size_t at, int bit)
{
    bytes.at(at) = static_cast<char>(bytes.at(at) ^ (1 << bit));
    return bytes;
}

// The file with the last key of the path given again, at the end of the object that holds it, and that object's count
// raised by 1. An empty name in the path stands for the first item of an array.
std::string WithAKeyTwice(const std::string& bytes, std::initializer_list<std::string_view> path)
{
    Storage::Value root = FromBinary(bytes);
    Storage::Value* object = &root;
    for (auto name = path.begin(); name + 1 != path.end(); ++name) {
        object = &(*object)[*name];
    }
    auto children = object->GetChildren();
    children.push_back((*object)[*std::prev(path.end())]);
    object->SetChildren(std::move(children));
    return ToBinary(root);
}

// A tree that the reader takes to its last byte but that lacks the application part: the root holds one child, and the
// file ends where the second began, at the length of its name.
std::string WithoutTheApplicationPart(const std::string& bytes)
{
    constexpr std::string_view kName = "appState";
    std::string file = bytes.substr(0, KindOf(bytes, kName) - kName.size() - sizeof(double));
    const double one = 1;
    file.replace(KindOf(file, "root") + 1, sizeof one, reinterpret_cast<const char*>(&one), sizeof one);
    return file;
}

TEST_F(KeptSave, AFileTheGameCannotTakeWholeIsSetAsideAtTheFirstSaveAndEachSetAsideStays)
{
    const std::string whole = PlayedSave();
    ASSERT_EQ(ReadSave().turn, 57);
    // A count is a double: its last byte holds the sign and most of the exponent, the one before the highest bits.
    const size_t rootCount = KindOf(whole, "root") + 1;
    const size_t appCount = KindOf(whole, "appState") + 1;
    const struct {
        const char* change;
        std::string file;
    } cases[] = {
        {"a name", ChangeOnce(whole, "gameState", "gameStatE")},
        {"a key", ChangeOnce(whole, "energy", "enErgy")},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"the root's count is 0", FlipBit(whole, rootCount + 7, 6)},
        {"the root's count is -2", FlipBit(whole, rootCount + 7, 7)},
        {"the game's kind is null", FlipBit(whole, KindOf(whole, "gameState"), 2)},
        {"the application's kind is null", FlipBit(whole, KindOf(whole, "appState"), 2)},
        {"the application's kind is unknown", FlipBit(whole, KindOf(whole, "appState"), 0)},
        {"the application's count is 8 of 10", FlipBit(whole, appCount + 6, 2)},
        {"a byte after the tree", whole + '\0'},
        {"the application part left out", WithoutTheApplicationPart(whole)},
        {"the pets twice", WithAKeyTwice(whole, {"appState", "pets"})},
        {"the rubles twice", WithAKeyTwice(whole, {"gameState", "player", "rubles"})},
        {"the turn twice", WithAKeyTwice(whole, {"gameState", "turn"})},
        {"a rate's type twice", WithAKeyTwice(whole, {"gameState", "currencyConvertionRate", "", "first", "type"})},
    };
    std::vector<std::string> asides;
    for (const auto& [change, file] : cases) {
        SCOPED_TRACE(change);
        _data.Write("save", file);
        Play();
        EXPECT_EQ(Files::ReadFile(_data.GetPath("save")), file) << "nothing is moved before a save";
        SaveNow();

        asides.push_back(asides.empty() ? "save.damaged" : "save.damaged." + std::to_string(asides.size() + 1));
        for (size_t earlier = 0; earlier < asides.size(); ++earlier) {
            EXPECT_TRUE(Files::ReadFile(_data.GetPath(asides[earlier])) == cases[earlier].file)
                << cases[earlier].change << " is not in " << asides[earlier];
        }
    }

    _data.Write("save", whole);
    Play();
    SaveNow();
    EXPECT_EQ(CountFiles(), std::ssize(cases) + 1) << "the game's own save is taken whole";
}

// The player hears of a file set aside where the game is played, not on a stream that nobody reads.
TEST_F(KeptSave, ThePlayerIsToldWhereASetAsideFileIsKeptAndWhatTheGameWentOnFrom)
{
    const std::string whole = PlayedSave();
    const size_t rootCount = KindOf(whole, "root") + 1;
    const struct {
        const char* change;
        std::string file;
        // Where it is kept, and the words that tell what the game went on from; none for a file taken whole.
        const char* aside;
        const char* goesOn;
    } cases[] = {
        {"none", whole, nullptr, nullptr},
        {"one byte short", whole.substr(0, whole.size() - 1), "save.damaged", "игра началась заново"},
        {"a byte after the tree", whole + '\0', "save.damaged.2", "игра идет с того, что прочиталось"},
        {"the root's count is 0", FlipBit(whole, rootCount + 7, 6), "save.damaged.3", "игра началась заново"},
    };
    for (const auto& [change, file, aside, goesOn] : cases) {
        SCOPED_TRACE(change);
        _data.Write("save", file);
        Play();
        EXPECT_FALSE(NoticeShows()) << "nothing is set aside before a save";
        _game->Away(0);
        if (!aside) {
            EXPECT_FALSE(NoticeShows());
            continue;
        }
        ASSERT_TRUE(NoticeShows());
        const std::string text = TextOf(std::string(kNotice) + "/Text");
        EXPECT_THAT(text, HasSubstr("не удалось прочитать целиком"));
        EXPECT_THAT(text, HasSubstr(goesOn));
        EXPECT_THAT(text, testing::EndsWith(": " + _data.GetPath(aside)));
        EXPECT_TRUE(Files::ReadFile(_data.GetPath(aside)) == file);
        EXPECT_FALSE(Shows("SaveNotice")) << "the save itself was written";

        _game->Away(0);
        EXPECT_TRUE(NoticeShows()) << "it stays until it is closed, through the lessons of a new game too";
    }
}

// A lost game leaves only what outlives it, or nothing when there was no file to keep it from.
TEST_F(KeptSave, TheFileOfARestartedGameIsTakenWholeEvenWithoutASaveBeforeIt)
{
    for (const bool isThereAFile : {true, false}) {
        SCOPED_TRACE(isThereAFile);
        Play(LostGame());
        ASSERT_TRUE(WaitFor("FailDialog"));
        if (!isThereAFile) {
            std::filesystem::remove(_data.GetPath("save"));
        }
        TapClick("Restart");
        const Storage::Value cleared = FromBinary(Files::ReadFile(_data.GetPath("save")).value());
        ASSERT_TRUE(cleared["gameState"].IsNull());
        ASSERT_EQ(cleared["appState"].IsNull(), !isThereAFile);

        // A crash before the new game saves leaves the file that the restart wrote.
        Play();
        SaveNow();
        EXPECT_EQ(CountFiles(), 1);
    }
}

// The restart keeps what outlives the lost game as the game took it in. What could be read of a damaged file, written
// back as it was, would be set aside again at the new game's first save.
TEST_F(KeptSave, ARestartFromADamagedFileLeavesAFileThatIsTakenWhole)
{
    SavedState lost = LostGame();
    lost.pets = {"cat"};
    WriteSave(lost);
    const std::string whole = *Files::ReadFile(_data.GetPath("save"));
    const struct {
        const char* change;
        std::string file;
        SavedState::Names pets;
    } cases[] = {
        {"the application's kind is null", FlipBit(whole, KindOf(whole, "appState"), 2), {}},
        {"a key", ChangeOnce(whole, "energy", "enErgy"), {"cat"}},
        {"the application part twice", WithAKeyTwice(whole, {"appState"}), {"cat"}},
        {"the pets twice", WithAKeyTwice(whole, {"appState", "pets"}), {"cat"}},
    };
    for (const auto& [change, file, pets] : cases) {
        SCOPED_TRACE(change);
        _data.Write("save", file);
        Play();
        ASSERT_TRUE(WaitFor("FailDialog"));
        TapClick("Restart");
        const auto files = CountFiles();
        EXPECT_TRUE(Files::ReadFile(_data.GetPath("save.damaged")) == file) << "the damaged file is kept";

        Play();
        EXPECT_EQ(SaveNow().pets, pets);
        EXPECT_EQ(CountFiles(), files) << "the restart's own file was set aside";
        std::filesystem::remove(_data.GetPath("save.damaged"));
    }
}

// Dropping a lost game sets its file aside when that was damaged, and the scene of the lost game is on its way out.
TEST_F(KeptSave, ARestartFromADamagedFileTellsOfItInTheNewGame)
{
    const std::string file = WriteDamagedLostGame();
    Play();
    ASSERT_TRUE(WaitFor("FailDialog"));
    TapClick("Restart");
    ASSERT_TRUE(WaitUntilGone("FailDialog"));
    ASSERT_TRUE(Files::ReadFile(_data.GetPath("save.damaged")) == file);

    ASSERT_TRUE(NoticeShows());
    EXPECT_THAT(TextOf(std::string(kNotice) + "/Text"), HasSubstr("игра началась заново"));
    EXPECT_THAT(TextOf(std::string(kNotice) + "/Text"), testing::EndsWith(_data.GetPath("save.damaged")));
}

// A restart begins a new game even when every name for the damaged file was taken. Once the player has made room, the
// new game's first save sets that file aside, and it held nothing that this game went on from.
TEST_F(KeptSave, AFileThatARestartCouldNotSetAsideIsToldAsANewGameWhenItIs)
{
    const std::string file = WriteDamagedLostGame();
    std::vector<std::string> taken = {"save.damaged"};
    for (int number = 2; number <= 1000; ++number) {
        taken.push_back("save.damaged." + std::to_string(number));
    }
    for (const std::string& name : taken) {
        _data.Write(name, "");
    }
    Play();
    ASSERT_TRUE(WaitFor("FailDialog"));
    TapClick("Restart");
    ASSERT_TRUE(WaitUntilGone("FailDialog"));
    ASSERT_TRUE(Files::ReadFile(_data.GetPath("save")) == file);

    for (const std::string& name : taken) {
        std::filesystem::remove(_data.GetPath(name));
    }
    EXPECT_EQ(SaveNow().turn, 0);
    ASSERT_TRUE(Files::ReadFile(_data.GetPath("save.damaged")) == file);
    ASSERT_TRUE(NoticeShows());
    EXPECT_THAT(TextOf(std::string(kNotice) + "/Text"), HasSubstr("игра началась заново"));
}

} // namespace
} // namespace Zel::Testing
