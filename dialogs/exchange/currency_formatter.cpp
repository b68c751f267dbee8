/*
 * Groups the digits of a whole number by inserting separators into its decimal text.
 */
#include "dialogs/exchange/currency_formatter.h"

namespace Zel::UI {

std::string CurrencyFormatter::Format(int value, char separator)
{
    constexpr std::size_t kGroup = 3;
    const std::size_t signLength = value < 0 ? 1 : 0;

    std::string text = std::to_string(value);
    // Going right to left keeps the earlier positions valid: 1234567 becomes 1234,567 and then
    // 1,234,567. The sign is no digit, so -100 stays whole.
    for (std::size_t end = text.size(); end > signLength + kGroup; end -= kGroup) {
        text.insert(end - kGroup, 1, separator);
    }
    return text;
}

} // namespace Zel::UI
