/*
 * Turns one element of a condition cell into an entry that makes the matching condition once a
 * factory is at hand. Read returns the first entry that a parser makes, trying a threshold before
 * a business. The parsers leave amounts and business names to the Reader they are given and add
 * the limits that hold for conditions. Null means that the text is no condition, and it makes the
 * Reader refuse the whole cell.
 */
#include "data/cells/condition_reader.h"

#include "data/cells/reader.h"

namespace Zel::Reader {

namespace {

// A parameter is at least the threshold.
class ParameterEqualOrGreaterConditionEntry final : public ConditionEntry {
public:
    explicit ParameterEqualOrGreaterConditionEntry(Logic::Parameter threshold) : _threshold(threshold) {}

    std::unique_ptr<Logic::Condition> MakeCondition(Logic::IActionFactory* factory) const override
    {
        return factory->CreateParameterEqualOrGreater(_threshold);
    }

private:
    Logic::Parameter _threshold;
};

// A parameter is below the threshold.
class ParameterLessConditionEntry final : public ConditionEntry {
public:
    explicit ParameterLessConditionEntry(Logic::Parameter threshold) : _threshold(threshold) {}

    std::unique_ptr<Logic::Condition> MakeCondition(Logic::IActionFactory* factory) const override
    {
        return factory->CreateParameterLess(_threshold);
    }

private:
    Logic::Parameter _threshold;
};

// A business is owned at exactly this level.
class BusinessConditionEntry final : public ConditionEntry {
public:
    explicit BusinessConditionEntry(Logic::Business business) : _business(std::move(business)) {}

    std::unique_ptr<Logic::Condition> MakeCondition(Logic::IActionFactory* factory) const override
    {
        return factory->CreateBusinessEqual(_business);
    }

private:
    Logic::Business _business;
};

} // namespace

namespace Details {

// "<5L", ">5L", "5L"
class ParameterConditionParser final : public ConditionParser {
public:
    std::unique_ptr<ConditionEntry> Parse(const std::string& text, const Reader* reader) const override
    {
        // The search for the amount passes over the comparison sign.
        const ParameterEntry amount = reader->ReadParameter(text);
        // A threshold is a single positive number in the parameter's own units. So "[5-10]L" fails
        // for its range, "5%L" for its per cents, and "0L" and "-5L" for their values.
        if (!amount.IsValid() || !amount.IsFixed() || amount.percent || amount.min <= 0) {
            return nullptr;
        }

        const Logic::Parameter threshold{amount.type, amount.min};
        // The sign is taken from the text, as the amount does not keep it. With 5 owned, "<5L"
        // does not hold, but "5L" and ">5L" do, since both end in the entry below.
        if (text.starts_with('<')) {
            return std::make_unique<ParameterLessConditionEntry>(threshold);
        }
        return std::make_unique<ParameterEqualOrGreaterConditionEntry>(threshold);
    }
};

// "story3"
class BusinessConditionParser final : public ConditionParser {
public:
    std::unique_ptr<ConditionEntry> Parse(const std::string& text, const Reader* reader) const override
    {
        // Unlike an action, a condition takes no sign: "-story3" does not begin with a letter and
        // is refused. An unknown kind such as "work5" gives nothing either.
        const auto business = reader->ReadKnownBusiness(text);
        return business ? std::make_unique<BusinessConditionEntry>(*business) : nullptr;
    }
};

} // namespace Details

ConditionReader::ConditionReader()
{
    // The order does not affect the result, because letters must follow the digits of an amount
    // and cannot follow those of a business.
    _parsers.push_back(std::make_unique<Details::ParameterConditionParser>());
    _parsers.push_back(std::make_unique<Details::BusinessConditionParser>());
}

std::unique_ptr<ConditionEntry> ConditionReader::Read(const std::string& text, const Reader* reader) const
{
    for (const auto& parser : _parsers) {
        if (auto entry = parser->Parse(text, reader)) {
            return entry;
        }
    }
    return nullptr;
}

} // namespace Zel::Reader
