#include "tests/game/game_test.h"
#include "tests/game/trials.h"
#include "tools/bot/bot.h"
#include "tools/bot/routes.h"

#include <filesystem>
#include <map>
#include <random>

namespace Zel::Testing {
namespace {

using Drive::NodeInfo;
using Engine::Vec2;
using Logic::ParameterType;

// A long run begins anew after so many, because a start such as a game about to be lost soon wears off.
constexpr int kActionsPerSitting = 500;

// Where the monkey sits down: a change to a quiet game, or none for the very first launch.
struct Start {
    const char* name;
    void (*prepare)(SavedState& save);
};

// Owns all that is on offer up to that level.
void Promote(SavedState& save, int level, double money)
{
    std::map<std::string, int> owned;
    for (const auto& item : Composition::GameSettings().items) {
        if (item.GrantsBusiness() && item.level <= level) {
            owned[item.business.name] = std::max(owned[item.business.name], item.business.level);
        }
    }
    save.businesses.clear();
    for (const auto& [name, businessLevel] : owned) {
        save.businesses.push_back({name, businessLevel, save.turn});
    }
    save.player.level = level;
    save.player.pont = save.player.rubles = save.player.dollars = money;
    save.eventsCooldown = 0;
}

void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

const Start kStarts[] = {
    {"FirstLaunch", nullptr},
    {"RichAndUntaught",
     [](SavedState& save) {
         save.player.level = 8;
         save.player.pont = save.player.rubles = save.player.dollars = 1e5;
         save.player.love.value = 20;
         save.eventsCooldown = 0;
         save.finishedTutorials = {"Start"};
     }},
    {"HalfWayWithPets",
     [](SavedState& save) {
         save.turn = 690;
         Promote(save, 16, 1e5);
         save.pets = {"dog", "cat"};
         save.wasRated = false;
     }},
    {"Bankrupt",
     [](SavedState& save) {
         Promote(save, 24, 0);
         std::erase_if(save.businesses, [](const auto& each) { return each.name.starts_with("business"); });
         // They earn no rubles, and their bills come in rubles.
         save.businesses.insert(save.businesses.end(), {{"business5", 0, 0}, {"business7", 0, 0}, {"business8", 0, 0}});
         save.turn = 12;
     }},
    {"Tired",
     [](SavedState& save) {
         save.energy = 2;
         save.turn = 138;
         save.wasRated = false;
     }},
    {"AboutToLose",
     [](SavedState& save) {
         Promote(save, 12, 100);
         save.player.love.value = save.player.school.value = save.player.authority.value = 0;
         save.zeroRuns = {{ParameterType::Love, 5}, {ParameterType::School, 5}, {ParameterType::Authority, 5}};
     }},
    {"LastRoom", [](SavedState& save) { Promote(save, 35, 1e12); }},
};

// With even chances the monkey would idle among the tabs and the settings, and hardly ever make a turn.
double GetAppeal(const NodeInfo& node)
{
    if (Drive::FindPointedPlace(node)) {
        return 5;
    }
    if (!node.takesTouch) {
        return 0.001;
    }
    if (node.Matches("Available/Button") || node.Matches("CloseButton")) {
        return 10;
    }
    return node.className == "Button" ? 2 : 1;
}

// Does at random all that a player and a desktop can do to the game.
class Monkey : public GameTest, public testing::WithParamInterface<Start> {
protected:
    void SitDown()
    {
        _bot.reset();
        _game.reset();
        std::filesystem::remove(_data.GetPath("save"));
        if (const auto prepare = GetParam().prepare) {
            // The tables can be read only once a launch has told where they are.
            Launch();
            SavedState save = QuietGame();
            prepare(save);
            WriteSave(save);
        }
        Restart();
    }

    void Act()
    {
        static constexpr std::pair<double, void (Monkey::*)()> kActions[] = {
            {48, &Monkey::TapWidget}, {8, &Monkey::TapAnywhere}, {12, &Monkey::TapTwice}, {6, &Monkey::HoldWidget},
            {6, &Monkey::Drag},       {4, &Monkey::TurnWheel},   {2, &Monkey::GoAway},    {1, &Monkey::ShiftClock},
            {0.3, &Monkey::Reopen},   {0.3, &Monkey::Restart},   {2, &Monkey::MakeTurn},  {2, &Monkey::CalmDown},
        };
        const auto action = Weigh(kActions, [](const auto& each) { return each.first; }).second;
        (this->*action)();
        Pause();
        _game->Draw();
    }

    // Whatever has been done, a turn can still be made.
    void MakeTurn()
    {
        if (!_bot) {
            _bot.emplace(*_game);
        }
        _bot->MakeTurn();
    }

    std::mt19937 _dice;

private:
    // However hastily things were tapped, one page and one dialog at most are left when all has come to rest.
    void CalmDown()
    {
        constexpr int kSeconds = 3;
        const auto isTidy = [this] {
            const auto nodes = _game->Tree();
            const auto isPage = [](const NodeInfo& node) { return node.Matches("List") || node.Matches("Profile"); };
            const auto isDialog = [](const NodeInfo& node) { return node.Matches("Scene/Back"); };
            return std::ranges::count_if(nodes, isPage) <= 1 && std::ranges::count_if(nodes, isDialog) <= 1;
        };
        EXPECT_TRUE(_game->WaitUntil(isTidy, kSeconds)) << "pages or dialogs lie over each other";
    }

    void TapWidget() { _game->Tap(PickWidget()); }
    void TapAnywhere() { _game->Tap(PickPlace()); }

    void TapTwice()
    {
        const Vec2 place = PickWidget();
        _game->Tap(place);
        _game->RunFrames(Pick({0, 3, 10}));
        _game->Tap(place);
    }

    // Dialogs come and pages go while the finger is down.
    void HoldWidget()
    {
        Engine::Director& director = _game->GetDirector();
        const Vec2 place = director.ToWorld(PickWidget());
        director.BeginTouch(place);
        Pause();
        if (Pick({true, false, false})) {
            director.TurnWheel(place, PickBetween(-10, 10));
        }
        if (Pick({true, false, false, false})) {
            GoAway();
        }
        director.EndTouch(place);
    }

    void Drag()
    {
        const Vec2 from = PickWidget();
        _game->Drag(from, PickPlace());
    }

    void TurnWheel()
    {
        const Vec2 place = PickPlace();
        _game->Wheel(place, PickBetween(-10, 10));
    }

    void GoAway() { _game->Away(Pick({0., 1., 45., 600., 9e4, 1e6})); }
    void ShiftClock() { _game->ShiftClock(Pick({20., -20., 4e3, -4e3, 2e5, -2e5, 4e7, -4e7})); }

    void Reopen()
    {
        Quit();
        Restart();
    }

    // Without Quit() this is a crash.
    void Restart()
    {
        _options.size = Pick<Engine::PixelSize>({{540, 960}, {384, 512}, {384, 832}, {1080, 1920}});
        _bot.reset();
        Launch();
        _game->Wait(Pick({0, 4, 5, 5}));
    }

    // Mostly too short for an animation to end.
    void Pause() { _game->RunFrames(Pick({0, 0, 1, 2, 5, 9, 14, 20, 30, 58, 70})); }

    Vec2 PickWidget()
    {
        const auto nodes = _game->Tree();
        const NodeInfo& node = Weigh(nodes, GetAppeal);
        return Drive::FindPointedPlace(node).value_or(node.GetCenter());
    }

    template <class Choices, class Weight>
    auto Weigh(const Choices& choices, Weight getWeight) -> decltype(choices[0])
    {
        std::vector<double> weights;
        std::ranges::transform(choices, std::back_inserter(weights), getWeight);
        return choices[std::discrete_distribution<size_t>(weights.begin(), weights.end())(_dice)];
    }

    Vec2 PickPlace()
    {
        return {PickBetween(0, static_cast<float>(_options.size.width)),
                PickBetween(0, static_cast<float>(_options.size.height))};
    }

    float PickBetween(float from, float to) { return std::uniform_real_distribution(from, to)(_dice); }

    template <class T>
    T Pick(std::initializer_list<T> choices)
    {
        return choices.begin()[_dice() % choices.size()];
    }

    std::optional<Drive::Bot> _bot;
};

TEST_P(Monkey, NeverGetsTheGameStuck)
{
    _dice.seed(GetTrialSeed());
    for (int sitting = 0; sitting * kActionsPerSitting < GetTrialSize(2 * kActionsPerSitting); ++sitting) {
        // The game takes its own seed from the clock.
        _options.now += _dice() % 1000;
        SitDown();
        for (int action = 0; action < kActionsPerSitting; ++action) {
            SCOPED_TRACE(testing::Message() << "sitting " << sitting << ", action " << action);
            ASSERT_NO_THROW(Act());
        }
        ASSERT_NO_THROW(MakeTurn()) << "sitting " << sitting;
    }
}

INSTANTIATE_TEST_SUITE_P(, Monkey, testing::ValuesIn(kStarts), testing::PrintToStringParamName());

} // namespace
} // namespace Zel::Testing
