/*
 * Cuts text into pieces and cleans them, with one real splitter under the other overloads. Streams
 * are read whole first, and SplitLines adds FixLineEnding to a split at '\n'.
 */
#include "support/text.h"

#include <istream>
#include <iterator>

namespace Zel::Reader::Utils {

namespace {

std::string ReadAll(std::istream& stream)
{
    return {std::istreambuf_iterator<char>(stream), {}};
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Each round drops the piece and its separator, so "a;;b" gives "a", "" and "b", and "a;" ends
    // with an empty piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::istream& stream, char separator)
{
    return Split(ReadAll(stream), separator);
}

std::vector<std::string> Split(std::istream&& stream, char separator)
{
    // A named rvalue reference is an lvalue, so this reaches the overload above and not itself.
    return Split(stream, separator);
}

std::vector<std::string> SplitLines(std::string_view text)
{
    auto lines = Split(text, '\n');
    FixLineEnding(lines);
    return lines;
}

std::vector<std::string> SplitLines(std::istream& stream)
{
    return SplitLines(ReadAll(stream));
}

std::vector<std::string> SplitLines(std::istream&& stream)
{
    return SplitLines(stream);
}

void FixLineEnding(std::vector<std::string>& lines)
{
    for (std::string& line : lines) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
    }
}

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == text.npos ? std::string() : std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string& Trim(std::string& text)
{
    // The trimmed copy is complete before the assignment overwrites the text it was read from.
    return text = Trim(std::string_view(text));
}

bool SplitAndTrim(std::string_view text, char separator, std::vector<std::string>& pieces)
{
    // Split would turn an empty text into one empty piece, which fails below.
    if (text.empty()) {
        return true;
    }
    auto trimmed = Split(text, separator);
    for (std::string& piece : trimmed) {
        if (Trim(piece).empty()) {
            return false;
        }
    }
    pieces = std::move(trimmed);
    return true;
}

} // namespace Zel::Reader::Utils
