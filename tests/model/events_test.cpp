/*
 * Checks lookup by name in caches and the events built on it: questions raised by an item, and
 * outcomes chosen by an answer or a pet. MakeTurn may raise a question from the item's source;
 * SelectVariant then turns the answer into an outcome, performs it and clears the question. The
 * randomizer is shared by all these steps, so each case sets a draw just before the step that uses
 * it.
 */
#include "model/events/pets.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

TEST(Cache, ARepeatedNameFindsTheLaterRowAndMatchesBoth)
{
    Cache<Event> cache;
    double row = 0;
    for (const char* name : {"work1", "wor", "Work2", "worker", "work1"}) {
        cache.Add({name, row++});
    }
    const auto isRow = [](double number) { return testing::Field(&Event::weight, number); };

    // Match takes names that start with the text in the same case, so "wor" and "Work2" stay out.
    // Find follows the order asked, skips missing names and takes the later "work1", row 4.
    EXPECT_THAT(cache.Match("work"), ElementsAre(isRow(0), isRow(3), isRow(4)));
    EXPECT_THAT(cache.Find({"worker", "none", "work1", "worker"}), ElementsAre(isRow(3), isRow(4), isRow(3)));
}

struct Questions : testing::Test, Hero {
    std::shared_ptr<Cache<Event>> outcomes = std::make_shared<Cache<Event>>();
    std::shared_ptr<Cache<SuperEvent>> questions = std::make_shared<Cache<SuperEvent>>();
    std::shared_ptr<Cache<SuperEventSource>> sources = std::make_shared<Cache<SuperEventSource>>();
    std::shared_ptr<EventSelector> selector = std::make_shared<EventSelector>(outcomes, random);
    SuperEventManager manager{std::make_shared<SuperEventSelector>(sources, questions, random), selector, nullptr};

    Questions()
    {
        outcomes->Add({"rare", 1, factory.Create(Parameter{Pont, 1})});
        outcomes->Add({"usual", 3});
        // The hero is at level 0, so this outcome fails its condition; its weight of 100 would
        // drown the others if it were counted.
        outcomes->Add({"locked", 100, factory.Create(Parameter{Pont, 50}), factory.CreateLevelEqualOrGreater(1)});
        questions->Add({{{"locked", "rare", "usual"}, {"unknown", "locked"}, {"unknown"}}, "exam", 1});
        questions->Add({{}, "hike", 3});
        sources->Add({"work", {"exam", "unknown", "hike"}, 0.25});
        sources->Add({"rest", {"unknown"}, 1});
    }
};

TEST_F(Questions, AreRaisedByTheItemsChanceAndReplacedEveryTurn)
{
    const struct {
        std::string item;
        double chance;
        std::string raised;
    } cases[] = {{"work", 0.24, "hike"}, {"work", 0.25, ""}, {"work", 0, "hike"}, {"rest", 0, ""}, {"unknown", 0, ""}};
    // Of a total weight of 4, a draw of 0.3 gives 1.2, which is past exam's 1 and lands on hike.
    random->SetUsual(0.3);
    for (const auto& [item, chance, raised] : cases) {
        random->Queue({chance});
        manager.MakeTurn(item);
        EXPECT_EQ(manager.GetCurrentEvent() ? manager.GetCurrentEvent()->name : "", raised) << item << ' ' << chance;
    }
}

TEST_F(Questions, AnAnswerPerformsAPossibleOutcomeOrElseTheFirstListed)
{
    // The draw is over rare and usual alone: 0.2 of 4 is 0.8, rare, and 0.3 is 1.2, usual. Answer
    // 1 has no possible outcome, so locked is performed in spite of its condition.
    const struct {
        int answer;
        double draw;
        std::string outcome;
        double pont;
    } cases[] = {{0, 0.2, "rare", 1}, {0, 0.3, "usual", 0}, {1, 0.9, "locked", 50},
                 {2, 0, "", 0},       {3, 0, "", 0},        {-1, 0, "", 0}};
    for (const auto& [answer, draw, outcome, pont] : cases) {
        player->pont = 0;
        // Draws of 0 pass the 0.25 chance and pick exam, the first question.
        random->SetUsual(0);
        manager.MakeTurn("work");
        random->SetUsual(draw);
        EXPECT_EQ(manager.SelectVariant(answer), outcome);
        EXPECT_EQ(Get(Pont), pont);
        EXPECT_EQ(manager.GetCurrentEvent(), nullptr);
    }
    EXPECT_EQ(manager.SelectVariant(0), "");
}

TEST_F(Questions, PetsActMoreOftenWhenThereAreSeveral)
{
    // One pet acts on turn 50, a multiple of 25, and two on turn 45, a multiple of 15. The draw of
    // 0.9 picks the last pet, whose name must begin the outcome's: "us" finds usual, "cat" finds
    // nothing.
    const struct {
        std::vector<std::string> pets;
        int turn;
        bool isDue;
        std::string outcome;
    } cases[] = {{{}, 0, false, ""},
                 {{"ra"}, 50, true, "rare"},
                 {{"ra"}, 45, false, "rare"},
                 {{"ra", "us"}, 45, true, "usual"},
                 {{"ra", "cat"}, 50, false, ""}};
    random->SetUsual(0.9);
    for (const auto& [pets, turn, isDue, outcome] : cases) {
        PetsManager petsManager(selector,
                                std::make_shared<PetsSelector>(25, 15, std::make_shared<PetsCollection>(pets),
                                                               std::make_shared<TurnCounter>(turn), random),
                                true);
        petsManager.MakeTurn("");
        EXPECT_EQ(petsManager.HasPetsEvent(), isDue) << pets.size() << " on turn " << turn;
        EXPECT_EQ(petsManager.Perform(), outcome);
        EXPECT_FALSE(petsManager.HasPetsEvent());
    }
}

} // namespace

} // namespace Zel::Logic
