/*
 * Opens a settings table, numbers its lines from 1 and runs the caller's check on each under a
 * trace with the path, line number and text.
 */
#include "tests/common/table_rows.h"

#include "tests/common/resource_folders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Zel::Testing {

void ForEachRow(const std::string& table, const std::function<void(const std::string& line)>& check)
{
    const std::string path = GetResourceSources() + "/Settings/" + table;
    std::ifstream file(path);
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        const testing::ScopedTrace place(path.c_str(), ++number, line);
        check(line);
    }
    // Without this, a table that fails to open would pass with no check run.
    EXPECT_GT(number, 0) << path << " is missing or empty";
}

} // namespace Zel::Testing
