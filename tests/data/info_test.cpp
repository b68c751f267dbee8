/*
 * Writes small tables of cells parted by semicolons, builds the real libraries over them and
 * checks the entries that come out. A test that needs tables calls WriteTable first and Resolve
 * after it, as Resolve wires a container and returns a finished library or cache. Good rows stand
 * beside broken ones, so an expected list also shows what was dropped. The last test feeds
 * ParameterConverter directly.
 */
#include "data/info/business_info.h"
#include "data/info/event_info.h"
#include "data/info/item_cache_filler.h"
#include "data/info/item_info.h"
#include "data/info/parameter_info.h"

#include "tests/data/tables_fixture.h"

#include <climits>

namespace Zel::UI {
namespace {

using Logic::Parameter;
using Logic::ParameterType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class Info : public Testing::TablesFixture {
protected:
    template <class T>
    static std::shared_ptr<T> Resolve()
    {
        // The container is gone once this returns; the shared pointer alone keeps the result
        // alive.
        ContainerBuilder builder;
        Composition::ParameterInfoComposer::Compose(builder);
        Composition::GameSettingsComposer::Compose(builder);
        Composition::BusinessInfoComposer::Compose(builder);
        Composition::EventInfoComposer::Compose(builder);
        Composition::ItemInfoComposer::Compose(builder);
        return builder.build()->resolve<T>();
    }
};

TEST_F(Info, AnItemHasTheTextsOfItsFirstValidRow)
{
    // The first row has six cells where seven are needed, and the second has an empty sound
    // between two commas. The third wins: spaces around its sounds are trimmed and its eighth cell
    // is ignored. The fourth comes too late.
    WriteTable("itemsInfo", "work1;a;b;too short;;c\n"
                            "work1;a;b;gap in the sounds;x,,y;c;d\n"
                            "work1;on.png;off.png;Дворник; a.wav , b.wav;Мести;Готово;note\n"
                            "work1;a;b;second;;c;d\n");
    const auto library = Resolve<InfoLibrary<ItemInfo>>();
    EXPECT_THAT(library->Find("work1"),
                FieldsAre("work1", "Дворник", "on.png", "off.png", "Мести", "Готово", ElementsAre("a.wav", "b.wav")));
    EXPECT_EQ(library->Find("Work1").title, "");
}

TEST_F(Info, AnEventSoundsLikeItsToneAndNeedsExactKeywords)
{
    WriteTable("eventsInfo", "win;BROLA;Ура;good\nloss;;Увы;bad\nx;krul;t;good\nx;KRUL ;t;good\nx;KRUL;t;Good\nx;;t");
    EXPECT_THAT(Resolve<InfoLibrary<EventInfo>>()->GetEntries(),
                ElementsAre(FieldsAre("win", "Ура", "good.mp3", Character{9}, EventType::Good),
                            FieldsAre("loss", "Увы", "bad.wav", Character::None, EventType::Bad)));
}

TEST_F(Info, AQuestionHasTwoOrThreeAnswersWithoutGaps)
{
    // An empty sixth cell means two answers, but the cell must be there: x;;q;1;2 has five and is
    // dropped. So are a gap before the third answer and an unknown character.
    WriteTable("supereventsInfo", "two;ZERK;Ну?;да;нет;\nthree;TUFRA;А?;1;2;3\nx;;q;1;;3\nx;;q;1;2\nx;NOBODY;q;1;2;");
    EXPECT_THAT(Resolve<InfoLibrary<SuperEventInfo>>()->GetEntries(),
                ElementsAre(FieldsAre(ElementsAre("да", "нет"), "two", "Ну?", "event.mp3", Character{7}),
                            FieldsAre(ElementsAre("1", "2", "3"), "three", "А?", "event.mp3", Character{1})));
}

TEST_F(Info, AnOwnedBusinessLeadsToTheItemOfItsLevelWheneverItWasBought)
{
    WriteTable("items", "work1;;;;;1;;\nstory1;;;;;1;;\nstory2;;;;;1;;");
    const auto library = Resolve<BusinessInfoLibrary>();
    // Levels count from 0 and item names from 1, so level 1 is story2, and level 2 would be
    // story3, which has no row. The turn, 77, plays no part.
    EXPECT_EQ(library->Find({"story", 1, 77}).itemName, "story2");
    EXPECT_EQ(library->Find({"story", 2, 0}).itemName, "");
    EXPECT_EQ(library->Find(Logic::Business::None).itemName, "");
}

TEST_F(Info, StatsAndMoneyHavePicturesAndThreeIntensities)
{
    const auto library = Resolve<ParameterInfoLibrary>();
    EXPECT_EQ(library->Find(ParameterType::Dollars).unavailableImage, "bonus_dollar_n.png");
    EXPECT_EQ(library->Find(ParameterType::Experience).image, "");

    for (const auto& [value, marks] : {std::pair(-2000.0, 1), {99.9, 1}, {100, 2}, {999, 2}, {1000, 3}}) {
        EXPECT_EQ(ParameterInfo::GetIntensity(value), ParameterIntensity{marks}) << value;
    }
}

TEST_F(Info, AnItemShowsOnlyItsCertainGainsAtTheirAverage)
{
    WriteTable("levels", "0;10;0\n0;15;0\n0;100;0");
    // 10%S is worked out at the item's own level: level 2 takes the first two rows of levels, 10 +
    // 15 = 25, and a tenth of that is 2.5. The range 10-20 shows as 15. The loss, the 50% chance,
    // the friend and the experience are left out.
    WriteTable("items", "work1;+1L;;;;1;;\nwork2;-1L;;;;1;;\n"
                        "work1;+5L,[10-20]Rub,-3R,9Usa(50%),friend1,4XP,10%S;;;8Aut;2;;6XP");
    const auto cache = Resolve<ItemCache>();
    ASSERT_EQ(cache->singleItems.size(), 2u) << "the later row of a name takes the place of the earlier";
    EXPECT_EQ(cache->singleItems[0].payment, (Parameter{ParameterType::Pont, 8}));
    EXPECT_THAT(cache->singleItems[0].effects,
                ElementsAre(Parameter{ParameterType::Love, 5}, Parameter{ParameterType::Rubles, 15},
                            Parameter{ParameterType::School, 2.5}));
    EXPECT_THAT(cache->singleItems[1].effects, IsEmpty());
}

TEST_F(Info, ALongItemShowsTheBusinessRowOfItsOwnLevel)
{
    WriteTable("items", "story2;;;;;1;;\nfriend1;;;;;1;;");
    WriteTable("business", "story1;1Aut;1;1Aut;1\nstory2;[10-20]Rub;3;7Usa;5");
    const auto cache = Resolve<ItemCache>();
    ASSERT_EQ(cache->longItems.size(), 2u);
    EXPECT_EQ(cache->longItems[0].business, (Logic::Business{"story", 1}));
    EXPECT_THAT(cache->longItems[0].periodicIncome, FieldsAre(Parameter{ParameterType::Rubles, 15}, 3));
    EXPECT_THAT(cache->longItems[0].periodicPayment, FieldsAre(Parameter{ParameterType::Dollars, 7}, 5));
    EXPECT_THAT(cache->longItems[1].periodicIncome, FieldsAre(Parameter{}, 0));
}

TEST_F(Info, TheBaseOfPerCentsIsTruncatedLevelByLevel)
{
    // Cutting happens at each level, so two maxima of 10.7 make 20, where their plain sum of 21.4
    // would give 21. A level below 0 has the base 0, and a level past the end stops at the last
    // one, with the sum held at INT_MAX.
    const ParameterConverter converter({{0, 10.7}, {0, 10.7}, {0, 1e300}});
    for (const auto& [level, base] : {std::pair(-1, 0), {0, 10}, {1, 20}, {INT_MAX, INT_MAX}}) {
        EXPECT_EQ(converter.GetBaseValue(level, ParameterType::Love).value, base) << level;
    }
}

} // namespace
} // namespace Zel::UI
