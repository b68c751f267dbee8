/*
 * Assembles the actions, conditions and periodic tasks of the game from parsed table rows, with
 * the factory supplying the pieces that act on the game. Each Make collects a row's parts in a
 * vector, and Accumulate folds them into one balanced tree of Sequence or AndCondition nodes.
 * Prices are positive in the rows and are negated when they become a charge. The same price also
 * feeds a condition, so that what is tested is what is taken.
 */
#include "data/settings/item_maker.h"

#include <span>

namespace Zel::Reader {

namespace {

// Joins the two halves rather than one element after another: a chain as deep as a cell is long would overflow the
// stack when it is performed, cloned or destroyed.
template <class Join, class Part>
std::unique_ptr<Part> Fold(std::span<std::unique_ptr<Part>> parts)
{
    if (parts.empty()) {
        return nullptr;
    }
    // A lone part is handed back without a joining node. Moving it leaves a null pointer in the
    // caller's vector, which is why Accumulate owns its vector by value.
    if (parts.size() == 1) {
        return std::move(parts.front());
    }
    // The first half takes the odd part: five parts split into three and two, and a thousand need
    // ten levels of joins. The halves stay in list order and do not overlap, so it does not matter
    // which argument is evaluated first.
    const size_t half = (parts.size() + 1) / 2;
    return std::make_unique<Join>(Fold<Join>(parts.first(half)), Fold<Join>(parts.subspan(half)));
}

ItemMaker::ActionPtr MakeCharge(const Logic::Parameter& price, Logic::IActionFactory* factory)
{
    // A price of 50 becomes a change of -50 to the same parameter.
    return factory->Create(Logic::Parameter{price.type, -price.value});
}

// A business is bought once, and then raised one level at a time.
ItemMaker::ConditionPtr MakeUpgradeCondition(const Logic::Business& business, Logic::IActionFactory* factory)
{
    // Level 0 is the first purchase. Owning the business at level 0 or above rules it out, so the
    // item cannot be bought again after an upgrade either.
    if (business.level == 0) {
        return std::make_unique<Logic::NotCondition>(factory->CreateBusinessEqualOrGreater({business.name, 0, 0}));
    }
    // An item that grants level 3 asks for exactly level 2, so no level can be skipped or bought
    // twice.
    return factory->CreateBusinessEqual({business.name, business.level - 1, 0});
}

} // namespace

Logic::Item ItemMaker::Make(const ItemEntry& row, Logic::IActionFactory* factory)
{
    return {row.name, MakeAction(row, factory), MakeCondition(row, factory)};
}

Logic::Event ItemMaker::Make(const EventEntry& row, Logic::IActionFactory* factory)
{
    return {row.name, row.weight, MakeAction(row, factory), MakeCondition(row, factory)};
}

std::vector<std::unique_ptr<Logic::Task>> ItemMaker::Make(const BusinessEntry& row, Logic::IActionFactory* factory)
{
    std::vector<std::unique_ptr<Logic::Task>> tasks;
    // The income's delay is one less than its period and the payment's is the full period: with
    // both periods at 5 the delays are 4 and 5. Both tasks carry the name of the business.
    tasks.push_back(std::make_unique<Logic::Task>(Logic::Task{.name = row.business.name,
                                                              .action = row.income.amount.MakeAction(factory),
                                                              .priority = row.income.GetPriority(),
                                                              .period = row.income.period,
                                                              .delay = row.income.period - 1}));
    tasks.push_back(std::make_unique<Logic::Task>(Logic::Task{.name = row.business.name,
                                                              .action = MakePaymentAction(row, factory),
                                                              .priority = row.payment.GetPriority(),
                                                              .period = row.payment.period,
                                                              .delay = row.payment.period}));
    return tasks;
}

ItemMaker::ActionPtr ItemMaker::MakeAction(const ItemEntry& row, Logic::IActionFactory* factory)
{
    // The list order is the order of performing: the charge, the row's own actions, the
    // experience, and the business last.
    std::vector<ActionPtr> actions;
    // A row without a price adds neither a charge here nor a price test in MakeCondition.
    if (row.payment.value != 0) {
        actions.push_back(MakeCharge(row.payment, factory));
    }
    for (const auto& entry : row.actions) {
        actions.push_back(entry->MakeAction(factory));
    }
    if (row.experience.IsValid()) {
        actions.push_back(row.experience.MakeAction(factory));
    }
    if (row.GrantsBusiness()) {
        actions.push_back(factory->CreateBusinessUpgrade(row.business));
    }
    return Accumulate(std::move(actions));
}

ItemMaker::ActionPtr ItemMaker::MakeAction(const EventEntry& row, Logic::IActionFactory* factory)
{
    std::vector<ActionPtr> actions;
    for (const auto& entry : row.actions) {
        actions.push_back(entry->MakeAction(factory));
    }
    return Accumulate(std::move(actions));
}

ItemMaker::ConditionPtr ItemMaker::MakeCondition(const ItemEntry& row, Logic::IActionFactory* factory)
{
    std::vector<ConditionPtr> conditions;
    // Level 0 is open to everyone, so it needs no test.
    if (row.level > 0) {
        conditions.push_back(factory->CreateLevelEqualOrGreater(row.level));
    }
    if (row.payment.value != 0) {
        conditions.push_back(factory->CreateParameterEqualOrGreater(row.payment));
    }
    for (const Logic::Business& business : row.requirements) {
        conditions.push_back(factory->CreateBusinessEqualOrGreater(business));
    }
    // This comes on top of the requirements column, so the table need not list the previous level
    // of the business.
    if (row.GrantsBusiness()) {
        conditions.push_back(MakeUpgradeCondition(row.business, factory));
    }
    return Accumulate(std::move(conditions));
}

ItemMaker::ConditionPtr ItemMaker::MakeCondition(const EventEntry& row, Logic::IActionFactory* factory)
{
    std::vector<ConditionPtr> conditions;
    for (const auto& entry : row.conditions) {
        conditions.push_back(entry->MakeCondition(factory));
    }
    return Accumulate(std::move(conditions));
}

ItemMaker::ActionPtr ItemMaker::MakePaymentAction(const BusinessEntry& row, Logic::IActionFactory* factory)
{
    // The test uses the very amount that the charge takes, so a player with exactly that much
    // still pays and keeps the business.
    auto canPay = factory->CreateParameterEqualOrGreater(row.payment.amount);
    auto pay = MakeCharge(row.payment.amount, factory);
    auto lose = factory->CreateBusinessRemove(row.business);
    return std::make_unique<Logic::ConditionalAction>(std::move(canPay), std::move(pay), std::move(lose));
}

ItemMaker::ActionPtr ItemMaker::Accumulate(std::vector<ActionPtr> actions)
{
    return Fold<Logic::Sequence>(std::span(actions));
}

ItemMaker::ConditionPtr ItemMaker::Accumulate(std::vector<ConditionPtr> conditions)
{
    return Fold<Logic::AndCondition>(std::span(conditions));
}

} // namespace Zel::Reader
