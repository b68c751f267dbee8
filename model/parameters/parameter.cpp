/*
 * Converts parameter types to and from their names in saves, with one table serving both
 * directions.
 */
#include "model/parameters/parameter.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Zel::Logic {

namespace {

// The position of a name is the numeric value of its type, so the order must follow the enum.
constexpr std::array<std::string_view, 8> kSaveNames = {"",     "Love",   "School",  "Authority",
                                                        "Pont", "Rubles", "Dollars", "Experience"};

} // namespace

std::string ToString(ParameterType type)
{
    const auto index = static_cast<std::size_t>(type);
    return std::string(index < kSaveNames.size() ? kSaveNames[index] : "");
}

ParameterType ToParameterType(const std::string& name)
{
    const auto found = std::find(kSaveNames.begin(), kSaveNames.end(), name);
    // An unknown name gives None.
    return found == kSaveNames.end() ? ParameterType::None : static_cast<ParameterType>(found - kSaveNames.begin());
}

} // namespace Zel::Logic
