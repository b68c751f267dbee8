#pragma once

#include "data/cells/action_reader.h"
#include "data/cells/condition_reader.h"
#include "data/cells/parameter_reader.h"
#include "model/business/business.h"

#include <iosfwd>
#include <optional>

namespace Zel::Reader {

struct BusinessEntry;
struct ItemEntry;

// The letters by which the tables name a parameter.
struct ParameterNode {
    std::string name;
    Logic::ParameterType type;
};

// A kind of business. The number after a levelled kind is the level of its one business, counted from 1; after any
// other kind it tells separate businesses apart.
struct BusinessNode {
    std::string name;
    bool levelled;
};

// Reads the cells of the settings tables. An operation that answers false leaves its output as it was; so does an
// empty cell, which is valid everywhere but as a single business.
class Reader {
public:
    Reader(std::vector<ParameterNode> parameters, std::vector<BusinessNode> businessKinds);
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    Logic::ParameterType ReadParameterType(const std::string& letters) const;
    ParameterEntry ReadParameter(const std::string& text) const;

    // Letters and digits of an unknown kind, such as "work5", are valid and give Business::None.
    bool ReadBusiness(const std::string& cell, Logic::Business& business) const;
    // Nothing unless the text names a business.
    std::optional<Logic::Business> ReadKnownBusiness(const std::string& text) const;
    bool ReadBusiness(const std::string& cell, std::vector<Logic::Business>& businesses) const;

    // These three take positive amounts and no per cents; only a payment must be fixed.
    bool ReadPayment(const std::string& cell, Logic::Parameter& payment) const;
    bool ReadIncome(const std::string& cell, ParameterEntry& income) const;
    bool ReadExperience(const std::string& cell, ParameterEntry& experience) const;

    bool ReadActions(const std::string& cell, ActionEntries& entries) const;
    bool ReadConditions(const std::string& cell, ConditionEntries& entries) const;

    std::vector<ItemEntry> ReadItemsEntries(std::istream& stream) const;
    std::vector<BusinessEntry> ReadBusinessEntries(std::istream& stream) const;

private:
    std::vector<ParameterNode> _parameters;
    std::vector<BusinessNode> _businessKinds;
    ParameterReader _parameterReader;
    ConditionReader _conditionReader;
    ActionReader _actionReader;
};

// A reader that knows the letters and the kinds of business of the game's tables.
Reader MakeSettingsReader();

} // namespace Zel::Reader
