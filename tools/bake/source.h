#pragma once

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zel::Bake {

// A line of a source file.
struct Place {
    std::string file;
    int line = 1;
};

// A mistake in a source. Its text is "file:line: what is wrong", as editors expect.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message);
};

// A file to bake.
struct Source {
    std::string path;
    // Below its kind's folder and without the extension: "A/b" for art/A/b.svg.
    std::string name;
};

// A line of a list that is neither blank nor a comment, cut at blanks.
struct ListLine {
    Place place;
    std::vector<std::string> words;
};

// A parsed XML source that knows the lines of its elements.
class XmlFile {
public:
    explicit XmlFile(std::string path);

    const std::string& GetPath() const { return _path; }
    const std::string& GetText() const { return _text; }
    pugi::xml_node GetRoot() const { return _document.document_element(); }
    Place GetPlace(pugi::xml_node element) const;

private:
    Place GetPlaceAt(std::ptrdiff_t offset) const;

    std::string _path;
    std::string _text;
    pugi::xml_document _document;
};

std::optional<std::string> TryReadFile(const std::string& path);
std::string ReadFile(const std::string& path);
// Makes missing folders. Another process never sees half a file.
void WriteFile(const std::string& path, std::string_view content);
// The path of `name` as seen from the folder of `file`.
std::string GetSiblingPath(const std::string& file, const std::string& name);

std::vector<std::string> SplitWords(std::string_view text);
// A comment runs from a word that starts with '#' to the end of its line.
std::vector<ListLine> ReadList(const std::string& path);
// Nothing unless the whole text is one finite number.
std::optional<float> ToNumber(std::string_view text);

} // namespace Zel::Bake
