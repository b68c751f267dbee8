#pragma once

#include <functional>
#include <string>

namespace Zel::Testing {

// Hands each line of a table below "Settings/" to `check`. Whatever fails in it tells the source's file and line.
void ForEachRow(const std::string& table, const std::function<void(const std::string& line)>& check);

} // namespace Zel::Testing
