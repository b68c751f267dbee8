/*
 * Reads the cells of the settings tables against the lists of parameter letters and business kinds
 * given at construction. Single values are checked here for kind, sign and form, while lists are
 * split and passed piece by piece to the action, condition or business reading. Those readers
 * receive this object and call back into it to look up names. Results are written out only after
 * the checks have passed, so a refused cell changes nothing.
 */
#include "data/cells/reader.h"

#include "data/settings/rows.h"
#include "data/tables/numbers.h"
#include "data/tables/table.h"

#include <algorithm>

namespace Zel::Reader {

using Logic::ParameterType;

namespace {

// Pont counts as money too, so payments and incomes may be written in it.
bool IsMoney(ParameterType type)
{
    return type == ParameterType::Pont || type == ParameterType::Rubles || type == ParameterType::Dollars;
}

// An amount that was not read averages 0 and fails as well.
bool IsPlainGain(const ParameterEntry& amount)
{
    return !amount.percent && amount.GetAverage() > 0;
}

// Replaces the list by the elements of the cell, unless `read` makes nothing of one of them.
template <class Element, class Read>
bool ReadList(const std::string& cell, std::vector<Element>& list, Read read)
{
    if (cell.empty()) {
        return true;
    }

    // The elements are gathered aside, so a bad last piece does not leave the caller with half a
    // list.
    std::vector<Element> elements;
    for (const std::string& piece : Utils::Split(cell, kListSeparator)) {
        auto element = read(piece);
        if (!element) {
            return false;
        }
        // A business comes in an optional and has to be taken out of it; an entry comes as a
        // unique_ptr, which is itself the element.
        if constexpr (std::is_same_v<decltype(element), Element>) {
            elements.push_back(std::move(element));
        } else {
            elements.push_back(std::move(*element));
        }
    }
    // What the list held before is dropped, not added to.
    list = std::move(elements);
    return true;
}

} // namespace

Reader::Reader(std::vector<ParameterNode> parameters, std::vector<BusinessNode> businessKinds)
    : _parameters(std::move(parameters)), _businessKinds(std::move(businessKinds))
{
}

ParameterType Reader::ReadParameterType(const std::string& letters) const
{
    // Letters must match exactly, case included: "rub" is not "Rub" and gives None.
    const auto node = std::ranges::find(_parameters, letters, &ParameterNode::name);
    return node != _parameters.end() ? node->type : ParameterType::None;
}

ParameterEntry Reader::ReadParameter(const std::string& text) const
{
    return _parameterReader.Read(text, this);
}

bool Reader::ReadBusiness(const std::string& cell, Logic::Business& business) const
{
    enum Group { kKind = 1, kNumber };
    // Static, so the pattern is built on the first call and shared by later ones.
    static const Pattern pattern(R"(^\s*([a-zA-Z]+)(\d+)\s*$)");
    const auto match = pattern.Search(cell);
    if (!match) {
        return false;
    }

    // An unknown kind still counts as read, with None as its business, so that the caller can tell
    // it from malformed text.
    const auto kind = std::ranges::find(_businessKinds, (*match)[kKind], &BusinessNode::name);
    if (kind == _businessKinds.end()) {
        business = Logic::Business::None;
    } else if (!kind->levelled) {
        // The number belongs to the name here: "business2" and "business3" are two businesses,
        // both at level 0.
        business = {cell, 0, 0};
    } else if (const int number = ParseInteger((*match)[kNumber]); number >= 1) {
        // Levels are written from 1 and kept from 0, so "story3" is "story" at level 2. "story0"
        // has no level to stand for and is refused.
        business = {kind->name, number - 1, 0};
    } else {
        return false;
    }
    return true;
}

std::optional<Logic::Business> Reader::ReadKnownBusiness(const std::string& text) const
{
    Logic::Business business;
    // None is refused here, so a kind that passes in a single cell, such as "work5", fails a whole
    // list.
    if (!ReadBusiness(text, business) || business.IsNone()) {
        return std::nullopt;
    }
    return business;
}

bool Reader::ReadBusiness(const std::string& cell, std::vector<Logic::Business>& businesses) const
{
    return ReadList(cell, businesses, [this](const std::string& piece) { return ReadKnownBusiness(piece); });
}

bool Reader::ReadPayment(const std::string& cell, Logic::Parameter& payment) const
{
    const ParameterEntry amount = ReadParameter(cell);
    // The output holds one number, so a range such as "[5-10]Rub" cannot be a payment. Whatever
    // fails these checks is an error unless the cell was empty.
    if (!IsMoney(amount.type) || !IsPlainGain(amount) || !amount.IsFixed()) {
        return cell.empty();
    }
    payment = {amount.type, amount.min};
    return true;
}

bool Reader::ReadIncome(const std::string& cell, ParameterEntry& income) const
{
    const ParameterEntry amount = ReadParameter(cell);
    if (!IsMoney(amount.type) || !IsPlainGain(amount)) {
        return cell.empty();
    }
    // The entry is kept whole, so an income may be a range.
    income = amount;
    return true;
}

bool Reader::ReadExperience(const std::string& cell, ParameterEntry& experience) const
{
    const ParameterEntry amount = ReadParameter(cell);
    // Same checks as for income, but with experience as the one type allowed.
    if (amount.type != ParameterType::Experience || !IsPlainGain(amount)) {
        return cell.empty();
    }
    experience = amount;
    return true;
}

bool Reader::ReadActions(const std::string& cell, ActionEntries& entries) const
{
    // The reader passes itself on, because the parsers need its lists to recognise names.
    return ReadList(cell, entries, [this](const std::string& piece) { return _actionReader.Read(piece, this); });
}

bool Reader::ReadConditions(const std::string& cell, ConditionEntries& entries) const
{
    return ReadList(cell, entries, [this](const std::string& piece) { return _conditionReader.Read(piece, this); });
}

std::vector<ItemEntry> Reader::ReadItemsEntries(std::istream& stream) const
{
    // A row reads its own cells and is given this reader to do it with.
    return ReadRows<ItemEntry>(stream, [this](const auto& line, auto& row) { return row.Read(line, this); });
}

std::vector<BusinessEntry> Reader::ReadBusinessEntries(std::istream& stream) const
{
    return ReadRows<BusinessEntry>(stream, [this](const auto& line, auto& row) { return row.Read(line, this); });
}

// The reader is built straight in the caller's place by the braces. With copying deleted and no
// move, a named local could not be returned instead.
Reader MakeSettingsReader()
{
    // "R" is authority (respect) and "Aut" is pont, not the reverse.
    return {{{"L", ParameterType::Love},
             {"S", ParameterType::School},
             {"R", ParameterType::Authority},
             {"Aut", ParameterType::Pont},
             {"Rub", ParameterType::Rubles},
             {"Usa", ParameterType::Dollars},
             {"XP", ParameterType::Experience}},
            {{"business", false}, {"story", true}, {"friend", false}, {"gadget", true}}};
}

} // namespace Zel::Reader
