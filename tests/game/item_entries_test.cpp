/*
 * Checks how amounts are shortened to text, and how list entries and their indicators look in each
 * state, using the real scenes and tables but no running game. The fixture composes a container,
 * from which MakeEntry and MakeIndicator take the factories. Read then turns a node tree into one
 * string to compare, and ExpectToFit walks the same kind of tree for its geometry.
 */
#include "app/node_reader_composer.h"
#include "data/info/item_cache_filler.h"
#include "model/notifications/items_notificator.h"
#include "scene/node_lookup.h"
#include "screens/indicators/number_shortener.h"
#include "screens/lists/item_node_factory.h"
#include "tests/common/resource_folders.h"
#include "tests/stage/stage.h"

#include <gmock/gmock.h>
#include <limits>

namespace Zel::UI {

namespace {

using Engine::Node;
using Kovo::GetChildByNameRecursive;
using enum Logic::ParameterType;

TEST(NumberShortener, DropsTheDigitsThatDoNotShowAndSaturates)
{
    using Limits = std::numeric_limits<double>;
    // Digits are cut, not rounded: 1239 gives 1.23K and 999999 stays below 1M. Zeros at the end
    // go, so 1009 reads 1K. Past B the suffixes start over in front of it, as in 1KB for 1e12. The
    // top is the largest unsigned 64-bit number, about 18.44e18, where 1e30 and infinity end up;
    // negative amounts and NaN read 0.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {999.9, "999"},
        {1000, "1K"},
        {1009, "1K"},
        {1050, "1.05K"},
        {1100, "1.1K"},
        {1239, "1.23K"},
        {999999, "999.99K"},
        {1e6, "1M"},
        {12345678, "12.34M"},
        {1e9, "1B"},
        {1e12, "1KB"},
        {1e15, "1MB"},
        {1e18, "1BB"},
        {-5, "0"},
        {1e30, "18.44BB"},
        {Limits::infinity(), "18.44BB"},
        {Limits::quiet_NaN(), "0"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(NumberShortener::Format(amount), text) << amount;
    }
}

TEST(NumberShortener, AmountsAreEqualWhenTheyReadTheSame)
{
    // Both read 1.5K, as the third decimal is cut.
    EXPECT_TRUE(NumberShortener(1500).IsEqual(1509));
    // 1520 differs in a digit that shows, 1.52K. 1500000 has the same digits as 1500 and differs
    // only in its suffix, 1.5M against 1.5K.
    for (const std::uint64_t other : {1520, 1, 1'500'000}) {
        EXPECT_FALSE(NumberShortener(1500).IsEqual(other)) << other;
    }
    EXPECT_FALSE(NumberShortener(1000).IsEqual(1));
    EXPECT_FALSE(NumberShortener(7).IsEqual(8));
}

// Builds entries and indicators from the real scenes and tables, in any state.
class ItemEntries : public testing::Test {
protected:
    ItemEntries()
    {
        using namespace Composition;
        // The folder and the readers are set before anything is composed, because the tables and
        // scenes come from there.
        _stage.UseResources(Testing::GetBakedResources());
        NodeReaderComposer::RegisterAllReaders();

        ContainerBuilder builder;
        GameSettingsComposer::Compose(builder);
        ParameterInfoComposer::Compose(builder);
        ItemInfoComposer::Compose(builder);
        NodeFactoryComposer::Compose(builder);
        ParameterIndicatorFactoryComposer::Compose(builder);
        builder.registerInstanceFactory(&MakeItemNodePerStateFactory);
        builder.registerInstance(std::make_shared<Logic::ItemsChecker>(std::vector<std::string>()));
        _container = builder.build();
    }

    template <class Item>
    ListItem* MakeEntry(Item item, ItemState state)
    {
        // The item is a copy, so one item can be built in several states without changing the
        // caller's.
        item.state = state;
        ListItem* entry = _container->resolve<ItemNodeFactory>()->Create(item);
        // Entries are mostly read and measured without being put on the stage, so their pending
        // layout is carried out here.
        entry->ArrangePending();
        return entry;
    }

    template <class Amount>
    BaseParameterIndicator* MakeIndicator(const Amount& amount, bool payment, bool normal)
    {
        return _container->resolve<ItemIndicatorFactory>()->Create(amount, payment, normal);
    }

    // Declared before the container and so destroyed after it, which keeps the stage alive while
    // the container lets go of its objects.
    Testing::Stage _stage;
    std::shared_ptr<Container> _container;
};

// The texts and the pictures' names below a node, in the order of the scene.
std::string Read(const Node* node)
{
    // Texts and pictures end the descent, and their own children are not read. Nodes of other
    // kinds add nothing themselves but pass on what is below them.
    if (const auto* text = dynamic_cast<const Engine::Text*>(node)) {
        return text->GetText();
    }
    if (const auto* picture = dynamic_cast<const Engine::ImageView*>(node)) {
        return '[' + picture->GetImage() + ']';
    }
    std::string all;
    for (const Node* child : node->GetChildren()) {
        all += Read(child);
    }
    return all;
}

TEST_F(ItemEntries, MoneyShowsAsANumberAndAStatAsMarks)
{
    const std::string up = "[ItemsList/mark_up.png]";
    // Money reads as a sign and a shortened number, and a payment drops the plus, so 200 stays
    // 200. The minus is the typographic one, not a hyphen. For love, 99 gives one mark, 100 two
    // and 5000 three, while a school loss of 5000 gives a single mark down. Without `normal` the
    // picture ends in _n, and the upward mark is dimmed. Experience has a picture without a name,
    // hence the empty brackets.
    const struct {
        Logic::Parameter amount;
        bool payment, normal;
        std::string reads;
    } cases[] = {
        {{Rubles, 1500}, false, true, "[bonus_rubels_a.png]+1.5K"},
        {{Rubles, -1500}, false, true, "[bonus_rubels_a.png]−1.5K"},
        {{Dollars, -3}, false, false, "[bonus_dollar_n.png]−3"},
        {{Pont, 200}, true, false, "[bonus_pont_n.png]200"},
        {{Love, 99}, true, true, "[bonus_love_a.png]" + up},
        {{Love, 100}, false, true, "[bonus_love_a.png]" + up + up},
        {{Love, 5000}, false, true, "[bonus_love_a.png]" + up + up + up},
        {{School, 5}, false, false, "[bonus_school_n.png][ItemsList/mark_up_dim.png]"},
        {{School, -5000}, false, false, "[bonus_school_n.png][ItemsList/mark_down.png]"},
        {{Experience, 5}, false, true, "[]" + up},
    };
    for (const auto& [amount, payment, normal, reads] : cases) {
        EXPECT_EQ(Read(MakeIndicator(amount, payment, normal)), reads);
    }
}

TEST_F(ItemEntries, ThereIsAnIndicatorForEveryCombinationOfOptions)
{
    const auto factory = _container->resolve<IParameterIndicatorFactory>();
    // The three lowest bits are the three options, so 0 to 7 covers the 2 * 2 * 2 combinations; 5,
    // for one, sets the first and the third.
    for (int bits = 0; bits < 8; ++bits) {
        const ParameterIndicatorOptions options{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        EXPECT_TRUE(factory->CreateIntensityParameterIndicator(options)) << bits;
        EXPECT_TRUE(factory->CreateValueParameterIndicator(options)) << bits;
        EXPECT_TRUE(factory->CreateValuePeriodParameterIndicator(options)) << bits;
    }
}

TEST_F(ItemEntries, AnIndicatorShrinksBackWithItsMarks)
{
    // The cast is unchecked and holds because a stat such as love gets an indicator with marks. An
    // amount of 1 starts at low intensity, so going to high and back must give exactly the first
    // width.
    auto* indicator = static_cast<IntensityParameterIndicator*>(MakeIndicator(Logic::Parameter{Love, 1}, false, true));
    const float narrow = indicator->GetSize().width;
    indicator->SetValue(ParameterIntensity::High);
    EXPECT_GT(indicator->GetSize().width, narrow);
    indicator->SetValue(ParameterIntensity::Low);
    EXPECT_EQ(indicator->GetSize().width, narrow);
}

TEST_F(ItemEntries, ABusinessShowsItsPriceUntilItIsOwnedAndItsUpkeepAfter)
{
    LongItem shop;
    // Has to be a name from the tables, since the title, icon and texts expected below are looked
    // up by it.
    shop.name = "business1";
    shop.payment = {Rubles, 280};
    shop.periodicIncome = {{Pont, 6}, 4};
    shop.periodicPayment = {{Dollars, 24}, 15};
    const ItemInfo info = _container->resolve<InfoLibrary<ItemInfo>>()->Find(shop.name);

    // A locked entry shows this line alone, without even its title.
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Locked)), "Откроется на новом уровне");
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Unavailable)),
              info.title + "[bonus_pont_n.png]+6  каждый 4-й ход[bonus_rubels_n.png]280");
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Available)),
              info.title + "[bonus_pont_a.png]+6  каждый 4-й ход[bonus_rubels_a.png]280");
    // Once owned, the price of 280 rubles gives way to the upkeep of 24 dollars every 15th turn;
    // the income stays.
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Activated)),
              info.title + "[bonus_pont_a.png]+6  каждый 4-й ход[bonus_dollar_a.png]−24каждый 15-й ход");
    // The icon is a sprite, which Read leaves out, so its frame is compared separately.
    EXPECT_EQ(GetChildByNameRecursive<Engine::Sprite>(MakeEntry(shop, ItemState::Unavailable), "Icon")->GetFrame(),
              info.unavailableIcon);

    // With neither price, income nor upkeep, the entry falls back on the texts of the table, one
    // for before the purchase and one for after.
    shop.payment = {};
    shop.periodicIncome = shop.periodicPayment = {};
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Available)), info.title + info.activateText);
    EXPECT_EQ(Read(MakeEntry(shop, ItemState::Activated)), info.title + info.secondActivateText);
}

TEST_F(ItemEntries, ASecondCooldownStartsTheSecondAnew)
{
    int taps = 0;
    ListItem* entry = _stage.Add(MakeEntry(SingleItem(), ItemState::Available));
    entry->SetAction([&] { ++taps; });

    // The second cooldown begins at 0.6 s. At 1.2 s the first would be over, but the second has
    // run for only 0.6 s, so the button must still refuse. Another 0.45 s brings it to 1.05 s,
    // just past its end.
    EXPECT_EQ(entry->Cooldown(), 1);
    _stage.Wait(0.6f);
    entry->Cooldown();
    _stage.Wait(0.6f);
    EXPECT_FALSE(entry->GetButton()->IsEnabled());
    _stage.Tap(*entry->GetButton());
    EXPECT_EQ(taps, 0);

    _stage.Wait(0.45f);
    _stage.Tap(*entry->GetButton());
    EXPECT_EQ(taps, 1);
}

// Every text and picture below the node lies within `room`, on one line and large enough to read.
void ExpectToFit(const Node* node, Engine::Rect room)
{
    constexpr float kSmallestFont = 24;
    const auto* text = dynamic_cast<const Engine::Text*>(node);
    // An empty text has no line to count and no size to judge, but its bounds are still checked
    // below.
    if (text && !text->GetText().empty()) {
        EXPECT_EQ(text->GetLabel()->GetLineCount(), 1u) << text->GetText();
        EXPECT_GE(text->GetLabel()->GetShownFontSize(), kSmallestFont) << text->GetText();
    }
    if (text || dynamic_cast<const Engine::ImageView*>(node)) {
        const Engine::Rect bounds = node->GetWorldBounds();
        EXPECT_TRUE(bounds.Left() >= room.Left() && bounds.Right() <= room.Right() &&
                    bounds.Bottom() >= room.Bottom() && bounds.Top() <= room.Top())
            << Read(node);
    }
    // Unlike Read, this also goes on below texts and pictures.
    for (const Node* child : node->GetChildren()) {
        ExpectToFit(child, room);
    }
}

TEST_F(ItemEntries, NoItemOfTheTablesOverflowsInAnyState)
{
    const auto check = [this](const auto& item, ItemState state) {
        // Names the item and state in a failure, which would otherwise not tell which turn of the
        // loops it came from.
        SCOPED_TRACE(item.name + " in state " + std::to_string(static_cast<int>(state)));
        const ListItem* entry = MakeEntry(item, state);
        const Node* button = GetChildByNameRecursive(entry, "ActivateLabel")->GetParent();
        const Node* indicators = GetChildByNameRecursive(entry, "Indicators");
        // The title may use the whole entry, while the indicators and the button's content must
        // stay within their own node.
        ExpectToFit(GetChildByNameRecursive(entry, "TitleLabel"), entry->GetWorldBounds());
        ExpectToFit(indicators, indicators->GetWorldBounds());
        ExpectToFit(button, button->GetWorldBounds());
    };
    const auto cache = _container->resolve<ItemCache>();
    // With an empty cache the loops would pass without checking anything.
    ASSERT_FALSE(cache->singleItems.empty() || cache->longItems.empty());
    for (const ItemState state : {ItemState::Unavailable, ItemState::Available}) {
        for (const SingleItem& item : cache->singleItems) {
            check(item, state);
        }
    }
    // Long items can be owned, so they are also tried as activated, where the upkeep takes the
    // place of the price.
    for (const ItemState state : {ItemState::Unavailable, ItemState::Available, ItemState::Activated}) {
        for (const LongItem& item : cache->longItems) {
            check(item, state);
        }
    }
}

} // namespace

} // namespace Zel::UI
