#pragma once

#include <optional>
#include <string>

namespace Zel::Reader {

inline constexpr double kPercentsInWhole = 100;

// Both read the number that the text begins with, after any white space, and saturate when it does not fit.

// Nothing when there is no number. The decimal mark is a point in every locale.
std::optional<double> ParseReal(const std::string& text);

// 0 when there is no number.
int ParseInteger(const std::string& text);

} // namespace Zel::Reader
