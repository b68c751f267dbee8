#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zel::UI {

// The short form of an amount: 999, 1.5K, 12.34M. Digits that do not show are dropped, never rounded.
class NumberShortener {
public:
    // The letters that stand for ten to a power.
    struct Suffix {
        int exponent;
        std::string_view text;
    };

    explicit NumberShortener(std::uint64_t value);

    // The whole part of an amount. A negative one and NaN give 0; one that is too large gives the largest.
    static std::uint64_t Truncate(double amount);

    static std::string ToString(std::uint64_t value) { return NumberShortener(value).ToString(); }
    static std::string Format(double amount) { return ToString(Truncate(amount)); }
    std::string ToString() const;
    std::size_t GetStringLength() const { return ToString().size(); }

    // The order of a number is the count of its digits less one.
    static const Suffix& GetSuffix(std::uint64_t order);
    const Suffix& GetSuffix() const { return GetSuffix(_order); }

    // Whether the value shows as the same text.
    bool IsEqual(std::uint64_t value) const { return *this == NumberShortener(value); }
    bool operator==(const NumberShortener&) const = default;

private:
    std::uint64_t _order = 0;
    std::uint64_t _whole = 0;
    std::uint64_t _hundredths = 0;
};

} // namespace Zel::UI
