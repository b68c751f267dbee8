#pragma once

#include "support/text.h"

#include <istream>
#include <string>
#include <vector>

namespace Zel::Reader {

inline constexpr char kCellSeparator = ';';
inline constexpr char kListSeparator = ',';

using Cells = std::vector<std::string>;

// Replaces `out` by a fresh row that `read(cells, row)` fills, if the line has enough cells and `read` accepts them.
template <class Row, class Read>
bool ReadRow(const std::string& line, size_t columnCount, Row& out, Read read)
{
    const Cells cells = Utils::Split(line, kCellSeparator);
    Row row{};
    if (cells.size() < columnCount || !read(cells, row)) {
        return false;
    }
    out = std::move(row);
    return true;
}

// One row for every line that `read(line, row)` accepts, in file order. The other lines are skipped in silence.
template <class Row, class Read>
std::vector<Row> ReadRows(std::istream& stream, Read read)
{
    std::vector<Row> rows;
    for (const std::string& line : Utils::SplitLines(stream)) {
        if (Row row{}; read(line, row)) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace Zel::Reader
