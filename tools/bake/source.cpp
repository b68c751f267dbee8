/*
 * Reads sources from disk, writes results back, and keeps file and line at hand for error
 * messages. ReadFile rests on TryReadFile and turns a failed read into an exception; XmlFile and
 * ReadList build on ReadFile. Both can give a Place for what they parsed, which SourceError puts
 * in front of its message.
 */
#include "tools/bake/source.h"

#include "support/text.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace Zel::Bake {

namespace fs = std::filesystem;

SourceError::SourceError(const Place& place, const std::string& message)
    : std::runtime_error(place.file + ':' + std::to_string(place.line) + ": " + message)
{
}

XmlFile::XmlFile(std::string path) : _path(std::move(path)), _text(ReadFile(_path))
{
    const auto result = _document.load_buffer(_text.data(), _text.size());
    if (!result) {
        throw SourceError(GetPlaceAt(result.offset), std::string("malformed XML: ") + result.description());
    }
}

Place XmlFile::GetPlace(pugi::xml_node element) const
{
    return GetPlaceAt(element.offset_debug());
}

Place XmlFile::GetPlaceAt(std::ptrdiff_t offset) const
{
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return {_path, 1 + static_cast<int>(std::count(_text.begin(), end, '\n'))};
}

std::optional<std::string> TryReadFile(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

std::string ReadFile(const std::string& path)
{
    auto content = TryReadFile(path);
    if (!content) {
        throw std::runtime_error("cannot read " + path);
    }
    return std::move(*content);
}

void WriteFile(const std::string& path, std::string_view content)
{
    fs::create_directories(fs::path(path).parent_path());
    // The thread id keeps two writers of one path from sharing a draft. The draft lies in the
    // target's own folder, so the rename can replace the old file in one step.
    const auto draft = path + ".draft" + std::to_string(gettid());
    // Flushing inside the test makes a full disk show here, before the rename can put a cut-off
    // draft in place.
    if (!std::ofstream(draft, std::ios::binary).write(content.data(), std::ssize(content)).flush()) {
        throw std::runtime_error("cannot write " + path);
    }
    fs::rename(draft, path);
}

std::string GetSiblingPath(const std::string& file, const std::string& name)
{
    return (fs::path(file).parent_path() / name).lexically_normal();
}

std::vector<std::string> SplitWords(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const auto end = text.find_first_of(kBlanks, start);
        // For the last word `end` is npos: substr trims the excess length, and the next search
        // gives npos, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::vector<ListLine> ReadList(const std::string& path)
{
    std::vector<ListLine> list;
    int number = 0;
    for (const auto& line : Reader::Utils::SplitLines(ReadFile(path))) {
        ++number;
        auto words = SplitWords(line);
        words.erase(std::find_if(words.begin(), words.end(), [](const auto& word) { return word[0] == '#'; }),
                    words.end());
        if (!words.empty()) {
            list.push_back({{path, number}, std::move(words)});
        }
    }
    return list;
}

std::optional<float> ToNumber(std::string_view text)
{
    float number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // Parsing stops at the first unusable character, so "1.5x" is caught by the pointer; "inf" and
    // "nan" do parse and are caught by isfinite.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace Zel::Bake
