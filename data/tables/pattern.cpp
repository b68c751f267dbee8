/*
 * Runs RE2 over the text and copies the matched pieces out, so the result does not depend on the
 * searched text.
 */
#include "data/tables/pattern.h"

#include <re2/re2.h>

namespace Zel::Reader {

Pattern::Pattern(const char* expression) : _expression(std::make_unique<RE2>(expression, RE2::Latin1)) {}

Pattern::~Pattern() = default;

std::optional<Pattern::Match> Pattern::Search(std::string_view text) const
{
    // RE2 leaves the whole match out of its count, so two groups need three places.
    const int count = _expression->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(count);
    if (!_expression->Match({text.data(), text.size()}, 0, text.size(), RE2::UNANCHORED, groups.data(), count)) {
        return std::nullopt;
    }

    Match match;
    for (const re2::StringPiece& group : groups) {
        match.emplace_back(group.begin(), group.end());
    }
    return match;
}

} // namespace Zel::Reader
