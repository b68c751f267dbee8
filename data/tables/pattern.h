#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Zel::Reader {

// A regular expression over bytes. A search takes linear time and a fixed stack, however long the cell.
class Pattern {
public:
    // The whole match, then its groups. A group that took no part is empty.
    using Match = std::vector<std::string>;

    explicit Pattern(const char* expression);
    ~Pattern();

    // The first match anywhere in the text.
    std::optional<Match> Search(std::string_view text) const;

private:
    std::unique_ptr<re2::RE2> _expression;
};

} // namespace Zel::Reader
