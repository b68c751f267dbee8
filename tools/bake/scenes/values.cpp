/*
 * Turns the text of an attribute or a key into the numbers that its shape calls for, or into
 * nothing if it does not fit. ParseValue picks the rule, and the helpers fill in what the author
 * may leave out, so each shape has a fixed count of numbers: two for a length, a pair or a scale,
 * four for a margin or a color, and one for the others.
 */
#include "tools/bake/scenes/values.h"

#include "tools/bake/source.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Zel::Bake {

namespace {

using Numbers = std::vector<float>;

// Empty unless every word is a number.
Numbers ParseNumbers(std::string text)
{
    // Commas become blanks, so "1,2", "1, 2" and "1 2" all read the same.
    std::replace(text.begin(), text.end(), ',', ' ');
    Numbers numbers;
    for (const auto& word : SplitWords(text)) {
        const auto number = ToNumber(word);
        if (!number) {
            // One bad word discards the rest, and no shape accepts an empty list.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Numbers> ParseLength(std::string_view text)
{
    const bool isShare = text.ends_with('%');
    // The flag counts as 1 or 0 here and so cuts off just the percent sign. The second number
    // tells the kinds apart: "50%" gives 0.5 and 1, "120" gives 120 and 0.
    const auto number = ToNumber(text.substr(0, text.size() - isShare));
    if (!number) {
        return std::nullopt;
    }
    return isShare ? Numbers{*number / 100, 1} : Numbers{*number, 0};
}

std::optional<Numbers> ParseColor(std::string_view text)
{
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Numbers channels;
    // Two digits at a time; the size check leaves six or eight, so the steps land exactly on the
    // end.
    for (const char* digits = text.data() + 1; digits != text.data() + text.size(); digits += 2) {
        unsigned channel = 0;
        // Reading stops at the first character that is no hex digit, so "1g" ends early and is
        // refused.
        if (std::from_chars(digits, digits + 2, channel, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        channels.push_back(static_cast<float>(channel));
    }
    // A color without alpha is opaque: "#FF8000" gives 255, 128, 0 and 255.
    channels.resize(4, 255);
    return channels;
}

// Repeats the numbers until there are `count` of them, if that comes out even.
std::optional<Numbers> Spread(Numbers numbers, std::size_t count)
{
    const auto given = numbers.size();
    // Three numbers for four places leave a remainder and fail, and so do more numbers than
    // places.
    if (given == 0 || count % given != 0) {
        return std::nullopt;
    }
    while (numbers.size() < count) {
        // Copies the number `given` places back, so 1 and 2 spread over four become 1, 2, 1, 2.
        numbers.push_back(numbers[numbers.size() - given]);
    }
    return numbers;
}

} // namespace

std::optional<Numbers> ParseValue(Shape shape, std::string_view text)
{
    const auto numbers = ParseNumbers(std::string(text));
    const auto numbersIf = [&](bool isRight) { return isRight ? std::optional(numbers) : std::nullopt; };
    const bool isOne = numbers.size() == 1;
    switch (shape) {
    case Shape::Number: return numbersIf(isOne);
    // The value must be whole, not the spelling, so "2.0" passes.
    case Shape::Integer: return numbersIf(isOne && numbers[0] == std::trunc(numbers[0]));
    case Shape::Share: return numbersIf(isOne && numbers[0] >= 0 && numbers[0] <= 1);
    case Shape::Flag:
        if (text == "true" || text == "false") {
            return Numbers{text == "true" ? 1.f : 0.f};
        }
        // Compares the text itself, so "1.0" is no flag.
        return numbersIf(text == "1" || text == "0");
    case Shape::Length: return ParseLength(text);
    case Shape::Pair: return numbersIf(numbers.size() == 2);
    case Shape::Scale: return Spread(numbers, 2);
    case Shape::Margin: return Spread(numbers, 4);
    case Shape::Color: return ParseColor(text);
    }
    return std::nullopt;
}

const char* Describe(Shape shape)
{
    switch (shape) {
    case Shape::Number: return "a number";
    case Shape::Integer: return "a whole number";
    case Shape::Share: return "a number from 0 to 1";
    case Shape::Flag: return "true or false";
    case Shape::Length: return "points or a percentage";
    case Shape::Pair: return "two numbers";
    case Shape::Scale: return "one or two numbers";
    case Shape::Margin: return "one, two or four numbers";
    case Shape::Color: return "#RRGGBB or #RRGGBBAA";
    }
    return "";
}

} // namespace Zel::Bake
