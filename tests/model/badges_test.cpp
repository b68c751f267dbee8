/*
 * Checks the number of items that are available and not yet seen, added up along dotted paths such
 * as items.money.work. The notificators recount when the game's state changes and the center then
 * tells the fixture, which keeps the latest total.
 */
#include "model/notifications/items_notificator.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

struct Badges : testing::Test, Hero, INotificationHandler {
    std::shared_ptr<NotificationCenter> center = std::make_shared<NotificationCenter>();
    int shown = -1;
    // Declared after center, from which it is made, and so destroyed before it.
    Subscription subscription = center->Subscribe(this);

    void OnChanged() override { shown = center->Find("items")->GetTotalCount(); }
};

TEST_F(Badges, CountAvailableUnseenItemsAtEachStateChange)
{
    const Item work1{"work1"}, work2{"work2"}, love1{"love1"};
    const Item love2{"love2", nullptr, factory.CreateParameterEqualOrGreater({Rubles, 10})};
    const auto game = std::make_shared<GameDispatcher>();
    const auto seen = std::make_shared<ItemsChecker>(std::vector<std::string>{"work2", "work2"});
    ItemsNotificator work(*center->Find("items.money.work"), {&work1, &work2}, seen, game, center);
    ItemsNotificator love(*center->Find("items.love"), {&love1, &love2}, seen, game, center);
    // work1 and love1 count. work2 has been seen, and love2 needs 10 rubles.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(center->Find("items.money.work.work1")->GetTotalCount(), 1);

    player->rubles = 10;
    game->StateChanged();
    EXPECT_EQ(shown, 3);

    player->rubles = 0;
    seen->Check("love1");
    // Seeing an item or losing the money does not recount by itself. The old 2 stays until
    // StateChanged, after which work1 alone is left.
    EXPECT_EQ(center->Find("items.love")->GetTotalCount(), 2);
    game->StateChanged();
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(seen->GetAllCheckedItems(), ElementsAre("love1", "work2"));
}

} // namespace

} // namespace Zel::Logic
