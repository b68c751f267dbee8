/*
 * Splits an amount into a whole part, two decimals and a suffix with integer arithmetic, so that
 * the dropped digits never round it up.
 */
#include "screens/indicators/number_shortener.h"

#include "support/saturate.h"

#include <algorithm>
#include <iterator>

namespace Zel::UI {

namespace {

constexpr int kDigitsPerSuffix = 3;
constexpr NumberShortener::Suffix kSuffixes[] = {
    {0, ""},     {3, "K"},    {6, "M"},    {9, "B"},     {12, "KB"},   {15, "MB"},   {18, "BB"},
    {21, "KBB"}, {24, "MBB"}, {27, "BBB"}, {30, "KBBB"}, {33, "MBBB"}, {36, "BBBB"},
};

std::uint64_t PowerOfTen(int exponent)
{
    // Exponents up to 19 fit in 64 bits; the largest that a 64-bit value leads to is 18.
    std::uint64_t power = 1;
    for (; exponent > 0; --exponent) {
        power *= 10;
    }
    return power;
}

} // namespace

NumberShortener::NumberShortener(std::uint64_t value) : _order(std::to_string(value).size() - 1)
{
    // For 12345678 the order is 7, the exponent 6 and the unit 1000000. The whole part is 12, and
    // the remainder 345678 / 10000 gives 34, so the text is 12.34M. Below 1000 the unit is 1, and
    // unit / 100 would be a division by zero.
    const std::uint64_t unit = PowerOfTen(GetSuffix().exponent);
    _whole = value / unit;
    _hundredths = unit < 100 ? 0 : value % unit / (unit / 100);
}

std::uint64_t NumberShortener::Truncate(double amount)
{
    return Saturate<std::uint64_t>(amount);
}

const NumberShortener::Suffix& NumberShortener::GetSuffix(std::uint64_t order)
{
    // Orders past the table keep its last suffix.
    return kSuffixes[std::min<std::uint64_t>(order / kDigitsPerSuffix, std::size(kSuffixes) - 1)];
}

std::string NumberShortener::ToString() const
{
    std::string text = std::to_string(_whole);
    if (_hundredths != 0) {
        // The tenths are written even when they are 0: 1050 has 5 hundredths and becomes 1.05K,
        // while 1500 has 50 and becomes 1.5K.
        text += '.' + std::to_string(_hundredths / 10);
    }
    if (_hundredths % 10 != 0) {
        text += std::to_string(_hundredths % 10);
    }
    return text.append(GetSuffix().text);
}

} // namespace Zel::UI
