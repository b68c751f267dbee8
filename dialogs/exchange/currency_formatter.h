#pragma once

#include <string>

namespace Zel::UI {

// Writes whole amounts in full.
struct CurrencyFormatter {
    // With the separator between groups of three digits: 1,000.
    static std::string Format(int value, char separator);
};

} // namespace Zel::UI
