#pragma once

#include "support/saturate.h"

#include <algorithm>
#include <cstddef>
#include <vector>

// Saves and tables can hold any number at all. These give the nearest one the rules can work with.

namespace Zel::Logic {

inline double FiniteAtLeastZero(double value)
{
    return value > 0 ? ToFinite(value) : 0;
}

// The row at `index`, or the first or last one when the index lies outside. The table must not be empty.
template <typename Row>
const Row& NearestRow(const std::vector<Row>& table, int index)
{
    return table[std::min(static_cast<std::size_t>(std::max(index, 0)), table.size() - 1)];
}

} // namespace Zel::Logic
