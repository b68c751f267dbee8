/*
 * Feeds text tables to GameSettings and checks both the plain values and the actions, conditions
 * and tasks made from the rows. Tables must be written before a GameSettings is constructed, as
 * its constructor takes no arguments and finds them in the data folder. DescribingFactory turns
 * what MakeItem, MakeEvent and MakeTasks build into text, so the order of steps can be compared as
 * a string.
 */
#include "data/settings/game_settings.h"

#include "tests/common/trees.h"
#include "tests/data/describing_factory.h"
#include "tests/data/tables_fixture.h"

#include <cfloat>
#include <climits>

namespace Zel::Composition {
namespace {

using Logic::Business;
using Logic::Parameter;
using Logic::ParameterType;
using Logic::PlayerLevelInfo;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

class Settings : public Testing::TablesFixture {
protected:
    Testing::DescribingFactory factory;
};

TEST_F(Settings, MissingTablesAreEmpty)
{
    const GameSettings settings;
    EXPECT_THAT(settings.GetPlayerLevelInfo(), IsEmpty());
    EXPECT_THAT(settings.GetExperiencePerLevel(), IsEmpty());
    EXPECT_THAT(settings.GetUnlockInfo(), IsEmpty());
    EXPECT_FALSE(settings.IsRevertable("any"));
}

TEST_F(Settings, LevelsAddUpTheirMaximaAndTheFirstNeedsNoExperience)
{
    // Maxima add up: 10, 10 + 5 = 15, 15 + 5 = 20. The first row's experience is left out, so
    // three rows give two entries. The words after 100.5 are ignored, 1e999 is held at DBL_MAX,
    // and the blank line is no row.
    WriteTable("levels", "0;10;5\r\n 100.5 points;5;-10;note\r\n\r\n1e999;5;20\r\n");
    const GameSettings settings;
    EXPECT_THAT(settings.GetPlayerLevelInfo(),
                ElementsAre(PlayerLevelInfo{10, 10, 10}, PlayerLevelInfo{15, 15, 15}, PlayerLevelInfo{20, 20, 20}));
    EXPECT_THAT(settings.GetExperiencePerLevel(), ElementsAre(100.5, DBL_MAX));
    EXPECT_THAT(settings.GetVideoBonusPerLevel(),
                ElementsAre(Parameter{ParameterType::Pont, 5}, Parameter{ParameterType::Pont, -10},
                            Parameter{ParameterType::Pont, 20}));
}

TEST_F(Settings, ARowThatBreaksOneRuleIsSkippedAndTheRestAreRead)
{
    // Each table has one good row among rows with a single fault, so a size of 1 shows that the
    // faults are caught and that reading goes on past them. In levels only 1;1;1 stays; a negative
    // number is refused in its first two cells, though a bonus may be negative.
    WriteTable("levels", "1;1\n-1;1;1\n1;-1;1\n1;1;\nnan;1;1\nxp;stats;bonus\n1;1;1");
    WriteTable("superevents", "q;1;a;b\n;1;a;b;\nq;-1;a;b;\nq;;a;b;\nq;1;a,;b;\nq;1;a;b; \nq;1;;;");
    WriteTable("items", "w1;;;;;1;\n;;;;;1;;\nw;;;;;1;;\nstory0;;;;;1;;\nw1;x;;;;1;;\nw1;;a,,b;;;1;;\nw1;;;-1;;1;;\n"
                        "w1;;;x;;1;;\nw1;;;;5L;1;;\nw1;;;;;0;;\nw1;;;;;;;\nw1;;;;;1;w2;\nw1;;;;;1;;5L\nw1;;;;;1;;");
    WriteTable("events", "e;;;\n;;;;\ne;x;;;\ne;;-1;;\ne;;x;;\ne;;;x;\ne;;;;");
    WriteTable("business", "b1;;;\nb;;;;\nb1;5L;;;\nb1;;-1;;\nb1;;;[1-2]Rub;\nb1;;;;-1\nb1;;words;;");
    const GameSettings settings;
    EXPECT_EQ(settings.levels.size(), 1u);
    EXPECT_EQ(settings.superEvents.size(), 1u);
    EXPECT_EQ(settings.items.size(), 1u);
    EXPECT_EQ(settings.events.size(), 1u);
    EXPECT_EQ(settings.business.size(), 1u);
}

TEST_F(Settings, AFailedReadLeavesTheRowAsItWas)
{
    const Reader::Reader reader = Reader::MakeSettingsReader();
    Reader::ItemEntry row;
    ASSERT_TRUE(row.Read("work1;;;;;1;;", &reader));
    // The fault is in the last cell, after the name and 5L were already readable. Nothing of them
    // may reach the row, or it would mix two items.
    EXPECT_FALSE(row.Read("work2;5L;;;;1;;bad", &reader));
    EXPECT_EQ(row.name, "work1");
    EXPECT_THAT(row.actions, IsEmpty());
}

TEST_F(Settings, AQuestionHasAThirdAnswerOnlyIfThatHasOutcomes)
{
    // The second answer of two is empty but kept, since a question has at least two; the empty
    // third is dropped. The item's 12.5 is in per cent and is stored as 0.125.
    WriteTable("superevents", "two;2.5;a, b;;\nthree;1;a;b;c");
    WriteTable("items", "work1;;two, three;12.5;;1;;");
    const GameSettings settings;
    EXPECT_THAT(settings.superEvents.at(0).variants, ElementsAre(Names{"a", "b"}, Names{}));
    EXPECT_EQ(settings.superEvents.at(0).weight, 2.5);
    EXPECT_THAT(settings.superEvents.at(1).variants, ElementsAre(Names{"a"}, Names{"b"}, Names{"c"}));
    EXPECT_THAT(settings.items.at(0).events, ElementsAre("two", "three"));
    EXPECT_EQ(settings.items.at(0).eventFireProbability, 0.125);
}

TEST_F(Settings, AnItemTakesItsPriceActsThenGrantsExperienceAndItsBusiness)
{
    // Numbers in the table count from 1 and those in conditions from 0: level 4 asks for level >=
    // 3, gadget2 for gadget >= 1, and story3, which is story/2, for story == 1. The price is taken
    // before the gains.
    const struct {
        const char *row, *does, *asks;
    } cases[] = {
        {"work1;;;;;1;;", "", ""},
        {"story1;;;;;1;;", "give story/0", "story >= 0, fails"},
        {"story3;+5L,-2S;;;100Rub;4;friend1,gadget2;7XP", "Rubles -100, Love 5, School -2, Experience 7, give story/2",
         "level >= 3, Rubles >= 100, friend1 >= 0, gadget >= 1, story == 1"},
    };
    for (const auto& [row, does, asks] : cases) {
        WriteTable("items", row);
        const Logic::Item item = GameSettings().items.at(0).MakeItem(&factory);
        EXPECT_EQ(factory.Describe(item.action), does);
        EXPECT_EQ(factory.Describe(item.condition), asks);
    }
}

TEST_F(Settings, UnlockingALevelOfABusinessNeedsTheLevelBelow)
{
    WriteTable("items", "story1;;;;;1;;\nstory2;;;;100Rub;4;friend1;");
    const auto infos = GameSettings().GetUnlockInfo();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_THAT(infos[0].requirements.currency, IsEmpty());
    EXPECT_THAT(infos[0].requirements.businesses, IsEmpty());
    EXPECT_EQ(infos[1].name, "story2");
    EXPECT_EQ(infos[1].business, (Business{"story", 1}));
    EXPECT_EQ(infos[1].requirements.level, 3);
    EXPECT_THAT(infos[1].requirements.currency, ElementsAre(Parameter{ParameterType::Rubles, 100}));
    EXPECT_THAT(infos[1].requirements.businesses, ElementsAre(Business{"friend1", 0}, Business{"story", 0}));
}

TEST_F(Settings, AnEventKeepsItsCellsInOrderAndItsFirstRowTellsIfItIsRevertable)
{
    // A filled last cell marks the event as revertable, even with the word no in it. The later row
    // of the same name has that cell empty and changes nothing.
    WriteTable("events", "fine;-5L,-friend1;3;<9L,story2;no\nfine;;;;\nplain;;;;");
    const GameSettings settings;
    const Logic::Event event = settings.events.at(0).MakeEvent(&factory);
    EXPECT_EQ(event.name, "fine");
    EXPECT_EQ(event.weight, 3);
    EXPECT_EQ(factory.Describe(event.action), "Love -5, take friend1");
    EXPECT_EQ(factory.Describe(event.condition), "Love < 9, story == 1");
    EXPECT_TRUE(settings.IsRevertable("fine"));
    EXPECT_FALSE(settings.IsRevertable("plain"));
}

TEST_F(Settings, ABusinessEarnsFirstThenPaysOrIsLost)
{
    WriteTable("business", "business1;[5-10]Rub;3;250Aut;5\nbusiness2;;;9999999999Aut;9999999999");
    const GameSettings settings;
    const auto tasks = settings.business.at(0).MakeTasks(&factory);
    const auto schedule = [](const Logic::Task& task) {
        return std::tuple(task.name, task.priority, task.count, task.period, task.delay);
    };
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(schedule(*tasks[0]), std::tuple("business1", INT_MIN, 0, 3, 2));
    // The payment's priority is its negated amount, and its delay is the full period, while income
    // starts one turn sooner: 3 - 1 = 2. A huge payment stops at -INT_MAX, one above INT_MIN, so
    // income keeps a priority of its own.
    EXPECT_EQ(schedule(*tasks[1]), std::tuple("business1", -250, 0, 5, 5));
    EXPECT_EQ(factory.Describe(tasks[0]->action), "Rubles 5 to 10");
    EXPECT_EQ(factory.Describe(tasks[1]->action), "Pont >= 250, Pont -250");
    // The task is the same; only the factory's answer changes, and the business is taken instead
    // of the money.
    factory.answer = false;
    EXPECT_EQ(factory.Describe(tasks[1]->action), "Pont >= 250, take business1");

    const auto huge = settings.business.at(1).MakeTasks(&factory);
    EXPECT_EQ(schedule(*huge.at(1)), std::tuple("business2", -INT_MAX, 0, INT_MAX, INT_MAX));
}

TEST_F(Settings, AnEnormousListDoesNotExhaustTheStack)
{
    constexpr int kLength = 60'000;
    WriteTable("events", "flood;" + Testing::Repeat("1L,", kLength) + "2L;;;");
    const Logic::Event event = GameSettings().events.at(0).MakeEvent(&factory);
    // Copying, describing and destroying 60,001 linked actions must not recurse once per action. A
    // plain comparison is used because EXPECT_EQ would print texts of about 480,000 characters on
    // failure.
    EXPECT_TRUE(factory.Describe(event.action->Clone()) == Testing::Repeat("Love 1, ", kLength) + "Love 2");
}

} // namespace
} // namespace Zel::Composition
