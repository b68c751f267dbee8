/*
 * Checks the rules for tasks that run on given turns, for the list of owned businesses, for the
 * queue of those about to be lost and for the sums they cost. Most tests build a small object,
 * change it and compare the whole result, so the order of the elements is checked too.
 */
#include "model/business/business_loss.h"
#include "model/tasks/task_manager.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

TEST(Tasks, FallDueByDelayAndPeriodUntilTheirCountRunsOut)
{
    const struct {
        int count, period, delay, counter;
        // The count limits the turns after the delay, not the runs: 5 with period 2 runs at turns
        // 0, 2 and 4. A count of 0 sets no limit, and period -1 runs on each turn once the delay
        // is over. In the last row delay plus count would not fit in an int.
        std::string turns;
    } cases[] = {{0, 3, 2, 0, "..x..x..x"},
                 {0, 3, 3, 7, "..x..x..x"},
                 {0, -1, 4, 0, "....xxxxx"},
                 {3, 1, 1, 0, ".xxx....."},
                 {5, 2, 0, 0, "x.x.x...."},
                 {2, 1, 0, 2, "........."},
                 {kMaxInt, 1, kMaxInt, kMaxInt - 2, "..xxxxxxx"}};
    for (const auto& [count, period, delay, counter, turns] : cases) {
        std::string seen;
        TaskManager tasks;
        tasks.Schedule(std::make_unique<Task>(
            Task{"", std::make_unique<Call>([&] { seen.back() = 'x'; }), 0, count, period, delay, counter}));
        while (seen.size() < turns.size()) {
            // Added before the turn, as the task overwrites the last character.
            seen += '.';
            tasks.MakeTurn("");
        }
        EXPECT_EQ(seen, turns);
    }
}

TEST(Tasks, RunByPriorityAndTheNewestOfEqualsFirst)
{
    std::string order;
    TaskManager tasks;
    const std::pair<std::string, int> scheduled[] = {{"a", 0}, {"b", -5},      {"x", 1},
                                                     {"c", 0}, {"d", kMinInt}, {"x", -9}};
    for (const auto& task : scheduled) {
        tasks.Schedule(std::make_unique<Task>(
            Task{task.first, std::make_unique<Call>([&] { order += task.first; }), task.second}));
    }
    // Removes both tasks of that name. The rest run from the lowest number up, and c comes before
    // a because it was scheduled later.
    tasks.Unschedule("x");
    tasks.MakeTurn("");
    EXPECT_EQ(order, "dbca");
}

TEST(Tasks, AnAlignedDelaySkipsAPeriodThatIsHalfOver)
{
    EXPECT_EQ(Schedule::CountAlignDelay(1, 17), 0);
    // Turn 25 plus 4 is 29, the last of its ten. From 26 that turn is 3 away, less than the 4
    // still accepted, so a period is added and 39 is reached.
    EXPECT_EQ(Schedule::CountAlignDelay(10, 25), 4);
    EXPECT_EQ(Schedule::CountAlignDelay(10, 26), 13);
}

TEST(Businesses, KeepTheOrderOfFirstAcquisition)
{
    BusinessManager owned({{"a", 2, 5}, {"b"}, {"c"}});
    EXPECT_EQ(owned.Upgrade({"d"}), Business::None);
    // The new values replace the old even though the level falls from 2 to 1, and "a" keeps its
    // place at the front.
    EXPECT_EQ(owned.Upgrade({"a", 1, 9}), (Business{"a", 2, 5}));
    owned.Remove("b");
    owned.Remove("unknown");
    EXPECT_THAT(owned.GetAllBusiness(), ElementsAre(Business{"a", 1, 9}, Business{"c"}, Business{"d"}));
}

TEST(Businesses, MergingKeepsTheHighestLevelOfEachName)
{
    std::vector<Business> list = {{"b", 1}, {"ab", 0}, {"b", 3}, {"a", 2}};
    MergeBusiness(list);
    EXPECT_THAT(list, ElementsAre(Business{"a", 2}, Business{"ab", 0}, Business{"b", 3}));
}

struct Losses : testing::Test, Hero {
    std::shared_ptr<BusinessLossQueue> queue = std::make_shared<BusinessLossQueue>();
};

TEST_F(Losses, EventsOnlyQueueWhatIsOwnedAndNoLongerSeeIt)
{
    businesses->Upgrade({"friend1", 0, 4});
    businesses->Upgrade({"friend2"});
    BusinessManagerLossEventsDecorator view(businesses, queue);
    // friend1 is queued and hidden from the view, but the manager beneath still owns it. friend3
    // is not owned, so it is not queued.
    view.Remove("friend1");
    view.Remove("friend3");

    EXPECT_THAT(queue->GetBusinesses(), ElementsAre(Business{"friend1"}));
    EXPECT_FALSE(view.HasEqualOrGreater({"friend1"}));
    EXPECT_THAT(view.GetAllBusiness(), ElementsAre(Business{"friend2"}));
    EXPECT_TRUE(businesses->HasEqualOrGreater({"friend1"}));
}

TEST_F(Losses, ClearingByPrefixKeepsWhatMatches)
{
    for (const char* name : {"friend1", "business2", "story", "bus", "business1"}) {
        BusinessLossAction(queue, {name}).Perform();
    }
    // Returns what it removes, in the order of queueing. "bus" is shorter than the prefix and so
    // does not match.
    EXPECT_THAT(queue->Clear("business"), ElementsAre(Business{"friend1"}, Business{"story"}, Business{"bus"}));
    EXPECT_THAT(queue->Clear(), ElementsAre(Business{"business2"}, Business{"business1"}));
    EXPECT_TRUE(queue->IsEmpty());
}

TEST(Payments, AreSummedForEachCurrencyInAFixedOrder)
{
    const BusinessPaymentInfoLibrary library(
        {{{"a"}, {Pont, 100}, {Dollars, 1}}, {{"b"}, {}, {Rubles, 20}}, {{"c"}, {Pont, 5}, {Rubles, 300}}});
    const std::vector<Business> list = {{"a"}, {"b"}, {"c"}, {"c", 1}, {"unknown"}};
    // Rubles are 20 from b and 300 from c. The library lists c without a level, so c at level 1
    // adds nothing, and neither does an unknown name. Dollars come second although a is first in
    // the list.
    EXPECT_THAT(library.GetRequiredPeriodicCurrency(list), ElementsAre(Parameter{Rubles, 320}, Parameter{Dollars, 1}));
    EXPECT_THAT(library.GetRequiredStartCurrency(list), ElementsAre(Parameter{Pont, 105}));
}

} // namespace

} // namespace Zel::Logic
