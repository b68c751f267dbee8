/*
 * Turns the start of a cell into a number, so "12abc" gives 12 in both functions.
 */
#include "data/tables/numbers.h"

#include "support/saturate.h"

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace Zel::Reader {

std::optional<double> ParseReal(const std::string& text)
{
    static const locale_t classicLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const double number = strtod_l(text.c_str(), &end, classicLocale);
    // strtod also accepts the word nan, which counts as no number here; an infinity goes on to
    // ToFinite.
    if (end == text.c_str() || std::isnan(number)) {
        return std::nullopt;
    }
    return ToFinite(number);
}

int ParseInteger(const std::string& text)
{
    constexpr int kDecimal = 10;
    return Saturate<int>(std::strtoll(text.c_str(), nullptr, kDecimal));
}

} // namespace Zel::Reader
