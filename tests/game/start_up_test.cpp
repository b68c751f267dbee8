/*
 * Follows the game from launch through the splashes and the title to the main scene, and checks
 * what it loads and saves on the way. A test prepares the save, the options or a resource first,
 * because the launch that follows is what picks them up. Time is driven by waiting, by sending the
 * game to the background or by moving its clock, and the outcome is read from the nodes, the audio
 * and the save file.
 */
#include "engine/platform/files.h"
#include "tests/common/resource_folders.h"
#include "tests/game/game_test.h"

#include <filesystem>

namespace Zel::Testing {
namespace {

using StartUp = GameTest;

TEST_F(StartUp, TwoSplashesLeadToTheTitleAndItsButtonToOneGame)
{
    WriteSave(QuietGame());
    Launch();
    // The waits add up: a splash stands still at 1.9 s and again at 4.4 s, and by 5.2 s the title
    // is up with its music.
    for (const double seconds : {1.9, 2.5}) {
        _game->Wait(seconds);
        EXPECT_TRUE(_game->Find("Splash/Mark"));
        EXPECT_FALSE(_game->GetDirector().IsInTransition());
    }
    _game->Wait(0.8);
    EXPECT_EQ(_audio.music, "Sounds/title.mp3");
    EXPECT_TRUE(_audio.isMusicPlaying);

    const Engine::Vec2 button = _game->Get("StartScene/Button").GetCenter();
    // Ten quick taps on one spot may give only one click and start one game.
    for (int tap = 0; tap < 10; ++tap) {
        _game->Tap(button);
    }
    EXPECT_TRUE(WaitFor("Scene/TopBar"));
    EXPECT_THAT(_audio.effects, testing::ElementsAre("Sounds/click.mp3"));
    EXPECT_EQ(_audio.music, "Sounds/main.mp3");
}

TEST_F(StartUp, TheTitlePictureCoversAnyScreenAroundItsMiddleAndTheButtonStaysOnIt)
{
    // The first is as wide as the picture allows, the second as high.
    for (const Engine::PixelSize size : {Engine::PixelSize{768, 1024}, Engine::PixelSize{768, 1664}}) {
        SCOPED_TRACE(testing::Message() << size.width << 'x' << size.height);
        _options.size = size;
        Launch();
        _game->Wait(5.5);
        const Engine::Rect screen{{0, 0}, {static_cast<float>(size.width), static_cast<float>(size.height)}};
        const Engine::Rect back = _game->Get("StartScene/Back").rect;
        const Drive::NodeInfo button = _game->Get("StartScene/Button");

        // The overlap equals the screen only if the picture covers all of it. The smaller of the
        // two overhangs must then be about zero, so the picture is no larger than covering
        // requires.
        EXPECT_EQ(back.Intersection(screen), screen);
        EXPECT_NEAR(std::min(back.size.width - screen.size.width, back.size.height - screen.size.height), 0, 1);
        EXPECT_NEAR(back.Center().x, screen.Center().x, 1);
        EXPECT_NEAR(back.Center().y, screen.Center().y, 1);
        EXPECT_EQ(button.rect.Intersection(screen), button.rect);
        EXPECT_TRUE(button.takesTouch);
    }
}

TEST_F(StartUp, TheSavedSwitchesHoldFromTheTitleOn)
{
    SavedState save = QuietGame();
    save.switches = {false, false};
    WriteSave(save);
    Launch();
    _game->Wait(5.2);
    EXPECT_FALSE(_audio.isMusicPlaying);

    // Entering the game must not bring the music back, and no effect may have sounded since the
    // launch.
    Play();
    EXPECT_FALSE(_audio.isMusicPlaying);
    EXPECT_THAT(_audio.effects, testing::IsEmpty());
}

TEST_F(StartUp, LeavingTheForegroundSavesANewGame)
{
    Play();
    // The save is read with the game still open, so it can only have been written on leaving the
    // foreground.
    _game->Away(1);

    const SavedState save = ReadSave();
    EXPECT_EQ(save.energy, 300);
    EXPECT_EQ(save.switches, UI::SoundMusicSwitches(true, true));
    EXPECT_THAT(save.seenItems, testing::IsSupersetOf({"love1", "school1", "respect1"}));
}

// Both absences are 300 long and bring back 10 energy, one for every 30: from 10 to 20 in the
// background, then to 30 while the game is closed and only the clock moves.
TEST_F(StartUp, EnergyComesBackWhileAwayAndWhileClosed)
{
    SavedState save = QuietGame();
    save.energy = 10;
    Play(save);
    _game->Away(300);
    // Lets the game run after its return, before it is closed and saved.
    _game->RunFrames();
    Quit();
    EXPECT_EQ(ReadSave().energy, 20);

    _options.now += 300;
    Play();
    Quit();
    EXPECT_EQ(ReadSave().energy, 30);
}

TEST_F(StartUp, OnlyAFrameOfAThousandPixelsBothWaysGetsTheLargePictures)
{
    // A side of 1000 is enough and 999 is not, whichever side it is and however long the other.
    // The scale and the folder that files are found in must agree.
    const std::pair<Engine::PixelSize, float> cases[] = {{{1000, 1000}, 2}, {{999, 2000}, 1}, {{2000, 999}, 1}};
    for (const auto& [size, scale] : cases) {
        _options.size = size;
        Launch();
        EXPECT_EQ(_game->GetDirector().GetContentScale(), scale);
        EXPECT_THAT(Engine::Files::FindResource("icon.png"), testing::HasSubstr(scale == 2 ? "/HD/" : "/SD/"));
    }
}

TEST_F(StartUp, ADamagedSplashIsPassedOver)
{
    ReplaceResource("Scenes/KVOSplashScene.csb", "no scene");
    // A splash that can't be read costs only itself: the main scene is still reached.
    Play(QuietGame());
    EXPECT_TRUE(_game->Find("Scene/TopBar"));
}

TEST_F(StartUp, AVitalSceneMissingDamagedOrOfTheWrongClassEndsTheGameAndLeavesTheSaveAlone)
{
    // A sound scene file with the wrong root, so it fails differently from the bytes "no scene",
    // which are no scene at all.
    const std::string otherClass = *Engine::Files::ReadFile(GetBakedResources() + "/Scenes/LoadLayer.csb");
    const struct {
        std::string scene;
        std::optional<std::string> bytes;
    } cases[] = {{"MainScene.csb", otherClass},
                 {"MainScene.csb", std::nullopt},
                 {"StartScene.csb", otherClass},
                 {"StartScene.csb", "no scene"}};
    WriteSave(QuietGame());
    // The raw bytes are compared, so even a save rewritten with equal values in another form would
    // be noticed.
    const auto before = Engine::Files::ReadFile(_data.GetPath("save"));
    for (const auto& [scene, bytes] : cases) {
        SCOPED_TRACE(scene + (bytes ? " damaged" : " missing"));
        const std::string path = "Scenes/" + scene;
        ReplaceResource(path, bytes.value_or(""));
        // No bytes stands for a missing file. It is removed from the folder that the game runs on,
        // while the baked copy stays to restore it from.
        if (!bytes) {
            std::filesystem::remove(_options.resources + "/" + path);
        }

        EXPECT_THAT([this] { Play(); }, testing::ThrowsMessage<Engine::FatalError>(testing::HasSubstr(scene)));
        // Closing after the failed start is part of the check: it must not write over the save
        // either.
        Quit();
        EXPECT_EQ(Engine::Files::ReadFile(_data.GetPath("save")), before);
        // Put back so that the next case has just one broken scene.
        ReplaceResource(path, *Engine::Files::ReadFile(GetBakedResources() + "/" + path));
    }
}

} // namespace
} // namespace Zel::Testing
