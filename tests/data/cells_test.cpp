/*
 * Feeds single table cells to the settings reader and compares the outcome with a table of
 * expected meanings. Actions and conditions are made with a DescribingFactory, which turns them
 * into words, so a case is a pair of cell and sentence. Other cells are compared as values.
 * Besides the meaning, the tests pin down which cells are refused and what a refused read leaves
 * in its output.
 */
#include "data/cells/reader.h"

#include "tests/data/describing_factory.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>

namespace Zel::Reader {
namespace {

using Logic::Business;
using Logic::ParameterType;
using testing::ElementsAre;

// The expected meaning of a cell for which the reader returns false.
constexpr const char* kRefused = "refused";

class Cell : public testing::Test {
protected:
    const Reader reader = MakeSettingsReader();
    Testing::DescribingFactory factory;
};

TEST_F(Cell, AnActionIsAnAmountWithAChanceOrABusiness)
{
    // A range may name its ends in either order and comes out ascending, so "-[5-10]Rub" runs from
    // -10 to -5. A percent sign makes a share only after the number: "-5%L" is -0.05 of Love, but
    // "%10L" is a plain 10. A story's number becomes a level counted from 0, so "story3" gives
    // level 2.
    const std::pair<const char*, const char*> cases[] = {
        {"+10Rub", "Rubles 10"},
        {"10Aut", "Pont 10"},
        {"10R", "Authority 10"},
        {"7XP", "Experience 7"},
        {"-5%L", "Love share -0.05"},
        {"%10L", "Love 10"},
        {" abc5L ", "Love 5"},
        {"\xFF\xD0 5L", "Love 5"},
        {"+[5-10]Usa", "Dollars 5 to 10"},
        {"[10-5]Usa", "Dollars 5 to 10"},
        {"-[5-10]Rub", "Rubles -10 to -5"},
        {"-[5-10]%S", "School share -0.1 to -0.05"},
        {"[5-5]S", "School 5"},
        {"10Rub (50%) ", "Rubles 10 with chance 0.5"},
        {"10Rub(50%)x", "Rubles 10"},
        {"story3", "give story/2"},
        {" +gadget1", "give gadget/0"},
        {"-business2", "take business2"},
        {"story3(50%)", kRefused},
        {"work1", kRefused},
        {"10l", kRefused},
        {"5Lx", kRefused},
        {"10", kRefused},
        {"L10", kRefused},
        {"5%", kRefused},
        {"  ", kRefused},
    };
    for (const auto& [cell, meaning] : cases) {
        ActionEntries entries;
        const bool isRead = reader.ReadActions(cell, entries);
        // `entries` is looked at only after a successful read; after a refusal at(0) could throw.
        EXPECT_EQ(isRead ? factory.Describe(entries.at(0)->MakeAction(&factory)) : kRefused, meaning) << cell;
    }
}

TEST_F(Cell, AnActionKnowsWhetherItIsGoodAndWhatItSurelyChanges)
{
    // Zero is not a gain, so "0L" and "-[0-10]Rub" are not positive. An amount that depends on a
    // chance is not certain, and a business has no amount at all.
    const struct {
        const char* cell;
        bool isPositive;
        bool isCertainAmount;
    } cases[] = {{"+10Rub", true, true},      {"-[0-10]Rub", false, true}, {"0L", false, true},
                 {"10Rub(50%)", true, false}, {"-1L(50%)", false, false},  {"story2", true, false},
                 {"-business1", false, false}};
    for (const auto& [cell, isPositive, isCertainAmount] : cases) {
        ActionEntries entries;
        ASSERT_TRUE(reader.ReadActions(cell, entries)) << cell;
        EXPECT_EQ(entries[0]->IsPositive(), isPositive) << cell;
        EXPECT_EQ(entries[0]->GetActiveParameter().IsValid(), isCertainAmount) << cell;
    }
}

TEST_F(Cell, AConditionIsAFixedPositiveThresholdOrABusinessAtOneLevel)
{
    // Only a leading "<" asks for less: "<100Rub" means below 100, while " <5L", with a space
    // before it, means at least 5. A business is compared for equality, so "story3" holds at level
    // 2 and not above it.
    const std::pair<const char*, const char*> cases[] = {
        {"<100Rub", "Rubles < 100"}, {">100Rub", "Rubles >= 100"},    {"+5L", "Love >= 5"},     {" <5L", "Love >= 5"},
        {"story3", "story == 2"},    {"business2", "business2 == 0"}, {"<0L", kRefused},        {">-5L", kRefused},
        {"5%L", kRefused},           {"[5-10]L", kRefused},           {"-business2", kRefused}, {"5L,", kRefused},
    };
    for (const auto& [cell, meaning] : cases) {
        ConditionEntries entries;
        const bool isRead = reader.ReadConditions(cell, entries);
        EXPECT_EQ(isRead ? factory.Describe(entries.at(0)->MakeCondition(&factory)) : kRefused, meaning) << cell;
    }
}

TEST_F(Cell, ABusinessIsAKindAndANumber)
{
    // For story and gadget the number becomes the level, less one; friends and businesses keep it
    // in the name and have level 0. Business::None is a successful read of a name that is no
    // business, while nullopt is a refused read. A number too long for an int stops at INT_MAX
    // before the one is taken off.
    const std::pair<const char*, std::optional<Business>> cases[] = {
        {"story3", Business{"story", 2}},
        {" gadget1 ", Business{"gadget", 0}},
        {"friend12", Business{"friend12", 0}},
        {" business1", Business{" business1", 0}},
        {"story99999999999999999999", Business{"story", INT_MAX - 1}},
        {"work5", Business::None},
        {"Story3", Business::None},
        {"story0", std::nullopt},
        {"story", std::nullopt},
        {"12", std::nullopt},
        {"", std::nullopt},
    };
    // Holds a value that no case yields, so a refused read that touched its output would show.
    const Business before{"before", 1};
    for (const auto& [cell, expected] : cases) {
        Business business = before;
        EXPECT_EQ(reader.ReadBusiness(cell, business), expected.has_value()) << cell;
        EXPECT_EQ(business, expected.value_or(before)) << cell;
    }
}

TEST_F(Cell, AListIsReplacedWholeOrNotAtAll)
{
    // The calls share one list on purpose. The first replaces "before", the next two are refused
    // and must not leave "gadget1" behind, and the empty cell succeeds without clearing anything,
    // so the first result is still there at the end.
    std::vector<Business> list{{"before", 1}};
    EXPECT_TRUE(reader.ReadBusiness("story2,business3", list));
    EXPECT_FALSE(reader.ReadBusiness("gadget1,work1", list));
    EXPECT_FALSE(reader.ReadBusiness("gadget1,", list));
    EXPECT_TRUE(reader.ReadBusiness("", list));
    EXPECT_THAT(list, ElementsAre(Business{"story", 1}, Business{"business3", 0}));
}

TEST_F(Cell, PaymentsIncomesAndExperienceArePlainGainsOfTheirOwnKind)
{
    // An empty cell is accepted by all three. A payment must be a fixed amount, so "[0-10]Usa" can
    // be an income but not a payment, and shares, zero and losses are refused throughout.
    const struct {
        const char* cell;
        bool isPayment, isIncome, isExperience;
    } cases[] = {{"", true, true, true},          {"100Rub", true, true, false},
                 {"1Aut", true, true, false},     {"[0-10]Usa", false, true, false},
                 {"[1-2]XP", false, false, true}, {"5%Rub", false, false, false},
                 {"5%XP", false, false, false},   {"0Rub", false, false, false},
                 {"-5Rub", false, false, false},  {"5L", false, false, false},
                 {"free", false, false, false}};
    for (const auto& [cell, isPayment, isIncome, isExperience] : cases) {
        Logic::Parameter payment;
        ParameterEntry amount;
        EXPECT_EQ(reader.ReadPayment(cell, payment), isPayment) << cell;
        EXPECT_EQ(reader.ReadIncome(cell, amount), isIncome) << cell;
        EXPECT_EQ(reader.ReadExperience(cell, amount), isExperience) << cell;
    }
}

TEST_F(Cell, ANumberOfAnyLengthSaturates)
{
    // The value is far beyond the range of a double and must stop at the largest finite one, not
    // become infinite. Both ends of the entry are equal, as for any fixed amount.
    EXPECT_EQ(reader.ReadParameter("-" + std::string(200'000, '9') + "Rub"),
              (ParameterEntry{ParameterType::Rubles, -DBL_MAX, -DBL_MAX}));
}

} // namespace
} // namespace Zel::Reader
