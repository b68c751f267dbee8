#pragma once

#include "model/actions/action_factory.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Reader {

class Reader;

// One element of a condition cell, not yet bound to a game.
class ConditionEntry {
public:
    virtual ~ConditionEntry() = default;
    virtual std::unique_ptr<Logic::Condition> MakeCondition(Logic::IActionFactory* factory) const = 0;
};

using ConditionEntries = std::vector<std::unique_ptr<ConditionEntry>>;

namespace Details {

// Reads one kind of condition element, and gives nothing for the others.
class ConditionParser {
public:
    virtual ~ConditionParser() = default;
    virtual std::unique_ptr<ConditionEntry> Parse(const std::string& text, const Reader* reader) const = 0;
};

} // namespace Details

// Reads a threshold ("<5L" is below 5; ">5L" and "5L" are at least 5) or a business owned at exactly one level.
class ConditionReader {
public:
    ConditionReader();

    std::unique_ptr<ConditionEntry> Read(const std::string& text, const Reader* reader) const;

private:
    std::vector<std::unique_ptr<Details::ConditionParser>> _parsers;
};

} // namespace Zel::Reader
