#pragma once

#include "data/cells/parameter_reader.h"

namespace Zel::Reader {

// One element of an action cell, not yet bound to a game.
class ActionEntry {
public:
    virtual ~ActionEntry() = default;

    virtual std::unique_ptr<Logic::Action> MakeAction(Logic::IActionFactory* factory) const = 0;
    // The amount that the action changes for certain, if any.
    virtual ParameterEntry GetActiveParameter() const { return {}; }
    virtual bool IsPositive() const = 0;
};

using ActionEntries = std::vector<std::unique_ptr<ActionEntry>>;

namespace Details {

// Reads one kind of action element, and gives nothing for the others.
class ActionParser {
public:
    virtual ~ActionParser() = default;
    virtual std::unique_ptr<ActionEntry> Parse(const std::string& text, const Reader* reader) const = 0;
};

} // namespace Details

// Reads an amount with an optional chance ("10Rub(50%)"), or a business to give ("story3") or take ("-business2").
class ActionReader {
public:
    ActionReader();

    std::unique_ptr<ActionEntry> Read(const std::string& text, const Reader* reader) const;

private:
    std::unique_ptr<ActionEntry> ParseHead(const std::string& text, const Reader* reader) const;
    std::unique_ptr<ActionEntry> ParseTail(const std::string& text, std::unique_ptr<ActionEntry> entry) const;

    std::vector<std::unique_ptr<Details::ActionParser>> _parsers;
    Pattern _chance;
};

} // namespace Zel::Reader
