#include "engine/platform/files.h"
#include "engine/widgets/text.h"
#include "tests/common/failing_calls.h"
#include "tests/common/process.h"
#include "tests/game/game_test.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/syscall.h>

namespace Zel::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr auto kNotice = "SaveNotice";
constexpr auto kKeptNotice = "KeptSaveNotice";

// Saves that fail in a real data folder, and the notice that tells of them.
class SaveNotice : public GameTest {
protected:
    // A directory where the save is drafted: every write fails, whoever writes.
    void BlockSaves() const { fs::create_directory(_draft); }
    void UnblockSaves() const { fs::remove(_draft); }

    // Once it has had the time to come or to go.
    bool NoticeShows()
    {
        _game->Wait(1);
        return Shows(kNotice);
    }

    bool PlayTurnAndSeeNotice(const std::string& item)
    {
        PlayItem(item);
        return NoticeShows();
    }

    // Of the widgets that a tap would reach, those that the notice covers in part.
    std::vector<std::string> FindCovered(std::string_view strip = kNotice) const
    {
        const Engine::Rect notice = _game->Get(strip).rect;
        std::vector<std::string> covered;
        for (const auto& node : _game->Tree()) {
            if (node.takesTouch && node.isInSight && !node.rect.Intersection(notice).IsEmpty()) {
                covered.push_back(node.path);
            }
        }
        return covered;
    }

    const std::string _draft = _data.GetPath("save.tmp");
};

TEST_F(SaveNotice, ShowsFromAFailedSaveUntilOneSucceedsAndTheGameGoesOn)
{
    Play(QuietGame());
    EXPECT_FALSE(PlayTurnAndSeeNotice("work1"));
    EXPECT_EQ(ReadSave().turn, 1);

    BlockSaves();
    EXPECT_TRUE(PlayTurnAndSeeNotice("work1"));
    EXPECT_THAT(TextOf(std::string(kNotice) + "/Text"), HasSubstr("не сохраняется"));
    EXPECT_TRUE(PlayTurnAndSeeNotice("work1")) << "it stays while saves fail";
    EXPECT_EQ(ReadSave().turn, 1);

    UnblockSaves();
    EXPECT_FALSE(PlayTurnAndSeeNotice("work1"));
    EXPECT_EQ(ReadSave().turn, 4) << "the turns went on meanwhile";
}

TEST_F(SaveNotice, HearsTheSaveOnLeavingTheForegroundToo)
{
    Play(QuietGame());
    BlockSaves();
    _game->Away(0);
    EXPECT_TRUE(NoticeShows());

    UnblockSaves();
    _game->Away(0);
    EXPECT_FALSE(NoticeShows());
}

// Dropping a lost game writes the file too. When that fails the file still holds the lost game, from which the new
// game must not be read, or it would be lost again at once.
TEST_F(SaveNotice, ALostGameThatCannotBeDroppedFromTheFileStillGivesWayToANewOne)
{
    SavedState lost = QuietGame();
    lost.player.school.value = 0;
    for (auto& [type, run] : lost.zeroRuns) {
        run = type == Logic::ParameterType::School ? 7 : 0;
    }
    Play(lost);
    BlockSaves();
    TapClick("Restart");
    ASSERT_TRUE(WaitUntilGone("FailDialog"));
    _game->Wait(3);
    EXPECT_FALSE(Shows("FailDialog")) << "the lost game came back";
    EXPECT_EQ(ReadSave().turn, lost.turn) << "the file stays as it was";
    EXPECT_TRUE(PlayTurnAndSeeNotice("work1")) << "the new game's own notice";

    UnblockSaves();
    EXPECT_FALSE(PlayTurnAndSeeNotice("work1"));
    EXPECT_EQ(ReadSave().turn, 2) << "the new game is saved once it can be";
}

TEST_F(SaveNotice, MakesRoomForItselfOnTheSmallestAndTheTallestScreen)
{
    for (const int height : {1024, 1664}) {
        SCOPED_TRACE(height);
        _options.size = {768, height};
        Play(QuietGame());
        BlockSaves();
        ASSERT_TRUE(PlayTurnAndSeeNotice("work1"));
        EXPECT_THAT(FindCovered(), testing::IsEmpty()) << "on a list";
        TapWhenReady("BottomBar/SectionButton0");
        ASSERT_TRUE(NoticeShows());
        EXPECT_THAT(FindCovered(), testing::IsEmpty()) << "at home";
        UnblockSaves();
    }
}

// A save set aside and a save that fails may come together: the file is moved, and the write after it fails. Neither
// strip may hide the other, nor anything that the player taps.
TEST_F(SaveNotice, TheStripOfAFileSetAsideAndThatOfAFailedSaveShowTogetherAndCoverNothing)
{
    for (const int height : {1024, 1664}) {
        SCOPED_TRACE(height);
        _options.size = {768, height};
        WriteSave(QuietGame());
        _data.Write("save", *Engine::Files::ReadFile(_data.GetPath("save")) + '\0');
        Play();
        BlockSaves();
        ASSERT_TRUE(PlayTurnAndSeeNotice("work1"));
        ASSERT_TRUE(Shows(kKeptNotice));
        const Engine::Rect failed = _game->Get(kNotice).rect;
        const Engine::Rect kept = _game->Get(kKeptNotice).rect;
        EXPECT_TRUE(failed.Intersection(kept).IsEmpty());
        EXPECT_THAT(FindCovered(kNotice), testing::IsEmpty()) << "on a list";
        EXPECT_THAT(FindCovered(kKeptNotice), testing::ElementsAre("Scene/KeptSaveNotice/CloseButton"));
        TapWhenReady("BottomBar/SectionButton0");
        ASSERT_TRUE(NoticeShows());
        EXPECT_THAT(FindCovered(kNotice), testing::IsEmpty()) << "at home";
        EXPECT_THAT(FindCovered(kKeptNotice), testing::ElementsAre("Scene/KeptSaveNotice/CloseButton"));

        TapWhenReady(std::string(kKeptNotice) + "/CloseButton");
        EXPECT_TRUE(NoticeShows()) << "the failed save is still told";
        EXPECT_FALSE(Shows(kKeptNotice));
        UnblockSaves();
        EXPECT_FALSE(PlayTurnAndSeeNotice("work1"));
        EXPECT_FALSE(Shows(kKeptNotice)) << "it is told once";
        std::filesystem::remove(_data.GetPath("save.damaged"));
    }
}

// The path of the kept file, which can be of any length, breaks over as many lines as it takes, rather than shrinking
// the whole text until the longest word fits on one.
TEST_F(SaveNotice, TheStripOfAFileSetAsideGrowsWithALongFolderName)
{
    const std::string folder =
        "Папка_с_сохранениями_игрока_которую_никто_не_сократил_вовремя/и_еще_одна_вложенная_папка";
    _options.size = {768, 1024};
    _options.dataDirectory = _data.GetPath(folder);
    WriteSave(QuietGame());
    _data.Write(folder + "/save", *Engine::Files::ReadFile(_data.GetPath("save")) + '\0');
    Play();
    PlayItem("work1");
    _game->Wait(1);
    ASSERT_TRUE(Shows(kKeptNotice));

    const std::string textPath = std::string(kKeptNotice) + "/Text";
    const auto& text = NodeOf<Engine::Text>(textPath);
    EXPECT_THAT(text.GetText(), testing::EndsWith(folder + "/save.damaged"));
    EXPECT_EQ(text.GetLabel()->GetShownFontSize(), text.GetLabel()->GetFontSize());
    const Engine::Rect textRect = _game->Get(textPath).rect;
    EXPECT_EQ(textRect.Intersection(_game->Get(kKeptNotice).rect), textRect) << "the text runs over the strip";
    EXPECT_THAT(FindCovered(kKeptNotice), testing::ElementsAre("Scene/KeptSaveNotice/CloseButton"));
}

// A copy of the game that cannot lock its data folder must not save there, for another copy may be playing on it.
TEST_F(SaveNotice, ACopyThatCannotLockItsFolderSavesNothingThereAndSaysSo)
{
    const struct {
        unsigned call, error, flag;
    } cases[] = {{SYS_openat, EACCES, O_DIRECTORY}, {SYS_flock, ENOLCK, 0}};
    WriteSave(QuietGame());
    const auto save = Engine::Files::ReadFile(_data.GetPath("save"));
    for (const auto& failure : cases) {
        SCOPED_TRACE(std::strerror(static_cast<int>(failure.error)));
        Process copy([&] {
            if (!FailSystemCall(failure.call, failure.error, failure.flag)) {
                return EXIT_FAILURE;
            }
            Play();
            const bool isShown = PlayTurnAndSeeNotice("work1");
            Quit();
            return isShown ? EXIT_SUCCESS : EXIT_FAILURE;
        });

        EXPECT_EQ(copy.Wait(), EXIT_SUCCESS) << copy.GetErrors();
        EXPECT_THAT(copy.GetErrors(), HasSubstr("Cannot lock " + _data.GetPath()));
        EXPECT_TRUE(Engine::Files::ReadFile(_data.GetPath("save")) == save) << "the save was written over";
    }
}

} // namespace
} // namespace Zel::Testing
