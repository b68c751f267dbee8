#pragma once

#include "data/tables/pattern.h"
#include "model/actions/action_factory.h"
#include "model/parameters/parameter.h"

#include <memory>
#include <string>
#include <vector>

namespace Zel::Reader {

class Reader;

// An amount of one parameter as a table writes it: "+10Rub", "-5%L", "[5-10]Usa". Without a type it is no amount.
struct ParameterEntry {
    Logic::ParameterType type = Logic::ParameterType::None;
    // The ends of a range stay in the order written.
    double min = 0;
    double max = 0;
    // The ends are fractions of the parameter's percents base.
    bool percent = false;

    bool IsValid() const { return type != Logic::ParameterType::None; }
    bool IsFixed() const { return min == max; }
    double GetAverage() const { return min / 2 + max / 2; }

    std::unique_ptr<Logic::Action> MakeAction(Logic::IActionFactory* factory) const;

    bool operator==(const ParameterEntry&) const = default;
};

namespace Details {

// Finds one form of an amount anywhere in a text.
class ParameterParser {
public:
    virtual ~ParameterParser() = default;

    ParameterEntry Parse(const std::string& text, const Reader* reader) const;

protected:
    explicit ParameterParser(const char* expression) : _pattern(expression) {}

private:
    virtual ParameterEntry Parse(const Pattern::Match& match, const Reader* reader) const = 0;

    Pattern _pattern;
};

} // namespace Details

// Reads an amount, fixed or ranged.
class ParameterReader {
public:
    ParameterReader();

    ParameterEntry Read(const std::string& text, const Reader* reader) const;

private:
    std::vector<std::unique_ptr<Details::ParameterParser>> _parsers;
};

} // namespace Zel::Reader
