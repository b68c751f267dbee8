/*
 * Parses one line of a settings table into a typed row and turns finished rows into game objects
 * through ItemMaker. Each Read names its columns in an enum, whose order must match the table, and
 * hands ReadRow a function that fills the row cell by cell. The cell readers are chained with &&,
 * so the first bad cell ends the work and the row is reported as failed. Cells that name
 * parameters or businesses are passed on to the shared Reader, while plain numbers and texts are
 * handled by the small helpers here.
 */
#include "data/settings/rows.h"

#include "data/settings/item_maker.h"
#include "data/tables/numbers.h"
#include "data/tables/table.h"
#include "support/saturate.h"

#include <algorithm>

namespace Zel::Reader {

namespace {

bool ReadNotEmpty(const std::string& cell, std::string& text)
{
    if (cell.empty()) {
        return false;
    }
    text = cell;
    return true;
}

// Takes negative numbers too. On a failed parse the number keeps its old value and the result is
// false.
bool ReadReal(const std::string& cell, double& number)
{
    const auto parsed = ParseReal(cell);
    number = parsed.value_or(number);
    return parsed.has_value();
}

bool ReadNotNegative(const std::string& cell, double& number)
{
    const auto parsed = ParseReal(cell);
    if (!parsed || *parsed < 0) {
        return false;
    }
    number = *parsed;
    return true;
}

// A blank cell stands for 0, while text that is not a number still fails the row.
bool ReadNotNegativeOrEmpty(const std::string& cell, double& number)
{
    return ReadNotNegative(cell.empty() ? "0" : cell, number);
}

bool ReadPeriod(const std::string& cell, int& period)
{
    const int parsed = ParseInteger(cell);
    // A negative result fails the row and leaves the period untouched; 0 passes.
    if (parsed < 0) {
        return false;
    }
    period = parsed;
    return true;
}

} // namespace

bool LevelEntry::Read(const std::string& line)
{
    enum Column { kExperience, kStatsIncrement, kVideoBonus, kColumnCount };
    return ReadRow(line, kColumnCount, *this, [](const Cells& cells, LevelEntry& row) {
        return ReadNotNegative(cells[kExperience], row.experience) &&
               ReadNotNegative(cells[kStatsIncrement], row.statsIncrement) &&
               ReadReal(cells[kVideoBonus], row.videoBonus);
    });
}

bool SuperEventReader::Read(const std::string& line, Logic::SuperEvent& out)
{
    enum Column { kName, kWeight, kFirstAnswer, kSecondAnswer, kThirdAnswer, kColumnCount };
    return ReadRow(line, kColumnCount, out, [](const Cells& cells, Logic::SuperEvent& row) {
        if (!ReadNotEmpty(cells[kName], row.name) || !ReadNotNegative(cells[kWeight], row.weight)) {
            return false;
        }
        // Each answer cell adds its own list to the variants, in column order, so the index of a
        // variant is the index of the answer.
        for (const Column answer : {kFirstAnswer, kSecondAnswer, kThirdAnswer}) {
            if (!Utils::SplitAndTrim(cells[answer], kListSeparator, row.variants.emplace_back())) {
                return false;
            }
        }
        // The third answer is optional, so an empty list at the end is dropped and the row keeps
        // two variants. The first two stay even when empty, which keeps their indices fixed.
        if (row.variants.back().empty()) {
            row.variants.pop_back();
        }
        return true;
    });
}

bool ItemEntry::Read(const std::string& line, const Reader* reader)
{
    enum Column { kName, kActions, kEvents, kChance, kPayment, kLevel, kRequirements, kExperience, kColumnCount };
    return ReadRow(line, kColumnCount, *this, [reader](const Cells& cells, ItemEntry& row) {
        // The name cell is read twice, once as the item's name and once for the business that the
        // item may grant.
        return row.ReadName(cells[kName]) && row.ReadBusiness(cells[kName], reader) &&
               row.ReadActions(cells[kActions], reader) && row.ReadEvents(cells[kEvents]) &&
               row.ReadEventFireProbability(cells[kChance]) && row.ReadPayment(cells[kPayment], reader) &&
               row.ReadLevel(cells[kLevel]) && row.ReadRequirements(cells[kRequirements], reader) &&
               row.ReadExperience(cells[kExperience], reader);
    });
}

bool ItemEntry::ReadName(const std::string& cell)
{
    return ReadNotEmpty(cell, name);
}

bool ItemEntry::ReadBusiness(const std::string& cell, const Reader* reader)
{
    return reader->ReadBusiness(cell, business);
}

bool ItemEntry::ReadActions(const std::string& cell, const Reader* reader)
{
    return reader->ReadActions(cell, actions);
}

bool ItemEntry::ReadEvents(const std::string& cell)
{
    return Utils::SplitAndTrim(cell, kListSeparator, events);
}

bool ItemEntry::ReadEventFireProbability(const std::string& cell)
{
    if (!ReadNotNegativeOrEmpty(cell, eventFireProbability)) {
        return false;
    }
    // The table gives percents and the field holds a fraction of one. There is no upper bound
    // here, so a cell above the whole gives a value above 1.
    eventFireProbability /= kPercentsInWhole;
    return true;
}

bool ItemEntry::ReadPayment(const std::string& cell, const Reader* reader)
{
    return reader->ReadPayment(cell, payment);
}

bool ItemEntry::ReadLevel(const std::string& cell)
{
    const int number = ParseInteger(cell);
    // The table counts levels from 1 and the game from 0, so a cell of 3 is stored as 2. A cell of
    // 0 or less fails the row.
    if (number < 1) {
        return false;
    }
    level = number - 1;
    return true;
}

bool ItemEntry::ReadRequirements(const std::string& cell, const Reader* reader)
{
    // The type of the second argument picks the overload: a list of businesses here, a single one
    // in ItemEntry::ReadBusiness.
    return reader->ReadBusiness(cell, requirements);
}

bool ItemEntry::ReadExperience(const std::string& cell, const Reader* reader)
{
    return reader->ReadExperience(cell, experience);
}

Logic::Item ItemEntry::MakeItem(Logic::IActionFactory* factory) const
{
    return ItemMaker::Make(*this, factory);
}

Logic::UnlockInfo ItemEntry::MakeUnlockInfo() const
{
    // Gathers as plain data what ItemMaker::MakeCondition builds as conditions, so a change to the
    // rules for buying an item has to be made in both.
    Logic::UnlockRequirements needs{.businesses = requirements, .level = level};
    if (payment.value > 0) {
        needs.currency.push_back(payment);
    }
    // An upgrade also needs the level before it: an item that grants level 3 lists level 2 after
    // the requirements of its row. Level 0 has none before it and adds nothing.
    if (business.level > 0) {
        needs.businesses.push_back({business.name, business.level - 1, 0});
    }
    return {.requirements = std::move(needs), .business = business, .name = name};
}

std::vector<ParameterEntry> ItemEntry::GetActiveParameters() const
{
    std::vector<ParameterEntry> amounts;
    for (const auto& action : actions) {
        amounts.push_back(action->GetActiveParameter());
    }
    // The experience goes last, after the amounts of the actions in table order. Whatever is not
    // valid, the experience included, is then removed in one pass that keeps the order.
    amounts.push_back(experience);
    std::erase_if(amounts, [](const ParameterEntry& amount) { return !amount.IsValid(); });
    return amounts;
}

bool EventEntry::Read(const std::string& line, const Reader* reader)
{
    enum Column { kName, kActions, kWeight, kConditions, kRevertable, kColumnCount };
    return ReadRow(line, kColumnCount, *this, [reader](const Cells& cells, EventEntry& row) {
        return row.ReadName(cells[kName]) && row.ReadActions(cells[kActions], reader) &&
               row.ReadWeight(cells[kWeight]) && row.ReadConditions(cells[kConditions], reader) &&
               row.ReadRevertable(cells[kRevertable]);
    });
}

bool EventEntry::ReadName(const std::string& cell)
{
    return ReadNotEmpty(cell, name);
}

bool EventEntry::ReadActions(const std::string& cell, const Reader* reader)
{
    return reader->ReadActions(cell, actions);
}

bool EventEntry::ReadWeight(const std::string& cell)
{
    // A blank weight is read as 0 and does not fail the row.
    return ReadNotNegativeOrEmpty(cell, weight);
}

bool EventEntry::ReadConditions(const std::string& cell, const Reader* reader)
{
    return reader->ReadConditions(cell, conditions);
}

bool EventEntry::ReadRevertable(const std::string& cell)
{
    // Whatever text the cell holds means yes, even "0" or "no"; a blank cell means no.
    revertable = !cell.empty();
    return true;
}

Logic::Event EventEntry::MakeEvent(Logic::IActionFactory* factory) const
{
    return ItemMaker::Make(*this, factory);
}

int PeriodicPayment::GetPriority() const
{
    // The larger the payment, the lower the number: 250 gives -250. The amount is a double, so it
    // is brought into the range of int first, and the subtraction saturates because negating the
    // smallest int would overflow.
    return SaturatingSubtract(0, Saturate<int>(amount.value));
}

int PeriodicIncome::GetPriority() const
{
    // Lower than the priority of any payment: the largest amount saturates to the largest int, and
    // its negation is still one above this value. Incomes therefore share one priority whatever
    // their amount.
    return std::numeric_limits<int>::min();
}

bool BusinessEntry::Read(const std::string& line, const Reader* reader)
{
    enum Column { kBusiness, kIncome, kIncomePeriod, kPayment, kPaymentPeriod, kColumnCount };
    return ReadRow(line, kColumnCount, *this, [reader](const Cells& cells, BusinessEntry& row) {
        // The column order puts each period right after its amount, and both periods go through
        // ReadPeriod, so they obey the same limits.
        return row.ReadBusiness(cells[kBusiness], reader) && row.ReadIncome(cells[kIncome], reader) &&
               row.ReadIncomePeriod(cells[kIncomePeriod]) && row.ReadPayment(cells[kPayment], reader) &&
               row.ReadPaymentPeriod(cells[kPaymentPeriod]);
    });
}

bool BusinessEntry::ReadBusiness(const std::string& cell, const Reader* reader)
{
    return reader->ReadBusiness(cell, business);
}

bool BusinessEntry::ReadIncome(const std::string& cell, const Reader* reader)
{
    return reader->ReadIncome(cell, income.amount);
}

bool BusinessEntry::ReadIncomePeriod(const std::string& cell)
{
    return ReadPeriod(cell, income.period);
}

bool BusinessEntry::ReadPayment(const std::string& cell, const Reader* reader)
{
    return reader->ReadPayment(cell, payment.amount);
}

bool BusinessEntry::ReadPaymentPeriod(const std::string& cell)
{
    return ReadPeriod(cell, payment.period);
}

std::vector<std::unique_ptr<Logic::Task>> BusinessEntry::MakeTasks(Logic::IActionFactory* factory) const
{
    // Yields two tasks, the income first and the payment second.
    return ItemMaker::Make(*this, factory);
}

} // namespace Zel::Reader
