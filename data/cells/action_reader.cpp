/*
 * Turns one element of an action cell into an entry that makes the matching action once a factory
 * is at hand. Read lets the parsers try the text in turn for its head, an amount or a business,
 * and then wraps the entry if the text ends in a chance. The parsers go back to the Reader they
 * are given for the names of parameters and businesses. Text that no parser takes gives null.
 */
#include "data/cells/action_reader.h"

#include "data/cells/reader.h"
#include "data/tables/numbers.h"

namespace Zel::Reader {

namespace {

// Changes a parameter.
class ParameterActionEntry final : public ActionEntry {
public:
    explicit ParameterActionEntry(ParameterEntry amount) : _amount(amount) {}

    std::unique_ptr<Logic::Action> MakeAction(Logic::IActionFactory* factory) const override
    {
        return _amount.MakeAction(factory);
    }
    ParameterEntry GetActiveParameter() const override { return _amount; }
    // Judged by the middle of a range: "+[5-10]Usa" averages 7.5 and is positive, "-[5-10]Usa" is
    // not, and neither is an amount of zero.
    bool IsPositive() const override { return _amount.GetAverage() > 0; }

private:
    ParameterEntry _amount;
};

// Gives a business at a level, or takes it away.
class BusinessActionEntry final : public ActionEntry {
public:
    BusinessActionEntry(Logic::Business business, bool remove) : _business(std::move(business)), _remove(remove) {}

    std::unique_ptr<Logic::Action> MakeAction(Logic::IActionFactory* factory) const override
    {
        return _remove ? factory->CreateBusinessRemove(_business) : factory->CreateBusinessUpgrade(_business);
    }
    bool IsPositive() const override { return !_remove; }

private:
    Logic::Business _business;
    bool _remove;
};

// Leaves another entry to chance.
class RandomActionEntry final : public ActionEntry {
public:
    // GetActiveParameter keeps its empty default here, because an amount left to chance is not
    // changed for certain.
    RandomActionEntry(std::unique_ptr<ActionEntry> inner, double chance) : _inner(std::move(inner)), _chance(chance) {}

    std::unique_ptr<Logic::Action> MakeAction(Logic::IActionFactory* factory) const override
    {
        return factory->CreateRandom(_inner->MakeAction(factory), _chance);
    }
    // The chance plays no part: "10Rub(5%)" is as positive as "10Rub".
    bool IsPositive() const override { return _inner->IsPositive(); }

private:
    std::unique_ptr<ActionEntry> _inner;
    double _chance;
};

} // namespace

namespace Details {

// "+10Rub"
class ParameterActionParser final : public ActionParser {
public:
    std::unique_ptr<ActionEntry> Parse(const std::string& text, const Reader* reader) const override
    {
        // The amount is searched for anywhere in the text, so a chance behind it, as in
        // "10Rub(50%)", does not get in the way.
        const ParameterEntry amount = reader->ReadParameter(text);
        return amount.IsValid() ? std::make_unique<ParameterActionEntry>(amount) : nullptr;
    }
};

// "story3", "-business2"
class BusinessActionParser final : public ActionParser {
public:
    std::unique_ptr<ActionEntry> Parse(const std::string& text, const Reader* reader) const override
    {
        // "-business2" splits into "-" and "business2". The second group takes all the rest, so a
        // chance behind a business makes ReadKnownBusiness refuse it.
        const auto match = _pattern.Search(text);
        const auto business = match ? reader->ReadKnownBusiness((*match)[kBusiness]) : std::nullopt;
        // A missing sign means the same as a plus: the business is given.
        return business ? std::make_unique<BusinessActionEntry>(*business, (*match)[kSign] == "-") : nullptr;
    }

private:
    enum Group { kSign = 1, kBusiness };

    Pattern _pattern{R"(^\s*(\+|\-)?(.*)$)"};
};

} // namespace Details

// Whole per cents in brackets, at the very end of the text but for spaces.
ActionReader::ActionReader() : _chance(R"(\((\d+)\%\)\s*$)")
{
    // No text suits both parsers: an amount needs letters after its digits, while a business ends
    // in its digits.
    _parsers.push_back(std::make_unique<Details::ParameterActionParser>());
    _parsers.push_back(std::make_unique<Details::BusinessActionParser>());
}

std::unique_ptr<ActionEntry> ActionReader::Read(const std::string& text, const Reader* reader) const
{
    auto entry = ParseHead(text, reader);
    return entry ? ParseTail(text, std::move(entry)) : nullptr;
}

std::unique_ptr<ActionEntry> ActionReader::ParseHead(const std::string& text, const Reader* reader) const
{
    for (const auto& parser : _parsers) {
        if (auto entry = parser->Parse(text, reader)) {
            return entry;
        }
    }
    return nullptr;
}

std::unique_ptr<ActionEntry> ActionReader::ParseTail(const std::string& text, std::unique_ptr<ActionEntry> entry) const
{
    const auto match = _chance.Search(text);
    if (!match) {
        return entry;
    }
    // The last group holds the digits, so "(50%)" becomes 0.5. Digits that cannot be parsed count
    // as no chance at all.
    const double percents = ParseReal(match->back()).value_or(0);
    return std::make_unique<RandomActionEntry>(std::move(entry), percents / kPercentsInWhole);
}

} // namespace Zel::Reader
