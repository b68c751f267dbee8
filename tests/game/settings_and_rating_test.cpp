/*
 * Plays the real game through its settings dialog and its request for a rating. Taps go in by node
 * path or by button text, and what they did is read back from the recorded audio, the browser's
 * list of addresses and the save file. Both groups of tests share a fixture that sets the store,
 * package, support and policy addresses, so the links they expect are fixed. The rating tests
 * start from a quiet save whose turn counter stands just short of the turn they want.
 */
#include "tests/common/environment_variable.h"
#include "tests/game/game_test.h"

namespace Zel::Testing {
namespace {

using namespace testing;

constexpr auto kStoreLink = "https://store.test/store/apps/details?id=test.game";
constexpr auto kMailLink = "mailto:help@mail.test";

// The game with addresses of the test's own.
class GameWithLinks : public GameTest {
    EnvironmentVariable _addresses[4] = {{"BRINDLEFOX_STORE_HOST", "store.test"},
                                         {"BRINDLEFOX_PACKAGE_ID", "test.game"},
                                         {"BRINDLEFOX_SUPPORT_ADDRESS", "help@mail.test"},
                                         {"BRINDLEFOX_POLICY_HOST", "policy.test"}};
};

using Settings = GameWithLinks;

TEST_F(Settings, TheSwitchesWorkAtOnceAndAreSaved)
{
    Play(QuietGame());
    TapWhenReady("Settings/Button");
    TapWhenReady("MusicPanel/OnButton");
    EXPECT_FALSE(_audio.isMusicPlaying);
    EXPECT_FALSE(_game->Find("MusicPanel/OnButton"));
    Quit();
    // The first flag is the sound and the second the music. Here only the music went off, and the
    // second half of the test ends with the opposite pair.
    EXPECT_EQ(ReadSave().switches, UI::SoundMusicSwitches(true, false));

    // Carries on from the save that Quit left, so the music is still off and its panel offers
    // OffButton.
    Play();
    TapWhenReady("Settings/Button");
    TapWhenReady("SoundPanel/OnButton");
    // Emptied only once the sound is off, so whatever lands in the list from here on would be a
    // sound that ignored the switch.
    _audio.effects.clear();
    TapWhenReady("MusicPanel/OffButton");
    EXPECT_TRUE(_audio.isMusicPlaying);
    TapWhenReady("SettingsDialog/CloseButton");
    PlayItem("work1");
    EXPECT_THAT(_audio.effects, IsEmpty());
    EXPECT_EQ(ReadSave().switches, UI::SoundMusicSwitches(false, true));

    TapWhenReady("Settings/Button");
    TapWhenReady("SoundPanel/OffButton");
    TapWhenReady("SettingsDialog/CloseButton");
    EXPECT_THAT(_audio.effects, Contains("Sounds/click.mp3"));
}

TEST_F(Settings, TheLinksLeadToSupportAndThePolicy)
{
    Play(QuietGame());
    TapWhenReady("Settings/Button");
    TapClick("Support");
    TapClick("Policy");
    const EnvironmentVariable withScheme("BRINDLEFOX_POLICY_HOST", "http://localhost:8080");
    TapClick("Policy");
    EXPECT_THAT(_browser.urls,
                ElementsAre(kMailLink, "https://policy.test/privacy_policy", "http://localhost:8080/privacy_policy"));
}

class Rating : public GameWithLinks {
protected:
    // Plays the turn of that number, and tells whether the request follows it.
    bool IsAskedOnTurn(int turn, bool wasRated = false)
    {
        SavedState save = QuietGame();
        // The save counts the turns already made, so turn 140 is reached by saving 139 and playing
        // one item.
        save.turn = turn - 1;
        save.wasRated = wasRated;
        Play(save);
        PlayItem("love1");
        _game->Wait(2);
        return _game->Find("RateDialog").has_value();
    }

    Engine::Vec2 PlaceOf(std::string_view title) const
    {
        // A text that no node shows makes value() throw, so a missing button fails the test
        // instead of sending the tap elsewhere.
        return _game->Find([&](const Drive::NodeInfo& node) { return node.text == title; }).value().GetCenter();
    }
};

TEST_F(Rating, IsAskedForOnEveryHundredAndFortiethTurnUntilAnswered)
{
    // The neighbours 139 and 141 pin the exact turn, and 280 = 2 × 140 shows that the request
    // comes round again. A save already marked as rated stays quiet even on turn 140.
    EXPECT_FALSE(IsAskedOnTurn(139));
    EXPECT_FALSE(IsAskedOnTurn(141));
    EXPECT_FALSE(IsAskedOnTurn(140, true));
    EXPECT_TRUE(IsAskedOnTurn(280));
}

TEST_F(Rating, OnlyAFinalAnswerEndsIt)
{
    // A yes opens the store. A first "Нет" only leads on to the offer to write to the developers,
    // and quitting there leaves wasRated false.
    const struct {
        std::vector<std::string> answers, links;
        bool isFinal;
    } cases[] = {
        {{"Да без базара"}, {kStoreLink}, true},
        {{"Нет", "Написать"}, {kMailLink}, true},
        {{"Нет", "Нет"}, {}, true},
        {{"Нет"}, {}, false},
    };
    for (const auto& [answers, links, isFinal] : cases) {
        SCOPED_TRACE(PrintToString(answers));
        _browser.urls.clear();
        ASSERT_TRUE(IsAskedOnTurn(140));
        EXPECT_TRUE(_game->FindText("оцени игру"));
        for (const std::string& answer : answers) {
            // The place is looked up for each answer, after the wait, because the second question
            // brings its own "Нет".
            _game->Tap(PlaceOf(answer));
            _game->Wait(0.5);
        }
        EXPECT_EQ(_browser.urls, links);
        EXPECT_EQ(_game->FindText("Напиши разрабам").has_value(), !isFinal);
        Quit();
        EXPECT_EQ(ReadSave().wasRated, isFinal);
    }
}

TEST_F(Rating, TapsAfterTheFinalAnswerDoNothing)
{
    ASSERT_TRUE(IsAskedOnTurn(140));
    // Both places are taken while the first question is open, as the later taps fall when there
    // may be no button left to look up. Two refusals end the request, so a yes after them must
    // open no link.
    const Engine::Vec2 no = PlaceOf("Нет");
    const Engine::Vec2 yes = PlaceOf("Да без базара");
    for (const Engine::Vec2& place : {no, no, yes, no, yes}) {
        _game->Tap(place);
    }
    EXPECT_TRUE(WaitUntilGone("RateDialog"));
    EXPECT_THAT(_browser.urls, IsEmpty());

    // One more turn, 140 to 141, proves that the closed dialog no longer holds the game up.
    PlayItem("love1");
    EXPECT_EQ(ReadSave().turn, 141);
    EXPECT_TRUE(ReadSave().wasRated);
}

} // namespace
} // namespace Zel::Testing
