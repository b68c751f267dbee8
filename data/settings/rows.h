#pragma once

#include "data/cells/reader.h"
#include "model/events/event.h"
#include "model/game/item.h"
#include "model/tasks/task.h"
#include "model/unlock/unlock_info.h"

// The rows of the five settings tables. `Read` takes a whole line and changes the row only if every cell is valid;
// cells beyond those named are ignored.
namespace Zel::Reader {

// experience;stats increment;video bonus
struct LevelEntry {
    double experience = 0; // needed to come here from the level before
    double statsIncrement = 0;
    double videoBonus = 0;

    bool Read(const std::string& line);
};

// name;weight;outcomes of answer 1;of answer 2;of answer 3, if there is one
struct SuperEventReader {
    static bool Read(const std::string& line, Logic::SuperEvent& out);
};

// name;actions;question events;their chance in per cent;payment;level;required businesses;experience
struct ItemEntry {
    int level = 0; // counted from 0, while the table counts from 1
    std::string name;
    ParameterEntry experience;
    ActionEntries actions;
    std::vector<Logic::Business> requirements;
    Logic::Parameter payment;
    Logic::Business business; // the one that the item grants, which its name tells
    std::vector<std::string> events;
    double eventFireProbability = 0;

    bool Read(const std::string& line, const Reader* reader);

    bool ReadName(const std::string& cell);
    bool ReadBusiness(const std::string& cell, const Reader* reader);
    bool ReadActions(const std::string& cell, const Reader* reader);
    bool ReadEvents(const std::string& cell);
    bool ReadEventFireProbability(const std::string& cell);
    bool ReadPayment(const std::string& cell, const Reader* reader);
    bool ReadLevel(const std::string& cell);
    bool ReadRequirements(const std::string& cell, const Reader* reader);
    bool ReadExperience(const std::string& cell, const Reader* reader);

    bool GrantsBusiness() const { return !business.IsNone(); }
    Logic::Item MakeItem(Logic::IActionFactory* factory) const;
    Logic::UnlockInfo MakeUnlockInfo() const;
    // The amounts that the item changes for certain, its experience last.
    std::vector<ParameterEntry> GetActiveParameters() const;
};

// name;actions;weight;conditions;any text if a rewarded video may undo the event
struct EventEntry {
    ConditionEntries conditions;
    ActionEntries actions;
    std::string name;
    double weight = 0;
    bool revertable = false;

    bool Read(const std::string& line, const Reader* reader);

    bool ReadName(const std::string& cell);
    bool ReadActions(const std::string& cell, const Reader* reader);
    bool ReadWeight(const std::string& cell);
    bool ReadConditions(const std::string& cell, const Reader* reader);
    bool ReadRevertable(const std::string& cell);

    Logic::Event MakeEvent(Logic::IActionFactory* factory) const;
};

// What a business costs every few turns.
struct PeriodicPayment {
    Logic::Parameter amount;
    int period = 0;

    // Larger payments fall due first.
    int GetPriority() const;
};

// What a business brings every few turns.
struct PeriodicIncome {
    ParameterEntry amount;
    int period = 0;

    // Incomes arrive before any payment falls due.
    int GetPriority() const;
};

// business;income;its period;payment;its period
struct BusinessEntry {
    Logic::Business business;
    PeriodicPayment payment;
    PeriodicIncome income;

    bool Read(const std::string& line, const Reader* reader);

    bool ReadBusiness(const std::string& cell, const Reader* reader);
    bool ReadIncome(const std::string& cell, const Reader* reader);
    bool ReadIncomePeriod(const std::string& cell);
    bool ReadPayment(const std::string& cell, const Reader* reader);
    bool ReadPaymentPeriod(const std::string& cell);

    // The income task, then the payment task.
    std::vector<std::unique_ptr<Logic::Task>> MakeTasks(Logic::IActionFactory* factory) const;
};

} // namespace Zel::Reader
