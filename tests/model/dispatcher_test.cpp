/*
 * Checks how a dispatcher posts while its handlers change its list or destroy it. Three listeners
 * write to one shared log, so the string a post returns is the exact order of calls. Each change
 * is made by a closure run from a listener's own Hear, in the middle of the post.
 */
#include "model/dispatcher.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace Zel::Logic {

namespace {

// Writes its letter to a log and then does, once, what the test asked.
struct Listener {
    char letter;
    std::string& log;
    std::function<void()> then;

    void Hear()
    {
        log += letter;
        // The closure is emptied before it runs, so a nested post that comes back here logs the
        // letter without repeating the action.
        if (const auto once = std::exchange(then, {})) {
            once();
        }
    }
};

struct Dispatching : testing::Test {
    std::string log;
    Listener a{'a', log}, b{'b', log}, c{'c', log};
    std::unique_ptr<Dispatcher<Listener>> dispatcher = std::make_unique<Dispatcher<Listener>>();

    void Add(std::initializer_list<Listener*> listeners)
    {
        for (Listener* listener : listeners) {
            dispatcher->AddHandler(listener);
        }
    }

    std::string Post()
    {
        dispatcher->Post(&Listener::Hear);
        return std::exchange(log, {});
    }
};

TEST_F(Dispatching, HandlersHearInOrderAsOftenAsTheyWereAdded)
{
    Add({&a, &b, &a});
    EXPECT_EQ(Post(), "aba");
    // One removal takes one entry, the first, so "aba" becomes "ba"; c was never added and its
    // removal changes nothing.
    dispatcher->RemoveHandler(&a);
    dispatcher->RemoveHandler(&c);
    EXPECT_EQ(Post(), "ba");
}

TEST_F(Dispatching, AHandlerRemovedDuringAPostIsSkippedAndOneAddedWaits)
{
    Add({&a, &b, &c});
    a.then = [&] {
        dispatcher->RemoveHandler(&a);
        dispatcher->RemoveHandler(&b);
        dispatcher->AddHandler(&b);
    };
    EXPECT_EQ(Post(), "ac");
    EXPECT_EQ(Post(), "cb");
}

TEST_F(Dispatching, ARemovalInANestedPostDoesNotDisturbTheOuterOne)
{
    Add({&a, &b, &c});
    a.then = [&] { dispatcher->Post(&Listener::Hear); };
    b.then = [&] { dispatcher->RemoveHandler(&a); };
    // a logs and posts again: the inner post gives "abc", in which b removes a, and the outer one
    // goes on with "bc".
    EXPECT_EQ(Post(), "aabcbc");
}

TEST_F(Dispatching, APostEndsWhenAHandlerDestroysTheDispatcher)
{
    const Subscription first = dispatcher->Subscribe(&a);
    const Subscription second = dispatcher->Subscribe(&b);
    a.then = [&] { dispatcher.reset(); };
    EXPECT_EQ(Post(), "a");
}

TEST_F(Dispatching, ASubscriptionLastsAsLongAsItsHolder)
{
    Subscription kept = dispatcher->Subscribe(&a);
    {
        Subscription moved = dispatcher->Subscribe(&b);
        const Subscription dropped = dispatcher->Subscribe(&c);
        EXPECT_EQ(Post(), "abc");
        // Taking over b's subscription ends a's, and c's ends with the block.
        kept = std::move(moved);
    }
    EXPECT_EQ(Post(), "b");
}

} // namespace

} // namespace Zel::Logic
