#pragma once

#include "data/settings/rows.h"

namespace Zel::Reader {

// Turns the rows of the settings tables into the items, events and tasks of one game.
class ItemMaker {
public:
    using ActionPtr = std::unique_ptr<Logic::Action>;
    using ConditionPtr = std::unique_ptr<Logic::Condition>;

    ItemMaker() = delete;

    static Logic::Item Make(const ItemEntry& row, Logic::IActionFactory* factory);
    static Logic::Event Make(const EventEntry& row, Logic::IActionFactory* factory);
    static std::vector<std::unique_ptr<Logic::Task>> Make(const BusinessEntry& row, Logic::IActionFactory* factory);

    // Empty when the row does nothing, or asks for nothing.
    static ActionPtr MakeAction(const ItemEntry& row, Logic::IActionFactory* factory);
    static ActionPtr MakeAction(const EventEntry& row, Logic::IActionFactory* factory);
    static ConditionPtr MakeCondition(const ItemEntry& row, Logic::IActionFactory* factory);
    static ConditionPtr MakeCondition(const EventEntry& row, Logic::IActionFactory* factory);

    // The player pays if he can, and loses the business if he cannot.
    static ActionPtr MakePaymentAction(const BusinessEntry& row, Logic::IActionFactory* factory);

    // One action that performs all, or one condition that tests all, in list order. Empty for an empty list.
    static ActionPtr Accumulate(std::vector<ActionPtr> actions);
    static ConditionPtr Accumulate(std::vector<ConditionPtr> conditions);
};

} // namespace Zel::Reader
