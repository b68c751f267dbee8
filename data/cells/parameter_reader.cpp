/*
 * Finds an amount in a text and makes the action that applies it. Read tries the fixed form and
 * then the range; the base parser runs the search and hands the matched groups to the form's own
 * Parse, which builds the entry. MakeAction later picks the factory call by two properties of the
 * entry: whether it is in per cents, and whether its ends are equal.
 */
#include "data/cells/parameter_reader.h"

#include "data/cells/reader.h"
#include "data/tables/numbers.h"

#include <algorithm>

namespace Zel::Reader {

namespace {

// Amount is the type that the factory tells apart, plain or per cents; the choice between fixed
// and ranged is the same for both.
template <class Amount>
std::unique_ptr<Logic::Action> MakeAmountAction(const ParameterEntry& entry, Logic::IActionFactory* factory)
{
    if (entry.IsFixed()) {
        return factory->Create(Amount{entry.type, entry.min});
    }
    // The ends may come in falling order: "-[5-10]L" is stored as -5 and -10, and the range must
    // run from -10 to -5.
    const auto [low, high] = std::minmax(entry.min, entry.max);
    return factory->Create(Logic::BaseParameterRange<Amount>{{entry.type, low}, {entry.type, high}});
}

// Gives "-5%" as -0.05 and "-5" as -5. Digits that cannot be parsed give 0, which does not make
// the entry invalid.
double ToNumber(const std::string& sign, const std::string& digits, bool percent)
{
    const double number = ParseReal(sign + digits).value_or(0);
    return percent ? number / kPercentsInWhole : number;
}

} // namespace

std::unique_ptr<Logic::Action> ParameterEntry::MakeAction(Logic::IActionFactory* factory) const
{
    return percent ? MakeAmountAction<Logic::ParameterPercents>(*this, factory)
                   : MakeAmountAction<Logic::Parameter>(*this, factory);
}

namespace Details {

// No match gives an entry without a type, which callers recognise by IsValid.
ParameterEntry ParameterParser::Parse(const std::string& text, const Reader* reader) const
{
    const auto match = _pattern.Search(text);
    return match ? Parse(*match, reader) : ParameterEntry{};
}

// "+10Rub", "-5%L"
class ValueParameterParser final : public ParameterParser {
public:
    ValueParameterParser() : ParameterParser(R"((\+|\-)?(\d+)(\%)?([a-zA-Z]+))") {}

private:
    enum Group { kSign = 1, kDigits, kPercentMark, kLetters };

    ParameterEntry Parse(const Pattern::Match& match, const Reader* reader) const override
    {
        const bool percent = !match[kPercentMark].empty();
        const double value = ToNumber(match[kSign], match[kDigits], percent);
        // Equal ends are what marks the amount as fixed. Unknown letters give the type None and so
        // an invalid entry.
        return {reader->ReadParameterType(match[kLetters]), value, value, percent};
    }
};

// "+[5-10]Usa", "-[5-10]%L"
class RangeParameterParser final : public ParameterParser {
public:
    // The sign stands before the bracket and applies to both ends.
    RangeParameterParser() : ParameterParser(R"((\+|\-)?\[(\d+)\-(\d+)\](\%)?([a-zA-Z]+))") {}

private:
    enum Group { kSign = 1, kFirst, kSecond, kPercentMark, kLetters };

    ParameterEntry Parse(const Pattern::Match& match, const Reader* reader) const override
    {
        const bool percent = !match[kPercentMark].empty();
        return {reader->ReadParameterType(match[kLetters]), ToNumber(match[kSign], match[kFirst], percent),
                ToNumber(match[kSign], match[kSecond], percent), percent};
    }
};

} // namespace Details

ParameterReader::ParameterReader()
{
    // The fixed form cannot mistake the end of "[5-10]Usa" for "10Usa", because the bracket parts
    // the digits from the letters.
    _parsers.push_back(std::make_unique<Details::ValueParameterParser>());
    _parsers.push_back(std::make_unique<Details::RangeParameterParser>());
}

ParameterEntry ParameterReader::Read(const std::string& text, const Reader* reader) const
{
    for (const auto& parser : _parsers) {
        if (const ParameterEntry entry = parser->Parse(text, reader); entry.IsValid()) {
            return entry;
        }
    }
    return {};
}

} // namespace Zel::Reader
