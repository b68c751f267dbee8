#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Reader::Utils {

// The pieces between separators. Empty pieces count, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::istream& stream, char separator);
std::vector<std::string> Split(std::istream&& stream, char separator);

// The lines of a text with either kind of line ending.
std::vector<std::string> SplitLines(std::string_view text);
std::vector<std::string> SplitLines(std::istream& stream);
std::vector<std::string> SplitLines(std::istream&& stream);

// Takes one carriage return off the end of each line.
void FixLineEnding(std::vector<std::string>& lines);

// Without leading and trailing spaces; other white space stays.
std::string Trim(std::string_view text);

// Trims the text in place.
std::string& Trim(std::string& text);

// The trimmed pieces of a list. An empty piece fails the list; then, as for an empty text, `pieces` is left alone.
bool SplitAndTrim(std::string_view text, char separator, std::vector<std::string>& pieces);

} // namespace Zel::Reader::Utils
