/*
 * Checks currency exchange in whole units, from the slider and a typed count to the payment, and
 * the rates redrawn each turn. The selection is kept within what the hero can pay, and the preview
 * must equal the balance after Apply.
 */
#include "model/exchange/currency_convertor.h"
#include "tests/model/hero.h"

namespace Zel::Logic {

namespace {

struct Exchange : testing::Test, Hero {
    CurrencyConvertor convertor{parameters, {{Rubles, 75}, {Dollars, 1}}};
};

TEST_F(Exchange, TheSliderPicksWholeUnitsAndThePreviewComesTrue)
{
    // 400 rubles pay for five units at 75 each. Half of five is 2.5, rounded to 3, so the slider
    // reads 0.6 and 400 - 225 = 175 rubles remain.
    player->rubles = 400;
    convertor.SetConvertionPercents(0.5);
    EXPECT_DOUBLE_EQ(convertor.GetConvertionPercents(), 0.6);
    const std::pair<Parameter, Parameter> after = {{Rubles, 175}, {Dollars, 3}};
    EXPECT_EQ(convertor.GetValues(), after);

    convertor.Apply();
    // A second Apply changes nothing, although the 175 rubles left would pay for two more units.
    convertor.Apply();
    EXPECT_EQ(convertor.GetBaseValues(), after);
}

TEST_F(Exchange, NoMoreIsSelectedThanTheHeroCanPay)
{
    // Counts are cut to whole units: 2.9 gives 2 of the 5 affordable, a share of 0.4. With 74
    // rubles no unit is affordable, and the share is 0 rather than 0/0.
    const struct {
        double rubles, asked, selected, share;
    } cases[] = {{400, 7.9, 5, 1},  {400, 2.9, 2, 0.4}, {400, -2, 0, 0},
                 {400, kNaN, 0, 0}, {75, 1, 1, 1},      {74, 1, 0, 0}};
    for (const auto& [rubles, asked, selected, share] : cases) {
        player->rubles = rubles;
        convertor.SetConvertedCount(asked);
        EXPECT_EQ(convertor.GetConvertedCount(), selected) << asked;
        EXPECT_EQ(convertor.GetConvertionPercents(), share);
        EXPECT_EQ(convertor.IsAvailable(), rubles >= 75);
    }
}

TEST_F(Exchange, EachTurnDrawsANewRateAndAnOpenExchangeKeepsItsOwn)
{
    CurrencyConvertorManager manager({{{{Rubles, 70}, {Rubles, 80}}, {{Dollars, 1}, {Dollars, 2}}}},
                                     {{{Rubles, 40}, {Dollars, 1}}}, parameters, random);
    const auto open = manager.GetConvertor(Rubles, Dollars);
    // The first draw takes the middle of 70..80, the second the low end of 1..2, hence 75/1.
    random->Queue({0.5, 0});
    manager.MakeTurn("");

    EXPECT_EQ(ToString(open->GetRate()), "40/1");
    EXPECT_EQ(ToString(manager.GetConvertor(Rubles, Dollars)->GetRate()), "75/1");
    EXPECT_EQ(manager.GetConvertor(Pont, Rubles), nullptr);
}

} // namespace

} // namespace Zel::Logic
