/*
 * Plays games through their container and checks the state that the turns leave behind. The
 * fixture writes the tables into a folder of its own and launches once before each test body. From
 * there Play makes turns, State and Get read or change the running game, and Relaunch carries the
 * state through the save file into a new container. Whatever a test took from the game before a
 * launch has to be fetched again. Many expected numbers follow from the rows in kTables and from
 * the turn count, which starts at 0.
 */
#include "app/game/business_composer.h"
#include "app/game/game_container.h"
#include "data/info/item_cache_filler.h"
#include "data/save/game_loader.h"
#include "data/save/game_values.h"
#include "data/settings/game_settings.h"
#include "data/storage/binary_layout.h"
#include "engine/platform/files.h"
#include "model/actions/action_factory.h"
#include "model/bonus/video_bonus.h"
#include "model/business/business_loss_analyser.h"
#include "model/game/game.h"
#include "model/game/game_facade.h"
#include "model/unlock/unlock_manager.h"
#include "services/analytics/analytics_bridge.h"
#include "services/analytics/analytics_composer.h"
#include "support/container.h"
#include "support/wall_clock.h"
#include "tests/common/scripted_randomizer.h"
#include "tests/common/temporary_directory.h"

#include <cmath>
#include <gmock/gmock.h>
#include <memory>
#include <set>
#include <sstream>

namespace Zel::Logic {

namespace {

using enum ParameterType;
using Storage::Value;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kNoon = 20'000.5 * kSecondsPerDay;

// Several tests do their sums from these rows. One work1 gives 10XP, so five reach the 50 of the
// second level row, which is level 1 in the code because levels count from 0. Aut amounts arrive
// in the player's pont and Usa amounts in dollars.
constexpr std::pair<const char*, const char*> kTables[] = {
    {"levels", "0;100;20\n"
               "50;10;24\n"
               "300;10;30\n"},
    {"items", "rest1;;;;;1;;\n"
              "work1;+100Rub,-10%L;exam;50;;1;;10XP\n"
              "love1;+[20-40]%L,+7Usa(50%);;;;1;;\n"
              "crime1;-9000Usa;;;;1;;\n"
              "story1;;;;;1;;\n"
              "friend1;;;;50Rub;1;;\n"
              "business1;;;;200Rub;1;;\n"
              "business2;;;;300Rub;2;business1;\n"},
    {"business", "business1;[5-9]Aut;3;40Rub;3\n"
                 "business2;;;60Aut;5\n"},
    {"superevents", "exam;1;exam_pass;exam_fail;\n"},
    {"events", "exam_pass;+1000Usa;1;;\n"
               "exam_fail;-friend1,-9000Usa;1;;\n"
               "dog_bone;+5Aut;1;;\n"
               "dog_slipper;-5%S;2;;\n"},
};

// Stands in for the outside analytics service.
class AnalyticsRecorder final : public UI::IAnalyticsBridge {
public:
    void Initialise() override {}
    void LogScreen(const std::string&) override {}
    void LogEvent(const std::string&, const std::string& action, const std::string& label, int) override
    {
        events.push_back(label.empty() ? action : action + ' ' + label);
    }

    std::vector<std::string> events;
};

// The real game container over small tables and a real save file; only the clock and the dice are the test's.
class GameContainer : public testing::Test {
protected:
    GameContainer()
    {
        // Launch reads the tables and the save file, so the folder must be filled and both roots
        // set first.
        for (const auto& [name, text] : kTables) {
            _directory.Write(std::string("Settings/") + name + ".csv", text);
        }
        Engine::Files::SetResourceRoot(_directory.GetPath());
        Engine::Files::SetDataDirectory(_directory.GetPath());
        Launch();
    }

    // `editTables` changes the rows as read, before the game is made from them.
    void Launch(const std::function<void(Composition::GameSettings&)>& editTables = {})
    {
        ContainerBuilder app;
        Composition::AnalyticsComposer::Compose(app);
        app.registerInstance<UI::IAnalyticsBridge>(analytics);
        Composition::SaveFileComposer::Compose(app);
        Composition::GameSettingsComposer::Compose(app);
        const auto appContainer = app.build();
        if (editTables) {
            editTables(*appContainer->resolve<Composition::GameSettings>());
        }
        // The new game is built while the old one still exists, and the assignment then lets the
        // old one go. Each launch gets the same random object, so dice set by a test stay set
        // after a relaunch.
        game = Composition::BuildGameContainer(
            appContainer, [this](ContainerBuilder& builder) { builder.registerInstance(random).as<Randomizer>(); });
    }

    Value Snapshot()
    {
        // The two halves sit under separate keys, so a test can clear one and keep the other.
        Value root;
        Get<GameSerializer>().Save(root[UI::kGameStateKey]);
        Get<GameSerializer>().SavePermanent(root[UI::kAppStateKey]);
        return root;
    }

    void Save(const Value& root) { Get<UI::GameDataWriter>().Save(root); }

    // Saves, lets the test tamper with the game's half and the permanent half, and starts the program again.
    void Relaunch(const std::function<void(Value& state, Value& permanent)>& edit)
    {
        // The callback gets references into root, so its edits are what Save writes. Launch must
        // come last, as it takes the state from the file.
        Value root = Snapshot();
        edit(root[UI::kGameStateKey], root[UI::kAppStateKey]);
        Save(root);
        Launch();
    }

    // The shared pointer is gone when this returns, so the reference is good only for objects that
    // the container itself keeps.
    template <typename T>
    T& Get()
    {
        return *game->resolve<T>();
    }

    const IGameFacade& State() { return Get<IGameFacade>(); }
    const Item* FindItem(const std::string& name) { return Get<Cache<Item>>().Find(name); }

    void Play(const std::string& name, int turns = 1)
    {
        // A failed assertion leaves only this method, and the test goes on. Whether the item is
        // available is not asked here.
        ASSERT_NE(FindItem(name), nullptr) << name;
        while (turns-- > 0) {
            Get<Game>().MakeTurn(FindItem(name));
        }
    }

    std::set<std::string> SettleTurn(int step);
    std::vector<std::string> PlayAFewDays(bool quitAfterEveryTurn, std::set<std::string>& happened);

    double now = kNoon;
    std::shared_ptr<Testing::ScriptedRandomizer> random = std::make_shared<Testing::ScriptedRandomizer>();
    std::shared_ptr<AnalyticsRecorder> analytics = std::make_shared<AnalyticsRecorder>();
    std::shared_ptr<Container> game;

private:
    Testing::TemporaryDirectory _directory;
    WallClock::Replacement _clock{[this] { return now; }};
};

TEST_F(GameContainer, ANewGameStartsFromTheDefaults)
{
    EXPECT_EQ(State().GetPlayer().authority, (LimitedValue{100, 100}));
    EXPECT_THAT(State().GetBusiness(), ElementsAre(Business{"story"}));
    EXPECT_THAT(State().GetZeroParameters(),
                ElementsAre(std::pair(Love, 0), std::pair(School, 0), std::pair(Authority, 0)));
    EXPECT_THAT(State().GetCurrencyConvertionRate(),
                ElementsAre(CurrencyRate{{Rubles, 40}, {Dollars, 1}}, CurrencyRate{{Dollars, 1}, {Rubles, 30}}));
    EXPECT_EQ(State().GetEnergy(), 300);
    EXPECT_EQ(State().GetDailyBonusFireTime(), kNoon + kSecondsPerDay / 2);
    EXPECT_FALSE(FindItem("story1")->IsAvailable());

    // The sum covers the whole chain: 200Rub for business1, which business2 requires, and 300Rub
    // for business2 itself.
    const UnlockRequirements missing = Get<UnlockManager>().GetInfo("business2").requirements;
    EXPECT_EQ(missing.level, 1);
    EXPECT_THAT(missing.currency, ElementsAre(Parameter{Rubles, 500}));
}

// No scene takes part: the game's own container reports its moments.
TEST_F(GameContainer, TheGameReportsTheLastEnergyAFriendALevelAndTheLoss)
{
    Relaunch([](Value&, Value& permanent) { permanent["energy"] = 1; });
    Get<EnergySpender>().SpendEnergy();
    Play("friend1");
    // The bound ends the loop should the loss never come. Five turns reach level 1, which the
    // event calls level2, so its label counts from one.
    for (int turn = 0; turn < 30 && !Get<FailDetector>().IsFailed(); ++turn) {
        Play("work1");
    }
    EXPECT_THAT(analytics->events,
                ElementsAre("nomoves", "addfriend friend1", "achieved level2", "warning1", "warning2", "wasted"));
}

// What no table can write yet: a condition on the hero's level in an outcome.
class LevelAtLeast final : public Reader::ConditionEntry {
public:
    explicit LevelAtLeast(int level) : _level(level) {}

    std::unique_ptr<Condition> MakeCondition(IActionFactory* factory) const override
    {
        return factory->CreateLevelEqualOrGreater(_level);
    }

private:
    int _level;
};

// A level condition can come only from an item row today, but whatever the game makes asks the real hero: items,
// outcomes, the incomes and payments of businesses, and those of the forecast.
TEST_F(GameContainer, EveryActionFactoryOfAGameAsksTheHerosLevel)
{
    Launch([](Composition::GameSettings& tables) {
        for (Reader::EventEntry& row : tables.events) {
            row.conditions.push_back(std::make_unique<LevelAtLeast>(1));
        }
    });
    // Nothing here holds the forecast's sandbox, so its factory has to go on working after that
    // pointer is gone.
    const std::shared_ptr<IActionFactory> factories[] = {
        game->resolve<IActionFactory>(),
        game->resolve<Composition::TaskActionFactory>()->actions,
        Composition::BuildForecastSandbox(*game)->resolve<Composition::TaskActionFactory>()->actions,
    };
    std::vector<std::unique_ptr<Condition>> made;
    for (const auto& factory : factories) {
        made.push_back(factory->CreateLevelEqualOrGreater(1));
    }
    // Index 0 is the outcome from the events table, and 1 to 3 are the factories in the order
    // above. These pointers own nothing; the game and `made` keep the conditions alive.
    std::vector<const Condition*> levelOne = {Get<Cache<Event>>().Find("exam_pass")->condition.get()};
    for (const auto& condition : made) {
        levelOne.push_back(condition.get());
    }

    const auto expectEach = [&levelOne](bool isAvailable) {
        for (std::size_t index = 0; index < levelOne.size(); ++index) {
            EXPECT_EQ(levelOne[index]->IsAvailable(), isAvailable) << index;
        }
    };
    // The same objects are asked before and after the five turns, so a condition that remembered
    // the level from its making would fail.
    expectEach(false);
    Play("work1", 5);
    ASSERT_EQ(Get<ILevelComponent>().GetLevel(), 1);
    expectEach(true);
}

TEST_F(GameContainer, ALostGameKeepsOnlyEnergyBonusAndPets)
{
    Play("work1", 16);
    // Without a danger in the old game, a fresh start below would prove less.
    ASSERT_TRUE(Get<FailDetector>().GetDaysLeft() < FailDetector::kNoDanger);
    Relaunch([](Value& state, Value& permanent) {
        state.SetNull();
        permanent["energy"] = 42;
        permanent["dailyBonusCurrentDay"] = 3;
        permanent["pets"] = std::vector<std::string>{"dog"};
    });
    EXPECT_EQ(State().GetTurn(), 0);
    EXPECT_EQ(State().GetPlayer().love, (LimitedValue{100, 100}));
    EXPECT_EQ(State().GetEnergy(), 42);
    EXPECT_EQ(State().GetDailyBonusCurrentDay(), 3);
    EXPECT_THAT(State().GetPets(), ElementsAre("dog"));
}

TEST_F(GameContainer, ABusinessEarnsAndChargesOnItsOwnRhythmUntilItIsLost)
{
    Play("rest1", 10);
    Get<Player>().rubles = 290;
    Play("business1");

    // Bought on turn 10: incomes on 12, 15, 18 and payments on 13, 16, 19.
    const std::pair<double, double> pontAndRubles[] = {{0, 90},  {5, 90},  {5, 50},  {5, 50}, {10, 50},
                                                       {10, 10}, {10, 10}, {15, 10}, {15, 10}};
    // The purchase left 90 rubles, and each pair is the state after one rest1, beginning with turn
    // 11. Turn 19 finds 10 rubles where 40 are due, so nothing is taken and the business joins the
    // lost ones. Each income is 5, the low end of [5-9].
    for (const auto& expected : pontAndRubles) {
        EXPECT_THAT(State().GetLostBusiness(), IsEmpty());
        Play("rest1");
        EXPECT_EQ(std::pair(Get<Player>().pont, Get<Player>().rubles), expected) << State().GetTurn();
    }
    EXPECT_THAT(State().GetLostBusiness(), ElementsAre(Business{"business1"}));
    EXPECT_THAT(State().GetBusiness(), ElementsAre(Business{"story"}, Business{"business1", 0, 10}));

    // A lost business stays owned until the loss is resolved, and false gives it up. The six turns
    // pass 21 and 24, when more income would have been due, so pont staying at 15 shows that the
    // tasks went too.
    Get<BusinessLossResolver>().Resolve(false);
    Play("rest1", 6);
    EXPECT_THAT(State().GetBusiness(), ElementsAre(Business{"story"}));
    EXPECT_THAT(State().GetLostBusiness(), IsEmpty());
    EXPECT_EQ(Get<Player>().pont, 15);
}

TEST_F(GameContainer, BuyingABusinessAgainRestartsItsTasksInsteadOfDoublingThem)
{
    // The purchases fall on turns 0 and 1. The first would earn on turn 2, but the second replaces
    // its tasks, so the income comes on turn 3 and is 5, not 10.
    Play("business1", 2);
    Play("rest1");
    EXPECT_EQ(Get<Player>().pont, 0);
    Play("rest1");
    EXPECT_EQ(Get<Player>().pont, 5);
}

TEST_F(GameContainer, ARescuedBusinessStaysAndPaysTwiceItsPrice)
{
    Play("business1");
    // The third rest1 is turn 3, when the first payment falls due. The 400 below is twice the
    // 200Rub in the items table.
    Play("rest1", 3);
    BusinessLossResolverAction(game->resolve<BusinessLossResolver>()).Perform();
    EXPECT_EQ(Get<Player>().rubles, 400);
    EXPECT_THAT(State().GetLostBusiness(), IsEmpty());
    EXPECT_TRUE(Get<IBusinessManager>().HasEqualOrGreater({"business1"}));
}

TEST_F(GameContainer, TheForecastNamesTheTurnOfTheLossAndTouchesNothing)
{
    // The price leaves 50 rubles. Turn 3 takes 40 of them, so the payment on turn 6 finds only 10
    // and fails.
    Get<Player>().rubles = 250;
    Play("business1");
    auto& forecast = Get<IBusinessLossAnalyser>();
    EXPECT_THAT(forecast.Estimate(5).businesses, IsEmpty());
    // When no loss is found, the answer is the number of turns asked for, but at least 1.
    EXPECT_EQ(forecast.Estimate(5).turn, 5);
    EXPECT_EQ(forecast.Estimate(0).turn, 1);

    // Each round plays one real turn, so the distance to the loss must fall by one, from 6 to 1. A
    // forecast that touched the real game would queue the loss early or add to the pont of 10,
    // which is the income of turns 2 and 5.
    for (int turnsLeft = 6; turnsLeft > 0; --turnsLeft) {
        const BusinessLossAnalysis analysis = forecast.Estimate(7);
        EXPECT_EQ(analysis.turn, turnsLeft);
        EXPECT_THAT(analysis.businesses, ElementsAre(Business{"business1"}));
        EXPECT_THAT(analysis.currency, ElementsAre(Parameter{Rubles, 40}));
        EXPECT_THAT(State().GetLostBusiness(), IsEmpty());
        Play("rest1");
    }
    EXPECT_THAT(State().GetLostBusiness(), ElementsAre(Business{"business1"}));
    EXPECT_EQ(Get<Player>().pont, 10);
}

TEST_F(GameContainer, TheForecastCountsOnTheLowestIncome)
{
    random->SetUsual(0.99);
    Play("business1");
    Play("business2");
    // By the payment of 60 two incomes will have come, each from 5 to 9.
    Get<Player>().rubles = 1000;
    // Bought on turn 1, business2 charges on turn 6. The incomes of turns 2 and 5 bring at least
    // 10, so 49 ends at 59 and fails, while 50 just reaches 60. The real dice stand near the top,
    // and the forecast must not count on them.
    Get<Player>().pont = 49;
    EXPECT_THAT(Get<IBusinessLossAnalyser>().Estimate(5).businesses, ElementsAre(Business{"business2"}));
    Get<Player>().pont = 50;
    EXPECT_THAT(Get<IBusinessLossAnalyser>().Estimate(5).businesses, IsEmpty());
}

TEST_F(GameContainer, QuestionsWaitFiftyTurnsAtFirstAndTenAfterAnAnswer)
{
    // The question comes on the turn after the quiet ones, the 51st at first and the 11th after an
    // answer. Variant 0 is the first outcome in the superevents row, and two passes make 2000
    // dollars.
    for (const int quietTurns : {50, 10}) {
        Play("work1", quietTurns);
        EXPECT_EQ(State().GetCurrentEventName(), "");
        Play("work1");
        EXPECT_EQ(Get<ISuperEventManager>().SelectVariant(0), "exam_pass");
    }
    EXPECT_EQ(Get<Player>().dollars, 2000);
}

TEST_F(GameContainer, AnEventSparesTheSafeAndOnlyQueuesALossWhileAnItemTakesAll)
{
    Play("friend1");
    Get<Player>().dollars = 8000;
    // Planting the question in the save skips the fifty quiet turns. The 8000 dollars travel along
    // in the snapshot.
    Relaunch([](Value& state, Value&) { state["currentEvent"] = "exam"; });

    EXPECT_EQ(Get<ISuperEventManager>().SelectVariant(1), "exam_fail");
    // Of the 9000Usa only 3000 go, because the safe shelters 5000. The friend is on the lost list
    // yet still owned, until the resolver decides. As an item, crime1 then takes the sheltered
    // part as well.
    EXPECT_EQ(Get<Player>().dollars, 5000);
    EXPECT_THAT(State().GetLostBusiness(), ElementsAre(Business{"friend1"}));
    EXPECT_TRUE(Get<IBusinessManager>().HasEqualOrGreater({"friend1"}));

    Play("crime1");
    EXPECT_EQ(Get<Player>().dollars, 0);
}

TEST_F(GameContainer, ATurnWithAPetEventRaisesNoQuestion)
{
    // With no cooldown left a question is due at once, so only the pet event holds it back. It is
    // put off, not dropped, and comes with the next work1.
    Relaunch([](Value& state, Value& permanent) {
        state["turn"] = 25;
        state["eventsCooldown"] = 0;
        permanent["pets"] = std::vector<std::string>{"dog"};
    });
    Play("work1");
    EXPECT_TRUE(State().GetHasPetsEvent());
    EXPECT_EQ(State().GetCurrentEventName(), "");
    Play("work1");
    EXPECT_FALSE(State().GetHasPetsEvent());
    EXPECT_EQ(State().GetCurrentEventName(), "exam");
}

TEST_F(GameContainer, TheVideoBonusIsOfferedEverySixtyThreeTurnsAndGrowsWithTheLevel)
{
    // Turns count from 0, so the 64th play is turn 63 and brings the first offer. The next comes
    // 63 plays later, and the count goes on through the relaunch.
    Play("rest1", 63);
    EXPECT_FALSE(Get<VideoBonus>().IsActive());
    Play("rest1");
    EXPECT_TRUE(Get<VideoBonus>().IsActive());
    // Done names the reward but does not pay it. The action below does, which is why pont ends at
    // 30 and not at 50.
    EXPECT_EQ(Get<VideoBonus>().Done(), (Parameter{Pont, 20}));

    Relaunch([](Value& state, Value&) { state["player"]["level"] = 9; });
    Play("rest1", 62);
    EXPECT_FALSE(Get<VideoBonus>().IsActive());
    Play("rest1");
    EXPECT_TRUE(Get<VideoBonus>().IsActive());
    VideoBonusAction(game->resolve<IParameterComponent>(), game->resolve<VideoBonus>()).Perform();
    EXPECT_EQ(Get<Player>().pont, 30);
    EXPECT_FALSE(Get<VideoBonus>().IsActive());
}

// Does what the dialogs would after a turn, and names what there was to do.
std::set<std::string> GameContainer::SettleTurn(int step)
{
    // The choices depend on the step alone, so two runs decide alike. The question is answered
    // before losses are looked at, because exam_fail can queue the loss of friend1, which is then
    // settled in the same call.
    std::set<std::string> happened;
    if (State().GetHasPetsEvent()) {
        happened.insert(Get<PetsManager>().Perform());
    }
    if (!State().GetCurrentEventName().empty()) {
        happened.insert(Get<ISuperEventManager>().SelectVariant(step % 2));
    }
    if (!State().GetLostBusiness().empty()) {
        const bool rescue = step % 3 == 0;
        Get<BusinessLossResolver>().Resolve(rescue);
        happened.insert(rescue ? "rescue" : "loss");
    }
    if (!State().GetDailyBonusActiveDays().empty()) {
        Get<DailyBonusManager>().TakeRewards();
        happened.insert("daily bonus");
    }
    if (step % 10 == 0) {
        const auto exchange = Get<CurrencyConvertorManager>().GetConvertor(Rubles, Dollars);
        exchange->SetConvertionPercents(0.8);
        exchange->Apply();
    }
    return happened;
}

// Returns, for every turn, the bytes of the whole state and the forecast.
std::vector<std::string> GameContainer::PlayAFewDays(bool quitAfterEveryTurn, std::set<std::string>& happened)
{
    const std::string wishes[] = {"work1", "business1", "love1", "work1", "friend1", "business2", "love1"};
    // The clock and both halves of the state start over, so a second call in the same test begins
    // just like the first.
    now = kNoon;
    Relaunch([](Value& state, Value& permanent) {
        state.SetNull();
        permanent = Value(std::string(UI::kAppStateKey));
        permanent["energy"] = 90;
        permanent["pets"] = std::vector<std::string>{"dog"};
    });

    std::vector<std::string> history;
    for (int step = 0; step < 200; ++step) {
        // The dice depend on the step and not on earlier rolls: step 1 gives 0.618 and step 2
        // gives 0.236.
        random->SetUsual(std::fmod(step * 0.618, 1));
        const std::string& wish = wishes[step % std::size(wishes)];
        Get<EnergySpender>().SpendEnergy();
        Play(FindItem(wish)->IsAvailable() ? wish : "work1");

        // The quit comes before the dialogs, while questions, pet events and losses are still waiting.
        if (quitAfterEveryTurn) {
            Save(Snapshot());
        }
        // Steps 39, 79 and so on jump a whole day, the others 13 seconds. Time moves between the
        // save and the launch, so a reloaded game must catch up from the clock, while the running
        // one gets an Update.
        now += step % 40 == 39 ? kSecondsPerDay : 13;
        if (quitAfterEveryTurn) {
            Launch();
        } else {
            Get<TimerScheduler>().Update();
        }
        happened.merge(SettleTurn(step));

        std::ostringstream bytes;
        Storage::BinarySerializer().Serialize(bytes, Snapshot());
        bytes << Get<IBusinessLossAnalyser>().Estimate(7).turn;
        history.push_back(bytes.str());
    }
    return history;
}

TEST_F(GameContainer, AGameReloadedAfterEveryTurnGoesOnExactlyAsAnUninterruptedOne)
{
    std::set<std::string> happened;
    const auto uninterrupted = PlayAFewDays(false, happened);
    // The list shows that the run met each kind of dialog, without which equal histories would say
    // little.
    EXPECT_THAT(happened,
                ElementsAre("daily bonus", "dog_bone", "dog_slipper", "exam_fail", "exam_pass", "loss", "rescue"));
    EXPECT_EQ(State().GetPlayer().level, 2);

    const auto reloaded = PlayAFewDays(true, happened);
    for (std::size_t turn = 0; turn < uninterrupted.size(); ++turn) {
        // ASSERT_EQ would print both binary strings on failure.
        ASSERT_TRUE(reloaded[turn] == uninterrupted[turn]) << "The games part on turn " << turn;
    }
}

TEST_F(GameContainer, AbsurdSavedValuesBecomeTheNearestSaneOnes)
{
    Relaunch([](Value& state, Value& permanent) {
        // The values break their fields in different ways: too large for an int, not a number,
        // infinite, below zero, or a name that no table has.
        state["turn"] = 1e300;
        state["experience"] = std::nan("");
        state["player"]["level"] = -3;
        state["player"]["love"] = 1e300;
        state["player"]["rubles"] = std::nan("");
        state["player"]["dollars"] = std::numeric_limits<double>::infinity();
        state["safeCapacity"] = -std::numeric_limits<double>::infinity();
        state["business"] = std::vector<Business>{{"business1", -1, std::numeric_limits<int>::min()}};
        state["hasPetsEvent"] = true;
        state["currentEvent"] = "forgotten";
        state["zeroParameters"] = std::vector<ZeroParameterDetector::Node>{{None, 6}, {Love, -4}};
        state["currencyConvertionRate"] = std::vector<CurrencyRate>{{{Rubles, 0}, {Dollars, 1}}};
        permanent["dailyBonusCurrentDay"] = 1e300;
        permanent["dailyBonusActiveDays"] = std::vector<int>{-7};
        permanent["dailyBonusFireTime"] = kNoon;
    });
    EXPECT_EQ(State().GetPlayer().level, 0);
    EXPECT_EQ(State().GetExperience(), 0);
    EXPECT_EQ(State().GetPlayer().love, (LimitedValue{100, 100}));
    EXPECT_EQ(State().GetPlayer().dollars, std::numeric_limits<double>::max());
    EXPECT_EQ(State().GetSafeCapacity(), 0);
    EXPECT_FALSE(State().GetHasPetsEvent());
    EXPECT_EQ(State().GetCurrentEventName(), "");
    EXPECT_THAT(State().GetZeroParameters(),
                ElementsAre(std::pair(Love, 0), std::pair(School, 0), std::pair(Authority, 0)));
    // The saved list had a single direction with an amount of 0, and both directions must be back.
    EXPECT_THAT(State().GetCurrencyConvertionRate(),
                ElementsAre(CurrencyRate{{Rubles, 70}, {Dollars, 1}}, CurrencyRate{{Dollars, 1}, {Rubles, 60}}));

    Get<DailyBonusManager>().TakeRewards();
    EXPECT_EQ(Get<Player>().pont, 10 + 2000);
    // The turn already stands at the top of int and must stay there, not wrap round. The 200
    // rubles are two wages of 100 on top of 0, which the saved NaN became.
    Play("work1", 2);
    EXPECT_EQ(State().GetTurn(), std::numeric_limits<int>::max());
    EXPECT_EQ(Get<Player>().rubles, 200);
}

TEST_F(GameContainer, NothingOutlivesIt)
{
    Play("business1");
    // Weak pointers keep nothing alive, and the shared ones from resolve end with this
    // declaration. Parts that own each other would outlive the reset, and the printed index tells
    // which entry did.
    const std::weak_ptr<void> parts[] = {game,
                                         game->resolve<IBusinessLossAnalyser>(),
                                         game->resolve<IGameFacade>(),
                                         game->resolve<Player>(),
                                         game->resolve<TaskManager>(),
                                         game->resolve<TimerScheduler>(),
                                         game->resolve<TurnCounter>()};
    game.reset();
    for (const auto& part : parts) {
        EXPECT_TRUE(part.expired()) << &part - parts;
    }
}

} // namespace

} // namespace Zel::Logic
