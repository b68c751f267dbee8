/*
 * Checks the stat bars, the level bar and the money labels of the top bar inside the running main
 * scene. Some tests start from a save and compare the bar with the hero in it; others fetch a
 * single widget and call its Set and Animate directly. Set puts a known value on show, Animate
 * returns how long the change will take, and the tests then wait or step frame by frame to see
 * what is shown meanwhile.
 */
#include "scene/node_lookup.h"
#include "screens/top_bar/top_bar.h"
#include "tests/game/game_test.h"

namespace Zel::UI {

namespace {

using testing::ElementsAre;

// The top bar of the real main scene.
class TopBarTest : public Testing::GameTest {
protected:
    // Takes "Owner" or "Owner/Child". The part before the slash is found by the game driver, and
    // all the rest is searched for as one name beneath that node, at any depth. A node of another
    // class makes the cast to a reference throw.
    template <class T = Engine::Node>
    T& Get(std::string_view path)
    {
        const std::size_t slash = path.find('/');
        Engine::Node* owner = _game->Get(path.substr(0, slash)).node;
        return dynamic_cast<T&>(slash == path.npos ? *owner
                                                   : *Kovo::GetChildByNameRecursive(owner, path.substr(slash + 1)));
    }

    float Percent(std::string_view bar) { return Get<Engine::LoadingBar>(bar).GetPercent(); }

    float Experience()
    {
        // The fill is shown by the bar's width, so its share of the parent's width gives the
        // experience from 0 to 1.
        const Engine::Node& bar = Get("LevelBar/Bar");
        return bar.GetSize().width / bar.GetParent()->GetSize().width;
    }

    // The texts that a label goes through within a second, after the one that it has now.
    std::vector<std::string> Watch(std::string_view name)
    {
        const auto& label = Get<Engine::Text>(name);
        // The present text goes in first, to compare with, and is dropped at the end. The list is
        // therefore never empty, and a label that doesn't change gives an empty result.
        std::vector<std::string> texts{label.GetText()};
        for (int frame = 0; frame < 60; ++frame) {
            _game->RunFrames();
            if (label.GetText() != texts.back()) {
                texts.push_back(label.GetText());
            }
        }
        return {texts.begin() + 1, texts.end()};
    }
};

TEST_F(TopBarTest, ShowsTheSavedHeroAndThenWhatATurnMadeOfHim)
{
    auto save = QuietGame();
    save.player.love.value = 20;
    save.player.school.value = 40;
    save.player.authority.value = 60;
    save.player.pont = 7;
    save.player.rubles = 500;
    save.player.dollars = 48'300;
    Play(save);
    const auto shownStats = [&] {
        return std::array{Percent("ParameterBar1/Bar"), Percent("ParameterBar2/Bar"), Percent("ParameterBar3/Bar")};
    };
    EXPECT_THAT(shownStats(), ElementsAre(20, 40, 60));
    EXPECT_EQ(TextOf("CurrencyLabel1/Label"), "7");
    EXPECT_EQ(TextOf("CurrencyLabel2/Label"), "500");
    EXPECT_EQ(TextOf("CurrencyLabel3/Label"), "48.3K");
    EXPECT_EQ(TextOf("LevelBar/Label"), "1");
    EXPECT_EQ(Experience(), 0);

    TapWhenReady("BottomBar/SectionButton1");
    TapWhenReady("work1/Button");
    _game->Wait(1.5);
    // The hero is read from the save that the turn wrote, so the bar is checked against the game's
    // own result and not against numbers copied from the item tables.
    const Logic::Player after = ReadSave().player;
    ASSERT_GT(after.rubles, 500);
    // Whole rubles are compared, which works only while the amount is below a thousand: from there
    // on the label shortens it, as it does with 48.3K.
    EXPECT_EQ(TextOf("CurrencyLabel2/Label"), std::to_string(static_cast<int>(after.rubles)));
    EXPECT_THAT(shownStats(), testing::Pointwise(testing::FloatNear(0.01f),
                                                 {after.love.value, after.school.value, after.authority.value}));
    EXPECT_GT(Experience(), 0);
}

TEST_F(TopBarTest, AGainShowsFirstBehindAndALossFirstInFront)
{
    Play(QuietGame());
    auto& bar = Get<ParameterProgressBar>("ParameterBar1");
    const struct {
        double to;
        const char* leader;
        const char* follower;
    } cases[] = {{80, "ParameterBar1/BackBar", "ParameterBar1/Bar"},
                 {20, "ParameterBar1/Bar", "ParameterBar1/BackBar"}};
    for (const auto& [to, leader, follower] : cases) {
        // 100 of 200 starts both bars at 50 percent. The new limit of 100 then makes the targets
        // 80 and 20 percent.
        bar.Set({100, 200});
        EXPECT_FLOAT_EQ(bar.Animate({to, 100}), 0.855f);
        // At 0.12 s the leading bar has already arrived while the other has hardly left 50.
        // Another 0.76 s makes 0.88 s, just past the announced 0.855 s.
        _game->Wait(0.12);
        EXPECT_FLOAT_EQ(Percent(leader), to);
        EXPECT_NEAR(Percent(follower), 50, 2);
        _game->Wait(0.76);
        EXPECT_FLOAT_EQ(Percent(follower), to);
    }
    // A limit of zero must show an empty bar and not the result of a division by zero.
    bar.Set({5, 0});
    EXPECT_EQ(Percent("ParameterBar1/Bar"), 0);
}

TEST_F(TopBarTest, AStatFlashesForAsLongAsItIsAtZero)
{
    auto save = QuietGame();
    save.player.school.value = 0;
    Play(save);
    _game->Wait(3);
    EXPECT_TRUE(_game->Find("ParameterBar2/Alarm"));
    EXPECT_FALSE(_game->Find("ParameterBar1/Alarm"));

    // No frame is run after this call, so the alarm has to go as soon as the stat leaves zero,
    // even for half a point.
    Get<ParameterProgressBar>("ParameterBar2").Animate({0.5, 100});
    EXPECT_FALSE(_game->Find("ParameterBar2/Alarm"));
}

TEST_F(TopBarTest, ANewLevelShowsAtOnceWhileItsBarFillsUpAndStartsOver)
{
    Play(QuietGame());
    auto& bar = Get<ExperienceProgressBar>("LevelBar");
    bar.Set(0.5, 3);
    // The label shows one more than the level passed in, so 5 reads as "6", and it does so before
    // any frame has run. The bar takes 1.75 s in all: it fills to the end, drops to empty and
    // climbs to 0.5 again.
    EXPECT_FLOAT_EQ(bar.Animate(0.5, 5), 2 * 0.875f);
    EXPECT_EQ(TextOf("LevelBar/Label"), "6");
    EXPECT_TRUE(_game->WaitUntil([&] { return Experience() > 0.95f; }, 1));
    EXPECT_TRUE(_game->WaitUntil([&] { return Experience() < 0.05f; }, 1));
    _game->Wait(1.5);
    EXPECT_FLOAT_EQ(Experience(), 0.5f);
}

TEST_F(TopBarTest, MoneyCountsUpInAtMostFiveStepsAndAlwaysEndsOnTheNewAmount)
{
    // A step takes 0.1 s. From 100 to 103 there are three steps of 1; from 100 to 2500 the limit
    // of five makes each 480, hence 580, 1060, 1540 and so on. From 1500 to 1509 the text stays
    // the same and no time is taken.
    const struct {
        double from, to;
        float seconds;
        std::vector<std::string> texts;
    } cases[] = {
        {100, 103, 0.3f, {"101", "102", "103"}},
        {100, 2500, 0.5f, {"580", "1.06K", "1.54K", "2.02K", "2.5K"}},
        {2, 0, 0.2f, {"1", "0"}},
        {1500, 1509, 0, {}},
    };
    Play(QuietGame());
    auto& money = Get<CurrencyLabel>("CurrencyLabel1");
    for (const auto& [from, to, seconds, texts] : cases) {
        money.Set(from);
        EXPECT_FLOAT_EQ(money.Animate(to), seconds);
        EXPECT_EQ(Watch("CurrencyLabel1/Label"), texts);
    }

    money.Set(999.5);
    // Less than one whole unit apart, so nothing is counted, yet the label must still move on to
    // the new amount.
    EXPECT_EQ(money.Animate(1000.2), 0);
    EXPECT_EQ(TextOf("CurrencyLabel1/Label"), "1K");

    // Back to the amount on show, before the count has moved it.
    money.Animate(5000);
    // The second call has to cancel the count towards 5000. Otherwise the label would pass through
    // its steps during the second that Watch looks on.
    money.Animate(1000);
    EXPECT_THAT(Watch("CurrencyLabel1/Label"), testing::IsEmpty());
}

} // namespace

} // namespace Zel::UI
